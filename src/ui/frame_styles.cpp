// The frame styles of the windows, each drawn over g_winRect. The planar
// frame lines of styles C, portrait and text sheet are not drawn: nothing
// of the planes reaches the screen.
#include "base/surfaces.h"
#include "gfx/frames.h"
#include "gfx/pic_kind.h"
#include "gfx/wrappers.h"
#include "ui/windows.h"

namespace {

void Kind(uint32_t kind) {
  const WINRECT& r = g_winRect;
  LoadPicKind(static_cast<uint16_t>(r.x), static_cast<uint16_t>(r.y), static_cast<uint16_t>(r.w),
              static_cast<uint16_t>(r.h), kind);
}

uint16_t U(int32_t v) { return static_cast<uint16_t>(v); }

}  // namespace

void DrawWindowBox() {
  const WINRECT& w = g_winRect;
  const int32_t right = w.x + w.w - 1, bottom = w.y + w.h - 1;
  RECT s{w.x * 8 + 1, w.y + 1, right * 8 + 7, bottom};
  ScaleRect(&s);
  s.right += 8;
  if (g_screen) FillRect(g_screen->pixels[kSurfBackground], &s, 170, 120, 120);
  DrawBevelBox(s.left, s.top, s.right, s.bottom);
  DrawFrameKind28(U(w.x), U(w.y));
  DrawFrameKind29(U(w.x + w.w - 3), U(w.y + 1));
  DrawFrameKind30(U(w.x + w.w - 2), U(w.y + w.h - 17));
  DrawFrameKind31(U(w.x), U(w.y + w.h - 17));
}

void FrameKind38() { Kind(38); }
void DrawTableFrameKind71() { Kind(71); }
void DrawFrameStyleC() { Kind(57); }
void DrawPortraitFrame() { Kind(34); }
void DrawTextSheetFrame() { Kind(75); }
void DrawWindowPieces() { PutWindowCels(); }
