// Interim: declarations owned by another area.
#pragma once

#include <cstdint>

struct WINRECT {
  int16_t x, y, w, h;
};
extern WINRECT g_winRect;
