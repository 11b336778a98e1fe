// What the sample pictures show a player: digits of the Ming font in the
// glyph sheets, the picture number small in a corner, map tiles that read
// as ground or scenery, the daughter in the colour of her dress.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <set>
#include <utility>
#include <vector>

#include "picture_archive.h"
#include "picture_draw.h"
#include "platform/text.h"

namespace {

using sampledata::MakePicture;
using sampledata::RgbImage;
using Px = std::array<uint8_t, 3>;
using Shape = std::set<std::pair<int, int>>;

Px At(const RgbImage& im, int x, int y) {
  const uint8_t* p = &im.rgb[(size_t(y) * im.width + x) * 3];
  return {p[0], p[1], p[2]};
}

// The bounding box of the pixels of colour c in the w x h cell at (x0, 0);
// right is -1 when there are none.
struct Box {
  int left, right, top, bottom;
};
Box BoxOf(const RgbImage& im, int x0, int w, int h, const Px& c) {
  Box b{w, -1, h, -1};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (At(im, x0 + x, y) == c) {
        b.left = std::min(b.left, x), b.right = std::max(b.right, x);
        b.top = std::min(b.top, y), b.bottom = std::max(b.bottom, y);
      }
  return b;
}

// Set pixels moved so that their bounding box starts at (0, 0).
Shape Normalised(const Shape& s) {
  int x0 = 1 << 20, y0 = 1 << 20;
  for (auto [x, y] : s) {
    x0 = std::min(x0, x);
    y0 = std::min(y0, y);
  }
  Shape out;
  for (auto [x, y] : s) out.insert({x - x0, y - y0});
  return out;
}

// The character as the text painter draws it in the Ming font.
Shape FontGlyph(char c, int height) {
  const plat::FontId font = plat::CreateTextFont({height, 0, 400, "\xb2\xd3\xa9\xfa\xc5\xe9"});
  std::vector<uint8_t> surface(800 * 600 * 3, 0);
  plat::DrawBig5Text(surface.data(), plat::Rect{0, 0, 800, 600}, font, 0, 0, &c, 1, 255, 255, 255);
  Shape s;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < 40; ++x)
      if (surface[(size_t(599 - y) * 800 + x) * 3]) s.insert({x, y});
  return Normalised(s);
}

TEST(SampleArt, GlyphSheetsHoldTheDigitsOfTheMingFont) {
  if (!plat::CreateTextFont({15, 0, 400, "\xb2\xd3\xa9\xfa\xc5\xe9"})) GTEST_SKIP() << "no Ming font";
  const char cells[] = "1234567890/";
  for (int n : {6, 108, 110, 308, 309}) {
    const RgbImage im = MakePicture(n);
    for (int k = 0; k < (n == 6 ? 11 : 10); ++k) {
      SCOPED_TRACE(testing::Message() << "picture " << n << " cell " << k);
      Shape shown;
      for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 10; ++x)
          if (At(im, 10 * k + x, y) != Px{0, 255, 0}) shown.insert({x, y});
      ASSERT_FALSE(shown.empty());
      EXPECT_EQ(Normalised(shown), FontGlyph(cells[k], 15));
    }
  }
}

// The number patch: light digits on a dark ground, only in the bottom-right
// corner, so that nothing of it lies where the screens put their text.
TEST(SampleArt, PictureNumberSmallInTheBottomRightCorner) {
  const Px digit{230, 230, 230};
  for (int n : {0, 5, 10, 68, 71, 72, 112, 203, 208}) {
    SCOPED_TRACE(n);
    const RgbImage im = MakePicture(n);
    int found = 0;
    for (uint32_t y = 0; y < im.height; ++y)
      for (uint32_t x = 0; x < im.width; ++x)
        if (At(im, x, y) == digit) {
          ++found;
          EXPECT_TRUE(x + 40 >= im.width && y + 20 >= im.height) << x << "," << y;
        }
    EXPECT_GT(found, 0);
  }
}

Px MeanOfTile(const RgbImage& sheet, int tile) {
  const int x0 = 40 * ((tile - 1) / 6), y0 = 40 * ((tile - 1) % 6);
  int sum[3] = {};
  for (int y = y0; y < y0 + 40; ++y)
    for (int x = x0; x < x0 + 40; ++x)
      for (int c = 0; c < 3; ++c) sum[c] += At(sheet, x, y)[c];
  return {uint8_t(sum[0] / 1600), uint8_t(sum[1] / 1600), uint8_t(sum[2] / 1600)};
}
int Brightness(Px p) { return (p[0] + p[1] + p[2]) / 3; }

TEST(SampleArt, MapTilesReadAsGroundOrScenery) {
  const RgbImage sheet = MakePicture(199);
  for (int t : {1, 5, 6, 27, 28, 29, 30, 33, 35, 36, 42})
    EXPECT_GE(Brightness(MeanOfTile(sheet, t)), 150) << "ground tile " << t << " is light";
  for (int t : {3, 4, 8, 9}) EXPECT_LE(Brightness(MeanOfTile(sheet, t)), 90) << "scenery " << t << " is dark";
  // Each region's ground a hue of its own, and the roads apart from them.
  const int grounds[] = {29, 1, 35, 5};
  for (int a : grounds)
    for (int b : grounds) {
      if (a >= b) continue;
      const Px pa = MeanOfTile(sheet, a), pb = MeanOfTile(sheet, b);
      int most = 0;
      for (int c = 0; c < 3; ++c) most = std::max(most, std::abs(pa[c] - pb[c]));
      EXPECT_GE(most, 20) << a << " and " << b;
    }
  // Signposts and chests are marks on the ground: unlike it, and an open
  // chest unlike a closed one.
  EXPECT_NE(MeanOfTile(sheet, 12), MeanOfTile(sheet, 36));
  EXPECT_NE(MeanOfTile(sheet, 52), MeanOfTile(sheet, 36));
  EXPECT_NE(MeanOfTile(sheet, 52), MeanOfTile(sheet, 53));
}

// Picture 193's four frame corners, in the order top-left, bottom-left,
// top-right, bottom-right: each an edge along its own two sides, key green
// inside, where the box's texts run.
TEST(SampleArt, FrameCornersLieAlongTheirOwnSides) {
  const RgbImage strip = MakePicture(193);
  const Px green{0, 255, 0};
  struct Corner {
    int x, y;  // a pixel of each of its two edges, and the opposite corner
  } const corners[4] = {{4, 4}, {4, 25}, {25, 4}, {25, 25}};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const int x0 = 30 * i, cx = x0 + corners[i].x, cy = corners[i].y;
    EXPECT_NE(At(strip, cx, 15), green) << "its side edge";
    EXPECT_NE(At(strip, x0 + 15, cy), green) << "its top or bottom edge";
    EXPECT_EQ(At(strip, x0 + 29 - corners[i].x, 29 - cy), green) << "the inside";
    EXPECT_EQ(At(strip, x0 + 15, 15), green);
  }
}

// Picture 114's window corners, in the order kinds 28 to 31 put them:
// top-left, top-right, bottom-right, bottom-left. Each an edge along its
// own two outer sides, key green inside, where the menu's rows run.
TEST(SampleArt, WindowCornersLieAlongTheirOwnSides) {
  const RgbImage strip = MakePicture(114);
  const Px green{0, 255, 0};
  struct Corner {
    bool right, bottom;
  } const corners[4] = {{false, false}, {true, false}, {true, true}, {false, true}};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const int x0 = 20 * i;
    const int side = corners[i].right ? 16 : 3, edge = corners[i].bottom ? 16 : 3;
    EXPECT_NE(At(strip, x0 + side, 10), green) << "its side edge";
    EXPECT_NE(At(strip, x0 + 10, edge), green) << "its top or bottom edge";
    EXPECT_EQ(At(strip, x0 + 19 - side, 10), green) << "the opposite side";
    EXPECT_EQ(At(strip, x0 + 10, 19 - edge), green) << "the opposite edge";
    EXPECT_EQ(At(strip, x0 + 10, 10), green) << "the inside";
  }
}

// The adventure screen's plate at screen (22, 67), under the map's tiles
// from (32, 106) on: its label lies where the map leaves it, white on a
// dark plate.
TEST(SampleArt, TheMapPlatesLabelShowsAboveTheMap) {
  const RgbImage plate = MakePicture(130);
  const Px white{255, 255, 255}, green{0, 255, 0};
  auto shown = [](int x, int y) { return 22 + x < 32 || 67 + y < 106; };
  int text = 0, hidden = 0, ground = 0, brightness = 0;
  for (int y = 0; y < int(plate.height); ++y)
    for (int x = 0; x < int(plate.width); ++x) {
      const Px p = At(plate, x, y);
      if (p == white) {
        ++text;
        if (!shown(x, y)) ++hidden;
      } else if (p != green && shown(x, y)) {
        ++ground;
        brightness += Brightness(p);
      }
    }
  EXPECT_GT(text, 50) << "a label";
  EXPECT_EQ(hidden, 0) << "label pixels under the map";
  ASSERT_GT(ground, 0);
  EXPECT_LE(brightness / ground, 110) << "the plate is dark under the white label";
}

// The main screen's command tiles, lit (106) and not (107): each label
// inside the lit tile's red frame with a pixel of the tile between them,
// at the same place in both.
TEST(SampleArt, CommandLabelsStayInsideTheLitFrame) {
  const RgbImage lit = MakePicture(106), unlit = MakePicture(107);
  const Px red{200, 60, 30}, green{0, 255, 0}, litTile{250, 215, 110}, unlitTile{120, 78, 56};
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    // The frame's inside, from the lit tile: where a label may touch.
    const auto [left, right, top, bottom] = BoxOf(lit, 40 * i, 40, 42, red);
    ASSERT_GE(right - left, 10) << "a frame";
    const int inLeft = left + 2 + 1, inRight = right - 2 - 1, inTop = top + 2 + 1, inBottom = bottom - 2 - 1;
    for (const RgbImage* im : {&lit, &unlit}) {
      const Px tile = im == &lit ? litTile : unlitTile;
      int ink = 0, outside = 0;
      for (int y = 0; y < 42; ++y)
        for (int x = 0; x < 40; ++x) {
          const Px p = At(*im, 40 * i + x, y);
          if (p == green || p == tile || p == red) continue;
          ++ink;
          outside += x < inLeft || x > inRight || y < inTop || y > inBottom;
        }
      EXPECT_GT(ink, 0) << (im == &lit ? "lit" : "unlit") << ": a label";
      EXPECT_EQ(outside, 0) << (im == &lit ? "lit" : "unlit") << ": label pixels on the frame or touching it";
    }
  }
}

// Picture 209 + 12 (stage - 1) + 4 (expression - 1) + (dress - 1).
TEST(SampleArt, TheDaughtersFigureTakesTheColourOfHerDress) {
  auto dressAt = [](int stage, int expression, int dress) {
    return At(MakePicture(209 + 12 * (stage - 1) + 4 * (expression - 1) + dress - 1), 295, 350);
  };
  std::set<Px> dresses;
  for (int dress = 1; dress <= 4; ++dress) {
    SCOPED_TRACE(dress);
    const Px c = dressAt(1, 1, dress);
    dresses.insert(c);
    EXPECT_EQ(dressAt(8, 1, dress), c) << "the same dress when she is grown";
    EXPECT_EQ(dressAt(4, 3, dress), c) << "the same dress whatever her face";
  }
  EXPECT_EQ(dresses.size(), 4u);
}

}  // namespace
