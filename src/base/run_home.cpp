#include "base/run_home.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct Entry {
  RunLayer layer;
  void (*reset)(void*);
  void* home;
  const char* file;
};

// Filled while the program's statics are constructed, before main.
std::vector<Entry>& Homes() {
  static std::vector<Entry> homes;
  return homes;
}

}  // namespace

void RegisterRunHome(RunLayer layer, void (*reset)(void*), void* home, const char* file) {
  // A home lives for the whole process, so an address registered twice is a
  // home built where another stood, which the resets would reach twice, once
  // through the other's type. This runs before main: stderr is the only place
  // to say so.
  for (const Entry& e : Homes())
    if (e.home == home) {
      std::fprintf(stderr, "run-state home at %p registered twice\n", home);
      std::abort();
    }
  Homes().push_back({layer, reset, home, file});
}

void ResetRunHomes(RunLayer layer) {
  for (const Entry& e : Homes())
    if (e.layer == layer) e.reset(e.home);
}

std::vector<RegisteredRunHome> RegisteredRunHomes() {
  std::vector<RegisteredRunHome> out;
  for (const Entry& e : Homes()) out.push_back({e.layer, e.home, e.file});
  return out;
}
