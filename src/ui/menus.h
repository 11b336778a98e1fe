// Pop-up selection menus: a comma-separated list in a box that can be
// dragged by its title bar. One menu runs at a time; the choice comes back
// in g_menuResult.
#pragma once

#include <cstdint>

#include "sim/sinks.h"

constexpr uint16_t kMenuMaxItems = kMenuPlaces;
constexpr uint16_t kMenuCancelled = 0xFFFF;
constexpr int16_t kMenuHomeX = 35;   // column
constexpr int16_t kMenuHomeY = 220;  // design pixels

// The chosen item, or 0xFFFF when cancelled; during the menu the item
// under the pointer.
extern uint16_t g_menuResult;

// Step machine: splits items into the item list, then runs the menu; 1 on
// the frame on which it has closed.
uint32_t SelectMenu(const char* items);
// Step machine over the item list filled by the caller; 1 when closed.
uint32_t RunMenu();
// The menu place back at column 35, row 220.
void ResetMenuPosition();
// Highlights the item in g_menuResult; its hit rectangle in columns and
// design pixels.
void HighlightMenuItem(int16_t left, int16_t top, int16_t right, int16_t bottom);
