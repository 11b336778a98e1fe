// Wrappers of windows, frames, menus, lists, cards, portraits, event
// pictures, the festival, contest, ending and the story lines.
#include <initializer_list>

#include "gfx/cross_fades.h"
#include "gfx/girl_picture.h"
#include "gfx/resident_sets.h"
#include "gfx/cels.h"
#include "gfx/pic_kind.h"
#include "gfx/planar_blits.h"
#include "gfx/planes.h"
#include "gfx/wrapper_steps.h"
#include "gfx/wrappers.h"

namespace {

using wrapper_steps::BankMode;
using wrapper_steps::Kind;
using wrapper_steps::Pos;

// Draws windows, frames, cards and scene pictures by combining a few steps: a position through
// Pos, a numbered picture through Kind, a bank and mode, and then a put helper. The put helpers
// take no coordinates and read g_celPos, so Pos has to come before them. Some wrappers also depend
// on an index stored earlier by a setter, such as g_facePicIndex, g_festivalPicIndex or
// g_endingPicIndex.
void FrameCel(uint16_t x, uint16_t y, int32_t part) {
  BankMode(3, 0);
  Pos(x, y);
  PutMaskedCelPart(part);
}

void FrameKind(uint32_t kind, uint16_t x, uint16_t y, int32_t part) {
  Kind(kind, x, y);
  FrameCel(x, y, part);
}

void ListPart(uint32_t kind, uint16_t x, uint16_t y, int32_t part) {
  Kind(kind, x, y);
  Pos(x, y);
  BankMode(4, 0);
  PutCelPart(part);
}

// Puts two neighbouring cels, variant and variant + 1, and moves g_sidePanelSlot along with them.
// Variant 2 puts cels 2 and 3 and leaves the slot at 3; it is also the one that draws kind 80
// first.
void LayeredScene(uint16_t variant) {
  g_layeredSceneVariant = variant;
  BankMode(1, 1);
  if (variant == 2) Kind(80);
  Pos(0, 0);
  g_sidePanelSlot = variant;
  PutCelPartOffset(variant);
  g_sidePanelSlot = static_cast<uint16_t>(variant + 1);
  PutCelPartOffset(variant + 1);
}

}  // namespace

void PutWindowCels() {
  BankMode(0, 1);
  Pos(0, 0);
  // The order is deliberately not ascending: where cels overlap, a later put can cover an earlier
  // one.
  for (int n : {0, 2, 1, 3}) PutCelPartOffset(n);
}

// Part numbers go up in twos because PutMaskedCelPart also uses the cel after the one it is given.
void PutFrameCel0(uint16_t x, uint16_t y) { FrameCel(x, y, 0); }
void PutFrameCel2(uint16_t x, uint16_t y) { FrameCel(x, y, 2); }
void PutFrameCel4(uint16_t x, uint16_t y) { FrameCel(x, y, 4); }
void PutFrameCel6(uint16_t x, uint16_t y) { FrameCel(x, y, 6); }
// Kinds 28 to 31 continue the same pairs, with parts 8, 10, 12 and 14.
void DrawFrameKind28(uint16_t x, uint16_t y) { FrameKind(28, x, y, 8); }
void DrawFrameKind29(uint16_t x, uint16_t y) { FrameKind(29, x, y, 10); }
void DrawFrameKind30(uint16_t x, uint16_t y) { FrameKind(30, x, y, 12); }
void DrawFrameKind31(uint16_t x, uint16_t y) { FrameKind(31, x, y, 14); }

void DrawMenuMarkOff(uint16_t x, uint16_t y) {
  Pos(x, y);
  Kind(100, x, y, 0);
}

void DrawMenuMarkOn(uint16_t x, uint16_t y) {
  Pos(x, y);
  Kind(100, x, y, 1);
}

void DrawStatListKind39(uint16_t x, uint16_t y) { ListPart(39, x, y, 4); }
void DrawParamListKind44(uint16_t x, uint16_t y) { ListPart(44, x, y, 5); }
void DrawParamListKind45(uint16_t x, uint16_t y) { ListPart(45, x, y, 6); }

void DrawItemIcon(uint16_t x, uint16_t y, uint16_t n) {
  Pos(x, y);
  Kind(32, x, y, n);
}

void DrawStatusCardKind14(uint16_t x, uint16_t y, uint16_t n) {
  // Leaving before the first step keeps the position, bank and draw mode unchanged for a number
  // out of range.
  if (n < 1 || n > 12) return;
  Kind(14, x, y, n);
  Pos(x, y);
  SetCelDrawMode(1);
  SelectCelBank(8);
  PutCelPart(n - 1);
}

void DrawStatusCardKind15(uint16_t x, uint16_t y, uint16_t n) {
  if (n < 1 || n > 4) return;
  Kind(15, x, y, n);
  Pos(x, y);
  SetCelDrawMode(1);
  SelectCelBank(8);
  // The pairs follow the twelve cels of kind 14 in bank 8: n = 1 uses cels 12 and 13, n = 4 uses
  // 18 and 19.
  PutMaskedCelPart(2 * n + 10);
}

void DrawPortraitKind33(uint16_t x, uint16_t y, uint16_t n) {
  // n = 1 gives 0 and larger numbers give 1; n = 0 wraps to 65535 and is also capped to 1.
  uint16_t m = static_cast<uint16_t>(n - 1);
  if (m > 1) m = 1;
  Pos(x, y);
  SetCelDrawMode(1);
  SelectCelBank(12);
  Kind(33, x, y, m);
  PutCelPart(m);
}

void DrawPortraitKind35(uint16_t x, uint16_t y, uint16_t n) {
  Pos(x, y);
  Kind(35, x, y, n > 31 ? 31 : n);
}

// SetFaceIndex must have chosen g_facePicIndex beforehand.
void DrawFacePicture(uint16_t x, uint16_t y) {
  BankMode(0, 1);
  Pos(x, y);
  Kind(69, x, y, g_facePicIndex);
  PutCelPartOffset(0);
}

// The picture sits at a fixed offset inside the caller's box: (100, 50) becomes (110, 142).
// Numbers above 24 are drawn as 24.
void DrawTournamentOpponent(uint16_t x, uint16_t y, uint16_t n) {
  Pos(x + 10, y + 92);
  Kind(62, static_cast<uint16_t>(x + 10), static_cast<uint16_t>(y + 92), n > 24 ? 24 : n);
}

// The coordinates are ignored; n alone goes with kind 63.
void DrawInstructorPicture(uint16_t, uint16_t, uint16_t n) { Kind(63, n); }

void DrawAdventureEnemy(uint16_t x, uint16_t y, uint16_t n) {
  Pos(x + 8, y + 80);
  Kind(96, static_cast<uint16_t>(x + 8), static_cast<uint16_t>(y + 80), n);
}

void DrawEventPictureTwo(uint16_t x, uint16_t y) { Kind(37, x, y, 2); }

void DrawEventPicture(uint16_t x, uint16_t y, uint16_t n) {
  // Numbers from 10 up draw nothing, where other wrappers cap them.
  if (n < 10) Kind(37, x, y, n);
}

void DrawEventSequence(uint16_t x, uint16_t y, uint16_t n) {
  if (n < 13) Kind(36, x, y, n);
}

void DrawFestivalScene(uint16_t x, uint16_t y, uint16_t part) {
  Pos(x, y);
  Kind(53, x, y, g_festivalPicIndex);
  BankMode(14, 1);
  PutCelPart(part);
}

void DrawContestPanelA(uint16_t x, uint16_t y, uint16_t n) {
  Pos(x, y);
  Kind(70, x, y, n, 0);
}

void DrawContestPanelB(uint16_t x, uint16_t y, uint16_t n) {
  Pos(x, y);
  Kind(70, x, y, n, 1);
}

void DrawEndingPicture(uint16_t x, uint16_t y, uint16_t mode) {
  Pos(x, y);
  Kind(76, x, y, g_endingPicIndex, mode);
}

void PutStoryCelMasked() {
  BankMode(0, 1);
  SetCelMaskMode(1);
  PutCelOffsetFrom(0, 12, 50);
  // Mask mode is switched off again so that it does not carry over into later puts.
  SetCelMaskMode(0);
}

void PutStoryCel() {
  BankMode(0, 1);
  PutCelOffsetFrom(0, 12, 50);
}

void PutStoryClosingCels() {
  g_drawPlanes = BasePlanes();
  BankMode(0, 1);
  PutCelOffsetFrom(0, 0, 0);
  PutCelOffsetFrom(1, 0, 400);
  SelectCelBank(1);
  PutCelOffsetFrom(0, 0, 0);
  // Drawing ends on the visible planes whatever g_drawPlanes held before the call.
  g_drawPlanes = VisiblePlanes();
}

void DrawLayeredSceneA() { LayeredScene(0); }
void DrawLayeredSceneB() { LayeredScene(2); }
void DrawLayeredSceneC() { LayeredScene(4); }
