// The ".maa" masks and the tile mask from outside files: a reader fills
// exactly its block whatever the file's length, never past it, and the
// mask cache gives the file's rows turned, with their weights, read or kept.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "gfx/cross_fades.h"
#include "gfx/girl_picture.h"

namespace {

// A folder of this process with a data/ subfolder, the current directory
// while the fuzzer runs, removed at exit.
struct MaskFolder {
  std::string root =
      (std::filesystem::temp_directory_path() / ("fuzz_masks_" + std::to_string(getpid()))).string();
  MaskFolder() {
    mkdir(root.c_str(), 0755);
    mkdir((root + "/data").c_str(), 0755);
    if (chdir(root.c_str()) != 0) __builtin_trap();
  }
  ~MaskFolder() {
    std::remove((root + "/data/fuzz.maa").c_str());
    std::remove((root + "/data/tmask.maa").c_str());
    std::remove((root + "/data/kept.maa").c_str());
    rmdir((root + "/data").c_str());
    rmdir(root.c_str());
  }
};

void WriteFile(const char* path, const uint8_t* data, size_t size) {
  FILE* f = std::fopen(path, "wb");
  if (!f) __builtin_trap();
  if (size) std::fwrite(data, 1, size, f);
  std::fclose(f);
}

// The cache knows a file by its stamp, and a rewrite within one tick of the
// file times (or into a freed inode) may keep an older stamp: each input's
// file gets a modification time of its own.
void WriteNewFile(const char* path, const uint8_t* data, size_t size) {
  static time_t count = 0;
  WriteFile(path, data, size);
  const timespec times[2] = {{0, UTIME_OMIT}, {++count, 0}};
  if (utimensat(AT_FDCWD, path, times, 0) != 0) __builtin_trap();
}

// The kept mask of a width x height block: the file's rows bottom row
// first, zeros past its end; each byte three times and its weight.
void CheckKept(const KeptMask& mask, const uint8_t* file, size_t size, uint32_t width, uint32_t height) {
  for (uint32_t y = 0; y < height; ++y) {
    const size_t from = size_t{height - 1 - y} * width;
    const uint8_t* row = mask.Row(y);
    const uint8_t* row3 = mask.Row3(y);
    const uint8_t* weights3 = mask.Weights3(y);
    for (uint32_t x = 0; x < width; ++x) {
      const uint8_t m = from + x < size ? file[from + x] : 0;
      if (row[x] != m) __builtin_trap();
      for (int c = 0; c < 3; ++c)
        if (row3[3 * x + c] != m || weights3[3 * x + c] != MaskWeight(m)) __builtin_trap();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  FuzzAbsolutePaths(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool once = (FuzzInstallHeadless(), true);
  static MaskFolder folder;
  (void)once;
  if (size == 0) return 0;
  // The first byte picks the block: the mask sizes and a few odd ones.
  static const size_t kBlocks[] = {kLandMaskW * kLandMaskH, kGirlMaskW * kGirlMaskH, 332 * 325,
                                   kTileMaskBytes, 1, 64};
  const size_t block = kBlocks[data[0] % 6];
  WriteFile("data/fuzz.maa", data + 1, size - 1);
  // An exact allocation: ASan sees any byte written past the block.
  std::unique_ptr<uint8_t[]> mask(new uint8_t[block]);
  if (!ReadMaskFile("./data/fuzz.maa", mask.get(), block)) __builtin_trap();
  // The file's bytes, then zeros to the block's end; compared whole, as a
  // loop over up to 300000 bytes would cost more than the read.
  const size_t from = size - 1 < block ? size - 1 : block;
  if (std::memcmp(mask.get(), data + 1, from) != 0) __builtin_trap();
  static const std::vector<uint8_t> zeros(*std::max_element(std::begin(kBlocks), std::end(kBlocks)));
  if (std::memcmp(mask.get() + from, zeros.data(), block - from) != 0) __builtin_trap();
  WriteFile("data/tmask.maa", data + 1, size - 1);
  std::unique_ptr<TileMask> tiles(LoadTileMask("memory", "file"));
  if (!tiles) __builtin_trap();
  // Every byte of every frame, once through a place far off the 8 x 8 cell.
  unsigned on = 0;
  for (uint32_t f = 0; f < kTileFrames; ++f)
    for (uint32_t x = 0; x < 8; ++x)
      for (uint32_t y = 0; y < 8; ++y) on += tiles->On(f, x + 792 * (y & 1), y + 592 * (x & 1));
  (void)on;
  // The cache, read, then kept: the game's widths with a few rows (whole
  // masks would cost a traced compare a byte for files of a few KB), a
  // square about an input's length, and odd ones.
  static const uint32_t kShapes[][2] = {{kLandMaskW, 5}, {kGirlMaskW, 3}, {64, 64}, {7, 3}, {1, 1}};
  const auto& shape = kShapes[data[0] / 6 % 5];
  WriteNewFile("data/kept.maa", data + 1, size - 1);
  std::shared_ptr<const KeptMask> kept, again;
  if (KeepMaskFile("./data/kept.maa", shape[0], shape[1], kept) != MaskRead::Ok || !kept) __builtin_trap();
  CheckKept(*kept, data + 1, size - 1, shape[0], shape[1]);
  if (KeepMaskFile("./data/kept.maa", shape[0], shape[1], again) != MaskRead::Ok || again != kept) __builtin_trap();
  return 0;
}
