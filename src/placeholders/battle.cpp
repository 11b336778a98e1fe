// Placeholder until the battle is built: every battle ends undecided.
#include "scenes/battle.h"

uint32_t StartMushaEncounter(uint16_t, uint16_t, uint16_t* click) {
  if (click) *click = 0;
  return 1;
}
uint32_t RunInstructorBout(uint16_t, uint16_t) { return 2; }
uint32_t RunBattleTurns() { return 1; }
uint32_t StartBattle() { return 1; }
uint32_t CheckDaughterLevel(uint16_t) { return 1; }
