// Bevelled window borders: a black outline, a pink inner line and a light
// bevel; style 2 adds a grid of grey bars, style 5 an outer coloured border
// with the four corner pieces of picture 193.
#pragma once

#include <cstdint>

// Screen pixels, into the background buffer; stores the bevel rectangle.
void DrawBevelBox(int32_t l, int32_t t, int32_t r, int32_t b);
// Design pixels, into the back buffer.
void DrawFrameBox(int32_t l, int32_t t, int32_t r, int32_t b, uint8_t style);
// Screen pixels, into the back buffer.
void DrawFrameBoxPx(int32_t l, int32_t t, int32_t r, int32_t b, uint8_t style);
// Design pixels, into the sprite layer; sets the sprite union around it.
void DrawSpriteFrameBox(int32_t l, int32_t t, int32_t r, int32_t b, uint8_t style);
