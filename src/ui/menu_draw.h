// The drawn menu: its layout from the place, the box and its texts, the
// highlight and the close. Shared by the menu's step machines.
#pragma once

#include <cstdint>

// Columns for x and widths, design pixels for y and heights.
struct MenuLayout {
  int16_t x, y;
  uint16_t rows;    // shown rows
  int16_t boxW;     // text width + 2
  int16_t boxH;     // rows x 18 + 33
  int16_t saveW;    // text width + 4
};

// Corrects the place until the menu fits the screen (stored back) and
// returns the layout there.
MenuLayout LayOutMenu();
// Saves the area, draws the box, the mark and the item texts.
void DrawMenu();
// Puts the screen under the menu back, for a redraw elsewhere.
void EraseMenu();
// Frees the texts, drops the highlight, the box and the saved area.
void CloseMenu();
void SetMenuMarkLit(bool lit);
// Takes the highlight away (its area back on screen).
void ClearMenuHighlight();
// No item highlighted, nothing restored (a new menu).
void ForgetMenuHighlight();
