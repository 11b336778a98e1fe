// Interim: declarations owned by another area.
#include "gfx/cels.h"
#include "gfx/wrappers.h"

void SelectCelBank(uint16_t) {}
void ClearCelList() {}
uint16_t CaptureCel(int16_t, int16_t, uint16_t, uint16_t) { return 0; }
uint16_t RestoreCel(int32_t) { return 0; }

void PutWindowCels() {}
void DrawFrameKind28(uint16_t, uint16_t) {}
void DrawFrameKind29(uint16_t, uint16_t) {}
void DrawFrameKind30(uint16_t, uint16_t) {}
void DrawFrameKind31(uint16_t, uint16_t) {}
void DrawMenuMarkOff(uint16_t, uint16_t) {}
void DrawMenuMarkOn(uint16_t, uint16_t) {}
