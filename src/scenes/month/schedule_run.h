// Running the month's plan period by period and day by day, with the
// birthday on the way and the homecomings from trips.
#pragma once

#include <cstdint>

constexpr uint32_t kSaidOnceMarks = 15;

// Column 8 of the running row: the period's lesson days.
extern uint16_t& g_periodLessonDays;
extern uint16_t& g_runRow;
extern uint32_t& g_periodsRun;
// 'D' or 'G' while a trip goes on from the previous period, else 0.
extern uint16_t& g_prevPeriodCode;
extern uint16_t& g_dayIndex;
// Lines said once per period; cleared at every period start and end.
extern uint16_t (&g_saidOnce)[kSaidOnceMarks];
extern uint16_t& g_birthdayToday;
extern uint16_t& g_birthdayAge;
extern uint16_t& g_vacationPlace;
extern uint16_t& g_illMark;

// Step machines, 1 when done.
uint32_t RunMonthSchedule();
uint32_t RunSchedulePeriod();
uint32_t StartActivityPeriod();
uint32_t RunActivityDay();
uint32_t EndActivityPeriod();
uint32_t ShowDayDate();
uint32_t BirthdayInterruption();
uint32_t LateBirthday();
uint32_t EndMushaTrip();

void BindScheduleTable();
void ReadPeriodRow();
void WritePeriodRow();
void AdvanceDay();
void RedrawMainAfterTrip();

// Keyed on the daughter's ill flag (the unconditional pair aside).
void SuppressStatRedrawIfIll();
void EndStatRedrawSuppression();
void SuppressStatRedraw();
void AllowStatRedraw();
void OpenIllInfoBox();
void CloseIllInfoBox();
