#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "gfx/planes.h"
#include "message_fixture.h"
#include "platform/big5.h"

namespace {

constexpr int kPlaneSize = 40960;

class Glyphs : public MessageFixture {
 protected:
  void SetUp() override {
    MessageFixture::SetUp();
    for (auto& p : planes_) p.assign(kPlaneSize, 0);
    for (int i = 0; i < 4; ++i) g_textPlanes.plane[i] = planes_[i].data();
    SetTextColour(0);
    SetTextEffect(15);
  }
  void TearDown() override {
    g_textPlanes = {};
    SetTextColour(0);
    MessageFixture::TearDown();
  }
  // Runs a renderer to its end; returns the calls it took.
  static int Draw(uint32_t (*draw)(const char*, uint16_t, uint16_t), const char* line, uint16_t x,
                  uint16_t y) {
    int calls = 1;
    while (!draw(line, x, y)) ++calls;
    return calls;
  }
  uint8_t At(int plane, int row, int byte) const { return planes_[plane][row * 80 + byte]; }
  bool PlanesClear() const {
    for (const auto& p : planes_)
      for (uint8_t b : p)
        if (b) return false;
    return true;
  }
  std::array<std::vector<uint8_t>, 4> planes_;
};

TEST_F(Glyphs, SingleAndDoubleLookups) {
  struct Single {
    uint16_t code, index;
  };
  for (const Single& c : {Single{65, 33}, Single{177, 113}, Single{160, 96}, Single{32, 0}}) {
    uint8_t out[16];
    GetSingleGlyph(c.code, out);
    EXPECT_EQ(std::memcmp(out, g_glyphTables.single[c.index], 16), 0) << c.code;
  }
  EXPECT_EQ(g_glyphTables.pairBytes, 5632u);
  // The pair table stores the first byte low; the lookup swaps to match.
  uint8_t out[32];
  EXPECT_EQ(FindDoubleGlyph(0x2122, out), 0u);
  EXPECT_EQ(std::memcmp(out, g_glyphTables.dbl[1], 32), 0);
  EXPECT_EQ(FindDoubleGlyph(0x2221, out), 0u);  // the first of the second row
  EXPECT_EQ(std::memcmp(out, g_glyphTables.dbl[94], 32), 0);
  std::memset(out, 0x55, sizeof out);
  EXPECT_EQ(FindDoubleGlyph(0xA440, out), 5u);  // Big5 is not in the table
  for (uint8_t b : out) EXPECT_EQ(b, 0);
  // The tables hold ink (rendered from the system font) where one was found.
  bool ink = false;
  for (uint8_t b : g_glyphTables.single[33]) ink = ink || b;
  if (!ink) GTEST_SKIP() << "no Ming font on this machine: the tables are empty";
}

TEST_F(Glyphs, ABig5LineIsPutWholeAndDrawsOnlyEmptyGlyphs) {
  const std::string line = B5("中文，好");
  // Two calls a character and one for the end; the pacing is off.
  EXPECT_EQ(Draw(DrawTextStyle1, line.c_str(), 53, 140), 2 * 4 + 1);
  EXPECT_EQ(Line(0), line);
  EXPECT_TRUE(PlanesClear());
  // A lone lead byte at the end is neither put nor drawn.
  EXPECT_EQ(Draw(DrawTextStyle1, "a\xA4", 53, 156), 3);
  EXPECT_EQ(Line(1), "a");
}

TEST_F(Glyphs, TheBlendSetsTheEmboldenedInkInTheLitPlanes) {
  SetTextEffect(0b0101);
  for (auto& p : planes_) std::fill(p.begin(), p.end(), 0xF0);
  Draw(DrawPlaneTextStyle1, "A", 10, 20);
  EXPECT_EQ(Line(0), "");  // the planes-only variant puts nothing
  const uint8_t* g = g_glyphTables.single[33];
  for (int r = 0; r < 16; ++r) {
    const uint8_t bold = static_cast<uint8_t>(g[r] | g[r] >> 1);
    EXPECT_EQ(At(0, 20 + r, 10), 0xF0 | bold) << r;
    EXPECT_EQ(At(2, 20 + r, 10), 0xF0 | bold) << r;
    EXPECT_EQ(At(1, 20 + r, 10), 0xF0 & ~bold) << r;
    EXPECT_EQ(At(1, 20 + r, 11), 0xF0) << r;  // the next cell is untouched
  }
}

TEST_F(Glyphs, SizeModesScaleTheCell) {
  struct Case {
    uint16_t code;
    int width, rows;  // of a single-byte glyph's cell
  };
  const uint8_t* g = g_glyphTables.single[33];
  for (const Case& c : {Case{0, 1, 16}, Case{1, 2, 32}, Case{2, 1, 24}, Case{3, 1, 32}}) {
    for (auto& p : planes_) std::fill(p.begin(), p.end(), 0);
    SetTextColour(c.code);
    EXPECT_EQ(g_glyphSize.mode, c.code);
    Draw(DrawPlaneTextStyle1, "AA", 0, 0);
    // The second character starts one cell width further right.
    for (int r = 0; r < c.rows; ++r)
      for (int b = 0; b < c.width; ++b) EXPECT_EQ(At(0, r, b), At(0, r, c.width + b)) << c.code;
    for (int b = 0; b < 2 * c.width + 1; ++b) EXPECT_EQ(At(0, c.rows, b), 0) << c.code;
    if (c.code == 3) {
      for (int r = 0; r < 16; ++r) EXPECT_EQ(At(0, 2 * r, 0), At(0, 2 * r + 1, 0));
      for (int r = 0; r < 16; ++r) EXPECT_EQ(At(0, 2 * r, 0), g[r]);  // no emboldening
    }
  }
}

TEST_F(Glyphs, StylesFillOutlineAndCopy) {
  // Style 0: the cell is lit in all planes, the glyph copied into the
  // planes whose colour bit is clear.
  SetTextEffect(0b1110);
  Draw(DrawTextStyle0, "A", 53, 140);
  const uint8_t* g = g_glyphTables.single[33];
  for (int r = 0; r < 16; ++r) {
    const uint8_t bold = static_cast<uint8_t>(g[r] | g[r] >> 1);
    EXPECT_EQ(At(0, 140 + r, 53), static_cast<uint8_t>(~bold));
    EXPECT_EQ(At(1, 140 + r, 53), 0xFF);
  }
  EXPECT_EQ(Line(0), "A");
  // Style 2: a black outline around the ink, the ink in the colour.
  for (auto& p : planes_) std::fill(p.begin(), p.end(), 0xFF);
  SetTextEffect(15);
  Draw(DrawTextStyle2, "A", 20, 100);
  int cleared = 0;
  for (int r = 0; r < 16; ++r) {
    EXPECT_EQ(At(0, 100 + r, 20) & g[r], g[r]);
    cleared += At(0, 100 + r, 20) != 0xFF;
  }
  if (std::any_of(g, g + 16, [](uint8_t b) { return b != 0; })) {
    EXPECT_GT(cleared, 0);
  }
}

}  // namespace
