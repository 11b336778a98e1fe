// The harvest festival in October: the tournament, the beauty contest or
// a rest, the king's award ceremony and the walk through the month's end.
#pragma once

#include <cstdint>

// Step machines, 0 while running, 1 when done.
uint32_t RunHarvestFestival();
uint32_t RunFestivalTournament();
uint32_t RunFestivalContest();
uint32_t RunFestivalRest();
uint32_t EndHarvestFestival();
// winner, runnerUp: record offsets (runnerUp 0 in the contest).
uint32_t ContestAwardSpeech(uint16_t winner);
uint32_t TournamentAwardSpeech(uint16_t champion, uint16_t runnerUp);
uint32_t RunAwardCeremony(uint16_t winner, uint16_t runnerUp);
uint32_t ChooseAwardSpeech();
// kind 1..5.
uint32_t KingAwardSpeech(uint16_t kind);
