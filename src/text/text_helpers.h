// Plain helpers over Big5 byte texts (NUL-terminated): copy, cut, measure,
// full-width digits, the last key as a menu command and the scene pause.
// None allocates; every writer is bounded by its destination.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr size_t kLineBufSize = 255;  // bytes before the terminator
// The shared line buffer of the message builders and the expander.
extern char (&g_lineBuf)[kLineBufSize + 1];
// Left by NumberToDigits and SignedNumberText; each call overwrites it.
extern char (&g_digitBuf)[7];
// Set when a held button shortened the pause.
extern uint8_t& g_pauseSkip;

// The one test for the first byte of a two-byte character.
inline bool IsLeadByte(uint8_t b) { return b >= 0x80; }

// The first min(n, length) bytes, no terminator; returns the count.
size_t CopyTextN(const char* text, char* buffer, size_t n);
// The text with its NUL when it is shorter than n, else its first n - 1
// bytes and a NUL (a pair that would be cut is left out). n = 0 writes
// nothing.
void CopyTextLimited(const char* text, char* buffer, size_t n);
// A code with a nonzero high byte writes (n + 1) / 2 pairs high byte
// first, but never more than n bytes: an odd n leaves the last byte
// unwritten. Otherwise n copies of the low byte.
void FillWithCode(char* buffer, uint16_t code, size_t n);
void BlankLineBuffer();
void ClearLineBuffer();
// Digits and "$" become full-width; at most 256 source bytes; ends with
// NUL. The bounded form never writes more than size bytes in all.
void ExpandDigitsWide(const char* text, char* buffer);
void ExpandDigitsWide(const char* text, char* buffer, size_t size);
uint32_t WaitPauseStep();
void AppendText(char* text, const char* tail);
size_t TextLength(const char* text);
// The longest prefix of the first length bytes, at most limit bytes, that
// ends on a character boundary: a pair is never split, and a lead byte
// whose second byte lies at or past length is left out.
size_t CutAtCharBoundary(const char* text, size_t length, size_t limit);
size_t FirstTokenLength(const char* text);
// n = 0 leaves the text alone.
void TruncateText(char* text, size_t n);
void CutAtMiddleDot(char* text, size_t n);
uint32_t FindInCountedList(const uint8_t* list, uint8_t b);
uint32_t KeyToMenuCommand();
char* NumberToDigits(uint32_t n);
int32_t ParseSignedInt(const char* text);
void BlankLeadingZeros(char* text);
void TrimLeadingSpaces(char* text);
char* SignedNumberText(int16_t n);
// NumberToDigits, BlankLeadingZeros, TrimLeadingSpaces, ExpandDigitsWide.
void NumberToWide(uint16_t n, char* buffer, size_t size);
