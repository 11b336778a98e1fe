// Interim: declarations owned by another area.
#include "gfx/wrappers.h"
#include "ui/messages.h"
#include "ui/schedule_grid.h"
#include "ui/windows.h"

// Provides panel calls that draw nothing and zeroed shared values; CopyPersonFullName leaves its
// buffer untouched, so callers must not count on a terminated string.
void DrawStatListKind39(uint16_t, uint16_t) {}
void DrawParamListKind44(uint16_t, uint16_t) {}
void DrawParamListKind45(uint16_t, uint16_t) {}
void DrawStatusCardKind14(uint16_t, uint16_t, uint16_t) {}
void DrawStatusCardKind15(uint16_t, uint16_t, uint16_t) {}

uint16_t g_msgPerson = 0;
void CopyPersonFullName(char*, uint32_t) {}

uint32_t g_gridCellValue = 0;

WINRECT g_winRect = {};
void FrameKind38() {}
