// The picture archive and its PNG streams from outside files: the reader
// must refuse or decode, never crash, overrun or leave a file open.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "gfx/archive.h"
#include "picture_archive.h"

namespace {

// A valid two-picture archive that patch inputs change byte by byte, so
// the fuzzer reaches deep into the decoder without finding PNG itself.
const std::vector<uint8_t>& Seed() {
  static const std::vector<uint8_t> seed = [] {
    sampledata::RgbImage a(12, 5), b(7, 9);
    for (size_t i = 0; i < a.rgb.size(); ++i) a.rgb[i] = static_cast<uint8_t>(i * 7);
    for (size_t i = 0; i < b.rgb.size(); ++i) b.rgb[i] = static_cast<uint8_t>(i * 13);
    return sampledata::BuildArchive({sampledata::EncodePng(a),
                                     sampledata::EncodePng(b, sampledata::PngForm::RgbInterlaced)});
  }();
  return seed;
}

// The archive file of this process, removed at exit.
struct ArchiveFile {
  std::string path =
      (std::filesystem::temp_directory_path() / ("fuzz_archive_" + std::to_string(getpid()) + ".dat")).string();
  ~ArchiveFile() { std::remove(path.c_str()); }
};

void Check(const HIBMP* bmp) {
  if (!bmp) return;
  if (bmp->width == 0 || bmp->height == 0 || bmp->width > kMaxPictureSide ||
      bmp->height > kMaxPictureSide || !bmp->pixels) {
    __builtin_trap();
  }
  // Touch the last byte of the block: ASan catches a short allocation.
  volatile uint8_t last = bmp->pixels[PictureStride(bmp->width) * bmp->height - 1];
  (void)last;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool once = (FuzzInstallHeadless(), true);
  static const ArchiveFile file;
  const std::string& path = file.path;
  (void)once;
  if (size < 1) return 0;
  const uint8_t control = data[0];
  std::vector<uint8_t> archive;
  if (control & 0x80) {
    // Patch mode: pairs of (position, value) over the seed archive.
    archive = Seed();
    for (size_t i = 1; i + 2 < size; i += 3) {
      const size_t at = (data[i] | (data[i + 1] << 8)) % archive.size();
      archive[at] = data[i + 2];
    }
  } else {
    archive.assign(data + 1, data + size);
  }
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return 0;
  std::fwrite(archive.data(), 1, archive.size(), f);
  std::fclose(f);

  std::string reason;
  CheckPictureArchive(path.c_str(), reason);

  const int32_t n = (control >> 2) & 3;
  const uint32_t order = control & 3;
  DIBCLASS holder;
  if (holder.GetPNGCHUNKtoHIBMP(path.c_str(), order, n)) Check(holder.GetLPHIBMP());

  // The stream alone, from memory.
  if (FILE* m = fmemopen(archive.data(), archive.size(), "rb")) {
    HIBMP* bmp = DecodePngStream(m, order);
    Check(bmp);
    FreeHibmp(bmp);
    std::fclose(m);
  }
  return 0;
}
