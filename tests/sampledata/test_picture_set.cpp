// The sample picture archive and masks.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "gfx/archive.h"
#include "picture_archive.h"
#include "picture_draw.h"
#include "picture_table.h"
#include "platform/files.h"
#include "sampledata.h"
#include "support/headless_env.h"

namespace {

using sampledata::PicKey;
using sampledata::PictureShape;

// Checks the sample pictures at three stages: the shape table that fixes their sizes, the archive
// and mask files written from the builders, and the builders' own output in memory. The SampleSet
// tests share one temporary folder, filled once before the first of them runs, and only read from
// it. Pictures come back through the game's decoder, and their sizes are compared with the same
// table. Mask rows are stored from the bottom up, so tests that relate them to the screen or to a
// picture turn the row number round.
TEST(PictureTable, CoversEveryNumberOnceAndFitsTheScreen) {
  int count = 0;
  const PictureShape* table = sampledata::ShapeTable(count);
  // The number the next range must start with. After a range 0 to 4, a range starting at 6 is a
  // gap and one starting at 4 an overlap; the check after the loop catches a table that ends
  // early.
  int next = 0;
  for (int i = 0; i < count; ++i) {
    const PictureShape& s = table[i];
    SCOPED_TRACE(s.first);
    EXPECT_EQ(s.first, next) << "gap or overlap";
    EXPECT_LE(s.first, s.last);
    next = s.last + 1;
    // At three bytes a pixel, such a width also makes the row length a multiple of 4.
    EXPECT_EQ(s.width % 4, 0) << "width not a multiple of 4";
    EXPECT_LE(s.width, 800);
    EXPECT_LE(s.height, 600);
    // A zero cellW means the picture has no cells to check.
    if (s.cellW) {
      EXPECT_LE(s.cellW, s.width);
      EXPECT_LE(s.cellH, s.height);
    }
    if (s.key == PicKey::Window) {
      EXPECT_LE(s.keyX1, s.width);
      EXPECT_LE(s.keyY1, s.height);
    }
  }
  EXPECT_EQ(next, sampledata::kPictureCount);
}

TEST(PictureTable, SizesTheDrawingCodeAssumes) {
  struct Size {
    int n, width, height;
  };
  // Strips must hold whole cells: 108 is ten digits of 10 pixels, 114 four corners of 20, and 193
  // four corners of 30.
  const Size sizes[] = {
      {0, 800, 600},   {27, 800, 600},  {28, 800, 600},  {63, 800, 600},  {112, 800, 600},
      {11, 800, 500},  {26, 800, 500},  {64, 800, 500},  {66, 800, 500},  {29, 260, 180},
      {57, 260, 180},  {165, 160, 225}, {189, 160, 225}, {203, 500, 420}, {208, 500, 420},
      {209, 600, 500}, {304, 600, 500}, {7, 720, 19},    {8, 352, 20},    {9, 500, 53},
      {164, 160, 40},  {195, 140, 20},  {196, 92, 20},   {198, 80, 18},   {199, 440, 280},
      {201, 160, 110}, {108, 100, 15},  {59, 552, 300},  {73, 532, 327},  {192, 28, 16},
      {131, 332, 325}, {307, 332, 325}, {114, 80, 20},   {193, 120, 30},  {115, 760, 80},
  };
  for (const Size& s : sizes) {
    SCOPED_TRACE(s.n);
    EXPECT_EQ(sampledata::ShapeOf(s.n).width, s.width);
    EXPECT_EQ(sampledata::ShapeOf(s.n).height, s.height);
  }
}

// Pixel (x, y) of a decoded picture, R G B.
std::array<uint8_t, 3> Pixel(const HIBMP* bmp, uint32_t x, uint32_t y) {
  // Rows are stepped by PictureStride, not by three times the width, so any padding at a row's end
  // is skipped.
  const uint8_t* p = bmp->pixels + PictureStride(bmp->width) * y + 3 * x;
  return {p[0], p[1], p[2]};
}
constexpr std::array<uint8_t, 3> kGreen = {0, 255, 0};

// The folder is written once for the whole suite because building every picture for each test
// would be wasted work. Tests must therefore leave the files unchanged, or the result would depend
// on their order.
class SampleSet : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    root_ = new std::string(qvtest::MakeTempDir("sampleset"));
    // The folders come first, since the picture set is written into them.
    ASSERT_TRUE(sampledata::MakeFolders(*root_));
    ASSERT_TRUE(sampledata::WritePictureSet(*root_));
  }
  static void TearDownTestSuite() {
    delete root_;
    root_ = nullptr;
  }
  // No separator is added after the root, so the path from MakeTempDir has to end in one.
  static std::string Data(const char* name) { return *root_ + "data/" + name; }
  static std::string* root_;
};
std::string* SampleSet::root_ = nullptr;

TEST_F(SampleSet, EveryPictureDecodesAtItsTableSize) {
  qvtest::ResetHeadless();
  const std::string archive = Data("qv1.dat");
  for (int n = 0; n < sampledata::kPictureCount; ++n) {
    SCOPED_TRACE(n);
    DIBCLASS holder;
    ASSERT_TRUE(holder.GetPNGCHUNKtoHIBMP(archive.c_str(), 0, n));
    EXPECT_EQ(holder.GetLPHIBMP()->width, sampledata::ShapeOf(n).width);
    EXPECT_EQ(holder.GetLPHIBMP()->height, sampledata::ShapeOf(n).height);
  }
  // Numbers start at 0, so kPictureCount is the first one past the end.
  DIBCLASS past;
  EXPECT_FALSE(past.GetPNGCHUNKtoHIBMP(archive.c_str(), 0, sampledata::kPictureCount));
  // Exactly one box since the reset: the failed load reported itself, and none of the good loads
  // did.
  EXPECT_EQ(qvtest::Host().boxes.size(), 1u);
}

TEST_F(SampleSet, KeyGreenWhereTheScreensShowThrough) {
  qvtest::ResetHeadless();
  const std::string archive = Data("qv1.dat");
  struct Probe {
    int n;
    uint32_t x, y;
    bool green;
  };
  // Probes sit on both sides of an edge. In picture 0, column 20 is opaque and 21 green, 779 green
  // and 780 opaque; in picture 112 the green columns run from 18 to 517.
  const Probe probes[] = {
      {0, 400, 49, false}, {0, 20, 300, false}, {0, 21, 50, true}, {0, 779, 549, true},
      {0, 780, 300, false}, {0, 400, 550, false},
      {112, 17, 300, false}, {112, 18, 91, true}, {112, 517, 510, true}, {112, 518, 300, false},
      {111, 0, 0, true},   {111, 20, 20, false},  // an icon: green ground, opaque middle
      {6, 0, 0, true},     {203, 250, 210, false},
  };
  for (const Probe& p : probes) {
    SCOPED_TRACE(testing::Message() << p.n << " (" << p.x << ", " << p.y << ")");
    DIBCLASS holder;
    ASSERT_TRUE(holder.GetPNGCHUNKtoHIBMP(archive.c_str(), 0, p.n));
    // Comparing the two truth values catches green in an opaque place as well as a missing
    // opening.
    EXPECT_EQ(Pixel(holder.GetLPHIBMP(), p.x, p.y) == kGreen, p.green);
  }
}

TEST_F(SampleSet, MaskFiles) {
  struct File {
    const char* name;
    size_t size;
  };
  // Masks hold one byte per pixel and no header, so the size is width times height. The tile mask
  // is 20 frames of 64 bytes.
  const File files[] = {
      {"bgmask.maa", 500 * 420},   {"bgmask2.maa", 500 * 420}, {"mk10_01.maa", 600 * 500},
      {"mk17_04.maa", 600 * 500},  {"mk13_02.maa", 600 * 500}, {"e1_01m.maa", 332 * 325},
      {"e1_23m.maa", 332 * 325},   {"e2_10m.maa", 332 * 325},  {"e3_03m.maa", 332 * 325},
      {"tmask.maa", 1280},
  };
  for (const File& f : files) {
    SCOPED_TRACE(f.name);
    auto bytes = plat::ReadFile(Data(f.name));
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(bytes->size(), f.size);
  }
  // These names are one past the last of their series, which end at e1_23m and at mk17.
  EXPECT_FALSE(plat::FileExists(Data("e1_24m.maa")));
  EXPECT_FALSE(plat::FileExists(Data("mk18_01.maa")));
}

// Her outline masks: eight stages in four dresses each.
std::vector<std::string> OutlineMaskNames() {
  std::vector<std::string> names;
  // Stages count from 0 and dresses from 1 in the names, giving mk10_01.maa to mk17_04.maa.
  for (int stage = 0; stage < 8; ++stage)
    for (int dress = 1; dress <= 4; ++dress)
      names.push_back("mk1" + std::to_string(stage) + "_0" + std::to_string(dress) + ".maa");
  return names;
}

TEST_F(SampleSet, OutlineMasksHaveEveryKindOfArea) {
  // The dress change shows only where the outline says: each mask needs an
  // opaque figure, a transparent surround and a blended rim to be seen.
  for (const std::string& name : OutlineMaskNames()) {
    SCOPED_TRACE(name);
    auto bytes = plat::ReadFile(Data(name.c_str()));
    ASSERT_TRUE(bytes.has_value());
    ASSERT_EQ(bytes->size(), 600u * 500u);
    size_t opaque = 0, clear = 0, blended = 0;
    // The conditional picks which counter to raise: 255 is opaque, 0 clear, and 1 to 254 blended.
    for (uint8_t m : *bytes) (m == 255 ? opaque : m == 0 ? clear : blended) += 1;
    EXPECT_GT(opaque, 0u);
    EXPECT_GT(clear, 0u);
    EXPECT_GT(blended, 0u);
  }
}

TEST_F(SampleSet, OutlineMasksKeepHerInsideTheLandscapeWindow) {
  // Her picture lies at screen (32, 51); the window at (18, 91)-(518, 511).
  // The dress change draws every column 100 to 489 and every row through
  // the mask, so nothing of her may show outside the window.
  constexpr uint32_t w = 600, h = 500;
  for (const std::string& name : OutlineMaskNames()) {
    SCOPED_TRACE(name);
    auto bytes = plat::ReadFile(Data(name.c_str()));
    ASSERT_TRUE(bytes.has_value());
    ASSERT_EQ(bytes->size(), size_t{w} * h);
    int outside = 0, firstX = 0, firstY = 0;
    for (uint32_t row = 0; row < h; ++row)
      for (uint32_t x = 100; x < 490; ++x) {
        if (!(*bytes)[size_t{row} * w + x]) continue;
        // File row 0 is the bottom of the picture, at screen row 51 + 499 = 550, and file row 499
        // is the top, at 51.
        const int sx = 32 + int(x), sy = 51 + int(h - 1 - row);
        // The right and bottom bounds are exclusive. Within the columns walked, x from 486 on must
        // be clear, and so must file rows 0 to 39 and 460 to 499.
        if (sx >= 18 && sx < 518 && sy >= 91 && sy < 511) continue;
        // The old count is zero only once, so the message keeps the first stray pixel in file
        // order, which is the lowest on screen.
        if (!outside++) firstX = sx, firstY = sy;
      }
    EXPECT_EQ(outside, 0) << "first at screen (" << firstX << ", " << firstY << ")";
  }
}

TEST(PictureMasks, TileMaskRevealsEveryPosition) {
  const std::vector<uint8_t> m = sampledata::TileMask();
  ASSERT_EQ(m.size(), 1280u);
  // The dress change steps through all twenty frames; the ending picture
  // draws only the even frames and frame 19. Both must end whole.
  std::set<int> all, endingFrames;
  for (int f = 0; f < 20; ++f) {
    int inFrame = 0;
    for (int p = 0; p < 64; ++p) {
      if (!m[64 * f + p]) continue;
      ++inFrame;
      all.insert(p);
      // Frames 0, 2 and so on to 18, then 19: these eleven alone must cover all 64 positions.
      if (f % 2 == 0 || f == 19) endingFrames.insert(p);
    }
    // An empty frame would be a step of the change in which nothing new appears.
    EXPECT_GT(inFrame, 0) << "frame " << f << " reveals nothing";
  }
  EXPECT_EQ(all.size(), 64u);
  EXPECT_EQ(endingFrames.size(), 64u);
}

TEST(PictureMasks, FigureMaskRowsRunFromTheBottom) {
  // The figure sits below the middle: in the file (bottom row first) its
  // lowest opaque row comes before its highest one counted from the end.
  constexpr uint32_t w = 332, h = 325;
  const std::vector<uint8_t> m = sampledata::FigureMask(w, h);
  ASSERT_EQ(m.size(), size_t{w} * h);
  // Looks only at the centre column, x = 166. Both searches below run until they meet a 255 there,
  // so the mask must have an opaque pixel in that column.
  auto opaqueRow = [&](uint32_t fileRow) { return m[size_t{fileRow} * w + w / 2] == 255; };
  uint32_t firstFromBottom = 0, firstFromTop = 0;
  while (!opaqueRow(firstFromBottom)) ++firstFromBottom;
  while (!opaqueRow(h - 1 - firstFromTop)) ++firstFromTop;
  EXPECT_LT(firstFromBottom, firstFromTop);
  EXPECT_EQ(m[0], 0);  // a corner is transparent
  // The picture's own figure lies where the mask is opaque.
  const sampledata::RgbImage pic = sampledata::MakePicture(131);
  // Turns a file row into a picture row counted from the top, five rows inside the figure to stay
  // off its edge. Were the first opaque row 20, y would be 324 - 25 = 299.
  const uint32_t y = h - 1 - (firstFromBottom + 5);
  const uint8_t* inside = &pic.rgb[(size_t{y} * w + w / 2) * 3];
  const uint8_t* corner = &pic.rgb[0];
  EXPECT_NE(std::memcmp(inside, corner, 3), 0);
}

// Each picture is drawn and encoded twice from scratch, so any dependence on time, random state or
// an earlier call shows up as a difference.
TEST(PictureArchiveBuilder, SameBytesOnEveryRun) {
  for (int n : {0, 6, 131, 201, 209}) {
    SCOPED_TRACE(n);
    EXPECT_EQ(sampledata::EncodePng(sampledata::MakePicture(n)),
              sampledata::EncodePng(sampledata::MakePicture(n)));
  }
  const std::vector<uint8_t> a = sampledata::BuildArchive({{1, 2, 3}, {4, 5}});
  // The layout is a little-endian 32-bit count, 2, then each entry's start counted from the end of
  // this header, 0 and 3, then the entries' bytes with nothing between them.
  const std::vector<uint8_t> expected = {2, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 1, 2, 3, 4, 5};
  EXPECT_EQ(a, expected);
}

}  // namespace
