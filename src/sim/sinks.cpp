#include "sim/sinks.h"

namespace {

class QuietStatSink : public StatChangeSink {
 public:
  void StatChanged(uint16_t, uint16_t, uint16_t, bool) override {}
};

QuietStatSink g_quietSink;
PlainMenuItemList g_plainMenu;
StatChangeSink* g_statSink = &g_quietSink;
MenuItemList* g_menuList = &g_plainMenu;

}  // namespace

void SetStatChangeSink(StatChangeSink* sink) { g_statSink = sink ? sink : &g_quietSink; }
StatChangeSink& GetStatChangeSink() { return *g_statSink; }
void SetMenuItemList(MenuItemList* list) { g_menuList = list ? list : &g_plainMenu; }
MenuItemList& GetMenuItemList() { return *g_menuList; }
