// Picture kinds of the main screen, event pictures, icons, portraits and
// marks.
#include "base/report.h"
#include "base/surfaces.h"
#include "gfx/cross_fades.h"
#include "gfx/girl_picture.h"
#include "gfx/resident_sets.h"
#include "gfx/pic_kind.h"
#include "gfx/resident_sets.h"
#include "platform/big5.h"

namespace {

const PicKindCalls& Calls() { return g_picKindCalls; }

// For the calls that are given screen pixels, such as directPngS2 and emDirectPngS; directPng and
// directPngS are given CellX and CellY in design pixels.
int32_t ScreenX(const KindArgs& k) { return ScaleToScreen(CellX(k)); }
int32_t ScreenY(const KindArgs& k) { return ScaleToScreen(CellY(k)); }

// design tells the unit of the rectangle: true for design pixels, which still have to be scaled,
// false for screen pixels.
void FillBack(int32_t l, int32_t t, int32_t r, int32_t b, uint8_t red, uint8_t green, uint8_t blue,
              bool design) {
  uint8_t* back = ScreenSurface(kSurfBack);
  const RECT rc{l, t, r, b};
  if (design) {
    FillRectScaled(back, &rc, red, green, blue);
  } else if (back) {
    FillRect(back, &rc, red, green, blue);
  }
}

// One picture of an event series at the cell position.
void EventPicture(const KindArgs& k, int32_t n) { Calls().directPng(n, 208, 144, CellX(k), CellY(k)); }

// Kind 36 with c = 9 or 10: the seasonal series through the year. Pictures
// in the order winter, spring, early summer, summer, autumn.
void SeasonalSeries(const KindArgs& k, const int32_t (&p)[5]) {
  // Day and month are those stored by kinds 10 and 8; k only places the held pictures, since the
  // fades are given no position. In June on day 12 the first series mixes 37 into 38 at step 12. A
  // month outside 1 to 12, as before kind 8 has run, draws nothing.
  const uint16_t day = g_calendarDay;
  switch (g_calendarMonth) {
    case 1: case 2: EventPicture(k, p[0]); break;
    case 3: Calls().iventSeaMix(p[0], p[1], day); break;
    case 4: case 5: EventPicture(k, p[1]); break;
    case 6: Calls().iventSeaMix(p[1], p[2], day); break;
    case 7: case 8: EventPicture(k, p[2]); break;
    case 9: Calls().iventSeaMix(p[2], p[3], day); break;
    case 10: EventPicture(k, p[3]); break;
    case 11: Calls().iventSeaMix(p[3], p[4], day); break;
    case 12: EventPicture(k, day <= 23 ? p[4] : p[0]); break;
    default: break;
  }
}

void EventKind(const KindArgs& k) {
  static constexpr int32_t kFirst[5] = {42, 37, 38, 40, 41};
  static constexpr int32_t kSecond[5] = {48, 43, 44, 46, 47};
  if (k.c >= 1 && k.c <= 8) {
    // c = 1 to 8 gives pictures 29 to 36.
    EventPicture(k, 28 + k.c);
  } else if (k.c == 9) {
    SeasonalSeries(k, kFirst);
    // Kind 10 reads this mode to carry the series on from day to day. The branches for single
    // pictures leave the earlier mode in place.
    g_eventPicMode = 1;
  } else if (k.c == 10) {
    SeasonalSeries(k, kSecond);
    g_eventPicMode = 2;
  } else {
    // Every c left over, 0 included, ends at picture 50.
    EventPicture(k, k.c == 11 ? 49 : 50);
  }
}

// The numbers follow no formula, so each has its own case. An unlisted c, such as 3 or 4, is
// reported and returns before anything is drawn.
void OtherEventKind(const KindArgs& k) {
  int32_t n = 0;
  switch (k.c) {
    case 1: n = 55; break;
    case 2: n = 56; break;
    case 5: n = 57; break;
    case 6: n = 51; break;
    case 7: n = 52; break;
    case 8: n = 53; break;
    case 9: n = 54; break;
    default:
      ReportError("%s", B5("OAD_OTHER_IVENT 謎的事件編號"));
      return;
  }
  EventPicture(k, n);
}

// Item icon c: picture 115 holds two rows of 19 icons of 32 x 32 design;
// the position snaps to the item page's grid, as the cells of kind 89 do.
void ItemIconKind(const KindArgs& k) {
  // c counts from 1 and the first row ends at 19: c = 19 is row 0, column 18, and c = 20 is row 1,
  // column 0. The source rectangle is built in design pixels and then scaled, since directPngS2 is
  // given screen pixels here.
  const int32_t row = k.c > 19 ? 1 : 0;
  const int32_t col = k.c - 19 * row - 1;
  RECT src{32 * col, 32 * row, 32 * col + 32, 32 * row + 32};
  ScaleRect(&src);
  const int32_t x = ScreenX(k);
  int32_t y = ScreenY(k);
  // Compares scaled positions with exact values; others stay where they are. x is kept unsnapped
  // and the result goes to sx. The shifts equal those of ItemCell: 160 to 175 is 15, like 135 to
  // 150 there, and 340 to 358 is 18, like 330 to 348, so icon and cell move together.
  if (y == 160) y = 175;
  else if (y == 240 && x != 70) y = 270;
  else if (y == 320) y = 365;
  else if (y == 400) y = 460;
  int32_t sx = x;
  if (x == 20) sx = 18;
  else if (x == 180) sx = 188;
  else if (x == 340) sx = 358;
  Calls().directPngS2(115, 40, 40, sx, y, src.left, src.top, src.right, src.bottom);
}

// Portrait c, 96 x 104 design: 1 to 6 into the sprite layer, the rest into
// the back buffer.
void PortraitKind(const KindArgs& k) {
  // The starting values serve c above 23, which shows cell 6 of picture 118. Each test relies on
  // the ones before it having failed: c = 9 is cell 3 of 118, c = 14 cell 3 of 119 and c = 20 cell
  // 3 of 120. Cell 3 starts at column 192.
  int32_t picture = 118, cell = 6;
  if (k.c <= 6) picture = 117, cell = k.c;
  else if (k.c <= 11) cell = k.c - 6;
  else if (k.c <= 17) picture = 119, cell = k.c - 11;
  else if (k.c <= 23) picture = 120, cell = k.c - 17;
  const int32_t l = 96 * (cell - 1), x = CellX(k), y = k.b + 42;
  // Only picture 117 goes through cDirectPngS; the position and the cell are worked out alike for
  // both calls.
  if (picture == 117) {
    Calls().cDirectPngS(117, 96, 104, x, y, l, 0, l + 96, 104);
  } else {
    Calls().directPngS(picture, 96, 104, x, y, l, 0, l + 96, 104);
  }
}

void IconStripKind(const KindArgs& k, int32_t picture) {
  // Cells count from 1: c = 3 reads columns 64 to 96.
  const int32_t l = 32 * (k.c - 1);
  Calls().directPngS(picture, 32, 32, CellX(k), CellY(k), l, 0, l + 32, 32);
}

void PlateKind(const KindArgs& k, int32_t strip, bool line) {
  // a = 0 puts the whole plate; a from 1 up puts one cell of the strip. a = 3 gives l = 64, which
  // is both the source column and the offset on the screen, so the cell lands at 512.
  if (k.a == 0) {
    // The rule takes row 437, so the plate under it starts one row lower than it does without the
    // rule.
    if (line) FillBack(560, 437, 760, 438, 140, 50, 20, false);
    Calls().directPng2(72, 200, 112, 560, line ? 438 : 437, 0);
    return;
  }
  const int32_t l = 32 * (k.a - 1);
  Calls().directPngS(strip, 32, 33, 448 + l, 381, l, 0, l + 32, 33);
}

}  // namespace

// Kind 1 is also a step of the scene backdrops.
void MainScreenFrame() { g_picKindCalls.directPng(0, 640, 480, 0, 0); }

// Cell a (1 to 4) of the label strip.
void LabelStrip(int32_t a) {
  // The place is fixed and a only picks the source: a = 3 reads columns 138 to 207.
  g_picKindCalls.directPngS2(191, 69, 30, 367, 8, 69 * (a - 1), 0, 69 * a, 30);
}

// LoadPicKind asks this family first, so a number claimed here hides the same number in the later
// families.
bool RunMainScreenKind(uint32_t kind, const KindArgs& k) {
  switch (kind) {
    case 1: MainScreenFrame(); break;
    case 3: Calls().directPng(111, 32, 32, CellX(k), CellY(k)); break;
    case 6:
      // Kind 5 sets this back to 0 when it redraws the landscape.
      g_girlStage = static_cast<uint16_t>(k.a);
      GirlPicSelect(static_cast<uint16_t>(k.a));
      break;
    case 11: Calls().directPng2(5, 212, 107, 0, 50, 0); break;
    case 12: Calls().directPng2(68, 240, 50, 535, 378, 0); break;
    case 13: Calls().directPng2(69, 200, 100, 560, 160, 0); break;
    case 14: IconStripKind(k, 113); break;
    case 15: IconStripKind(k, 70); break;
    case 24: Calls().directPng2(71, 240, 50, 535, 428, 0); break;
    case 25: LabelStrip(k.a); break;
    case 26: PlateKind(k, 106, true); break;
    case 27: PlateKind(k, 107, false); break;
    case 32: ItemIconKind(k); break;
    case 33: {
      // The stage pair picks the column and c the row: pair 3 with c = 1 reads from column 192,
      // row 104.
      const int32_t l = 96 * (g_stagePair - 1), t = k.c == 0 ? 0 : 104;
      Calls().directPngS(116, 96, 104, CellX(k), CellY(k), l, t, l + 96, t + 104);
      break;
    }
    case 35: PortraitKind(k); break;
    case 36: EventKind(k); break;
    case 37: OtherEventKind(k); break;
    case 39: MemoriAll(k.a, k.b, 3); break;
    case 44: MemoriAll(k.a, k.b, 4); break;
    case 45: MemoriAll(k.a, k.b, 5); break;
    case 72: MemoriAll(k.a, k.b, 6); break;
    case 50: SLIconAll(k.a, k.b, k.c, 3); break;
    case 65: {
      // The cells do not follow the order of c: 2, 6 and 4 take cells 0, 1 and 2, and other values
      // take cell 3. c = 6 thus reads columns 27 to 54.
      const int32_t cell = k.c == 2 ? 0 : k.c == 6 ? 1 : k.c == 4 ? 2 : 3;
      Calls().directPngS2(194, 27, 27, ScreenX(k), ScreenY(k), 27 * cell, 0, 27 * cell + 27, 27);
      break;
    }
    case 90:
      // The fill has a fixed place in design pixels while the picture follows a and b, so moving
      // one does not move the other.
      FillBack(444, 124, 604, 168, 31, 116, 167, true);
      Calls().directPng2(75, 200, 56, ScreenX(k), ScreenY(k), 0);
      break;
    case 98: MNAll(k.a, k.b, k.c, static_cast<int16_t>(k.d), 3); break;
    // Kind 98 with 2 in place of d.
    case 99: MNAll(k.a, k.b, k.c, 2, 3); break;
    case 100: {
      // c = 0 takes the upper 7 rows of the picture and other values the 7 below. The position
      // adds 1 to b, not the 40 of a cell.
      const int32_t t = k.c == 0 ? 0 : 7;
      Calls().emDirectPngS(190, 30, 7, ScreenX(k), ScaleToScreen(k.b + 1), 0, t, 30, t + 7);
      break;
    }
    default: return false;
  }
  return true;
}
