// The compressed-sound reader and decoder on arbitrary file bytes.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "sound/stream_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInstallHeadless();
  // The decoder opens files by name: one scratch file per process, removed at exit.
  static const std::string path = [] {
    std::string p = (std::filesystem::temp_directory_path() /
                     ("fuzz_qv1_" + std::to_string(::getpid()) + ".qv1")).string();
    static std::string removeAtExit;
    removeAtExit = p;
    std::atexit([] { std::remove(removeAtExit.c_str()); });
    return p;
  }();
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return 0;
  if (size) std::fwrite(data, 1, size, f);
  std::fclose(f);

  CStreamDecoder d;
  if (!d.AllocOutputFormat() || !d.Open(path.c_str())) return 0;
  // Odd piece sizes, a rewind half way, and a bound on the work.
  std::vector<uint8_t> buf(7777);
  uint32_t got = 0, total = 0;
  for (int round = 0; round < 2; ++round) {
    while (total < (4u << 20) && d.Read(static_cast<uint32_t>(buf.size()), buf.data(), got) &&
           got == buf.size())
      total += got;
    if (!d.Rewind()) break;
  }
  return 0;
}
