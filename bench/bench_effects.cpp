// The per-frame effects on 800 x 600 surfaces, each beside memcpy of the
// bytes it writes, in the same run: each effect's counter x_memcpy is its
// time over a memcpy of those bytes timed right after it (target: 2).
// Pictures are kept once decoded; the decode of the season fades is
// measured on its own, and amortised over a 30-step fade (target: 4).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "base/surfaces.h"
#include "base/timer.h"
#include "gfx/archive.h"
#include "gfx/cross_fades.h"
#include "gfx/girl_picture.h"
#include "gfx/pic_kind.h"
#include "gfx/screen_fades.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "sampledata.h"
#include "sim/calendar.h"

namespace {

plat::VirtualClock& Clock() {
  static plat::VirtualClock clock;
  return clock;
}

// The sample set in a folder of its own, the current directory meanwhile.
struct Folder {
  std::string root;
  std::filesystem::path old;
  Folder() {
    static plat::HeadlessHost host;
    plat::SetHost(&host);
    plat::SetClock(&Clock());
    root = (std::filesystem::temp_directory_path() / ("qvbench-effects-" + std::to_string(getpid()))).string() + "/";
    sampledata::MakeFolders(root);
    sampledata::WritePictureSet(root);
    old = std::filesystem::current_path();
    std::filesystem::current_path(root);
    if (!g_screen) g_screen = new CScreenSurfaces;
  }
  ~Folder() {
    std::filesystem::current_path(old);
    std::filesystem::remove_all(root);
  }
};
void Enter() { static Folder folder; }

void Memcpy(benchmark::State& state, size_t bytes) {
  std::vector<uint8_t> a(bytes, 7), b(bytes);
  for (auto _ : state) {
    std::memcpy(b.data(), a.data(), bytes);
    benchmark::DoNotOptimize(b.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

// The thread's CPU time: the machine may be shared.
double NowUs() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) * 1e6 + ts.tv_nsec / 1e3;
}

// The fastest of a few timed runs of a memcpy of bytes, in microseconds.
double MemcpyUs(size_t bytes) {
  std::vector<uint8_t> a(bytes, 7), b(bytes);
  double best = 1e30;
  for (int run = 0; run < 5; ++run) {
    const int n = 200;
    const double t0 = NowUs();
    for (int i = 0; i < n; ++i) {
      std::memcpy(b.data(), a.data(), bytes);
      benchmark::DoNotOptimize(b.data());
      benchmark::ClobberMemory();
    }
    best = std::min(best, (NowUs() - t0) / n);
  }
  return best;
}

// Time a step spends outside what is measured (microseconds).
double g_asideUs = 0;

// Runs step once per iteration and sets x_memcpy against bytes.
template <typename Step>
void Versus(benchmark::State& state, size_t bytes, const Step& step) {
  int64_t n = 0;
  g_asideUs = 0;
  const double t0 = NowUs();
  for (auto _ : state) {
    step(state);
    ++n;
  }
  const double per = (NowUs() - t0 - g_asideUs) / static_cast<double>(n);
  state.counters["x_memcpy"] = per / MemcpyUs(bytes);
}

void Decode(benchmark::State& state, std::vector<int32_t> pictures) {
  Enter();
  for (auto _ : state) {
    for (int32_t n : pictures) {
      DIBCLASS holder;
      benchmark::DoNotOptimize(holder.GetPNGCHUNKtoHIBMP(kPictureArchive, 0, n));
    }
  }
}

// A call a day of the fade, days 1 to 30 over and over: each new fade
// looks its pictures up again.
void BM_IventSeaMix(benchmark::State& state) {
  Enter();
  uint32_t day = 0;
  Versus(state, 260 * 180 * 3, [&](benchmark::State&) {
    day = day % 30 + 1;
    benchmark::DoNotOptimize(IventSeaMix(42, 43, day));
  });
}
// A whole fade of 30 steps from pictures not yet decoded.
void BM_IventSeaMixFadeWithFirstDecode(benchmark::State& state) {
  Enter();
  Versus(state, 30 * 260 * 180 * 3, [](benchmark::State&) {
    ForgetKeptPictures();
    for (uint32_t step = 1; step <= 30; ++step) benchmark::DoNotOptimize(IventSeaMix(42, 43, step));
  });
}
void BM_IventSeaMixDecodeOnly(benchmark::State& state) { Decode(state, {42, 43}); }
void BM_IventSeaMixMemcpy(benchmark::State& state) { Memcpy(state, 260 * 180 * 3); }

void BM_LandScapeMix(benchmark::State& state) {
  Enter();
  g_girlStage = 3;
  uint16_t day = 0;
  Versus(state, 500 * 420 * 3, [&](benchmark::State&) {
    day = static_cast<uint16_t>(day % 30 + 1);
    benchmark::DoNotOptimize(LandScapeMix(204, 205, day, 2));
  });
  g_girlStage = 0;
}
void BM_LandScapeMixFadeWithFirstDecode(benchmark::State& state) {
  Enter();
  g_girlStage = 3;
  Versus(state, 30 * 500 * 420 * 3, [](benchmark::State&) {
    ForgetKeptPictures();
    for (uint16_t step = 1; step <= 30; ++step) benchmark::DoNotOptimize(LandScapeMix(204, 205, step, 2));
  });
  g_girlStage = 0;
}
void BM_LandScapeMixDecodeOnly(benchmark::State& state) { Decode(state, {204, 205, 233}); }
void BM_LandScapeMixMemcpy(benchmark::State& state) { Memcpy(state, 500 * 420 * 3); }
// The window mask and the outline mask it reads on every call.
void BM_LandScapeMixMaskFilesOnly(benchmark::State& state) {
  Enter();
  std::vector<uint8_t> window(kLandMaskW * kLandMaskH), outline(kGirlMaskW * kGirlMaskH);
  for (auto _ : state) {
    benchmark::DoNotOptimize(ReadMaskFile("./data/bgmask.maa", window.data(), window.size()));
    benchmark::DoNotOptimize(ReadMaskFile("./data/mk12_01.maa", outline.data(), outline.size()));
  }
}

// Frames of the pulse 15 ms apart: its weights change every 10 frames,
// through all its steps, and it starts again once it ends.
void ColChgOp5Start() {
  ColChgOp5(1);
  SetEffectSlot(1, 1);
}
void BM_ColChgOp5Step(benchmark::State& state) {
  Enter();
  ColChgOp5Start();
  Versus(state, 561 * 261 * 3, [](benchmark::State& s) {
    Clock().AdvanceMs(15);
    benchmark::DoNotOptimize(ColChgOp5(2));
    if (!GetEffectSlot(1)) {
      s.PauseTiming();
      const double t0 = NowUs();
      ColChgOp5Start();  // a load, not a frame
      g_asideUs += NowUs() - t0;
      s.ResumeTiming();
    }
  });
  ColChgOp5(3);
}
void BM_ColChgOp5StepMemcpy(benchmark::State& state) { Memcpy(state, 561 * 261 * 3); }

void BM_FadeInScreenStep(benchmark::State& state) {
  Enter();
  FadeInScreen(3);
  Versus(state, kSurfaceBytes, [](benchmark::State&) {
    Clock().AdvanceMs(100);
    if (!FadeInScreen(1)) FadeInScreen(3);
  });
  GirlBackBuf(2);
}
void BM_FadeInScreenStepMemcpy(benchmark::State& state) { Memcpy(state, kSurfaceBytes); }

void BM_TileRevealFrame(benchmark::State& state) {
  Enter();
  GirlBackBuf(1);
  GirlClothAll(221, 1, 21);
  Versus(state, 390 * 500 * 3, [](benchmark::State& s) {
    Clock().AdvanceMs(50);
    if (!GirlClothAll(0, 3, 0)) {
      s.PauseTiming();
      const double t0 = NowUs();
      GirlClothAll(221, 1, 21);  // a load, not a frame: the build is in the first frame
      g_asideUs += NowUs() - t0;
      s.ResumeTiming();
    }
  });
  GirlClothAll(0, 2, 0);
  GirlBackBuf(2);
}
void BM_TileRevealFrameMemcpy(benchmark::State& state) { Memcpy(state, 390 * 500 * 3); }

void BM_DimPictureBox(benchmark::State& state) {
  Enter();
  Versus(state, 500 * 300 * 3, [](benchmark::State&) {
    Clock().AdvanceMs(150);
    benchmark::DoNotOptimize(DimPictureBox());
  });
}
void BM_DimPictureBoxMemcpy(benchmark::State& state) { Memcpy(state, 500 * 300 * 3); }

}  // namespace

BENCHMARK(BM_IventSeaMix)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IventSeaMixFadeWithFirstDecode)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IventSeaMixDecodeOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IventSeaMixMemcpy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LandScapeMix)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LandScapeMixFadeWithFirstDecode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LandScapeMixDecodeOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LandScapeMixMemcpy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LandScapeMixMaskFilesOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ColChgOp5Step)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ColChgOp5StepMemcpy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FadeInScreenStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FadeInScreenStepMemcpy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TileRevealFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TileRevealFrameMemcpy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DimPictureBox)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DimPictureBoxMemcpy)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
