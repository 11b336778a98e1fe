/*
 * Stands in for a window with queues, flags and lists: scripted events come out by polling, and
 * what the program shows is recorded. PeekEvent tries input, paint, scheduled events and quit in
 * turn; a poll that finds nothing raises idlePolls, the clock by which scheduled events fall due.
 * AskText reports a refused text through MessageBox, so it lands in boxes too.
 */
#include "platform/headless.h"

#include <algorithm>
#include <cstring>

#include "platform/big5.h"

namespace plat {

HeadlessHost::HeadlessHost() : shown(800 * 600 * 3, 0) {}
HeadlessHost::~HeadlessHost() = default;

bool HeadlessHost::PeekEvent(Event& out, bool) {
  // Input, then paint, then the scheduled events; quit last.
  if (TakeInputOrPaint(events, pending, out)) return true;
  // Only the front entry is tested, so one pushed later but due sooner waits behind it. With
  // idlePolls at 5, PushAfterIdle(2, e) stores 7: two empty polls answer false, the third gives e.
  if (!scheduled.empty() && scheduled.front().first <= idlePolls) {
    out = scheduled.front().second;
    scheduled.pop_front();
    return true;
  }
  if (quitPosted) {
    quitPosted = false;
    out = Event{};
    out.type = EventType::Quit;
    return true;
  }
  ++idlePolls;
  return false;
}

void HeadlessHost::Invalidate(const Rect& r) {
  AddToPaintArea(pending, r);
}

void HeadlessHost::Present(const uint8_t* surface, const Rect& r) {
  Rect c = ClampToScreen(r);
  presented.push_back(c);
  if (!keepShown || !surface || c.Empty()) return;
  for (int y = c.top; y < c.bottom; ++y) {
    // Rows lie bottom-up, 2400 bytes each: y = 0 starts at 599 * 2400 = 1437600.
    size_t off = (static_cast<size_t>(599 - y) * 800 + static_cast<size_t>(c.left)) * 3;
    std::memcpy(shown.data() + off, surface + off, static_cast<size_t>(c.right - c.left) * 3);
  }
}

void HeadlessHost::PostQuit() { quitPosted = true; }

BoxAnswer HeadlessHost::MessageBox(std::string_view text, TextEncoding enc, BoxKind kind) {
  // Only a box with a choice takes a scripted answer.
  BoxAnswer a = BoxAnswer::Ok;
  if (kind == BoxKind::YesNo) {
    a = defaultAnswer;
    if (!answers.empty()) {
      a = answers.front();
      answers.pop_front();
    }
  }
  ShownBox box{enc == TextEncoding::Big5 ? Big5ToUtf8(text) : std::string(text), kind, a};
  boxes.push_back(box);
  // The callback gets the local copy: a box opened from inside it grows boxes, which may move the
  // elements.
  if (onBox) onBox(box);
  return a;
}

void HeadlessHost::ShowAboutBox() { ++aboutShown; }

std::optional<std::string> HeadlessHost::AskText(const TextDialog& dialog) {
  ShownTextDialog shown{Big5ToUtf8(dialog.caption), Big5ToUtf8(dialog.label), Big5ToUtf8(dialog.text),
                        std::nullopt};
  while (!textAnswers.empty()) {
    std::optional<std::string> typed = std::move(textAnswers.front());
    textAnswers.pop_front();
    if (!typed) break;
    if (std::optional<std::string> big5 = Utf8ToBig5(*typed)) {
      shown.answer = std::move(big5);
      break;
    }
    MessageBox(dialog.refusal, TextEncoding::Big5, BoxKind::ExclamationOk);
  }
  textDialogs.push_back(shown);
  return shown.answer;
}

bool HeadlessHost::SetCursor(CursorKind kind) {
  if (!cursorLoads && kind == CursorKind::Program) return false;
  cursor = kind;
  return true;
}

bool HeadlessHost::SetFullScreen(bool on) {
  if (on && refuseFullScreen) return false;
  fullScreen = on;
  if (!on) menuBarShown = true;  // a window always has its bar; entering keeps it
  return true;
}

}  // namespace plat
