#include "base/reset.h"

#include "base/run_home.h"
#include "base/timer.h"
#include "base/work_memory.h"
#include "platform/signals.h"

void ResetBaseState() {
  StopFrameTimer();  // before the homes the tick thread shares
  // A run cut short leaves its blocks: the next one starts from fresh ones.
  FreeWorkBlocks();
  ResetRunHomes(RunLayer::kBase);
  plat::ClearQuitSignal();
}
