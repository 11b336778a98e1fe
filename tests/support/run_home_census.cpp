// Prints every run-state home that registered itself, one a line: its
// address as the linker placed it (hex), the library of its layer and the
// path of the source that defines it. The run-state check names each home
// from this program's symbols, so that a value is a home because it
// registered, not because of its name.
#include <link.h>

#include <cstdint>
#include <cstdio>

#include "base/run_home.h"

namespace {

const char* LibraryOf(RunLayer layer) {
  switch (layer) {
    case RunLayer::kBase: return "base";
    case RunLayer::kText: return "text";
    case RunLayer::kSim: return "sim";
    case RunLayer::kGfx: return "gfx";
    case RunLayer::kSound: return "sound";
    case RunLayer::kUi: return "ui";
    case RunLayer::kScenes:
    case RunLayer::kGameScenes: return "scenes";
    case RunLayer::kApp: return "app";
  }
  return "?";
}

// Where the program was loaded: the first object listed is the program.
uintptr_t LoadBias() {
  uintptr_t bias = 0;
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* out) {
        *static_cast<uintptr_t*>(out) = info->dlpi_addr;
        return 1;
      },
      &bias);
  return bias;
}

}  // namespace

int main() {
  const uintptr_t bias = LoadBias();
  for (const RegisteredRunHome& h : RegisteredRunHomes())
    std::printf("%jx %s %s\n", static_cast<uintmax_t>(reinterpret_cast<uintptr_t>(h.home) - bias), LibraryOf(h.layer),
                h.file ? h.file : "?");
  return 0;
}
