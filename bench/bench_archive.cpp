// Decoding and drawing the 800 x 600 main-screen picture from the archive
// as picture kind 1 does, beside libpng decoding the same stream from
// memory alone.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "base/surfaces.h"
#include "gfx/archive.h"
#include "gfx/pic_kind.h"
#include "picture_archive.h"
#include "picture_draw.h"
#include "platform/clock.h"
#include "platform/headless.h"

namespace {

// A program folder holding an archive of picture 0 alone.
struct Folder {
  std::string root;
  std::vector<uint8_t> png;
  Folder() {
    // The process id in the name gives two runs at the same time separate folders, so neither
    // deletes the other's archive on exit.
    root = (std::filesystem::temp_directory_path() / ("qvbench-archive-" + std::to_string(getpid())))
               .string();
    std::filesystem::create_directories(root + "/data");
    png = sampledata::EncodePng(sampledata::MakePicture(0));
    const std::vector<uint8_t> archive = sampledata::BuildArchive({png});
    FILE* f = std::fopen((root + "/data/qv1.dat").c_str(), "wb");
    if (f) {
      std::fwrite(archive.data(), 1, archive.size(), f);
      std::fclose(f);
    }
  }
  ~Folder() { std::filesystem::remove_all(root); }
};

// Built by whichever benchmark asks first, before its timed loop, then shared until the destructor
// removes the folder at process exit.
Folder& TheFolder() {
  static Folder folder;
  return folder;
}

void BM_PicKind1FromArchive(benchmark::State& state) {
  // Static because the platform layer is handed their addresses, and the library may call this
  // function several times with growing iteration counts.
  static plat::HeadlessHost host;
  static plat::VirtualClock clock;
  plat::SetHost(&host);
  plat::SetClock(&clock);
  const std::filesystem::path old = std::filesystem::current_path();
  std::filesystem::current_path(TheFolder().root);
  if (!g_screen) g_screen = new CScreenSurfaces;
  for (auto _ : state) {
    LoadPicKind(0, 0, 0, 0, 1);
    benchmark::ClobberMemory();
  }
  std::filesystem::current_path(old);
  // The load's result is not looked at in the loop; a message box is taken as the sign of failure.
  // Boxes from earlier calls count too, as host is static.
  if (!host.boxes.empty()) state.SkipWithError("a box was shown");
}
BENCHMARK(BM_PicKind1FromArchive)->Unit(benchmark::kMillisecond);

void BM_DecodePngFromMemory(benchmark::State& state) {
  std::vector<uint8_t>& png = TheFolder().png;
  for (auto _ : state) {
    // Opened anew each pass so decoding starts at byte 0; opening, closing and freeing are
    // therefore part of the measured time.
    FILE* m = fmemopen(png.data(), png.size(), "rb");
    HIBMP* bmp = m ? DecodePngStream(m, 0) : nullptr;
    if (m) std::fclose(m);
    benchmark::DoNotOptimize(bmp);
    FreeHibmp(bmp);
  }
}
BENCHMARK(BM_DecodePngFromMemory)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
