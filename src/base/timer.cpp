/*
 * Counts several waits down on a tick thread and lets the main thread poll whether they have
 * ended. A setter stores the count and arms a flag; each accepted tick takes one from every
 * nonzero counter and drives the palette sink; the first poll that finds an armed counter at 0
 * reports that the frame moved. Time gates read the clock instead and record their earliest
 * deadline for the pump. The counters are atomic because both threads use them, while the flags
 * and the deadline belong to the main thread alone.
 */
#include "base/timer.h"

#include "base/pump.h"
#include "base/run_home.h"
#include "platform/clock.h"

namespace {

// The counters and the busy flag are shared with the tick thread.
struct Run {
  RunAtomic<uint32_t> timerId{0};
  RunAtomic<uint32_t> waitTicks{0};
  RunAtomic<uint32_t> wait2Ticks{0};
  RunAtomic<uint32_t> lineWaitTicks{0};
  RunAtomic<uint32_t> talkWaitTicks{0};
  RunAtomic<int32_t> lineWaitStep{0};
  RunAtomic<uint32_t> tickCount{0};
  RunAtomic<uint32_t> morphTick{0};
  RunAtomic<uint8_t> timerBusy{0};
  uint8_t effectSlots[9] = {};
  RECT tempRect{};
  // The earliest gate deadline since the pump last took it (main thread).
  bool hasDeadline = false;
  uint32_t deadlineMs = 0;
  // Which counters were set and have not yet been seen at 0 (main thread):
  // the poll that first finds one ended marks the frame as moved.
  bool running[4] = {};
};
RunHome<Run> g_run{RunLayer::kBase};

}  // namespace

std::atomic<uint32_t>& g_timerId = g_run.timerId;
std::atomic<uint32_t>& g_waitTicks = g_run.waitTicks;
std::atomic<uint32_t>& g_wait2Ticks = g_run.wait2Ticks;
std::atomic<uint32_t>& g_lineWaitTicks = g_run.lineWaitTicks;
std::atomic<uint32_t>& g_talkWaitTicks = g_run.talkWaitTicks;
std::atomic<int32_t>& g_lineWaitStep = g_run.lineWaitStep;
std::atomic<uint32_t>& g_tickCount = g_run.tickCount;
std::atomic<uint32_t>& g_morphTick = g_run.morphTick;
std::atomic<uint8_t>& g_timerBusy = g_run.timerBusy;
uint8_t (&g_effectSlots)[9] = g_run.effectSlots;

namespace {

class NoPalette : public PaletteTickSink {
 public:
  void ApplyPalette() override {}
  void MorphStep() override {}
};
class NoVoiceClip : public VoiceClipSink {
 public:
  bool VoiceFinished() override { return true; }
};
NoPalette g_noPalette;
NoVoiceClip g_noVoiceClip;
// The tick sink is read on the timer thread.
std::atomic<PaletteTickSink*> g_paletteSink{&g_noPalette};
VoiceClipSink* g_voiceClipSink = &g_noVoiceClip;

// The counters, as they index Run::running.
enum Counter { kMain, kSecond, kLine, kTalk };

// A count of 0 disarms, so a wait that was never started is not reported as movement.
void Arm(Counter c, uint32_t n) { g_run.running[c] = n != 0; }

// Passes over through unchanged and reports the end once per arming, however often the wait is
// polled.
bool Ended(Counter c, bool over) {
  if (over && g_run.running[c]) {
    g_run.running[c] = false;
    NoteFrameMoved();
  }
  return over;
}

void NoteDeadline(uint32_t ms) {
  // The signed difference keeps the order right when the 32-bit clock wraps: a deadline of 5
  // counts as later than a recorded 0xFFFFFFF0.
  if (!g_run.hasDeadline || static_cast<int32_t>(ms - g_run.deadlineMs) < 0) g_run.deadlineMs = ms;
  g_run.hasDeadline = true;
}

// Counts a nonzero counter down; a counter the main thread set to 0 in
// between stays 0.
void CountDown(std::atomic<uint32_t>& c) {
  uint32_t v = c.load();
  // A failed exchange reloads v, so a value stored meanwhile by the main thread is counted from,
  // not overwritten by a stale one.
  while (v != 0 && !c.compare_exchange_weak(v, v - 1)) {
  }
}

void StartTimer(uint32_t periodMs) {
  // Taking the id and leaving 0 in one step means an old timer is stopped only once, and before
  // its successor starts.
  uint32_t old = g_timerId.exchange(0);
  if (old) plat::GetClock().StopTicks(old);
  g_timerId = plat::GetClock().StartTicks(periodMs, OnTimerTick);
}
}  // namespace

void SetPaletteTickSink(PaletteTickSink* sink) {
  g_paletteSink = sink ? sink : &g_noPalette;
}
void SetVoiceClipSink(VoiceClipSink* sink) {
  g_voiceClipSink = sink ? sink : &g_noVoiceClip;
}

void StartFrameTimer() { StartTimer(15); }
void RestartTimer20() { StartTimer(20); }

void StopFrameTimer() {
  uint32_t id = g_timerId.exchange(0);
  if (id) plat::GetClock().StopTicks(id);
}

// The busy flag admits one tick at a time. A tick that arrives during another changes nothing, not
// even the tick count, so waits run longer when the sink is slow.
void OnTimerTick() {
  uint8_t expected = 0;
  if (!g_timerBusy.compare_exchange_strong(expected, 1)) return;  // the tick is lost
  CountDown(g_waitTicks);
  CountDown(g_wait2Ticks);
  CountDown(g_lineWaitTicks);
  CountDown(g_talkWaitTicks);
  ++g_tickCount;
  // Loaded once, so both calls reach the same sink even if it is replaced during the tick.
  PaletteTickSink* palette = g_paletteSink.load();
  palette->ApplyPalette();
  if (g_morphTick.load() == 1) palette->MorphStep();
  g_timerBusy = 0;
}

void SetWaitTicks(uint32_t n) {
  g_waitTicks = n;
  Arm(kMain, n);
}
bool IsWaitOver() { return Ended(kMain, g_waitTicks.load() == 0); }
// Disarms too, so the next poll returns true without marking the frame as moved.
void ClearWaitTicks() {
  g_waitTicks = 0;
  Arm(kMain, 0);
}

// May return with ticks left, on a quit or when PumpEvents returns false. It reads the counter
// directly, so the end is still reported by the next IsWaitOver.
void PumpUntilWaitOver() {
  while (g_waitTicks.load() != 0) {
    if (QuitPending()) return;
    if (!PumpEvents(true)) return;
  }
}

void SetWait2Ticks(uint32_t n) {
  g_wait2Ticks = n;
  Arm(kSecond, n);
}
bool IsWait2Over() { return Ended(kSecond, g_wait2Ticks.load() == 0); }
void SetLineWaitTicks(uint32_t n) {
  g_lineWaitTicks = n;
  Arm(kLine, n);
}

namespace {
// Step -1 holds the wait open until the voice clip has finished, whatever the counter says. A
// positive step lengthens the wait once and is then cleared: 5 ticks left and step 30 give 35. The
// counter is read as signed, and a negative value is stored as 0.
bool LineWaitOver() {
  int32_t step = g_lineWaitStep.load();
  auto clampAndStore = [](int64_t v) {
    g_lineWaitTicks = static_cast<uint32_t>(v < 0 ? 0 : v);
  };
  if (step == -1) {
    if (!g_voiceClipSink->VoiceFinished()) return false;
    clampAndStore(static_cast<int32_t>(g_lineWaitTicks.load()));
    g_lineWaitStep = 0;
    return g_lineWaitTicks.load() == 0;
  }
  if (step > 0) {
    clampAndStore(static_cast<int64_t>(static_cast<int32_t>(g_lineWaitTicks.load())) + step);
    g_lineWaitStep = 0;
    // Armed again because an earlier poll may already have seen the counter at 0.
    Arm(kLine, g_lineWaitTicks.load());
    return g_lineWaitTicks.load() == 0;
  }
  return g_lineWaitTicks.load() == 0;
}
}  // namespace

// LineWaitOver runs first, as the argument, so Ended sees any new arming it made.
bool IsLineWaitOver() { return Ended(kLine, LineWaitOver()); }

uint32_t SetTalkWaitTicks(uint32_t n) {
  g_talkWaitTicks = n;
  Arm(kTalk, n);
  return n;
}
bool IsTalkWaitOver() { return Ended(kTalk, g_talkWaitTicks.load() == 0); }
uint32_t GetTimerTicks() { return g_tickCount.load(); }
void SetMorphTick(uint32_t on) { g_morphTick = on; }

// The period is in hundredths of a second. *last moves only when the gate passes, and then to the
// present time, so a late pass is not made up for.
uint32_t TimeGate(uint32_t* last, uint32_t period) {
  uint32_t nowMs = plat::GetClock().NowMs();
  uint32_t now = nowMs / 10;
  if (now - *last < period) {
    // It passes at the first millisecond of the centisecond last + period.
    NoteDeadline(nowMs + (period - (now - *last)) * 10 - nowMs % 10);
    return 0;
  }
  *last = now;
  return 1;
}

bool TakeWaitDeadline(uint32_t* ms) {
  if (!g_run.hasDeadline) return false;
  *ms = g_run.deadlineMs;
  g_run.hasDeadline = false;
  return true;
}

void SetEffectSlot(uint8_t value, uint32_t slot) {
  // A slot past the end is ignored here and reads as 0 below.
  if (slot < 9) g_effectSlots[slot] = value;
}
uint8_t GetEffectSlot(uint32_t slot) { return slot < 9 ? g_effectSlots[slot] : 0; }

RECT* SetRectOrFull(RECT* out, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  if (left == 0 && top == 0 && right == 0 && bottom == 0) return SetRect(out, 0, 0, 800, 600);
  return SetRect(out, left, top, right, bottom);
}

RECT* TempRect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  // One rectangle serves every call, so the next call overwrites the previous result.
  return SetRect(&g_run.tempRect, left, top, right, bottom);
}
