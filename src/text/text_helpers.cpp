/*
 * Measures, copies, cuts and converts texts for the rest of the text code. Lengths and limits are
 * bytes, and the cutting functions step over two-byte characters whole. Numbers go through one
 * chain: NumberToDigits writes five digits into a shared buffer, BlankLeadingZeros and
 * TrimLeadingSpaces shorten them, and SignedNumberText or NumberToWide finishes the text. A
 * pointer to the shared digits holds good only until the next number is converted. WaitPauseStep
 * keeps its step between calls and is meant to be polled.
 */
#include "text/text_helpers.h"

#include <cstring>

#include "base/input.h"
#include "base/mouse_cells.h"
#include "base/run_home.h"
#include "base/timer.h"
#include "platform/big5.h"

namespace {

constexpr uint16_t kDivisors[4] = {10000, 1000, 100, 10};

struct Run {
  char lineBuf[kLineBufSize + 1] = {};
  // Room for a sign, five digits and the NUL.
  char digitBuf[7] = {};
  uint8_t pauseSkip = 0;
  uint8_t pauseStep = 0;
};
RunHome<Run> g_run{RunLayer::kText};

// Bytes of a text up to its NUL, but a lead byte never takes the NUL as
// its second byte: the length stops before such a lone lead byte.
size_t WholeLength(const char* text, size_t limit) {
  size_t i = 0;
  while (i < limit && text[i]) {
    if (IsLeadByte(static_cast<uint8_t>(text[i]))) {
      if (i + 1 >= limit || text[i + 1] == '\0') break;
      i += 2;
    } else {
      ++i;
    }
  }
  return i;
}

}  // namespace

char (&g_lineBuf)[kLineBufSize + 1] = g_run.lineBuf;
char (&g_digitBuf)[7] = g_run.digitBuf;
uint8_t& g_pauseSkip = g_run.pauseSkip;

// Writes no NUL, so the caller ends the text itself with the length returned.
size_t CopyTextN(const char* text, char* buffer, size_t n) {
  if (!text || !buffer) return 0;
  size_t len = 0;
  while (len < n && text[len]) ++len;
  std::memcpy(buffer, text, len);
  return len;
}

void CopyTextLimited(const char* text, char* buffer, size_t n) {
  if (!buffer || n == 0) return;
  if (!text) {
    buffer[0] = '\0';
    return;
  }
  const size_t len = std::strlen(text);
  if (len < n) {
    std::memcpy(buffer, text, len + 1);
    return;
  }
  // n counts the NUL. With n 6, three two-byte characters are cut to two, because the third would
  // end at byte 6 and only 5 are free.
  const size_t keep = WholeLength(text, n - 1);
  std::memcpy(buffer, text, keep);
  buffer[keep] = '\0';
}

void FillWithCode(char* buffer, uint16_t code, size_t n) {
  if (!buffer) return;
  // A code with a high byte is written as pairs, high byte first. With an odd n the last byte is
  // left untouched, and neither branch adds a NUL.
  if (code >> 8) {
    for (size_t i = 0; i + 1 < n; i += 2) {
      buffer[i] = static_cast<char>(code >> 8);
      buffer[i + 1] = static_cast<char>(code);
    }
  } else {
    std::memset(buffer, code & 0xFF, n);
  }
}

// Neither this nor ClearLineBuffer touches the extra last byte, which starts as zero and ends the
// text.
void BlankLineBuffer() { std::memset(g_lineBuf, ' ', kLineBufSize); }
void ClearLineBuffer() { std::memset(g_lineBuf, 0, kLineBufSize); }

// At most 256 bytes are read and each becomes at most two, so 513 holds the longest result with
// its NUL.
void ExpandDigitsWide(const char* text, char* buffer) { ExpandDigitsWide(text, buffer, 513); }

void ExpandDigitsWide(const char* text, char* buffer, size_t size) {
  if (!buffer || size == 0) return;
  size_t out = 0;
  for (size_t i = 0; text && i < 256 && text[i]; ++i) {
    const char c = text[i];
    const char* wide = nullptr;
    if (c >= '0' && c <= '9') {
      static const char* const kDigits[10] = {B5("０"), B5("１"), B5("２"), B5("３"), B5("４"),
                                              B5("５"), B5("６"), B5("７"), B5("８"), B5("９")};
      wide = kDigits[c - '0'];
    } else if (c == '$') {
      wide = B5("＄");
    }
    if (wide) {
      // The pair and the final NUL must both fit: with size 4 one pair is written and the second
      // stops the loop.
      if (out + 2 >= size) break;
      buffer[out++] = wide[0];
      buffer[out++] = wide[1];
    } else if (IsLeadByte(static_cast<uint8_t>(c))) {
      if (!text[i + 1] || i + 1 >= 256) break;  // a lone lead byte ends the text
      if (out + 2 >= size) break;
      buffer[out++] = c;
      buffer[out++] = text[++i];
    } else {
      if (out + 1 >= size) break;
      buffer[out++] = c;
    }
  }
  buffer[out] = '\0';
}

// The first call starts the timer and returns 0, later calls return 0 until it runs out, and then
// one call returns 1 and the next begins a new wait.
uint32_t WaitPauseStep() {
  if (g_run.pauseStep == 0) {
    if (NoButtonHeld()) {
      SetWaitTicks(40);
    } else {
      // A held button shortens the wait from 40 ticks to 10 and raises g_pauseSkip, which is not
      // lowered here.
      SetWaitTicks(10);
      g_pauseSkip = 1;
    }
    g_run.pauseStep = 1;
    return 0;
  }
  if (!IsWaitOver()) return 0;
  g_run.pauseStep = 0;
  return 1;
}

void AppendText(char* text, const char* tail) {
  // The caller must provide room for both texts and the NUL, as no size is passed.
  if (text && tail) std::strcat(text, tail);
}

size_t TextLength(const char* text) { return text ? std::strlen(text) : 0; }

// Goes by the given length and not by a NUL. Three two-byte characters with limit 5 give 4.
size_t CutAtCharBoundary(const char* text, size_t length, size_t limit) {
  size_t at = 0;
  while (at < length) {
    const size_t step = plat::IsBig5Lead(static_cast<uint8_t>(text[at])) ? 2 : 1;
    if (at + step > length || at + step > limit) break;
    at += step;
  }
  return at;
}

size_t FirstTokenLength(const char* text) {
  size_t n = 0;
  while (text && n < 256 && static_cast<uint8_t>(text[n]) >= 33) ++n;
  return n;
}

void TruncateText(char* text, size_t n) {
  if (!text || n == 0) return;
  // The first token decides whether to cut, so a longer text with a short first word stays whole.
  // When it does cut, at most n - 1 bytes remain.
  if (FirstTokenLength(text) > n) text[WholeLength(text, n - 1)] = '\0';
}

void CutAtMiddleDot(char* text, size_t n) {
  if (!text) return;
  const char* dot = B5("‧");
  // Both bytes of the dot must lie within the first n bytes.
  for (size_t i = 0; i + 2 <= n && text[i]; ++i) {
    if (text[i] == dot[0] && text[i + 1] == dot[1]) {
      text[i] = '\0';
      return;
    }
  }
}

// The first byte is the count. The place returned starts at 1, leaving 0 for not found: in {3, 5,
// 9, 7} the value 9 gives 2.
uint32_t FindInCountedList(const uint8_t* list, uint8_t b) {
  if (!list) return 0;
  for (uint32_t i = 0; i < list[0]; ++i)
    if (list[1 + i] == b) return i + 1;
  return 0;
}

uint32_t KeyToMenuCommand() {
  // Keys 107 and 187 share a command, and 0 means none. g_lastKey is left as it is, so asking
  // again gives the same answer.
  switch (g_lastKey) {
    case 27: return 4;
    case 36: return 2;
    case 107:
    case 187: return 3;
    case 121: return 1;
    default: return 0;
  }
}

char* NumberToDigits(uint32_t n) {
  // Only the low 16 bits count, which keeps the result to five digits: 1659 gives 01659, and 65541
  // gives 00005.
  uint16_t v = static_cast<uint16_t>(n);
  for (int i = 0; i < 4; ++i) {
    g_digitBuf[i] = static_cast<char>('0' + v / kDivisors[i]);
    v = static_cast<uint16_t>(v % kDivisors[i]);
  }
  g_digitBuf[4] = static_cast<char>('0' + v);
  g_digitBuf[5] = '\0';
  return g_digitBuf;
}

int32_t ParseSignedInt(const char* text) {
  if (!text) return 0;
  bool negative = false;
  // Takes a single sign and no leading spaces. Reading stops at the first other character, so -12a
  // gives -12.
  if (*text == '+' || *text == '-') negative = *text++ == '-';
  int32_t v = 0;
  // A 32-bit accumulator that wraps: a long run of digits gives a value,
  // never an overflow.
  while (*text >= '0' && *text <= '9')
    v = static_cast<int32_t>(static_cast<uint32_t>(v) * 10u + static_cast<uint32_t>(*text++ - '0'));
  // Negated as unsigned, because negating the smallest int32_t directly would overflow.
  return negative ? static_cast<int32_t>(0u - static_cast<uint32_t>(v)) : v;
}

void BlankLeadingZeros(char* text) {
  if (!text) return;
  // The look at text[i + 1] keeps the last digit, so 00000 becomes four spaces and a 0.
  for (size_t i = 0; text[i] == '0' && text[i + 1]; ++i) text[i] = ' ';
}

void TrimLeadingSpaces(char* text) {
  if (!text) return;
  size_t skip = 0;
  while (text[skip] == ' ') ++skip;
  // The two ranges overlap, hence memmove; the + 1 takes the NUL along.
  if (skip) std::memmove(text, text + skip, std::strlen(text + skip) + 1);
}

char* SignedNumberText(int16_t n) {
  // Widened before negating, so -32768 gives 32768. For -45 the digits go from 00045 to 45, and
  // the sign makes -45; zero becomes +0.
  const uint16_t magnitude = static_cast<uint16_t>(n < 0 ? -static_cast<int32_t>(n) : n);
  NumberToDigits(magnitude);
  BlankLeadingZeros(g_digitBuf);
  TrimLeadingSpaces(g_digitBuf);
  const size_t len = std::strlen(g_digitBuf);
  // Moves the digits and their NUL up by one to make room for the sign; five digits then fill the
  // buffer exactly.
  std::memmove(g_digitBuf + 1, g_digitBuf, len + 1);
  g_digitBuf[0] = n >= 0 ? '+' : '-';
  return g_digitBuf;
}

void NumberToWide(uint16_t n, char* buffer, size_t size) {
  char digits[7];
  // Works on its own copy, so the shared buffer keeps the plain five digits. A five-digit number
  // needs a size of 11 to come out whole.
  std::memcpy(digits, NumberToDigits(n), sizeof digits);
  BlankLeadingZeros(digits);
  TrimLeadingSpaces(digits);
  ExpandDigitsWide(digits, buffer, size);
}
