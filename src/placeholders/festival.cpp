// Placeholder until the harvest festival is built: October passes at once.
#include "scenes/festival.h"

uint32_t RunHarvestFestival() { return 1; }
uint32_t RunFestivalTournament() { return 1; }
uint32_t RunFestivalContest() { return 1; }
uint32_t RunFestivalRest() { return 1; }
uint32_t EndHarvestFestival() { return 1; }
uint32_t ContestAwardSpeech(uint16_t) { return 1; }
uint32_t TournamentAwardSpeech(uint16_t, uint16_t) { return 1; }
uint32_t RunAwardCeremony(uint16_t, uint16_t) { return 1; }
uint32_t ChooseAwardSpeech() { return 1; }
uint32_t KingAwardSpeech(uint16_t) { return 1; }
