// Keyed blits: an archive picture, or a rectangle of one, into a screen
// surface, skipping key green. Each call decodes, draws and frees its
// picture. A picture that would cross the screen's edge, lie at a negative
// position or take a source rectangle outside the picture is refused whole.
#pragma once

#include <cstdint>

#include "base/rect.h"

struct HIBMP;

// Design units (x 1.25): picture n at (x, y) into the back buffer; width and
// height give the rectangle marked as changed.
bool DirectPng(int32_t n, int32_t width, int32_t height, int32_t x, int32_t y);
// Screen units: layer 0 back buffer, 1 sprite layer, 2 backup page.
bool DirectPng2(int32_t n, int32_t width, int32_t height, int32_t x, int32_t y, uint8_t layer);
// A source rectangle (right and bottom exclusive) at (x, y).
// Design units, back buffer.
bool DirectPngS(int32_t n, int32_t width, int32_t height, int32_t x, int32_t y, int32_t left,
                int32_t top, int32_t right, int32_t bottom);
// Screen units, back buffer.
bool DirectPngS2(int32_t n, int32_t width, int32_t height, int32_t x, int32_t y, int32_t left,
                 int32_t top, int32_t right, int32_t bottom);
// Design units, sprite layer: grows the sprite union, marks nothing.
bool CDirectPngS(int32_t n, int32_t width, int32_t height, int32_t x, int32_t y, int32_t left,
                 int32_t top, int32_t right, int32_t bottom);
// Screen units, background buffer.
bool EMDirectPngS(int32_t n, int32_t width, int32_t height, int32_t x, int32_t y, int32_t left,
                  int32_t top, int32_t right, int32_t bottom);

// Keyed copy of a rectangle of a picture already decoded (a resident set's)
// into the back buffer at screen (destX, destY). Loads and marks nothing.
void WideUseTransmit(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t destX,
                     int32_t destY, const HIBMP* source);

// An opponent through its blend mask at screen (100, 165). Group 0: 131 to
// 153, group 1: 154 to 163, group 2: 305 to 307.
bool EDirectBattleEnemy(int32_t n, uint8_t group);

// The sprite union rectangle grown by r (set to r when empty).
void GrowSpriteUnion(const RECT& r);
