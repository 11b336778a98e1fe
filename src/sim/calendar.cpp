/*
 * Keeps the game's date and derives weekday, season, age and special days from it. The lasting
 * date is a ten-character text in the data area; it is parsed into the current set, stepped there
 * and written back as text. Work on another date swaps the two sets, uses the same functions on
 * the current one and swaps back, so the swaps must stay paired. InitCalendar has to run before
 * the daily advance, because it supplies the birthday that the day flags compare with.
 */
#include "sim/calendar.h"

#include <cstring>
#include <utility>

#include "base/run_home.h"
#include "sim/data_area.h"
#include "sim/sinks.h"

namespace {

// The globals below are references into this struct, so swapping the sets exchanges their contents
// while the references stay bound.
struct Run {
  CalendarSet calendar = {};
  CalendarSet calendar2 = {};
  uint16_t birthdayMonth = 0;
  uint16_t birthdayDay = 0;
  uint16_t startYear = 0;
  uint16_t startMonth = 0;
  uint16_t startWeekday = 0;
  uint16_t startDay = 0;
  uint16_t birthYear = 0;
  uint16_t birthMonth = 0;
  uint16_t birthDay = 0;
  uint16_t lastAge = 0;
};
RunHome<Run> g_run{RunLayer::kSim};

}  // namespace

CalendarSet& g_calendar = g_run.calendar;
CalendarSet& g_calendar2 = g_run.calendar2;
uint16_t& g_birthdayMonth = g_run.birthdayMonth;
uint16_t& g_birthdayDay = g_run.birthdayDay;
uint16_t& g_startYear = g_run.startYear;
uint16_t& g_startMonth = g_run.startMonth;
uint16_t& g_startWeekday = g_run.startWeekday;
uint16_t& g_startDay = g_run.startDay;
uint16_t& g_birthYear = g_run.birthYear;
uint16_t& g_birthMonth = g_run.birthMonth;
uint16_t& g_birthDay = g_run.birthDay;
uint16_t& g_lastAge = g_run.lastAge;

namespace {

const uint8_t kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
// Last day of the year before each season change. The leap table is one higher, so a change keeps
// its calendar date: day 66 in a common year and day 67 in a leap year are both March 7.
const uint16_t kSeasonCommon[4] = {65, 145, 243, 304};
const uint16_t kSeasonLeap[4] = {66, 146, 244, 305};

uint16_t Decimal(const char* p, int n) {
  uint16_t v = 0;
  // Stops at the first character that is not a digit; with no digit at all the result is 0.
  for (int i = 0; i < n && p[i] >= '0' && p[i] <= '9'; ++i)
    v = static_cast<uint16_t>(v * 10 + (p[i] - '0'));
  return v;
}

void PutDigits(char* out, uint32_t v, int n) {
  // Fills from the right, so short numbers get leading zeros: 7 in two places becomes "07". No
  // terminator is written.
  for (int i = n - 1; i >= 0; --i) {
    out[i] = static_cast<char>('0' + v % 10);
    v /= 10;
  }
}

// February counts 28 here, and callers add the leap day themselves. A month outside 1 to 12 counts
// 31 days.
uint16_t TableLength(uint16_t month) { return month >= 1 && month <= 12 ? kMonthDays[month - 1] : 31; }

}  // namespace

void ParseDateText(const char* text) {
  std::memcpy(g_calendar.text, text, 10);
  g_calendar.year = Decimal(g_calendar.text, 4);
  g_calendar.month = Decimal(g_calendar.text + 5, 2);
  g_calendar.day = Decimal(g_calendar.text + 8, 2);
  // DayOfYear must come before DayOfWeek, which reads the stored dayOfYear. Season and day flags
  // are not touched here; ComputeDayFlags sets those.
  g_calendar.dayOfYear = DayOfYear();
  g_calendar.weekday = DayOfWeek();
  g_calendar.monthDays = DaysInMonth(g_calendar.year, g_calendar.month);
}

void FormatDateText(char* out) {
  PutDigits(out, g_calendar.year % 10000, 4);
  out[4] = '/';
  PutDigits(out + 5, g_calendar.month % 100, 2);
  out[7] = '/';
  PutDigits(out + 8, g_calendar.day % 100, 2);
}

void ReadDateAt(uint32_t offset, char* out) {
  DataView a = DataAreaView();
  for (uint32_t i = 0; i < 10; ++i) out[i] = static_cast<char>(a.U8(offset + i));
}

void WriteDateAt(uint32_t offset, const char* text) {
  DataView a = DataAreaView();
  for (uint32_t i = 0; i < 10; ++i) a.Put8(offset + i, static_cast<uint8_t>(text[i]));
}

void ReadCurrentDate() {
  char t[10];
  ReadDateAt(g_currentDateRec, t);
  ParseDateText(t);
}

void ReadStartDate() {
  // The start date is parsed in the other set, so the current date survives; afterwards the other
  // set holds the start date.
  SwapCalendarSets();
  char t[10];
  ReadDateAt(g_startDateRec, t);
  ParseDateText(t);
  g_startYear = g_calendar.year;
  g_startMonth = g_calendar.month;
  g_startWeekday = g_calendar.weekday;
  g_startDay = g_calendar.day;
  SwapCalendarSets();
}

void CopyWorkingDate(char* out) { std::memcpy(out, g_calendar.text, 10); }

void AddDaysToDate(char* text, uint32_t n) {
  // Works in the other set, whose former contents are lost, while the current date stays as it
  // was. The result replaces the caller's text.
  SwapCalendarSets();
  ParseDateText(text);
  for (uint32_t i = 0; i < n; ++i) StepOneDay();
  ComputeDayFlags();
  FormatDateText(text);
  SwapCalendarSets();
}

void AddDaysToDateAt(uint32_t offset, uint32_t n) {
  char t[10];
  ReadDateAt(offset, t);
  AddDaysToDate(t, n);
  WriteDateAt(offset, t);
}

void SwapCalendarSets() { std::swap(g_calendar, g_calendar2); }

// Every year divisible by 4 is a leap year, centuries included; DayOfWeek counts leap days by the
// same rule.
uint16_t IsLeapYear(uint16_t year) { return year % 4 == 0 ? 1 : 0; }
uint16_t IsCurrentYearLeap() { return IsLeapYear(g_calendar.year); }

uint16_t DaysInMonth(uint16_t year, uint16_t month) {
  if (month == 2) return IsLeapYear(year) ? 29 : 28;
  return TableLength(month);
}

uint16_t DaysInNextMonth() {
  uint16_t next = g_calendar.month >= 12 ? 1 : static_cast<uint16_t>(g_calendar.month + 1);
  return DaysInMonth(g_calendar.year, next);
}

uint16_t DayOfYear() {
  uint32_t d = g_calendar.day;
  // March 1 of a leap year gives 1 + 31 + 28, plus the leap day, which is 61.
  for (uint16_t m = 1; m < g_calendar.month && m <= 12; ++m) d += kMonthDays[m - 1];
  if (IsCurrentYearLeap() && g_calendar.month > 2) ++d;
  return static_cast<uint16_t>(d);
}

uint16_t DayOfWeek() {
  uint16_t y = g_calendar.year;
  // The weekday moves on by one per year and once more per past leap year. For 2000/01/01 the sum
  // is 1 + 499 + 2000 + 5 = 2505, and 2505 % 7 = 6; 0 is the day that ComputeDayFlags makes a
  // holiday.
  uint16_t sum = static_cast<uint16_t>(g_calendar.dayOfYear + static_cast<uint16_t>(y - 1) / 4 + y + 5);
  return static_cast<uint16_t>(sum % 7);
}

uint16_t ZodiacSign(uint16_t month, uint16_t day) {
  // First day of the sign that starts in each month, January first.
  static const uint8_t kStart[12] = {21, 20, 21, 21, 22, 22, 22, 24, 24, 24, 23, 23};
  static const uint8_t kSign[12] = {11, 12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  if (month < 1 || month > 12) return 1;
  uint16_t i = static_cast<uint16_t>(month - 1);
  if (day >= kStart[i]) return kSign[i];
  // Before the start day the previous month's sign still holds; adding 11 modulo 12 wraps January
  // to December, so January 5 gives sign 10.
  return kSign[(i + 11) % 12];
}

uint16_t AgeFromBirthday(const char* text) {
  // The birth date passes through the other set, and the comparison below needs the current date
  // already parsed into g_calendar.
  SwapCalendarSets();
  ParseDateText(text);
  g_birthYear = g_calendar.year;
  g_birthMonth = g_calendar.month;
  g_birthDay = g_calendar.day;
  SwapCalendarSets();
  uint16_t age = 0;
  if (g_birthYear < g_calendar.year) {
    // Counts the full years before this year's birthday, then adds one once it is reached. Born
    // 1200/06/15, the age is 9 on 1210/06/14 and 10 a day later. A birth year not before the
    // current one gives 0.
    age = static_cast<uint16_t>(g_calendar.year - g_birthYear - 1);
    if (g_birthMonth < g_calendar.month ||
        (g_birthMonth == g_calendar.month && g_birthDay <= g_calendar.day))
      ++age;
  }
  g_lastAge = age;
  return age;
}

void AgeAndSign(const char* text, uint16_t* age, uint16_t* sign) {
  uint16_t a = AgeFromBirthday(text);
  if (age) *age = a;
  // Relies on the birth month and day that AgeFromBirthday has just stored.
  if (sign) *sign = ZodiacSign(g_birthMonth, g_birthDay);
}

void AgeAndSignAt(uint32_t offset, uint16_t* age, uint16_t* sign) {
  char t[10];
  ReadDateAt(offset, t);
  AgeAndSign(t, age, sign);
}

void FirstOfOtherMonth() {
  // The caller sets year and month in the other set beforehand. Its derived fields are recomputed
  // by swapping it in, but its text is left alone.
  g_calendar2.day = 1;
  SwapCalendarSets();
  g_calendar.dayOfYear = DayOfYear();
  g_calendar.weekday = DayOfWeek();
  g_calendar.monthDays = DaysInMonth(g_calendar.year, g_calendar.month);
  SwapCalendarSets();
}

void StepOneDay() {
  CalendarSet& c = g_calendar;
  // The month table ends February at 28, so the step to the 29th needs its own case. From the 29th
  // the ordinary path gives 30, which exceeds 28 and leads to March 1.
  if (IsCurrentYearLeap() && c.month == 2 && c.day == 28) {
    c.day = 29;
  } else {
    ++c.day;
    if (c.day > TableLength(c.month)) {
      c.day = 1;
      ++c.month;
      if (c.month > 12) {
        c.month = 1;
        ++c.year;
      }
    }
  }
  c.dayOfYear = DayOfYear();
  c.weekday = DayOfWeek();
  c.monthDays = DaysInMonth(c.year, c.month);
}

void ComputeDayFlags() {
  CalendarSet& c = g_calendar;
  // Flags are only raised below, so yesterday's must be cleared first.
  c.newYear = c.feb29 = c.dec24 = c.birthday = c.holiday = c.harvest = 0;
  if (c.weekday == 0) c.holiday = 1;
  c.dayOfYear = DayOfYear();
  const uint16_t* t = IsCurrentYearLeap() ? kSeasonLeap : kSeasonCommon;
  // Season 4 spans the turn of the year; the later tests override the earlier ones, so the last
  // threshold passed decides.
  c.season = 4;
  if (c.dayOfYear > t[0]) c.season = 1;
  if (c.dayOfYear > t[1]) c.season = 2;
  if (c.dayOfYear > t[2]) c.season = 3;
  if (c.dayOfYear > t[3]) c.season = 4;
  if (c.month == g_birthdayMonth && c.day == g_birthdayDay) c.birthday = 1;
  if (c.month == 2 && c.day == 29) c.feb29 = 1;
  if (c.month == 12 && c.day == 24) c.dec24 = c.holiday = 1;
  if (c.month == 1 && c.day == 1) c.newYear = c.holiday = 1;
  if (c.month == 9 && c.day >= 21) c.harvest = 1;
}

void InitCalendar() {
  ReadStartDate();
  ReadCurrentDate();
  char t[10];
  ReadDateAt(ParamValue(g_paramRows, kParamBirthday), t);
  AgeFromBirthday(t);
  // Kept apart from the birth fields, which the next AgeFromBirthday call for any character
  // overwrites. This must precede ComputeDayFlags.
  g_birthdayMonth = g_birthMonth;
  g_birthdayDay = g_birthDay;
  ComputeDayFlags();
}

namespace {

enum class Panel { Full, SeasonOnly, None };

void Advance(Panel panel) {
  // Starts again from the stored text, so the data area decides the date and not what the current
  // set held.
  ReadCurrentDate();
  uint16_t month = g_calendar.month;
  StepOneDay();
  ComputeDayFlags();
  if (panel == Panel::Full) GetCalendarPanelSink().DrawPanel();
  if (panel == Panel::SeasonOnly) GetCalendarPanelSink().DrawSeason();
  char t[10];
  FormatDateText(t);
  // StepOneDay changes only numbers, so the set's text is refreshed here for CopyWorkingDate.
  std::memcpy(g_calendar.text, t, 10);
  WriteDateAt(g_currentDateRec, t);
  // A new month frees the once-a-month talk (the byte keeps its meaning).
  if (g_calendar.month != month) MonthlyOnceGuard(1);
}

}  // namespace

void AdvanceCurrentDate() { Advance(Panel::Full); }
void AdvanceCurrentDateQuiet() { Advance(Panel::None); }
void AdvanceCurrentDateAlt() { Advance(Panel::SeasonOnly); }
