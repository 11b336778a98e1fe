/*
 * Runs a blinking wait as a step function that is called repeatedly and keeps its position and
 * blink phase between calls until a button is held or Enter is down.
 */
#include "ui/blink_cue.h"

#include "base/input.h"
#include "base/mouse_cells.h"
#include "base/run_home.h"
#include "base/timer.h"
#include "ui/wait_icon.h"

namespace {

struct BlinkCue {
  uint8_t step = 0;
  int32_t column = 0, row = 0;
  uint8_t phase = 0;
};
RunHome<BlinkCue> g_run{RunLayer::kUi};

}  // namespace

uint32_t BlinkCueStep(int32_t column, int32_t row) {
  BlinkCue& c = g_run;
  if (c.step == 0) {
    c.column = column;
    c.row = row;
    WaitIconAll(column, row, 0);
    WaitIconAll(column, row, 3);
    SetWaitTicks(20);
    c.step = 1;
  }
  if (IsWaitOver()) {
    if (c.phase == 1) {
      WaitIconAll(c.column, c.row, 2);
      c.phase = 0;
    } else {
      WaitIconAll(c.column, c.row, 1);
      c.phase = 1;
    }
    SetWaitTicks(20);
  }
  if (NoButtonHeld() && g_lastKey != 13) return 0;
  WaitIconAll(c.column, c.row, 2);
  WaitIconAll(c.column, c.row, 4);
  // Step 0 lets the next call take a new column and row; during a wait the arguments are ignored.
  c.step = 0;
  return 1;
}
