// The headless backend: no window. Tests script the input and the answers
// to boxes, read every box that was shown and the presented picture.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/host.h"

namespace plat {

struct ShownBox {
  std::string text;  // UTF-8
  BoxKind kind;
  BoxAnswer answer;
};

struct ShownTextDialog {
  std::string caption, label, text;  // UTF-8; text as the dialog opened
  std::optional<std::string> answer;  // Big5, nothing when cancelled
};

class HeadlessHost : public Host {
 public:
  HeadlessHost();
  ~HeadlessHost() override;

  bool PeekEvent(Event& out, bool mayWait) override;
  void Invalidate(const Rect& r) override;
  void Present(const uint8_t* surface, const Rect& r) override;
  void PostQuit() override;
  void SetWaitLimit(bool limited, uint32_t untilMs) override {
    waitLimited = limited;
    waitUntilMs = untilMs;
  }
  BoxAnswer MessageBox(std::string_view text, TextEncoding enc,
                       BoxKind kind) override;
  void ShowAboutBox() override;
  std::optional<std::string> AskText(const TextDialog& dialog) override;
  void ShowWindow() override { hidden = false; }
  void HideWindow() override { hidden = true; }
  bool SetCursor(CursorKind kind) override;
  bool SetFullScreen(bool on) override;
  void SetMenuBarShown(bool shown) override { menuBarShown = shown; }
  int MenuBarHeight() const override { return menuBarHeight; }
  int DisplayBitsPerPixel() const override { return bitsPerPixel; }
  void SetMenuTextProvider(MenuTextProvider p) override { menuText = p; }

  // Scripting.
  void Push(const Event& e) { events.push_back(e); }
  // An event that arrives once the queue has been found empty n more times
  // (n idle passes of the main loop: frames run in between).
  void PushAfterIdle(int n, const Event& e) { scheduled.push_back({idlePolls + n, e}); }
  // Answers for the next Yes/No boxes, in order; when none is queued they
  // get defaultAnswer. Other boxes answer Ok.
  std::deque<BoxAnswer> answers;
  BoxAnswer defaultAnswer = BoxAnswer::No;
  // What the user types into the next text dialogs, in order (UTF-8), or
  // nothing for Cancel. A text with a character that has no Big5 form is
  // refused as the desktop refuses it (the refusal is shown as a box) and
  // the dialog takes the next; with none queued it is cancelled.
  std::deque<std::optional<std::string>> textAnswers;
  // Called while a box is open (to act from inside a modal loop).
  void (*onBox)(const ShownBox&) = nullptr;

  // What happened.
  std::vector<ShownBox> boxes;
  int aboutShown = 0;
  std::vector<ShownTextDialog> textDialogs;
  bool hidden = true;
  bool fullScreen = false;
  bool refuseFullScreen = false;
  bool menuBarShown = true;
  int menuBarHeight = 10;
  int bitsPerPixel = 32;
  bool cursorLoads = true;
  CursorKind cursor = CursorKind::Arrow;
  MenuTextProvider menuText = nullptr;
  // The picture as shown: 800 x 600, bottom-up BGR like the surfaces. Kept
  // while keepShown is set; a run that never looks at it spares the copy.
  std::vector<uint8_t> shown;
  bool keepShown = true;
  std::vector<Rect> presented;

  std::deque<Event> events;
  std::deque<std::pair<int, Event>> scheduled;
  int idlePolls = 0;
  Rect pending{};  // collected Invalidate area
  bool quitPosted = false;
  // The last wait limit the pump gave (the headless backend never blocks).
  bool waitLimited = false;
  uint32_t waitUntilMs = 0;
};

}  // namespace plat
