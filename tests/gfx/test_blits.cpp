// Keyed blits into the screen surfaces.
#include <cstring>
#include <functional>

#include "gfx/archive.h"
#include "gfx/blits.h"
#include "gfx/picture_fixture.h"

namespace {

using qvtest::Box4;
using qvtest::BoxTexts;
using qvtest::Corners;
using qvtest::Numbered;
using qvtest::PictureFolder;
using qvtest::Plain;
using qvtest::Png;
using qvtest::Rgb;
using sampledata::RgbImage;

// The tests count on the fixture's fill of (1, 2, 3): a pixel that still reads so was not written.
class BlitTest : public qvtest::ScreenFixture {};

TEST_F(BlitTest, ByteOrderKeyAndBottomUpRows) {
  RgbImage im(4, 2);
  // Column and row go into the colour, so a swapped axis, channel or row order shows as a wrong
  // value. Pixel (3, 1) is (31, 101, 213) and must turn up at screen (10 + 3, 20 + 1).
  for (uint32_t y = 0; y < 2; ++y)
    for (uint32_t x = 0; x < 4; ++x) im.Set(x, y, 10 * x + 1, 100 + y, 200 + x + 10 * y);
  im.Set(1, 0, 0, 255, 0);
  PictureFolder folder({Png(im)});
  ASSERT_TRUE(DirectPng2(0, 4, 2, 10, 20, 0));
  EXPECT_EQ(At(kSurfBack, 10, 20), (Rgb{1, 100, 200}));
  EXPECT_EQ(At(kSurfBack, 11, 20), (Rgb{1, 2, 3})) << "key green is skipped";
  EXPECT_EQ(At(kSurfBack, 13, 21), (Rgb{31, 101, 213}));
  // Screen row 20 is surface row 579 counted from the block's start.
  const uint8_t* raw = g_screen->pixels[kSurfBack] + (579 * 800 + 10) * 3;
  // A surface pixel is stored blue, green, red, so the first byte is the picture's 200 and the
  // third its 1.
  EXPECT_EQ(raw[0], 200);
  EXPECT_EQ(raw[2], 1);
  EXPECT_EQ(At(kSurfBack, 14, 20), (Rgb{1, 2, 3}));
  // Right and bottom are exclusive: 10 + 4 = 14 and 20 + 2 = 22.
  EXPECT_EQ(Corners(Dirty()), (Box4{10, 20, 14, 22}));
  EXPECT_EQ(g_workPic[0], nullptr);
}

TEST_F(BlitTest, KeyGreenPictureStillMarksItsRectangle) {
  PictureFolder folder({Png(Plain(8, 4, 0, 255, 0))});
  const auto before = Copy(kSurfBack);
  // DirectPng scales position and size by 5/4, from 640 x 480 to 800 x 600: (16, 8) becomes (20,
  // 10) and 8 x 4 becomes 10 x 5, hence the corner (30, 15) below.
  ASSERT_TRUE(DirectPng(0, 8, 4, 16, 8));
  EXPECT_EQ(Copy(kSurfBack), before);
  EXPECT_EQ(Corners(Dirty()), (Box4{20, 10, 30, 15}));
}

struct EdgeCase {
  const char* name;
  std::function<bool()> blit;
  // Both the return value and whether the surface must differ afterwards.
  bool drawn;
  const char* message;  // null: none
  // The one surface compared before and after the call.
  int surface;
};

// Nothing is clipped: a rectangle even one pixel over an edge is dropped whole. DirectPng2 and
// DirectPngS2 report under the names DirectPng and DirectPngS.
TEST_F(BlitTest, EdgesAreRefusedWhole) {
  // 0: 800 x 600; 1: 40 x 20; 2: 8 x 8.
  PictureFolder folder({Png(Plain(800, 600, 50, 60, 70)), Png(Plain(40, 20, 80, 90, 100)),
                        Png(Plain(8, 8, 5, 5, 5))});
  // Edges are measured on the 800 x 600 screen. Scaled calls grow by 5/4 first: DirectPngS at y
  // 470 with 16 rows ends past 607, CDirectPngS at x 620 with 32 columns at 815. The others take
  // screen pixels: 760 + 40 = 800 fits and 761 + 40 does not; 592 + 8 = 600 fits and 593 + 8 does
  // not. DirectPngS2 takes source columns 20 to 40, so 780 + 20 just touches the edge.
  const EdgeCase cases[] = {
      {"DirectPng full screen at 0", [] { return DirectPng(0, 640, 480, 0, 0); }, true, nullptr, kSurfBack},
      {"DirectPng full screen at x 1", [] { return DirectPng(0, 640, 480, 1, 0); }, false,
       "DirectPng 矩形畫面外", kSurfBack},
      {"DirectPng full screen at y 1", [] { return DirectPng(0, 640, 480, 0, 1); }, false,
       "DirectPng 矩形畫面外", kSurfBack},
      {"DirectPng negative x", [] { return DirectPng(1, 32, 16, -4, 0); }, false,
       "DirectPng 矩形畫面外", kSurfBack},
      {"DirectPng2 crossing the right edge", [] { return DirectPng2(1, 40, 20, 761, 0, 0); }, false,
       "DirectPng 矩形畫面外", kSurfBack},
      {"DirectPng2 touching the right edge", [] { return DirectPng2(1, 40, 20, 760, 580, 2); }, true,
       nullptr, kSurfBackup},
      {"DirectPng2 unknown layer", [] { return DirectPng2(1, 40, 20, 0, 0, 3); }, false, nullptr,
       kSurfBack},
      {"DirectPngS2 touching the edge", [] { return DirectPngS2(1, 0, 0, 780, 0, 20, 0, 40, 20); },
       true, nullptr, kSurfBack},
      {"DirectPngS2 one past", [] { return DirectPngS2(1, 0, 0, 781, 0, 20, 0, 40, 20); }, false,
       "DirectPngS 矩形畫面外", kSurfBack},
      {"DirectPngS2 source past the picture", [] { return DirectPngS2(1, 0, 0, 0, 0, 30, 0, 41, 20); },
       false, "DirectPngS 矩形畫面外", kSurfBack},
      {"DirectPngS2 source above the picture",
       [] { return DirectPngS2(1, 0, 0, 0, 0, 0, -1, 10, 10); }, false, "DirectPngS 矩形畫面外",
       kSurfBack},
      {"DirectPngS scaled past the bottom", [] { return DirectPngS(1, 0, 0, 0, 470, 0, 0, 32, 16); },
       false, "DirectPngS 矩形畫面外", kSurfBack},
      {"CDirectPngS past the right", [] { return CDirectPngS(1, 0, 0, 620, 0, 0, 0, 32, 16); }, false,
       "CDirectPngS 矩形畫面外", kSurfSprite},
      {"EMDirectPngS past the bottom", [] { return EMDirectPngS(2, 0, 0, 0, 593, 0, 0, 8, 8); }, false,
       "EMDirectPngS 矩形畫面外", kSurfBackground},
      {"EMDirectPngS at the bottom", [] { return EMDirectPngS(2, 0, 0, 0, 592, 0, 0, 8, 8); }, true,
       nullptr, kSurfBackground},
  };
  for (const EdgeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Set up again by hand for each case, since pixels or boxes left by the case before would
    // upset the comparisons below.
    SetUp();
    const auto before = Copy(c.surface);
    EXPECT_EQ(c.blit(), c.drawn);
    // Comparing the whole surface also catches a blit that drew a part before it was refused.
    EXPECT_EQ(Copy(c.surface) != before, c.drawn);
    // A null message demands no box at all, as for the unknown layer, which is refused silently.
    EXPECT_EQ(BoxTexts(), c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
    // Slot 0 must be empty after refusals as well as after draws, so no path may return with the
    // picture still held.
    EXPECT_EQ(g_workPic[0], nullptr);
  }
}

TEST_F(BlitTest, LoadFailuresNameTheBlit) {
  // The archive holds only picture 0, so each request for picture 1 below fails while loading.
  PictureFolder folder({Png(Plain(8, 8, 5, 5, 5))});
  struct Case {
    std::function<bool()> blit;
    const char* message;
  };
  const Case cases[] = {
      {[] { return DirectPng(1, 8, 8, 0, 0); }, "DirectPng GetPNGCHUNKtoHIBMP失敗"},
      {[] { return DirectPng2(1, 8, 8, 0, 0, 1); }, "DirectPng GetPNGCHUNKtoHIBMP失敗"},
      {[] { return DirectPngS2(1, 8, 8, 0, 0, 0, 0, 8, 8); }, "DirectPngS GetPNGCHUNKtoHIBMP失敗"},
      {[] { return CDirectPngS(1, 8, 8, 0, 0, 0, 0, 8, 8); }, "CDirectPngS GetPNGCHUNKtoHIBMP失敗"},
      {[] { return EMDirectPngS(1, 8, 8, 0, 0, 0, 0, 8, 8); }, "EMDirectPngS GetPNGCHUNKtoHIBMP失敗"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    qvtest::ResetHeadless();
    EXPECT_FALSE(c.blit());
    // The loader's box comes first, then the blit's. The first text is the same for every call;
    // only the second tells which blit failed.
    const std::vector<std::string> expected = {"指定 ERROR\n檔案數目超過", c.message};
    EXPECT_EQ(BoxTexts(), expected);
  }
}

TEST_F(BlitTest, SpriteUnionGrows) {
  PictureFolder folder({Png(Plain(40, 40, 7, 8, 9))});
  ASSERT_TRUE(CDirectPngS(0, 0, 0, 16, 8, 0, 0, 16, 16));  // screen (20, 10), 20 x 20
  EXPECT_EQ(Corners(g_spriteUnion), (Box4{20, 10, 40, 30}));
  EXPECT_EQ(At(kSurfSprite, 20, 10), (Rgb{7, 8, 9}));
  EXPECT_EQ(At(kSurfBack, 20, 10), (Rgb{1, 2, 3}));
  EXPECT_FALSE(g_dirtyRect.set) << "CDirectPngS marks no dirty rectangle";
  ASSERT_TRUE(CDirectPngS(0, 0, 0, 160, 0, 0, 0, 8, 8));  // screen (200, 0), 10 x 10
  // The union keeps the smaller left and top and the larger right and bottom: (20, 10, 40, 30)
  // joined with (200, 0, 210, 10).
  EXPECT_EQ(Corners(g_spriteUnion), (Box4{20, 0, 210, 30}));
  // Layer 1 grows the sprite union too, but DirectPng2 does not scale, so the far corner is (300 +
  // 40, 100 + 40), and it marks the dirty rectangle as well.
  ASSERT_TRUE(DirectPng2(0, 40, 40, 300, 100, 1));
  EXPECT_EQ(Corners(g_spriteUnion), (Box4{20, 0, 340, 140}));
  EXPECT_EQ(Corners(Dirty()), (Box4{300, 100, 340, 140}));
}

TEST_F(BlitTest, WideUseTransmitChecksItsSource) {
  HIBMP sheet;
  // The vector owns the pixels and the sheet only borrows them, so it has to stay alive through
  // every call below.
  std::vector<uint8_t> pixels(PictureStride(4) * 2, 77);
  sheet.width = 4;
  sheet.height = 2;
  sheet.pixels = pixels.data();
  // Ends exactly in the screen's corner: 796 + 4 = 800 and 598 + 2 = 600.
  WideUseTransmit(0, 0, 4, 2, 796, 598, &sheet);
  EXPECT_EQ(At(kSurfBack, 799, 599), (Rgb{77, 77, 77}));
  const auto before = Copy(kSurfBack);
  WideUseTransmit(0, 0, 4, 3, 0, 0, &sheet);  // a row below the sheet
  WideUseTransmit(0, 0, 4, 2, 797, 0, &sheet);  // past the right edge
  EXPECT_EQ(Copy(kSurfBack), before);
  // Both refusals above are silent; only the null sheet below raises a box.
  EXPECT_TRUE(BoxTexts().empty());
  WideUseTransmit(0, 0, 4, 2, 0, 0, nullptr);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"WideUseTransmit 空buffer指定"});
  sheet.pixels = nullptr;  // the record must not free what it does not own
}

class BattleEnemyTest : public qvtest::ScreenFixture {};

TEST_F(BattleEnemyTest, MaskBlendsFromTheBottomRow) {
  RgbImage enemy = Plain(4, 4, 250, 20, 10);
  PictureFolder folder(Numbered({{131, enemy}}));
  // Picture row y uses mask row 3 - y: the file starts with the bottom row.
  std::vector<uint8_t> mask(332 * 325, 0);
  // Values on both sides of the steps of m * 10 / 255 in whole numbers: 25 gives 0, 26 gives 1,
  // 128 gives 5, 254 gives 9 and 255 gives 10.
  const uint8_t values[] = {0, 25, 26, 128, 254, 255};
  // Row 1 of the picture gets 0, 25, 26, 128; row 0 gets 254, 255.
  for (int i = 0; i < 4; ++i) mask[(3 - 1) * 332 + i] = values[i];
  mask[(3 - 0) * 332 + 0] = values[4];
  mask[(3 - 0) * 332 + 1] = values[5];
  folder.WriteFile("data/e1_01m.maa", mask);
  FillSurface(kSurfBack, 100, 200, 40);

  ASSERT_TRUE(EDirectBattleEnemy(131, 0));
  // The expected blend in tenths, p for the picture and s for the screen. With m = 128, k is 5 and
  // red becomes (250 * 5 + 100 * 5) / 10 = 175.
  auto blend = [](int p, int s, int m) {
    const int k = m == 255 ? 10 : m * 10 / 255;
    return static_cast<uint8_t>((p * k + s * (10 - k)) / 10);
  };
  struct Probe {
    int x, y, m;
  };
  // The last two probes fall on mask bytes left at 0, one beside the written values and one on the
  // picture's bottom row, which reads mask row 0.
  const Probe probes[] = {{0, 1, 0}, {1, 1, 25}, {2, 1, 26}, {3, 1, 128},
                          {0, 0, 254}, {1, 0, 255}, {2, 0, 0}, {0, 3, 0}};
  for (const Probe& p : probes) {
    SCOPED_TRACE(testing::Message() << "mask " << p.m << " at " << p.x << ", " << p.y);
    const Rgb expected = {blend(250, 100, p.m), blend(20, 200, p.m), blend(10, 40, p.m)};
    EXPECT_EQ(At(kSurfBack, 100 + p.x, 165 + p.y), expected);
  }
  EXPECT_EQ(At(kSurfBack, 101, 165), (Rgb{250, 20, 10}));
  EXPECT_EQ(At(kSurfBack, 103, 166), (Rgb{175, 110, 25})) << "128 is the average";
  EXPECT_EQ(At(kSurfBack, 101, 166), (Rgb{100, 200, 40})) << "25 keeps the screen";
  // The full 4 x 4 rectangle is marked, although only four of its pixels have a weight above 0.
  EXPECT_EQ(Corners(Dirty()), (Box4{100, 165, 104, 169}));
  EXPECT_EQ(g_workPic[0], nullptr);
}

TEST_F(BattleEnemyTest, Refusals) {
  PictureFolder folder(Numbered({{131, Plain(4, 4, 1, 1, 1)}, {154, Plain(336, 4, 1, 1, 1)}}));
  struct Case {
    int32_t n;
    uint8_t group;
    const char* message;
  };
  // No mask exists in this folder. 131 in group 0 passes the range check and fails on the mask,
  // while 154 still gives the range text, so width is checked before the mask is looked for. Group
  // 3 is refused without a box.
  const Case cases[] = {
      {131, 1, "EDirectBattleEnemy 範圍外PNG指定"},
      {130, 0, "EDirectBattleEnemy 範圍外PNG指定"},
      {164, 1, "EDirectBattleEnemy 範圍外PNG指定"},
      {131, 3, nullptr},
      {131, 0, "EDirectBattleEnemy иャユюnot found"},  // no mask file written
      {154, 1, "EDirectBattleEnemy 範圍外PNG指定"},     // wider than its mask
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.n << " group " << int(c.group));
    qvtest::ResetHeadless();
    const auto before = Copy(kSurfBack);
    EXPECT_FALSE(EDirectBattleEnemy(c.n, c.group));
    EXPECT_EQ(Copy(kSurfBack), before);
    EXPECT_EQ(BoxTexts(), c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
    EXPECT_EQ(g_workPic[0], nullptr);
  }
}

}  // namespace
