#include "gfx/pic_kind.h"

#include "gfx/blits.h"
#include "gfx/cross_fades.h"
#include "gfx/girl_picture.h"
#include "gfx/resident_sets.h"

uint16_t g_eventPicMode = 0;
uint16_t g_calendarMonth = 0;
uint16_t g_calendarDay = 0;
uint16_t g_girlStage = 0;
uint16_t g_stagePair = 1;

const PicKindCalls& DefaultPicKindCalls() {
  static const PicKindCalls calls = {DirectPng,    DirectPng2,         DirectPngS,
                                     DirectPngS2,  CDirectPngS,        EMDirectPngS,
                                     EDirectBattleEnemy, IventSeaMix,  LandScapeMix,
                                     EndPicAll};
  return calls;
}

PicKindCalls g_picKindCalls = DefaultPicKindCalls();

void LoadPicKind(uint16_t a, uint16_t b, uint16_t c, uint16_t d, uint32_t kind) {
  if (kind < 1 || kind > 100) return;
  const KindArgs k{a, b, c, d};
  if (RunMainScreenKind(kind, k)) return;
  if (RunCalendarKind(kind, k)) return;
  if (RunBoxKind(kind, k)) return;
  RunSceneKind(kind, k);
}
