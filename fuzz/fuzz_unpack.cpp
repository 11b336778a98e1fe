// Packed words from outside files: the unpacker must stay inside both
// buffers whatever the tokens say.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/data_files.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool once = (FuzzInstallHeadless(), true);
  (void)once;
  if (size < 2) return 0;
  // The first word picks the output capacity, so small outputs are tried too.
  size_t capacity = (static_cast<size_t>(data[0]) | (static_cast<size_t>(data[1]) << 8)) % 8192;
  std::vector<uint8_t> in(data + 2, data + size);
  std::vector<uint8_t> out(capacity);
  UnpackStatus s = UnpackWordsFrom(in.data(), in.size(), out.data(), out.size());
  if (s.written > capacity) __builtin_trap();
  return 0;
}
