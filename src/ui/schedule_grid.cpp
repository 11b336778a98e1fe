// The schedule grid: columns of one kind each over a caller's block of u16
// cell values in the data area, drawn into the schedule's text group in
// standard window 4. A date cell holds the data-area offset of a DATETEXT
// and is exchanged through g_gridCellValue as the offset of another.
#include "ui/schedule_grid.h"

#include <vector>

#include "base/run_home.h"
#include "gfx/pic_kind.h"
#include "sim/data_area.h"
#include "text/text_helpers.h"
#include "text/text_puts.h"
#include "ui/param_list.h"
#include "ui/windows.h"

namespace {

constexpr uint32_t kGridPicture = 23;
constexpr int32_t kGridTop = 294;
constexpr int32_t kRowPitch = 18;
constexpr int32_t kTitleColumn = 2, kTitleRow = 301;
constexpr size_t kTextBytes = 99;
constexpr uint32_t kDateShown = 5;  // "mm/dd", after "yyyy/"

// The pointers are borrowed from the caller, while values is an offset into the data area, so cell
// contents are read afresh at each draw.
struct Grid {
  uint16_t columns = 6, rows = 10;
  const uint16_t* widths = nullptr;
  const uint16_t* kinds = nullptr;
  const char* title = nullptr;
  uint16_t values = 0;
  uint16_t open = 0;
  std::vector<uint16_t> offsets;  // text column of each cell from the box
};

struct Run {
  uint16_t gridColumn = 6;
  uint16_t gridRow = 10;
  uint32_t gridCellValue = 0;
  Grid grid;
};
RunHome<Run> g_run{RunLayer::kUi};

// The current cell's value address, or false when it lies outside the grid.
bool CurrentCell(uint32_t* at, uint16_t* kind) {
  const Grid& g = g_run.grid;
  // kinds is null until SetGridColumns has run. Inside the grid the address is row-major: values
  // 1000, 6 columns, row 2 and column 3 give 1000 + 2 * 15 = 1030.
  if (!g.kinds || g_gridColumn >= g.columns || g_gridRow >= g.rows) return false;
  *at = g.values + 2u * (static_cast<uint32_t>(g_gridRow) * g.columns + g_gridColumn);
  *kind = g.kinds[g_gridColumn];
  return true;
}

// Copies the text itself, not its offset; if either range falls outside the data area, nothing is
// written.
void CopyDate(uint32_t from, uint32_t to) {
  const DataView v = DataAreaView();
  if (!v.Has(from, kDateTextBytes) || !v.Has(to, kDateTextBytes)) return;
  for (uint32_t i = 0; i < kDateTextBytes; ++i) v.Put8(to + i, v.U8(from + i));
}

void LayOut() {
  Grid& g = g_run.grid;
  g.offsets.assign(g.columns, 0);
  uint16_t at = 0;
  for (uint16_t c = 0; c < g.columns; ++c) {
    g.offsets[c] = at;
    // A shown column is followed by one blank column, a hidden one takes no room: widths 10, 0, 4
    // give offsets 0, 11, 11.
    at = static_cast<uint16_t>(at + g.widths[c] + (g.widths[c] != 0 ? 1 : 0));
  }
}

// The cell's text in the line buffer; false when nothing is put.
bool CellText(uint16_t kind, uint16_t value) {
  switch (kind) {
    case kCellText:
      CopyTextLimited(AreaText(value), g_lineBuf, kTextBytes + 1);
      return true;
    case kCellNumber:
    case kCellMoney:
      // An amount of 0 leaves the cell blank, whereas a plain number cell prints its 0.
      if (kind == kCellMoney && value == 0) return false;
      g_fmtNumber = value;
      g_fmtStyle = kind == kCellMoney ? kFmtMoney : kFmtSigned;
      FormatNumber(g_lineBuf);
      return true;
    case kCellDate: {
      const DataView v = DataAreaView();
      if (!v.Has(value, kDateTextBytes)) return false;
      // Takes the last five bytes of the date text, which skips the year and its slash.
      for (uint32_t i = 0; i < kDateShown; ++i)
        g_lineBuf[i] = static_cast<char>(v.U8(value + kDateTextBytes - kDateShown + i));
      g_lineBuf[kDateShown] = '\0';
      return true;
    }
    case kCellStateText:
      CopyTextLimited(GetStateText(value), g_lineBuf, kTextBytes + 1);
      return true;
    default:
      return false;
  }
}

void DrawCell(uint16_t column, uint16_t row) {
  const Grid& g = g_run.grid;
  // offsets stays empty until LayOut has run, so this test also stops drawing before OpenGrid. A
  // hidden column is not drawn, though its values can still be read and stored.
  if (column >= g.offsets.size() || row >= g.rows || g.widths[column] == 0) return;
  const uint16_t value =
      Peek16(g.values + 2u * (static_cast<uint32_t>(row) * g.columns + column));
  if (!CellText(g.kinds[column], value)) return;
  // Row 2 is put at 294 + 36 + 26 = 356, and a cell with offset 11 at text column 13.
  TextSchedule(1 + g.offsets[column] + 1, kGridTop + kRowPitch * row + 26, g_lineBuf);
}

void DrawAllCells() {
  for (uint16_t r = 0; r < g_run.grid.rows; ++r)
    for (uint16_t c = 0; c < g_run.grid.columns; ++c) DrawCell(c, r);
}

}  // namespace

uint16_t& g_gridColumn = g_run.gridColumn;
uint16_t& g_gridRow = g_run.gridRow;
uint32_t& g_gridCellValue = g_run.gridCellValue;

void SetGridColumns(const uint16_t* widths, const uint16_t* kinds, const char* title) {
  g_run.grid.widths = widths;
  g_run.grid.kinds = kinds;
  g_run.grid.title = title;
  // The two globals hold the counts at this point and must be set before the call; afterwards they
  // are free to name the current cell.
  g_run.grid.columns = g_gridColumn;
  g_run.grid.rows = g_gridRow;
  // The old layout may not match the new columns, so DrawCell puts nothing until OpenGrid lays
  // them out again.
  g_run.grid.offsets.clear();
}

void SetGridValues(uint16_t values) { g_run.grid.values = values; }

void OpenGrid() {
  if (!g_run.grid.widths || !g_run.grid.kinds) return;
  g_run.grid.open = 1;
  OpenStandardWindow(kWinSchedule);
  // Must precede DrawAllCells, which skips every column that has no offset yet.
  LayOut();
  LoadPicKind(0, 0, 0, 0, kGridPicture);
  if (g_run.grid.title) TextSchedule(kTitleColumn, kTitleRow, g_run.grid.title);
  DrawAllCells();
}

void CloseGrid() {
  CloseStandardWindow(kWinSchedule);
  g_run.grid.open = 0;
}

void RedrawGridCell() {
  uint32_t at = 0;
  uint16_t kind = 0;
  if (!CurrentCell(&at, &kind)) return;
  // A date cell keeps its own offset; the text at g_gridCellValue is copied over the text the cell
  // points to. Other kinds store the low 16 bits of the value.
  if (kind == kCellDate) CopyDate(g_gridCellValue, Peek16(at));
  else Poke16(at, static_cast<uint16_t>(g_gridCellValue));
  // With the grid closed the value is still stored, and it shows at the next OpenGrid.
  if (g_run.grid.open) DrawCell(g_gridColumn, g_gridRow);
}

void GetGridCell() {
  uint32_t at = 0;
  uint16_t kind = 0;
  if (!CurrentCell(&at, &kind)) return;
  // For a date the caller first sets g_gridCellValue to the offset of a receiving buffer; the text
  // is copied there and the offset stays as it was.
  if (kind == kCellDate) CopyDate(Peek16(at), g_gridCellValue);
  else g_gridCellValue = Peek16(at);
}

// Needed after the caller changes the cell array directly, since nothing here watches those
// values.
void RedrawAllGridCells() {
  if (g_run.grid.open) DrawAllCells();
}
