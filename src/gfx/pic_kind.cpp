/*
 * Turns a kind number into one drawing recipe by asking four families in turn until one claims it,
 * and holds the few values that recipes leave for later ones.
 */
#include "gfx/pic_kind.h"

#include "base/run_home.h"
#include "gfx/blits.h"
#include "gfx/cross_fades.h"
#include "gfx/girl_picture.h"
#include "gfx/resident_sets.h"

namespace {

struct Run {
  uint16_t eventPicMode = 0;
  uint16_t calendarMonth = 0;
  uint16_t calendarDay = 0;
  uint16_t girlStage = 0;
  uint16_t stagePair = 1;
};
RunHome<Run> g_run{RunLayer::kGfx};

}  // namespace

uint16_t& g_eventPicMode = g_run.eventPicMode;
uint16_t& g_calendarMonth = g_run.calendarMonth;
uint16_t& g_calendarDay = g_run.calendarDay;
uint16_t& g_girlStage = g_run.girlStage;
uint16_t& g_stagePair = g_run.stagePair;

const PicKindCalls& DefaultPicKindCalls() {
  static const PicKindCalls calls = {DirectPng,    DirectPng2,         DirectPngS,
                                     DirectPngS2,  CDirectPngS,        EMDirectPngS,
                                     EDirectBattleEnemy, IventSeaMix,  LandScapeMix,
                                     EndPicAll};
  return calls;
}

// A changeable copy of the static table, so replaced entries can be restored from
// DefaultPicKindCalls.
PicKindCalls g_picKindCalls = DefaultPicKindCalls();

void LoadPicKind(uint16_t a, uint16_t b, uint16_t c, uint16_t d, uint32_t kind) {
  if (kind < 1 || kind > 100) return;
  const KindArgs k{a, b, c, d};
  if (RunMainScreenKind(kind, k)) return;
  if (RunCalendarKind(kind, k)) return;
  if (RunBoxKind(kind, k)) return;
  // The last answer is dropped: a kind in range that no family claims, such as 2, draws and
  // reports nothing.
  RunSceneKind(kind, k);
}
