// Placeholder until the day of fate is built.
#include "scenes/day_of_fate.h"

#include "sim/data_area.h"

// Gives a fixed grade: GradeDaughter stores tier 5 and ending index 24 in the shared ending words,
// and the other steps change nothing.
uint32_t RunFateDay() { return 1; }
void GradeDaughter() {
  g_endingTier = GradeEnding(g_daughter, &g_endingIndex);
}
// A null ending skips the index and still returns 5.
uint16_t GradeEnding(uint16_t, uint16_t* ending) {
  if (ending) *ending = 24;
  return 5;
}
void ChooseEndingTier1() {}
void ChooseEndingTier2() {}
void ChooseEndingTier3() {}
void ChooseEndingTier4() {}
void ChooseEndingTier5() {}
uint32_t CheckEndingCondition() { return 0; }
uint32_t PlayFateDay() { return 1; }
