#include "picture_draw.h"

#include <cstddef>
#include <string_view>

#include "picture_table.h"

namespace sampledata {

namespace {

// Rows of 3 bits, top row first.
constexpr uint8_t kGlyphs[13][5] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 2, 2}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
    {1, 1, 2, 4, 4},  // '/'
    {0, 2, 7, 2, 0},  // '+'
    {0, 0, 0, 0, 2},  // '.'
};

int GlyphIndex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c == '/') return 10;
  if (c == '+') return 11;
  return 12;
}

struct Colour {
  uint8_t r, g, b;
};

// A colour of its own for each picture, never the key green.
Colour BaseColour(int n) {
  return {static_cast<uint8_t>(40 + (n * 53) % 180), static_cast<uint8_t>(30 + (n * 97) % 150),
          static_cast<uint8_t>(40 + (n * 31) % 180)};
}

Colour Darker(Colour c) { return {uint8_t(c.r * 3 / 4), uint8_t(c.g * 3 / 4), uint8_t(c.b * 3 / 4)}; }
Colour Lighter(Colour c) {
  return {uint8_t(c.r + (255 - c.r) / 2), uint8_t(c.g + (255 - c.g) / 3), uint8_t(c.b + (255 - c.b) / 2)};
}

void Fill(RgbImage& im, int x0, int y0, int x1, int y1, Colour c) {
  im.Fill(x0 < 0 ? 0 : x0, y0 < 0 ? 0 : y0, x1, y1, c.r, c.g, c.b);
}

void Stripes(RgbImage& im, int x0, int y0, int x1, int y1, Colour c) {
  const Colour d = Darker(c);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const Colour& p = ((x + y) / 16) % 2 ? d : c;
      im.Set(x, y, p.r, p.g, p.b);
    }
}

int ScaleFor(int w, int h) {
  int s = h / 10;
  if (s > 8) s = 8;
  while (s > 1 && 4 * s * 3 > w) --s;
  return s < 1 ? 1 : s;
}

// A cell: its content on key green or on an opaque ground, with a mark.
void DrawCell(RgbImage& im, const PictureShape& sh, int n, int x0, int y0, int x1, int y1,
              int label, char glyph) {
  Colour c = BaseColour(n + label);
  const bool keyed = sh.key == PicKey::Back;
  if (keyed) {
    im.Fill(x0, y0, x1, y1, 0, 255, 0);
  } else {
    Stripes(im, x0, y0, x1, y1, c);
  }
  const int w = x1 - x0, h = y1 - y0;
  const int s = ScaleFor(w, h);
  if (glyph) {
    DrawGlyph(im, x0 + (w - 3 * s) / 2, y0 + (h - 5 * s) / 2, glyph, s, 250, 250, 250);
    return;
  }
  if (keyed) Fill(im, x0 + w / 8, y0 + h / 8, x1 - w / 8, y1 - h / 8, c);
  if (label > 0) DrawNumber(im, x0 + w / 8 + 1, y0 + h / 8 + 1, label, s, 255, 255, 255);
}

}  // namespace

void DrawGlyph(RgbImage& im, int x, int y, char c, int scale, uint8_t r, uint8_t g, uint8_t b) {
  const uint8_t* rows = kGlyphs[GlyphIndex(c)];
  for (int gy = 0; gy < 5; ++gy)
    for (int gx = 0; gx < 3; ++gx)
      if (rows[gy] & (4 >> gx))
        for (int dy = 0; dy < scale; ++dy)
          for (int dx = 0; dx < scale; ++dx) {
            const int px = x + gx * scale + dx, py = y + gy * scale + dy;
            if (px >= 0 && py >= 0 && px < int(im.width) && py < int(im.height)) im.Set(px, py, r, g, b);
          }
}

void DrawNumber(RgbImage& im, int x, int y, int value, int scale, uint8_t r, uint8_t g, uint8_t b) {
  const std::string_view digits = "0123456789";
  char text[12];
  int len = 0;
  do {
    text[len++] = digits[value % 10];
    value /= 10;
  } while (value > 0 && len < 11);
  for (int i = 0; i < len; ++i) DrawGlyph(im, x + 4 * scale * i, y, text[len - 1 - i], scale, r, g, b);
}

// The oval of a figure: its centre and radii in a picture of that size.
static bool FigureDistance(uint32_t w, uint32_t h, uint32_t x, uint32_t y, double& d) {
  // The daughter's pictures show only columns 100 to 489; the opponents fill
  // their mask. The centre sits low so that an upside-down mask shows.
  const double cx = w == 600 ? 295.0 : w / 2.0;
  const double cy = h * 0.56;
  const double rx = w == 600 ? 180.0 : w * 0.45;
  const double ry = h * 0.42;
  const double dx = (x - cx) / rx, dy = (y - cy) / ry;
  d = dx * dx + dy * dy;
  return d < 1.0;
}

std::vector<uint8_t> FigureMask(uint32_t width, uint32_t height) {
  std::vector<uint8_t> m(size_t{width} * height);
  for (uint32_t y = 0; y < height; ++y)
    for (uint32_t x = 0; x < width; ++x) {
      double d = 0;
      uint8_t v = 0;
      if (FigureDistance(width, height, x, y, d)) {
        v = d < 0.8 ? 255 : static_cast<uint8_t>(1 + (1.0 - d) / 0.2 * 253);
      }
      m[size_t{height - 1 - y} * width + x] = v;
    }
  return m;
}

std::vector<uint8_t> WindowMask(bool keepEventArea) {
  constexpr uint32_t w = 500, h = 420;
  std::vector<uint8_t> m(size_t{w} * h);
  for (uint32_t y = 0; y < h; ++y)
    for (uint32_t x = 0; x < w; ++x) {
      // Window (18, 91): the calendar panel reaches (212, 157) on screen,
      // the event picture lies at (30, 338)-(290, 518).
      bool keep = x < 194 && y < 66;
      if (keepEventArea && x >= 12 && x < 272 && y >= 247) keep = true;
      m[size_t{h - 1 - y} * w + x] = keep ? 1 : 0;
    }
  return m;
}

std::vector<uint8_t> TileMask() {
  std::vector<uint8_t> m(1280);
  // Position p (x * 8 + y) switches in frame (p * 7) mod 19, a scatter over
  // frames 0 to 18; frame 19 holds everything, so every reveal ends whole.
  for (int p = 0; p < 64; ++p) {
    m[64 * ((p * 7) % 19) + p] = 1;
    m[64 * 19 + p] = 1;
  }
  return m;
}

RgbImage MakePicture(int n) {
  const PictureShape& sh = ShapeOf(n);
  RgbImage im(sh.width, sh.height);
  const Colour base = BaseColour(n);
  const int w = sh.width, h = sh.height;
  if (sh.content == PicContent::SideCells) {
    static constexpr int kBands[5] = {0, 27, 55, 82, 110};
    int cell = 0;
    for (int col = 0; col < 4; ++col)
      for (int band = 0; band < 4; ++band, ++cell)
        DrawCell(im, sh, n, 40 * col, kBands[band], 40 * col + 40, kBands[band + 1], cell, 0);
    return im;
  }
  if (sh.cellW) {
    int index = 0;
    for (int y = 0; y + sh.cellH <= h; y += sh.cellH)
      for (int x = 0; x + sh.cellW <= w; x += sh.cellW, ++index) {
        char glyph = 0;
        if (sh.content == PicContent::Digits) glyph = "1234567890/+."[index < 13 ? index : 12];
        DrawCell(im, sh, n, x, y, x + sh.cellW, y + sh.cellH, index + 1, glyph);
      }
    // Columns left over at the right (widths rounded up to 4) stay key green.
    if (w % sh.cellW) im.Fill(w - w % sh.cellW, 0, w, h, 0, 255, 0);
    return im;
  }
  if (sh.key == PicKey::Back) {
    DrawCell(im, sh, n, 0, 0, w, h, n, 0);
    return im;
  }
  Stripes(im, 0, 0, w, h, base);
  if (sh.content == PicContent::Figure) {
    const Colour light = Lighter(base);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        double d = 0;
        if (FigureDistance(w, h, x, y, d)) im.Set(x, y, light.r, light.g, light.b);
      }
  }
  if (sh.key == PicKey::Window) im.Fill(sh.keyX0, sh.keyY0, sh.keyX1, sh.keyY1, 0, 255, 0);
  const int s = ScaleFor(w, h);
  const int nx = sh.content == PicContent::Figure && w == 600 ? 120 : 4;
  DrawNumber(im, nx, 4, n, s, 255, 255, 255);
  return im;
}

}  // namespace sampledata
