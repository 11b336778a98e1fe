/*
 * Draws window borders line by line on one of three surfaces, picked by passing a pair of line
 * functions to the shared Border and OuterBorder. The inner border comes first, then the extras of
 * the style, with the corner pieces last so that they lie over the lines. In the boxes given in
 * design pixels only the lines use the scaled rectangle; the grid and the corners get the unscaled
 * values, because their fill and blit functions take design pixels.
 */
#include "gfx/frames.h"

#include <initializer_list>

#include "base/surfaces.h"
#include "gfx/blits.h"

namespace {

using HLine = void (*)(int32_t, int32_t, int32_t, uint8_t, uint8_t, uint8_t);
using VLine = void (*)(int32_t, int32_t, int32_t, uint8_t, uint8_t, uint8_t);

// The line pair of one surface. Ranges below are the lines' own arguments:
// from the first value up to, not including, the second.
struct Lines {
  // Arguments are x from, x to, y and the colour; v takes y from, y to, x and the colour.
  HLine h;
  VLine v;
};
constexpr Lines kBack{DrawHLine1, DrawVLine1};
constexpr Lines kBackground{DrawHLine2, DrawVLine2};
constexpr Lines kSprite{DrawHLine3, DrawVLine3};

// With l = 100 and r = 200 the columns are black 99, light 100 and 101, pink 102 on the left, and
// light 198 and 199, pink 200, black 201 on the right. The bevel is drawn after the pink lines and
// covers them where they cross.
void Border(const Lines& s, int32_t l, int32_t t, int32_t r, int32_t b) {
  s.v(t, b, l - 1, 0, 0, 0);
  s.v(t, b, r + 1, 0, 0, 0);
  s.h(l - 1, r + 1, t - 1, 0, 0, 0);
  s.h(l - 1, r + 1, b + 1, 0, 0, 0);

  s.v(t, b, l + 2, 250, 193, 193);
  s.v(t, b, r, 250, 193, 193);
  s.h(l, r - 1, t + 2, 250, 193, 193);
  s.h(l, r - 1, b, 250, 193, 193);

  s.v(t, b - 1, l, 230, 230, 230);
  s.v(t, b - 1, l + 1, 200, 200, 200);
  s.v(t, b - 1, r - 2, 230, 230, 230);
  s.v(t, b - 1, r - 1, 200, 200, 200);

  s.h(l + 1, r - 2, t, 230, 230, 230);
  s.h(l + 1, r - 2, t + 1, 200, 200, 200);
  s.h(l + 1, r - 2, b - 2, 230, 230, 230);
  s.h(l + 1, r - 2, b - 1, 200, 200, 200);
}

// Continues outward from Border's black line at l - 1 and r + 1. It reaches four pixels out at the
// left, top and right, but three at the bottom, where black follows the pink directly.
void OuterBorder(const Lines& s, int32_t l, int32_t t, int32_t r, int32_t b) {
  s.v(t, b - 1, l - 2, 240, 190, 190);
  s.v(t, b - 1, r + 2, 240, 190, 190);
  s.h(l - 1, r, t - 2, 240, 190, 190);
  s.h(l - 1, r, b + 2, 240, 190, 190);

  s.v(t, b - 1, l - 3, 220, 220, 100);
  s.v(t, b - 1, r + 3, 220, 220, 100);
  s.h(l - 1, r, t - 3, 220, 220, 100);

  s.v(t, b - 1, l - 4, 0, 0, 0);
  s.v(t, b - 1, r + 4, 0, 0, 0);
  s.h(l - 1, r, t - 4, 0, 0, 0);
  s.h(l - 1, r, b + 3, 0, 0, 0);
}

using Fill = void (*)(uint8_t*, const RECT*, uint8_t, uint8_t, uint8_t);

// The grey bars of style 2, at the same offsets in the units of the fill.
void Grid(Fill fill, int32_t l, int32_t t, int32_t r, int32_t b) {
  uint8_t* back = ScreenSurface(kSurfBack);
  auto bar = [&](int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    const RECT rc{x0, y0, x1, y1};
    fill(back, &rc, 180, 180, 180);
  };
  bar(l + 5, t + 5, r - 6, t + 6);
  bar(l + 5, b - 9, r - 6, b - 8);
  // Offsets from the left edge that do not stretch with the box: at l = 100 the first bar runs
  // from 153 to 156. A box narrower than 440 gets bars beyond its right edge.
  static constexpr int32_t kColumns[][2] = {{53, 56},   {101, 104}, {157, 160}, {213, 216},
                                            {301, 304}, {405, 408}, {439, 440}};
  bar(l + 5, t + 5, l + 8, b - 8);
  bar(r - 6, t + 5, r - 3, b - 8);
  for (const auto& c : kColumns) bar(l + c[0], t + 5, l + c[1], b - 8);
  for (int32_t y : {23, 41, 59}) bar(l + 5, t + y, r - 6, t + y + 1);
}

using CornerBlit = bool (*)(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                            int32_t, int32_t);

// Picture 193: top-left, bottom-left, top-right, bottom-right pieces.
void Corners(CornerBlit blit, int32_t piece, const int32_t pos[4][2]) {
  // The pieces lie side by side in the picture, so the order of pos must match theirs: with piece
  // 24, i = 2 reads x from 48 to 72, the top-right corner.
  for (int i = 0; i < 4; ++i)
    blit(193, piece, piece, pos[i][0], pos[i][1], piece * i, 0, piece * (i + 1), piece);
}

}  // namespace

void DrawBevelBox(int32_t l, int32_t t, int32_t r, int32_t b) {
  // Right and bottom are exclusive, hence + 2: the outermost black line is at r + 1.
  g_bevelRect = RECT{l - 1, t - 1, r + 2, b + 2};
  Border(kBackground, l, t, r, b);
}

void DrawFrameBox(int32_t L, int32_t T, int32_t R, int32_t B, uint8_t style) {
  RECT s{L, T, R, B};
  ScaleRect(&s);
  Border(kBack, s.left, s.top, s.right, s.bottom);
  if (style == 2) Grid(FillRectScaled, L, T, R, B);
  if (style == 5) {
    OuterBorder(kBack, s.left, s.top, s.right, s.bottom);
    const int32_t pos[4][2] = {{L - 6, T - 8}, {L - 6, B - 17}, {R - 16, T - 8}, {R - 16, B - 17}};
    Corners(DirectPngS, 24, pos);
  }
}

void DrawFrameBoxPx(int32_t l, int32_t t, int32_t r, int32_t b, uint8_t style) {
  Border(kBack, l, t, r, b);
  if (style == 2) Grid(FillRect, l, t, r, b);
  if (style == 5) {
    OuterBorder(kBack, l, t, r, b);
    const int32_t pos[4][2] = {{l - 10, t - 10}, {l - 10, b - 21}, {r - 19, t - 10}, {r - 19, b - 21}};
    Corners(DirectPngS2, 30, pos);
  }
}

void DrawSpriteFrameBox(int32_t L, int32_t T, int32_t R, int32_t B, uint8_t style) {
  RECT s{L, T, R, B};
  ScaleRect(&s);
  // Replaces the former union. The margin of 24 is the same for every style and leaves room for
  // the outer border and the corner pieces, which stick out of the box.
  g_spriteUnion = RECT{s.left - 24, s.top - 24, s.right + 24, s.bottom + 24};
  AddDirtyRect(nullptr, &g_spriteUnion);
  Border(kSprite, s.left, s.top, s.right, s.bottom);
  if (style == 5) {
    OuterBorder(kSprite, s.left, s.top, s.right, s.bottom);
    const int32_t pos[4][2] = {{L - 8, T - 8}, {L - 8, B - 17}, {R - 16, T - 8}, {R - 16, B - 17}};
    Corners(CDirectPngS, 24, pos);
  }
}
