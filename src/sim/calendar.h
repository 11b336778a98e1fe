// The calendar: date texts "yyyy/mm/dd" in the data area, worked on through
// numeric fields, with a second set of fields for computing on another date.
#pragma once

#include <cstdint>

struct CalendarSet {
  uint16_t year, month, day, weekday, monthDays, season, dayOfYear;
  uint16_t newYear, feb29, dec24, birthday, holiday, harvest;
  char text[10];
};

extern CalendarSet& g_calendar;   // the current set
extern CalendarSet& g_calendar2;  // the other set
extern uint16_t &g_birthdayMonth, &g_birthdayDay;  // the daughter's, for the flag
extern uint16_t &g_startYear, &g_startMonth, &g_startWeekday, &g_startDay;
extern uint16_t &g_birthYear, &g_birthMonth, &g_birthDay, &g_lastAge;

inline uint16_t CalendarMonth() { return g_calendar.month; }

// Date texts (10 bytes, no terminator).
void ParseDateText(const char* text);
void FormatDateText(char* out);
void ReadDateAt(uint32_t offset, char* out);
void WriteDateAt(uint32_t offset, const char* text);
void ReadCurrentDate();
void ReadStartDate();
void CopyWorkingDate(char* out);
void AddDaysToDate(char* text, uint32_t n);
void AddDaysToDateAt(uint32_t offset, uint32_t n);
void SwapCalendarSets();

// Rules.
uint16_t IsLeapYear(uint16_t year);
uint16_t IsCurrentYearLeap();
uint16_t DaysInMonth(uint16_t year, uint16_t month);
uint16_t DaysInNextMonth();
uint16_t DayOfYear();
uint16_t DayOfWeek();
uint16_t ZodiacSign(uint16_t month, uint16_t day);
uint16_t AgeFromBirthday(const char* text);
void AgeAndSign(const char* text, uint16_t* age, uint16_t* sign);
void AgeAndSignAt(uint32_t offset, uint16_t* age, uint16_t* sign);
void FirstOfOtherMonth();

// Day step and flags.
void StepOneDay();
void ComputeDayFlags();
void InitCalendar();
void AdvanceCurrentDate();
void AdvanceCurrentDateQuiet();
void AdvanceCurrentDateAlt();
