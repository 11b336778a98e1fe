// Whole months played headless on virtual time, as the replay tests play
// them: CPU per game month of three rests, with the projection for the
// eight years (96 months; target under 10 s), and the whole game once (a
// new game to the day of fate and back at the title). The start of each
// game (the program folder, the title, the naming) is not measured.
#include <benchmark/benchmark.h>

#include <memory>

#include "replay_backends.h"
#include "support/play_driver.h"
#include "support/replay.h"

namespace {

using benchreplay::CpuSeconds;

void BM_RestMonth(benchmark::State& state) {
  qvtest::InstallStandInBackends();
  double cpu = 0, virtualMs = 0, frames = 0;
  int64_t months = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto replay = std::make_unique<qvtest::Replay>(qvtest::ReplayScript{}, benchreplay::Unwatched());
    playtest::Player player(*replay);
    if (!playtest::StartSkippedGame(*replay, player)) {
      state.SkipWithError(player.Failure().c_str());
      return;
    }
    // A daughter tired from a month of work.
    playtest::SetVitals({1000, 95, 60});
    const uint32_t frame0 = replay->Frame(), ms0 = replay->ElapsedMs();
    playtest::GameLog log;
    state.ResumeTiming();
    const double c0 = CpuSeconds();
    const bool played = playtest::PlayMonth(player, {2, 2, 2}, 0, &log);
    cpu += CpuSeconds() - c0;
    state.PauseTiming();
    if (!played || log.months != 1) {
      state.SkipWithError(player.Failure().c_str());
      return;
    }
    frames += replay->Frame() - frame0;
    virtualMs += replay->ElapsedMs() - ms0;
    ++months;
    replay.reset();
    state.ResumeTiming();
  }
  state.counters["cpu_s_per_month"] = cpu / months;
  state.counters["cpu_s_for_96_months"] = 96 * cpu / months;
  state.counters["frames_per_month"] = frames / months;
  state.counters["virtual_s_per_month"] = virtualMs / 1000 / months;
}

// The replay test's whole game: a job, a manners lesson and a rest every
// month.
void BM_WholeGame(benchmark::State& state) {
  qvtest::InstallStandInBackends();
  for (auto _ : state) {
    state.PauseTiming();
    auto replay = std::make_unique<qvtest::Replay>(qvtest::ReplayScript{}, benchreplay::Unwatched());
    playtest::Player player(*replay);
    if (!playtest::StartSkippedGame(*replay, player)) {
      state.SkipWithError(player.Failure().c_str());
      return;
    }
    playtest::GameLog log;
    state.ResumeTiming();
    const double c0 = CpuSeconds();
    const bool played = playtest::PlayToTheTitle(player, {1, 0, 2}, 2, &log);
    const double cpu = CpuSeconds() - c0;
    state.PauseTiming();
    if (!played) {
      state.SkipWithError(player.Failure().c_str());
      return;
    }
    state.counters["cpu_s"] = cpu;
    state.counters["months"] = log.months + log.festivals;
    state.counters["cpu_s_per_month"] = cpu / (log.months + log.festivals);
    state.counters["frames"] = replay->Frame();
    replay.reset();
    state.ResumeTiming();
  }
}

}  // namespace

BENCHMARK(BM_RestMonth)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeGame)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
