// Placeholder until warrior training is built: she comes home at once.
#include "scenes/training.h"

uint32_t RunMushaTraining(uint16_t, uint16_t* birthday) {
  if (birthday) *birthday = 0;
  return kTripHome;
}
uint32_t ShowMushaSummary() { return 1; }
void RollMushaEncounter() {}
