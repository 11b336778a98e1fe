// The size and layout of every picture of the sample archive, in screen
// pixels (pictures are drawn 1:1 on the 800 x 600 surfaces).
#pragma once

#include <cstdint>

namespace sampledata {

constexpr int kPictureCount = 310;

enum class PicKey : uint8_t {
  None,    // opaque everywhere
  Back,    // key green around the content of each cell (sprites, icons, glyphs)
  Window,  // opaque frame with a key-green window (keyX0..keyY1)
};

enum class PicContent : uint8_t {
  Pattern,  // a ground, what the picture is and its number in a corner
  Digits,   // glyph cells: digits 1 to 9 then 0, then "/", "+", "."
  Counted,  // cells, each with what it stands for
  Figure,   // an oval figure matching the outline and battle masks
  SideCells,  // four columns of 40, bands of rows 0-26, 27-54, 55-81, 82-109
};

struct PictureShape {
  uint16_t first, last;
  uint16_t width, height;
  uint16_t cellW, cellH;  // 0: one cell, the whole picture
  PicKey key;
  PicContent content;
  uint16_t keyX0 = 0, keyY0 = 0, keyX1 = 0, keyY1 = 0;
};

// The shape of picture n (0 to kPictureCount - 1).
const PictureShape& ShapeOf(int n);
const PictureShape* ShapeTable(int& count);

}  // namespace sampledata
