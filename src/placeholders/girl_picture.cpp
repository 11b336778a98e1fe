// Stands in until this area is built.
#include "gfx/girl_picture.h"

// Answers picture calls with constants and draws nothing; GirlBackBuf returns 1, the other calls
// with a result return 0.
void GirlPicSelect(uint16_t) {}
uint8_t GirlBackBuf(uint8_t) { return 1; }
uint16_t g_girlseason = 1;
uint16_t g_girlcondi = 1;
uint32_t GirlClothAll(uint32_t, uint32_t, uint32_t) { return 0; }
uint8_t FontTileMixWhite(uint8_t) { return 0; }
uint8_t EndPicAll(uint32_t, int32_t, int32_t, int32_t, int32_t, uint8_t) { return 0; }
uint32_t BoxDimStep() { return 0; }
