// Digit texts and fills shared by the stat list, the parameter list and the
// status cards.
#pragma once

#include <cstdint>

#include "base/rect.h"
#include "base/surfaces.h"

namespace panel {

// v as exactly five ASCII digits and a NUL.
inline void FiveDigits(uint16_t v, char out[6]) {
  for (int i = 4; i >= 0; --i) {
    out[i] = static_cast<char>('0' + v % 10);
    v = static_cast<uint16_t>(v / 10);
  }
  out[5] = '\0';
}

// Leading '0's of text[0..end) become spaces; text[end - 1] is kept.
inline void BlankZeros(char* text, int end) {
  for (int i = 0; i + 1 < end && text[i] == '0'; ++i) text[i] = ' ';
}

// A fill of the back buffer in design pixels of the 640 x 480 picture. An
// empty rectangle fills nothing (an all-zero one would mean the screen).
inline void FillDesign(int32_t l, int32_t t, int32_t r, int32_t b, uint8_t red, uint8_t green,
                       uint8_t blue) {
  if (r <= l || b <= t) return;
  const RECT rc{l, t, r, b};
  FillRectScaled(ScreenSurface(kSurfBack), &rc, red, green, blue);
}

// The same in screen pixels.
inline void FillScreen(int32_t l, int32_t t, int32_t r, int32_t b, uint8_t red, uint8_t green,
                       uint8_t blue) {
  if (r <= l || b <= t) return;
  const RECT rc{l, t, r, b};
  FillRect(ScreenSurface(kSurfBack), &rc, red, green, blue);
}

}  // namespace panel
