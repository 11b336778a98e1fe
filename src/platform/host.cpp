#include "platform/host.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace plat {
namespace {
Host* g_host = nullptr;
std::atomic<void (*)()> g_waker{nullptr};
}

void WakeEventWait() {
  if (auto waker = g_waker.load()) waker();
}
void SetEventWaker(void (*waker)()) { g_waker = waker; }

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
