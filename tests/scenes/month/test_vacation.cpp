#include <gtest/gtest.h>

#include <string>

#include "gfx/pic_kind.h"
#include "scenes/month/schedule_cells.h"
#include "scenes/month_fixture.h"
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
      {"1670/03/31", 1, "春之湖畔小屋", "1670/04/10"},
      {"1670/06/30", 2, "夏之海邊漁村", "1670/07/10"},
      {"1670/09/30", 3, "秋之楓林山莊", "1670/10/10"},
      {"1670/12/31", 4, "冬之雪山溫泉", "1671/01/10"},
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

namespace {

int g_stayPictures = 0;
bool CountStayPicture(int32_t n, int32_t w, int32_t h, int32_t x, int32_t y, int32_t l, int32_t t,
                      int32_t r, int32_t b) {
  if (w == 760 && h == 500) ++g_stayPictures;
  return DefaultPicKindCalls().directPngS2(n, w, h, x, y, l, t, r, b);
}

// Consecutive vacation periods are one trip: one stay picture, each period
// paid and its gains reckoned from the morality it starts with; a period of
// something else between them makes two trips.
TEST_F(Vacation, ConsecutivePeriodsAreOneTrip) {
  struct Case {
    std::initializer_list<uint16_t> plan;
    int stayPictures;
    uint16_t money, morality;
  };
  const Case cases[] = {
      // 60 + 12, then 72 + 14; the rest after them pays out the fatigue left.
      {{kActVacation, kActVacation, kActRest}, 1, 1000 - 200 - 10, 86},
      // 60 + 12; the rest pays 3 a day and takes 1; then 62 + 12.
      {{kActVacation, kActRest, kActVacation}, 2, 1000 - 200 - 30, 74},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stayPictures);
    if (&c != cases) Fresh();
    g_picKindCalls.directPngS2 = CountStayPicture;
    g_stayPictures = 0;
    const uint16_t girl = Girl();
    SetStat(girl, kFatigue, 50);
    SetStat(girl, kMorality, 60);
    SetMoney(girl, 1000);
    PlanMonth(c.plan);
    ASSERT_TRUE(Run(RunMonthSchedule));
    g_picKindCalls = DefaultPicKindCalls();
    EXPECT_EQ(CurrentDate(), "1670/04/30");
    EXPECT_EQ(g_stayPictures, c.stayPictures);
    EXPECT_EQ(Money(girl), c.money);
    EXPECT_EQ(Stat(girl, kMorality), c.morality);
  }
}

}  // namespace
