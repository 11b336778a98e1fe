// Labels and glyphs of the sample pictures, drawn in the system's Ming
// font (the one the game's own glyph tables come from). Without the font
// the digits fall back to block glyphs and the words are left out.
#pragma once

#include <cstdint>
#include <string_view>

#include "picture_archive.h"

namespace sampledata {

struct Rgb {
  uint8_t r, g, b;
};

// The width in pixels of UTF-8 text (with a Big5 form) at a cell height.
int TextWidth(std::string_view utf8, int height);
// Draws it with (x, y) the top-left of its cell; pixels outside the image
// are skipped. Returns false when nothing could be drawn for want of a font.
bool DrawText(RgbImage& im, int x, int y, std::string_view utf8, int height, Rgb colour);
// Centred in the box (x0, y0)-(x1, y1); the height shrinks until it fits.
void DrawTextCentred(RgbImage& im, int x0, int y0, int x1, int y1, std::string_view utf8,
                     int height, Rgb colour);

}  // namespace sampledata
