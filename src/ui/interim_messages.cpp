// Interim: declarations owned by another area.
#include "gfx/girl_picture.h"
#include "gfx/planes.h"
#include "ui/main_screen.h"
#include "ui/param_list.h"
#include "ui/windows.h"

// Provides zeroed planes and calls without effect: PlaneByte finds null bases, so glyphs write
// nothing, and FormatNumber yields an empty string, or does nothing for a null buffer.
PlaneSet g_textPlanes = {};
PlaneSet g_meshPlanes = {};
PlaneSet g_copySrcPlanes = {};
PlaneSet g_copyDstPlanes = {};
int16_t g_planeRect[6] = {};
void CopyPlaneRect() {}
void MeshFillRect(uint8_t) {}

uint8_t IsGirlGrown() { return 0; }

uint16_t g_fmtNumber = 0;
uint16_t g_fmtStyle = 0;
void FormatNumber(char* buffer) {
  if (buffer) buffer[0] = '\0';
}

WINRECT g_winRect = {};

void DrawIndicators() {}
