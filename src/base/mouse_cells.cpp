/*
 * Turns the mouse position into cells and times the repeat of a held button. Both PollMouseCell
 * and GetMouseCell refresh the shared cell through UpdateCell; GetMouseCell also stores it for
 * GetLastMouseCell and adds the offset to what it hands out.
 */
#include "base/mouse_cells.h"

#include <algorithm>

#include "base/input.h"
#include "base/run_home.h"
#include "base/timer.h"

namespace {

struct Run {
  uint16_t mouseCellX = 0;
  uint16_t mouseCellY = 0;
  uint16_t lastCellX = 0;
  uint16_t lastCellY = 0;
  uint16_t cellOffsetX = 0;
  uint16_t cellOffsetY = 0;
  uint16_t pollWord = 0;
};
RunHome<Run> g_run{RunLayer::kBase};

}  // namespace

uint16_t& g_mouseCellX = g_run.mouseCellX;
uint16_t& g_mouseCellY = g_run.mouseCellY;

namespace {

void UpdateCell() {
  // An x of 100 gives column 12; a negative x gives 0.
  g_mouseCellX = static_cast<uint16_t>(std::clamp(g_mouseX >> 3, 0, 96));
  g_mouseCellY = static_cast<uint16_t>(std::clamp(g_mouseY, 0, 568));
}

}  // namespace

bool NoButtonHeld() { return g_leftButton == 0 && g_rightButton == 0; }
void StartRepeatDelay() { SetWaitTicks(13); }
// Releasing both buttons ends the delay early, without waiting out the 13 ticks.
bool RepeatDelayOver() { return NoButtonHeld() || IsWaitOver(); }

void PollMouseCell() {
  g_run.pollWord = 2;
  UpdateCell();
  g_run.pollWord = 1;
}

void ResetMousePoll() { g_run.pollWord = 0; }

void GetMouseCell(uint16_t* column, uint16_t* row) {
  g_run.pollWord = 2;
  UpdateCell();
  g_run.lastCellX = g_mouseCellX;
  g_run.lastCellY = g_mouseCellY;
  // The offset goes only into the result, and the sum wraps at 16 bits: an offset of 0xFFFF turns
  // column 12 into 11.
  if (column) *column = static_cast<uint16_t>(g_run.lastCellX + g_run.cellOffsetX);
  if (row) *row = static_cast<uint16_t>(g_run.lastCellY + g_run.cellOffsetY);
  g_run.pollWord = 1;
}

void GetLastMouseCell(uint16_t* x, uint16_t* y) {
  if (x) *x = g_run.lastCellX;
  if (y) *y = g_run.lastCellY;
}

uint16_t GetMousePollState() { return g_run.pollWord; }

void SetMouseCellOffset(uint16_t x, uint16_t y) {
  g_run.cellOffsetX = x;
  g_run.cellOffsetY = y;
}
