// The text painter: Big5 strings drawn into an 800 x 600 bottom-up BGR
// surface the way the game's font calls draw them. Monochrome, because the
// same pixels are drawn again at every paint; every byte takes one
// half-width cell so that layouts counted in bytes hold, and a heavy font
// (emboldened by one pixel) advances one pixel more a character.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/host.h"

namespace plat {

struct FontParams {
  // Positive: the character cell's height; negative: the em height; 0: the
  // default of 12 pixels.
  int32_t height = 0;
  // 0 keeps the font's aspect; else each half-width character this wide.
  int32_t width = 0;
  int32_t weight = 400;  // 700 and above are emboldened
  std::string_view face;  // Big5; the Ming face resolves to a CJK Ming font
};

// An id of a cached font; 0 when no font could be found at all.
using FontId = uint32_t;

// Fonts are cached by their parameters; asking again costs a lookup.
FontId CreateTextFont(const FontParams& p);
// The cell of one byte of text in pixels (0 for font 0); a character
// advances by its cells, and by one pixel more in a heavy font.
int32_t FontHalfWidth(FontId font);

// Draws len bytes of Big5 text with (x, y) the top-left of the first cell,
// in one colour, transparent elsewhere, clipped to clip and to the surface.
// A pair that does not decode, or a lead byte cut off by len, draws nothing
// but keeps its width. Returns the x after the text.
int32_t DrawBig5Text(uint8_t* surface, const Rect& clip, FontId font, int32_t x, int32_t y,
                     const char* text, size_t len, uint8_t red, uint8_t green, uint8_t blue);

// The font file the Ming face resolved to (empty when none); for messages.
std::string TextFontFile();

}  // namespace plat
