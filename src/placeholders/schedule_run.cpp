// Placeholder until the schedule execution is built: a month runs no days.
#include "scenes/schedule_run.h"

// Holds the words that describe the running schedule, and lets periods and days pass at once. The
// calls with a result return 1 and the others do nothing, so none of these words changes here: the
// day index does not move in AdvanceDay, and ReadPeriodRow loads nothing.
uint16_t g_periodLessonDays = 0;
uint16_t g_runRow = 0;
uint32_t g_periodsRun = 0;
uint16_t g_prevPeriodCode = 0;
uint16_t g_dayIndex = 0;
uint16_t g_saidOnce[kSaidOnceMarks] = {};
uint16_t g_birthdayToday = 0;
uint16_t g_birthdayAge = 0;
uint16_t g_vacationPlace = 0;
uint16_t g_illMark = 0;

uint32_t RunMonthSchedule() { return 1; }
uint32_t RunSchedulePeriod() { return 1; }
uint32_t StartActivityPeriod() { return 1; }
uint32_t RunActivityDay() { return 1; }
uint32_t EndActivityPeriod() { return 1; }
uint32_t ShowDayDate() { return 1; }
uint32_t BirthdayInterruption() { return 1; }
uint32_t LateBirthday() { return 1; }
uint32_t EndMushaTrip() { return 1; }
void BindScheduleTable() {}
void ReadPeriodRow() {}
void WritePeriodRow() {}
void AdvanceDay() {}
void RedrawMainAfterTrip() {}
void SuppressStatRedrawIfIll() {}
void EndStatRedrawSuppression() {}
void SuppressStatRedraw() {}
void AllowStatRedraw() {}
void OpenIllInfoBox() {}
void CloseIllInfoBox() {}
