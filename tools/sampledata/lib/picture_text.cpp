/*
 * Draws and measures labels by painting them in white on a scratch surface, then copying the lit
 * pixels into the picture in the wanted colour. Measuring and drawing both fall back to scaled
 * block glyphs without the font, and they must agree on widths because the centring routine
 * measures before it draws. The scratch surface is shared by the calls and has to be black again
 * after each one.
 */
#include "picture_text.h"

#include <string>
#include <vector>

#include "picture_draw.h"
#include "platform/text.h"
#include "sampledata.h"

namespace sampledata {

namespace {

constexpr int kW = 800, kH = 600, kStride = kW * 3;

plat::FontId MingFont(int height) {
  return plat::CreateTextFont({height, 0, 400, "\xb2\xd3\xa9\xfa\xc5\xe9"});  // 細明體
}

// A scratch surface in the painter's form; the text's cells are cleared
// again after each read.
std::vector<uint8_t>& Scratch() {
  static std::vector<uint8_t> s(static_cast<size_t>(kStride) * kH, 0);
  return s;
}

// Block glyphs are 5 units high and advance by 4: height 15 gives scale 2, so 10 rows and 8 pixels
// a character.
int BlockScale(int height) { return height / 6 > 0 ? height / 6 : 1; }

bool DigitsOnly(std::string_view s) {
  for (char c : s)
    if (!(c >= '0' && c <= '9') && c != '/' && c != '+' && c != '.' && c != ' ') return false;
  return true;
}

// Block glyphs when there is no font: digits and their signs only.
bool DrawBlocks(RgbImage& im, int x, int y, std::string_view s, int height, Rgb c) {
  if (!DigitsOnly(s)) return false;
  const int scale = BlockScale(height);
  for (char ch : s) {
    if (ch != ' ') DrawGlyph(im, x, y + (height - 5 * scale) / 2, ch, scale, c.r, c.g, c.b);
    x += 4 * scale;
  }
  return true;
}

}  // namespace

int TextWidth(std::string_view utf8, int height) {
  const plat::FontId font = MingFont(height);
  if (!font) return DigitsOnly(utf8) ? static_cast<int>(utf8.size()) * 4 * BlockScale(height) : 0;
  // In Big5 an ASCII character takes one byte and a Chinese one two, so bytes times the half width
  // gives pixels.
  return plat::FontHalfWidth(font) * static_cast<int>(Big5(std::string(utf8)).size());
}

bool DrawText(RgbImage& im, int x, int y, std::string_view utf8, int height, Rgb c) {
  const plat::FontId font = MingFont(height);
  if (!font) return DrawBlocks(im, x, y, utf8, height, c);
  const std::string text = Big5(std::string(utf8));
  std::vector<uint8_t>& s = Scratch();
  const int right = plat::DrawBig5Text(s.data(), plat::Rect{0, 0, kW, kH}, font, 0, 0, text.data(),
                                       text.size(), 255, 255, 255);
  const int w = right < kW ? right : kW;
  const int h = height + 4 < kH ? height + 4 : kH;
  for (int ty = 0; ty < h; ++ty) {
    // The surface is stored bottom row first: text row 0 is buffer row 599.
    uint8_t* row = &s[static_cast<size_t>(kH - 1 - ty) * kStride];
    for (int tx = 0; tx < w; ++tx) {
      uint8_t* px = row + 3 * tx;
      if (!(px[0] | px[1] | px[2])) continue;
      // Cleared before the bounds test, so that pixels clipped from the picture don't linger into
      // the next text.
      px[0] = px[1] = px[2] = 0;
      const int ix = x + tx, iy = y + ty;
      if (ix >= 0 && iy >= 0 && ix < static_cast<int>(im.width) && iy < static_cast<int>(im.height))
        im.Set(ix, iy, c.r, c.g, c.b);
    }
  }
  return true;
}

// Shrinking stops at height 10; text still too wide there overhangs both sides of the box about
// equally.
void DrawTextCentred(RgbImage& im, int x0, int y0, int x1, int y1, std::string_view utf8,
                     int height, Rgb colour) {
  while (height > 10 && (TextWidth(utf8, height) > x1 - x0 || height > y1 - y0)) --height;
  const int w = TextWidth(utf8, height);
  DrawText(im, x0 + (x1 - x0 - w) / 2, y0 + (y1 - y0 - height) / 2, utf8, height, colour);
}

}  // namespace sampledata
