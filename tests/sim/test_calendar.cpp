/*
 * Checks date stepping, the day flags, seasons, signs, ages and date arithmetic against known
 * dates. SetDate parses a text into the shared g_calendar and then computes the flags; the cases
 * step or query from there and read g_calendar or the formatted date. StepOneDay is followed by
 * ComputeDayFlags before any flag is read, because the flags belong to the day they were last
 * computed for.
 */
#include <cstring>
#include <string>

#include "sim/calendar.h"
#include "support/headless_env.h"

namespace {

void SetDate(const char* text) {
  ParseDateText(text);
  ComputeDayFlags();
}

std::string Formatted() {
  // Ten characters fill the array with no room for a NUL, so the string is built with an explicit
  // length.
  char t[10];
  FormatDateText(t);
  return std::string(t, 10);
}

TEST(Calendar, StepsOverMonthsLeapDaysAndYears) {
  struct Case {
    const char* from;
    const char* to;
  };
  const Case cases[] = {
      {"1660/02/28", "1660/02/29"}, {"1660/02/29", "1660/03/01"}, {"1659/02/28", "1659/03/01"},
      {"1659/12/31", "1660/01/01"}, {"1659/04/30", "1659/05/01"}, {"1659/05/30", "1659/05/31"},
      {"1700/02/28", "1700/02/29"},  // no century rule
  };
  for (const Case& c : cases) {
    SetDate(c.from);
    StepOneDay();
    ComputeDayFlags();
    EXPECT_EQ(Formatted(), c.to) << c.from;
  }
  // New Year's Day has its own flag and counts as a holiday too.
  SetDate("1659/12/31");
  StepOneDay();
  ComputeDayFlags();
  EXPECT_EQ(g_calendar.newYear, 1u);
  EXPECT_EQ(g_calendar.holiday, 1u);
}

// Carries its own weekday and day count beside the calendar's. The 2928 steps from 1670/03/31 end
// in April 1678 and so pass eight Septembers, each with ten harvest days: 80 in all.
TEST(Calendar, EightYearsOfDaysKeepWeekdayAndDayOfYear) {
  SetDate("1670/03/31");
  uint16_t weekday = g_calendar.weekday, dayOfYear = g_calendar.dayOfYear;
  ASSERT_EQ(dayOfYear, 90u);
  uint32_t harvestDays = 0;
  for (int i = 0; i < 8 * 366; ++i) {
    uint16_t year = g_calendar.year;
    StepOneDay();
    ComputeDayFlags();
    const CalendarSet& c = g_calendar;
    // The day number starts again at 1 when the year changes; the weekday runs on regardless.
    dayOfYear = c.year != year ? 1 : static_cast<uint16_t>(dayOfYear + 1);
    weekday = static_cast<uint16_t>((weekday + 1) % 7);
    ASSERT_EQ(c.dayOfYear, dayOfYear) << Formatted();
    ASSERT_EQ(c.weekday, weekday) << Formatted();
    // The weekday also follows from the date alone, with whole-number division. For 1670/04/01: 91
    // + 417 + 1670 + 5 = 2183, which leaves 6 when divided by 7.
    ASSERT_EQ(c.weekday, (c.dayOfYear + (c.year - 1) / 4 + c.year + 5) % 7) << Formatted();
    ASSERT_EQ(c.monthDays, DaysInMonth(c.year, c.month));
    ASSERT_EQ(c.holiday, c.weekday == 0 || (c.month == 1 && c.day == 1) ||
                             (c.month == 12 && c.day == 24));
    bool harvest = c.month == 9 && c.day >= 21 && c.day <= 30;
    ASSERT_EQ(c.harvest, harvest ? 1u : 0u) << Formatted();
    harvestDays += c.harvest;
  }
  EXPECT_EQ(harvestDays, 8u * 10);
}

TEST(Calendar, SeasonsChangeAfterTheirThresholds) {
  struct Case {
    const char* date;
    uint16_t season;
  };
  // The changes stay on the same calendar dates in a leap year, so the day numbers behind them
  // move up by one. Season 4 runs across the new year.
  const Case cases[] = {
      {"1659/03/06", 4}, {"1659/03/07", 1},  // day 65 / 66
      {"1659/05/25", 1}, {"1659/05/26", 2},  // 145 / 146
      {"1659/08/31", 2}, {"1659/09/01", 3},  // 243 / 244
      {"1659/10/31", 3}, {"1659/11/01", 4},  // 304 / 305
      {"1660/03/06", 4}, {"1660/03/07", 1},  // leap: 66 / 67
      {"1660/10/31", 3}, {"1660/11/01", 4},  // 305 / 306
  };
  for (const Case& c : cases) {
    SetDate(c.date);
    EXPECT_EQ(g_calendar.season, c.season) << c.date;
  }
  SetDate("1660/03/01");
  EXPECT_EQ(g_calendar.dayOfYear, 61u);
  SetDate("1659/03/01");
  EXPECT_EQ(g_calendar.dayOfYear, 60u);
}

TEST(Calendar, SignsAndAgesTurnOnTheirFirstDay) {
  struct Sign {
    uint16_t month, day, sign;
  };
  const Sign signs[] = {{3, 20, 12}, {3, 21, 1},  {4, 21, 2},  {5, 21, 2},  {5, 22, 3},
                        {8, 23, 5},  {8, 24, 6},  {12, 22, 9}, {12, 23, 10}, {1, 20, 10},
                        {1, 21, 11}, {2, 19, 11}, {2, 20, 12}};
  for (const Sign& s : signs) EXPECT_EQ(ZodiacSign(s.month, s.day), s.sign) << s.month << "/" << s.day;

  g_birthdayMonth = 5;
  g_birthdayDay = 4;
  struct Age {
    const char* today;
    uint16_t age;
  };
  // The age goes up on the birthday itself, not the day after. A date before the birth gives 0
  // instead of wrapping below zero.
  const Age ages[] = {{"1659/05/03", 8}, {"1659/05/04", 9}, {"1659/12/31", 9},
                      {"1650/12/31", 0}, {"1649/01/01", 0}};
  for (const Age& a : ages) {
    SetDate(a.today);
    EXPECT_EQ(AgeFromBirthday("1650/05/04"), a.age) << a.today;
  }
  SetDate("1659/05/04");
  EXPECT_EQ(g_calendar.birthday, 1u);
  uint16_t age = 0, sign = 0;
  AgeAndSign("1650/05/04", &age, &sign);
  EXPECT_EQ(age, 9u);
  EXPECT_EQ(sign, 2u);
  // Working out age and sign must not move the current date.
  EXPECT_EQ(Formatted(), "1659/05/04");
}

TEST(Calendar, AddingDaysLeavesTheCurrentDateAlone) {
  SetDate("1670/03/31");
  char text[10];
  // Only the ten characters are copied, with no NUL. April has 30 days, so ten days after the 21st
  // is May 1.
  std::memcpy(text, "1670/04/21", 10);
  AddDaysToDate(text, 10);
  EXPECT_EQ(std::string(text, 10), "1670/05/01");
  EXPECT_EQ(Formatted(), "1670/03/31");
  EXPECT_EQ(g_calendar.dayOfYear, 90u);
  EXPECT_EQ(DaysInNextMonth(), 30u);
  // The month after December is January, and after January 1671 comes a February of 28 days.
  SetDate("1671/12/05");
  EXPECT_EQ(DaysInNextMonth(), 31u);
  SetDate("1671/01/05");
  EXPECT_EQ(DaysInNextMonth(), 28u);
}

}  // namespace
