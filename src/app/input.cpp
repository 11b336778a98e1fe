// The frame's input handlers: they only record the state that the step
// machines poll once per frame.
#include <algorithm>

#include "app/app_globals.h"
#include "app/display_mode.h"
#include "app/main_frame.h"
#include "app/shell.h"
#include "base/input.h"
#include "base/report.h"
#include "base/run_home.h"
#include "base/surfaces.h"
#include "platform/big5.h"
#include "base/mouse_cells.h"

namespace {

constexpr uint32_t kVkCtrl = 17, kVkV = 86;
struct Run {
  bool cursorReported = false;
};
RunHome<Run> g_run{RunLayer::kApp};

// The direction bit of an arrow or numpad key, 0 for other keys.
uint32_t DirectionBit(uint32_t vk) {
  switch (vk) {
    case 37: case 100: return 1;  // left
    case 39: case 102: return 2;  // right
    case 38: case 104: return 4;  // up
    case 40: case 98: return 8;   // down
    default: return 0;
  }
}

void Capture() {
  if (!g_captureFlag) g_captureFlag = 1;
}

}  // namespace

void ClearHeldInput() {
  g_leftButton = g_rightButton = 0;
  g_lastKey = g_lastChar = 0;
  g_ctrlDown = g_vDown = 0;
  g_dirKeys = 0;
  g_captureFlag = 0;
}

void CMainFrame::OnMouseMove(int32_t x, int32_t y) {
  x = std::max(x, 0);
  y = std::max(y, 0);
  if (IsFullScreen() == 1) {
    if (y > g_menuBarHeight && g_menuShown) {
      plat::GetHost().SetMenuBarShown(false);
      g_menuSaved = 1;
      g_menuShown = 0;
    } else if (y <= g_menuBarHeight && !g_menuShown) {
      if (g_menuSaved) plat::GetHost().SetMenuBarShown(true);
      else ReportErrorUtf8("menuOldゎNULL");
      g_menuShown = 1;
    }
  }
  g_mouseX = std::min(ScaleToDesign(x), 639);
  g_mouseY = std::min(ScaleToDesign(y), 479);
}

void CMainFrame::OnLButtonDown(int32_t x, int32_t y) {
  Capture();
  g_leftButton = 1;
  g_clickX = x;
  g_clickY = y;
}

void CMainFrame::OnLButtonUp(int32_t, int32_t) {
  if (g_captureFlag && !g_rightButton) g_captureFlag = 0;
  g_leftButton = 0;
}

void CMainFrame::OnRButtonDown(int32_t, int32_t) {
  Capture();
  g_rightButton = 1;
}

void CMainFrame::OnRButtonUp(int32_t, int32_t) {
  if (g_captureFlag && !g_leftButton) g_captureFlag = 0;
  g_rightButton = 0;
}

void CMainFrame::OnKeyDown(uint32_t vk) {
  g_lastKey = vk;
  if (vk == kVkCtrl) g_ctrlDown = 1;
  if (vk == kVkV) g_vDown = 1;
  g_dirKeys |= DirectionBit(vk);
}

void CMainFrame::OnKeyUp(uint32_t vk) {
  if (vk == g_lastKey) {
    g_lastKey = 0;
    g_lastChar = 0;
  }
  if (vk == kVkCtrl) g_ctrlDown = 0;
  if (vk == kVkV) g_vDown = 0;
  g_dirKeys &= ~DirectionBit(vk);
}

// System keys reach the game as keys; the menu bar never opens on them.
void CMainFrame::OnSysKeyDown(uint32_t vk) { g_lastKey = vk; }

void CMainFrame::OnSysKeyUp(uint32_t vk) {
  if (vk == g_lastKey) g_lastKey = 0;
}

void CMainFrame::OnChar(uint32_t ch) { g_lastChar = ch; }

// A release that never arrives would leave a button or key held.
void CMainFrame::OnKillFocus() { ClearHeldInput(); }

bool CMainFrame::OnSetCursor() {
  if (g_cursor == kNoCursor && !LoadGameCursor()) {
    // Reported once; the arrow stands in from then on.
    if (!g_run.cursorReported) {
      g_run.cursorReported = true;
      ReportError("%s", B5("載入滑鼠游標發生錯誤"));
    }
    if (plat::GetHost().SetCursor(plat::CursorKind::Arrow)) g_cursor = kArrowCursor;
    return false;
  }
  return plat::GetHost().SetCursor(g_cursor == kProgramCursor ? plat::CursorKind::Program
                                                               : plat::CursorKind::Arrow);
}
