// Globals of the shell (application, frame, options).
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "base/data_files.h"
#include "base/pump.h"
#include "sound/sound.h"  // g_noSound

extern uint8_t& g_cursorOption;       // 0 program cursor, else the arrow
extern int32_t& g_exitStatus;         // non-zero once an error ends the game
extern int32_t g_menuBarHeight;
extern int32_t& g_captureFlag;        // the frame's mouse capture

// The cursor in use: none until one is loaded.
enum : uint8_t { kNoCursor = 0, kProgramCursor = 1, kArrowCursor = 2 };
extern uint8_t& g_cursor;
