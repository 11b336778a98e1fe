// Whole stretches of play through the real frame loop: a game saved from
// the sample image is loaded from the title through its menus, with clicks
// at the places the menus themselves give.
#include <gtest/gtest.h>

#include "app/app_globals.h"
#include "app/frame.h"
#include "platform/big5.h"
#include "scenes/status/save_load.h"
#include "support/play_driver.h"
#include "support/replay.h"
#include "ui/main_screen.h"
#include "ui/menus.h"

namespace {

using playtest::Player;
using qvtest::Replay;
using qvtest::ReplayOptions;
using qvtest::ReplayScript;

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
  Player p(r);
  p.Choose("ＰＣＭ音源", {2});
  p.Choose("遊戲開始", {1});  // load: the slot screen
  ASSERT_TRUE(p.Until([] { return Player::MenuShows("遊戲開始"); }, 400)) << p.Failure();
  ASSERT_TRUE(p.Until([] { return !Player::MenuShows("遊戲開始"); }, 400)) << p.Failure();
  // Slot (7, 2) on the title's slot screen.
  ASSERT_TRUE(p.ClickCellUntil(18 + 4 * 7 + 1, 238 + 32 * 2 + 10, [] { return g_frameState != 1; }));
  ASSERT_TRUE(r.RunUntil([] { return g_frameState == 5; }, 2000)) << g_frameState;
  EXPECT_EQ(g_gameLoaded, 1);
  ASSERT_TRUE(p.Until(Player::OnMainScreen, 2000)) << p.Failure();  // the fade in and the calendar notices

  // The pointer on the month command's region, placed from the region
  // table, runs the month command, whose planner's menu opens.
  p.ClickCommand(kCmdMonth);
  EXPECT_EQ(g_mainCommand, kCmdMonth);
  EXPECT_TRUE(r.RunUntil([] { return Player::MenuShows(playtest::kPeriodMenu); }, 400));
}

}  // namespace
