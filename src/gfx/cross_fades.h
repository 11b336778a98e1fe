// Cross-fades, colour changes and blend masks.
#pragma once

#include <cstdint>

bool IventSeaMix(uint16_t from, uint16_t to, uint32_t step);
bool LandScapeMix(uint16_t from, uint16_t to, uint16_t step, uint8_t mode);
uint8_t ColChgOp5(int16_t mode);
void ColChgOp2(int16_t mode);
void ColChgNf(uint8_t mode);
void ColChgNf2(uint8_t mode);
