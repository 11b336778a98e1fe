// The lessons' working fields, shared by the choice, the days and the
// period ends.
#pragma once

#include <cstdint>

struct LESSONWORK {
  uint16_t level, fee, gain, fatigueGain;
  uint16_t result;  // 0 nothing to say, 1 the level rose, 2 graduated
  uint16_t startValue, endValue;
  uint16_t promotion;  // 0 none, else the level tested
  uint16_t testFee;
  uint16_t certIndex;  // the certificate a pass gives
  uint16_t certRow;    // the last certificate row looked up
};
extern LESSONWORK& g_martialLesson;
extern LESSONWORK& g_studyLesson;

struct MANNERSWORK {
  uint16_t fee, gain, fatigueGain;
  uint16_t attended, succeeded, unpaid;
};
extern MANNERSWORK& g_mannersLesson;
