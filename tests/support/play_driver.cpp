/*
 * Turns menu answers and design-pixel positions into window events, pushes them into the replay's
 * host and steps frames until a condition on the game's globals holds. Player::Until is the
 * central loop: each turn it tests the condition, answers an open menu or clicks a stalled message
 * window, then runs one frame and notes new text. The click helpers run their frames outside that
 * loop, so no menu is answered while they work. PlayMonth fills the answer table for one plan and
 * waits through Until; PlayToTheTitle repeats it until the title is back.
 */
#include "support/play_driver.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <sstream>

#include "app/frame.h"
#include "base/input.h"
#include "base/mouse_cells.h"
#include "base/surfaces.h"
#include "platform/big5.h"
#include "scenes/month/game_cycle.h"
#include "scenes/start/title.h"
#include "sim/calendar.h"
#include "sim/data_area.h"
#include "ui/ending_text.h"
#include "text/text_groups.h"
#include "text/text_slots.h"
#include "ui/main_screen.h"
#include "ui/menus.h"
#include "ui/message_window.h"
#include "ui/name_entry.h"
#include "ui/name_entry_state.h"
#include "ui/name_keys.h"

namespace playtest {
namespace {

// A menu on screen holds the menu-item texts' overlay bit.
bool MenuOpen() {
  // MenuFirstItem reads texts[0] unchecked, so the count and the pointer are tested here along
  // with the bit.
  return (OverlayFlags() & 0x80) && g_menuItems.count > 0 && g_menuItems.texts[0];
}

std::string MenuFirstItem() {
  return plat::Big5ToUtf8(std::string(g_menuItems.texts[0], g_menuItems.lengths[0]));
}

// The main message window's buffers whole, each after a byte that says
// whether it is there.
void WindowBuffers(std::string& all) {
  all.clear();
  for (uint8_t i = 0; i < 7; ++i) {
    const char* p = MainWindowTexts(i);
    all += p ? '\1' : '\0';
    if (p) all.append(p, g_mainWindowGroup.SizeOf(i));
  }
}

// The window's lines run together, their spaces left out.
void WindowLines(std::string& all) {
  // Running the lines together lets a search find a sentence that wraps. Dropping the byte 0x20
  // cannot split a character, since a Big5 trail byte is never below 0x40.
  all.clear();
  for (uint8_t i = 0; i < 7; ++i)
    if (const char* p = MainWindowTexts(i))
      for (; *p; ++p)
        if (*p != ' ') all += *p;
}

// Frames a menu shows before the pointer moves onto its item, and before
// the press; the menu opens before it takes the pointer.
constexpr uint32_t kMenuPoint = 6, kMenuPress = 8, kMenuAgain = 20;
// Frames without new text before a click pages on.
constexpr uint32_t kStallClick = 4;

}  // namespace

int32_t ToWindow(int32_t design) {
  // Five quarters, rounded, is the first guess: design 3 gives 17 / 4 = 4. The loop steps up while
  // the shell's own mapping falls short, so the result never maps below the design pixel asked
  // for.
  int32_t w = (design * 5 + 2) / 4;
  while (ScaleToDesign(w) < design) ++w;
  return w;
}

Vitals ReadVitals() {
  return {ParamOf(g_daughter, kParamMoney), StatOf(g_daughter, kFatigue), StatOf(g_daughter, kMorality)};
}

void SetVitals(const Vitals& v) {
  SetParamOf(g_daughter, kParamMoney, v.money);
  const uint16_t rows = RecWord(g_daughter, kRecStatRows);
  for (uint32_t w : {1u, 2u}) {
    SetStatWord(rows, kFatigue, w, v.fatigue);
    SetStatWord(rows, kMorality, w, v.morality);
  }
}

std::string LastDayOfNextMonth(const std::string& date) {
  // Year and month are read by position, so date must be "YYYY/MM/DD"; its day plays no part.
  // "1999/12/31" gives month 13, which rolls over to "2000/01/31".
  int y = std::stoi(date.substr(0, 4)), m = std::stoi(date.substr(5, 2)) + 1;
  if (m == 13) {
    m = 1;
    ++y;
  }
  const bool leap = y % 4 == 0;  // the game's calendar
  const int lengths[] = {31, leap ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  char t[40];
  std::snprintf(t, sizeof t, "%04d/%02d/%02d", y, m, lengths[m - 1]);
  return t;
}

bool OpenNamingPage(Player& p) {
  p.Choose("ＰＣＭ音源", {0});
  p.Choose("遊戲開始", {0});
  return p.Until([] { return g_titleStep == 4; }, 2000);
}

bool StartSkippedGame(qvtest::Replay& r, Player& p) {
  if (!OpenNamingPage(p)) return false;
  // Accept is pressed only once the first key shows in the name buffer. PressNameKey leaves no
  // failure text, so it is set here.
  if (!p.PressNameKey(kKeyA, [] { return g_nameEntry.length == 2; }) ||
      !p.PressNameKey(kKeyAccept, [] { return g_familyNameLength > 0; })) {
    p.SetFailure("the naming keyboard took no key");
    return false;
  }
  plat::Event plus;
  plus.type = plat::EventType::Char;
  plus.key = '+';
  r.Host().Push(plus);
  return p.Until(Player::OnMainScreen, 5000);
}

void SetCurrentDate(const char* date) {
  WriteDateAt(g_currentDateRec, date);
  ReadCurrentDate();
  ComputeDayFlags();
}

std::string CurrentDateText() {
  char t[11] = {};
  ReadDateAt(g_currentDateRec, t);
  return t;
}

// Adds behind what is still queued, so two calls for one menu are answered in call order. Set
// replaces the queue; neither touches the standing item.
void Player::Choose(const std::string& first, std::initializer_list<uint16_t> items) {
  Policy& p = table_[first];
  p.items.insert(p.items.end(), items);
}

void Player::Set(const std::string& first, const std::vector<uint16_t>& items) {
  table_[first].items.assign(items.begin(), items.end());
}

void Player::Always(const std::string& first, uint16_t item) { table_[first].standing = item; }

void Player::ChooseIf(const std::function<bool()>& isMenu, uint16_t item) { tests_.push_back({isMenu, item}); }

// The first test that holds wins, in the order they were added; -1 means that no test or picker
// knows the menu.
int Player::ChooseByTest() const {
  for (const auto& t : tests_)
    if (t.first()) return t.second;
  for (const auto& pick : pickers_)
    if (const int item = pick(); item >= 0) return item;
  return -1;
}

bool Player::MenuShows(const std::string& first) { return MenuOpen() && MenuFirstItem() == first; }

bool Player::OnMainScreen() { return g_frameState == 5 && g_cycleState == 4 && g_mainScreenStep == 4; }

void Player::Push(int type, int32_t x, int32_t y) {
  plat::Event e;
  e.type = static_cast<plat::EventType>(type);
  e.x = ToWindow(x);
  e.y = ToWindow(y);
  r_.Host().Push(e);
}

void Player::MoveDesign(int32_t x, int32_t y) { Push(static_cast<int>(plat::EventType::MouseMove), x, y); }

// Takes four frames, with the pointer in place two frames before the press. Text is noted once,
// after the release.
void Player::ClickDesign(int32_t x, int32_t y) {
  MoveDesign(x, y);
  r_.RunFrames(2);
  Push(static_cast<int>(plat::EventType::LButtonDown), x, y);
  r_.RunFrames(1);
  Push(static_cast<int>(plat::EventType::LButtonUp), x, y);
  r_.RunFrames(1);
  NoteLines();
}

void Player::ClickCommand(uint16_t cmd) {
  // The panel origin and the cell offset of the screen's plane set.
  uint16_t column = 0, row = 0, rawColumn = 0, rawRow = 0;
  GetMouseCell(&column, &row);
  GetLastMouseCell(&rawColumn, &rawRow);
  const HOVERREGION& region = g_hoverRegions[cmd - 1];
  // Commands count from 1. The current cell less the raw one is the plane set's offset, taken off
  // to get back to screen cells. A column is 8 design pixels wide and + 4 aims inside it; a row is
  // one pixel.
  const int32_t x = (kPanelColumn + (region.x0 + region.x1) / 2 - (column - rawColumn)) * 8 + 4;
  const int32_t y = kPanelRow + (region.y0 + region.y1) / 2 - (row - rawRow);
  MoveDesign(x, y);
  r_.RunFrames(10);
  ClickDesign(x, y);
}

bool Player::PressNameKey(uint16_t k, const std::function<bool()>& took) {
  // The naming screen's plane set lies 40 rows down.
  const NameKeyBox b = NameKeyBoxOf(k);
  // The key is pressed before took is first asked. One try is 4 + 2 + 8 = 14 frames, so 400 tries
  // make at most 5600.
  for (int i = 0; i < 400 && !r_.Ended(); ++i) {
    ClickDesign((b.column + 1) * 8, b.row + 5 + 40);
    r_.RunFrames(2);
    if (took()) return true;
    r_.RunFrames(8);
  }
  return took();
}

std::pair<int32_t, int32_t> Player::CellToDesign(uint16_t column, uint16_t row) {
  // The cell offset of the plane set on screen.
  uint16_t c = 0, rw = 0, rc = 0, rr = 0;
  GetMouseCell(&c, &rw);
  GetLastMouseCell(&rc, &rr);
  // Column 19 with an offset of 2 gives (19 - 2) * 8 + 4 = 140.
  return {(column - (c - rc)) * 8 + 4, row - (rw - rr)};
}

void Player::PointAtCell(uint16_t column, uint16_t row) {
  const auto [x, y] = CellToDesign(column, row);
  MoveDesign(x, y);
}

bool Player::ClickCellUntil(uint16_t column, uint16_t row, const std::function<bool()>& done,
                            uint32_t tries) {
  // Asks first, so nothing is clicked when done already holds. The position is worked out anew for
  // each try, as the offset may have changed. The default 200 tries are 200 * (4 + 6) = 2000
  // frames.
  for (uint32_t i = 0; i < tries && !r_.Ended(); ++i) {
    if (done()) return true;
    const auto [x, y] = CellToDesign(column, row);
    ClickDesign(x, y);
    r_.RunFrames(6);
  }
  return done();
}

bool Player::NoteLines() {
  // Unchanged buffers hold the same lines.
  WindowBuffers(nowBuffers_);
  if (nowBuffers_ == lastBuffers_) return false;
  lastBuffers_.swap(nowBuffers_);
  std::string now;
  WindowLines(now);
  // Buffers can differ in spaces or in bytes behind a terminator alone; that is no new state.
  if (now == lastLines_) return false;
  lastLines_.swap(now);
  said_ += plat::Big5ToUtf8(lastLines_) + "\n";
  return true;
}

size_t Player::CountSaid(const std::string& text) const {
  // A line stays on screen while more text follows it: count the states
  // where it appears, not those that keep it.
  size_t n = 0;
  // The states "A", "AB", "C", "A" count "A" twice. Said() holds no ASCII spaces, so a text with
  // one is never found.
  bool before = false;
  std::istringstream in(said_);
  for (std::string state; std::getline(in, state);) {
    const bool now = state.find(text) != std::string::npos;
    if (now && !before) ++n;
    before = now;
  }
  return n;
}

bool Player::Until(const std::function<bool()>& done, uint32_t limit) {
  failure_.clear();
  std::string menu;
  uint32_t menuFrames = 0, stalled = 0;
  int item = -1;
  bool fromQueue = false, held = false;
  for (uint32_t frame = 0;; ++frame) {
    // Asked before the end and the limit, so a condition met by the last frame still counts, and a
    // limit of 0 tests once without running a frame.
    if (done()) return true;
    if (r_.Ended()) {
      failure_ = "the program ended at frame state " + std::to_string(g_frameState);
      return false;
    }
    if (frame == limit) {
      std::ostringstream s;
      s << "still running after " << limit << " frames at frame state " << g_frameState
        << ", cycle state " << g_cycleState << ", date " << CurrentDateText();
      failure_ = s.str();
      return false;
    }
    // A press still held in the message window is released first, even when a menu has opened
    // meanwhile.
    if (MenuOpen() && !held) {
      const std::string first = MenuFirstItem();
      // A menu still there after 20 frames is answered afresh, with the next queued item if there
      // is one.
      if (first != menu || menuFrames >= kMenuAgain) {
        menu = first;
        menuFrames = 0;
        auto it = table_.find(first);
        fromQueue = false;
        // The queue comes first, then the standing item, the tests and pickers, and last the lone
        // item. The entry is only read here and leaves the queue at the press, so a menu that
        // closes earlier uses up no answer.
        if (it != table_.end() && !it->second.items.empty()) {
          item = it->second.items.front();
          fromQueue = true;
        } else if (it != table_.end() && it->second.standing >= 0) {
          item = it->second.standing;
        } else if (const int chosen = ChooseByTest(); chosen >= 0) {
          item = chosen;
        } else if (g_menuItems.count == 1 && !strictOneItem) {
          item = 0;
        } else {
          std::ostringstream s;
          s << "an unexpected menu at frame state " << g_frameState << " (cycle state " << g_cycleState
            << "): its first item is \"" << first << "\"";
          failure_ = s.str();
          return false;
        }
      }
      const int32_t x = (g_menuPlace.x + 2) * 8;
      // Rows are 18 pixels high below a 16-pixel head, and 9 aims at the middle: place y 100 and
      // item 2 give 100 + 16 + 36 + 9 = 161. kCancel is no row, so it borrows that of item 0.
      const int32_t y = g_menuPlace.y + 16 + 18 * (item == kCancel ? 0 : item) + 9;
      if (menuFrames == kMenuPoint) MoveDesign(x, y);
      // kCancel: the right button, where the pointer is.
      const bool cancel = item == kCancel;
      if (menuFrames == kMenuPress) {
        Push(static_cast<int>(cancel ? plat::EventType::RButtonDown : plat::EventType::LButtonDown), x, y);
        if (fromQueue) table_[menu].items.pop_front();
      }
      if (menuFrames == kMenuPress + 1)
        Push(static_cast<int>(cancel ? plat::EventType::RButtonUp : plat::EventType::LButtonUp), x, y);
      ++menuFrames;
      stalled = 0;
    } else {
      // Forgetting the menu makes the next one start at frame 0, even with the same first item.
      menu.clear();
      // Inside the message window: no command region, no menu.
      const int32_t x = (kMainWindowTable.left + kMainWindowTable.right) / 2 * 8;
      const int32_t y = (kMainWindowTable.top + kMainWindowTable.bottom) / 2;
      if (held) {
        Push(static_cast<int>(plat::EventType::LButtonUp), x, y);
        held = false;
      } else if (++stalled > kStallClick) {
        // Four frames without new text pass; the fifth presses, and the release follows one turn
        // later.
        MoveDesign(x, y);
        Push(static_cast<int>(plat::EventType::LButtonDown), x, y);
        held = true;
        stalled = 0;
      }
    }
    // An ended program is reported by the Ended() test of the next turn, after done() has had its
    // chance.
    if (!r_.Step()) continue;
    if (afterFrame) afterFrame();
    if (NoteLines()) stalled = 0;
  }
}

void ChooseFirstJob(Player& p) {
  p.ChooseIf(
      [] {
        const char* last = GetStateText(109);
        const uint16_t n = g_menuItems.count;
        return n > 1 && last && g_menuItems.texts[n - 1] &&
               std::string(g_menuItems.texts[n - 1], g_menuItems.lengths[n - 1]) == last;
      },
      0);
}

bool PlayMonth(Player& p, const std::vector<uint16_t>& periods, uint16_t lesson, GameLog* log) {
  // The festival's menu: tournament, beauty contest, rest.
  p.Always("武　　鬥　　會", 2);
  ChooseFirstJob(p);
  if (!p.Until(Player::OnMainScreen, 20000)) return false;
  // One lesson answer for each period of entry 0: {0, 1, 0} needs two. Set rather than Choose
  // drops answers left from an earlier month.
  const std::vector<uint16_t> lessons(static_cast<size_t>(std::count(periods.begin(), periods.end(), 0)), lesson);
  p.Set(kPeriodMenu, periods);
  p.Set("武　　藝", lessons);
  p.Set(kPlanDoneMenu, {0});
  p.ClickCommand(kCmdMonth);
  bool ran = false, festival = false;
  const bool ended = p.Until(
      [&] {
        // Until calls this before each frame, so passing states are latched here. The main screen
        // alone is no end, because it can still be showing right after the click.
        ran = ran || g_cycleState == 6;
        festival = festival || g_cycleState == 1;
        if (g_cycleState == 10) {
          log->fateDay = true;
          for (int i = 0; i < g_staffRollGroup.count; ++i)
            if (const char* line = g_staffRollGroup.At(i))
              log->rolled.insert(plat::Big5ToUtf8(std::string(line, strnlen(line, g_staffRollGroup.SizeOf(i)))));
        }
        // The test for 0 keeps the first nonzero ending from being overwritten by later frames.
        if (g_frameState == 6 && log->fateDay && log->ending == 0) {
          log->tier = g_endingTier;
          log->ending = g_endingIndex;
        }
        return g_frameState == 1 || ((ran || festival) && Player::OnMainScreen());
      },
      200000);
  if (!ended) return false;
  if (ran) ++log->months;
  if (festival) {
    ++log->festivals;
    if (CurrentDateText().substr(5) != "10/31") {
      p.SetFailure("the festival ended on " + CurrentDateText() + ", not on the last of October");
      return false;
    }
  }
  return true;
}

bool PlayToTheTitle(Player& p, const std::vector<uint16_t>& periods, uint16_t lesson, GameLog* log,
                    uint32_t maxMonths) {
  // A festival uses up a turn as a month does, and the bound is inclusive: 120 allows 121 calls of
  // PlayMonth.
  for (uint32_t month = 0; month <= maxMonths; ++month) {
    if (!PlayMonth(p, periods, lesson, log)) return false;
    if (g_frameState == 1) return true;
  }
  p.SetFailure("no day of fate after " + std::to_string(maxMonths) + " months");
  return false;
}

}  // namespace playtest
