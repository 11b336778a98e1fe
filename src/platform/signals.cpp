/*
 * Turns a signal into a number to poll and a byte in a pipe that wakes a blocked event loop. The
 * handler keeps to atomics and async-signal-safe calls.
 */
#include "platform/signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace plat {
namespace {

std::atomic<int> g_signal{0};
static_assert(std::atomic<int>::is_always_lock_free, "read in a signal handler");
int g_pipe[2] = {-1, -1};

void OnSignal(int sig) {
  int saved = errno;
  int expected = 0;
  // Only the change from 0 records a signal. On a second one, the raised signal stays blocked
  // until this handler returns, then the default action ends the process.
  if (!g_signal.compare_exchange_strong(expected, sig)) {
    // Asked twice: the clean end is taking too long or hangs.
    ::signal(sig, SIG_DFL);
    ::raise(sig);
  }
  if (g_pipe[1] >= 0) {
    char b = 1;
    [[maybe_unused]] ssize_t n = ::write(g_pipe[1], &b, 1);
  }
  errno = saved;
}

}  // namespace

void InstallQuitSignals() {
  // Non-blocking at both ends: a full pipe cannot stall the handler, and draining stops once the
  // pipe is empty.
  if (g_pipe[0] < 0 && ::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) g_pipe[0] = g_pipe[1] = -1;
  struct sigaction sa{};
  sa.sa_handler = OnSignal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  ::sigaction(SIGINT, &sa, nullptr);
  ::sigaction(SIGTERM, &sa, nullptr);
}

int QuitSignal() { return g_signal.load(); }

void ClearQuitSignal() {
  g_signal.store(0);
  DrainQuitSignalFd();
}

int QuitSignalFd() { return g_pipe[0]; }

void DrainQuitSignalFd() {
  if (g_pipe[0] < 0) return;
  char buf[64];
  while (::read(g_pipe[0], buf, sizeof buf) > 0) {
  }
}

void IgnoreFileSizeSignal() { ::signal(SIGXFSZ, SIG_IGN); }

}  // namespace plat
