// The status menu: equipment, item use, the change of dress by season,
// save and load; and the battle's item page.
#pragma once

#include <cstdint>

// The category being handled: 0 weapon, 1 helmet, 2 armour, 4 items.
extern uint16_t g_equipSlot;
// The menu index of the equipment menu's remove entry.
extern uint16_t g_removeEntry;
// Set while the empty-list voice of the equipment step plays.
extern uint8_t g_voicePlayed;

// 0 while running, 1 when left, 2 when a game was loaded.
uint32_t RunStatusMenu();
uint32_t UseBattleItemPage();
// Every step machine of the menu, the dress change among them, back to its
// first step (the game cycle leaves the menu for the harvest festival).
void ResetStatusMenuSteps();
