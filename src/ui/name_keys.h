// The naming keyboard's keys, for the scene and the tests.
#pragma once

#include <cstdint>

// A key's place: text column and row of the 640 x 400 layout, width in
// columns; every key is 20 rows high.
struct NameKeyBox {
  int32_t column, row, width;
};
NameKeyBox NameKeyBoxOf(uint16_t k);  // k 1..65
// The key's label in Big5 (a pair for keys 1..60).
const char* NameKeyLabel(uint16_t k);
// The key under a mouse cell, 0xFFFF for none (keys 63 and 64 are none).
uint16_t FindNameKey(uint16_t column, uint16_t row);
void DrawNameKey(uint16_t k, bool lit);
void DrawAllNameKeys();
