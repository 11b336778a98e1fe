// Standard windows and the generic framed window: the screen under a window
// is saved as it opens and put back as it closes.
#include "ui/windows.h"

#include "base/report.h"
#include "base/run_home.h"
#include "gfx/save_buf.h"
#include "base/surfaces.h"
#include "gfx/cels.h"
#include "text/text_groups.h"
#include "text/text_slots.h"

// Window 6 reaches down to the bottom line of the job list's lowest info
// panels, boxes of three lines; window 11 reaches the right edge, under the
// opponent card's frame corners. The item lists' pairs (2 and 7, 12 and 13)
// reach down to five-line panels in the last row; they end left of the
// message window, whose lines change while they are open.
const STDWINDOW kStandardWindowTable[kStandardWindows] = {
    {8, 40, 401, 400},   {6, 39, 412, 260},   {15, 263, 227, 162}, {7, 336, 480, 88},
    {47, 171, 281, 157}, {6, 75, 387, 269},   {6, 297, 412, 159},  {8, 192, 225, 240},
    {408, 336, 225, 96}, {128, 263, 353, 151}, {408, 99, 232, 333}, {6, 39, 413, 260},
    {6, 297, 413, 159},
};

namespace {

struct Run {
  WINRECT winRect = {};
  uint16_t openWindowId = 0;
  uint16_t framedSlot = 0;
};
RunHome<Run> g_run{RunLayer::kUi};

void AllocWindowTexts(uint16_t id) {
  switch (id) {
    case kWinItemPage:
    case kWinPlanner:
    case kWinJobList:
      ItemNumberTexts(39);
      ItemCellTexts(39);
      break;
    case kWinSchedule:
      ScheduleTexts(32);
      break;
    case kWinInfoBox:
    case kWinBattle:
      StatValueTexts(16);
      StatSubValueTexts(16);
      break;
    default:
      break;
  }
}

}  // namespace

WINRECT& g_winRect = g_run.winRect;
uint16_t& g_openWindowId = g_run.openWindowId;

void OpenWindow() {
  const uint16_t id = g_openWindowId;
  if (id == 0) return;
  if (id > kStandardWindows) {
    ReportError("%d", static_cast<int>(id));
    return;
  }
  const STDWINDOW& w = kStandardWindowTable[id - 1];
  SaveBuf(w.x, w.y, w.w, w.h, id);
  AllocWindowTexts(id);
  // The save screen keeps a copy of the area under it in the backup page:
  // the window's own scaled rectangle.
  if (id == kWinSaveLoad && g_screen) {
    const RECT area{w.x, w.y, w.x + w.w, w.y + w.h};
    CopyScreenRect(g_screen->pixels[kSurfBackup], g_screen->pixels[kSurfBack], &area);
  }
}

void CloseWindow() {
  const uint16_t id = g_openWindowId;
  // Slots above 13 belong to other owners, with clean-ups of their own.
  if (id == 0 || id > kStandardWindows) return;
  if (id == kWinSaveLoad) {
    CalendarGridTexts(6);
    ClearOverlayBit(0x100);
  }
  LoadBuf(id, 0);
  SelectCelBank(0);
  ClearCelList();
}

void OpenStandardWindow(uint16_t id) {
  g_openWindowId = id;
  OpenWindow();
}

void CloseStandardWindow(uint16_t id) {
  g_openWindowId = id;
  CloseWindow();
}

void OpenInfoBox() {
  g_openWindowId = kWinInfoBox;
  OpenWindow();
}

void CloseInfoBox() {
  g_openWindowId = kWinInfoBox;
  CloseWindow();
}

void OpenFramedWindow(uint16_t slot) {
  const WINRECT& r = g_winRect;
  SaveBuf(r.x * 8, r.y, r.w * 8, r.h + 40, slot);
  SelectCelBank(slot);
  ClearCelList();
  CaptureCel(r.x, r.y, static_cast<uint16_t>(r.w), static_cast<uint16_t>(r.h + 40));
  g_run.framedSlot = slot;
}

void CloseFramedWindow() {
  SelectCelBank(g_run.framedSlot);
  LoadBuf(g_run.framedSlot, 0);
  RestoreCel(0);
}

void ClosePortraitWindow() { CloseFramedWindow(); }
