// Picture kinds: LoadPicKind (a, b, c, d, kind) runs the one fixed drawing
// recipe of a kind 1 to 100. Positions: the cell position of (a, b) is
// design (8a, b + 40).
#pragma once

#include <cstdint>

void LoadPicKind(uint16_t a, uint16_t b, uint16_t c, uint16_t d, uint32_t kind);

// State the recipes keep.
extern uint16_t& g_eventPicMode;   // 0, 1 or 2 seasonal series, 3 training, 4 trip
extern uint16_t& g_calendarMonth;  // the month kind 8 last drew
extern uint16_t& g_calendarDay;    // the day kind 10 last drew
extern uint16_t& g_girlStage;      // the daughter over the landscape, 0 none
extern uint16_t& g_stagePair;      // (stage + 1) / 2, 1..4

// What the recipes draw with: the blits and fades unless a test has put
// recorders in their place.
struct PicKindCalls {
  bool (*directPng)(int32_t n, int32_t w, int32_t h, int32_t x, int32_t y);
  bool (*directPng2)(int32_t n, int32_t w, int32_t h, int32_t x, int32_t y, uint8_t layer);
  bool (*directPngS)(int32_t n, int32_t w, int32_t h, int32_t x, int32_t y, int32_t l, int32_t t,
                     int32_t r, int32_t b);
  bool (*directPngS2)(int32_t n, int32_t w, int32_t h, int32_t x, int32_t y, int32_t l, int32_t t,
                      int32_t r, int32_t b);
  bool (*cDirectPngS)(int32_t n, int32_t w, int32_t h, int32_t x, int32_t y, int32_t l, int32_t t,
                      int32_t r, int32_t b);
  bool (*emDirectPngS)(int32_t n, int32_t w, int32_t h, int32_t x, int32_t y, int32_t l, int32_t t,
                       int32_t r, int32_t b);
  bool (*eDirectBattleEnemy)(int32_t n, uint8_t group);
  bool (*iventSeaMix)(uint16_t from, uint16_t to, uint32_t step);
  bool (*landScapeMix)(uint16_t from, uint16_t to, uint16_t step, uint8_t mode);
  uint8_t (*endPicAll)(uint32_t picture, int32_t l, int32_t t, int32_t r, int32_t b, uint8_t mode);
};
extern PicKindCalls g_picKindCalls;
const PicKindCalls& DefaultPicKindCalls();

struct KindArgs {
  int32_t a, b, c, d;
};

// The recipes by family; each returns false for a kind that is not its own.
bool RunMainScreenKind(uint32_t kind, const KindArgs& k);
bool RunCalendarKind(uint32_t kind, const KindArgs& k);
bool RunBoxKind(uint32_t kind, const KindArgs& k);
bool RunSceneKind(uint32_t kind, const KindArgs& k);

// Steps shared by several recipes: the main-screen frame (kind 1) and
// cell a of the four-cell label strip (kind 25).
void MainScreenFrame();
void LabelStrip(int32_t a);

// The cell position of (a, b) in design pixels, and scaled to the screen.
inline int32_t CellX(const KindArgs& k) { return 8 * k.a; }
inline int32_t CellY(const KindArgs& k) { return k.b + 40; }
