// Interim: declarations owned by another area.
#pragma once

#include <cstdint>

void DrawStatListKind39(uint16_t x, uint16_t y);
void DrawParamListKind44(uint16_t x, uint16_t y);
void DrawParamListKind45(uint16_t x, uint16_t y);
void DrawStatusCardKind14(uint16_t x, uint16_t y, uint16_t n);
void DrawStatusCardKind15(uint16_t x, uint16_t y, uint16_t n);
