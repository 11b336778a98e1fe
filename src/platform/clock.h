// Time: a millisecond clock and one periodic tick source. The desktop
// backend ticks on a thread with absolute deadlines; the headless one ticks
// only when a test advances it, so waits are exact and fast.
#pragma once

#include <cstdint>

namespace plat {

using TickCallback = void (*)();

class Clock {
 public:
  virtual ~Clock() = default;
  // Monotonic milliseconds, far from 0 (milliseconds since boot).
  virtual uint32_t NowMs() = 0;
  // Starts the periodic tick (stopping one that runs). Returns an id, never 0.
  virtual uint32_t StartTicks(uint32_t periodMs, TickCallback cb) = 0;
  virtual void StopTicks(uint32_t id) = 0;
  // An idle wait serves the ticks itself: HoldTicks gives the time of the
  // next tick and keeps the tick thread from running it; ReleaseTicks, once
  // the wait is over, runs that tick on the caller when it fell due and
  // leaves the later ones to the thread again. False: no tick runs, or
  // this clock ticks on its own.
  virtual bool HoldTicks(uint32_t* nextMs) {
    (void)nextMs;
    return false;
  }
  virtual void ReleaseTicks() {}
};

// The clock in use; ends the program with a message when none is installed
// (main installs the real one, tests a virtual one).
Clock& GetClock();
void SetClock(Clock* clock);  // not owned; null uninstalls
bool HasClock();

// The real clock: CLOCK_MONOTONIC and a tick thread, which calls
// WakeEventWait() after each tick it runs.
Clock& RealClock();
// How often the real clock's timer, as a hold set it, woke the tick thread
// while that hold lasted; counted under the clock's lock, so each falls
// between the HoldTicks and the ReleaseTicks of its hold.
uint32_t TickThreadHeldWakes();

// A clock that moves only when told: NowMs advances with AdvanceMs, and
// each AdvanceTicks(n) runs the callback n times on the calling thread.
class VirtualClock : public Clock {
 public:
  explicit VirtualClock(uint32_t startMs = 3600000u) : now_(startMs) {}
  uint32_t NowMs() override { return now_; }
  uint32_t StartTicks(uint32_t periodMs, TickCallback cb) override;
  void StopTicks(uint32_t id) override;

  void AdvanceMs(uint32_t ms) { now_ += ms; }
  // Runs n ticks, moving the time by the period each.
  void AdvanceTicks(uint32_t n);
  bool Running() const { return cb_ != nullptr; }
  uint32_t PeriodMs() const { return period_; }

 private:
  uint32_t now_;
  uint32_t period_ = 0;
  uint32_t id_ = 0;
  TickCallback cb_ = nullptr;
};

}  // namespace plat
