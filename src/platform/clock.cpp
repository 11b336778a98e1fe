#include "platform/clock.h"

#include <time.h>

#include <cstdio>
#include <cstdlib>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/host.h"

namespace plat {
namespace {

// The periodic tick on a thread of its own. Deadlines are absolute, so the
// ticks do not drift; a late tick is run at once, never twice to catch up.
class RealClockImpl : public Clock {
 public:
  ~RealClockImpl() override { Stop(); }

  uint32_t NowMs() override {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<uint32_t>(static_cast<uint64_t>(ts.tv_sec) * 1000u +
                                 static_cast<uint64_t>(ts.tv_nsec) / 1000000u);
  }

  uint32_t StartTicks(uint32_t periodMs, TickCallback cb) override {
    Stop();
    std::lock_guard<std::mutex> lock(mu_);
    stop_ = false;
    uint32_t id = ++lastId_;
    if (id == 0) id = ++lastId_;
    running_ = id;
    thread_ = std::thread([this, periodMs, cb] { Loop(periodMs, cb); });
    return id;
  }

  void StopTicks(uint32_t id) override {
    if (id != 0 && id == running_.load()) Stop();
  }

 private:
  void Loop(uint32_t periodMs, TickCallback cb) {
    using clock = std::chrono::steady_clock;
    auto period = std::chrono::milliseconds(periodMs);
    auto next = clock::now() + period;
    std::unique_lock<std::mutex> lock(mu_);
    while (!stop_) {
      if (cv_.wait_until(lock, next, [this] { return stop_; })) break;
      lock.unlock();
      cb();
      WakeEventWait();  // an idle loop sleeps until the tick
      lock.lock();
      next += period;
      auto now = clock::now();
      if (next < now) next = now;
    }
  }

  void Stop() {
    std::thread t;
    {
      std::lock_guard<std::mutex> lock(mu_);
      stop_ = true;
      t = std::move(thread_);
      running_ = 0;
    }
    cv_.notify_all();
    if (t.joinable()) t.join();
  }

  std::mutex mu_;
  std::condition_variable cv_;
  std::thread thread_;
  bool stop_ = false;
  uint32_t lastId_ = 0;
  std::atomic<uint32_t> running_{0};
};

Clock* g_clock = nullptr;

}  // namespace

Clock& RealClock() {
  static RealClockImpl real;
  return real;
}

Clock& GetClock() {
  if (!g_clock) {
    std::fprintf(stderr, "no clock installed\n");
    std::abort();
  }
  return *g_clock;
}
void SetClock(Clock* clock) { g_clock = clock; }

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
