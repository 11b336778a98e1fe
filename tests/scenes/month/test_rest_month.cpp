#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/big5.h"
#include "scenes/line_watch.h"
#include "scenes/month/game_cycle.h"
#include "scenes/month/rest.h"
#include "scenes/month/schedule_cells.h"
#include "scenes/month_fixture.h"
#include "sim/data_area.h"

namespace {

using monthtest::MonthFixture;

class RestMonth : public MonthFixture {};

// A month of three rests from the sample's 31 March: the first period pays
// the whole fatigue out as pocket money (a share of ceil(fatigue / 10) a
// day), the later two find her rested and spend nothing.
TEST_F(RestMonth, ThreeRestPeriodsPayTheFatigueOutOnce) {
  const uint16_t girl = Girl();
  SetStat(girl, kFatigue, 95);
  SetStat(girl, kMorality, 100);
  SetMoney(girl, 1000);
  ASSERT_EQ(CurrentDate(), "1670/03/31");

  PlanMonth({kActRest, kActRest, kActRest});
  EXPECT_EQ(PeriodLengths[2], 10);  // April
  ASSERT_TRUE(Run(RunMonthSchedule));

  EXPECT_EQ(CurrentDate(), "1670/04/30");
  EXPECT_EQ(Money(girl), 1000 - 95);
  EXPECT_EQ(Stat(girl, kFatigue), 0);
  // Half of each day's share: nine days of 10 and a last one of 5.
  EXPECT_EQ(Stat(girl, kMorality), 100 - (9 * 5 + 2));
  EXPECT_EQ(ReadScheduleCell(0, kColCost), 95);
  EXPECT_EQ(ReadScheduleCell(1, kColCost), 0);
  EXPECT_EQ(ReadScheduleCell(2, kColCost), 0);
  EXPECT_NE(Said().find("完全不疲勞了"), std::string::npos) << Said();
}

}  // namespace

namespace {

// One ten-day rest: the row's cost is the pocket money; when the money runs
// short the refused share comes off it and the rest stops.
TEST_F(RestMonth, RestCostLosesTheShareTheMoneyCouldNotPay) {
  struct Case {
    uint16_t fatigue, money;
    uint16_t cost, moneyAfter, fatigueAfter;
    const char* line;
  };
  const Case cases[] = {
      {95, 1000, 95, 905, 0, "全部恢復"},
      // Three shares of 10, then the fourth is short: the rest stops there.
      {95, 30, 85, 0, 65, "錢不夠！？"},
      {95, 35, 85, 5, 65, "錢不夠！？"},
      {0, 1000, 0, 1000, 0, "完全不疲勞了"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fatigue * 100000 + c.money);
    if (&c != cases) Fresh();
    const uint16_t girl = Girl();
    SetStat(girl, kFatigue, c.fatigue);
    SetStat(girl, kMorality, 100);
    SetMoney(girl, c.money);
    PlanMonth({kActRest});
    ASSERT_TRUE(Run(RunMonthSchedule));
    EXPECT_EQ(CurrentDate(), "1670/04/10");
    EXPECT_EQ(ReadScheduleCell(0, kColCost), c.cost);
    EXPECT_EQ(Money(girl), c.moneyAfter);
    EXPECT_EQ(Stat(girl, kFatigue), c.fatigueAfter);
    EXPECT_NE(Said().find(c.line), std::string::npos);
  }
}

}  // namespace

namespace {

// The month command's whole road: the planner's period menu answered with
// rest three times, the plan confirmed, the periods run and the month end.
TEST_F(RestMonth, PlannedThroughTheMenusAndRunAsAMonth) {
  const uint16_t girl = Girl();
  SetStat(girl, kFatigue, 40);
  SetStat(girl, kMorality, 100);
  SetMoney(girl, 500);
  Choose("排定課程", {2, 2, 2});
  ASSERT_TRUE(Run(RunMonth));
  EXPECT_EQ(CurrentDate(), "1670/04/30");
  EXPECT_EQ(Money(girl), 460);
  for (uint32_t row = 0; row < kPeriods; ++row)
    EXPECT_EQ(ReadScheduleCell(row, kColActivity), kActRest) << row;
  EXPECT_EQ(ReadScheduleCell(0, kColCost), 40);
  EXPECT_EQ(ReadScheduleCell(1, kColCost), 0);
  EXPECT_NE(Said().find("時間表決定好了嗎？"), std::string::npos);
  EXPECT_EQ(Said().find("讓她學點什麼好呢？"), std::string::npos);
  EXPECT_NE(Said().find("零用錢＄４０，休息是必要的。"), std::string::npos) << Said();
}

// Her words as a rest starts and ends, and as a trip comes home, open a
// window just cleared: each stands on its first line, in every bracket of
// years, for every fatigue class and every place; and the scene's lines,
// the narration of her going out with her pocket money among them, wrap
// as the window wants.
TEST_F(RestMonth, HerRestAndHomecomingWordsStandOnTheWindowsFirstLine) {
  const struct {
    const char* what;
    std::function<uint32_t()> scene;
    bool byFatigue;
  } scenes[] = {
      {"rest start", [] { return RestScene(1); }, true},
      {"rest end", [] { return RestScene(2); }, true},
      {"home from spring", [] { return VacationScene(2, 1); }, false},
      {"home from summer", [] { return VacationScene(2, 2); }, false},
      {"home from autumn", [] { return VacationScene(2, 3); }, false},
      {"home from winter", [] { return VacationScene(2, 4); }, false},
  };
  for (uint16_t year : {1, 3, 5, 7}) {
    for (const auto& s : scenes) {
      for (uint16_t fatigue : {40, 100, 140, 200}) {  // classes 1 to 4
        if (!s.byFatigue && fatigue != 40) continue;
        SCOPED_TRACE(testing::Message() << s.what << ", year " << year << ", fatigue " << fatigue);
        g_calendar.year = static_cast<uint16_t>(g_startYear + year - 1);
        g_calendar.month = 5;
        SetStat(Girl(), kFatigue, fatigue);
        MainWindowTexts(9);  // the scene before leaves nothing to read
        ClearMessageWindow();
        linewatch::Watch watch;
        ASSERT_TRUE(Run(s.scene));
        watch.Finish().Expect();
        const std::string line = g_msgPtr, first = FirstLine();
        EXPECT_TRUE(!first.empty() && line.rfind(first, 0) == 0)
            << plat::Big5ToUtf8(line) << ", the first line reads " << plat::Big5ToUtf8(first);
      }
    }
  }
}

}  // namespace
