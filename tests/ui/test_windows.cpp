/*
 * Checks that opening a window saves the screen under it, and that closing puts the pixels back,
 * frees the save slot and stops the window's texts from being painted. g_openWindowId selects the
 * window for both calls, so it is set before opening and stays set until closing. Framed windows
 * take their area from g_winRect instead. The screen is compared with the fixture's picture of its
 * untouched state.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ui/menu_fixture.h"
#include "ui/windows.h"

namespace {

class WindowTest : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    g_openWindowId = 0;
  }
  // The window's own drawing, over all of its area.
  void DrawOver(uint16_t id) {
    // Ids start at 1 while the table starts at 0; the save slots are indexed by the id itself.
    const STDWINDOW& w = kStandardWindowTable[id - 1];
    const RECT area{w.x, w.y, w.x + w.w, w.y + w.h};
    FillRectScaled(Surf(kSurfBack), &area, 250, 10, 10);
  }
  std::string Boxes() {
    std::string all;
    for (const auto& b : qvtest::Host().boxes) all += b.text + "\n";
    return all;
  }
};

TEST_F(WindowTest, EachStandardWindowGivesTheScreenBack) {
  for (uint16_t id = 1; id <= kStandardWindows; ++id) {
    SCOPED_TRACE(id);
    g_openWindowId = id;
    OpenWindow();
    ASSERT_NE(g_saveBufSlots[id].pixels, nullptr);
    DrawOver(id);
    // Proves that the drawing did alter the screen; otherwise the 0 after closing would say
    // nothing.
    EXPECT_GT(Changed(), 0);
    CloseWindow();
    EXPECT_EQ(g_saveBufSlots[id].pixels, nullptr);
    EXPECT_EQ(Changed(), 0);
  }
  EXPECT_EQ(Boxes(), "");
}

TEST_F(WindowTest, SaveScreenWindowKeepsItsScaledAreaInTheBackupPage) {
  g_openWindowId = kWinSaveLoad;
  OpenWindow();
  auto same = [&](int x, int y) {
    return std::memcmp(Surf(kSurfBackup) + PixelOffset(x, y), picture_.data() + PixelOffset(x, y), 3) == 0;
  };
  // (128, 263)-(481, 414) scaled is (160, 328)-(601, 517).
  for (auto [x, y] : {std::pair{160, 328}, {600, 516}, {160, 516}, {600, 328}}) EXPECT_TRUE(same(x, y)) << x << "," << y;
  // Right and bottom edges are exclusive, so 601 and 517 are already outside. (130, 270) lies
  // inside the unscaled rectangle and would match if the area were saved without scaling.
  for (auto [x, y] : {std::pair{159, 400}, {601, 400}, {300, 327}, {300, 517}, {130, 270}})
    EXPECT_FALSE(same(x, y)) << x << "," << y;
  CloseWindow();
}

TEST_F(WindowTest, TextsOfAClosedWindowAreNoLongerPainted) {
  struct Case {
    uint16_t id;
    std::function<void()> put;
  } cases[] = {
      {kWinItemPage, [] { PutItemNumber(10, 200, "12"); PutItemCellText(12, 200, "Herb"); }},
      {kWinPlanner, [] { PutItemNumber(10, 200, "34"); }},
      {kWinJobList, [] { PutItemCellText(12, 200, "Inn"); }},
      {kWinSchedule, [] { TextSchedule(8, 320, "Rest"); }},
      {kWinInfoBox, [] { PutStatValue(55, 310, "99"); PutStatSubValue(60, 310, "7"); }},
      {kWinSaveLoad, [] { CalendarGridTexts(4); PutCalendarDayGrid(); SetOverlayBit(0x100); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    g_openWindowId = c.id;
    OpenWindow();
    c.put();
    Paint();
    EXPECT_GT(Changed(), 0);
    CloseWindow();
    // The second paint matters: a text still in its buffer with its overlay bit up would be drawn
    // over the restored screen.
    Paint();
    EXPECT_EQ(Changed(), 0);
  }
  EXPECT_EQ(OverlayFlags() & (0x100 | 0x1000 | 0x2000 | 0x10000 | 0x20000 | 0x80000), 0u);
  EXPECT_EQ(Boxes(), "");
}

TEST_F(WindowTest, WindowNumbersOutsideTheTable) {
  g_openWindowId = 0;
  OpenWindow();
  CloseWindow();
  EXPECT_EQ(Boxes(), "");
  g_openWindowId = 14;
  OpenWindow();
  EXPECT_EQ(Boxes(), "14\n");
  EXPECT_EQ(g_saveBufSlots[14].pixels, nullptr);
  // Closing window 10 clears the calendar-grid texts even when none were drawn.
  CalendarGridTexts(4);
  SetOverlayBit(0x100);
  std::memcpy(CalendarGridTexts(0), "01", 2);
  g_openWindowId = kWinSaveLoad;
  CloseWindow();
  EXPECT_EQ(OverlayFlags() & 0x100, 0u);
  EXPECT_EQ(CalendarGridTexts(0)[0], ' ');
  CalendarGridTexts(5);
}

TEST_F(WindowTest, FramedWindowSavesItsAreaWithTheFortyRowsBelow) {
  g_winRect = {10, 100, 12, 60};
  OpenFramedWindow(20);
  const SaveBufSlot& s = g_saveBufSlots[20];
  ASSERT_NE(s.pixels, nullptr);
  // x runs from 10 * 10 to (10 + 12) * 10 = 220, and y from 100 * 1.25 = 125 to (100 + 60 + 40) *
  // 1.25 = 250.
  EXPECT_EQ(s.left, 100);
  EXPECT_EQ(s.right, 220);
  EXPECT_EQ(s.top, 125);
  EXPECT_EQ(s.bottom, 250);
  RECT all{};
  FillRect(Surf(kSurfBack), &all, 0, 0, 0);
  DrawPortraitFrame();
  // With the rectangle zeroed, closing has to find the area in what was saved at opening.
  g_winRect = {};
  ClosePortraitWindow();
  EXPECT_EQ(s.pixels, nullptr);
  EXPECT_TRUE(std::memcmp(Surf(kSurfBack) + PixelOffset(100, 125), picture_.data() + PixelOffset(100, 125), 3) == 0);
  EXPECT_TRUE(std::memcmp(Surf(kSurfBack) + PixelOffset(219, 249), picture_.data() + PixelOffset(219, 249), 3) == 0);
}

TEST_F(WindowTest, WindowBoxReachesEightPixelsPastItsRightEdge) {
  g_winRect = {10, 100, 12, 60};
  DrawWindowBox();
  // Columns 10..21, rows 100..159: (81, 101)-(175, 159) scaled is
  // (101, 126)-(218, 198), and the right edge moves to 226.
  EXPECT_EQ(g_bevelRect.left, 100);
  EXPECT_EQ(g_bevelRect.top, 125);
  // The bevel ends two pixels past the box: 226 + 2 = 228 across, and 198 + 2 = 200 down.
  EXPECT_EQ(g_bevelRect.right, 228);
  EXPECT_EQ(g_bevelRect.bottom, 200);
  // x 220 lies between the plain edge 218 and the moved edge 226, so the colour here shows the
  // widened fill.
  const uint8_t* inside = Surf(kSurfBackground) + PixelOffset(220, 150);
  EXPECT_EQ(inside[2], 170);
  EXPECT_EQ(inside[1], 120);
  EXPECT_EQ(inside[0], 120);
  // The back buffer gets the box only when paint restores the bevel area.
  EXPECT_EQ(Changed(), 0);
  Paint();
  EXPECT_GT(Changed(), 0);
}

}  // namespace
