#include "fuzz_support.h"

#include <cstdio>

#include "base/report.h"
#include "platform/clock.h"
#include "platform/headless.h"

void FuzzInstallHeadless() {
  static plat::HeadlessHost host;
  static plat::VirtualClock clock;
  // libFuzzer took the stream stderr named at its start, and the sanitizers
  // write to the descriptor: only the game prints through the variable.
  static const bool quiet = [] {
    if (std::FILE* f = std::fopen("/dev/null", "w")) stderr = f;
    return true;
  }();
  (void)quiet;
  host.boxes.clear();
  host.events.clear();
  plat::SetHost(&host);
  plat::SetClock(&clock);
  ForgetShownReports();
}
