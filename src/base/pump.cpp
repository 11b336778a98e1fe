#include "base/pump.h"

std::atomic<uint8_t> g_quitting{0};
bool g_quitReceived = false;

namespace {
EventHandler g_handler = nullptr;
}

void SetEventHandler(EventHandler h) { g_handler = h; }

bool PumpEvents(bool mayWait) {
  if (g_quitReceived) return false;
  plat::Host& host = plat::GetHost();
  plat::Event e;
  bool first = true;
  while (host.PeekEvent(e, mayWait && first)) {
    first = false;
    if (e.type == plat::EventType::Quit) {
      g_quitReceived = true;
      return false;
    }
    if (g_handler) g_handler(e);
  }
  return true;
}

bool QuitPending() { return g_quitReceived || g_quitting.load() != 0; }
