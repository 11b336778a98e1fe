#include "base/run_home.h"

#include <vector>

namespace {

struct Entry {
  RunLayer layer;
  void (*reset)(void*);
  void* home;
};

// Filled while the program's statics are constructed, before main.
std::vector<Entry>& Homes() {
  static std::vector<Entry> homes;
  return homes;
}

}  // namespace

void RegisterRunHome(RunLayer layer, void (*reset)(void*), void* home) { Homes().push_back({layer, reset, home}); }

void ResetRunHomes(RunLayer layer) {
  for (const Entry& e : Homes())
    if (e.layer == layer) e.reset(e.home);
}

std::vector<RegisteredRunHome> RegisteredRunHomes() {
  std::vector<RegisteredRunHome> out;
  for (const Entry& e : Homes()) out.push_back({e.layer, e.home});
  return out;
}
