// Whole months played from the title: a new game through the skip
// shortcut, the month command, the planner's menus and the month run to
// its end, checked against the rules of rest and vacation on the numbers
// the daughter had when each period began.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/frame.h"
#include "scenes/line_watch.h"
#include "scenes/month/game_cycle.h"
#include "scenes/month/planner.h"
#include "scenes/month/schedule_cells.h"
#include "scenes/month/schedule_run.h"
#include "sim/calendar.h"
#include "sim/data_area.h"
#include "support/play_driver.h"
#include "support/replay.h"
#include "ui/main_screen.h"

namespace {

using playtest::Player;
using playtest::Vitals;
using qvtest::Replay;
using qvtest::ReplayScript;

// One rest period by the rules: the pocket money is the fatigue at its
// start, paid in shares of ceil(money / days) a day (the last share what
// is left); a day's share lowers money and fatigue by itself and morality
// by half of it; the rest stops once fatigue is 0 or the money is short.
// The row's cost is the pocket money, less the share that was refused.
struct Rested {
  Vitals after;
  uint16_t cost;
};
Rested RestPeriod(Vitals v, uint16_t days) {
  const uint16_t pocket = days ? v.fatigue : 0;
  const uint16_t share = days ? static_cast<uint16_t>((pocket + days - 1) / days) : pocket;
  uint16_t left = pocket, cost = pocket;
  for (uint16_t d = 0; d < days; ++d) {
    const uint16_t s = std::min(share, left);
    if (v.money < s) {
      cost = static_cast<uint16_t>(cost > s ? cost - s : 0);
      break;
    }
    v.money = static_cast<uint16_t>(v.money - s);
    v.fatigue = static_cast<uint16_t>(v.fatigue > s ? v.fatigue - s : 0);
    v.morality = static_cast<uint16_t>(v.morality > s / 2 ? v.morality - s / 2 : 0);
    left = static_cast<uint16_t>(left - s);
    if (v.fatigue == 0) break;
  }
  return {v, cost};
}

// One month from the main screen: the period menu answered with the given
// entries, the plan confirmed, the month run; the daughter's numbers when
// each period began and at the month's end, and the schedule's rows.
struct MonthRun {
  std::string startDate, endDate;
  std::vector<Vitals> at;  // three period starts, then the month's end
  std::vector<uint16_t> days, cost, variant;
};
MonthRun PlayPlannedMonth(Player& p, std::initializer_list<uint16_t> periodEntries) {
  MonthRun out;
  out.startDate = playtest::CurrentDateText();
  p.Choose(playtest::kPeriodMenu, periodEntries);
  p.Choose(playtest::kPlanDoneMenu, {0});
  p.ClickCommand(kCmdMonth);
  for (uint32_t row = 0; row < 3; ++row) {
    EXPECT_TRUE(p.Until([row] { return g_monthStep == 2 && g_periodsRun == row; }, 20000)) << p.Failure();
    out.at.push_back(playtest::ReadVitals());
  }
  EXPECT_TRUE(p.Until([] { return g_monthStep == 3; }, 20000)) << p.Failure();
  out.at.push_back(playtest::ReadVitals());
  EXPECT_TRUE(p.Until(Player::OnMainScreen, 20000)) << p.Failure();
  for (uint32_t row = 0; row < 3; ++row) {
    out.days.push_back(ReadScheduleCell(row, kColDays));
    out.cost.push_back(ReadScheduleCell(row, kColCost));
    out.variant.push_back(ReadScheduleCell(row, kColVariant));
  }
  out.endDate = playtest::CurrentDateText();
  return out;
}

struct RestMonthResult {
  MonthRun month;
  uint64_t hash = 0;
};

// A new game, a daughter tired from work, and a month of three rests.
RestMonthResult PlayRestMonth(Vitals start) {
  RestMonthResult out;
  Replay r{ReplayScript{}};
  Player p(r);
  if (!playtest::StartSkippedGame(r, p)) {
    ADD_FAILURE() << p.Failure();
    return out;
  }
  playtest::SetVitals(start);
  out.month = PlayPlannedMonth(p, {2, 2, 2});
  out.hash = r.DataAreaHash();
  return out;
}

TEST(WholeMonths, ThreeRestsFromANewGameFollowTheRulesAndRepeat) {
  // Fatigue 95 pays out in shares of 10; with 40 gold the money runs short
  // on the fifth day and every later share is refused.
  const Vitals starts[] = {{1000, 95, 60}, {40, 95, 60}};
  for (const Vitals& start : starts) {
    SCOPED_TRACE(start.money);
    const RestMonthResult result = PlayRestMonth(start);
    ASSERT_FALSE(::testing::Test::HasFailure());
    const MonthRun& a = result.month;
    ASSERT_EQ(a.at.size(), 4u);
    EXPECT_EQ(a.endDate, playtest::LastDayOfNextMonth(a.startDate));
    EXPECT_EQ(a.days[0], 10);
    EXPECT_EQ(a.days[1], 10);
    EXPECT_EQ(std::stoi(a.endDate.substr(8, 2)), a.days[0] + a.days[1] + a.days[2]);
    Vitals v = start;
    for (uint32_t row = 0; row < 3; ++row) {
      SCOPED_TRACE(row);
      const Vitals& seen = a.at[row];
      EXPECT_EQ(seen.money, v.money);
      EXPECT_EQ(seen.fatigue, v.fatigue);
      EXPECT_EQ(seen.morality, v.morality);
      const Rested rest = RestPeriod(seen, a.days[row]);
      EXPECT_EQ(a.cost[row], rest.cost);
      v = rest.after;
    }
    // The month's end changes none of the three for the raised daughter.
    const Vitals& end = a.at[3];
    EXPECT_EQ(end.money, v.money);
    EXPECT_EQ(end.fatigue, v.fatigue);
    EXPECT_EQ(end.morality, v.morality);
    if (&start != starts) continue;
    EXPECT_EQ(v.fatigue, 0);
    // The same play again leaves the same data area, byte for byte.
    EXPECT_EQ(PlayRestMonth(start).hash, result.hash);
    // A run after a month starts with no month under way, as a new process.
    Replay fresh{ReplayScript{}};
    EXPECT_EQ(g_periodsRun, 0u);
    EXPECT_EQ(g_periodRow, 0xFFFFFFFFu);
    EXPECT_EQ(g_planIndex, 0u);
    EXPECT_EQ(g_periodCode, 0);
  }
}

// One vacation period by the rules: a fee of 100 when she can pay it
// (else the days pass at home and nothing changes); morality rises by
// morality x 2 / 10 held to 2..30 and fatigue falls by 20, not below 0.
Vitals VacationPeriod(Vitals v) {
  if (v.money < 100) return v;
  v.money = static_cast<uint16_t>(v.money - 100);
  v.morality = static_cast<uint16_t>(v.morality + std::clamp(v.morality * 2 / 10, 2, 30));
  v.fatigue = static_cast<uint16_t>(v.fatigue > 20 ? v.fatigue - 20 : 0);
  return v;
}

// Four months of three vacations, one month in each season: the place is
// the season of the period's first day (1 spring to 4 winter, by the day
// of the year); between the months the calendar is moved on to the next
// season's month.
TEST(WholeMonths, AVacationInEachSeasonGoesToThatSeasonsPlace) {
  struct Month {
    const char* before;  // the last day before the month
    uint16_t place;
  };
  const Month months[] = {
      {"1670/03/31", 1}, {"1670/06/30", 2}, {"1670/08/31", 3}, {"1670/10/31", 4}};
  Replay r{ReplayScript{}};
  Player p(r);
  ASSERT_TRUE(playtest::StartSkippedGame(r, p)) << p.Failure();
  // Fatigue from a working year; the last month finds her short of money
  // after its first period.
  Vitals v{1000, 150, 40};
  playtest::SetVitals(v);
  linewatch::Watch lines;
  for (const Month& m : months) {
    SCOPED_TRACE(m.before);
    if (&m == &months[3]) {
      v.money = 150;
      playtest::SetVitals(v);
    }
    playtest::SetCurrentDate(m.before);
    const MonthRun run = PlayPlannedMonth(p, {3, 3, 3});
    ASSERT_FALSE(::testing::Test::HasFailure());
    EXPECT_EQ(run.endDate, playtest::LastDayOfNextMonth(m.before));
    for (uint32_t row = 0; row < 3; ++row) {
      SCOPED_TRACE(row);
      EXPECT_EQ(run.variant[row], m.place);
      EXPECT_EQ(run.cost[row], 100);
      EXPECT_EQ(run.at[row].money, v.money);
      EXPECT_EQ(run.at[row].fatigue, v.fatigue);
      EXPECT_EQ(run.at[row].morality, v.morality);
      v = VacationPeriod(run.at[row]);
    }
    EXPECT_EQ(run.at[3].money, v.money);
    EXPECT_EQ(run.at[3].fatigue, v.fatigue);
    EXPECT_EQ(run.at[3].morality, v.morality);
  }
  EXPECT_NE(p.Said().find("錢不夠啊！"), std::string::npos);
  lines.Finish().ExpectSpeechesStartTheirLines();
}

}  // namespace
