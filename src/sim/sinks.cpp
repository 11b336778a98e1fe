/*
 * Keeps the current receiver for each kind of interface output, starting with defaults that do
 * nothing or, for the menu, store the texts. Setters swap a null for the default, so callers can
 * use what the getters return without a test.
 */
#include "sim/sinks.h"

#include "base/run_home.h"

namespace {

class QuietStatSink : public StatChangeSink {
 public:
  void StatChanged(uint16_t, uint16_t, uint16_t, bool) override {}
};

class NoCalendarPanel : public CalendarPanelSink {
 public:
  void DrawPanel() override {}
  void DrawSeason() override {}
};

class NoPortraitChoice : public PortraitChoiceSink {
 public:
  void ChooseDaughterPortrait() override {}
};

QuietStatSink g_quietSink;
NoPortraitChoice g_noPortraitChoice;
PortraitChoiceSink* g_portraitChoice = &g_noPortraitChoice;
NoCalendarPanel g_noCalendarPanel;
CalendarPanelSink* g_calendarPanel = &g_noCalendarPanel;
// The plain menu lives in the run home, while the sink pointers stay outside it and so survive a
// reset of the run state.
struct Run {
  PlainMenuItemList plainMenu{};
};
RunHome<Run> g_run{RunLayer::kSim};
StatChangeSink* g_statSink = &g_quietSink;
MenuItemList* g_menuList = &g_run.plainMenu;

}  // namespace

// Only the address is kept; the sink must outlive its installation.
void SetStatChangeSink(StatChangeSink* sink) { g_statSink = sink ? sink : &g_quietSink; }
StatChangeSink& GetStatChangeSink() { return *g_statSink; }
void SetMenuItemList(MenuItemList* list) { g_menuList = list ? list : &g_run.plainMenu; }
MenuItemList& GetMenuItemList() { return *g_menuList; }
void SetCalendarPanelSink(CalendarPanelSink* sink) {
  g_calendarPanel = sink ? sink : &g_noCalendarPanel;
}
CalendarPanelSink& GetCalendarPanelSink() { return *g_calendarPanel; }
void SetPortraitChoiceSink(PortraitChoiceSink* sink) {
  g_portraitChoice = sink ? sink : &g_noPortraitChoice;
}
PortraitChoiceSink& GetPortraitChoiceSink() { return *g_portraitChoice; }
