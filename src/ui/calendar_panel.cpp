// The date panel of the main screen, drawn through the picture kinds; the
// planar cels beside them reach nothing on screen and are left out.
#include "ui/calendar_panel.h"

#include "gfx/pic_kind.h"
#include "sim/calendar.h"
#include "sim/sinks.h"

namespace {
void CalendarHookNop() {}
}  // namespace

void DrawCalendarPanel() {
  CalendarHookNop();
  LoadPicKind(9, 18, g_calendar.year, 0, 7);
  // The year as plane text joins here when the plane text is built.
  LoadPicKind(1, 37, g_calendar.month, 0, 8);
  LoadPicKind(1, 54, g_calendar.weekday, 0, 9);
  LoadPicKind(9, 32, g_calendar.day, 0, 10);
  DrawCalendarSeason();
}

void DrawCalendarSeason() { LoadPicKind(g_calendar.season, 0, 0, 0, 25); }

void RedrawCalendar() {
  LoadPicKind(0, 0, 0, 0, 11);
  DrawCalendarPanel();
}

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
