// The whole game once, headless on virtual time: a new game, eight years of
// the same planned month, the harvest festival each year, the day of fate
// with its ending, the result sheet and the staff roll, back at the title;
// then the ending viewer shows that ending again.
#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "app/frame.h"
#include "platform/big5.h"
#include "scenes/fate/day_of_fate.h"
#include "scenes/line_watch.h"
#include "support/play_driver.h"
#include "support/replay.h"
#include "ui/main_screen.h"

namespace {

using playtest::Player;
using qvtest::Replay;
using qvtest::ReplayScript;

// The items of a menu text, in UTF-8.
std::vector<std::string> MenuItems(const char* big5) {
  std::vector<std::string> items;
  std::string all = plat::Big5ToUtf8(big5);
  for (size_t at = 0;;) {
    const size_t comma = all.find(',', at);
    items.push_back(all.substr(at, comma - at));
    if (comma == std::string::npos) return items;
    at = comma + 1;
  }
}

void PushKey(Replay& r, plat::EventType type, uint32_t key) {
  plat::Event e;
  e.type = type;
  e.key = key;
  r.Host().Push(e);
}

TEST(WholeGame, EightYearsToAnEndingAndTheViewerShowsItAgain) {
  const std::clock_t cpu0 = std::clock();
  Replay r{ReplayScript{}};
  Player p(r);
  ASSERT_TRUE(r.RunUntil([] { return g_frameState == 1; }, 5));
  const std::vector<uint8_t> newGame = r.DataImage();
  ASSERT_TRUE(playtest::StartSkippedGame(r, p)) << p.Failure();
  playtest::GameLog log;
  linewatch::Watch lines;
  // A part-time job, a manners lesson and a rest, every month.
  ASSERT_TRUE(playtest::PlayToTheTitle(p, {1, 0, 2}, 2, &log)) << p.Failure();
  p.afterFrame = nullptr;
  lines.Finish().ExpectSpeechesStartTheirLines();
  std::printf("whole game: %u months and %u festivals, ending %u of tier %u; %u frames, %.1f s CPU\n",
              log.months, log.festivals, log.ending, log.tier, r.Frame(),
              static_cast<double>(std::clock() - cpu0) / CLOCKS_PER_SEC);
  // April of the first year to March of the ninth: 96 months, each
  // October the festival's.
  EXPECT_EQ(log.festivals, 8u);
  EXPECT_EQ(log.months + log.festivals, 96u);
  ASSERT_TRUE(log.fateDay);
  // The ending lies in its tier's range of the viewer's menus.
  ASSERT_GE(log.tier, 1);
  ASSERT_LE(log.tier, kEndingTiers);
  uint16_t first = 1;
  for (uint16_t t = 1; t < log.tier; ++t) first = static_cast<uint16_t>(first + MenuItems(EndingMenu(t)).size());
  const uint16_t inTier = static_cast<uint16_t>(log.ending - first);
  ASSERT_GE(log.ending, first);
  ASSERT_LT(inTier, log.tier == 5 ? 7u : MenuItems(EndingMenu(log.tier)).size());
  // The result sheet gives her age; the staff roll follows.
  bool age = false, staff = false;
  for (const std::string& line : log.rolled) {
    age = age || line.find("歲") != std::string::npos;
    staff = staff || line.find("製　作　群") != std::string::npos;
  }
  EXPECT_TRUE(age);
  EXPECT_TRUE(staff);
  // Every planned period ran its own activity.
  EXPECT_EQ(p.Said().find("沒有工作啊"), std::string::npos);
  // Frame state 6 read the new-game image again.
  EXPECT_EQ(r.DataImage(), newGame);
  EXPECT_TRUE(r.Boxes().empty());

  // The viewer: from a new game's main screen, the status menu's dress
  // entry with F10 held opens the extended menu, whose "結局字幕" starts it.
  ASSERT_TRUE(playtest::StartSkippedGame(r, p)) << p.Failure();
  PushKey(r, plat::EventType::SysKeyDown, 121);
  r.RunFrames(2);
  p.Choose("武器裝備", {4});
  p.Choose("春　　服", {7});
  p.Choose(MenuItems(EndingStartMenu())[0], {0});
  p.Choose(MenuItems(EndingTierMenu())[0], {static_cast<uint16_t>(log.tier - 1)});
  p.Choose(MenuItems(EndingMenu(log.tier))[0], {inTier});
  p.ClickCommand(kCmdStatus);
  ASSERT_TRUE(p.Until([] { return g_frameState == 15; }, 20000)) << p.Failure();
  EXPECT_EQ(g_endingIndex, log.ending);
  EXPECT_EQ(g_endingTier, log.tier);
  // Shown to its end, the viewer offers the tiers again.
  ASSERT_TRUE(p.Until([] { return g_frameState == 13; }, 100000)) << p.Failure();
  PushKey(r, plat::EventType::SysKeyUp, 121);
  EXPECT_TRUE(r.Boxes().empty());
}

}  // namespace
