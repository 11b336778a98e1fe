// Picture kinds of the calendar panel and the landscape window.
#include "base/surfaces.h"
#include "gfx/cross_fades.h"
#include "gfx/girl_picture.h"
#include "gfx/resident_sets.h"
#include "gfx/pic_kind.h"
#include "gfx/resident_sets.h"
#include "sim/calendar.h"

namespace {

const PicKindCalls& Calls() { return g_picKindCalls; }

// Passed as the step in months that hold one picture. No day of a month reaches 254, so it cannot
// be mistaken for one.
constexpr uint16_t kRecordOnly = 254;

// The landscape of a month: a held picture, or a fade between two over
// the days of the month.
struct Landscape {
  // Both name the same picture when fades is false.
  uint16_t from, to;
  bool fades;
};

// known turns false for a month outside 1 to 12, and the callers then leave the landscape alone.
// December switches on the 24th from 207 to 208, the picture that January holds, so the turn of
// the year shows no jump.
Landscape LandscapeOf(uint16_t month, uint16_t day, bool& known) {
  known = true;
  switch (month) {
    case 1: case 2: return {208, 208, false};
    case 3: return {208, 203, true};
    case 4: case 5: return {203, 203, false};
    case 6: return {203, 204, true};
    case 7: case 8: return {204, 204, false};
    case 9: return {204, 205, true};
    case 10: return {206, 206, false};
    case 11: return {206, 207, true};
    case 12: return day >= 24 ? Landscape{208, 208, false} : Landscape{207, 207, false};
    default: known = false; return {0, 0, false};
  }
}

// Kind 5: the window's landscape, its frame and the side strip.
void LandscapeWindow() {
  const uint16_t day = g_calendar.day;
  bool known = false;
  const Landscape l = LandscapeOf(g_calendar.month, day, known);
  if (known) {
    // A held month puts its picture directly and gives the mix kRecordOnly. A fading month leaves
    // the drawing to the mix: 10 March calls it with 208, 203 and step 10.
    if (!l.fades) Calls().directPng2(l.from, 500, 420, 18, 91, 0);
    Calls().landScapeMix(l.from, l.to, l.fades ? day : kRecordOnly, 0);
  }
  // Covers the full 800 x 600, so it has to follow the landscape and come before the strips.
  Calls().directPng2(112, 800, 600, 0, 0, 0);
  uint8_t* back = ScreenSurface(kSurfBack);
  if (back) {
    const RECT strips[3] = {{536, 100, 546, 450}, {546, 100, 771, 450}, {771, 100, 780, 450}};
    FillRect(back, &strips[0], 80, 80, 135);
    FillRect(back, &strips[1], 155, 140, 155);
    FillRect(back, &strips[2], 80, 80, 135);
  }
  // The landscape was just drawn afresh, so no daughter stands over it until kind 6 sets a stage
  // again.
  g_girlStage = 0;
}

// Kind 10: the day panel, the event picture's seasonal fade and the
// landscape, redrawn only while it fades and on 24 December.
void DayPanel(const KindArgs& k) {
  Calls().directPng2(10, 100, 56, 90, 91, 0);
  // Kind 36 takes its day from here, not from its own arguments, so this kind has to run first.
  g_calendarDay = static_cast<uint16_t>(k.c);
  MCAll(k.a, k.b, k.c, 6);

  // The same pictures in the same order as kFirst and kSecond in EventKind; a change has to be
  // made in both.
  static constexpr uint16_t kSeries[2][5] = {{42, 37, 38, 40, 41}, {48, 43, 44, 46, 47}};
  if (g_eventPicMode == 1 || g_eventPicMode == 2) {
    const uint16_t* p = kSeries[g_eventPicMode - 1];
    const uint32_t c = static_cast<uint32_t>(k.c);
    // Only months in which the picture changes are listed, as kind 36 has already put the held
    // ones. In mode 1, March with c = 10 mixes 42 into 37 at step 10.
    switch (g_calendarMonth) {
      case 3: Calls().iventSeaMix(p[0], p[1], c); break;
      case 6: Calls().iventSeaMix(p[1], p[2], c); break;
      case 9: Calls().iventSeaMix(p[2], p[3], c); break;
      case 11: Calls().iventSeaMix(p[3], p[4], c); break;
      case 12:
        if (k.c >= 24) Calls().directPng(p[0], 208, 144, 24, 271);
        break;
      default: break;
    }
  }

  const uint8_t mode = g_eventPicMode == 3 || g_eventPicMode == 4 ? 1 : 2;
  const uint16_t day = g_calendar.day;
  bool known = false;
  // The landscape goes by g_calendar, while the event picture above went by c and the month kind 8
  // stored.
  Landscape l = LandscapeOf(g_calendar.month, day, known);
  if (!known) return;
  uint16_t step = l.fades ? day : kRecordOnly;
  // December does not fade, so the step would otherwise be kRecordOnly, as it is again on the
  // 25th.
  if (g_calendar.month == 12 && day == 24) step = 30;  // winter at once
  Calls().landScapeMix(l.from, l.to, step, mode);
}

}  // namespace

bool RunCalendarKind(uint32_t kind, const KindArgs& k) {
  switch (kind) {
    case 5: LandscapeWindow(); break;
    case 7: {
      const RECT white{72, 58, 104, 71};
      FillRectScaled(ScreenSurface(kSurfBack), &white, 255, 255, 255);
      MCAll(k.a, k.b, k.c, 3);
      break;
    }
    case 8:
      // Kinds 10 and 36 choose their seasonal pictures by this month, so kind 8 has to run before
      // them.
      g_calendarMonth = static_cast<uint16_t>(k.c);
      MCAll(k.a, k.b, k.c, 4);
      break;
    case 9: MCAll(k.a, k.b, k.c, 5); break;
    case 10: DayPanel(k); break;
    default: return false;
  }
  return true;
}
