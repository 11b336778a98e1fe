// Warrior training: a trip on the adventure map over one or more periods,
// with encounters, signposts, treasures and the way home.
#pragma once

#include <cstdint>

// StartMushaEncounter is the battle's.
#include "scenes/training/battle.h"

// Outcomes of a training period.
enum : uint32_t { kTripGoesOn = 1, kTripLost = 2, kTripHome = 3 };

// continuing: the trip goes on from the previous period; *birthday is set
// when her birthday fell on a trip day. 0 while running, else an outcome.
uint32_t RunMushaTraining(uint16_t continuing, uint16_t* birthday);
// The trip's days and experience; 0 while running, 1 when shown.
uint32_t ShowMushaSummary();
// The encounter of the part that just ended (g_musha, training_state.h).
void RollMushaEncounter();
