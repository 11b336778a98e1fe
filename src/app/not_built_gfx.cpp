// Placeholders for graphics functions not built yet.
#include "app/callees.h"

uint8_t FadeOutScreen(uint8_t) { return 0; }
uint8_t FadeInScreen(uint8_t) { return 0; }
uint32_t GirlClothAll(uint32_t, uint32_t, uint32_t) { return 0; }
uint32_t MushaAll(uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) { return 0; }
uint8_t EndPicAll(uint32_t, int32_t, int32_t, int32_t, int32_t, uint8_t) { return 0; }
uint32_t BoxDimStep() { return 0; }
void ClearPlanes() {}
void ClearScreenBlack() {}
void ApplyBasePalette() {}
void ResetPlaneSetPointers() {}
void PointTextPlanes() {}
uint8_t g_itemPageLayoutMode = 0;
void SetItemPageLayoutMode(uint8_t mode) { g_itemPageLayoutMode = mode; }
uint8_t g_showSolidPage = 0;
