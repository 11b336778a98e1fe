// The date panel of the main screen: picture kinds, the weekday and day
// cels and the year as plane text.
#include "ui/calendar_panel.h"

#include "gfx/pic_kind.h"
#include "gfx/plane_text.h"
#include "gfx/wrappers.h"
#include "sim/calendar.h"
#include "sim/sinks.h"
#include "text/text_helpers.h"

namespace {

void CalendarHookNop() {}

// The digits sit in a shared buffer that each conversion overwrites, so they are blanked in place
// and put out at once.
void PutYearText() {
  char* digits = NumberToDigits(g_calendar.year);
  BlankLeadingZeros(digits);
  SetPlaneTextColour(0);
  PutPlaneTextInverse(digits, 9, 18);
}

}  // namespace

// Each picture is loaded before the text or cel at the same coordinates, so that the later one
// ends up on top.
void DrawCalendarPanel() {
  CalendarHookNop();
  LoadPicKind(9, 18, g_calendar.year, 0, 7);
  PutYearText();
  LoadPicKind(1, 37, g_calendar.month, 0, 8);
  LoadPicKind(1, 54, g_calendar.weekday, 0, 9);
  PutWeekdayCel(1, 54, g_calendar.weekday);
  LoadPicKind(9, 32, g_calendar.day, 0, 10);
  PutCelNumber(9, 32, g_calendar.day);
  DrawCalendarSeason();
}

void DrawCalendarSeason() { DrawCalendarKind25(g_calendar.season); }

void RedrawCalendar() {
  DrawCalendarBase(0, 0);
  DrawCalendarPanel();
}

// The order matters: the date is read before the day flags are computed, and both come before the
// drawing, which takes its values from g_calendar.
void ReloadDateAndRedraw() {
  ReadCurrentDate();
  ComputeDayFlags();
  RedrawCalendar();
}

namespace {

class MainScreenCalendar : public CalendarPanelSink {
 public:
  void DrawPanel() override { DrawCalendarPanel(); }
  void DrawSeason() override { DrawCalendarSeason(); }
};

MainScreenCalendar g_mainScreenCalendar;

}  // namespace

void InstallCalendarPanel() { SetCalendarPanelSink(&g_mainScreenCalendar); }
