#include <gtest/gtest.h>

#include <string>

#include "month_fixture.h"
#include "scenes/schedule_cells.h"
#include "sim/data_area.h"

namespace {

class Vacation : public monthtest::MonthFixture {};

// One ten-day vacation planned on the last day of a month: the place is the
// season of the period's first day; the fee is 100; morality rises by
// A = morality x 2 / 10 (1 a day and the rest after the last day) and
// fatigue falls by 20.
TEST_F(Vacation, EachSeasonHasItsPlace) {
  struct Case {
    const char* today;
    uint16_t place;
    const char* name;
    const char* tenDaysOn;
  };
  const Case cases[] = {
      {"1670/03/31", 1, "春之湖畔", "1670/04/10"},
      {"1670/06/30", 2, "夏之海邊", "1670/07/10"},
      {"1670/09/30", 3, "秋之山莊", "1670/10/10"},
      {"1670/12/31", 4, "冬之溫泉", "1671/01/10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.today);
    if (&c != cases) Fresh();
    SetCurrentDate(c.today);
    const uint16_t girl = Girl();
    SetStat(girl, kFatigue, 50);
    SetStat(girl, kMorality, 60);
    SetMoney(girl, 1000);
    PlanMonth({kActVacation});
    EXPECT_EQ(ReadScheduleCell(0, kColVariant), c.place);
    EXPECT_EQ(ReadScheduleCell(0, kColExplain), GetStateWord(74 + c.place));
    EXPECT_EQ(ReadScheduleCell(0, kColCost), 100);
    ASSERT_TRUE(Run(RunMonthSchedule));
    EXPECT_EQ(CurrentDate(), c.tenDaysOn);
    EXPECT_EQ(g_vacationPlace, c.place);
    EXPECT_EQ(Money(girl), 900);
    EXPECT_EQ(Stat(girl, kMorality), 72);
    EXPECT_EQ(Stat(girl, kFatigue), 30);
    EXPECT_EQ(g_prevPeriodCode, 0);
    EXPECT_NE(Said().find(c.name), std::string::npos);
  }
}

// Money short of the fee: the period passes at home, nothing is paid and
// nothing recovers.
TEST_F(Vacation, ShortFeeSpendsThePeriodAtHome) {
  const uint16_t girl = Girl();
  SetStat(girl, kFatigue, 50);
  SetStat(girl, kMorality, 60);
  SetMoney(girl, 99);
  PlanMonth({kActVacation});
  ASSERT_TRUE(Run(RunMonthSchedule));
  EXPECT_EQ(CurrentDate(), "1670/04/10");
  EXPECT_EQ(Money(girl), 99);
  EXPECT_EQ(Stat(girl, kMorality), 60);
  EXPECT_EQ(Stat(girl, kFatigue), 50);
  EXPECT_NE(Said().find("錢不夠啊！"), std::string::npos);
}

}  // namespace
