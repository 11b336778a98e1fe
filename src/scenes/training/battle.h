// Battles: encounters on the map, tournament and instructor bouts, with
// attack, magic, items and flight.
#pragma once

#include <cstdint>

#include "sim/person_index.h"

// Battle outcome word.
enum : uint16_t {
  kBattleGoesOn = 1, kBattleWon = 2, kBattleLost = 3, kBattleRanAway = 4, kBattleLeft = 5,
};

// An encounter of warrior training; daughter and enemy are person
// indices. 0 running, 1 she is still standing, 2 she lost; *click is the
// experience a victory gave, else 0.
uint32_t StartMushaEncounter(PersonIndex daughter, PersonIndex enemy, uint16_t* click);
// 0 while running, else the outcome - 1.
uint32_t RunInstructorBout(PersonIndex daughter, PersonIndex instructor);
// The turns of a battle set up before; 1 when decided.
uint32_t RunBattleTurns();
// The encounter's first menu: fight, talk, hide or flee.
uint32_t StartBattle();
// Step machine; the level-up check, announced for the daughter.
uint32_t CheckDaughterLevel(PersonIndex person);
