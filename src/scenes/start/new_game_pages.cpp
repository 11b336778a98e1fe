// The new game's blood-type and birthday pages.
#include <cstdio>
#include <cstring>

#include "base/input.h"
#include "base/mouse_cells.h"
#include "base/run_home.h"
#include "base/timer.h"
#include "gfx/pic_kind.h"
#include "gfx/plane_text.h"
#include "gfx/wrappers.h"
#include "platform/big5.h"
#include "scenes/start/title.h"
#include "sim/calendar.h"
#include "sim/data_area.h"
#include "text/text_puts.h"
#include "ui/name_entry.h"

namespace {

// One clickable label: its hit box in mouse cells, left and top included, right and bottom
// excluded, and the index of the state word that holds the value to store.
struct BloodChoice {
  const char* label;
  uint16_t left, top, right, bottom;
  uint16_t stateWord;
};

const BloodChoice* BloodChoices() {
  // The state words do not follow the order of the labels (the third label has 105, the second
  // 106), so the index has to be read from the row and not computed from the choice.
  static const BloodChoice kChoices[4] = {
      {B5("Ａ"), 26, 238, 28, 254, 104},
      {B5("Ｂ"), 34, 238, 36, 254, 106},
      {B5("ＡＢ"), 42, 238, 46, 254, 105},
      {B5("Ｏ"), 51, 238, 53, 254, 107},
  };
  return kChoices;
}

// Plain, or lit: put once more one row lower into the highlight field.
void DrawBloodLabel(uint16_t choice, bool lit) {
  // Choices count from 1, and 0 means none, so callers can pass an empty hover straight in and
  // nothing is drawn.
  if (choice < 1 || choice > 4) return;
  const BloodChoice& b = BloodChoices()[choice - 1];
  PutNewGameLine(b.left, b.top, b.label);
  if (lit) PutNameFieldA(b.left, b.top + 1, b.label);
}

// Returns the choice 1..4 under the cell, or 0 in the gaps: column 27, row 240 gives 1, while
// column 28 already lies outside the first box.
uint16_t BloodChoiceAt(uint16_t column, uint16_t row) {
  for (uint16_t i = 0; i < 4; ++i) {
    const BloodChoice& b = BloodChoices()[i];
    if (column >= b.left && column < b.right && row >= b.top && row < b.bottom) return i + 1;
  }
  return 0;
}

constexpr uint16_t kBaseYear = 1659;

// One month of the page: its top left corner, and what is needed to turn a day into a cell and
// back. Day cells are 3 columns wide and 13 rows tall.
struct MonthGrid {
  uint16_t x, y, year, month, firstWeekday, length;
};

// State of the birthday page. While shown is false, year, month and day may still hold an earlier
// day, so shown has to be tested before they are used.
struct Birthday {
  uint32_t step = 0;
  MonthGrid grids[12] = {};
  uint16_t pointMonth = 0, pointWeek = 0, pointWeekday = 0;
  uint16_t year = kBaseYear, month = 4, day = 4;
  bool shown = false;  // a valid day is under the pointer
  // Ten characters and the terminator fill this exactly.
  char date[11] = "1659/05/04";
};

// The pages run while a new game begins.
struct KeptRun {
  uint32_t bloodStep = 0;
  uint16_t bloodHover = 0;  // 1..4, 0 none
  Birthday birth;
};
RunHome<KeptRun> g_keptRun{RunLayer::kScenes};

void FillMonthGrids() {
  for (uint16_t m = 0; m < 12; ++m) {
    MonthGrid& g = g_keptRun.birth.grids[m];
    // Three grids to a row: m = 4 lands at x = 30, y = 122.
    g.x = static_cast<uint16_t>(5 + 25 * (m % 3));
    g.y = static_cast<uint16_t>(34 + 88 * (m / 3));
    // The page runs from April to March: m = 0 is month 4, m = 8 is month 12, and m = 9 wraps to
    // month 1, which belongs to the following year.
    g.month = static_cast<uint16_t>((m + 3) % 12 + 1);
    g.year = g.month >= 4 ? kBaseYear : kBaseYear + 1;
    // g_calendar2 is shared working space: year and month go in first, and the weekday and month
    // length are read back after the call, before the next month overwrites them.
    g_calendar2.year = g.year;
    g_calendar2.month = g.month;
    FirstOfOtherMonth();
    g.firstWeekday = g_calendar2.weekday;
    g.length = g_calendar2.monthDays;
  }
}

void DrawMonthGrid(const MonthGrid& g) {
  LoadPicKind(g.x + 9, g.y - 13, g.month, 0, 81);
  char digits[8];
  std::snprintf(digits, sizeof digits, "%u", static_cast<unsigned>(g.month));
  PutPlaneText(digits, g.x + 9, g.y - 13);
  LoadPicKind(g.x + 12, g.y - 13, g.year, 0, 82);
  for (uint16_t d = 1; d <= g.length; ++d) {
    // With firstWeekday 3, day 5 falls in cell 7, so column 0 of week 1. The latest case, weekday
    // 6 and 31 days, ends in cell 36, so six weeks are enough.
    const uint16_t cell = g.firstWeekday + d - 1;
    const uint16_t column = cell % 7, week = cell / 7;
    LoadPicKind(g.x + 3 * column, g.y + 13 * week, d, column == 0 ? 4 : 15, 83);
  }
}

// The year, month and day fields: 4, 2 and 2 digits, leading zeros blank;
// all blank when nothing is shown.
void DrawDateFields() {
  // The blanks are as wide as the numbers that replace them, so a field keeps its width either
  // way.
  char year[8] = "    ", month[8] = "  ", day[8] = "  ";
  if (g_keptRun.birth.shown) {
    std::snprintf(year, sizeof year, "%4u", static_cast<unsigned>(g_keptRun.birth.year));
    std::snprintf(month, sizeof month, "%2u", static_cast<unsigned>(g_keptRun.birth.month));
    std::snprintf(day, sizeof day, "%2u", static_cast<unsigned>(g_keptRun.birth.day));
  }
  // Each field over its black box with the underline, one text row tall.
  LoadPicKind(3, 34, 6, 44, 88);
  PutNewGameField(3, 34, year, 2);
  LoadPicKind(8, 34, 9, 44, 88);
  PutNewGameField(8, 34, month, 1);
  LoadPicKind(11, 34, 12, 44, 88);
  PutNewGameField(11, 34, day, 0);
}

void DrawBirthdayPage() {
  // The page's backdrop (kind 80) with the daughter's pictures over it.
  DrawLayeredSceneB();
  LoadPicKind(0, 0, 0, 0, 84);
  for (const MonthGrid& g : g_keptRun.birth.grids) DrawMonthGrid(g);
  // In the message line, in design pixels: the page's corner above the
  // date fields, clear of the month grids.
  PutNameEntryMessage(24, 53, "%s", B5("女兒的生日"));
  LoadPicKind(0, 0, 0, 0, 85);
}

// The valid day under the pointer, or false.
bool DayUnderPointer(uint16_t column, uint16_t row, uint16_t* grid, uint16_t* day) {
  for (uint16_t m = 0; m < 12; ++m) {
    const MonthGrid& g = g_keptRun.birth.grids[m];
    // The box is 20 columns wide, so the seventh weekday answers on two columns, not three. Grids
    // stand 25 columns and 88 rows apart and never overlap, which is why a miss inside one can
    // return at once.
    if (column < g.x || column >= g.x + 20 || row < g.y || row >= g.y + 80) continue;
    const uint16_t week = static_cast<uint16_t>((row - g.y) / 13);
    const uint16_t weekday = static_cast<uint16_t>((column - g.x) / 3);
    // Six weeks take 78 of the 80 rows; the last two give week 6 and are refused here.
    if (week >= 6 || weekday >= 7) return false;
    // The reverse of the cell sum in DrawMonthGrid: week 1, weekday 0 with firstWeekday 3 gives
    // day 5. It is signed because cells before the 1st come out as zero or less.
    const int d = week * 7 - g.firstWeekday + weekday + 1;
    if (d < 1 || d > g.length) return false;
    // Kept for valid days alone; MoveBirthdayHighlight places the highlight from the week and
    // weekday.
    g_keptRun.birth.pointMonth = m;
    g_keptRun.birth.pointWeek = week;
    g_keptRun.birth.pointWeekday = weekday;
    *grid = m;
    *day = static_cast<uint16_t>(d);
    return true;
  }
  return false;
}

void MoveBirthdayHighlight(uint16_t column, uint16_t row) {
  uint16_t grid = 0, day = 0;
  if (!DayUnderPointer(column, row, &grid, &day)) {
    // Leaving the days clears the highlight and the fields once; later calls find shown false and
    // draw nothing.
    if (g_keptRun.birth.shown) {
      g_keptRun.birth.shown = false;
      LoadPicKind(0, 0, 0, 0, 87);
      DrawDateFields();
    }
    return;
  }
  const MonthGrid& g = g_keptRun.birth.grids[grid];
  // Month and day settle it, since each month appears once on the page with a fixed year. Staying
  // on the same day costs no redraw.
  if (g_keptRun.birth.shown && g_keptRun.birth.month == g.month && g_keptRun.birth.day == day) return;
  if (g_keptRun.birth.shown) LoadPicKind(0, 0, 0, 0, 87);  // the old day back to its plain look
  g_keptRun.birth.shown = true;
  g_keptRun.birth.year = g.year;
  g_keptRun.birth.month = g.month;
  g_keptRun.birth.day = day;
  LoadPicKind(g.x + 3 * g_keptRun.birth.pointWeekday, g.y + 13 * g_keptRun.birth.pointWeek, day, 14, 86);
  DrawDateFields();
}

void StoreBirthday() {
  // The remainders hold the fields to 4, 2 and 2 digits, so the text always fits date; 9 January
  // becomes "1660/01/09".
  std::snprintf(g_keptRun.birth.date, sizeof g_keptRun.birth.date, "%04u/%02u/%02u",
                static_cast<unsigned>(g_keptRun.birth.year % 10000), static_cast<unsigned>(g_keptRun.birth.month % 100),
                static_cast<unsigned>(g_keptRun.birth.day % 100));
  const uint16_t at = ParamOf(g_daughter, kParamBirthday);
  // A position of 0 means there is nowhere to write, and the date is then dropped.
  if (at != 0) WriteDateAt(at, g_keptRun.birth.date);
}

}  // namespace

// Called repeatedly: 0 while the page runs, 1 when a type was stored, 2 when setup is skipped.
// Both endings put bloodStep back to 0, so the next call opens the page again.
uint32_t BloodTypeStep() {
  switch (g_keptRun.bloodStep) {
    case 0:
      if (!g_skipSetup) {
        SetWaitTicks(40);
        LoadPicKind(0, 0, 0, 0, 79);
        for (uint16_t c = 1; c <= 4; ++c) DrawBloodLabel(c, false);
        ShowNameEntryMessage(3);
      }
      g_keptRun.bloodStep = 1;
      [[fallthrough]];
    case 1:
      AddDirty(130, 200, 662, 527);
      // A button still held from before must be let go first, or it would count as a choice here.
      if (!NoButtonHeld()) return 0;
      PollMouseCell();
      g_keptRun.bloodHover = 0;
      g_keptRun.bloodStep = 2;
      return 0;
    default: {
      AddDirty(130, 200, 662, 527);
      uint16_t column = 0, row = 0;
      GetMouseCell(&column, &row);
      // Tested before the button, so skipping stores no blood type.
      if (g_skipSetup) {
        ResetMousePoll();
        g_keptRun.bloodStep = 0;
        return 2;
      }
      if (!g_leftButton) {
        const uint16_t hover = BloodChoiceAt(column, row);
        // Labels are redrawn on a change alone, the old one plain before the new one lit.
        if (hover != g_keptRun.bloodHover) {
          DrawBloodLabel(g_keptRun.bloodHover, false);
          DrawBloodLabel(hover, true);
          ResetMousePoll();
          PollMouseCell();
        }
        g_keptRun.bloodHover = hover;
        return 0;
      }
      // The press takes the label hovered at the last call with the button up; the cell of the
      // press itself is not looked up. With none hovered the press is ignored.
      if (g_keptRun.bloodHover == 0) return 0;
      SetParamOf(g_daughter, kParamBlood, GetStateWord(BloodChoices()[g_keptRun.bloodHover - 1].stateWord));
      ResetMousePoll();
      g_keptRun.bloodStep = 0;
      return 1;
    }
  }
}

// Same pattern as BloodTypeStep, but a skip returns 3. The first call only prepares the page and
// returns 0.
uint32_t BirthdayStep() {
  if (g_keptRun.birth.step == 0) {
    g_keptRun.birth.shown = false;
    g_keptRun.birth.year = kBaseYear;
    g_keptRun.birth.month = 4;
    g_keptRun.birth.day = 4;
    // The grids must be filled before DrawBirthdayPage, which reads them.
    FillMonthGrids();
    if (!g_skipSetup) DrawBirthdayPage();
    g_keptRun.birth.step = 1;
    return 0;
  }
  uint16_t column = 0, row = 0;
  GetMouseCell(&column, &row);
  if (g_skipSetup) {
    g_keptRun.birth.step = 0;
    return 3;
  }
  // The highlight moves only while the button is up, and shown starts false, so a button held
  // since the page before cannot choose a day.
  if (!g_leftButton) {
    MoveBirthdayHighlight(column, row);
    return 0;
  }
  // 29 February cannot be chosen.
  if (!g_keptRun.birth.shown || (g_keptRun.birth.month == 2 && g_keptRun.birth.day == 29)) return 0;
  StoreBirthday();
  g_keptRun.birth.step = 0;
  return 1;
}
