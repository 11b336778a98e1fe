/*
 * Sends mouse, key and focus events to a CMainFrame and checks the input globals that the rest of
 * the game polls. The handlers turn window positions into the 640 x 480 design space, keep the
 * held buttons and keys, and show or hide the menu bar in full screen; the mouse cells, repeat
 * delay and blink cue are then read from that state. Because the state is global, SetUp clears it
 * before each test, and tests that change cell offsets or wait ticks put them back at their end.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/app_globals.h"
#include "app/display_mode.h"
#include "app/main_frame.h"
#include "base/input.h"
#include "base/timer.h"
#include "gfx/planes.h"
#include "base/mouse_cells.h"
#include "ui/blink_cue.h"
#include "support/headless_env.h"
#include "base/mouse_cells.h"
#include "ui/blink_cue.h"

namespace {

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qvtest::ResetHeadless();
    ClearHeldInput();
    g_mouseX = g_mouseY = 0;
    g_fullScreen = 0;
    g_menuShown = 1;
    g_menuSaved = 0;
    // With a height of 20, rows down to and including 20 count as the menu strip, as the
    // full-screen test shows.
    g_menuBarHeight = 20;
  }
  void TearDown() override { g_fullScreen = 0; }
  CMainFrame frame;
};

TEST_F(InputTest, MouseScalesByPointEightAndClamps) {
  struct Case {
    int32_t x, y, mx, my;
  };
  // Positions are multiplied by 0.8, cut to whole numbers and held within 639 x 479: (5, 4) gives
  // 4 and 3.2, stored as 4 and 3, while 800 gives 640, held at 639.
  const Case cases[] = {
      {0, 0, 0, 0}, {799, 599, 639, 479}, {800, 600, 639, 479}, {1600, 1200, 639, 479},
      {-5, -1, 0, 0}, {400, 300, 320, 240}, {5, 4, 4, 3}, {1, 1, 0, 0},
  };
  for (const Case& c : cases) {
    frame.OnMouseMove(c.x, c.y);
    EXPECT_EQ(g_mouseX, c.mx) << c.x;
    EXPECT_EQ(g_mouseY, c.my) << c.y;
  }
}

TEST_F(InputTest, FullScreenMenuBarFollowsThePointer) {
  // Entering full screen keeps the bar; a pointer still in the strip sees it.
  ASSERT_EQ(SetScreenMode(nullptr, 0), 1u);
  EXPECT_EQ(g_menuShown, 1);
  EXPECT_TRUE(qvtest::Host().menuBarShown);
  frame.OnMouseMove(100, 10);
  EXPECT_TRUE(qvtest::Host().menuBarShown);
  frame.OnMouseMove(100, 300);
  EXPECT_EQ(g_menuShown, 0);
  EXPECT_FALSE(qvtest::Host().menuBarShown);
  frame.OnMouseMove(100, 20);
  EXPECT_EQ(g_menuShown, 1);
  EXPECT_TRUE(qvtest::Host().menuBarShown);
  // Leaving with the bar hidden: the window has its bar, and the next
  // full screen starts from a shown bar again.
  frame.OnMouseMove(100, 300);
  ASSERT_EQ(SetScreenMode(nullptr, 1), 1u);
  EXPECT_EQ(g_menuShown, 1);
  EXPECT_TRUE(qvtest::Host().menuBarShown);
  frame.OnMouseMove(100, 300);
  EXPECT_EQ(g_menuShown, 1);  // windowed: untouched
  EXPECT_TRUE(qvtest::Host().menuBarShown);
  ASSERT_EQ(SetScreenMode(nullptr, 0), 1u);
  frame.OnMouseMove(100, 10);
  EXPECT_TRUE(qvtest::Host().menuBarShown);
  EXPECT_EQ(g_menuShown, 1);
  SetScreenMode(nullptr, 1);
}

TEST_F(InputTest, CaptureHoldsUntilBothButtonsAreUp) {
  frame.OnLButtonDown(123, 456);
  EXPECT_EQ(g_captureFlag, 1);
  // The click position is kept in window pixels; scaled it would have been (98, 364).
  EXPECT_EQ(g_clickX, 123);
  EXPECT_EQ(g_clickY, 456);
  frame.OnRButtonDown(0, 0);
  frame.OnLButtonUp(0, 0);
  // The right button is still down, so releasing the left one must not end the capture, or the
  // right release could be lost outside the window.
  EXPECT_EQ(g_captureFlag, 1);
  EXPECT_EQ(g_leftButton, 0);
  EXPECT_FALSE(NoButtonHeld());
  frame.OnRButtonUp(0, 0);
  EXPECT_EQ(g_captureFlag, 0);
  EXPECT_TRUE(NoButtonHeld());
}

TEST_F(InputTest, KeySequences) {
  frame.OnKeyDown('A');
  frame.OnChar('a');
  frame.OnKeyDown('B');
  frame.OnKeyUp('A');
  // Letting go of A does not clear the last key, since B was pressed after it; only the release of
  // B clears both the key and the character.
  EXPECT_EQ(g_lastKey, static_cast<uint32_t>('B'));
  EXPECT_EQ(g_lastChar, static_cast<uint32_t>('a'));
  frame.OnKeyUp('B');
  EXPECT_EQ(g_lastKey, 0u);
  EXPECT_EQ(g_lastChar, 0u);
  // 17 and 86 are the key codes of Ctrl and V.
  frame.OnKeyDown(17);
  frame.OnKeyDown(86);
  EXPECT_EQ(g_ctrlDown, 1);
  EXPECT_EQ(g_vDown, 1);
  frame.OnKeyUp(17);
  frame.OnKeyUp(86);
  EXPECT_EQ(g_ctrlDown, 0);
  EXPECT_EQ(g_vDown, 0);
  // F10 as a system key reaches the game.
  frame.OnSysKeyDown(121);
  EXPECT_EQ(g_lastKey, 121u);
  frame.OnSysKeyUp(121);
  EXPECT_EQ(g_lastKey, 0u);
}

TEST_F(InputTest, DirectionBits) {
  struct Case {
    uint32_t vk, bit;
  };
  // Arrow keys and the number pad's 4, 6, 8 and 2 share their bits: left 1, right 2, up 4, down 8.
  // Keys held together are combined, so left and down give 1 + 8 = 9.
  const Case cases[] = {{37, 1}, {100, 1}, {39, 2}, {102, 2}, {38, 4}, {104, 4}, {40, 8}, {98, 8}, {65, 0}};
  for (const Case& c : cases) {
    frame.OnKeyDown(c.vk);
    EXPECT_EQ(g_dirKeys, c.bit) << c.vk;
    frame.OnKeyUp(c.vk);
    EXPECT_EQ(g_dirKeys, 0u) << c.vk;
  }
  frame.OnKeyDown(37);
  frame.OnKeyDown(40);
  EXPECT_EQ(g_dirKeys, 9u);
}

TEST_F(InputTest, FocusLossClearsEverythingHeld) {
  frame.OnLButtonDown(1, 1);
  frame.OnRButtonDown(1, 1);
  frame.OnKeyDown(17);
  frame.OnKeyDown(38);
  frame.OnChar('x');
  plat::Event e;
  // Keys and buttons let go while another window has the focus send no release here, so without
  // this they would seem held for ever.
  e.type = plat::EventType::FocusLost;
  frame.Dispatch(e);
  EXPECT_TRUE(NoButtonHeld());
  EXPECT_EQ(g_lastKey, 0u);
  EXPECT_EQ(g_lastChar, 0u);
  EXPECT_EQ(g_ctrlDown, 0);
  EXPECT_EQ(g_dirKeys, 0u);
  EXPECT_EQ(g_captureFlag, 0);
}

TEST_F(InputTest, MouseCells) {
  frame.OnMouseMove(799, 599);
  uint16_t c = 0, r = 0;
  SetMouseCellOffset(0, 0);
  GetMouseCell(&c, &r);
  // The pointer is at design (639, 479). A column is 8 pixels wide, 639 / 8 = 79, while a row is a
  // single pixel, so the row stays 479.
  EXPECT_EQ(c, 79);
  EXPECT_EQ(r, 479);
  EXPECT_EQ(GetMousePollState(), 1);
  SetMouseCellOffset(2, 100);
  GetMouseCell(&c, &r);
  EXPECT_EQ(c, 81);
  EXPECT_EQ(r, 579);
  GetLastMouseCell(&c, &r);
  // The last cell is given without the offset: 79, not 81.
  EXPECT_EQ(c, 79);
  ResetMousePoll();
  EXPECT_EQ(GetMousePollState(), 0);
  SetMouseCellOffset(0, 0);
}

// The full plane view moves every hit test 40 rows up until the visible
// view is selected again.
TEST_F(InputTest, PlaneSelectionShiftsMouseCells) {
  frame.OnMouseMove(100, 250);  // design (80, 200)
  uint16_t c = 0, r = 0;
  SelectFullPlanes();
  // Read twice to show that the 40 rows are taken off a copy: 200 - 40 = 160 both times, not 120
  // the second time.
  for (int i = 0; i < 2; ++i) {
    GetMouseCell(&c, &r);
    EXPECT_EQ(c, 10);
    EXPECT_EQ(r, 160);
  }
  GetLastMouseCell(&c, &r);
  EXPECT_EQ(r, 200);  // the last cell itself is not shifted
  SelectVisiblePlanes();
  GetMouseCell(&c, &r);
  EXPECT_EQ(r, 200);
}

TEST_F(InputTest, RepeatDelay) {
  frame.OnLButtonDown(0, 0);
  StartRepeatDelay();
  // With a button held the wait lasts until its ticks run out, here by clearing them; with none
  // held it is over at once, even just after a start.
  EXPECT_FALSE(RepeatDelayOver());
  ClearWaitTicks();
  EXPECT_TRUE(RepeatDelayOver());
  frame.OnLButtonUp(0, 0);
  StartRepeatDelay();
  EXPECT_TRUE(RepeatDelayOver());
  ClearWaitTicks();
}

TEST_F(InputTest, BlinkCueEndsOnClickOrEnter) {
  EXPECT_EQ(BlinkCueStep(10, 100), 0u);
  EXPECT_EQ(BlinkCueStep(10, 100), 0u);
  frame.OnKeyDown(13);
  // The cue answers 1 while Enter or the left button is down and 0 again after the release, so the
  // caller has to act on the call that gives 1.
  EXPECT_EQ(BlinkCueStep(10, 100), 1u);
  frame.OnKeyUp(13);
  EXPECT_EQ(BlinkCueStep(10, 100), 0u);
  frame.OnLButtonDown(0, 0);
  EXPECT_EQ(BlinkCueStep(10, 100), 1u);
  frame.OnLButtonUp(0, 0);
  ClearWaitTicks();
}

TEST_F(InputTest, CursorThatCannotLoadIsReportedOnce) {
  g_cursor = kNoCursor;
  g_cursorOption = 0;
  qvtest::Host().cursorLoads = false;
  EXPECT_FALSE(frame.OnSetCursor());
  // Putting kNoCursor back makes the frame try the load again, so the single report below is not
  // due to a skipped attempt.
  g_cursor = kNoCursor;
  EXPECT_FALSE(frame.OnSetCursor());
  int reports = 0;
  // Counts only boxes with the cursor message, each comparison adding 0 or 1, so other boxes do
  // not disturb the result.
  for (const auto& b : qvtest::Host().boxes) reports += b.text.find("載入滑鼠游標發生錯誤") != std::string::npos;
  EXPECT_EQ(reports, 1);
  qvtest::Host().cursorLoads = true;
  g_cursor = kNoCursor;
  // An earlier failure does not block later attempts: once the host can load the cursor, it is
  // set.
  EXPECT_TRUE(frame.OnSetCursor());
  EXPECT_EQ(qvtest::Host().cursor, plat::CursorKind::Program);
}

}  // namespace
