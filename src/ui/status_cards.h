// Status cards: one card per person with name, title, HP, level, gold and
// two icons; the current card decides whose rows the lists show.
#pragma once

#include <cstdint>

// The current card, an index into the person table.
extern uint16_t& g_cardIndex;

// Places the card list and makes the current card's rows the ones the stat
// and parameter lists show; draws nothing.
void SetCardList(uint16_t x, uint16_t y, uint16_t count);
void ShowCurrentCard();
// Only the values: HP, level, gold and icons.
void DrawCurrentCard();
void DrawCardIconsAt(uint16_t x, uint16_t y, uint16_t second, uint16_t first);
// The first icon's number 1..12 for value; 1 when found, else 0.
uint32_t GetCardIcon(uint16_t value, uint16_t* n);
