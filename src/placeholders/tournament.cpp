// Placeholder until the martial tournament is built.
#include "scenes/tournament.h"

uint32_t RunMartialTournament() { return 1; }
uint32_t WatchMartialTournament() { return 1; }
uint32_t RunTournamentBout(uint16_t, uint16_t, uint16_t) { return 2; }
uint32_t TournamentBoutSpeech(uint16_t) { return 1; }
uint32_t ShowTournamentResult() { return 1; }
