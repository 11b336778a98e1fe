// Wrappers of the backdrops, bars, battle pictures, main-screen panels,
// calendar, indicators and the daughter's side panel.
#include <initializer_list>

#include "gfx/cross_fades.h"
#include "gfx/girl_picture.h"
#include "gfx/resident_sets.h"
#include "base/surfaces.h"
#include "gfx/cels.h"
#include "gfx/pic_kind.h"
#include "gfx/planar_blits.h"
#include "gfx/planes.h"
#include "gfx/wrapper_steps.h"
#include "gfx/wrappers.h"
#include "text/text_helpers.h"

namespace {

using wrapper_steps::BankMode;
using wrapper_steps::Kind;
using wrapper_steps::Pos;

// Offsets in 8-pixel columns, one for each slot 0 to 8; the guards in the three side panel
// functions match this size.
constexpr int16_t kSlotOffset[9] = {0, -15, -11, -13, -13, -13, -7, -13, -7};

// Does not check slot, so callers must keep it below 9. x 60 in slot 2 gives column 49.
void PlaceInSlot(uint16_t x, uint16_t y, uint16_t slot) {
  g_sidePanelSlot = slot;
  Pos(x + kSlotOffset[slot], y);
}

}  // namespace

void DrawMainBackdrop() { Kind(1); }
void DrawBattleBackdrop() { Kind(60); }
void DrawTournamentBackdrop() { Kind(55); }

void PutScreenBars() {
  Kind(2);
  BankMode(0, 1);
  // Sends the bars to the base planes. It must be set back to the visible planes at the end, or
  // later puts would land in the base planes too.
  g_drawPlanes = BasePlanes();
  Pos(0, 0);
  PutCelPart(0);
  Pos(0, 440);
  PutCelPart(1);
  g_drawPlanes = VisiblePlanes();
}

void SetBottomBarRect() {
  g_meshPlanes = VisiblePlanes();
  // The corners are inclusive: columns 0 to 79 and rows 440 to 479. The notices below take a width
  // and height instead, 80 by 40, and cover the top bar as well.
  g_planeRect[0] = 0;
  g_planeRect[1] = 440;
  g_planeRect[2] = 79;
  g_planeRect[3] = 479;
  NotifyPlaneChange(0, 0, 80, 40, 15);
  NotifyPlaneChange(0, 440, 80, 40, 15);
}

void DrawBattleKind61() { Kind(61); }

void DrawBattleFieldCels() {
  SelectCelBank(0);
  ClearCelList();
  SetCelDrawMode(1);
  Kind(61);
  Pos(2, 32);
  PutCelPartOffset(0);
  PutCelPartOffset(1);
}

void DrawBattleKind60Cels() {
  BankMode(1, 1);
  Pos(0, 0);
  Kind(60);
  // The order is deliberate data, not counting order: where parts overlap, it decides which one
  // ends on top.
  for (int n : {0, 3, 1, 2, 4}) PutCelPartOffset(n);
}

void DrawBattleKind91() {
  BankMode(1, 1);
  Pos(0, 0);
  Kind(91);
}

void DrawBattleKind65(uint16_t x, uint16_t y, uint16_t n) {
  Pos(x, y);
  Kind(65, x, y, n);
  BankMode(6, 0);
  PutMaskedCelPart(n);
}

void DrawMainPanelKind24(uint16_t x, uint16_t y) {
  Kind(24);
  SetCelDrawMode(1);
  SelectCelBank(0);
  Pos(x, y + 43);
  PutMaskedCelPart(0);
}

void DrawMainPanelKind26(uint16_t, uint16_t, uint16_t n) {
  // The position is unused; it is accepted but not passed on, and an n of 6 or more draws nothing.
  if (n < 6) Kind(26, n);
}

void DrawMainPanelKind27(uint16_t x, uint16_t y, uint16_t n) {
  if (n >= 6) return;
  Kind(27, n);
  SetCelDrawMode(0);
  SelectCelBank(2);
  Pos(x, y);
  PutCelPart(n);
}

void DrawMainPanelKind12(uint16_t x, uint16_t y) {
  Kind(12);
  SetCelDrawMode(1);
  SelectCelBank(0);
  Pos(x, y + 3);
  PutMaskedCelPart(0);
}

void DrawMainPanelKind3(uint16_t x, uint16_t y, uint16_t n) {
  // The panel is drawn for every n; only 0 and 1 add a cel, part 12 or 13 of the bank.
  Kind(3, x, y);
  if (n >= 2) return;
  SetCelDrawMode(0);
  SelectCelBank(2);
  Pos(x, y);
  PutCelPart(n + 12);
}

void DrawMainLandscape(uint16_t x, uint16_t y) {
  Pos(x + 2, y + 32);
  Kind(5, 1);
  BankMode(0, 1);
  ClearCelList();
  PutCelPartOffset(0);
  PutCelPartOffset(1);
}

void DrawCalendarBase(uint16_t x, uint16_t y) {
  Kind(11);
  Pos(x, y);
  BankMode(4, 1);
  PutMaskedCelPart(0);
}

void DrawCalendarKind25(uint16_t n) {
  Kind(25, n);
  // The picture kind is drawn for every n, but only 1 to 4 have a cel, parts 0 to 3. It goes into
  // the base planes, and the target is set back afterwards.
  if (n < 1 || n > 4) return;
  g_drawPlanes = BasePlanes();
  Pos(36, 11);
  SetCelDrawMode(1);
  SelectCelBank(10);
  PutCelPart(n - 1);
  g_drawPlanes = VisiblePlanes();
}

void PutWeekdayCel(uint16_t x, uint16_t y, uint16_t d) {
  if (d > 6) return;
  Pos(x, y);
  BankMode(4, 1);
  // Days 0 to 6 use parts 20 to 26; the digit parts of the same bank begin right after, at 27.
  PutCelPart(20 + d);
}

void PutCelNumber(uint16_t x, uint16_t y, uint16_t value) {
  g_meshPlanes = VisiblePlanes();
  g_planeRect[0] = static_cast<int16_t>(x + 7);
  g_planeRect[1] = static_cast<int16_t>(y);
  g_planeRect[2] = static_cast<int16_t>(x + 8);
  g_planeRect[3] = static_cast<int16_t>(y + 38);
  Pos(x, y);
  BankMode(4, 1);
  char* digits = NumberToDigits(value);
  BlankLeadingZeros(digits);
  // Trimming brings the first remaining digit to index 0, which the one or two digit choice below
  // depends on. Digits after the second are not drawn.
  TrimLeadingSpaces(digits);
  auto put = [&](char c, int32_t at) {
    if (c < '0' || c > '9') return;
    Pos(at, y);
    // Digits use every second part: 0 is part 27 and 7 is part 41.
    PutMaskedCelPart(2 * (c - '0') + 27);
  };
  if (digits[0] && digits[1]) {
    put(digits[0], x);
    put(digits[1], x + 4);
  } else if (digits[0]) {
    // A single digit goes midway between the two places used by a pair, x and x + 4.
    put(digits[0], x + 2);
  }
}

void DrawHudKind90(uint16_t x, uint16_t y) {
  Kind(90, x, y);
  Pos(x, y);
  BankMode(4, 1);
  PutMaskedCelPart(2);
}

void DrawHudKind13(uint16_t x, uint16_t y) {
  Kind(13);
  Pos(x + 1, y + 9);
  BankMode(4, 1);
  PutCelPart(7);
}

void SetSidePanelSlot(uint16_t x, uint16_t y, uint16_t n) {
  // Must come before PlaceInSlot, which uses n as a table index.
  if (n > 8) return;
  PlaceInSlot(x, y, n);
  Kind(4);
}

void DrawSidePanelGirl(uint16_t x, uint16_t y, uint16_t stage, uint16_t dress) {
  if (stage >= 9 || dress >= 5) return;
  PlaceInSlot(x, y, stage);
  // The dress reaches the drawing code only through this global, so it is set before GirlClothAll.
  // stage serves both as the slot and as the argument of kind 6.
  g_girlseason = dress;
  GirlClothAll(0, 2, 0);
  Kind(6, stage);
}

void RedrawSidePanelGirl(uint16_t x, uint16_t y, uint16_t stage, uint16_t expression) {
  if (stage >= 9 || expression >= 4) return;
  PlaceInSlot(x, y, stage);
  // Changes only the expression and leaves g_girlseason as the last DrawSidePanelGirl set it, so
  // the dress is not chosen again here.
  g_girlcondi = expression;
  GirlBackBuf(4);
  Kind(6, stage);
}
