// What the teachers and the narrator say during lessons: greetings, the
// day's outcome, the period's summary and the promotion lines.
#pragma once

#include <cstdint>

// Step machines, 1 when done.
uint32_t SayLine(const char* text);
uint32_t SayLineAfterBreak(const char* text);
// level limited to 4.
uint32_t R_MS_BUGEI_SRT(uint16_t level);
uint32_t R_MS_GAKUM_SRT(uint16_t level);
uint32_t MannersGreeting();
// gain 0 is a failed day.
uint32_t MartialDayOutcome(uint16_t gain);
uint32_t StudyDayOutcome(uint16_t gain);
uint32_t MannersDayOutcome(uint16_t gain);
uint32_t MartialPeriodSummary(uint16_t gain, uint16_t days);
uint32_t StudyPeriodSummary(uint16_t gain, uint16_t days);
uint32_t MannersPeriodSummary(uint16_t days, uint16_t elegance);
// level limited to 3; n to 7 (martial arts) or 6 (study).
uint32_t MartialTeacherLine(uint16_t level, uint16_t n);
uint32_t StudyTeacherLine(uint16_t level, uint16_t n);
