// The schedule table's rows: the period dates, the lesson days and the
// cells the planner and the executor write. Cells are kept in the data
// area (so a save holds the plan) and shown through the grid.
#include <cstring>

#include "base/run_home.h"
#include "scenes/month/planner.h"
#include "scenes/month/schedule_cells.h"
#include "platform/big5.h"
#include "sim/calendar.h"
#include "sim/data_area.h"
#include "ui/schedule_grid.h"
#include "ui/windows.h"

namespace {

// Both arrays are indexed by column and must stay in step. The column of width 0 is also the one
// of kind kCellHidden, so the table stores a value there without giving it room on screen.
const uint16_t kColumnWidths[kScheduleColumns] = {5, 5, 6, 6, 10, 12, 0, 3, 3};
const uint16_t kColumnKinds[kScheduleColumns] = {kCellDate,      kCellDate, kCellMoney,
                                                 kCellMoney,     kCellStateText, kCellText,
                                                 kCellHidden,    kCellNumber,    kCellNumber};

// The scratch dates of the row in hand.
struct Run {
  char startText[kDateTextBytes] = {};
  char scratchText[kDateTextBytes] = {};
};
RunHome<Run> g_run{RunLayer::kGameScenes};

// The period start is an offset in days from the current date record, not a stored date. Callers
// also rely on AddDaysToDate leaving g_calendar2 set to the date it reached: CountLessonDays reads
// the holiday flag straight after this call.
void StartDateOfPeriod(char* out) {
  ReadDateAt(g_currentDateRec, out);
  AddDaysToDate(out, g_periodStartDay);
}

}  // namespace

uint16_t ScheduleCellOffset(uint32_t row, uint32_t column) {
  // Cells are 16-bit words laid out row by row from the base that g_gridDir names. With nine
  // columns, row 1, column 2 lies 2 * (9 * 1 + 2) = 22 bytes past the base.
  return static_cast<uint16_t>(Peek16(g_gridDir) + 2 * (kScheduleColumns * row + column));
}

uint16_t ReadScheduleCell(uint32_t row, uint32_t column) {
  // An index out of range reads as 0, which a caller cannot tell from a cell that holds 0.
  if (row >= kPeriods || column >= kScheduleColumns) return 0;
  return Peek16(ScheduleCellOffset(row, column));
}

// Besides storing the value, this moves the grid's current row and column to the cell, since
// RedrawGridCell takes no arguments. Code that depends on g_gridRow or g_gridColumn must set them
// again after a write elsewhere.
void WriteScheduleCell(uint32_t row, uint32_t column, uint16_t value) {
  if (row >= kPeriods || column >= kScheduleColumns) return;
  Poke16(ScheduleCellOffset(row, column), value);
  g_gridColumn = static_cast<uint16_t>(column);
  g_gridRow = static_cast<uint16_t>(row);
  g_gridCellValue = value;
  RedrawGridCell();
}

// A date cell holds the offset of a text record, not the date itself. The text goes into that
// record and the unchanged offset is written back, purely to have the cell redrawn. With an offset
// of 0 no text is stored.
void WriteScheduleDate(uint32_t row, uint32_t column, const char* text) {
  if (row >= kPeriods || column > kColEnd) return;
  const uint16_t at = ReadScheduleCell(row, column);
  if (at) WriteDateAt(at, text);
  WriteScheduleCell(row, column, at);
}

void BindScheduleColumns() {
  g_gridColumn = kScheduleColumns;
  g_gridRow = kPeriods;
  SetGridColumns(kColumnWidths, kColumnKinds,
                 B5("開始  結束   賺取   費用   行程內容　　　說  明     天數工日"));
  SetGridValues(Peek16(g_gridDir));
}

void OpenPeriodGrid() {
  BindScheduleColumns();
  g_openWindowId = kWinSchedule;
  OpenGrid();
}

// Walks the period on the shared scratch date and counts the days that are not holidays. The flag
// is tested before the step, so the first day counts: three days with a holiday on the second give
// 2. The scratch date ends one day past the period.
void CountLessonDays() {
  g_lessonDays = 0;
  if (g_periodDays == 0) return;
  StartDateOfPeriod(g_run.scratchText);
  for (uint16_t i = 0; i < g_periodDays; ++i) {
    if (!g_calendar2.holiday) ++g_lessonDays;
    AddDaysToDate(g_run.scratchText, 1);
  }
}

void SetPeriodDates() {
  const uint32_t row = g_periodRow;
  // The start date needs its own buffer because CountLessonDays overwrites the scratch one.
  StartDateOfPeriod(g_run.startText);
  CountLessonDays();
  WriteScheduleDate(row, kColStart, g_run.startText);
  WriteScheduleCell(row, kColLessonDays, g_lessonDays);
  WriteScheduleCell(row, kColDays, g_periodDays);
  std::memcpy(g_run.scratchText, g_run.startText, kDateTextBytes);
  // The end date is inclusive: 10 days from the 1st end on the 10th. A period of no days ends on
  // its start date, which also keeps the subtraction from wrapping.
  AddDaysToDate(g_run.scratchText, g_periodDays > 0 ? g_periodDays - 1u : 0u);
  WriteScheduleDate(row, kColEnd, g_run.scratchText);
  std::memcpy(g_run.scratchText, g_run.startText, kDateTextBytes);
}

void ClearPeriodRow() {
  // Starting at the wage column spares the date cells. Zeroing them would lose the offsets of
  // their text records, and WriteScheduleDate could no longer store a date.
  for (uint32_t c = kColWage; c < kScheduleColumns; ++c) WriteScheduleCell(g_gridRow, c, 0);
}

void ClearCurrentPeriodRow() {
  g_gridRow = static_cast<uint16_t>(g_periodRow);
  ClearPeriodRow();
}

// SetPeriodDates works from the period globals, so they are borrowed for each row in turn and the
// planner's own values are put back at the end. The grid's current row and column are not
// restored.
void ResetPeriodRows() {
  const uint32_t row = g_periodRow, start = g_periodStartDay;
  const uint16_t days = g_periodDays, lessonDays = g_lessonDays;
  for (uint32_t r = 0; r < kPeriods; ++r) {
    g_periodRow = r;
    g_periodStartDay = PeriodStartDays[r];
    g_periodDays = PeriodLengths[r];
    // Clearing comes first, because it also zeroes the day counts that SetPeriodDates then fills
    // in.
    ClearCurrentPeriodRow();
    SetPeriodDates();
  }
  g_periodRow = row;
  g_periodStartDay = start;
  g_periodDays = days;
  g_lessonDays = lessonDays;
}

void RedrawPeriodRow() {
  const uint32_t row = g_periodRow;
  // This must run before the cells below are written, since it recounts g_lessonDays for the row.
  SetPeriodDates();
  WriteScheduleCell(row, kColWage, g_periodWage);
  WriteScheduleCell(row, kColCost, g_periodCost);
  WriteScheduleCell(row, kColActivity, g_periodCode);
  WriteScheduleCell(row, kColExplain, g_periodActivity);
  WriteScheduleCell(row, kColVariant, g_periodVariant);
  WriteScheduleCell(row, kColDays, g_periodDays);
  WriteScheduleCell(row, kColLessonDays, g_lessonDays);
}
