// Drawing the selection menu: box, title mark, item texts and highlight.
#include "ui/menu_draw.h"

#include <algorithm>
#include <cstring>

#include "base/run_home.h"
#include "gfx/save_buf.h"
#include "base/surfaces.h"
#include "gfx/cels.h"
#include "gfx/wrappers.h"
#include "platform/big5.h"
#include "ui/menus.h"
#include "text/text_groups.h"
#include "text/text_puts.h"
#include "text/text_slots.h"
#include "ui/windows.h"

namespace {

// Draws the selection menu over the screen and takes it away again. DrawMenu saves the area below
// before painting the box, and EraseMenu puts it back, so the two must come in pairs. Every
// function gets its geometry afresh from LayOutMenu, which keeps the box, mark and rows in step
// after a drag. The highlight holds a saved area of its own, taken before the item is shown lit
// and given back by ClearMenuHighlight.
constexpr uint32_t kMenuSlot = 15;  // save-buffer slot and cel bank
constexpr uint8_t kNoItemLit = 64;
constexpr int16_t kNone = -1;

struct MenuLook {
  int16_t highlighted = kNone;
  bool areaHeld = false;  // the highlight's area is saved
  RECT area{};
  bool markLit = false;
};
RunHome<MenuLook> g_run{RunLayer::kUi};

// With width 8 and three rows this gives boxW 10, boxH 87 and saveW 12, so the saved area is two
// columns wider than the box.
MenuLayout Compute(const MENUPLACE& p, uint16_t width) {
  const uint16_t rows = std::min(g_menuItems.count, kMenuMaxItems);
  return {p.x, p.y, rows, static_cast<int16_t>(width + 2), static_cast<int16_t>(rows * 18 + 33),
          static_cast<int16_t>(width + 4)};
}

void PutItems(const MenuLayout& l) {
  MenuItemTexts(22);
  // The item line holds 40 bytes.
  const size_t line = g_menuItemGroup.SizeOf(0) ? g_menuItemGroup.SizeOf(0) - 1 : 0;
  char buf[256];
  for (uint16_t i = 0; i < l.rows; ++i) {
    const char* t = g_menuItems.texts[i] ? g_menuItems.texts[i] : "";
    size_t n = std::min<size_t>({g_menuItems.lengths[i], g_menuPlace.textLimit, sizeof buf - 1});
    // Limits the text to the item line less its NUL, without splitting a two-byte character.
    n = CutAtCharBoundary(t, n, line);
    std::memcpy(buf, t, n);
    buf[n] = '\0';
    PutMenuItemText(l.x + 1, l.y + 16 + 18 * i, i, buf);
  }
}

}  // namespace

MenuLayout LayOutMenu() {
  MENUPLACE& p = g_menuPlace;
  const uint16_t width = std::min(p.width, kMenuMaxWidth);
  // A correction goes round again so that the lower bounds are rechecked. With width 40, saveW is
  // 44 and x ends at 36 or less. The loop needs boxH of at most 478 to finish, which means no more
  // than 24 rows (465 pixels).
  for (;;) {
    if (p.x < 1) p.x = 1;
    if (p.y < 1) p.y = 1;
    const MenuLayout l = Compute(p, width);
    bool fits = true;
    if (p.x + l.saveW - 1 > 79) {
      p.x = static_cast<int16_t>(80 - l.saveW);
      fits = false;
    }
    if (p.y + l.boxH - 1 > 478) {
      p.y = static_cast<int16_t>(479 - l.boxH);
      fits = false;
    }
    if (fits) return l;
  }
}

void DrawMenu() {
  MenuItemTexts(20);
  const MenuLayout l = LayOutMenu();
  // The background is kept twice, in the save buffer and as a cel, and both copies must be taken
  // before DrawWindowBox covers it.
  SaveBuf(l.x * 8, l.y, l.saveW * 8, l.boxH + 1, kMenuSlot);
  SelectCelBank(kMenuSlot);
  ClearCelList();
  CaptureCel(l.x, l.y, static_cast<uint16_t>(l.saveW), static_cast<uint16_t>(l.boxH + 1));
  SelectCelBank(0);
  g_winRect = {l.x, l.y, l.boxW, l.boxH};
  DrawWindowBox();
  DrawMenuMarkOn(static_cast<uint16_t>(l.x + 2), static_cast<uint16_t>(l.y + 1));
  g_run.markLit = true;
  PutItems(l);
}

void EraseMenu() {
  LoadBuf(kMenuSlot, 0);
  SelectCelBank(kMenuSlot);
  // Cel 0 is the menu's area, because DrawMenu empties the bank's list before capturing.
  RestoreCel(0);
  SelectCelBank(0);
}

void CloseMenu() {
  MenuItemTexts(21);
  ClearOverlayBit(0x80);
  RECT r;
  SLSelectMenu(&r, nullptr, 2);
  // Forgetting is enough here, since EraseMenu puts back the whole area, highlight included.
  ForgetMenuHighlight();
  MenuTextMode(kNoItemLit);
  RestoreBevelArea(0);
  EraseMenu();
}

void SetMenuMarkLit(bool lit) {
  // Hovering calls this again and again, so an unchanged mark is not redrawn.
  if (lit == g_run.markLit) return;
  const MenuLayout l = LayOutMenu();
  const uint16_t x = static_cast<uint16_t>(l.x + 2), y = static_cast<uint16_t>(l.y + 1);
  if (lit) DrawMenuMarkOn(x, y);
  else DrawMenuMarkOff(x, y);
  g_run.markLit = lit;
}

void ClearMenuHighlight() {
  if (g_run.areaHeld) {
    RECT r;
    AddDirtyRect(nullptr, SLSelectMenu(&r, nullptr, 1));
    g_run.areaHeld = false;
  }
  if (g_run.highlighted != kNone) MenuTextMode(kNoItemLit);
  g_run.highlighted = kNone;
}

void ForgetMenuHighlight() {
  g_run.highlighted = kNone;
  g_run.areaHeld = false;
}

void HighlightMenuItem(int16_t left, int16_t top, int16_t right, int16_t bottom) {
  // With nothing highlighted kNone is -1, which equals kMenuCancelled as a signed value, so a
  // cancelled result also stops here.
  if (static_cast<int16_t>(g_menuResult) == g_run.highlighted) return;
  ClearMenuHighlight();
  const int item = g_menuResult;
  g_run.highlighted = static_cast<int16_t>(item);
  // The row less one column and two pixels, widened around the text...
  RECT a{left * 8, top, (right - 1) * 8, bottom - 2};
  ScaleRect(&a);
  SetRect(&a, a.left - 6, a.top - 8, a.right + 24, a.bottom + 6);
  // ...and no wider than the bar paint lays, which is drawn over exactly
  // this area.
  const TEXTSLOT* m = SlotRecord(128);
  const char* text = MenuItemTexts(static_cast<uint8_t>(item));
  if (m && text) {
    const RECT bar = MenuItemBar(*m, item, strnlen(text, g_menuItemGroup.SizeOf(item)));
    SetRect(&a, std::max(a.left, bar.left), std::max(a.top, bar.top),
            std::min(a.right, bar.right), std::min(a.bottom, bar.bottom));
  }
  // An empty area is not saved; the item is still lit, but GetMenuHighlightArea then returns
  // false.
  if (a.right > a.left && a.bottom > a.top) {
    RECT saved;
    AddDirtyRect(nullptr, SLSelectMenu(&saved, &a, 0));
    g_run.area = saved;
    g_run.areaHeld = true;
  }
  // Comes after the save, or the lit bar itself would be stored as background.
  MenuTextMode(static_cast<uint8_t>(item));
}

RECT MenuItemBar(const TEXTSLOT& m, int item, size_t n) {
  // Bars are 22 high and 22 apart, so neighbours touch without overlapping. For m at (100, 50),
  // item 2 and 6 bytes, the bar runs from (96, 93) to (162, 115).
  const int32_t top = m.y - 1 + 22 * item;
  return {m.x - 4, top, m.x + 11 * static_cast<int32_t>(n) - 4, top + 22};
}

bool GetMenuHighlightArea(int item, RECT* out) {
  if (!g_run.areaHeld || item != g_run.highlighted) return false;
  if (out) *out = g_run.area;
  return true;
}
