#include "platform/clock.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/timerfd.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <atomic>
#include <mutex>
#include <thread>

#include "platform/host.h"

namespace plat {
namespace {

// The periodic tick on a thread of its own. Deadlines are absolute, so the
// ticks do not drift; a late tick is run at once, never twice to catch up.
// The thread sleeps on a timer file. While an idle wait serves the ticks
// itself the file is set one period past the tick the wait runs, where it
// already stands for the next tick once that one has run: a tick wakes one
// thread and sets the file once.
class RealClockImpl : public Clock {
 public:
  RealClockImpl() {
    timer_ = ::timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC | TFD_NONBLOCK);
    stopFd_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  }
  ~RealClockImpl() override {
    Stop();
    if (timer_ >= 0) ::close(timer_);
    if (stopFd_ >= 0) ::close(stopFd_);
  }

  uint32_t NowMs() override {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<uint32_t>(static_cast<uint64_t>(ts.tv_sec) * 1000u +
                                 static_cast<uint64_t>(ts.tv_nsec) / 1000000u);
  }

  uint32_t StartTicks(uint32_t periodMs, TickCallback cb) override {
    Stop();
    if (timer_ < 0 || stopFd_ < 0) {
      std::fprintf(stderr, "no tick timer: %s\n", std::strerror(errno));
      std::abort();
    }
    std::lock_guard<std::mutex> lock(mu_);
    uint32_t id = ++lastId_;
    if (id == 0) id = ++lastId_;
    running_ = id;
    period_ = static_cast<int64_t>(periodMs) * 1000000;
    cb_ = cb;
    held_ = false;
    next_ = NowNs() + period_;
    Arm(next_);
    thread_ = std::thread([this] { Loop(); });
    return id;
  }

  uint32_t HeldWakes() const { return heldWakes_.load(std::memory_order_relaxed); }

  void StopTicks(uint32_t id) override {
    if (id != 0 && id == running_.load()) Stop();
  }

  bool HoldTicks(uint32_t* nextMs) override {
    std::lock_guard<std::mutex> lock(mu_);
    if (!thread_.joinable()) return false;
    held_ = true;
    // Past the tick the wait runs: the thread sleeps through it.
    if (armedAt_ != next_ + period_) Arm(next_ + period_);
    // Rounded up: a wait to that millisecond ends past the deadline.
    *nextMs = static_cast<uint32_t>((next_ + 999999) / 1000000);
    return true;
  }

  void ReleaseTicks() override {
    TickCallback due = nullptr;
    {
      std::lock_guard<std::mutex> lock(mu_);
      if (!held_) return;
      due = TakeDue();
      if (!due) Release();
    }
    if (!due) return;
    due();  // the thread stays held meanwhile
    std::lock_guard<std::mutex> lock(mu_);
    if (held_) Release();
  }

 private:
  static int64_t NowNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<int64_t>(ts.tv_sec) * 1000000000 + ts.tv_nsec;
  }

  // The timer file to go off at the absolute time ns (0 disarms it).
  void Arm(int64_t ns) {
    armedAt_ = ns;
    itimerspec t{};
    t.it_value.tv_sec = static_cast<time_t>(ns / 1000000000);
    t.it_value.tv_nsec = static_cast<long>(ns % 1000000000);
    if (ns > 0 && t.it_value.tv_sec == 0 && t.it_value.tv_nsec == 0) t.it_value.tv_nsec = 1;
    ::timerfd_settime(timer_, TFD_TIMER_ABSTIME, &t, nullptr);
  }

  void Release() {
    held_ = false;
    if (armedAt_ != next_) Arm(next_);
  }

  // The tick due now, if any, with the deadline moved past it (mu_ held).
  TickCallback TakeDue() {
    const int64_t now = NowNs();
    if (now < next_) return nullptr;
    next_ += period_;
    if (next_ < now) next_ = now;
    return cb_;
  }

  void Loop() {
    pollfd fds[2] = {{timer_, POLLIN, 0}, {stopFd_, POLLIN, 0}};
    for (;;) {
      if (::poll(fds, 2, -1) < 0) {
        if (errno == EINTR) continue;
        break;
      }
      if (fds[1].revents) break;
      uint64_t expirations = 0;
      if (::read(timer_, &expirations, sizeof expirations) < 0) continue;
      TickCallback due = nullptr;
      {
        std::lock_guard<std::mutex> lock(mu_);
        const bool wentOff = armedAt_ != 0 && armedAt_ <= NowNs();
        if (wentOff) armedAt_ = 0;
        if (held_) {
          // Gone off while held: the wait ran on past the tick after its own.
          if (wentOff) heldWakes_.fetch_add(1, std::memory_order_relaxed);
          continue;  // the waiting loop runs it
        }
        due = TakeDue();
        if (!due) {
          Arm(next_);
          continue;
        }
      }
      due();
      WakeEventWait();  // an idle loop sleeps until the tick
      std::lock_guard<std::mutex> lock(mu_);
      if (!held_) Arm(next_);
    }
  }

  void Stop() {
    std::thread t;
    {
      std::lock_guard<std::mutex> lock(mu_);
      t = std::move(thread_);
      running_ = 0;
      held_ = false;
      if (timer_ >= 0) Arm(0);
    }
    if (!t.joinable()) return;
    const uint64_t one = 1;
    if (::write(stopFd_, &one, sizeof one) < 0) std::fprintf(stderr, "tick thread: %s\n", std::strerror(errno));
    t.join();
    uint64_t drained = 0;
    if (::read(stopFd_, &drained, sizeof drained) < 0) drained = 0;
  }

  int timer_ = -1, stopFd_ = -1;
  std::mutex mu_;
  std::thread thread_;
  int64_t period_ = 0, next_ = 0;
  int64_t armedAt_ = 0;  // where the timer file is set (0: not set)
  TickCallback cb_ = nullptr;
  bool held_ = false;
  uint32_t lastId_ = 0;
  std::atomic<uint32_t> running_{0};
  std::atomic<uint32_t> heldWakes_{0};
};

RealClockImpl& TheRealClock() {
  static RealClockImpl real;
  return real;
}

Clock* g_clock = nullptr;

}  // namespace

Clock& RealClock() { return TheRealClock(); }
uint32_t TickThreadHeldWakes() { return TheRealClock().HeldWakes(); }

Clock& GetClock() {
  if (!g_clock) {
    std::fprintf(stderr, "no clock installed\n");
    std::abort();
  }
  return *g_clock;
}
void SetClock(Clock* clock) { g_clock = clock; }
bool HasClock() { return g_clock != nullptr; }

uint32_t VirtualClock::StartTicks(uint32_t periodMs, TickCallback cb) {
  period_ = periodMs;
  cb_ = cb;
  if (++id_ == 0) ++id_;
  return id_;
}

void VirtualClock::StopTicks(uint32_t id) {
  if (id == id_) cb_ = nullptr;
}

void VirtualClock::AdvanceTicks(uint32_t n) {
  for (uint32_t i = 0; i < n; ++i) {
    now_ += period_;
    if (cb_) cb_();
  }
}

}  // namespace plat
