/*
 * Keeps a row of flags under one mutex and lets a thread sleep until some flag is set. One
 * condition variable serves both directions: a flag being set wakes the waiter, and the waiter
 * about to sleep wakes whoever waits for it to run out of work.
 */
#include <chrono>

#include "platform/audio.h"

namespace plat {

WaitList::WaitList(int count) : set_(static_cast<size_t>(count), 0) {}

void WaitList::Set(int i) {
  std::lock_guard<std::mutex> lock(m_);
  set_[static_cast<size_t>(i)] = 1;
  cv_.notify_all();
}

void WaitList::Reset(int i) {
  std::lock_guard<std::mutex> lock(m_);
  set_[static_cast<size_t>(i)] = 0;
}

bool WaitList::IsSet(int i) {
  std::lock_guard<std::mutex> lock(m_);
  return set_[static_cast<size_t>(i)] != 0;
}

int WaitList::WaitAny() {
  std::unique_lock<std::mutex> lock(m_);
  for (;;) {
    for (size_t i = 0; i < set_.size(); ++i)
      if (set_[i]) {
        // The flag stays set until Reset; with several set, the lowest index is returned.
        blocked_ = false;
        return static_cast<int>(i);
      }
    blocked_ = true;
    cv_.notify_all();  // WaitIdle
    cv_.wait(lock);
  }
}

bool WaitList::WaitIdle(uint32_t timeoutMs) {
  std::unique_lock<std::mutex> lock(m_);
  return cv_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] {
    // blocked_ stays true between a Set and the waiter's waking, so the flags must be clear as
    // well.
    if (!blocked_) return false;
    for (uint8_t s : set_)
      if (s) return false;
    return true;
  });
}

}  // namespace plat
