// Placeholder until the monthly planner is built: every plan is cancelled.
#include "scenes/planner.h"

// Splits the month into three periods and answers each planning call as cancelled. A start plus
// its length gives the next start: 1 + 10 = 11 and 11 + 10 = 21. The lengths, unlike the starts,
// can be changed at run time.
const uint16_t PeriodStartDays[kPeriods] = {1, 11, 21};
uint16_t PeriodLengths[kPeriods] = {10, 10, 10};

uint16_t g_periodCode = 0;
uint16_t g_periodActivity = 0;
uint16_t g_periodVariant = 0;
uint16_t g_periodWage = 0;
uint16_t g_periodCost = 0;
uint16_t g_periodDays = 0;
uint16_t g_lessonDays = 0;
uint32_t g_periodRow = 0xFFFFFFFF;
uint32_t g_planIndex = 0;
uint16_t g_periodKinds[kPeriods] = {};
uint32_t g_periodStartDay = 0;
uint16_t g_planCancelled = 0;

// Sets the same flag as the two selection calls but returns 2 where they return 1. Nothing here
// clears g_planCancelled again.
uint32_t PlanMonthSchedule() {
  g_planCancelled = 1;
  return 2;
}
uint32_t SelectPeriodActivity() {
  g_planCancelled = 1;
  return 1;
}
uint32_t SelectLessonKind() {
  g_planCancelled = 1;
  return 1;
}
uint32_t ActivityRemark(uint16_t, uint16_t) { return 1; }
uint32_t LessonMenuRemark() { return 1; }
void ChooseMushaTraining() {}
void OpenPeriodGrid() {}
void ResetPeriodRows() {}
void ClearPeriodRow() {}
void ClearCurrentPeriodRow() {}
void SetPeriodDates() {}
void CountLessonDays() {}
void RedrawPeriodRow() {}
