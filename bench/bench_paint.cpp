// A full paint of the main screen's texts (the main-window lines, the status
// card, the parameter and stat groups), per frame, beside a plain copy of
// the same surface to the window.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <cstring>
#include <string>

#include "app/frame.h"
#include "app/main_frame.h"
#include "base/surfaces.h"
#include "platform/big5.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "text/text_groups.h"
#include "text/text_puts.h"
#include "text/text_slots.h"

namespace {

// Builds a headless main screen filled with text and times full repaints of it against bare
// presents of the same surface. The constructor installs the host and clock before creating the
// surfaces, texts and frame, and the destructor undoes this, so a benchmark needs one local
// instance. The globals point into that instance, so two must not be alive at once.
struct Screen {
  plat::HeadlessHost host;
  plat::VirtualClock clock;
  CMainFrame* frame = nullptr;
  Screen() {
    plat::SetHost(&host);
    plat::SetClock(&clock);
    g_screen = new CScreenSurfaces();
    RECT all{};
    FillRect(g_screen->pixels[kSurfBack], &all, 170, 120, 120);
    FillRect(g_screen->pixels[kSurfSprite], &all, 0, 255, 0);
    AllocFrameTextGroups();
    PutCardLevelLabel(2, 10);
    PutCardLevel(8, 10, "12");
    PutCardGoldLabel(2, 30);
    PutCardValue(8, 30, "999");
    PutCardTitle(2, 50, B5("見習騎士"));
    PutCardName(2, 70, B5("克蕾爾"));
    PutParamValue0(2, 100, "16");
    for (int i = 1; i < 5; ++i) PutParamValue1(2 + 8 * i, 100, "AB");
    for (int i = 0; i < 12; ++i) PutParamNumber(60, 100 + 16 * i, "1234");
    for (int i = 0; i < 16; ++i) {
      PutStatValue(40, 100 + 16 * i, "100");
      PutStatSubValue(50, 100 + 16 * i, "+5");
    }
    PutParamLabel(2, 150, B5("體力"));
    PutParamTitle(2, 170, B5("能力"));
    const std::string line = B5("那一年，王國迎來了和平。勇者帶著女兒回到了城裡。");
    for (int i = 0; i < 7; ++i) TextMainWindow(53, 140 + 16 * i, line.c_str());
    *g_screen->overlayFlags |= 0x200 | 0x400 | 0x800 | 0x1000 | 0x2000 | 0x4000 | 0x8000 | 0x40000;
    // Created last, once the surfaces, texts and overlay flags it is to paint are set up.
    frame = new CMainFrame();
  }
  ~Screen() {
    delete frame;
    FreeAllTextGroups();
    g_screen->Release();
    delete g_screen;
    g_screen = nullptr;
    // The host and clock are members, destroyed after this body, so the globals are cleared while
    // both still exist.
    plat::SetHost(nullptr);
    plat::SetClock(nullptr);
  }
};

// The thread's CPU time: the machine may be shared.
double NowUs() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  // In microseconds: 2 s and 500000 ns give 2000500.
  return static_cast<double>(ts.tv_sec) * 1e6 + ts.tv_nsec / 1e3;
}

// x_present: a paint over a bare present of the same surface timed right
// after it (target: 2).
void BM_PaintMainScreenTexts(benchmark::State& state) {
  Screen s;
  int64_t n = 0;
  const double t0 = NowUs();
  for (auto _ : state) {
    s.frame->OnPaint({0, 0, 800, 600});
    benchmark::DoNotOptimize(s.host.shown.data());
    ++n;
  }
  const double paint = (NowUs() - t0) / static_cast<double>(n);
  // Larger than a real timing, so the first run replaces it.
  double present = 1e30;
  // The best of five runs of 100 presents, so a run slowed by other work does not raise the
  // baseline.
  for (int run = 0; run < 5; ++run) {
    const double p0 = NowUs();
    for (int i = 0; i < 100; ++i) {
      s.host.Present(g_screen->pixels[kSurfBack], {0, 0, 800, 600});
      benchmark::DoNotOptimize(s.host.shown.data());
    }
    present = std::min(present, (NowUs() - p0) / 100);
  }
  // A paint of 30 us over a present of 15 us gives 2.
  state.counters["x_present"] = paint / present;
}
BENCHMARK(BM_PaintMainScreenTexts)->Unit(benchmark::kMicrosecond);

void BM_PresentOnly(benchmark::State& state) {
  Screen s;
  for (auto _ : state) {
    s.host.Present(g_screen->pixels[kSurfBack], {0, 0, 800, 600});
    benchmark::DoNotOptimize(s.host.shown.data());
  }
}
BENCHMARK(BM_PresentOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
