// The idle game loop on the desktop backend (offscreen): frames per second
// and CPU seconds used per second, with the 1 ms wait and without it.
#include <benchmark/benchmark.h>
#include <time.h>

#include <cstdlib>
#include <memory>

#include "app/frame.h"
#include "base/pump.h"
#include "platform/clock.h"
#include "platform/desktop.h"
#include "res/resources.h"

namespace {

double Seconds(clockid_t id) {
  timespec ts{};
  clock_gettime(id, &ts);
  return static_cast<double>(ts.tv_sec) + ts.tv_nsec / 1e9;
}

plat::Host& DesktopHost() {
  static std::unique_ptr<plat::Host> host = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "bench_frame_loop";
    static char* argv[] = {name, nullptr};
    auto h = plat::CreateDesktopHost(argc, argv, GameWindowResources());
    plat::SetHost(h.get());
    plat::SetClock(&plat::RealClock());
    h->ShowWindow();
    return h;
  }();
  return *host;
}

void IdleLoop(benchmark::State& state, bool wait) {
  DesktopHost();
  g_frameState = 16;  // a state with no work: the loop itself is measured
  for (auto _ : state) {
    double wall0 = Seconds(CLOCK_MONOTONIC), cpu0 = Seconds(CLOCK_PROCESS_CPUTIME_ID);
    int64_t frames = 0;
    while (Seconds(CLOCK_MONOTONIC) - wall0 < 1.0) {
      PumpEvents(wait);
      RunFrame(nullptr);
      ++frames;
    }
    double wall = Seconds(CLOCK_MONOTONIC) - wall0, cpu = Seconds(CLOCK_PROCESS_CPUTIME_ID) - cpu0;
    state.counters["frames_per_s"] = static_cast<double>(frames) / wall;
    state.counters["cpu_s_per_s"] = cpu / wall;
  }
}

void BM_IdleLoopWith1msWait(benchmark::State& state) { IdleLoop(state, true); }
void BM_IdleLoopWithoutWait(benchmark::State& state) { IdleLoop(state, false); }
BENCHMARK(BM_IdleLoopWith1msWait)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleLoopWithoutWait)->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
