/*
 * Drives the reveal of her picture, its background buffer, the landscape window, the ending
 * picture, the dimming and the white wipe, and compares pixels, return values, effect slots and
 * message boxes. A reveal is started, then stepped by repeated calls, with the fake clock moved on
 * before a step that should draw. It reads her picture, an outline and a tile mask from files the
 * tests write, and mixes in a background that has to be captured beforehand. The effects keep
 * their state outside the fixture, so tests free it or reset it before another start. Most
 * pictures are plain colours, so one pixel shows which source was drawn.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "base/surfaces.h"
#include "base/timer.h"
#include "gfx/girl_picture.h"
#include "gfx/pic_kind.h"
#include "picture_fixture.h"
#include "sim/calendar.h"

using qvtest::Box4;
using qvtest::BoxTexts;
using qvtest::Corners;
using qvtest::Numbered;
using qvtest::PictureFolder;
using qvtest::Plain;
using qvtest::Rgb;
using sampledata::RgbImage;

namespace {

// Tile position p = 8 (x mod 8) + (y mod 8) switches in frame p mod 20.
std::vector<uint8_t> ScatterTiles() {
  // Twenty frames of 64 bytes, one byte for each tile position. Position 45, for example, belongs
  // to frame 45 mod 20 = 5 and sets byte 64 x 5 + 45 = 365. Since no position is set twice, a
  // pixel that shows tells which frame drew it.
  std::vector<uint8_t> m(1280, 0);
  for (int p = 0; p < 64; ++p) m[64 * (p % 20) + p] = 1;
  return m;
}

class GirlTest : public qvtest::ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    std::map<int, RgbImage> pictures;
    pictures[209] = Plain(600, 500, 250, 250, 250);
    pictures[304] = Plain(600, 500, 10, 20, 30);
    // The red value identifies the landscape, 60 for 203 up to 160 for 208, so a blend of two can
    // be worked out from one byte.
    for (int n = 203; n <= 208; ++n) pictures[n] = Plain(500, 420, static_cast<uint8_t>(20 * (n - 200)), 0, 0);
    pictures[76] = Plain(600, 225, 90, 80, 70);
    folder_ = std::make_unique<PictureFolder>(Numbered(pictures));
    // One byte for each pixel of her 600 x 500 picture; 255 throughout means the background does
    // not show through.
    folder_->WriteFile("data/mk10_01.maa", std::vector<uint8_t>(600 * 500, 255));
    folder_->WriteFile("data/mk17_04.maa", std::vector<uint8_t>(600 * 500, 255));
    folder_->WriteFile("data/bgmask2.maa", std::vector<uint8_t>(500 * 420, 0));
    folder_->WriteFile("data/tmask.maa", ScatterTiles());
    g_girlseason = 1;
    g_girlcondi = 1;
    g_girlInstant = 0;
  }
  // Running effects, the captured background and the globals outlast a test. A change left running
  // would make the next start be refused.
  void TearDown() override {
    GirlClothAll(0, 2, 0);
    GirlBackBuf(2);
    EndPicAll(0, 0, 0, 800, 600, 3);
    FontTileMixWhite(1);
    g_girlseason = 1;
    g_girlcondi = 1;
    g_girlInstant = 0;
    SetEffectSlot(0, 2);
    SetEffectSlot(0, 5);
    SetEffectSlot(0, 6);
  }
  // Her picture pixel at column c, row r from the bottom, on the screen.
  static Rgb Her(int c, int r) { return At(kSurfBack, 32 + c, 550 - r); }
  std::unique_ptr<PictureFolder> folder_;
};

TEST_F(GirlTest, PictureAndMaskFromStageDressAndExpression) {
  GirlBackBuf(1);
  g_girlseason = 4;
  g_girlcondi = 3;
  GirlPicSelect(8);
  EXPECT_EQ(GetEffectSlot(2), 1) << "picture 304 and mk17_04.maa loaded";
  EXPECT_EQ(IsGirlGrown(), 1);
  EXPECT_TRUE(BoxTexts().empty());
  // The first change has to be freed, since a start is ignored while one is running, as the check
  // with picture 304 below shows.
  GirlClothAll(0, 2, 0);
  g_girlseason = 1;
  g_girlcondi = 1;
  GirlPicSelect(1);
  EXPECT_EQ(GetEffectSlot(2), 1) << "picture 209 and mk10_01.maa loaded";
  EXPECT_EQ(IsGirlGrown(), 0);
  EXPECT_EQ(GirlClothAll(304, 1, 84), 0) << "a second start is ignored";
  GirlClothAll(0, 2, 0);
  EXPECT_EQ(GetEffectSlot(2), 0);

  g_girlcondi = 0;
  // With g_girlcondi at 0 the choice is refused: no change starts, the box reports the value, and
  // IsGirlGrown keeps the 0 of the choice before.
  GirlPicSelect(6);
  EXPECT_EQ(GetEffectSlot(2), 0);
  EXPECT_EQ(IsGirlGrown(), 0) << "a refused choice keeps the flag";
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"予期オセg_girlcondi值(0)"});
}

TEST_F(GirlTest, TilesRevealFrameByFrame) {
  GirlBackBuf(1);
  ASSERT_EQ(GirlClothAll(209, 1, 11), 1);
  // Columns 100.. and rows 0..7 from the bottom hold every tile position.
  for (uint32_t v = 1; v <= 20; ++v) {
    qvtest::Clock().AdvanceMs(50);
    ASSERT_EQ(GirlClothAll(0, 3, 0), v < 20 ? 1 : 0) << v;
    for (int p = 0; p < 64; ++p) {
      const int c = 104 + p / 8, r = p % 8;  // 104 = 8 x 13, tile x 0
      // Tiles drawn earlier stay on the screen, so after call 3 the positions with p mod 20 of 0,
      // 1 or 2 show, such as 0, 21 and 42, and the others are still ground.
      const bool shown = static_cast<uint32_t>(p % 20) < v;
      EXPECT_EQ(Her(c, r) == (Rgb{250, 250, 250}), shown) << "frame " << v - 1 << " position " << p;
    }
  }
  EXPECT_EQ(GetEffectSlot(2), 0);
  // The dirty rectangle spans her whole 600 x 500 picture, although just columns 100 to 489 are
  // drawn.
  EXPECT_EQ(Corners(Dirty()), (Box4{32, 51, 632, 551}));
  EXPECT_EQ(Her(99, 0), (Rgb{1, 2, 3})) << "columns below 100 are never drawn";
  EXPECT_EQ(Her(490, 0), (Rgb{1, 2, 3}));
  EXPECT_EQ(Her(489, 499), (Rgb{250, 250, 250}));
}

// Where her outline is empty a frame shows the background buffer as it
// stands then: one captured again midway shows in the later frames.
TEST_F(GirlTest, ARevealShowsTheBackgroundOfItsFrame) {
  // The last argument of the start, 12, selects this outline. It is 0 throughout, so the tiles
  // show the background instead of her.
  folder_->WriteFile("data/mk10_02.maa", std::vector<uint8_t>(600 * 500, 0));
  FillSurface(kSurfBack, 40, 50, 60);
  GirlBackBuf(1);
  FillSurface(kSurfBack, 1, 2, 3);
  ASSERT_EQ(GirlClothAll(209, 1, 12), 1);
  for (uint32_t v = 1; v <= 20; ++v) {
    // This fill also wipes what frames 0 to 9 drew, and those tiles are not drawn again. Position
    // 29 (frame 9) therefore ends as ground, while position 30 (frame 10) is drawn by this very
    // call and takes the new capture, 70, 80, 90.
    if (v == 11) {
      FillSurface(kSurfBack, 70, 80, 90);
      GirlBackBuf(1);
      FillSurface(kSurfBack, 1, 2, 3);
    }
    qvtest::Clock().AdvanceMs(50);
    ASSERT_EQ(GirlClothAll(0, 3, 0), v < 20 ? 1 : 0) << v;
  }
  for (int p = 0; p < 64; ++p) {
    const int c = 104 + p / 8, r = p % 8;
    EXPECT_EQ(Her(c, r), p % 20 < 10 ? (Rgb{1, 2, 3}) : (Rgb{70, 80, 90})) << "position " << p;
  }
}

// A whole reveal ends on what the instant redraw shows, pixel for pixel,
// over an outline of runs of every length and kind (hers, the background,
// part-weights of every value) and a background with key green scattered
// under all of them.
TEST_F(GirlTest, AFinishedRevealIsTheInstantRedraw) {
  std::map<int, RgbImage> pictures;
  RgbImage her(600, 500);
  for (uint32_t y = 0; y < 500; ++y)
    for (uint32_t x = 0; x < 600; ++x)
      her.Set(x, y, static_cast<uint8_t>(x * 5 + y), static_cast<uint8_t>(y * 3 + x / 7), static_cast<uint8_t>(x ^ y));
  pictures[209] = her;
  // Assigning straight over the pointer would build the new folder before the old one is
  // destroyed, so the old one has to go first.
  folder_.reset();
  folder_ = std::make_unique<PictureFolder>(Numbered(pictures));
  std::vector<uint8_t> outline(600 * 500);
  for (int r = 0; r < 500; ++r) {
    // The starting length and kind shift from row to row, so runs begin at differing columns. Row
    // 0 opens with one byte of 0, two of 255, then three part-weights, the first being 1 + (3 x
    // 29) % 254 = 88.
    int c = 0, run = r % 17;
    for (int kind = r % 3; c < 600; ++run, ++kind) {
      const int length = 1 + run % 13;
      for (int i = 0; i < length && c < 600; ++i, ++c)
        outline[r * 600 + c] = kind % 3 == 0 ? 0 : kind % 3 == 1 ? 255 : static_cast<uint8_t>(1 + (c * 29 + r) % 254);
    }
  }
  folder_->WriteFile("data/mk10_01.maa", outline);
  folder_->WriteFile("data/bgmask2.maa", std::vector<uint8_t>(500 * 420, 0));
  folder_->WriteFile("data/tmask.maa", ScatterTiles());
  uint8_t* screen = g_screen->pixels[kSurfBack];
  for (size_t o = 0; o < kSurfaceBytes; ++o) screen[o] = static_cast<uint8_t>(o * 13 + o / 2400);
  GirlBackBuf(1);
  // Command 3 hands out the buffer itself, not a copy, so the green written below is what the
  // reveal and the instant redraw both read.
  uint8_t* buf = GirlBackBuf(3);
  ASSERT_NE(buf, nullptr);
  for (int row = 0; row < 500; ++row)
    for (int c = 0; c < 600; ++c)
      if ((c * 7 + row * 3) % 11 == 0) {
        uint8_t* b = buf + (row * 600 + c) * 3;
        b[0] = 0; b[1] = 255; b[2] = 0;
      }
  const auto shown = [&] {
    std::vector<uint8_t> area;
    for (int y = 51; y < 551; ++y) area.insert(area.end(), screen + PixelOffset(32, y), screen + PixelOffset(632, y));
    return area;
  };
  FillSurface(kSurfBack, 1, 2, 3);
  ASSERT_EQ(GirlClothAll(209, 1, 11), 1);
  for (uint32_t v = 1; v <= 20; ++v) {
    qvtest::Clock().AdvanceMs(50);
    ASSERT_EQ(GirlClothAll(0, 3, 0), v < 20 ? 1 : 0) << v;
  }
  const std::vector<uint8_t> revealed = shown();
  // Where the buffer is green the old screen shows through, so both drawings must begin on the
  // same ground for the bytes to be comparable.
  FillSurface(kSurfBack, 1, 2, 3);
  ASSERT_EQ(GirlClothInstant(209, 11), 1);
  const std::vector<uint8_t> instant = shown();
  for (size_t i = 0; i < instant.size(); ++i)
    ASSERT_EQ(revealed[i], instant[i]) << "x " << 32 + i / 3 % 600 << ", y " << 51 + i / 1800 << ", byte " << i % 3;
}

TEST_F(GirlTest, StepsWaitTheirTimeAndTheBuffer) {
  // A step without a start before it draws nothing, returns 0 and reports it in a box.
  EXPECT_EQ(GirlClothAll(0, 3, 0), 0);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"GirlClothAll 未載入的TILEMIX"});
  // Clears the box texts, so the later comparison sees just the messages of the steps that follow.
  qvtest::ResetHeadless();
  ASSERT_EQ(GirlClothAll(209, 1, 11), 1);
  // Without a captured background the steps return 0, but the change is not lost: after the
  // capture the next step draws its first frame and slot 2 goes from 1 to 2.
  for (int frame = 0; frame < 3; ++frame) {
    qvtest::Clock().AdvanceMs(50);
    EXPECT_EQ(GirlClothAll(0, 3, 0), 0) << "no background buffer yet";
  }
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"GirlBackBuf 記憶體未確保"}) << "said once";
  GirlBackBuf(1);
  qvtest::Clock().AdvanceMs(50);
  EXPECT_EQ(GirlClothAll(0, 3, 0), 1);
  EXPECT_EQ(GetEffectSlot(2), 2);
  // The clock has not moved since the last frame, so the 1 means still running, not drawn; the
  // slot stays at 2.
  EXPECT_EQ(GirlClothAll(0, 3, 0), 1) << "within 50 ms: nothing";
  EXPECT_EQ(GetEffectSlot(2), 2);
}

// A dress change a run left half done is gone for the next run, whose own
// change then starts and shows her.
TEST_F(GirlTest, AChangeARunLeftDoesNotRefuseTheNext) {
  GirlBackBuf(1);
  ASSERT_EQ(GirlClothAll(209, 1, 11), 1);
  qvtest::Clock().AdvanceMs(50);
  ASSERT_EQ(GirlClothAll(0, 3, 0), 1);
  // Stands for the end of a run. The change is not freed with command 2, so the start below
  // returns 1 only if the reset dropped it.
  qvtest::ResetHeadless();
  FillSurface(kSurfBack, 1, 2, 3);
  // The background is captured anew after the reset, as the steps would otherwise wait for it.
  GirlBackBuf(1);
  ASSERT_EQ(GirlClothAll(209, 1, 11), 1);
  for (int frame = 0; frame < 20; ++frame) {
    qvtest::Clock().AdvanceMs(50);
    GirlClothAll(0, 3, 0);
  }
  EXPECT_EQ(GetEffectSlot(2), 0);
  EXPECT_EQ(Her(489, 499), (Rgb{250, 250, 250}));
  EXPECT_EQ(Her(99, 0), (Rgb{1, 2, 3}));
  EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(GirlTest, PixelRuleOverTheBackground) {
  // Outline bytes along her bottom row; the background keeps green at 102.
  std::vector<uint8_t> outline(600 * 500, 0);
  const uint8_t values[] = {255, 0, 0, 128, 128, 25, 254};
  for (int i = 0; i < 7; ++i) outline[100 + i] = values[i];
  folder_->WriteFile("data/mk10_01.maa", outline);
  // With all tiles in the first frame, a single step draws the whole picture and the pixels can be
  // checked at once.
  folder_->WriteFile("data/tmask.maa", std::vector<uint8_t>(1280, 1));
  FillSurface(kSurfBack, 50, 60, 70);
  GirlBackBuf(1);
  // Green in the buffer where the screen was key green when captured.
  FillSurface(kSurfBack, 1, 2, 3);
  uint8_t* buf = GirlBackBuf(3);
  ASSERT_NE(buf, nullptr);
  for (int c : {102, 104, 120, 489}) {
    // The buffer is stored from the top row down, so her bottom row is row 499; column 102 starts
    // at byte (499 x 600 + 102) x 3 = 898506.
    uint8_t* b = buf + (499 * 600 + c) * 3;
    b[0] = 0; b[1] = 255; b[2] = 0;
  }
  ASSERT_EQ(GirlClothAll(209, 1, 11), 1);
  qvtest::Clock().AdvanceMs(50);
  GirlClothAll(0, 3, 0);
  // The results fit weights cut down to tenths. Byte 128 gives 0.5, so 250 over 50 becomes 150;
  // 254 gives 0.9, so 225 + 5 = 230; 25 gives 0 and leaves the background. Over green, 128 mixes
  // with white: (250 + 255) / 2 is cut to 252.
  const Rgb expected[] = {{250, 250, 250},
                          {50, 60, 70},
                          {1, 2, 3},  // green background: the screen stays
                          {150, 155, 160},
                          {252, 252, 252},  // blended with white
                          {50, 60, 70},
                          {230, 231, 232}};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(Her(100 + i, 0), expected[i]) << "column " << 100 + i;
  // Green amid the background and in her last column; the row above has none.
  const struct {
    int c, r;
    Rgb shown;
  } around[] = {{119, 0, {50, 60, 70}}, {120, 0, {1, 2, 3}}, {121, 0, {50, 60, 70}},
                {488, 0, {50, 60, 70}}, {489, 0, {1, 2, 3}}, {120, 1, {50, 60, 70}}};
  for (const auto& a : around) EXPECT_EQ(Her(a.c, a.r), a.shown) << "column " << a.c << " row " << a.r;
}

TEST_F(GirlTest, InstantFlagOnlyForAStart) {
  GirlBackBuf(1);
  // The flag turns a start into one finished drawing: it returns 1 but leaves slot 2 at 0, so the
  // step that follows finds nothing running and reports it.
  g_girlInstant = 1;
  EXPECT_EQ(GirlClothAll(209, 1, 11), 1);
  EXPECT_EQ(GetEffectSlot(2), 0) << "drawn at once, no transition";
  EXPECT_EQ(Her(100, 0), (Rgb{250, 250, 250}));
  EXPECT_EQ(Her(489, 499), (Rgb{250, 250, 250}));
  EXPECT_EQ(GirlClothAll(0, 3, 0), 0);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"GirlClothAll 未載入的TILEMIX"});
  EXPECT_EQ(GirlClothAll(0, 2, 0), 1) << "a free stays a free";
  g_girlInstant = 0;
}

TEST_F(GirlTest, BackgroundBufferLeavesTheCalendarCorner) {
  FillSurface(kSurfBack, 40, 50, 60);
  GirlBackBuf(1);
  const uint8_t* buf = GirlBackBuf(3);
  ASSERT_NE(buf, nullptr);
  auto green = [buf](int x, int y) {
    // Turns a screen point into a buffer offset: the buffer begins at screen (32, 51) and has 600
    // pixels of three bytes in a row.
    const uint8_t* p = buf + ((y - 51) * 600 + (x - 32)) * 3;
    return p[0] == 0 && p[1] == 255 && p[2] == 0;
  };
  struct Probe {
    int x, y;
    bool green;
  };
  // Several points sit in pairs on both sides of the edge, such as 181 and 182 in row 132, or 165
  // and 166 in row 145, so a shift of one pixel fails.
  const Probe probes[] = {{32, 51, true},    {163, 140, true},  {187, 131, true}, {188, 51, false},
                          {182, 132, false}, {181, 132, true},  {166, 145, false}, {165, 145, true},
                          {187, 146, false}, {631, 550, false}};
  for (const Probe& p : probes) EXPECT_EQ(green(p.x, p.y), p.green) << p.x << ", " << p.y;
}

// Every byte of the buffer over a screen of distinct pixels: the green
// corner ends in each row at the x of the table, the rest is the screen
// under her, pixel for pixel.
TEST_F(GirlTest, BackgroundBufferIsTheScreenRowByRow) {
  uint8_t* back = g_screen->pixels[kSurfBack];
  // The second term adds one for each row of 2400 bytes, which makes a copy taken from the wrong
  // row or column show up.
  for (size_t o = 0; o < kSurfaceBytes; ++o) back[o] = static_cast<uint8_t>(o * 7 + o / 2400);
  GirlBackBuf(1);
  const uint8_t* buf = GirlBackBuf(3);
  ASSERT_NE(buf, nullptr);
  // The first x that is not green in rows 131 to 146 (32: none is), above
  // them that of row 131, below them that of row 146.
  const int firstShown[] = {188, 182, 181, 179, 178, 177, 176, 174, 172, 171, 170, 169, 168, 167, 166, 32};
  // Rows outside the table use its nearest end: y 51 takes 188 from row 131, y 550 takes 32 from
  // row 146, which means no green at all. Row 140 is entry 9, so green stops before 171.
  auto shownFrom = [&](int y) { return firstShown[std::clamp(y, 131, 146) - 131]; };
  for (int y = 51; y < 551; ++y) {
    const int from = shownFrom(y);
    for (int x = 32; x < 632; ++x) {
      const uint8_t* p = buf + ((y - 51) * 600 + (x - 32)) * 3;
      const uint8_t* s = back + PixelOffset(x, y);
      const bool green = x < from;
      const uint8_t want[3] = {green ? uint8_t{0} : s[0], green ? uint8_t{255} : s[1], green ? uint8_t{0} : s[2]};
      ASSERT_TRUE(p[0] == want[0] && p[1] == want[1] && p[2] == want[2]) << x << ", " << y;
    }
  }
}

TEST_F(GirlTest, LandscapeWindowByMonth) {
  struct Case {
    uint16_t month, day, from, to;
  };
  // December changes from 207 to 208 on the 24th, the middle of March lies between two pictures,
  // and months 0 and 13, outside the calendar, fall back to 203.
  const Case cases[] = {{12, 23, 207, 207}, {12, 24, 208, 208}, {3, 15, 208, 203},
                        {10, 1, 206, 206},  {0, 1, 203, 203},   {13, 1, 203, 203}};
  for (const Case& c : cases) {
    const LandscapePair p = MonthLandscapes(c.month, c.day);
    EXPECT_EQ(p.from, c.from) << c.month << "/" << c.day;
    EXPECT_EQ(p.to, c.to) << c.month << "/" << c.day;
  }
  GirlBackBuf(1);
  g_calendar.month = 3;
  g_calendar.day = 15;
  // Draws the landscape into the buffer captured by command 1, so the capture has to come first.
  GirlBackBuf(4);
  const uint8_t* buf = GirlBackBuf(3);
  // 208 (160) to 203 (60) at 0.5; landscape (214, 0) is buffer (200, 40).
  EXPECT_EQ(buf[(40 * 600 + 200) * 3 + 2], 110);
  EXPECT_EQ(buf[(39 * 600 + 200) * 3 + 2], 1) << "above the window the capture stays";
}

// A redraw of her figure puts the rebuilt window back around her: it must
// be the window the landscape kind drew, in every month.
TEST_F(GirlTest, RedrawAroundHerKeepsTheShownWindow) {
  // The window's frame, all key green; her outline transparent left of
  // her column 200.
  std::map<int, RgbImage> pictures;
  pictures[112] = Plain(800, 600, 0, 255, 0);
  for (int n = 203; n <= 209; ++n)
    pictures[n] = n == 209 ? Plain(600, 500, 250, 250, 250) : Plain(500, 420, static_cast<uint8_t>(20 * (n - 200)), 7, 9);
  folder_.reset();  // back to the first folder before the next one is entered
  folder_ = std::make_unique<PictureFolder>(Numbered(pictures));
  folder_->WriteFile("data/bgmask2.maa", std::vector<uint8_t>(500 * 420, 0));
  std::vector<uint8_t> outline(600 * 500, 255);
  for (int r = 0; r < 500; ++r)
    for (int c = 0; c < 200; ++c) outline[r * 600 + c] = 0;
  folder_->WriteFile("data/mk10_01.maa", outline);
  struct Case {
    uint16_t month, day;
  };
  for (const Case c : {Case{9, 15}, Case{10, 10}, Case{10, 28}, Case{11, 15}, Case{12, 24}}) {
    SCOPED_TRACE(testing::Message() << c.month << "/" << c.day);
    g_calendar.month = c.month;
    g_calendar.day = c.day;
    FillSurface(kSurfBack, 1, 2, 3);
    LoadPicKind(0, 0, 0, 0, 5);
    // The expected colour is read from what the landscape kind drew, not computed. Screen x 182 is
    // her column 150, where the outline is transparent, while x 282 below is column 250, inside
    // her figure.
    const Rgb window = At(kSurfBack, 182, 300);
    GirlBackBuf(1);
    GirlBackBuf(4);
    ASSERT_EQ(GirlClothInstant(209, 11), 1);
    EXPECT_EQ(At(kSurfBack, 182, 300), window) << "beside her";
    EXPECT_EQ(At(kSurfBack, 32 + 250, 300), (Rgb{250, 250, 250})) << "her figure";
  }
  EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(GirlTest, EndingPictureRevealAndItsRectangle) {
  // The picture is placed from screen (200, 125), so a width of 600 just reaches 800, and 601 is
  // refused before anything starts.
  EXPECT_EQ(EndPicAll(76, 0, 0, 601, 225, 1), 0);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"EndPicAll 矩形畫面外"});
  EXPECT_EQ(GetEffectSlot(5), 0);
  ASSERT_EQ(EndPicAll(76, 0, 0, 600, 225, 1), 1);
  EXPECT_EQ(GetEffectSlot(5), 1);
  std::vector<int> frames;
  for (int call = 0; call < 20 && GetEffectSlot(5); ++call) {
    qvtest::Clock().AdvanceMs(150);
    // An inverted, empty rectangle, so the corners checked below come from this call alone. The
    // step passes 800 x 600, which from (200, 125) would run off the screen and is cut at (800,
    // 600).
    g_dirtyRect = DirtyRect{800, 600, 0, 0, 0};
    // Which frame drew: the tile positions p % 20 == frame now show.
    FillSurface(kSurfBack, 1, 2, 3);
    const uint8_t running = EndPicAll(0, 0, 0, 800, 600, 2);
    for (int f = 0; f < 20; ++f)
      if (At(kSurfBack, 200 + (f / 8), 125 + (f % 8)) == (Rgb{90, 80, 70})) frames.push_back(f);
    EXPECT_EQ(Corners(Dirty()), (Box4{200, 125, 800, 600})) << "kept on the screen";
    if (!running) break;
  }
  // The reveal skips alternate frames but still ends on 19, so eleven calls finish it.
  EXPECT_EQ(frames, (std::vector<int>{0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 19}));
  EXPECT_EQ(GetEffectSlot(5), 0);
}

TEST_F(GirlTest, DimmingTakesTenFactors) {
  FillSurface(kSurfBack, 200, 100, 255);
  SetEffectSlot(1, 6);
  int expected[3] = {200, 100, 255};
  for (int step = 0; step < 10; ++step) {
    qvtest::Clock().AdvanceMs(150);
    const uint8_t running = DimPictureBox();
    // The factor falls by a tenth a step and applies to the already dimmed pixel, cut to a whole
    // number. As a float, 0.1f is slightly above 0.1, so 200 x 0.9 comes out just below 180 and
    // becomes 179; the next step gives 143.
    const double f = 1.0 - step * static_cast<double>(0.1f);
    for (int& e : expected) e = static_cast<int>(e * f);
    EXPECT_EQ(At(kSurfBack, 170, 100), (Rgb{static_cast<uint8_t>(expected[0]), static_cast<uint8_t>(expected[1]),
                                             static_cast<uint8_t>(expected[2])}))
        << step;
    EXPECT_EQ(running, step < 9 ? 1 : 0) << step;
  }
  EXPECT_EQ(GetEffectSlot(6), 0);
  // Columns 169 and 670 lie just outside the dimmed box and must keep their first colour.
  EXPECT_EQ(At(kSurfBack, 169, 100), (Rgb{200, 100, 255}));
  EXPECT_EQ(At(kSurfBack, 670, 399), (Rgb{200, 100, 255}));
  // Slot 6 is already 0 here, so this 1 says that the wait is not over, not that a dimming is
  // running.
  EXPECT_EQ(DimPictureBox(), 1) << "within 150 ms";
  qvtest::Clock().AdvanceMs(150);
  const Rgb before = At(kSurfBack, 170, 100);
  DimPictureBox();
  EXPECT_EQ(At(kSurfBack, 170, 100), before) << "a new dimming starts at 1.0";
}

TEST_F(GirlTest, WipesAndMissingTileMask) {
  // All tiles fall in the first frame, so one call whitens the full area, from (200, 125) to (599,
  // 349).
  folder_->WriteFile("data/tmask.maa", std::vector<uint8_t>(1280, 1));
  FillSurface(kSurfBack, 9, 9, 9);
  FontTileMixWhite(0);
  EXPECT_EQ(At(kSurfBack, 200, 125), (Rgb{255, 255, 255}));
  EXPECT_EQ(At(kSurfBack, 599, 349), (Rgb{255, 255, 255}));
  EXPECT_EQ(At(kSurfBack, 600, 349), (Rgb{9, 9, 9}));
  // Ends the wipe before the mask is removed, so that the next call starts afresh and has to open
  // the file.
  FontTileMixWhite(1);
  std::remove("data/tmask.maa");
  EXPECT_EQ(FontTileMixWhite(0), 0);
  EXPECT_EQ(GirlClothAll(209, 1, 11), 0);
  EXPECT_EQ(EndPicAll(76, 0, 0, 600, 225, 1), 0);
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"FontTileMix Err tmask檔案開啟失敗",
                                                  "GirlClothAll Err tmask檔案開啟失敗",
                                                  "EndPicAll Err tmask檔案開啟失敗"}));
  EXPECT_EQ(GetEffectSlot(2), 0);
}

}  // namespace
