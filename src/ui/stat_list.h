// The stat list: the current person's stat rows with label, value and
// gauge, scrolled so that the current row is visible.
#pragma once

#include <cstdint>

// The current stat row of the selected person.
extern uint16_t& g_statRow;

// x column, y in 8-pixel units (clamped to 0..48), count visible rows.
void OpenStatList(uint16_t x, uint16_t y, uint16_t count);
void SetStatListPlace(uint16_t x, uint16_t y, uint16_t count);
uint16_t GetStatListFirst();
void SetStatListFirst(uint16_t n);
// Makes row current; its label text and value.
void GetStatRow(uint16_t row, const char** text, uint16_t* value);
// Stores the low word of g_gridCellValue as the current row's value and
// shows it.
void DrawStatRow();
void RefreshStatRow();
void RefreshStatRowPlain();
void DrawStatRowInWindow();

// Makes the stat list the receiver of the stat engine's change notices.
void InstallStatList();
