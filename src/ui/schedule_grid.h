// The schedule grid: a table of cells in standard window 4, each column of
// one kind, bound to a caller's cell values. Every cell operation acts on
// the cell named by g_gridColumn and g_gridRow.
#pragma once

#include <cstdint>

// Cell kinds.
enum : uint16_t {
  kCellHidden = 0, kCellText = 1, kCellNumber = 2, kCellMoney = 3, kCellDate = 4,
  kCellStateText = 5,
};

// The current cell; before SetGridColumns, the column and row counts.
extern uint16_t& g_gridColumn;
extern uint16_t& g_gridRow;
// The value of the current cell in and out of the grid; for a date cell
// the data-area offset of its DATETEXT.
extern uint32_t& g_gridCellValue;

// widths (columns, 0 hides) and kinds, one per column; the arrays and the
// title stay owned by the caller.
void SetGridColumns(const uint16_t* widths, const uint16_t* kinds, const char* title);
// values: data-area offset of the row-major u16 cell array.
void SetGridValues(uint16_t values);
void OpenGrid();
void CloseGrid();
// Stores g_gridCellValue into the current cell; redraws it while open. A
// current cell outside the grid is neither read nor written.
void RedrawGridCell();
void GetGridCell();
void RedrawAllGridCells();
