#include "fuzz_support.h"

#include "platform/clock.h"
#include "platform/headless.h"

void FuzzInstallHeadless() {
  static plat::HeadlessHost host;
  static plat::VirtualClock clock;
  host.boxes.clear();
  host.events.clear();
  plat::SetHost(&host);
  plat::SetClock(&clock);
}
