// The whole process at rest: the game's title and a new game's main screen
// (reached by a headless replay) run on the desktop backend, the real clock
// and SDL's audio (its dummy driver, which paces itself like a device) with
// the sound manager and the MIDI synthesizer started as at start-up and
// nothing playing. After the output has had time to rest, 10 s of wall time
// are measured: the process's CPU per second and that of its busiest thread
// (targets: at most 1 % of a core for the process, 0.2 % for any thread).
#include <benchmark/benchmark.h>
#include <dirent.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "app/app_globals.h"
#include "app/frame.h"
#include "app/main_frame.h"
#include "base/pump.h"
#include "base/timer.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/desktop.h"
#include "platform/headless.h"
#include "res/resources.h"
#include "sound/sound.h"
#include "support/play_driver.h"
#include "support/replay.h"

namespace {

double Seconds(clockid_t id) {
  timespec ts{};
  clock_gettime(id, &ts);
  return static_cast<double>(ts.tv_sec) + ts.tv_nsec / 1e9;
}

// Nanoseconds on a processor, by thread id, from the scheduler's counters.
std::map<std::string, double> ThreadCpu() {
  std::map<std::string, double> cpu;
  DIR* d = opendir("/proc/self/task");
  if (!d) return cpu;
  while (dirent* e = readdir(d)) {
    if (e->d_name[0] == '.') continue;
    std::string path = std::string("/proc/self/task/") + e->d_name + "/schedstat";
    if (FILE* f = std::fopen(path.c_str(), "r")) {
      unsigned long long ns = 0;
      if (std::fscanf(f, "%llu", &ns) == 1) cpu[e->d_name] = static_cast<double>(ns) / 1e9;
      std::fclose(f);
    }
  }
  closedir(d);
  return cpu;
}

std::string ThreadName(const std::string& tid) {
  char name[64] = "";
  if (FILE* f = std::fopen(("/proc/self/task/" + tid + "/comm").c_str(), "r")) {
    if (!std::fgets(name, sizeof name, f)) name[0] = 0;
    std::fclose(f);
  }
  std::string s = name;
  if (!s.empty() && s.back() == '\n') s.pop_back();
  return s;
}

plat::Host& DesktopHost() {
  static std::unique_ptr<plat::Host> host = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "bench_idle";
    static char* argv[] = {name, nullptr};
    auto h = plat::CreateDesktopHost(argc, argv, GameWindowResources());
    plat::SetHost(h.get());
    plat::SetClock(&plat::RealClock());
    h->ShowWindow();
    return h;
  }();
  return *host;
}

void Loop(double seconds) {
  const double wall0 = Seconds(CLOCK_MONOTONIC);
  while (Seconds(CLOCK_MONOTONIC) - wall0 < seconds) {
    PumpEvents(true);
    RunFrame(g_mainFrame);
  }
}

void IdleProcess(benchmark::State& state, bool mainScreen) {
  plat::Host& desktop = DesktopHost();
  static plat::VirtualClock standInClock;
  static plat::NullAudioDevice standInAudio;
  standInAudio.keep = false;
  plat::SetClock(&standInClock);
  plat::SetAudioDevice(&standInAudio);
  qvtest::Replay replay{qvtest::ReplayScript{}};
  playtest::Player player(replay);
  const bool there = mainScreen ? playtest::StartSkippedGame(replay, player)
                                : replay.RunUntil([] { return g_frameState == 1; }, 5);
  if (!there) {
    state.SkipWithError(player.Failure().c_str());
    return;
  }
  replay.RunFrames(300);  // the fades pass; then nothing moves
  plat::Host& headless = plat::GetHost();
  plat::Clock& virtualClock = plat::GetClock();
  StopFrameTimer();
  ShutdownSound();
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  plat::SetAudioDevice(&plat::SdlAudioDevice());
  const bool sound = InitSound();
  plat::SetHost(&desktop);
  plat::SetClock(&plat::RealClock());
  StartFrameTimer();
  Loop(plat::AudioDevice::kRestAfterMs / 1000.0 + 1.0);
  for (auto _ : state) {
    const std::map<std::string, double> before = ThreadCpu();
    const double wall0 = Seconds(CLOCK_MONOTONIC), cpu0 = Seconds(CLOCK_PROCESS_CPUTIME_ID);
    Loop(10.0);
    const double wall = Seconds(CLOCK_MONOTONIC) - wall0;
    const double cpu = Seconds(CLOCK_PROCESS_CPUTIME_ID) - cpu0;
    double busiest = 0;
    for (const auto& [tid, s] : ThreadCpu()) {
      auto it = before.find(tid);
      const double used = s - (it == before.end() ? 0.0 : it->second);
      busiest = std::max(busiest, used);
      if (std::getenv("QV_BENCH_THREADS"))
        std::fprintf(stderr, "thread %s %s: %.3f %% of a core\n", tid.c_str(), ThreadName(tid).c_str(),
                     100.0 * used / wall);
    }
    state.counters["process_pct_core"] = 100.0 * cpu / wall;
    state.counters["busiest_thread_pct_core"] = 100.0 * busiest / wall;
    state.counters["audio_resting"] = plat::GetAudioDevice().IsResting() ? 1 : 0;
    state.counters["sound_started"] = sound ? 1 : 0;
  }
  StopFrameTimer();
  ShutdownSound();
  plat::SetAudioDevice(&standInAudio);
  plat::SetHost(&headless);
  plat::SetClock(&virtualClock);
  StartFrameTimer();
}

void BM_IdleProcessTitle(benchmark::State& state) { IdleProcess(state, false); }
void BM_IdleProcessMainScreen(benchmark::State& state) { IdleProcess(state, true); }
BENCHMARK(BM_IdleProcessTitle)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleProcessMainScreen)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
