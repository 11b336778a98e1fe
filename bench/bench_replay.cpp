// The replay support run headless for a fixed number of frames from frame
// state 0 (today the title waits): CPU per frame and virtual time per frame.
// The start (the program folder, InitInstance, the work memory) is not
// measured.
#include <benchmark/benchmark.h>

#include <memory>

#include "replay_backends.h"
#include "support/replay.h"

namespace {

using benchreplay::CpuSeconds;

void BM_ReplayFrames(benchmark::State& state) {
  qvtest::InstallStandInBackends();
  const auto frames = static_cast<uint32_t>(state.range(0));
  double cpu = 0, virtualMs = 0;
  int64_t runs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto replay = std::make_unique<qvtest::Replay>(qvtest::ReplayScript{}, benchreplay::Unwatched());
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
