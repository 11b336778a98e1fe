// The script's builders.
#include "support/replay.h"

namespace qvtest {
namespace {

// The single key field carries a virtual-key code, a character or a menu command, depending on the
// type; what a type does not use stays 0.
plat::Event MakeEvent(plat::EventType type, int32_t x = 0, int32_t y = 0, uint32_t key = 0) {
  plat::Event e;
  e.type = type;
  e.x = x;
  e.y = y;
  e.key = key;
  return e;
}

}  // namespace

// Appends in call order without sorting by when; the returned reference lets calls chain.
ReplayScript& ReplayScript::Input(When when, const plat::Event& e) {
  entries.push_back({when, e});
  return *this;
}

ReplayScript& ReplayScript::Move(When when, int32_t x, int32_t y) {
  return Input(when, MakeEvent(plat::EventType::MouseMove, x, y));
}

// Two entries share one when, the move first, so the pointer is in place before the press. The
// press bypasses Input, which would leave releaseLater false.
ReplayScript& ReplayScript::Click(When when, int32_t x, int32_t y) {
  Move(when, x, y);
  entries.push_back({when, MakeEvent(plat::EventType::LButtonDown, x, y), 0, true});
  return *this;
}

ReplayScript& ReplayScript::RightClick(When when, int32_t x, int32_t y) {
  Move(when, x, y);
  entries.push_back({when, MakeEvent(plat::EventType::RButtonDown, x, y), 0, true});
  return *this;
}

ReplayScript& ReplayScript::Key(When when, uint32_t vk) {
  entries.push_back({when, MakeEvent(plat::EventType::KeyDown, 0, 0, vk), 0, true});
  return *this;
}

ReplayScript& ReplayScript::Char(When when, uint32_t ch) {
  return Input(when, MakeEvent(plat::EventType::Char, 0, 0, ch));
}

ReplayScript& ReplayScript::Close(When when) { return Input(when, MakeEvent(plat::EventType::Close)); }

ReplayScript& ReplayScript::Command(When when, uint32_t command) {
  return Input(when, MakeEvent(plat::EventType::Command, 0, 0, command));
}

// The event is only a filler: a nonzero sig marks the entry as a signal, so 0 would make it an
// ordinary event.
ReplayScript& ReplayScript::Signal(When when, int sig) {
  entries.push_back({when, plat::Event{}, sig});
  return *this;
}

ReplayScript& ReplayScript::Answer(plat::BoxAnswer a) {
  answers.push_back(a);
  return *this;
}

// Takes no When: only the order of the Type calls pairs a text with its dialog.
ReplayScript& ReplayScript::Type(std::optional<std::string> utf8) {
  typed.push_back(std::move(utf8));
  return *this;
}

}  // namespace qvtest
