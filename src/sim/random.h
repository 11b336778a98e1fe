// The game's one source of chance: a walk through a fixed permutation of
// 1..200, shifted by an offset that a reseed takes from the tick count.
#pragma once

#include <cstdint>

extern const uint8_t g_randTable[200];
extern int32_t& g_randIndex;
extern uint32_t& g_randOffset;

void RandomReset();
void RandomReseed(uint32_t v);
void RandomRestartFromClock();
uint32_t RandomNext();
uint32_t RandomNextAlias();
uint32_t RandomPercent();
uint32_t RandomUpTo200();
uint32_t RandomUpTo(uint32_t n);

void DrawContestLineup(uint32_t count, uint8_t* buffer);
void DrawTournamentLineup(uint32_t count, uint8_t* buffer);
void InsertAtRandom(uint8_t* buffer, uint32_t n, uint8_t value);
