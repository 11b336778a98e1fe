// The monthly planner: three periods, each a lesson, job, rest, vacation
// or warrior training, written into the data area's schedule table.
#pragma once

#include <cstdint>

// Activity codes of g_periodCode.
enum : uint16_t {
  kActMartial = 'A', kActStudy = 'B', kActManners = 'C', kActTraining = 'D', kActRest = 'E',
  kActJob = 'F', kActVacation = 'G',
};
// Schedule table columns.
enum : uint16_t {
  kColStart = 0, kColEnd = 1, kColWage = 2, kColCost = 3, kColActivity = 4, kColExplain = 5,
  kColVariant = 6, kColDays = 7, kColLessonDays = 8,
};
constexpr uint16_t kPeriods = 3;
constexpr uint16_t kScheduleColumns = 9;

extern const uint16_t PeriodStartDays[kPeriods];
// The third entry is the planned month's length minus 20.
extern uint16_t (&PeriodLengths)[kPeriods];

// The period being planned or run.
extern uint16_t& g_periodCode;
extern uint16_t& g_periodActivity;  // data-area offset of the explanation
extern uint16_t& g_periodVariant;   // lesson level, job row or vacation place
extern uint16_t& g_periodWage;
extern uint16_t& g_periodCost;
extern uint16_t& g_periodDays;
extern uint16_t& g_lessonDays;  // days of the period that are not holidays

extern uint32_t& g_periodRow;  // grid row 0..2; -1 before any planning
extern uint32_t& g_planIndex;  // periods planned, 3 when complete
// Per planned period: 0 martial arts, 1 study, 2 manners, 3 training,
// 4 job, 5 rest, 6 vacation.
extern uint16_t (&g_periodKinds)[kPeriods];
extern uint32_t& g_periodStartDay;
extern uint16_t& g_planCancelled;

// 0 while running, 1 when complete, 2 when cancelled at the first period.
uint32_t PlanMonthSchedule();
uint32_t SelectPeriodActivity();
// 1 cancelled, 2 martial arts, 3 study, 4 manners, 5 warrior training.
uint32_t SelectLessonKind();
// mode 1 chosen, else given up.
uint32_t ActivityRemark(uint16_t mode, uint16_t activity);
uint32_t LessonMenuRemark();
void ChooseMushaTraining();

// Rows of the schedule table.
void OpenPeriodGrid();
void ResetPeriodRows();
void ClearPeriodRow();
void ClearCurrentPeriodRow();
void SetPeriodDates();
void CountLessonDays();
void RedrawPeriodRow();
