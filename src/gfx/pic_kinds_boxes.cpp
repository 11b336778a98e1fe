// Picture kinds of window boxes, bars, cells and frame corners.
#include "base/surfaces.h"
#include "gfx/frames.h"
#include "gfx/cross_fades.h"
#include "gfx/girl_picture.h"
#include "gfx/resident_sets.h"
#include "gfx/pic_kind.h"
#include "gfx/resident_sets.h"
#include "text/text_groups.h"
#include "text/text_puts.h"

namespace {

// Reads the table afresh at each use, so a replaced entry takes effect with the next recipe.
const PicKindCalls& Calls() { return g_picKindCalls; }

uint8_t* Back() { return ScreenSurface(kSurfBack); }
uint8_t* Sprite() { return ScreenSurface(kSurfSprite); }

struct Colour {
  uint8_t r, g, b;
};
constexpr Colour kWindow{170, 120, 120};

// The text-cell rectangle from column a, row b + 40, c columns wide, whose
// last row is b + d + n, in design pixels.
RECT CellBox(const KindArgs& k, int32_t n) {
  // The left and top edges lie one pixel inside the cell position. With a = 2, b = 10, c = 5, d =
  // 60 and n = 37 the box is 17, 51, 55, 107.
  return {8 * k.a + 1, k.b + 41, 8 * (k.a + k.c) - 1, k.b + k.d + n};
}
// Starts on the cell position itself, without CellBox's one-pixel inset: a = 2, b = 10, c = 5, d =
// 60 gives 16, 50, 55, 110.
RECT PixelBox(const KindArgs& k) { return {8 * k.a, k.b + 40, 8 * (k.a + k.c) - 1, k.b + k.d + 40}; }
// c is the last column and d the last row here.
RECT Bar(const KindArgs& k) { return {8 * k.a, k.b + 41, 8 * k.c + 8, k.d + 42}; }

// Takes design pixels. Recipes that have already scaled their rectangle call FillRect instead, or
// it would be scaled twice.
void Fill(uint8_t* surface, const RECT& r, Colour c) { FillRectScaled(surface, &r, c.r, c.g, c.b); }

void FramedBox(const RECT& r, Colour c, uint8_t style) {
  // The fill covers the same rectangle as the frame, so it has to come first.
  Fill(Back(), r, c);
  DrawFrameBox(r.left, r.top, r.right, r.bottom, style);
}

void BarWithLine(const RECT& r, Colour c) {
  Fill(Back(), r, c);
  // The fill takes design pixels but the line takes screen pixels, so a copy is scaled and r stays
  // as it was.
  RECT s = r;
  ScaleRect(&s);
  DrawHLine1(s.left, s.right, s.top, 0, 0, 0);
}

// Five fills, each inside the last, and a style-5 frame around them.
void GradedBox(const RECT& design) {
  // Scaling comes before the insets, which are therefore screen pixels. A box scaled to 100..200
  // is filled at 100..200, 103..197, 105..195, 107..193 and 109..191; drawn in this order, each
  // fill leaves a ring of the one before it.
  RECT s = design;
  ScaleRect(&s);
  static constexpr struct {
    int32_t inset;
    Colour c;
  } kSteps[5] = {{0, {210, 160, 160}}, {3, {200, 150, 150}}, {5, {190, 140, 140}},
                 {7, {180, 130, 130}}, {9, {170, 120, 120}}};
  uint8_t* back = Back();
  for (const auto& step : kSteps) {
    const RECT r{s.left + step.inset, s.top + step.inset, s.right - step.inset,
                 s.bottom - step.inset};
    if (back) FillRect(back, &r, step.c.r, step.c.g, step.c.b);
  }
  DrawFrameBoxPx(s.left, s.top, s.right, s.bottom, 5);
}

// One corner piece of picture 114 into the background buffer.
void FrameCorner(const KindArgs& k, int32_t piece, int32_t dx, int32_t shift, int32_t rowDy) {
  // dx is in design pixels and is scaled; shift is added afterwards and is in screen pixels. The
  // row starts from b without the 40 of the cell position. Piece 2 reads columns 40 to 60 of the
  // picture.
  const int32_t x = ScaleToScreen(8 * k.a + dx) + shift;
  const int32_t y = ScaleToScreen(k.b + rowDy);
  Calls().emDirectPngS(114, 20, 20, x, y, 20 * piece, 0, 20 * piece + 20, 20);
}

// The item page's grid: a cell's scaled top and left snap to fixed rows
// and columns, their far edges moving with them.
void ItemCell(const KindArgs& k) {
  RECT r{8 * k.a, k.b + 42, 8 * (k.a + k.c) - 2, k.b + k.d + 40};
  ScaleRect(&r);
  auto moveTop = [&r](int32_t to) {
    // The far edge moves first because the distance is measured from the old top: 135 to 200
    // becomes 150 to 215, with the height kept.
    r.bottom += to - r.top;
    r.top = to;
  };
  // Runs before the left edge is snapped, so 60 is compared with the unsnapped column, and a cell
  // there keeps its top of 215. The shifts of 15, 30, 45 and 60 rows match those of ItemIconKind
  // and have to change together with them.
  if (r.top == 135) moveTop(150);
  else if (r.top == 215 && r.left != 60) moveTop(245);
  else if (r.top == 295) moveTop(340);
  else if (r.top == 375) moveTop(435);
  auto moveLeft = [&r](int32_t to) {
    r.right += to - r.left;
    r.left = to;
  };
  if (r.left == 10) moveLeft(8);
  else if (r.left == 170) moveLeft(178);
  else if (r.left == 330) moveLeft(348);
  if (uint8_t* back = Back()) FillRect(back, &r, kWindow.r, kWindow.g, kWindow.b);
  DrawFrameBoxPx(r.left, r.top, r.right, r.bottom, 1);
}

void SaveScreen(const KindArgs& k) {
  const Colour dark{120, 0, 0};
  const int32_t l = 8 * k.a + 1, r = 8 * k.c + 7;
  // The four fills form a hollow border of top, bottom, right and left bands; what lies inside it
  // is left as it was. Here c is the last column and d the last row, as in Bar.
  Fill(Back(), RECT{l, k.b + 42, r, k.b + 52}, dark);
  Fill(Back(), RECT{l, k.d + 28, r, k.d + 40}, dark);
  Fill(Back(), RECT{8 * k.c - 8, k.b + 52, r, k.d + 29}, dark);
  Fill(Back(), RECT{l, k.b + 52, 8 * k.a + 16, k.d + 29}, dark);
  DrawFrameBox(l, k.b + 42, r, k.d + 40, 1);
  SLIconAll(0, 0, 0, 1);
  CalendarGridTexts(4);
  PutCalendarDayGrid();
}

}  // namespace

// Returns true for a kind it owns even if a missing surface kept it from drawing, so LoadPicKind
// stops there.
bool RunBoxKind(uint32_t kind, const KindArgs& k) {
  switch (kind) {
    case 16: FramedBox(CellBox(k, 37), kWindow, 5); break;
    // Fixed place: a, b, c and d are ignored.
    case 23: FramedBox(RECT{8, 337, 485, 422}, kWindow, 2); break;
    case 38: FramedBox(CellBox(k, 38), Colour{120, 0, 0}, 1); break;
    case 57: case 71: FramedBox(CellBox(k, 40), kWindow, 1); break;
    case 58: FramedBox(CellBox(k, 40), kWindow, 5); break;
    // The box and colour of kind 58, but framed through DrawSpriteFrameBox, while the fill stays
    // in the back buffer.
    case 59: {
      const RECT r = CellBox(k, 40);
      Fill(Back(), r, kWindow);
      DrawSpriteFrameBox(r.left, r.top, r.right, r.bottom, 5);
      break;
    }
    case 64: case 67: FramedBox(PixelBox(k), kWindow, 5); break;
    // Unlike kind 59, the fill goes into the sprite surface too.
    case 66: {
      const RECT r = PixelBox(k);
      Fill(Sprite(), r, kWindow);
      DrawSpriteFrameBox(r.left, r.top, r.right, r.bottom, 5);
      break;
    }
    case 34: GradedBox(CellBox(k, 40)); break;
    case 75: GradedBox(CellBox(k, 39)); break;
    case 40: BarWithLine(Bar(k), Colour{220, 110, 110}); break;
    case 41: case 46: BarWithLine(Bar(k), Colour{190, 130, 130}); break;
    case 42: BarWithLine(Bar(k), Colour{180, 110, 110}); break;
    case 43: Fill(Back(), Bar(k), Colour{0, 0, 0}); break;
    case 47: case 48: {
      const RECT r = Bar(k);
      if (Back()) {
        // The third argument lies 16 design pixels right of the bar's middle: a = 2 and c = 10
        // give edges 16 and 88, middle 52, and so 68.
        DrawGauge(Back(), &r, static_cast<uint16_t>((r.left + r.right) / 2 + 16), kind == 47 ? 1 : 0);
      }
      break;
    }
    case 56: {
      const RECT r = Bar(k);
      if (Back()) DrawBlinkBox(Back(), &r);
      break;
    }
    case 73: case 74: {
      // The rectangle of Bar moved 64 right and 32 down, in the colours of kinds 40 and 41.
      const RECT r{8 * k.a + 64, k.b + 73, 8 * k.c + 72, k.d + 74};
      BarWithLine(r, kind == 73 ? Colour{220, 110, 110} : Colour{190, 130, 130});
      break;
    }
    case 28: FrameCorner(k, 0, 2, 0, 1); break;
    case 29: FrameCorner(k, 1, 6, 8, 1); break;
    case 30: FrameCorner(k, 2, -2, 8, -1); break;
    case 31: FrameCorner(k, 3, 1, 0, 0); break;
    case 49: SaveScreen(k); break;
    case 88:
      Fill(Back(), RECT{8 * k.a, k.b + 38, 8 * k.c + 8, k.d + 41}, Colour{0, 0, 0});
      // The coloured rule lies 10 design rows below the top of the black box, so it is drawn
      // second.
      Fill(Back(), RECT{8 * k.a, k.b + 48, 8 * k.c + 8, k.b + 49}, Colour{230, 25, 200});
      break;
    case 89: ItemCell(k); break;
    default: return false;
  }
  return true;
}
