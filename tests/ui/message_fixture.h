// The main message window on a fresh screen, driven frame by frame on
// virtual time: one call of a step machine, then one timer tick.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/input.h"
#include "base/timer.h"
#include "ui/glyphs.h"
#include "ui/message_window.h"
#include "ui/messages.h"
#include "text/text_helpers.h"
#include "ui_fixture.h"

class MessageFixture : public TextFixture {
 protected:
  void SetUp() override {
    TextFixture::SetUp();
    MainWindowTexts(7);
    g_mainWinOrigin = {};
    SelectMessageContext(0);
    InitMainMessageWindow();
    ClearMessageWindow();
    g_typewriterOn = 0;
    g_paceCopy = 0;
    g_paceClass = 0;
    SetTalkWaitTicks(0);
    ClearWaitTicks();
    g_leftButton = g_rightButton = 0;
    g_lastKey = 0;
  }
  void TearDown() override {
    g_leftButton = g_rightButton = 0;
    TextFixture::TearDown();
  }

  // Line i of the main text window without its trailing spaces.
  static std::string Line(int i) {
    std::string s = MainWindowTexts(static_cast<uint8_t>(i));
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
  }
  static std::vector<std::string> Lines() {
    std::vector<std::string> all;
    for (int i = 0; i < 7; ++i) all.push_back(Line(i));
    while (!all.empty() && all.back().empty()) all.pop_back();
    return all;
  }
  static size_t Shown() {
    size_t n = 0;
    for (int i = 0; i < 7; ++i)
      for (const char* p = MainWindowTexts(static_cast<uint8_t>(i)); p && *p; ++p) n += *p != ' ';
    return n;
  }

  struct Trace {
    uint32_t ticks = 0;
    int clicks = 0;
    std::vector<uint32_t> appear;  // the tick at which each new byte showed
  };
  // Runs step until it reports 1, a few calls in every tick as the idle
  // loop would. A run that stalls for 60 ticks gets a click: the button is
  // held for one tick.
  Trace Run(const std::function<uint32_t()>& step, uint32_t limit = 3000) {
    Trace t;
    size_t last = Shown();
    uint32_t stalled = 0;
    while (t.ticks < limit) {
      bool changed = false;
      for (int call = 0; call < 8; ++call) {
        const uint32_t done = step();
        const size_t now = Shown();
        for (size_t i = last; i < now; ++i) t.appear.push_back(t.ticks);
        changed = changed || now != last;
        last = now;
        if (done) return t;
      }
      stalled = changed ? 0 : stalled + 1;
      if (g_leftButton) {
        g_leftButton = 0;
      } else if (stalled > 60) {
        g_leftButton = 1;
        ++t.clicks;
        stalled = 0;
      }
      OnTimerTick();
      ++t.ticks;
    }
    ADD_FAILURE() << "still running after " << limit << " ticks";
    return t;
  }
  Trace Show(const std::string& text) {
    text_ = text;
    return Run([this] { return ShowMessage(text_.c_str()); });
  }

 protected:
  std::string text_;
};
