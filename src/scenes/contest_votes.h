// The beauty contest's line-up, category values, votes and prize winners,
// shared by its routines and read by the tests.
#pragma once

#include <cstdint>

#include "scenes/contest.h"

// Prizes in the order they are awarded.
enum : uint16_t { kPrizeSun = 0, kPrizeMoon = 1, kPrizeStar = 2, kPrizeQueen = 3 };

extern uint8_t g_contestLineUp[kContestSlots];
extern uint16_t g_contestDaughterSlot;
extern uint16_t g_contestRecords[kContestSlots];
// Categories 1..3 at [0..2].
extern uint16_t g_contestValues[3][kContestSlots];
// Votes of categories 1..3 at [0..2], totals at [3].
extern uint16_t g_contestVotes[4][kContestSlots];
extern uint16_t g_boughtVotes;
extern uint16_t g_contestPhase;
extern uint16_t g_prizeSlot[4];
extern uint16_t g_prizeRecord[4];

// The three category values of a record: elegance, figure, charm.
void CopyContestValues(uint16_t slot, uint16_t rec);
// "預測：" with the category's caption and its first three names.
const char* ContestForecastText(uint16_t category);
// Step machine: the forecast of g_contestPhase's category.
uint32_t ShowContestForecast();
// The vote-buying dialogue back to its first step (a test).
void ResetContestBuySteps();
// The forecast back at its first step.
void ResetForecastSteps();
