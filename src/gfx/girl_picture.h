// The daughter's picture, her dress changes and the tile transitions.
#pragma once

#include <cstdint>

void GirlPicSelect(uint16_t stage);
uint8_t GirlBackBuf(uint8_t mode);
extern uint16_t g_girlseason;  // 1..4, her seasonal dress
extern uint16_t g_girlcondi;   // 1..3, her expression
uint32_t GirlClothAll(uint32_t picture, uint32_t mode, uint32_t mask);
uint8_t FontTileMixWhite(uint8_t release);
uint8_t EndPicAll(uint32_t picture, int32_t left, int32_t top, int32_t right,
                  int32_t bottom, uint8_t mode);
// One step of the box dimming; nonzero while it runs.
uint32_t BoxDimStep();
