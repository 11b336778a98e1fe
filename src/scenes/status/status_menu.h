// The status menu: equipment, item use, the change of dress by season,
// save and load; and the battle's item page.
#pragma once

#include <cstdint>

// The category being handled: 0 weapon, 1 helmet, 2 armour, 4 items.
extern uint16_t& g_equipSlot;
// The menu index of the equipment menu's remove entry.
extern uint16_t& g_removeEntry;
// Set while the empty-list voice of the equipment step plays.
extern uint8_t& g_voicePlayed;

// 0 while running, 1 when left, 2 when a game was loaded.
uint32_t RunStatusMenu();
uint32_t UseBattleItemPage();

// The steps of the menu, each 1 when done.
uint32_t RunEquipSlot();
uint32_t ListSlotItems();
uint32_t UseItem();
uint32_t ChangeDress();
// dress 1 spring, 2 summer, 3 autumn, 4 winter.
uint32_t WearDress(uint16_t dress);
uint32_t RunMusicRoom();
// 1 when done; the load entry 2 when a game was loaded.
uint32_t SaveEntry();
uint32_t LoadEntry();
// Every step machine back to its first state, as a flow that left the
// menu midway needs.
void ResetStatusMenuSteps();
void ResetDressSteps();
