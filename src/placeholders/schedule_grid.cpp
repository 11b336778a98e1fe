// Placeholder until the schedule grid is built: cells are neither kept
// nor drawn.
#include "ui/schedule_grid.h"

uint16_t g_gridColumn = 6;
uint16_t g_gridRow = 10;
uint32_t g_gridCellValue = 0;

void SetGridColumns(const uint16_t*, const uint16_t*, const char*) {}
void SetGridValues(uint16_t) {}
void OpenGrid() {}
void CloseGrid() {}
void RedrawGridCell() {}
void GetGridCell() { g_gridCellValue = 0; }
void RedrawAllGridCells() {}
