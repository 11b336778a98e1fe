// Interim: declarations owned by another area.
#pragma once

#include <cstdint>

void PutWindowCels();
void DrawFrameKind28(uint16_t x, uint16_t y);
void DrawFrameKind29(uint16_t x, uint16_t y);
void DrawFrameKind30(uint16_t x, uint16_t y);
void DrawFrameKind31(uint16_t x, uint16_t y);
void DrawMenuMarkOff(uint16_t x, uint16_t y);
void DrawMenuMarkOn(uint16_t x, uint16_t y);
