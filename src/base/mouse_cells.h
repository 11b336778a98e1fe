// The scenes' side of the input: button tests, the repeat delay and mouse
// cells (8-pixel columns, pixel rows).
#pragma once

#include <cstdint>

extern uint16_t &g_mouseCellX, &g_mouseCellY;

bool NoButtonHeld();
void StartRepeatDelay();
bool RepeatDelayOver();

void PollMouseCell();
void ResetMousePoll();
void GetMouseCell(uint16_t* column, uint16_t* row);
void GetLastMouseCell(uint16_t* x, uint16_t* y);
uint16_t GetMousePollState();
void SetMouseCellOffset(uint16_t x, uint16_t y);
// Clears every held button and key (the window lost the focus).
void ClearHeldInput();
