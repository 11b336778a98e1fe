// Placeholders for graphics functions not built yet.
#include "app/callees.h"

uint8_t FadeOutScreen(uint8_t) { return 0; }
uint8_t FadeInScreen(uint8_t) { return 0; }
uint32_t GirlClothAll(uint32_t, uint32_t, uint32_t) { return 0; }
uint32_t MushaAll(uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) { return 0; }
uint8_t EndPicAll(uint32_t, int32_t, int32_t, int32_t, int32_t, uint8_t) { return 0; }
uint32_t BoxDimStep() { return 0; }
void ApplyBasePalette() {}
