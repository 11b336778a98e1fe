#include <gtest/gtest.h>

#include <string>

#include "scenes/festival/festival.h"
#include "scenes/month/game_cycle.h"
#include "scenes/month/schedule_cells.h"
#include "scenes/month_fixture.h"
#include "scenes/reset.h"
#include "sim/data_area.h"

namespace {

class GameCycle : public monthtest::MonthFixture {
 protected:
  void SetUp() override {
    MonthFixture::SetUp();
    g_cycleState = g_mainScreenStep = g_mainCommandStep = g_monthStep = g_noticeStep = 0;
    g_flowCommand = '0';
  }
};

// The sample starts in 1670; the notice counts down to March 1678.
TEST_F(GameCycle, CalendarNoticeCountsDownToTheDayOfFate) {
  struct Case {
    const char* today;
    uint16_t notice;
    const char* said;
  };
  const Case cases[] = {
      {"1670/03/31", 5, "嗯‥‥從明天起４月耶！"},
      {"1672/12/31", 4, "嗯‥‥從明天起１月耶！"},
      {"1677/12/31", 3, "距離命運之日還有三個月"},
      {"1678/01/31", 2, "距離命運之日還有二個月"},
      {"1678/02/28", 1, "距離命運之日還有一個月"},
      {"1678/03/31", 0, "命運之日的前一天‥‥"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.today);
    if (&c != cases) Fresh();
    SetCurrentDate(c.today);
    GetCalendarNotice();
    EXPECT_EQ(g_noticeIndex, c.notice);
    ASSERT_TRUE(Run(ShowCalendarNotice));
    EXPECT_NE(Said().find(c.said), std::string::npos) << Said();
  }
}

// The dress menu's festival jump leaves the main screen in the middle of a
// command; the cycle runs the festival and starts the machines afresh.
TEST_F(GameCycle, FestivalJumpResetsTheInterruptedSteps) {
  g_cycleState = 4;
  g_mainScreenStep = 6;
  g_mainCommandStep = 4;
  g_lastCommand = 4;
  g_flowCommand = '1';
  RunGameCycle();
  EXPECT_EQ(g_flowCommand, '0');
  EXPECT_EQ(g_cycleState, 1u);  // the festival has begun
  EXPECT_EQ(g_mainScreenStep, 0u);
  EXPECT_EQ(g_mainCommandStep, 0u);
  EXPECT_EQ(g_lastCommand, 0);
  ResetGameScenes();
}

class Planner : public monthtest::MonthFixture {};

// The third period runs to the planned month's end; the first two are ten
// days each.
TEST_F(Planner, PeriodDatesFollowTheMonthLength) {
  struct Case {
    const char* today;
    uint16_t third;
    const char* lastEnd;
  };
  const Case cases[] = {
      {"1671/01/31", 8, "1671/02/28"},
      {"1672/01/31", 9, "1672/02/29"},
      {"1670/03/31", 10, "1670/04/30"},
      {"1670/11/30", 11, "1670/12/31"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.today);
    if (&c != cases) Fresh();
    SetCurrentDate(c.today);
    PeriodLengths[2] = static_cast<uint16_t>(DaysInNextMonth() - 20);
    EXPECT_EQ(PeriodLengths[2], c.third);
    g_periodRow = 0;
    ResetPeriodRows();
    char end[11] = {}, start[11] = {};
    ReadDateAt(ReadScheduleCell(2, kColEnd), end);
    ReadDateAt(ReadScheduleCell(2, kColStart), start);
    EXPECT_EQ(std::string(end), c.lastEnd);
    EXPECT_EQ(std::string(start).substr(8), "21");
    EXPECT_EQ(ReadScheduleCell(2, kColDays), c.third);
    EXPECT_LE(ReadScheduleCell(2, kColLessonDays), c.third);
    // Ten days hold one or two Sundays.
    EXPECT_GE(ReadScheduleCell(0, kColLessonDays), 8);
    EXPECT_LE(ReadScheduleCell(0, kColLessonDays), 9);
  }
}

}  // namespace
