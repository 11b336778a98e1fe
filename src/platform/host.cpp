#include "platform/host.h"

#include <cstdio>
#include <cstdlib>

namespace plat {
namespace {
Host* g_host = nullptr;
}

Host& GetHost() {
  if (!g_host) {
    std::fprintf(stderr, "no host installed\n");
    std::abort();
  }
  return *g_host;
}
void SetHost(Host* host) { g_host = host; }
bool HasHost() { return g_host != nullptr; }

}  // namespace plat
