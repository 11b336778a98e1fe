// The beauty contest's cell table: per column a label ("A:") and a value
// (a number, a percentage or a text) at offsets from one rectangle. Labels
// take the A cells, numbers the digit cells, percentages the number cells
// and texts the word cells, so that ten tables of seven columns all show.
#include <cstring>

#include "base/run_home.h"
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

struct Run {
  TABLERECT tableRect = {};
  TABLECOLUMN tableColumns[kTableColumns] = {};
};
RunHome<Run> g_run{RunLayer::kUi};

int32_t LabelColumn(const TABLECOLUMN& c) { return g_run.tableRect.x + c.labelX; }
int32_t LabelRow(const TABLECOLUMN& c) { return g_run.tableRect.y + c.labelY; }
int32_t ValueColumn(const TABLECOLUMN& c) { return g_run.tableRect.x + c.valueX; }
int32_t ValueRow(const TABLECOLUMN& c) { return g_run.tableRect.y + c.valueY; }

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
  if (rect) g_run.tableRect = *rect;
  if (columns) std::memcpy(g_run.tableColumns, columns, sizeof g_run.tableColumns);
}

void ShowTableFrame() {
  LoadPicKind(g_run.tableRect.x, g_run.tableRect.y, g_run.tableRect.w, g_run.tableRect.h, kTableKind);
}

void DrawTableCell(uint16_t column, char label, uint16_t value) {
  if (column >= kTableColumns) return;
  const TABLECOLUMN& c = g_run.tableColumns[column];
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
  const TABLECOLUMN& c = g_run.tableColumns[column];
  if (c.kind == kCellText) {
    PutText(c, text);
    return;
  }
  PutLabel(c, label);
  char cut[kWordBytes + 1];
  CopyTextLimited(text, cut, sizeof cut);
  PutTableWord(ValueColumn(c), ValueRow(c), cut);
}
