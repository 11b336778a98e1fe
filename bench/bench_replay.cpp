// The replay support run headless for a fixed number of frames from frame
// state 0 (today the title waits): CPU per frame and virtual time per frame.
// The start (the program folder, InitInstance, the work memory) is not
// measured.
#include <benchmark/benchmark.h>
#include <time.h>

#include <memory>

#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "support/replay.h"

namespace {

// The game's thread: the sound worker idles on the silent device, and the
// sample-set writer's worker threads may still spin after the start.
double CpuSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + ts.tv_nsec / 1e9;
}

// A replay puts back the backends it found; these stand in between runs.
void InstallBackends() {
  static plat::HeadlessHost host;
  static plat::VirtualClock clock;
  static plat::NullAudioDevice audio;
  audio.keep = false;
  plat::SetHost(&host);
  plat::SetClock(&clock);
  plat::SetAudioDevice(&audio);
}

void BM_ReplayFrames(benchmark::State& state) {
  InstallBackends();
  const auto frames = static_cast<uint32_t>(state.range(0));
  double cpu = 0, virtualMs = 0;
  int64_t runs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto replay = std::make_unique<qvtest::Replay>(qvtest::ReplayScript{});
    if (!replay->Started()) {
      state.SkipWithError("the program did not start");
      return;
    }
    state.ResumeTiming();
    double c0 = CpuSeconds();
    replay->RunFrames(frames);
    cpu += CpuSeconds() - c0;
    virtualMs += replay->ElapsedMs();
    ++runs;
    state.PauseTiming();
    replay.reset();
    state.ResumeTiming();
  }
  double total = static_cast<double>(frames) * static_cast<double>(runs);
  state.counters["cpu_us_per_frame"] = cpu * 1e6 / total;
  state.counters["virtual_ms_per_frame"] = virtualMs / total;
}

}  // namespace

BENCHMARK(BM_ReplayFrames)->Arg(2000)->Iterations(3)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
