// Globals of the shell (application, frame, options).
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

extern std::string g_baseDir;        // program folder, trailing '/'
extern uint8_t g_cursorOption;       // 0 program cursor, else the arrow
extern std::atomic<uint8_t> g_quitting;
extern uint8_t g_noSound;
extern int32_t g_menuBarHeight;
extern int32_t g_captureFlag;        // the frame's mouse capture
