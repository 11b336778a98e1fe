#include "base/reset.h"

#include "base/run_home.h"
#include "base/timer.h"
#include "platform/signals.h"

void ResetBaseState() {
  StopFrameTimer();  // before the homes the tick thread shares
  ResetRunHomes(RunLayer::kBase);
  plat::ClearQuitSignal();
}
