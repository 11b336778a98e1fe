// Stands in until this area is built.
#include "gfx/cross_fades.h"

bool IventSeaMix(uint16_t, uint16_t, uint32_t) { return true; }
bool LandScapeMix(uint16_t, uint16_t, uint16_t, uint8_t) { return true; }
uint8_t ColChgOp5(int16_t) { return 0; }
void ColChgOp2(int16_t) {}
void ColChgNf(uint8_t) {}
void ColChgNf2(uint8_t) {}
