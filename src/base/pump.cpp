#include "base/pump.h"

#include "base/run_home.h"
#include "base/timer.h"
#include "platform/clock.h"
#include "platform/signals.h"

namespace {

struct Run {
  RunAtomic<uint8_t> quitting{0};
  bool quitReceived = false;
  bool frameMoved = false;
};
RunHome<Run> g_run{RunLayer::kBase};

}  // namespace

std::atomic<uint8_t>& g_quitting = g_run.quitting;
bool& g_quitReceived = g_run.quitReceived;

namespace {
EventHandler g_handler = nullptr;
SignalQuitHandler g_signalQuit = nullptr;

// Keys are left out: a key's character follows its press in the queue,
// and the scenes read the two together.
bool IsPress(plat::EventType t) {
  return t == plat::EventType::LButtonDown || t == plat::EventType::RButtonDown;
}
}  // namespace

void SetEventHandler(EventHandler h) { g_handler = h; }
void SetSignalQuitHandler(SignalQuitHandler h) { g_signalQuit = h; }

bool PumpEvents(bool mayWait) {
  if (g_quitReceived) return false;
  if (plat::QuitSignal() != 0 && g_quitting.load() == 0 && g_signalQuit) {
    g_signalQuit();
    mayWait = false;  // the quit is posted: take it now
  }
  plat::Host& host = plat::GetHost();
  if (mayWait) {
    // An idle wait lasts until the next event or tick, or until the
    // earliest gate a frame waits on passes. With no tick running (the
    // first pass, before the frame timer starts) it stays short.
    uint32_t until = 0;
    bool limited = TakeWaitDeadline(&until);
    if (!limited && g_timerId.load() == 0) {
      limited = true;
      until = plat::GetClock().NowMs() + 1;
    }
    host.SetWaitLimit(limited, until);
  }
  plat::Event e;
  bool first = true;
  while (host.PeekEvent(e, mayWait && first)) {
    // A paint is shown before the wait, not in place of it: a page that
    // marks itself dirty every frame still runs one frame a tick.
    if (e.type != plat::EventType::Paint) first = false;
    if (e.type == plat::EventType::Quit) {
      g_quitReceived = true;
      return false;
    }
    if (g_handler) g_handler(e);
    // A button press is seen by a frame before its release is taken: a
    // click whose two events arrive together would otherwise never be held.
    if (IsPress(e.type)) break;
  }
  return true;
}

void NoteFrameMoved() { g_run.frameMoved = true; }

bool TakeFrameMoved() {
  const bool moved = g_run.frameMoved;
  g_run.frameMoved = false;
  return moved;
}

bool QuitPending() { return g_quitReceived || g_quitting.load() != 0; }
