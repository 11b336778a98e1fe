// The title: the start menu, the sound source, a new game with names,
// blood type and birthday, or a load.
#pragma once

#include <cstdint>

extern uint32_t& g_titleStep;
extern uint32_t& g_newGameStep;

// 0 while running, 1 when a new game has been set up, 2 when a game was
// loaded.
uint32_t RunTitle();
uint32_t ChooseMusicSource();
uint32_t RunNewGame();
// 1 when a type was chosen, 2 when skipped.
uint32_t BloodTypeStep();
// 1 when a birthday was chosen, 3 when skipped.
uint32_t BirthdayStep();
