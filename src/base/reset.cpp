#include "base/reset.h"

#include <cstring>

#include "base/input.h"
#include "base/mouse_cells.h"
#include "base/pump.h"
#include "base/report.h"
#include "base/run_home.h"
#include "base/surfaces.h"
#include "base/timer.h"
#include "platform/signals.h"

void ResetBaseState() {
  g_quitting = 0;
  g_quitReceived = false;
  StopFrameTimer();  // before the homes the tick thread shares
  ResetRunHomes(RunLayer::kBase);
  ClearWaitTicks();
  SetWait2Ticks(0);
  SetLineWaitTicks(0);
  SetTalkWaitTicks(0);
  g_lineWaitStep = 0;
  g_tickCount = 0;
  g_morphTick = 0;
  g_timerBusy = 0;
  std::memset(g_effectSlots, 0, sizeof g_effectSlots);
  uint32_t unused;
  TakeWaitDeadline(&unused);
  TakeFrameMoved();
  plat::ClearQuitSignal();
  g_dirtyRect = {kScreenW, kScreenH, 0, 0, 0};
  g_bevelRect = RECT{};
  g_spriteUnion = RECT{};
  g_fullRefresh = 0;
  g_blinkPhase = 0;
  ResetInputState();
  ResetMouseCells();
  ForgetShownReports();
}
