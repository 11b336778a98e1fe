// Item pages: the info panel of one item or job row, the lesson-fee panels
// of the planner, category icons, and the beauty contest's cell table.
#pragma once

#include <cstdint>

#include "sim/page_desc.h"

// The slot tables and the layout modes of the item-page texts: 0 item
// panels (placed by the shop's position), 1 job panels, 2 lesson fees.
enum : uint8_t { kPanelItems = 0, kPanelJobs = 1, kPanelFees = 2 };

// Where the shop's next item panel goes: column p / 5, row p mod 5 of its
// grid. The shop sets it before each OpenItemRow.
extern uint16_t& g_itemPanelPosition;

// Slot counter back to the first slot (before a list's rows are opened).
void ResetItemPanel();
void SelectItemPage(uint16_t category);
// 2 when row is past the category's count, else draws the panel and 0.
uint32_t OpenItemRow(uint16_t category, uint16_t row);
void SelectJobPage(uint16_t category);
uint32_t OpenJobRow(uint16_t category, uint16_t row);
void DrawStatPanels();
// item: data-area offset of an item row.
void DrawItemIconAt(uint16_t item, uint16_t x, uint16_t y);
// The category icon of an item row: 1..38 by its name, 22 when none.
uint16_t ItemIconOf(uint16_t item);

// The cell table: a rectangle and seven column descriptors whose positions
// are offsets from it (columns and rows).
struct TABLERECT {
  uint16_t x, y, w, h;
};
struct TABLECOLUMN {
  uint8_t kind, spare, labelX, labelY, valueX, valueY;
};
constexpr uint32_t kTableColumns = 7;
void SetTableLayout(const TABLERECT* rect, const TABLECOLUMN* columns);
void ShowTableFrame();
// Kind 1 a percentage, kind 2 the text at data-area offset value, other
// kinds a number.
void DrawTableCell(uint16_t column, char label, uint16_t value);
// A text of the program's own; it shows where the column's kind puts its
// text (kind 2) or its value (other kinds).
void DrawTableCell(uint16_t column, char label, const char* text);
