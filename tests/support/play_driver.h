// Plays a replay as a player would: menus are answered from a table keyed
// by the menu's first item, at the places the menu keeps; a screen that
// waits shows no new message text for a while and gets a click in the
// message window. A menu the table does not know stops the run with a
// message naming the frame state and the menu, so that a new scene in the
// way fails a test instead of hanging it.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "support/replay.h"

namespace playtest {

// The window pixel that the shell maps onto a design pixel.
int32_t ToWindow(int32_t design);

// The daughter's money, fatigue and morality, read from the data area.
struct Vitals {
  uint16_t money, fatigue, morality;
};
Vitals ReadVitals();
// Sets the three on both value words (a fixture's daughter).
void SetVitals(const Vitals& v);
std::string CurrentDateText();
// Moves the calendar to date (a fixture's jump over months).
void SetCurrentDate(const char* date);
// "YYYY/MM/DD" of the last day of the month after the one of date.
std::string LastDayOfNextMonth(const std::string& date);

// The planner's period menu and its closing menu, by their first items.
inline const char kPeriodMenu[] = "排定課程";
inline const char kPlanDoneMenu[] = "時間表排定完成";
// The mouse cell inside save slot (column, row) of the slot screen.
inline uint16_t SlotCellColumn(uint16_t column) { return static_cast<uint16_t>(18 + 4 * column + 1); }
inline uint16_t SlotCellRow(uint16_t row) { return static_cast<uint16_t>(238 + 32 * row + 10); }
// Naming keyboard keys.
constexpr uint16_t kKeyA = 1, kKeyB = 6, kKeyAccept = 61;

class Player;
// To the naming page from the title or before it: the sound source and the
// start menu. False (with the player's Failure) when it did not get there.
bool OpenNamingPage(Player& p);
// From frame state 0 to the main screen of a new game: the sound source,
// the start menu, a family name on the keyboard and "+" for the given
// name, which leaves out the set-up pages and the prologue.
// False (with the player's Failure) when it did not get there.
bool StartSkippedGame(qvtest::Replay& r, Player& p);

class Player {
 public:
  explicit Player(qvtest::Replay& r) : r_(r) {}

  // The menu whose first item is first (UTF-8) takes these items in turn;
  // once they are used up it takes its standing item, if one was given.
  void Choose(const std::string& first, std::initializer_list<uint16_t> items);
  // The same, in place of what was left to take.
  void Set(const std::string& first, const std::vector<uint16_t>& items);
  void Always(const std::string& first, uint16_t item);
  // A menu whose items are game data, told by a test of what is on screen
  // (tried after the table).
  void ChooseIf(const std::function<bool()>& isMenu, uint16_t item);
  // The same with the item picked when the menu shows: -1 when it is not
  // the picker's menu (tried after the tests above).
  void ChooseBy(const std::function<int()>& pick) { pickers_.push_back(pick); }
  // An item that cancels the menu (the right button) instead of choosing.
  static constexpr uint16_t kCancel = 0xFFFF;
  // Menus of one item (captions, confirmations) are acknowledged unless
  // the table says otherwise; with strictOneItem they must be listed too.
  bool strictOneItem = false;
  // Called after each frame that Until runs (a test's watch on the window).
  std::function<void()> afterFrame;

  // Frames until done() holds, at most limit. False when the limit ran
  // out or an unknown menu came; Failure() says what stood on screen.
  bool Until(const std::function<bool()>& done, uint32_t limit);
  const std::string& Failure() const { return failure_; }
  void SetFailure(std::string why) { failure_ = std::move(why); }

  // A menu on screen whose first item is first (UTF-8).
  static bool MenuShows(const std::string& first);
  // The main screen waiting for a command.
  static bool OnMainScreen();
  // Points at command cmd's hover region (from the region table) and
  // clicks it.
  void ClickCommand(uint16_t cmd);
  // The naming keyboard's key k (1..65), pressed until took() holds (the
  // keyboard takes no press while it opens); false when it never did.
  bool PressNameKey(uint16_t k, const std::function<bool()>& took);
  // Points at the mouse cell (column, row) of the plane set on screen.
  void PointAtCell(uint16_t column, uint16_t row);
  // Clicks the mouse cell (column, row) of the plane set on screen, again
  // every few frames until done() holds; false when it never did.
  bool ClickCellUntil(uint16_t column, uint16_t row, const std::function<bool()>& done,
                      uint32_t tries = 200);
  void MoveDesign(int32_t x, int32_t y);
  void ClickDesign(int32_t x, int32_t y);

  // Every state of the main message window's lines, in UTF-8, one a line.
  const std::string& Said() const { return said_; }
  // How often text appeared in Said().
  size_t CountSaid(const std::string& text) const;

 private:
  struct Policy {
    std::deque<uint16_t> items;
    int standing = -1;
  };
  void Push(int type, int32_t x, int32_t y);
  // The design pixel of the mouse cell (column, row) of the plane set on screen.
  static std::pair<int32_t, int32_t> CellToDesign(uint16_t column, uint16_t row);
  int ChooseByTest() const;
  // Notes the window's lines when they changed; true when they did.
  bool NoteLines();

  qvtest::Replay& r_;
  std::map<std::string, Policy> table_;
  std::vector<std::pair<std::function<bool()>, uint16_t>> tests_;
  std::vector<std::function<int()>> pickers_;
  std::string failure_;
  std::string said_;
  std::string lastLines_;
  std::string lastBuffers_, nowBuffers_;  // the window's buffers as last read, and a scratch
};

// The job list (its items are game data; it ends with the text of state
// word 109) takes its first job.
void ChooseFirstJob(Player& p);

// What a whole game met on its way.
struct GameLog {
  uint32_t months = 0, festivals = 0;
  bool fateDay = false;
  uint16_t tier = 0, ending = 0;    // graded on the day of fate
  std::set<std::string> rolled;     // the result sheet's and staff roll's lines (UTF-8)
};
// From the main screen, month after month on the same plan (the period
// menu's entries; entry 0 takes the lesson menu's entry lesson, entry 1
// the first job offered), the harvest festival rested through each year,
// to the day of fate, its ending and the staff roll, and back at the
// title. False with the player's Failure when it stalled.
// One month from the main screen on that plan, or the festival when its
// date has come, or the day of fate: true once the main screen or the title
// is back.
bool PlayMonth(Player& p, const std::vector<uint16_t>& periods, uint16_t lesson, GameLog* log);
bool PlayToTheTitle(Player& p, const std::vector<uint16_t>& periods, uint16_t lesson, GameLog* log,
                    uint32_t maxMonths = 120);

}  // namespace playtest
