// A month of a manners lesson, a part-time job and a rest, played from the
// title and checked against the rules of each activity on the daughter's
// numbers when each period began. The day's rolls are random: how many
// days succeeded is read from what they earned, and every other change
// must follow from that count.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "support/play_driver.h"
#include "scenes/month/game_cycle.h"
#include "scenes/month/planner.h"
#include "scenes/month/schedule_cells.h"
#include "scenes/month/schedule_run.h"
#include "sim/data_area.h"
#include "sim/row_lists.h"
#include "support/replay.h"
#include "ui/main_screen.h"

namespace {

using playtest::Player;
using qvtest::Replay;
using qvtest::ReplayScript;

struct Snapshot {
  uint16_t money;
  std::array<uint16_t, kStatRowCount> stats;
};
Snapshot Take() {
  Snapshot s{ParamOf(g_daughter, kParamMoney), {}};
  for (uint32_t row = 0; row < kStatRowCount; ++row) s.stats[row] = StatOf(g_daughter, row);
  return s;
}

// The daughter's stat row whose id is id, or -1.
int StatRowOfId(uint16_t id) {
  const uint16_t rows = RecWord(g_daughter, kRecStatRows);
  for (uint32_t row = 0; row < kStatRowCount; ++row)
    if (StatWord(rows, row, 0) == id) return static_cast<int>(row);
  return -1;
}

TEST(LessonMonth, MannersAJobAndARestFollowTheirRules) {
  Replay r{ReplayScript{}};
  Player p(r);
  ASSERT_TRUE(playtest::StartSkippedGame(r, p)) << p.Failure();
  playtest::SetVitals({1000, 10, 50});
  const std::string startDate = playtest::CurrentDateText();

  // Lesson (manners), job (the first the list offers), rest.
  p.Choose(playtest::kPeriodMenu, {0, 1, 2});
  p.Choose("武　　藝", {2});
  p.Choose(playtest::kPlanDoneMenu, {0});
  playtest::ChooseFirstJob(p);
  p.ClickCommand(kCmdMonth);
  std::vector<Snapshot> at;
  for (uint32_t row = 0; row < 3; ++row) {
    ASSERT_TRUE(p.Until([row] { return g_monthStep == 2 && g_periodsRun == row; }, 40000)) << p.Failure();
    at.push_back(Take());
  }
  ASSERT_TRUE(p.Until([] { return g_monthStep == 3; }, 40000)) << p.Failure();
  at.push_back(Take());
  ASSERT_TRUE(p.Until(Player::OnMainScreen, 20000)) << p.Failure();
  EXPECT_EQ(playtest::CurrentDateText(), playtest::LastDayOfNextMonth(startDate));
  ASSERT_EQ(ReadScheduleCell(0, kColActivity), kActManners);
  ASSERT_EQ(ReadScheduleCell(1, kColActivity), kActJob);
  ASSERT_EQ(ReadScheduleCell(2, kColActivity), kActRest);

  // Manners: 10 gold each lesson day; a day that succeeds raises elegance
  // and fatigue by 5 each.
  {
    SCOPED_TRACE("manners");
    const uint16_t days = ReadScheduleCell(0, kColLessonDays);
    EXPECT_GT(days, 0);
    EXPECT_EQ(ReadScheduleCell(0, kColCost), 10 * days);
    EXPECT_EQ(at[1].money, at[0].money - 10 * days);
    const int gained = at[1].stats[kElegance] - at[0].stats[kElegance];
    EXPECT_GT(gained, 0);  // the rolls of a fresh start: some days succeed
    EXPECT_EQ(gained % 5, 0);
    EXPECT_LE(gained, 5 * days);
    EXPECT_EQ(at[1].stats[kFatigue] - at[0].stats[kFatigue], gained);
    for (uint32_t row = 0; row < kStatRowCount; ++row) {
      if (row != kElegance && row != kFatigue) {
        EXPECT_EQ(at[1].stats[row], at[0].stats[row]) << row;
      }
    }
  }
  // The job: the row's daily wage and stat pairs for every day that
  // succeeded; the row of the schedule keeps what was earned.
  {
    SCOPED_TRACE("job");
    uint16_t job = 0;
    ASSERT_EQ(GetActivityRow(0, ReadScheduleCell(1, kColVariant), &job), 0u);
    const uint16_t wage = Peek16(job + 2);
    ASSERT_GT(wage, 0);
    const uint16_t earned = ReadScheduleCell(1, kColWage);
    EXPECT_EQ(earned % wage, 0);
    const int succeeded = earned / wage;
    EXPECT_GT(succeeded, 0);
    EXPECT_LE(succeeded, ReadScheduleCell(1, kColLessonDays));
    EXPECT_EQ(at[2].money, at[1].money + earned);
    std::array<int, kStatRowCount> expected{};
    for (uint32_t row = 0; row < kStatRowCount; ++row) expected[row] = at[1].stats[row];
    for (uint32_t pair = 0; pair < 5; ++pair) {
      const int row = StatRowOfId(Peek16(job + 6 + 4 * pair));
      if (row < 0) break;
      expected[row] += static_cast<int16_t>(Peek16(job + 8 + 4 * pair)) * succeeded;
    }
    // Battle HP and MP are held to their caps afterwards.
    for (uint32_t row = 0; row < kStatRowCount; ++row) {
      if (row != kHp && row != kMp) {
        EXPECT_EQ(at[2].stats[row], std::clamp(expected[row], 0, 0x7FFF)) << row;
      }
    }
  }
  // The rest pays the fatigue out as pocket money, half of each share off
  // morality; with the money she has it pays it all.
  {
    SCOPED_TRACE("rest");
    const uint16_t pocket = at[2].stats[kFatigue];
    EXPECT_EQ(ReadScheduleCell(2, kColCost), pocket);
    EXPECT_EQ(at[3].money, at[2].money - pocket);
    EXPECT_EQ(at[3].stats[kFatigue], 0);
    const uint16_t days = ReadScheduleCell(2, kColDays);
    const uint16_t share = static_cast<uint16_t>((pocket + days - 1) / days);
    int morality = at[2].stats[kMorality];
    for (int left = pocket; left > 0; left -= share) morality -= std::min<int>(share, left) / 2;
    EXPECT_EQ(at[3].stats[kMorality], std::max(morality, 0));
  }
}

}  // namespace
