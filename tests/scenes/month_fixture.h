// The sample image parsed as a new game, a screen with the main message
// window, and a driver that runs a step machine frame by frame on virtual
// time, paging every wait and taking the first entry of every menu.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <string>

#include "base/input.h"
#include "base/surfaces.h"
#include "base/timer.h"
#include "gfx/resident_sets.h"
#include "platform/big5.h"
#include "sampledata.h"
#include "scenes/month/month_end.h"
#include "scenes/month/planner.h"
#include "scenes/month/rest.h"
#include "scenes/month/schedule_run.h"
#include "sim/calendar.h"
#include "sim/sim_fixture.h"
#include "support/headless_env.h"
#include "text/text_groups.h"
#include "text/text_slots.h"
#include "ui/menus.h"
#include "ui/message_window.h"
#include "ui/messages.h"

namespace monthtest {

class MonthFixture : public simtest::AreaTest {
 protected:
  // One program folder with the sample pictures for the whole suite.
  static void SetUpTestSuite() {
    static std::string root;
    if (root.empty()) {
      root = qvtest::MakeTempDir("month");
      ASSERT_TRUE(sampledata::MakeFolders(root));
      ASSERT_TRUE(sampledata::WritePictureSet(root));
    }
    folder_ = root;
  }
  void SetUp() override {
    char* cwd = getcwd(nullptr, 0);
    oldDir_ = cwd ? cwd : ".";
    free(cwd);
    ASSERT_EQ(chdir(folder_.c_str()), 0);
    qvtest::ResetHeadless();
    simtest::AreaTest::SetUp();
    qvtest::NewScreenSurfaces();
    std::memset(g_textSlots, 0, sizeof g_textSlots);
    FreeAllTextGroups();
    MainWindowTexts(7);
    SelectMessageContext(0);
    InitMainMessageWindow();
    ClearMessageWindow();
    g_typewriterOn = 0;
    SetTalkWaitTicks(0);
    ClearWaitTicks();
    ResetMenuPosition();
    g_leftButton = g_rightButton = 0;
    InitCalendar();
    // The figure words a started game has.
    ChooseDaughterPortrait();
    // The resident sets the game loads at start.
    MCAll(0, 0, 0, 1);
    MemoriAll(0, 0, 1);
    MNAll(0, 0, 0, 0, 1);
    said_.clear();
    choices_.clear();
  }
  void TearDown() override {
    // Nothing in a month reports an error.
    for (const auto& b : qvtest::Host().boxes) ADD_FAILURE() << "message box: " << b.text;
    g_leftButton = 0;
    MCAll(0, 0, 0, 2);
    MemoriAll(0, 0, 2);
    MNAll(0, 0, 0, 0, 2);
    FreeAllTextGroups();
    g_screen->Release();
    delete g_screen;
    g_screen = nullptr;
    simtest::AreaTest::TearDown();
    if (chdir(oldDir_.c_str()) != 0) ADD_FAILURE() << "chdir back";
  }

  // A fresh start for the next case of a table.
  void Fresh() {
    TearDown();
    SetUp();
  }
  std::string CurrentDate() const {
    char t[11] = {};
    ReadDateAt(g_currentDateRec, t);
    return t;
  }
  void SetCurrentDate(const char* text) {
    WriteDateAt(g_currentDateRec, text);
    ReadCurrentDate();
    ComputeDayFlags();
  }
  // Everything the main window has shown, in UTF-8.
  const std::string& Said() const { return said_; }
  // The main window's first line as it stands, without its padding.
  static std::string FirstLine() {
    const char* p = MainWindowTexts(0);
    std::string line = p ? p : "";
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
  }

  // Runs step once a frame, a tick after each, until it reports nonzero.
  // The pointer rests on the first item of wherever the menu stands; a
  // frame loop that shows nothing new for a while gets a click.
  uint32_t Run(const std::function<uint32_t()>& step, uint32_t limit = 200000) {
    uint32_t stalled = 0, held = 0;
    std::string last = Lines();
    for (uint32_t frame = 0; frame < limit; ++frame) {
      const uint16_t item = WantedItem();
      g_mouseX = (g_menuPlace.x + 2) * 8;
      g_mouseY = g_menuPlace.y + 16 + 18 * item + 9;
      const uint32_t r = step();
      const std::string now = Lines();
      if (now != last) {
        Collect(last, now);
        last = now;
        stalled = 0;
      } else {
        ++stalled;
      }
      if (r) {
        g_leftButton = 0;
        return r;
      }
      if (held && --held == 0) g_leftButton = 0;
      else if (!held && stalled > 20) {
        TakeChoice();
        g_leftButton = 1;
        held = 3;
        stalled = 0;
      }
      OnTimerTick();
    }
    ADD_FAILURE() << "still running after " << limit << " frames";
    return 0;
  }

  // The items to take, in turn, in the menu whose first item is first
  // (UTF-8); any other menu gets its first item.
  void Choose(const std::string& first, std::initializer_list<uint16_t> items) {
    choices_[first].insert(choices_[first].end(), items);
  }

  // Plans row r as a rest (or vacation) period through the planner's own
  // sub-chooser, as the period menu would.
  void PlanPeriod(uint32_t row, uint16_t code) {
    g_periodRow = row;
    g_planIndex = row;
    g_periodStartDay = PeriodStartDays[row];
    g_periodDays = PeriodLengths[row];
    ASSERT_TRUE(Run(code == kActRest ? ChooseRest : ChooseVacation));
    RedrawPeriodRow();
  }
  void PlanMonth(std::initializer_list<uint16_t> codes) {
    PeriodLengths[2] = static_cast<uint16_t>(DaysInNextMonth() - 20);
    uint32_t row = 0;
    for (uint16_t c : codes) PlanPeriod(row++, c);
    g_periodRow = 0;
    g_planIndex = row;
  }

 private:
  std::deque<uint16_t>* OpenMenuChoices() {
    // A menu on screen holds the menu-item texts' overlay bit.
    if (!(OverlayFlags() & 0x80) || g_menuItems.count == 0 || !g_menuItems.texts[0]) return nullptr;
    const std::string first =
        plat::Big5ToUtf8(std::string(g_menuItems.texts[0], g_menuItems.lengths[0]));
    auto it = choices_.find(first);
    return it == choices_.end() || it->second.empty() ? nullptr : &it->second;
  }
  uint16_t WantedItem() {
    const std::deque<uint16_t>* c = OpenMenuChoices();
    return c ? c->front() : 0;
  }
  void TakeChoice() {
    if (std::deque<uint16_t>* c = OpenMenuChoices()) c->pop_front();
  }
  std::map<std::string, std::deque<uint16_t>> choices_;
  static inline std::string folder_;
  std::string oldDir_;
  static std::string Lines() {
    std::string all;
    for (int i = 0; i < 7; ++i) {
      const char* p = MainWindowTexts(static_cast<uint8_t>(i));
      all += p ? p : "";
      all += '\n';
    }
    return all;
  }
  // Keeps every state of the window with the line ends and padding taken
  // out, so that a text wrapped over two lines is found whole.
  void Collect(const std::string&, const std::string& now) {
    std::string joined;
    for (char ch : now)
      if (ch != ' ' && ch != '\n') joined += ch;
    said_ += plat::Big5ToUtf8(joined) + "\n";
  }
  std::string said_;
};

}  // namespace monthtest
