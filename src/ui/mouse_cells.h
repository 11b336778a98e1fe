// The scenes' side of the input: button tests, the repeat delay, mouse
// cells (8-pixel columns, pixel rows) and the click-or-Enter wait.
#pragma once

#include <cstdint>

extern uint16_t g_mouseCellX, g_mouseCellY;

bool NoButtonHeld();
void StartRepeatDelay();
bool RepeatDelayOver();

void PollMouseCell();
void ResetMousePoll();
void GetMouseCell(uint16_t* column, uint16_t* row);
void GetLastMouseCell(uint16_t* x, uint16_t* y);
uint16_t GetMousePollState();
void SetMouseCellOffset(uint16_t x, uint16_t y);

// 0 while waiting, 1 once a button is held or Enter is down.
uint32_t BlinkCueStep(int32_t column, int32_t row);
// Clears every held button and key (the window lost the focus).
void ClearHeldInput();
