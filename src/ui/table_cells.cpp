// The beauty contest's cell table: per column a label ("A:") and a value
// (a number, a percentage or a text) at offsets from one rectangle. Labels
// take the A cells, numbers the digit cells, percentages the number cells
// and texts the word cells, so that ten tables of seven columns all show.
#include <cstring>

#include "gfx/pic_kind.h"
#include "sim/data_area.h"
#include "text/boxed_fields.h"
#include "text/text_helpers.h"
#include "ui/item_pages.h"
#include "ui/param_list.h"

namespace {

constexpr uint8_t kCellPercent = 1, kCellText = 2;
// The word cells hold six bytes: a text is cut there on a whole character.
constexpr size_t kWordBytes = 6;
constexpr uint32_t kTableKind = 71;

TABLERECT g_tableRect = {};
TABLECOLUMN g_tableColumns[kTableColumns] = {};

int32_t LabelColumn(const TABLECOLUMN& c) { return g_tableRect.x + c.labelX; }
int32_t LabelRow(const TABLECOLUMN& c) { return g_tableRect.y + c.labelY; }
int32_t ValueColumn(const TABLECOLUMN& c) { return g_tableRect.x + c.valueX; }
int32_t ValueRow(const TABLECOLUMN& c) { return g_tableRect.y + c.valueY; }

void PutLabel(const TABLECOLUMN& c, char label) {
  const char text[3] = {label, ':', '\0'};
  PutTableCellA(LabelColumn(c), LabelRow(c), text);
}

void PutText(const TABLECOLUMN& c, const char* text) {
  char cut[kWordBytes + 1];
  CopyTextLimited(text, cut, sizeof cut);
  PutTableWord(LabelColumn(c), LabelRow(c), cut);
}

}  // namespace

void SetTableLayout(const TABLERECT* rect, const TABLECOLUMN* columns) {
  if (rect) g_tableRect = *rect;
  if (columns) std::memcpy(g_tableColumns, columns, sizeof g_tableColumns);
}

void ShowTableFrame() {
  LoadPicKind(g_tableRect.x, g_tableRect.y, g_tableRect.w, g_tableRect.h, kTableKind);
}

void DrawTableCell(uint16_t column, char label, uint16_t value) {
  if (column >= kTableColumns) return;
  const TABLECOLUMN& c = g_tableColumns[column];
  if (c.kind == kCellText) {
    PutText(c, AreaText(value));
    return;
  }
  PutLabel(c, label);
  char text[kFmtBytes];
  if (c.kind == kCellPercent) {
    g_fmtNumber = value;
    g_fmtStyle = kFmtPercent;
    FormatNumber(text);
    TrimLeadingSpaces(text);
    PutTableNumber(ValueColumn(c), ValueRow(c), text);
    return;
  }
  std::memcpy(text, NumberToDigits(value), 6);
  BlankLeadingZeros(text);
  TrimLeadingSpaces(text);
  PutTableDigits(ValueColumn(c), ValueRow(c), text);
}

void DrawTableCell(uint16_t column, char label, const char* text) {
  if (column >= kTableColumns) return;
  const TABLECOLUMN& c = g_tableColumns[column];
  if (c.kind == kCellText) {
    PutText(c, text);
    return;
  }
  PutLabel(c, label);
  char cut[kWordBytes + 1];
  CopyTextLimited(text, cut, sizeof cut);
  PutTableWord(ValueColumn(c), ValueRow(c), cut);
}
