// The scene fixture for the activities of a month: a fresh new game per
// case, the frame's texts and the daughter's stats, money and items; Drive
// runs a step machine on virtual time, clicking through the page waits and
// answering the menus from a queue.
#pragma once

#include <cstring>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "app/frame.h"
#include "base/input.h"
#include "base/timer.h"
#include "platform/big5.h"
#include "sampledata.h"
#include "scenes/month/schedule_run.h"
#include "scenes/scene_fixture.h"
#include "sim/calendar.h"
#include "sim/data_area.h"
#include "ui/menus.h"

class ActivityFixture : public SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    TickInPumpedWaits();  // the promotion match's battle flashes its stat rows
    AllocFrameTextGroups();
    std::memset(g_saidOnce, 0, sizeof g_saidOnce);
    g_calendar.holiday = 0;
    g_menuItems.count = 0;
    g_menuResult = kMenuCancelled;
  }

  // The sample area afresh, as a new game starts it.
  void NewGame() {
    std::memset(area_.data(), 0, area_.size());
    std::memcpy(area_.data() + kImageOffset, image_.data(), image_.size());
    SetEventMemory();
    ASSERT_EQ(ParseDataArea(), 0u);
    SeedNewGameStats();
  }
  uint16_t Girl() const { return g_daughter; }
  uint16_t Rows() const { return RecWord(g_daughter, kRecStatRows); }
  uint16_t Stat(uint32_t row) const { return StatWord(Rows(), row, 2); }
  void SetStat(uint32_t row, uint16_t v) {
    SetStatWord(Rows(), row, 1, v);
    SetStatWord(Rows(), row, 2, v);
  }
  uint16_t Money() const { return ParamOf(g_daughter, kParamMoney); }
  void SetMoney(uint16_t v) { SetParamOf(g_daughter, kParamMoney, v); }
  uint16_t ItemCount() const { return Peek16(RecWord(g_daughter, kRecItems) + 2); }
  // Carried items: (category, index) pairs in order.
  void SetItems(const std::vector<std::pair<uint16_t, uint16_t>>& items) {
    const uint16_t list = RecWord(g_daughter, kRecItems);
    Poke16(list + 2, static_cast<uint16_t>(items.size()));
    for (size_t k = 0; k < items.size(); ++k) {
      Poke16(static_cast<uint32_t>(list + 4 + 4 * k), items[k].first);
      Poke16(static_cast<uint32_t>(list + 6 + 4 * k), items[k].second);
    }
  }

  // Runs step until it reports nonzero; returns that. The menus take the
  // answers of `answers` in turn (kMenuCancelled cancels).
  uint32_t Drive(const std::function<uint32_t()>& step, std::deque<uint16_t> answers = {},
                 uint32_t limit = 20000) {
    uint32_t stalled = 0;
    bool armed = g_menuResult == kMenuCancelled;
    size_t last = Shown();
    for (uint32_t tick = 0; tick < limit; ++tick) {
      for (int call = 0; call < 8; ++call) {
        const uint32_t r = step();
        // A menu that opens sets its result to cancelled: from then on a
        // hovered item is this menu's, and no page click may choose.
        if (g_menuResult == kMenuCancelled) armed = true;
        if (r) {
          g_leftButton = g_rightButton = 0;
          left_ = answers.size();
          return r;
        }
      }
      const size_t now = Shown();
      stalled = now != last ? 0 : stalled + 1;
      last = now;
      if (g_leftButton || g_rightButton) {
        g_leftButton = g_rightButton = 0;
      } else if (!answers.empty() && answers.front() == kMenuCancelled) {
        if (stalled > 30) {
          g_rightButton = 1;
          answers.pop_front();
          stalled = 0;
        }
      } else {
        // The pointer rests on the answer (item 0 for the one-choice
        // replies); a page wait takes any click.
        const uint16_t item = answers.empty() ? 0 : answers.front();
        g_mouseX = (g_menuPlace.x + 2) * 8;
        g_mouseY = g_menuPlace.y + 16 + 18 * item + 9;
        if (armed && g_menuResult == item && stalled > 3) {
          g_leftButton = 1;
          if (!answers.empty()) answers.pop_front();
          armed = false;
          stalled = 0;
        } else if (stalled > (armed ? 150u : 60u)) {
          // A page wait (a stale arming gives way after a while).
          g_leftButton = 1;
          armed = false;
          stalled = 0;
        }
      }
      OnTimerTick();
    }
    std::string shown;
    for (const std::string& l : Lines()) shown += plat::Big5ToUtf8(l) + "\n";
    ADD_FAILURE() << "still running after " << limit << " ticks; menu items " << g_menuItems.count
                  << ", result " << g_menuResult << ", window:\n" << shown;
    return 0;
  }
  // Answers not taken by the last Drive.
  size_t left_ = 0;
};
