// Whole stretches of play through the real frame loop: a game saved from
// the sample image is loaded from the title through its menus, with clicks
// at the places the menus themselves give.
#include <gtest/gtest.h>

#include "app/app_globals.h"
#include "app/frame.h"
#include "base/input.h"
#include "base/mouse_cells.h"
#include "base/surfaces.h"
#include "platform/big5.h"
#include "scenes/save_load.h"
#include "support/replay.h"
#include "ui/main_screen.h"
#include "ui/menus.h"

namespace {

using qvtest::Replay;
using qvtest::ReplayOptions;
using qvtest::ReplayScript;

// The window pixel that the shell maps onto a design pixel.
int32_t ToWindow(int32_t design) {
  int32_t w = (design * 5 + 2) / 4;
  while (ScaleToDesign(w) < design) ++w;
  return w;
}

plat::Event MouseEvent(plat::EventType type, int32_t x, int32_t y) {
  plat::Event e;
  e.type = type;
  e.x = x;
  e.y = y;
  return e;
}

// Move to a design point, let two frames see it, then press for a frame and
// let go.
void ClickDesign(Replay& r, int32_t dx, int32_t dy) {
  const int32_t x = ToWindow(dx), y = ToWindow(dy);
  r.Host().Push(MouseEvent(plat::EventType::MouseMove, x, y));
  r.RunFrames(2);
  r.Host().Push(MouseEvent(plat::EventType::LButtonDown, x, y));
  r.RunFrames(1);
  r.Host().Push(MouseEvent(plat::EventType::LButtonUp, x, y));
  r.RunFrames(1);
}

bool MenuShows(const std::string& first) {
  return g_menuItems.count > 0 &&
         std::string(g_menuItems.texts[0], g_menuItems.lengths[0]) == first;
}

// Item i of the menu on screen, at the place the menu keeps.
void ChooseItem(Replay& r, int i) {
  r.RunFrames(10);  // the menu opens before it takes the pointer
  ClickDesign(r, (g_menuPlace.x + 2) * 8, g_menuPlace.y + 16 + 18 * i + 9);
}

// A save of the sample image's new game in the slot of column 7, row 2.
std::vector<uint8_t> SampleSave() {
  Replay r{ReplayScript{}};
  EXPECT_TRUE(r.RunUntil([] { return g_frameState == 1; }, 5));
  return r.DataImage();
}

TEST(MonthReplay, ASavedGameLoadsFromTheTitleAndTheMonthCommandOpensThePlanner) {
  const std::vector<uint8_t> saved = SampleSave();
  ASSERT_EQ(saved.size(), 29690u);
  ReplayOptions options;
  options.saves.push_back({0, "LOMB27.QZT", saved});
  Replay r{ReplayScript{}, options};
  ASSERT_TRUE(r.Started());

  ASSERT_TRUE(r.RunUntil([] { return MenuShows(std::string(B5("ＰＣＭ音源"))); }, 400));
  ChooseItem(r, 2);
  ASSERT_TRUE(r.RunUntil([] { return MenuShows(std::string(B5("遊戲開始"))); }, 400));
  ChooseItem(r, 1);  // load: the slot screen
  r.RunFrames(40);
  // Slot (7, 2) on the title's slot screen, its plane set 40 rows down.
  ClickDesign(r, (18 + 4 * 7 + 1) * 8 + 4, 238 + 32 * 2 + 10 + 40);
  ASSERT_TRUE(r.RunUntil([] { return g_frameState == 5; }, 2000)) << g_frameState;
  EXPECT_EQ(g_gameLoaded, 1);
  r.RunFrames(300);  // the fade in and the calendar notices pass

  // The pointer on the month command's region, from the region table, the
  // panel origin and the cell offset of the screen's plane set.
  uint16_t column = 0, row = 0, rawColumn = 0, rawRow = 0;
  GetMouseCell(&column, &row);
  GetLastMouseCell(&rawColumn, &rawRow);
  const HOVERREGION& month = g_hoverRegions[kCmdMonth - 1];
  const int32_t dx = (kPanelColumn + (month.x0 + month.x1) / 2 - (column - rawColumn)) * 8 + 4;
  const int32_t dy = kPanelRow + (month.y0 + month.y1) / 2 - (row - rawRow);
  r.Host().Push(MouseEvent(plat::EventType::MouseMove, ToWindow(dx), ToWindow(dy)));
  r.RunFrames(10);
  EXPECT_EQ(g_mainCommand, kCmdMonth);
  ClickDesign(r, dx, dy);
  // The planner's activity menu takes the place of the title's last menu.
  EXPECT_TRUE(r.RunUntil(
      [] { return g_menuItems.count > 0 && !MenuShows(std::string(B5("遊戲開始"))); }, 400));
}

}  // namespace
