// Placeholder until the lesson presentations are built: nothing is said.
#include "scenes/lesson_shows.h"

// Returns 1 from each lesson line, outcome and summary without reading the arguments, so text
// pointers are not followed and no state changes. Callers get the same answer whatever the lesson,
// day or teacher number.
uint32_t SayLine(const char*) { return 1; }
uint32_t SayLineAfterBreak(const char*) { return 1; }
uint32_t R_MS_BUGEI_SRT(uint16_t) { return 1; }
uint32_t R_MS_GAKUM_SRT(uint16_t) { return 1; }
uint32_t MannersGreeting() { return 1; }
uint32_t MartialDayOutcome(uint16_t) { return 1; }
uint32_t StudyDayOutcome(uint16_t) { return 1; }
uint32_t MannersDayOutcome(uint16_t) { return 1; }
uint32_t MartialPeriodSummary(uint16_t, uint16_t) { return 1; }
uint32_t StudyPeriodSummary(uint16_t, uint16_t) { return 1; }
uint32_t MannersPeriodSummary(uint16_t, uint16_t) { return 1; }
uint32_t MartialTeacherLine(uint16_t, uint16_t) { return 1; }
uint32_t StudyTeacherLine(uint16_t, uint16_t) { return 1; }
