// The idle game loop on the desktop backend (offscreen), with the frame
// timer ticking: wake-ups (passes of the loop) and CPU seconds used per
// second, on a title that waits for a click and on a screen whose frame
// waits on a running time gate; and the busy loop that never waits, to
// compare. Then the game itself idle: its title menu, the naming page
// (built on the desktop after the hand-over; left alone it should cost what
// the title costs) and a new game's main screen, reached by a
// headless replay and handed over to the desktop backend and the real
// clock (target: at most 5 % of a core each). Last,
// the whole process at rest on the title and the main screen, with SDL's
// audio (its dummy driver, which paces itself like a device) and the sound
// manager and MIDI synthesizer started as at start-up and nothing playing:
// after the output has had time to rest, 10 s of wall time, the process's
// CPU per second, its wake-ups a second over all threads and each thread's
// share (targets: at most 75 wake-ups a second with nothing playing; at most
// 1 % of a core on the main screen with its music, the map, a battle's menu
// and the naming page).
#include <benchmark/benchmark.h>
#include <dirent.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/frame.h"
#include "base/pump.h"
#include "base/timer.h"
#include "platform/clock.h"
#include "platform/desktop.h"
#include "app/app_globals.h"
#include "app/main_frame.h"
#include "app/shell.h"
#include "platform/audio.h"
#include "platform/headless.h"
#include "res/resources.h"
#include "scenes/start/title.h"
#include "sound/sound.h"
#include "support/play_driver.h"
#include "support/replay.h"
#include "scenes/training/map_walker.h"
#include "scenes/training/training_state.h"
#include "ui/main_screen.h"

namespace {

double Seconds(clockid_t id) {
  timespec ts{};
  clock_gettime(id, &ts);
  return static_cast<double>(ts.tv_sec) + ts.tv_nsec / 1e9;
}

plat::Host& DesktopHost() {
  // Kept to the end of the process: destroyed among the static objects it
  // would outlive Qt's own and crash the exit.
  static plat::Host* host = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "bench_frame_loop";
    static char* argv[] = {name, nullptr};
    auto h = plat::CreateDesktopHost(argc, argv, GameWindowResources());
    plat::SetHost(h.get());
    plat::SetClock(&plat::RealClock());
    h->ShowWindow();
    return h.release();
  }();
  return *host;
}

uint32_t TitleWaitingForAClick() { return 0; }

// A frame that steps once every 30 ms through a gate; records how late
// each pass came after the millisecond the gate opened.
uint32_t g_gateLast = 0;
int64_t g_gatePasses = 0;
uint32_t g_gateOpensAt = 0;
uint32_t g_gateLateMax = 0;
uint32_t ScreenWithARunningGate() {
  uint32_t now = plat::GetClock().NowMs();
  if (TimeGate(&g_gateLast, 3)) {
    if (g_gatePasses++ > 0) g_gateLateMax = std::max(g_gateLateMax, now - g_gateOpensAt);
    g_gateOpensAt = (g_gateLast + 3) * 10;
  }
  return 0;
}

// The shell's loop for a second of wall time: wake-ups and CPU per second
// into the counters; the wall time it took.
double LoopForASecond(benchmark::State& state, CMainFrame* frame, bool wait) {
  const double wall0 = Seconds(CLOCK_MONOTONIC), cpu0 = Seconds(CLOCK_PROCESS_CPUTIME_ID);
  int64_t passes = 0;
  CGameApp app;
  while (Seconds(CLOCK_MONOTONIC) - wall0 < 1.0) {
    if (wait) {
      app.Pass();
    } else {
      PumpEvents(false);
      RunFrame(frame);
    }
    ++passes;
  }
  const double wall = Seconds(CLOCK_MONOTONIC) - wall0, cpu = Seconds(CLOCK_PROCESS_CPUTIME_ID) - cpu0;
  state.counters["wakeups_per_s"] = static_cast<double>(passes) / wall;
  state.counters["cpu_s_per_s"] = cpu / wall;
  return wall;
}

void IdleLoop(benchmark::State& state, uint32_t (*title)(), bool wait) {
  DesktopHost();
  g_frameCallees.runTitle = title;
  g_frameState = 1;
  StartFrameTimer();
  for (auto _ : state) {
    g_gatePasses = 0;
    g_gateLateMax = 0;
    const double wall = LoopForASecond(state, nullptr, wait);
    state.counters["ticks_per_s"] = 1000.0 / 15.0;
    if (title == ScreenWithARunningGate) {
      state.counters["gate_passes_per_s"] = static_cast<double>(g_gatePasses) / wall;
      state.counters["gate_late_max_ms"] = g_gateLateMax;
    }
  }
  StopFrameTimer();
  g_frameCallees = DefaultFrameCallees();
  g_frameState = 16;
}

void BM_IdleTitle(benchmark::State& state) { IdleLoop(state, TitleWaitingForAClick, true); }
void BM_IdleRunningGate(benchmark::State& state) { IdleLoop(state, ScreenWithARunningGate, true); }
void BM_BusyLoopWithoutWait(benchmark::State& state) { IdleLoop(state, TitleWaitingForAClick, false); }
BENCHMARK(BM_IdleTitle)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleRunningGate)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BusyLoopWithoutWait)->Iterations(2)->Unit(benchmark::kMillisecond);

enum class Page { kTitle, kNaming, kMainScreen, kMap, kBattleMenu };

// The naming keyboard of a new game, reached from the title's menus.
bool ReachNamingPage(playtest::Player& player) {
  player.Choose("ＰＣＭ音源", {0});
  player.Choose("遊戲開始", {0});
  return player.Until([] { return g_titleStep == 4; }, 2000);
}

plat::Event KeyEvent(bool down, uint32_t vk) {
  plat::Event e;
  e.type = down ? plat::EventType::KeyDown : plat::EventType::KeyUp;
  e.key = vk;
  return e;
}

// A month of warrior training from a new game's main screen: the daughter
// standing on the map, or walked on it to the first battle's menu.
bool ReachTraining(qvtest::Replay& r, playtest::Player& p, bool battle) {
  if (!playtest::StartSkippedGame(r, p)) return false;
  p.Always(playtest::kPeriodMenu, 0);
  p.Always("武　　藝", 3);
  p.Always(playtest::kPlanDoneMenu, 0);
  p.ClickCommand(kCmdMonth);
  if (!battle) return p.Until([] { return g_musha.step == 8; }, 20000);
  maptest::MapWalker walker;
  uint32_t held = 0;
  static const uint32_t kArrows[4] = {37, 39, 38, 40};
  const bool there = p.Until(
      [&] {
        const uint32_t keys = playtest::Player::MenuShows("戰　　鬥") ? 0 : walker.Keys();
        for (int k = 0; k < 4; ++k)
          if (((keys ^ held) >> k) & 1) r.Host().Push(KeyEvent((keys >> k) & 1, kArrows[k]));
        held = keys;
        return keys == 0 && playtest::Player::MenuShows("戰　　鬥");
      },
      60000);
  return there;
}

void PassFor(double seconds) {
  CGameApp app;
  const double wall0 = Seconds(CLOCK_MONOTONIC);
  while (Seconds(CLOCK_MONOTONIC) - wall0 < seconds) app.Pass();
}

plat::VirtualClock g_standInClock;
plat::NullAudioDevice g_standInAudio;

// The program as a replay left it at the page, handed over to the desktop
// backend and the real clock while body runs, then handed back.
void OnTheDesktopAt(benchmark::State& state, Page page, const std::function<void()>& body) {
  plat::Host& desktop = DesktopHost();
  g_standInAudio.keep = false;
  plat::SetClock(&g_standInClock);
  plat::SetAudioDevice(&g_standInAudio);
  {
    qvtest::Replay replay{qvtest::ReplayScript{}};
    playtest::Player player(replay);
    const bool there = page == Page::kMainScreen   ? playtest::StartSkippedGame(replay, player)
                       : page == Page::kNaming     ? ReachNamingPage(player)
                       : page == Page::kMap        ? ReachTraining(replay, player, false)
                       : page == Page::kBattleMenu ? ReachTraining(replay, player, true)
                                                   : replay.RunUntil([] { return g_frameState == 1; }, 5);
    if (!there) {
      state.SkipWithError(player.Failure().c_str());
      return;
    }
    // The naming page is built on the desktop, as a player meets it: its
    // keyboard's first steps restore the name field there, after the window
    // first showed the page.
    const bool builtOnTheDesktop = page == Page::kNaming;
    if (!builtOnTheDesktop) replay.RunFrames(300);  // the fades pass; then nothing moves
    // A day's part on the map ends after its wait with an encounter's roll:
    // stretched, so the whole measure is the map waiting for her to move.
    if (page == Page::kMap) SetLineWaitTicks(1u << 30);
    plat::Host& headless = plat::GetHost();
    plat::Clock& virtualClock = plat::GetClock();
    StopFrameTimer();
    plat::SetHost(&desktop);
    plat::SetClock(&plat::RealClock());
    StartFrameTimer();
    if (builtOnTheDesktop) PassFor(4.0);  // its fade and morph
    body();
    if (page == Page::kMap) SetLineWaitTicks(0);
    StopFrameTimer();
    plat::SetHost(&headless);
    plat::SetClock(&virtualClock);
    StartFrameTimer();
  }
  plat::SetHost(&desktop);
  plat::SetClock(&plat::RealClock());
}

// A second of wall time per iteration.
void IdleGame(benchmark::State& state, Page page) {
  OnTheDesktopAt(state, page, [&] {
    for (auto _ : state) LoopForASecond(state, g_mainFrame, true);
  });
}

void BM_IdleGameTitle(benchmark::State& state) { IdleGame(state, Page::kTitle); }
// The naming keyboard left alone (target: at most 5 %).
void BM_IdleNamingPage(benchmark::State& state) { IdleGame(state, Page::kNaming); }
void BM_IdleMainScreen(benchmark::State& state) { IdleGame(state, Page::kMainScreen); }
BENCHMARK(BM_IdleGameTitle)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleNamingPage)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleMainScreen)->Iterations(2)->Unit(benchmark::kMillisecond);

// Per thread: seconds on a processor (the scheduler's counters) and
// wake-ups (the times it went to sleep and was woken again).
struct ThreadUse {
  double cpu = 0, wakeups = 0;
};
std::map<std::string, ThreadUse> ThreadStats() {
  std::map<std::string, ThreadUse> use;
  DIR* d = opendir("/proc/self/task");
  if (!d) return use;
  while (dirent* e = readdir(d)) {
    if (e->d_name[0] == '.') continue;
    const std::string task = std::string("/proc/self/task/") + e->d_name;
    ThreadUse& u = use[e->d_name];
    if (FILE* f = std::fopen((task + "/schedstat").c_str(), "r")) {
      unsigned long long ns = 0;
      if (std::fscanf(f, "%llu", &ns) == 1) u.cpu = static_cast<double>(ns) / 1e9;
      std::fclose(f);
    }
    if (FILE* f = std::fopen((task + "/status").c_str(), "r")) {
      char line[256];
      unsigned long long n = 0;
      while (std::fgets(line, sizeof line, f))
        if (std::sscanf(line, "voluntary_ctxt_switches: %llu", &n) == 1) u.wakeups = static_cast<double>(n);
      std::fclose(f);
    }
  }
  closedir(d);
  return use;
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

// Every thread's share is listed on stderr.
void IdleProcess(benchmark::State& state, Page page, bool music) {
  OnTheDesktopAt(state, page, [&] {
    ShutdownSound();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    plat::SetAudioDevice(&plat::SdlAudioDevice());
    const bool sound = InitSound();
    if (music) {
      ChangeMusic(1002);  // the replay's tune went to the silent device
      PlayHomeMusic();
    }
    PassFor(plat::AudioDevice::kRestAfterMs / 1000.0 + 1.0);
    for (auto _ : state) {
      const std::map<std::string, ThreadUse> before = ThreadStats();
      const double wall0 = Seconds(CLOCK_MONOTONIC), cpu0 = Seconds(CLOCK_PROCESS_CPUTIME_ID);
      PassFor(10.0);
      const double wall = Seconds(CLOCK_MONOTONIC) - wall0;
      const double cpu = Seconds(CLOCK_PROCESS_CPUTIME_ID) - cpu0;
      double busiest = 0, wakeups = 0;
      for (const auto& [tid, u] : ThreadStats()) {
        auto it = before.find(tid);
        const ThreadUse was = it == before.end() ? ThreadUse{} : it->second;
        const double used = u.cpu - was.cpu, woke = u.wakeups - was.wakeups;
        busiest = std::max(busiest, used);
        wakeups += woke;
        if (used > 0 || woke > 0)
          std::fprintf(stderr, "  thread %s %s: %.3f %% of a core, %.1f wake-ups a second\n", tid.c_str(),
                       ThreadName(tid).c_str(), 100.0 * used / wall, woke / wall);
      }
      state.counters["process_pct_core"] = 100.0 * cpu / wall;
      state.counters["process_wakeups_per_s"] = wakeups / wall;
      state.counters["busiest_thread_pct_core"] = 100.0 * busiest / wall;
      state.counters["audio_resting"] = plat::GetAudioDevice().IsResting() ? 1 : 0;
      state.counters["sound_started"] = sound ? 1 : 0;
    }
    ShutdownSound();
    plat::SetAudioDevice(&g_standInAudio);
  });
}

// What this machine charges for the wake-ups alone: the main thread only
// sleeps to a deadline every 15 ms, as the waiting screens do, and does
// nothing else. The screens below are this plus their own work.
void BM_IdleFloorSleepOnly(benchmark::State& state) {
  for (auto _ : state) {
    const double wall0 = Seconds(CLOCK_MONOTONIC), cpu0 = Seconds(CLOCK_PROCESS_CPUTIME_ID);
    timespec at{};
    clock_gettime(CLOCK_MONOTONIC, &at);
    for (int tick = 0; tick < 667; ++tick) {
      at.tv_nsec += 15'000'000;
      if (at.tv_nsec >= 1'000'000'000) {
        at.tv_nsec -= 1'000'000'000;
        ++at.tv_sec;
      }
      clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr);
    }
    const double wall = Seconds(CLOCK_MONOTONIC) - wall0;
    state.counters["process_pct_core"] = 100.0 * (Seconds(CLOCK_PROCESS_CPUTIME_ID) - cpu0) / wall;
  }
}
BENCHMARK(BM_IdleFloorSleepOnly)->Iterations(1)->Unit(benchmark::kMillisecond);

// With nothing playing (targets: at most 75 wake-ups a second, the whole
// process), then the waiting screens (at most 1 % of a core each): the main
// screen with its music, the map, a battle's menu, the naming page.
void BM_IdleProcessTitle(benchmark::State& state) { IdleProcess(state, Page::kTitle, false); }
void BM_IdleProcessMainScreen(benchmark::State& state) { IdleProcess(state, Page::kMainScreen, false); }
void BM_IdleProcessMainScreenMusic(benchmark::State& state) { IdleProcess(state, Page::kMainScreen, true); }
void BM_IdleProcessMap(benchmark::State& state) { IdleProcess(state, Page::kMap, false); }
void BM_IdleProcessBattleMenu(benchmark::State& state) { IdleProcess(state, Page::kBattleMenu, false); }
void BM_IdleProcessNamingPage(benchmark::State& state) { IdleProcess(state, Page::kNaming, false); }
BENCHMARK(BM_IdleProcessTitle)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleProcessMainScreen)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleProcessMainScreenMusic)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleProcessMap)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleProcessBattleMenu)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleProcessNamingPage)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
