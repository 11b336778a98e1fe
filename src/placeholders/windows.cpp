// Placeholder until the standard windows and frames are built.
#include "ui/windows.h"

// Windows and frames draw nothing here. The one state the calls touch is g_openWindowId: both info
// box calls store kWinInfoBox in it, and the rest leave it alone.
WINRECT g_winRect = {};
uint16_t g_openWindowId = 0;

void OpenWindow() {}
void CloseWindow() {}
void OpenInfoBox() { g_openWindowId = kWinInfoBox; }
void CloseInfoBox() { g_openWindowId = kWinInfoBox; }
void OpenFramedWindow(uint16_t) {}
void CloseFramedWindow() {}
void ClosePortraitWindow() {}
void DrawWindowBox() {}
void FrameKind38() {}
void DrawTableFrameKind71() {}
void DrawFrameStyleC() {}
void DrawPortraitFrame() {}
void DrawTextSheetFrame() {}
void DrawWindowPieces() {}
