// Word-LZ unpacking beside a plain copy of the same bytes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "base/data_files.h"
#include "sampledata.h"

namespace {

// Picture-like data: runs, repeats and some noise.
std::vector<uint8_t> Sample(size_t n) {
  std::vector<uint8_t> raw(n);
  uint32_t seed = 12345;
  for (size_t i = 0; i < n; ++i) {
    seed = seed * 1103515245u + 12345u;
    // Every third stretch of 640 bytes holds runs of 64 equal bytes, the rest noise of 16 values.
    // At i = 1920 the stretch is 3, so the byte is 1920 / 64 = 30.
    raw[i] = (i / 640) % 3 == 0 ? static_cast<uint8_t>(i / 64) : static_cast<uint8_t>(seed >> 24 & 0x0F);
  }
  return raw;
}

void BM_UnpackWords(benchmark::State& state) {
  std::vector<uint8_t> raw = Sample(64000);
  std::vector<uint8_t> packed = sampledata::PackWords(raw);
  std::vector<uint8_t> out(raw.size());
  for (auto _ : state) {
    UnpackStatus s = UnpackWordsFrom(packed.data(), packed.size(), out.data(), out.size());
    benchmark::DoNotOptimize(s);
    // Makes the compiler assume the output memory is read, so the writes to it stay.
    benchmark::ClobberMemory();
  }
  // Counts unpacked bytes, not packed ones, so the rate compares directly with BM_Memcpy.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * raw.size()));
  // Below 1 when packing made the data smaller.
  state.counters["packed_ratio"] = static_cast<double>(packed.size()) / raw.size();
}
BENCHMARK(BM_UnpackWords);

void BM_Memcpy(benchmark::State& state) {
  std::vector<uint8_t> raw = Sample(64000);
  std::vector<uint8_t> out(raw.size());
  for (auto _ : state) {
    std::memcpy(out.data(), raw.data(), raw.size());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * raw.size()));
}
BENCHMARK(BM_Memcpy);

}  // namespace

BENCHMARK_MAIN();
