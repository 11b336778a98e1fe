// The battle's registers and the routines its scenes share, open to the
// tournament and to tests.
#pragma once

#include <cstdint>

#include "sim/person_index.h"

struct BATTLE {
  uint16_t daughter, opponent;  // person indices
  uint16_t outcome;
  uint16_t fixedA, fixedB;
  uint16_t herEffectHp, foeEffectHp;
  uint16_t blows;  // blows that left her at 20 HP or less
  uint16_t command, turn;
  uint16_t herSpell, foeSpell;
  uint16_t herDefenceUsed, foeShieldUsed;
  // Rates in percent.
  uint16_t firstStrike, herHit, foeHit, herCritical, foeCritical, flight, herCower, foeFlee, talk;
  // Damages.
  uint16_t foeBlow, herBlow, foeMagic, herMagic, foeCriticalBlow, herCriticalBlow;
  uint16_t spoilMoney, spoilExperience;
  uint16_t turnsRunning, startRunning;
};
extern BATTLE& g_battle;

// The spell number of a spell-list text (0 none) and of a character's
// entry k (1-based).
uint16_t SpellNumber(uint16_t text);
uint16_t SpellOf(uint16_t rec, uint16_t k);
uint16_t SpellCost(uint16_t spell);
// The command (1 attack, 2 magic, 3 item, 4 flee) of menu item i; 0 when
// the menu has no such item.
uint16_t CommandOfItem(bool spells, bool fixedA, uint16_t item);

// Registers for a battle between two person indices, her HP and MP full.
void SetUpBattle(PersonIndex daughter, PersonIndex opponent, uint16_t fixedA, uint16_t fixedB);
void PrepareBattleRates();
void RecomputeDamages();
void OpenBattleCards();
void TakeVictorySpoils(uint16_t* click);
void RestoreBothDefences();
// The stat lists allocated again and both fighters refilled and refreshed.
void RefillAfterBattle();

// The routines a turn is made of: each queues its steps, RunBattleQueue
// runs them (1 when none is left).
void DaughterStrike();
void OpponentStrike();
void DaughterSpell();
void OpponentSpell();
void RunFlight();
void RunBattleTalk();
uint32_t RunBattleQueue();
