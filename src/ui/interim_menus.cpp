// Interim: declarations owned by another area.
#include "gfx/cels.h"
#include "gfx/planes.h"
#include "gfx/wrappers.h"

// Gives the cel, plane and frame calls empty bodies and the plane sets zeroed values: nothing is
// drawn, CaptureCel and RestoreCel return 0, and code that uses the planes must expect null
// pointers.
void SelectCelBank(uint16_t) {}
void ClearCelList() {}
uint32_t CaptureCel(int16_t, int16_t, uint16_t, uint16_t) { return 0; }
uint32_t RestoreCel(int32_t) { return 0; }

PlaneSet g_drawPlanes = {};
PlaneSet g_copySrcPlanes = {};
PlaneSet g_copyDstPlanes = {};
uint8_t* g_copySrcPlane = nullptr;
uint8_t* g_copyDstPlane = nullptr;
PlaneSet g_meshPlanes = {};
PlaneSet BasePlanes() { return {}; }

void PutWindowCels() {}
void DrawFrameKind28(uint16_t, uint16_t) {}
void DrawFrameKind29(uint16_t, uint16_t) {}
void DrawFrameKind30(uint16_t, uint16_t) {}
void DrawFrameKind31(uint16_t, uint16_t) {}
void DrawMenuMarkOff(uint16_t, uint16_t) {}
void DrawMenuMarkOn(uint16_t, uint16_t) {}
