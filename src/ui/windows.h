// Standard windows (thirteen fixed rectangles with their save slots and
// text groups), the generic framed window and the frame styles drawn over
// g_winRect.
#pragma once

#include <cstdint>

// x and w in 8-pixel columns, y and h in design pixels.
struct WINRECT {
  int16_t x, y, w, h;
};
// The current window rectangle; callers set it before they draw.
extern WINRECT& g_winRect;
// The standard window 1..13 that OpenWindow / CloseWindow act on; 0 none.
extern uint16_t& g_openWindowId;

constexpr uint16_t kStandardWindows = 13;
enum : uint16_t {
  kWinStatus = 1, kWinItemPage = 2, kWinFace = 3, kWinSchedule = 4, kWinPlanner = 5,
  kWinJobList = 6, kWinShop = 7, kWinItemUse = 8, kWinInfoBox = 9, kWinSaveLoad = 10,
  kWinBattle = 11, kWinStatusPage = 12, kWinStatusLower = 13,
};

// A standard window's area in design pixels of the 640 x 480 picture; its
// save-buffer slot is its number.
struct STDWINDOW {
  int16_t x, y, w, h;
};
// Window n (1..13) is entry n - 1.
extern const STDWINDOW kStandardWindowTable[kStandardWindows];

// Save the screen under window g_openWindowId and allocate its text groups.
void OpenWindow();
// Put the screen back (the slot takes the window's texts away).
void CloseWindow();
// OpenWindow and CloseWindow on window id.
void OpenStandardWindow(uint16_t id);
void CloseStandardWindow(uint16_t id);
void OpenInfoBox();
void CloseInfoBox();
// Saves g_winRect's area into slot and remembers the slot.
void OpenFramedWindow(uint16_t slot);
void CloseFramedWindow();
void ClosePortraitWindow();

// Frame styles over g_winRect.
void DrawWindowBox();
void FrameKind38();
void DrawTableFrameKind71();
void DrawFrameStyleC();
void DrawPortraitFrame();
void DrawTextSheetFrame();
void DrawWindowPieces();
