// The three lessons by the names the player reads: the lesson menu's,
// the fee panels beside it, the schedule's grid, and the lines of each
// lesson's period, and the martial texts a later month shows: the
// instructor's name, the certificates and the graduate's instructor line.
// A month of martial arts, study and manners is planned and played from a
// new game; every place must use the menu's names.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/big5.h"
#include "scenes/lessons_jobs/lesson_script.h"
#include "scenes/month/game_cycle.h"
#include "sim/data_area.h"
#include "support/play_driver.h"
#include "support/replay.h"
#include "text/text_groups.h"
#include "ui/main_screen.h"
#include "ui/menus.h"

namespace {

using playtest::Player;
using qvtest::Replay;
using qvtest::ReplayScript;

std::string Trimmed(const char* big5, size_t length) {
  std::string s = plat::Big5ToUtf8(std::string(big5, length));
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// A menu item without the full-width blanks that spread it.
std::string Unspread(std::string s) {
  for (size_t at; (at = s.find("　")) != std::string::npos;) s.erase(at, 3);
  return s;
}

TEST(LessonNames, TheMenuThePanelsTheGridAndThePeriodsNameEachLessonAlike) {
  Replay r{ReplayScript{}};
  Player p(r);
  ASSERT_TRUE(playtest::StartSkippedGame(r, p)) << p.Failure();
  playtest::SetVitals({1000, 0, 50});

  std::vector<std::string> menu;    // the lesson menu's first three items
  std::vector<std::string> panels;  // the fee panels' texts under it
  std::vector<std::string> grid;    // the grid's activity column, by period
  uint16_t lesson = 0;
  p.ChooseBy([&]() -> int {
    if (Player::MenuShows("武　　藝")) {
      if (menu.empty()) {
        for (uint16_t i = 0; i < 3 && i < g_menuItems.count; ++i)
          menu.push_back(Unspread(Trimmed(g_menuItems.texts[i], g_menuItems.lengths[i])));
        for (int i = 0; i < g_itemCellGroup.count; ++i)
          if (const char* t = g_itemCellGroup.At(i)) panels.push_back(Trimmed(t, std::string(t).size()));
      }
      return lesson++;
    }
    if (Player::MenuShows(playtest::kPlanDoneMenu)) {
      if (grid.empty())
        for (uint8_t row = 1; row <= 3; ++row) {
          const char* t = ScheduleTexts(static_cast<uint8_t>(row * 8 + 4));
          grid.push_back(t ? Trimmed(t, std::string(t).size()) : "<none>");
        }
      return 0;
    }
    return -1;
  });
  p.Choose(playtest::kPeriodMenu, {0, 0, 0});
  p.Always("接受試驗", 1);  // no promotion test
  p.ClickCommand(kCmdMonth);
  ASSERT_TRUE(p.Until([] { return g_cycleState == 6; }, 20000)) << p.Failure();
  ASSERT_TRUE(p.Until(Player::OnMainScreen, 60000)) << p.Failure();

  ASSERT_EQ(menu.size(), 3u);
  const std::string& martial = menu[0];
  const std::string& study = menu[1];
  const std::string& manners = menu[2];
  std::string shown;
  for (const std::string& t : panels) shown += " " + t;
  for (const std::string& name : menu)
    EXPECT_NE(std::find(panels.begin(), panels.end(), name), panels.end()) << name << " is not among the fee panels:" << shown;
  EXPECT_EQ(grid, menu);
  // Each period's heading, and the martial course's narration.
  for (const std::string& line : {"「" + martial + "‧初」", "「" + study + "‧初」", "「" + manners + "」",
                                  "開始初級的" + martial + "修行"}) {
    EXPECT_NE(p.Said().find(line), std::string::npos) << line;
  }
  auto text = [](const char* big5) { return big5 ? Trimmed(big5, std::string(big5).size()) : "<none>"; };
  const struct {
    const char* what;
    std::string shown, named;
  } later[] = {
      {"state word 51", text(GetStateText(51)), martial + "教官"},
      {"state word 82", text(GetStateText(82)), martial + "初級證書"},
      {"state word 83", text(GetStateText(83)), martial + "中級證書"},
      {"state word 84", text(GetStateText(84)), martial + "高級證書"},
      {"the graduate's instructor line", text(lessonscript::kMartialNames[3]), martial + "教官"},
  };
  for (const auto& t : later) EXPECT_EQ(t.shown, t.named) << t.what << " reads " << t.shown;
}

}  // namespace
