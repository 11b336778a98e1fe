// Placeholder until the martial tournament is built.
#include "scenes/tournament.h"

uint32_t RunMartialTournament() { return 1; }
uint32_t WatchMartialTournament() { return 1; }
void TournamentBracket(const uint8_t*) {}
uint16_t StartBracketRound(uint16_t) { return 0; }
uint32_t GetBracketBout(uint16_t, uint16_t*, uint16_t*, uint16_t*, uint16_t*) { return 0; }
void RecordBracketResult(uint16_t) {}
uint32_t GetTournamentWinners(uint16_t* champion, uint16_t* runnerUp) {
  if (champion) *champion = 0;
  if (runnerUp) *runnerUp = 0;
  return 0;
}
uint32_t RunTournamentBout(uint16_t, uint16_t, uint16_t) { return 2; }
uint32_t TournamentBoutSpeech(uint16_t) { return 1; }
uint32_t ShowTournamentResult() { return 1; }
