#include "base/mouse_cells.h"

#include <algorithm>

#include "base/input.h"
#include "base/timer.h"

uint16_t g_mouseCellX = 0, g_mouseCellY = 0;

namespace {

uint16_t g_lastCellX = 0, g_lastCellY = 0;
uint16_t g_cellOffsetX = 0, g_cellOffsetY = 0;
uint16_t g_pollWord = 0;

void UpdateCell() {
  g_mouseCellX = static_cast<uint16_t>(std::clamp(g_mouseX >> 3, 0, 96));
  g_mouseCellY = static_cast<uint16_t>(std::clamp(g_mouseY, 0, 568));
}

}  // namespace

bool NoButtonHeld() { return g_leftButton == 0 && g_rightButton == 0; }
void StartRepeatDelay() { SetWaitTicks(13); }
bool RepeatDelayOver() { return NoButtonHeld() || IsWaitOver(); }

void PollMouseCell() {
  g_pollWord = 2;
  UpdateCell();
  g_pollWord = 1;
}

void ResetMousePoll() { g_pollWord = 0; }

void GetMouseCell(uint16_t* column, uint16_t* row) {
  g_pollWord = 2;
  UpdateCell();
  g_lastCellX = g_mouseCellX;
  g_lastCellY = g_mouseCellY;
  if (column) *column = static_cast<uint16_t>(g_lastCellX + g_cellOffsetX);
  if (row) *row = static_cast<uint16_t>(g_lastCellY + g_cellOffsetY);
  g_pollWord = 1;
}

void GetLastMouseCell(uint16_t* x, uint16_t* y) {
  if (x) *x = g_lastCellX;
  if (y) *y = g_lastCellY;
}

uint16_t GetMousePollState() { return g_pollWord; }

void SetMouseCellOffset(uint16_t x, uint16_t y) {
  g_cellOffsetX = x;
  g_cellOffsetY = y;
}

void ResetMouseCells() {
  g_mouseCellX = g_mouseCellY = 0;
  g_lastCellX = g_lastCellY = 0;
  g_cellOffsetX = g_cellOffsetY = 0;
  g_pollWord = 0;
}
