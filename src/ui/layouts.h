// Panel layouts: which of the card list, parameter list and stat list a
// screen shows and where, with a card and stat-list scroll remembered per
// layout.
#pragma once

#include <cstdint>

#include "sim/person_index.h"

constexpr uint16_t kLayoutNone = 0xFFFF;
constexpr uint32_t kLayoutCount = 11;

// One layout; y values in 8-pixel units; kLayoutNone leaves a panel out.
struct PANELLAYOUT {
  uint16_t spare;
  uint16_t cardX, cardY, cardCount;
  uint16_t paramX, paramY;
  uint16_t statX, statY, statRows;
};
extern const PANELLAYOUT g_panelLayouts[kLayoutCount];

// Opens layout for the card of a person and draws its panels; returns the
// layout number.
uint32_t OpenLayout(uint32_t layout, PersonIndex card);
// Places the layout's panels with its remembered card and scroll, without
// drawing.
void RestoreLayout(uint32_t layout);
// Layout 2 for the status menu's person, stat list from its first row.
void OpenEquipLayout();
