// The schedule table's cells in the data area, shared by the planner and
// the executor; every write also redraws the cell through the grid.
#pragma once

#include <cstdint>

uint16_t ScheduleCellOffset(uint32_t row, uint32_t column);
uint16_t ReadScheduleCell(uint32_t row, uint32_t column);
void WriteScheduleCell(uint32_t row, uint32_t column, uint16_t value);
// A date column: the text goes into the DATETEXT the cell names.
void WriteScheduleDate(uint32_t row, uint32_t column, const char* text);
// The grid bound to the table (columns, kinds, caption, cells), not opened.
void BindScheduleColumns();
