// Item pages: the info panel of one item or job row, the lesson-fee panels
// of the planner, category icons, and the beauty contest's cell table.
#pragma once

#include <cstdint>

// Field kinds of a page.
enum : uint32_t {
  kFieldNone = 0, kFieldName = 1, kFieldNeeds = 2, kFieldPrice = 3, kFieldEffect = 4,
  kFieldAge = 6, kFieldNote = 7,
};
constexpr uint32_t kMaxPageFields = 10;

struct ITEMPAGEFIELD {
  uint32_t kind;
  const char* caption;
};
// A page: what one row of its kind holds and how it is shown.
struct ITEMPAGEDESC {
  const char* title;
  uint32_t fieldCount;
  uint32_t rowWords;
  ITEMPAGEFIELD fields[kMaxPageFields];
};

void ResetItemPanel();
void SelectItemPage(uint16_t category);
// 2 when row is past the category's count, else draws the panel and 0.
uint32_t OpenItemRow(uint16_t category, uint16_t row);
void SelectJobPage(uint16_t category);
uint32_t OpenJobRow(uint16_t category, uint16_t row);
void DrawStatPanels();
// item: data-area offset of an item row.
void DrawItemIconAt(uint16_t item, uint16_t x, uint16_t y);

// The cell table: a rectangle and seven column descriptors whose positions
// are offsets from it.
struct TABLERECT {
  uint16_t x, y, w, h;
};
struct TABLECOLUMN {
  uint8_t kind, spare, labelX, labelY, valueX, valueY;
};
constexpr uint32_t kTableColumns = 7;
void SetTableLayout(const TABLERECT* rect, const TABLECOLUMN* columns);
void ShowTableFrame();
// Kind 1 a percentage, other kinds a number; a text cell (kind 2) takes
// its text.
void DrawTableCell(uint16_t column, char label, uint16_t value);
void DrawTableCell(uint16_t column, char label, const char* text);
