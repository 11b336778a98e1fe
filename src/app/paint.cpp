// Paint: burns the paint-time texts into the shown surface, lays the sprite
// layer and the bevel area over it and presents the update rectangle.
#include <cstring>

#include "app/main_frame.h"
#include "app/paint_text.h"
#include "base/surfaces.h"
#include "gfx/planar_blits.h"
#include "platform/big5.h"
#include "platform/host.h"
#include "platform/text.h"
#include "text/text_groups.h"
#include "ui/menus.h"

namespace {

constexpr plat::Rect kScreenClip{0, 0, kScreenW, kScreenH};

}  // namespace

PaintPen MakePen(uint8_t* surface, int32_t height, int32_t width) {
  return {surface, plat::CreateTextFont({height, width, 900, B5("細明體")})};
}

PaintPen MakePen(uint8_t* surface, const TEXTSLOT& slot, FontRule rule) {
  const int32_t s = slot.s;
  switch (rule) {
    case FontRule::TwoS_S: return MakePen(surface, 2 * s, s);
    case FontRule::TwoS: return MakePen(surface, 2 * s, 0);
    case FontRule::TwoSm2_S: return MakePen(surface, 2 * s - 2, s);
    case FontRule::TwoSm2: return MakePen(surface, 2 * s - 2, 0);
    case FontRule::TwoSp1_TwoS: return MakePen(surface, 2 * s + 1, 2 * s);
  }
  return MakePen(surface, 2 * s, 0);
}

void PaintText(const PaintPen& pen, int32_t x, int32_t y, const char* text, size_t len,
               uint8_t red, uint8_t green, uint8_t blue) {
  if (!text || !pen.surface) return;
  if (len == SIZE_MAX) len = std::strlen(text);
  plat::DrawBig5Text(pen.surface, kScreenClip, pen.font, x, y, text, len, red, green, blue);
}

void PaintFace(const PaintPen& pen, const TEXTSLOT& c, int32_t x, int32_t y, const char* text,
               size_t len) {
  PaintText(pen, x, y, text, len, c.faceR, c.faceG, c.faceB);
}

void PaintShadow(const PaintPen& pen, const TEXTSLOT& c, int32_t x, int32_t y, const char* text,
                 size_t len) {
  PaintText(pen, x, y, text, len, c.shadowR, c.shadowG, c.shadowB);
}

void PaintMainWindowLines(uint8_t* surface) {
  TEXTSLOT first;
  GetMyText(&first, 0x40001);
  const PaintPen pen = MakePen(surface, first, FontRule::TwoSm2);
  for (int i = 0; i < 7; ++i) {
    const char* text = MainWindowTexts(static_cast<uint8_t>(i));
    if (!text) continue;
    TEXTSLOT at;
    GetMyText(&at, 0x40001 + i);
    PaintFace(pen, first, at.x, at.y, text, strnlen(text, g_mainWindowGroup.SizeOf(i)));
  }
}

void PaintMenuItems(uint8_t* surface) {
  TEXTSLOT m;
  GetMyText(&m, 128);
  const PaintPen pen = MakePen(surface, m, FontRule::TwoSm2);
  const uint8_t lit = MenuTextMode(240);
  for (int i = 0; i < 20; ++i) {
    const char* text = MenuItemTexts(static_cast<uint8_t>(i));
    if (!text) continue;
    const size_t len = strnlen(text, g_menuItemGroup.SizeOf(i));
    const int32_t r = m.y - 1 + 22 * i;
    if (i == lit) {
      // The area the menu saved under its highlight, else the bar of the text.
      RECT box = MenuItemBar(m, i, len);
      GetMenuHighlightArea(i, &box);
      FillRect(surface, &box, 100, 205, 245);
      PaintFace(pen, m, m.x - 1, r + 2, text, len);
      PaintShadow(pen, m, m.x - 2, m.y + 22 * i, text, len);
    } else {
      PaintShadow(pen, m, m.x - 1, r + 2, text, len);
      PaintFace(pen, m, m.x - 2, m.y + 22 * i, text, len);
    }
  }
}

void CMainFrame::OnPaint(const plat::Rect& update) {
  if (!g_screen || !g_screen->pixels[kSurfBack]) return;
  uint8_t* shown = g_showSolidPage == 1 ? g_screen->pixels[kSurfBackup] : g_screen->pixels[kSurfBack];
  const uint32_t flags = g_screen->overlayFlags ? *g_screen->overlayFlags : 0;
  if (flags && !g_fullRefresh) PaintTextGroups(shown, flags);
  CompositeSpriteLayer(1);
  if (flags & 0x40000) PaintMainWindowLines(shown);
  RestoreBevelArea(1);
  if (flags & 0x80) PaintMenuItems(shown);
  if (g_fullRefresh == 1) {
    const RECT whole{};
    CopyScreenRect(g_screen->pixels[kSurfBack], g_screen->pixels[kSurfBackup], &whole);
    g_fullRefresh = 0;
  }
  if (plat::HasHost()) plat::GetHost().Present(shown, update);
}
