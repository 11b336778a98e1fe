// Pop-up selection menus: a framed box with a title bar and one row per
// item at a remembered place, answered with the mouse. One menu runs at a
// time; the choice comes back in g_menuResult.
#pragma once

#include <cstdint>

#include "base/rect.h"
#include "sim/sinks.h"
#include "text/text_slots.h"

constexpr uint16_t kMenuMaxItems = kMenuPlaces;
constexpr uint16_t kMenuCancelled = 0xFFFF;
constexpr int16_t kMenuHomeX = 35;   // column
constexpr int16_t kMenuHomeY = 220;  // design pixels
// The widest menu text in columns: a menu item text line holds 40 bytes.
constexpr uint16_t kMenuMaxWidth = 40;

// The item list: texts end at the first ',' or NUL and stay the caller's
// until the menu returns.
struct MENUITEMS {
  uint16_t count;
  const char* texts[kMenuMaxItems];
  uint16_t lengths[kMenuMaxItems];
};
extern MENUITEMS& g_menuItems;

// The place, kept from menu to menu: x in columns, y in design pixels of
// the 640 x 480 picture.
struct MENUPLACE {
  int16_t x, y;
  uint16_t width;      // text width in columns, measured for every menu
  uint16_t textLimit;  // the most bytes of one item copied for display
};
extern MENUPLACE& g_menuPlace;

// The chosen item, or 0xFFFF when cancelled; during the menu the item
// under the pointer.
extern uint16_t& g_menuResult;

// Step machine: splits items into the item list, then runs the menu; 1 on
// the frame on which it has closed.
uint32_t SelectMenu(const char* items);
// Step machine over the item list filled by the caller; 1 when closed,
// 0 on every call while the list is empty.
uint32_t RunMenu();
// The menu place back at column 35, row 220.
void ResetMenuPosition();
// Highlights the item in g_menuResult; its hit rectangle in columns and
// design pixels.
void HighlightMenuItem(int16_t left, int16_t top, int16_t right, int16_t bottom);

// The bar paint lays under highlighted item i of n bytes, from the item
// slot m.
RECT MenuItemBar(const TEXTSLOT& m, int item, size_t n);
// The area of the highlighted item: saved before its bar is drawn, and the
// bar itself, so nothing of a bar outlives the highlight. False when item
// is not the one highlighted.
bool GetMenuHighlightArea(int item, RECT* out);

// The item list as the simulation fills it (SetMenuItemList).
MenuItemList& MenuItemListSink();
