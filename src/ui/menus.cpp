// The selection menu's step machines: splitting, placing, the input
// machine with hover, choice, cancel and the title-bar drag.
#include "ui/menus.h"

#include <algorithm>

#include "base/input.h"
#include "base/mouse_cells.h"
#include "base/run_home.h"
#include "base/surfaces.h"
#include "gfx/planes.h"
#include "ui/menu_draw.h"

namespace {

struct MenuSteps {
  uint8_t select = 0, run = 0, input = 0;
  uint16_t anchorX = 0, anchorY = 0;  // the mouse cell of the last drag step
  uint16_t follow = 0;                // moved to the pointer for this menu
  int16_t homeX = 0, homeY = 0;       // the place to return to
};

struct Run {
  MENUITEMS menuItems = {};
  MENUPLACE menuPlace = {kMenuHomeX, kMenuHomeY, 8, 255};
  uint16_t menuResult = kMenuCancelled;
  MenuSteps steps;
};
RunHome<Run> g_run{RunLayer::kUi};

// The text is not copied: each item points into it.
void SplitItems(const char* text) {
  MENUITEMS& m = g_menuItems;
  m.count = 0;
  const char* p = text ? text : "";
  while (m.count < kMenuMaxItems) {
    m.texts[m.count++] = p;
    size_t i = 0;
    while (i < 160 && p[i] != '\0' && p[i] != ',') ++i;
    if (i < 160 && p[i] == '\0') return;
    p += i < 160 ? i + 1 : 160;
  }
}

void Measure() {
  MENUITEMS& m = g_menuItems;
  uint16_t widest = 0;
  for (uint16_t i = 0; i < m.count; ++i) {
    const char* t = m.texts[i];
    uint16_t n = 0;
    while (t && n < 0xFFFF && t[n] != '\0' && t[n] != ',') ++n;
    m.lengths[i] = n;
    widest = std::max(widest, n);
  }
  // Capped at the item line, so the box always fits the screen.
  g_menuPlace.width = std::clamp<uint16_t>(widest, 8, kMenuMaxWidth);
}

// One or two items open at the pointer when it lies below the box.
void FollowPointer() {
  const MenuLayout l = LayOutMenu();
  uint16_t cx = 0, cy = 0;
  GetLastMouseCell(&cx, &cy);
  if (cy - l.y < l.boxH) return;
  const int32_t share = g_menuItems.count == 1 ? l.boxH / 2 : l.boxH / 4;
  g_menuPlace.y = static_cast<int16_t>(std::max<int32_t>(cy - share, 0));
  g_run.steps.follow = 1;
}

// The menu's rows are rows of the whole picture: the cel of its area is
// taken from the planes at their first row.
void PointPlanesAtBase() {
  const PlaneSet base = BasePlanes();
  g_drawPlanes = g_copyDstPlanes = g_copySrcPlanes = g_meshPlanes = base;
  g_copySrcPlane = g_copyDstPlane = base.plane[0];
}

void Place() {
  Measure();
  g_run.steps.homeX = g_menuPlace.x;
  g_run.steps.homeY = g_menuPlace.y;
  g_run.steps.follow = 0;
  if (g_menuItems.count < 3) FollowPointer();
}

bool InRect(uint16_t c, uint16_t r, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  return c >= left && c < right && r >= top && r < bottom;
}

bool InTitleBar(uint16_t c, uint16_t r) {
  const MenuLayout l = LayOutMenu();
  return InRect(c, r, l.x, l.y, l.x + g_menuPlace.width, l.y + 16);
}

// The rows under the pointer: the first that holds the cell is hovered.
void Hover(uint16_t c, uint16_t r) {
  SetMenuMarkLit(InTitleBar(c, r));
  const MenuLayout l = LayOutMenu();
  for (uint16_t i = 0; i < l.rows; ++i) {
    const int32_t left = l.x + 1, top = l.y + 16 + 18 * i;
    const int32_t right = left + g_menuPlace.width, bottom = top + 18;
    if (InRect(c, r, left, top, right, bottom)) {
      g_menuResult = i;
      HighlightMenuItem(static_cast<int16_t>(left), static_cast<int16_t>(top),
                        static_cast<int16_t>(right), static_cast<int16_t>(bottom));
      return;
    }
  }
  ClearMenuHighlight();
  g_menuResult = kMenuCancelled;
}

void Drag(uint16_t c, uint16_t r) {
  if (c == g_run.steps.anchorX && r == g_run.steps.anchorY) return;
  g_menuPlace.x = static_cast<int16_t>(g_menuPlace.x + (c - g_run.steps.anchorX));
  g_menuPlace.y = static_cast<int16_t>(g_menuPlace.y + (r - g_run.steps.anchorY));
  g_run.steps.anchorX = c;
  g_run.steps.anchorY = r;
  EraseMenu();
  DrawMenu();
  g_run.steps.follow = 0;
}

// 1 once the menu is answered and the button is let go (or 13 ticks pass).
uint32_t InputStep() {
  MenuSteps& s = g_run.steps;
  switch (s.input) {
    case 0:
      StartRepeatDelay();
      s.input = 1;
      return 0;
    case 1:
      // The click that opened the menu cannot choose in it.
      if (!RepeatDelayOver()) return 0;
      ForgetMenuHighlight();
      g_menuResult = kMenuCancelled;
      s.input = 2;
      return 0;
    case 2: {
      uint16_t c = 0, r = 0;
      GetMouseCell(&c, &r);
      if (g_rightButton) {
        g_menuResult = kMenuCancelled;
        s.input = 4;
      } else if (!g_leftButton) {
        Hover(c, r);
      } else {
        ClearMenuHighlight();
        if (InTitleBar(c, r)) {
          s.anchorX = c;
          s.anchorY = r;
          s.input = 3;
        } else if (g_menuResult != kMenuCancelled) {
          s.input = 4;
        }
      }
      return 0;
    }
    case 3: {
      if (NoButtonHeld()) {
        s.input = 2;
        return 0;
      }
      uint16_t c = 0, r = 0;
      GetMouseCell(&c, &r);
      Drag(c, r);
      return 0;
    }
    case 4:
      StartRepeatDelay();
      s.input = 5;
      return 0;
    default:
      if (!RepeatDelayOver()) return 0;
      s.input = 0;
      return 1;
  }
}

}  // namespace

MENUITEMS& g_menuItems = g_run.menuItems;
MENUPLACE& g_menuPlace = g_run.menuPlace;
uint16_t& g_menuResult = g_run.menuResult;

uint32_t RunMenu() {
  MenuSteps& s = g_run.steps;
  if (g_menuItems.count == 0) return 0;
  if (s.run == 6) s.run = 0;
  switch (s.run) {
    case 0:
      PointPlanesAtBase();
      Place();
      DrawMenu();
      StartRepeatDelay();
      s.input = 0;
      s.run = 1;
      [[fallthrough]];
    case 1:
      if (!RepeatDelayOver()) return 0;
      PollMouseCell();
      s.run = 2;
      return 0;
    case 2:
      if (!InputStep()) return 0;
      ResetMousePoll();
      s.run = 5;
      return 0;
    default:
      CloseMenu();
      ResetPlaneSets();
      if (s.follow) {
        g_menuPlace.x = s.homeX;
        g_menuPlace.y = s.homeY;
      }
      s.run = 6;
      return 1;
  }
}

uint32_t SelectMenu(const char* items) {
  MenuSteps& s = g_run.steps;
  if (s.select == 2) s.select = 0;
  if (s.select == 0) {
    SplitItems(items);
    s.select = 1;
  }
  if (!RunMenu()) return 0;
  s.select = 2;
  return 1;
}

void ResetMenuPosition() {
  g_menuPlace.x = kMenuHomeX;
  g_menuPlace.y = kMenuHomeY;
}

namespace {

class MenuItemsSink : public MenuItemList {
 public:
  uint16_t Count() const override { return g_menuItems.count; }
  void SetCount(uint16_t n) override { g_menuItems.count = std::min(n, kMenuMaxItems); }
  void SetItem(uint16_t i, const char* text) override {
    if (i < kMenuMaxItems) g_menuItems.texts[i] = text;
  }
};

}  // namespace

MenuItemList& MenuItemListSink() {
  static MenuItemsSink sink;
  return sink;
}
