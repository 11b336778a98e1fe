// The window and full screen.
#pragma once

#include <cstdint>

class CMainFrame;

extern uint8_t& g_fullScreen;

// 0 full screen, 1 back to a window, 2 restore at exit; any other mode
// returns 1 and does nothing. 0 when the switch is refused.
uint32_t SetScreenMode(CMainFrame* frame, uint32_t mode);
uint8_t IsFullScreen();
