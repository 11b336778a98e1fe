// The pictures and masks of the sample set: each picture shows what it is
// (a digit, a label, a tile, a figure) and its number small in a corner.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "picture_archive.h"

namespace sampledata {

// Picture n of the sample archive, as its shape in the table says.
RgbImage MakePicture(int n);
// The one label a scene, panel or figure picture shows; empty for the
// pictures of cells and glyphs, and for those that show none.
std::string PictureLabel(int n);

// 3 x 5 block glyphs of the digits 0 to 9 and "/", "+", ".", scaled (the
// picture numbers); pixels of the glyph are set, the rest is left.
void DrawGlyph(RgbImage& im, int x, int y, char c, int scale, uint8_t r, uint8_t g, uint8_t b);
void DrawNumber(RgbImage& im, int x, int y, int value, int scale, uint8_t r, uint8_t g, uint8_t b);

// Mask bytes, bottom row first: the figure oval of Figure pictures (255
// inside, a blended rim, 0 outside).
std::vector<uint8_t> FigureMask(uint32_t width, uint32_t height);
// The window masks of the landscape: 0 draws the landscape, 1 keeps.
std::vector<uint8_t> WindowMask(bool keepEventArea);
// 20 frames of 8 x 8; frame 19 holds every position.
std::vector<uint8_t> TileMask();

}  // namespace sampledata
