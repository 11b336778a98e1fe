/*
 * Copies a text into a fixed buffer, cut so that its NUL always fits, and marks screen rectangles
 * for redrawing.
 */
#include <cstring>

#include "text/text_puts.h"

size_t CopyText(char* buf, size_t size, const char* text, size_t maxBytes) {
  if (!buf || size == 0) return 0;
  size_t n = TextLength(text);
  if (n > maxBytes) n = maxBytes;
  if (n > size - 1) n = size - 1;
  if (n) std::memcpy(buf, text, n);
  buf[n] = '\0';
  return n;
}

void AddDirty(int32_t l, int32_t t, int32_t r, int32_t b) {
  RECT rc;
  AddDirtyRect(nullptr, SetRect(&rc, l, t, r, b));
}
