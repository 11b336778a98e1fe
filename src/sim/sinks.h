// What the simulation hands to the interface: changed stats for the stat
// list, texts for the selection menu and the date panel's redraw. The interface installs its own
// implementations; tests install recorders.
#pragma once

#include <cstdint>

constexpr uint16_t kMenuPlaces = 20;

class StatChangeSink {
 public:
  virtual ~StatChangeSink() = default;
  // One changed row: the row becomes current and its new first value word
  // goes to the list; redraw is false while change notices are off.
  virtual void StatChanged(uint16_t row, uint16_t value, uint16_t style, bool redraw) = 0;
};

// The selection menu's item list: at most kMenuPlaces text pointers, owned
// by the caller.
class MenuItemList {
 public:
  virtual ~MenuItemList() = default;
  virtual uint16_t Count() const = 0;
  virtual void SetCount(uint16_t n) = 0;
  virtual void SetItem(uint16_t i, const char* text) = 0;
};

// The date panel, redrawn by a day step that shows it (the main screen's
// panel draws it; by default nothing is drawn).
class CalendarPanelSink {
 public:
  virtual ~CalendarPanelSink() = default;
  virtual void DrawPanel() = 0;
  virtual void DrawSeason() = 0;
};

// The daughter's portrait choice after a data area is read: the month-end
// condition installs it; by default nothing is chosen.
class PortraitChoiceSink {
 public:
  virtual ~PortraitChoiceSink() = default;
  virtual void ChooseDaughterPortrait() = 0;
};

// nullptr restores the default (no stat list; a plain list of texts).
void SetStatChangeSink(StatChangeSink* sink);
StatChangeSink& GetStatChangeSink();
void SetMenuItemList(MenuItemList* list);
MenuItemList& GetMenuItemList();
void SetCalendarPanelSink(CalendarPanelSink* sink);
CalendarPanelSink& GetCalendarPanelSink();
void SetPortraitChoiceSink(PortraitChoiceSink* sink);
PortraitChoiceSink& GetPortraitChoiceSink();

// The default menu list, readable by whoever fills a menu without the
// interface in place.
class PlainMenuItemList : public MenuItemList {
 public:
  uint16_t Count() const override { return count_; }
  void SetCount(uint16_t n) override { count_ = n > kMenuPlaces ? kMenuPlaces : n; }
  void SetItem(uint16_t i, const char* text) override {
    if (i < kMenuPlaces) items_[i] = text;
  }
  const char* Item(uint16_t i) const { return i < kMenuPlaces ? items_[i] : nullptr; }

 private:
  uint16_t count_ = 0;
  const char* items_[kMenuPlaces] = {};
};
