// The glyph tables and the line renderer. Each character is put through
// TextMainWindow (what paint shows), paced, and drawn from the program's own
// bitmaps into the four text planes of the planar model (state only).
#pragma once

#include <cstddef>
#include <cstdint>

constexpr uint32_t kSingleGlyphs = 160;
constexpr uint32_t kDoubleGlyphs = 1408;

// One contiguous block of constant data, in the order of its fields.
struct GLYPHTABLES {
  uint8_t single[kSingleGlyphs][16];  // 8 x 16, bit 7 the left pixel
  uint8_t dbl[kDoubleGlyphs][32];     // 16 x 16, two bytes a row
  uint16_t pairs[kDoubleGlyphs][2];   // code (first byte low), glyph index
  uint32_t pairBytes;                 // 5632
};
extern const GLYPHTABLES g_glyphTables;

struct GlyphSize {
  uint16_t singleWidth, singleRows, doubleWidth, doubleRows;  // fetch
  uint16_t drawSingleWidth, drawSingleRows, drawDoubleWidth, drawDoubleRows;
  uint16_t doubleSkip, singleSkip;
  uint16_t mode;  // 0 to 3
};
extern GlyphSize& g_glyphSize;
extern uint16_t& g_textColour;  // bit n lights plane n

void SetTextColour(uint16_t code);  // chooses the glyph size
void SetTextEffect(uint16_t colour);

void GetSingleGlyph(uint16_t code, uint8_t* out);
uint32_t FindDoubleGlyph(uint16_t code, uint8_t* out);  // 0 found, 5 not
uint16_t SwapCodeBytes(uint16_t code);

uint32_t DrawTextStyle0(const char* line, uint16_t x, uint16_t y);
uint32_t DrawTextStyle1(const char* line, uint16_t x, uint16_t y);
uint32_t DrawTextStyle2(const char* line, uint16_t x, uint16_t y);
uint32_t DrawPlaneTextStyle1(const char* line, uint16_t x, uint16_t y);
