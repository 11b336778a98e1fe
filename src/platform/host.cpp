/*
 * Holds the installed host and the waker, and the paint and queue rules that backends share.
 * Invalidated pieces are clamped and merged into one area, which TakeInputOrPaint hands out as a
 * single Paint once the input queue is empty.
 */
#include "platform/host.h"

#include <atomic>
#include <cstdio>
#include <algorithm>
#include <cstdlib>

namespace plat {
namespace {
Host* g_host = nullptr;
std::atomic<void (*)()> g_waker{nullptr};
}

void WakeEventWait() {
  // Loaded once, so a waker removed by another thread between test and call cannot turn into a
  // null call.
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

Rect ClampToScreen(const Rect& r) {
  return Rect{std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, 800),
              std::min(r.bottom, 600)};
}

void AddToPaintArea(Rect& area, const Rect& r) {
  Rect c = ClampToScreen(r);
  if (c.Empty()) return;
  // An empty area is replaced, not merged: a union with {0,0,0,0} would stretch the paint to the
  // top-left corner.
  if (area.Empty()) {
    area = c;
    return;
  }
  area = {std::min(area.left, c.left), std::min(area.top, c.top), std::max(area.right, c.right),
          std::max(area.bottom, c.bottom)};
}

bool TakeInputOrPaint(std::deque<Event>& events, Rect& paintArea, Event& out) {
  // Paint only when nothing else waits, as WM_PAINT.
  if (!events.empty()) {
    out = events.front();
    events.pop_front();
    return true;
  }
  if (!paintArea.Empty()) {
    out = Event{};
    out.type = EventType::Paint;
    out.rect = paintArea;
    paintArea = Rect{};
    return true;
  }
  return false;
}

}  // namespace plat
