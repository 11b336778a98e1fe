// The beauty contest's line-up, category values, votes and prize winners,
// and the steps of its scenes, shared by its routines and read by the tests.
#pragma once

#include <cstdint>

#include "scenes/festival/contest.h"

// Prizes in the order they are awarded.
enum : uint16_t { kPrizeSun = 0, kPrizeMoon = 1, kPrizeStar = 2, kPrizeQueen = 3 };

extern uint8_t (&g_contestLineUp)[kContestSlots];
extern uint16_t& g_contestDaughterSlot;
extern uint16_t (&g_contestRecords)[kContestSlots];
// Categories 1..3 at [0..2].
extern uint16_t (&g_contestValues)[3][kContestSlots];
// Votes of categories 1..3 at [0..2], totals at [3].
extern uint16_t (&g_contestVotes)[4][kContestSlots];
extern uint16_t& g_boughtVotes;
extern uint16_t& g_contestPhase;
extern uint16_t (&g_prizeSlot)[4];
extern uint16_t (&g_prizeRecord)[4];
// Bits 1, 2, 4: the categories whose score column is on the plates.
extern uint16_t& g_shownCategories;

// Slot plates: 16 columns by 200 rows, five to a row.
struct PLATEPOS {
  uint16_t column, row;
};
PLATEPOS ContestPlate(uint16_t slot);

// The line-up with the daughter (her slot at random) or without her (slot 0).
void LineUpContestants(bool withDaughter);
// Plates, names, records and category values of the ten slots.
void SetUpContestants();
// The score table under a slot's plate with its caption ("point" or
// "total") and the columns of the categories in shown (bits 1, 2, 4, 8 for
// the total).
void DrawVoteTable(uint16_t slot, const char* caption, uint16_t shown);

// Step machines, 0 while running, 1 when done.
uint32_t ShowContestOpening();
uint32_t RunContestJudging();
uint32_t ShowContestResults();
// The card of g_contestPhase's prize (1 sun .. 4 queen).
uint32_t ShowPrizeWinnerCard();
// Her star sign and blood type icons.
void DrawContestCardIcons(uint16_t x, uint16_t y, uint16_t rec);

// The three category values of a record: elegance, figure, charm.
void CopyContestValues(uint16_t slot, uint16_t rec);
// "預測：" with the category's caption and its first three names.
const char* ContestForecastText(uint16_t category);
// Step machine: the forecast of g_contestPhase's category.
uint32_t ShowContestForecast();
