// The rectangle of the drawing code: right and bottom exclusive.
#pragma once

#include <cstdint>

#include "platform/host.h"

// One rectangle type from the platform to the game.
using RECT = plat::Rect;

inline bool IsRectZero(const RECT& r) {
  return r.left == 0 && r.top == 0 && r.right == 0 && r.bottom == 0;
}
inline bool PtInRect(const RECT& r, int32_t x, int32_t y) {
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}
inline RECT* SetRect(RECT* r, int32_t l, int32_t t, int32_t rt, int32_t b) {
  r->left = l; r->top = t; r->right = rt; r->bottom = b;
  return r;
}
