// What the replay benchmarks share: the game thread's CPU clock (the stand-in
// backends between replays are qvtest::InstallStandInBackends).
#pragma once

#include <time.h>

#include "support/replay.h"

namespace benchreplay {

// The benchmarks never look at the shown picture.
inline qvtest::ReplayOptions Unwatched() {
  qvtest::ReplayOptions o;
  o.keepShown = false;
  return o;
}

// The game's thread: the sound worker idles on the silent device, and the
// sample-set writer's worker threads may still spin after the start.
inline double CpuSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + ts.tv_nsec / 1e9;
}

}  // namespace benchreplay
