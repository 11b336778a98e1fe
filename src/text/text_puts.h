// The puts of the paint-time texts: each copies a text into its group's
// buffer, stores the slot record and sets the group's overlay bit. Columns
// are 8-pixel units, rows pixels of the 640 x 400 area (y + 40).
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/rect.h"
#include "base/surfaces.h"
#include "text/text_helpers.h"

// X = sc(column x 8), Y = sc(row + 40).
inline int32_t PutX(int32_t column) { return ScaleToScreen(column * 8); }
inline int32_t PutY(int32_t row) { return ScaleToScreen(row + 40); }
// Copies at most maxBytes of text (and never more than size - 1) and a NUL.
// Returns the bytes copied.
size_t CopyText(char* buf, size_t size, const char* text, size_t maxBytes = SIZE_MAX);
// Adds (l, t)-(r, b) to the dirty rectangle.
void AddDirty(int32_t l, int32_t t, int32_t r, int32_t b);

// New game and naming.
void PutNameKeyLabel(int32_t column, int32_t row, const char* text);
void PutNewGameLine(int32_t column, int32_t row, const char* text);
void PutNewGameField(int32_t column, int32_t row, const char* text, uint32_t selector);
void PutNewGameYears();
void PutNameEntryMessage(int32_t x, int32_t y, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
void PutNameFieldA(int32_t column, int32_t row, const char* text);
void PutNameFieldB(int32_t column, int32_t row, const char* text);
// The screen x after the first bytes of text put at the name field's first
// cell, in the font the field is painted with.
int32_t NameFieldTextEnd(const char* text, size_t bytes);

// Narration, menu items and the calendar grid.
void PutNarrationLine(int32_t column, int32_t row, const char* text);
void PutMenuItemText(int32_t column, int32_t row, uint32_t item, const char* text);
void PutCalendarDayGrid();

// Status card.
void PutCardLevelLabel(int32_t column, int32_t row);
void PutCardLevel(int32_t column, int32_t row, const char* text);
void PutCardGoldLabel(int32_t column, int32_t row);
void PutCardValue(int32_t column, int32_t row, const char* text);
void PutCardTitle(int32_t column, int32_t row, const char* text);
void PutCardName(int32_t column, int32_t row, const char* text);

// Parameter and stat lists.
void PutParamValue0(int32_t column, int32_t row, const char* text);
void PutParamValue1(int32_t column, int32_t row, const char* text);
void PutParamValue2(int32_t column, int32_t row, const char* text);
void PutParamValue3(int32_t column, int32_t row, const char* text);
void PutParamValue4(int32_t column, int32_t row, const char* text);
void PutParamNumber(int32_t column, int32_t row, const char* text);
void PutParamLabel(int32_t column, int32_t row, const char* text);
void PutParamTitle(int32_t column, int32_t row, const char* text);
void PutStatValue(int32_t column, int32_t row, const char* text);
void PutStatSubValue(int32_t column, int32_t row, const char* text);

// Item pages (shifted by the item-page layout mode).
void PutItemNumber(int32_t column, int32_t row, const char* text);
void PutItemCellText(int32_t column, int32_t row, const char* text);

// The seven-line main text window.
struct MainWinOrigin {
  int32_t x = 0, y = 0;
  uint8_t count = 0;
};
extern MainWinOrigin& g_mainWinOrigin;
void TextMainWindow(int32_t column, int32_t row, const char* text);
// An empty line put at the window's top-left starts a page as a first
// character there does: the seven lines and the window's background are
// cleared and line 0 takes its slot. Anywhere else it does nothing.
void ClearMainWindowAtOrigin(int32_t column, int32_t row);
void ScrollMainWindow(int32_t column1, int32_t row1, int32_t column2, int32_t row2);

// The schedule table and the tournament bracket.
void TextSchedule(int32_t column, int32_t row, const char* text);
void PutBracketName(int32_t column, int32_t row, uint32_t highlight, const char* text);

// The picture under a pop-up menu: mode 0 save, 1 restore and free,
// 2 discard. out receives the stored rectangle on every path.
RECT* SLSelectMenu(RECT* out, const RECT* rect, uint32_t mode);

// Ring cursors (exposed for the tests).
struct PutRings {
  uint8_t statSub, stat, paramNumber, paramLabel, itemNumber, itemCell, bracket;
};
extern PutRings& g_putRings;

// The item-page layout mode (0 items, 1 jobs, 2 lesson fees): the item-page
// numbers and cells shift while it is 0.
extern uint8_t& g_itemPageLayoutMode;
