#include "app/app_globals.h"

uint8_t g_cursorOption = 0;
int32_t g_exitStatus = 0;
int32_t g_menuBarHeight = 0;
int32_t g_captureFlag = 0;
uint8_t g_cursor = kNoCursor;
