#include "base/reset.h"

#include <cstring>

#include "base/input.h"
#include "base/mouse_cells.h"
#include "base/pump.h"
#include "base/timer.h"
#include "platform/signals.h"

void ResetBaseState() {
  g_quitting = 0;
  g_quitReceived = false;
  StopFrameTimer();
  g_waitTicks = 0;
  g_wait2Ticks = 0;
  g_lineWaitTicks = 0;
  g_talkWaitTicks = 0;
  g_lineWaitStep = 0;
  g_tickCount = 0;
  g_morphTick = 0;
  g_timerBusy = 0;
  std::memset(g_effectSlots, 0, sizeof g_effectSlots);
  uint32_t unused;
  TakeWaitDeadline(&unused);
  plat::ClearQuitSignal();
  ResetInputState();
  ResetMouseCells();
}
