// A game cut short leaves nothing for the next: one process plays two
// months from a new game, then a game stopped some frames after the month
// command (or the shop command) in one of its scenes, then the same two
// months again, which must take the same frames and ticks, say the same
// lines and show the same pictures at each month's end as the first two.
// A cut is counted from the frame its scene begins, so that it stays inside
// the scene when a text grows or shrinks.
// The months are a part-time job, a martial-arts lesson whose period ends
// with a promotion match fought on the battle screen, and a rest.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "base/timer.h"
#include "scenes/lessons_jobs/lesson_work.h"
#include "scenes/month/game_cycle.h"
#include "scenes/month/planner.h"
#include "scenes/month/schedule_cells.h"
#include "scenes/month/schedule_run.h"
#include "scenes/training/battle_state.h"
#include "support/play_driver.h"
#include "support/replay.h"
#include "ui/main_screen.h"

namespace {

using playtest::Player;
using qvtest::Replay;
using qvtest::ReplayScript;

const std::vector<uint16_t> kPlan = {1, 0, 2};
constexpr uint16_t kMartialArts = 0;

// The promotion test the lesson offers is taken, and fought by attacks.
void TakeTheMatch(Player& p) {
  p.Always("接受試驗", 0);
  p.Always("攻　　擊", 0);
}

// In the shop: the goods, the weapons, and the first of whatever else it
// offers (the weapon list, the questions of a purchase).
void BrowseWeapons(Player& p) {
  p.Choose("讓我看看商品", {0});
  p.Choose("想看武器", {0});
  p.ChooseIf([] { return true; }, 0);
}

// Where a month stood when the main screen came back.
struct MonthEnd {
  uint32_t frames;  // since the month before ended (the first: since the new game's main screen)
  uint32_t ticks;   // of the frame timer since the start
  uint32_t ms;      // virtual time since the start
  uint64_t shown;   // the picture shown
  std::string said;  // the message window's lines through the month, a state a line
  bool operator==(const MonthEnd&) const = default;
};
void PrintTo(const MonthEnd& m, std::ostream* os) {
  *os << "{" << m.frames << " frames, " << m.ticks << " ticks, " << m.ms << " ms, shown " << std::hex << m.shown
      << std::dec << ", " << std::count(m.said.begin(), m.said.end(), '\n') << " states of the lines}";
}

// The first state of the window's lines where b says otherwise than a.
std::string FirstOtherState(const std::string& a, const std::string& b) {
  std::istringstream in(a), again(b);
  std::string x, y;
  for (size_t n = 1;; ++n) {
    const bool more = static_cast<bool>(std::getline(in, x));
    const bool moreAgain = static_cast<bool>(std::getline(again, y));
    if (!more && !moreAgain) return "none";
    if (x != y || more != moreAgain)
      return "state " + std::to_string(n) + ": \"" + (more ? x : "") + "\", again \"" + (moreAgain ? y : "") + "\"";
  }
}

std::vector<MonthEnd> PlayTwoMonths() {
  std::vector<MonthEnd> out;
  Replay r{ReplayScript{}};
  Player p(r);
  if (!playtest::StartSkippedGame(r, p)) {
    ADD_FAILURE() << p.Failure();
    return out;
  }
  TakeTheMatch(p);
  playtest::GameLog log;
  for (int month = 0; month < 2; ++month) {
    const uint32_t from = r.Frame();
    const size_t saidFrom = p.Said().size();
    if (!playtest::PlayMonth(p, kPlan, kMartialArts, &log)) {
      ADD_FAILURE() << "month " << month << ": " << p.Failure();
      return out;
    }
    out.push_back({r.Frame() - from, GetTimerTicks(), r.ElapsedMs(), r.ShownHash(), p.Said().substr(saidFrom)});
  }
  return out;
}

// The first play in the process; every cut is compared with it.
const std::vector<MonthEnd>& Uncut() {
  static const std::vector<MonthEnd> months = PlayTwoMonths();
  return months;
}

struct Cut {
  const char* name;
  uint16_t command;
  bool (*inScene)();  // the scene the cut falls in
  uint32_t frames;    // after the scene began
};
void PrintTo(const Cut& c, std::ostream* os) { *os << c.name << " at " << c.frames; }

bool InShop() { return g_mainCommand == kCmdShop; }
bool InPlanner() { return g_monthStep == 1; }
bool InPeriodOf(uint32_t row, uint16_t activity) {
  return g_monthStep == 2 && g_periodsRun == row && ReadScheduleCell(row, kColActivity) == activity;
}
bool InJob() { return InPeriodOf(0, kActJob); }
bool InLesson() { return InPeriodOf(1, kActMartial) && g_battle.turn == 0; }
bool InBattle() { return InPeriodOf(1, kActMartial) && g_battle.turn > 0; }
// The period's end, from its summary to the promotion match.
bool InLessonEnd() { return InLesson() && g_martialLesson.endValue != 0; }

class CutGames : public ::testing::TestWithParam<Cut> {};

TEST_P(CutGames, TheSameTwoMonthsAfterAGameCutShort) {
  const Cut& cut = GetParam();
  const std::vector<MonthEnd>& uncut = Uncut();
  ASSERT_EQ(uncut.size(), 2u);
  {
    Replay r{ReplayScript{}};
    Player p(r);
    ASSERT_TRUE(playtest::StartSkippedGame(r, p)) << p.Failure();
    TakeTheMatch(p);
    playtest::ChooseFirstJob(p);
    p.Set(playtest::kPeriodMenu, kPlan);
    p.Set("武　　藝", {kMartialArts});
    p.Set(playtest::kPlanDoneMenu, {0});
    if (cut.command == kCmdShop) BrowseWeapons(p);
    p.ClickCommand(cut.command);
    ASSERT_TRUE(p.Until(cut.inScene, 20000)) << p.Failure();
    const uint32_t at = r.Frame() + cut.frames;
    ASSERT_TRUE(p.Until([&] { return r.Frame() == at; }, cut.frames)) << p.Failure();
    ASSERT_TRUE(cut.inScene()) << "month step " << g_monthStep << ", period " << g_periodsRun << ", battle turn "
                               << g_battle.turn;
  }
  const std::vector<MonthEnd> again = PlayTwoMonths();
  EXPECT_EQ(again, uncut);
  for (size_t m = 0; m < again.size() && m < uncut.size(); ++m)
    EXPECT_TRUE(again[m].said == uncut[m].said)
        << "month " << m << ", " << FirstOtherState(uncut[m].said, again[m].said);
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, CutGames,
    ::testing::Values(Cut{"Planner", kCmdMonth, InPlanner, 110}, Cut{"JobShow", kCmdMonth, InJob, 40},
                      Cut{"JobShow", kCmdMonth, InJob, 190}, Cut{"Lesson", kCmdMonth, InLesson, 110},
                      Cut{"Lesson", kCmdMonth, InLesson, 1010}, Cut{"LessonEnd", kCmdMonth, InLessonEnd, 100},
                      Cut{"Battle", kCmdMonth, InBattle, 10},
                      Cut{"Battle", kCmdMonth, InBattle, 400}, Cut{"Shop", kCmdShop, InShop, 400}),
    [](const ::testing::TestParamInfo<Cut>& i) {
      return std::string(i.param.name) + std::to_string(i.param.frames);
    });

}  // namespace
