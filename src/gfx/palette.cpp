// The palette model. The timer thread runs the hook and the morph ticker
// while the main thread applies groups and starts morphs, so every piece of
// state sits under g_paletteMutex; the *Locked helpers expect it held.
#include "gfx/palette.h"

#include <cmath>
#include <cstring>
#include <mutex>

#include "base/run_home.h"
#include "base/surfaces.h"
#include "base/timer.h"

namespace {

std::mutex g_paletteMutex;

constexpr int kGroups = kPaletteHalfGroups / 2;

// Progress of the timed morph. stepsLeft counts down from steps, and ticks counts timer ticks up
// to delay. It begins finished, so ticks do nothing until a morph is started.
struct Morph {
  uint16_t from = 0, to = 0, stepsLeft = 0, steps = kMorphSteps, finished = 1;
  uint16_t ticks = 0, delay = 1;
};

// Progress of StepSeasonPalette: 100 is idle, 0 start, 1 set the wait, 2 wait and step, 3 show the
// target.
struct SeasonMorph {
  uint32_t state = 100, count = 0;
  uint16_t from = 0, to = 0;
};

// Shared with the tick thread under g_paletteMutex.
struct Run {
  uint8_t rgb[kPaletteEntries][4] = {};
  uint16_t changed = 0;
  uint16_t lock = 0;
  // A slot set to 1 is skipped when a group is applied; other values do not lock it.
  uint16_t slotLocks[kPaletteEntries] = {};
  // The group tables: half-group h holds entries 8(h mod 2) .. +7 of group h/2.
  PaletteEntry groups[kGroups][kPaletteEntries]{};
  bool groupsReady = false;
  PaletteEntry working[kPaletteEntries]{};
  PaletteEntry start[kPaletteEntries]{};
  float current[3][kPaletteEntries]{};
  float delta[3][kPaletteEntries]{};
  uint16_t hsvRegister[3] = {};  // current hue, saturation, value
  PaletteTone tone = {0, 100, 100, 0};
  Morph morph{};
  SeasonMorph season{};
};
RunHome<Run> g_run{RunLayer::kGfx};

// Start-up tables: a hue wheel per group, darker in the higher groups.
void InitGroupsLocked() {
  // Filled on first use, so each helper that touches the groups calls this first. Entry 2 of group
  // 1 starts with hue 2 * 24 + 36 = 84, saturation 70 and value 100 - 5 - 4 = 91.
  if (g_run.groupsReady) return;
  for (int g = 0; g < kGroups; ++g)
    for (int i = 0; i < kPaletteEntries; ++i)
      g_run.groups[g][i] = {static_cast<uint16_t>(i), static_cast<uint16_t>((i * 24 + g * 36) % 360),
                        static_cast<uint16_t>(i == 0 ? 0 : 70), static_cast<uint16_t>(100 - 5 * g - 2 * i)};
  g_run.groupsReady = true;
}

uint8_t Round255(double x) { return static_cast<uint8_t>(std::floor(x * 255.0 + 0.5)); }

// The colour goes to the slot named in the entry, not to the entry's place in its group. Raising
// changed is what makes PaletteHook act.
void ApplyEntryLocked(const PaletteEntry& e) {
  const Rgb c = HsvToRgb(e.hue, e.saturation, e.value);
  uint8_t* d = g_run.rgb[e.slot % kPaletteEntries];
  d[0] = c.r;
  d[1] = c.g;
  d[2] = c.b;
  d[3] = 0;
  g_run.changed = 1;
}

// Scales saturation and value by percentages, then moves both towards white. With saturation 50,
// value 100 and whiteness 20, an entry of saturation 70 and value 90 becomes 70 -> 35 -> 28 and 90
// -> 72 + 20 = 92. Integer division drops fractions at each stage.
PaletteEntry Toned(PaletteEntry e, const PaletteTone& t) {
  uint16_t hue = static_cast<uint16_t>(e.hue + t.hueOffset);
  if (hue > 360) hue = static_cast<uint16_t>(hue - 360);
  uint16_t s = static_cast<uint16_t>(e.saturation * t.saturation / 100);
  s = static_cast<uint16_t>(s * (100 - t.whiteness) / 100);
  uint16_t v = static_cast<uint16_t>(e.value * t.value / 100);
  v = static_cast<uint16_t>(v * (100 - t.whiteness) / 100 + t.whiteness);
  return {e.slot, hue, s, v};
}

void ApplyGroupLocked(uint16_t n, bool toned) {
  InitGroupsLocked();
  if (n >= kGroups) return;
  g_run.lock = 1;
  for (const PaletteEntry& e : g_run.groups[n]) {
    if (g_run.slotLocks[e.slot % kPaletteEntries] == 1) continue;
    ApplyEntryLocked(toned ? Toned(e, g_run.tone) : e);
  }
  g_run.lock = 0;
}

void LoadGroupLocked(uint16_t n) {
  InitGroupsLocked();
  if (n < kGroups)
    for (int i = 0; i < kPaletteEntries; ++i) g_run.working[i] = g_run.groups[n][i];
}
void StoreGroupLocked(uint16_t n) {
  InitGroupsLocked();
  if (n < kGroups)
    for (int i = 0; i < kPaletteEntries; ++i) g_run.groups[n][i] = g_run.working[i];
}

// Start = the working set, target = group to, over N steps.
void PrepareMorphLocked(uint16_t to) {
  InitGroupsLocked();
  // A target out of range falls back to group 0. Target entries are paired with working entries by
  // index, and the slot numbers of the working set are kept.
  const PaletteEntry* target = g_run.groups[to < kGroups ? to : 0];
  const float n = static_cast<float>(g_run.morph.steps);
  for (int i = 0; i < kPaletteEntries; ++i) {
    g_run.start[i] = g_run.working[i];
    const uint16_t s[3] = {g_run.start[i].hue, g_run.start[i].saturation, g_run.start[i].value};
    const uint16_t t[3] = {target[i].hue, target[i].saturation, target[i].value};
    for (int c = 0; c < 3; ++c) {
      g_run.current[c][i] = s[c];
      // Signed, so components can fall as well as rise. Hue moves in a straight line and not the
      // short way round: 350 to 10 passes through 180.
      g_run.delta[c][i] = (static_cast<float>(t[c]) - static_cast<float>(s[c])) / n;
    }
  }
}

// Fractions build up in current and only the stored copy is cut to whole numbers; with a delta of
// -2.5, 100 is stored as 97 and then 95. Each step overwrites group 3, which serves as the morph's
// scratch group.
void MorphStepLocked() {
  for (int i = 0; i < kPaletteEntries; ++i) {
    for (int c = 0; c < 3; ++c) g_run.current[c][i] += g_run.delta[c][i];
    g_run.working[i].hue = static_cast<uint16_t>(g_run.current[0][i]);
    g_run.working[i].saturation = static_cast<uint16_t>(g_run.current[1][i]);
    g_run.working[i].value = static_cast<uint16_t>(g_run.current[2][i]);
  }
  StoreGroupLocked(3);
}

// Group 3 is overwritten with the from colours before the target is read, so a morph to group 3
// would go nowhere. The working set must be loaded before PrepareMorphLocked, which takes its
// start from there.
void StartMorphLocked(uint16_t from, uint16_t to) {
  g_run.morph.from = from;
  g_run.morph.to = to;
  ApplyGroupLocked(from, false);
  LoadGroupLocked(from);
  StoreGroupLocked(3);
  PrepareMorphLocked(to);
  g_run.morph.finished = 0;
  g_run.morph.stepsLeft = g_run.morph.steps;
}

void AdvanceLocked() {
  if (g_run.morph.finished) return;
  // The last step shows the target and ends: the count never runs below 0.
  if (g_run.morph.stepsLeft == 0) {
    ApplyGroupLocked(g_run.morph.to, false);
    g_run.morph.finished = 1;
    return;
  }
  // Shows the colours before stepping them, so the first advance shows the start set. With N
  // steps, advance N + 1 applies the exact target and so removes any rounding left over.
  ApplyGroupLocked(3, false);
  MorphStepLocked();
  --g_run.morph.stepsLeft;
}

}  // namespace

// Takes hue in degrees and the others in percent. Hue 90 at full saturation and value lies in
// sector 1 with f = 0.5, so Q = 128 and the result is (128, 255, 0).
Rgb HsvToRgb(uint16_t hue, uint16_t saturation, uint16_t value) {
  const double s = saturation / 100.0, v = value / 100.0;
  // This grey case cuts the fraction where Round255 rounds: value 50 gives 127 here, but 128 with
  // saturation 0 and any other hue.
  if (s == 0 && hue == 0) {
    const uint8_t g = static_cast<uint8_t>(static_cast<int>(v * 255));
    return {g, g, g};
  }
  hue %= 360;
  const int i = hue / 60;
  const double f = hue / 60.0 - i;
  const uint8_t V = Round255(v), P = Round255(v * (1 - s)), Q = Round255(v * (1 - s * f)),
                T = Round255(v * (1 - s * (1 - f)));
  switch (i) {
    case 0: return {V, T, P};
    case 1: return {Q, V, P};
    case 2: return {P, V, T};
    case 3: return {P, Q, V};
    case 4: return {T, P, V};
    default: return {V, P, Q};
  }
}

void ApplyPaletteGroups(uint16_t n) {
  std::lock_guard lock(g_paletteMutex);
  ApplyGroupLocked(n, false);
}
void ApplyBasePalette() { ApplyPaletteGroups(0); }
void ApplyPaletteToneGroups(uint16_t n) {
  std::lock_guard lock(g_paletteMutex);
  ApplyGroupLocked(n, true);
}
void ResetPaletteTone() {
  std::lock_guard lock(g_paletteMutex);
  g_run.tone = {0, 100, 0, 0};
  ApplyGroupLocked(0, true);
}
void LoadPaletteGroup(uint16_t n) {
  std::lock_guard lock(g_paletteMutex);
  LoadGroupLocked(n);
}
void StorePaletteGroup(uint16_t n) {
  std::lock_guard lock(g_paletteMutex);
  StoreGroupLocked(n);
}

// The caller owns the lock until the returned object goes. The mutex is not recursive, so that
// thread must not call the other locking palette functions meanwhile.
std::unique_lock<std::mutex> HoldPalette() { return std::unique_lock(g_paletteMutex); }

void StartPaletteMorph(uint16_t from, uint16_t to) {
  std::lock_guard lock(g_paletteMutex);
  StartMorphLocked(from, to);
}

// Rebuilds group 1 as group 0 with every value at 0, then morphs from it to group 0, so the
// colours rise out of black. Groups 1 and 3 lose what they held.
void StartPaletteFadeFromColour() {
  std::lock_guard lock(g_paletteMutex);
  LoadGroupLocked(0);
  for (PaletteEntry& e : g_run.working) e.value = 0;
  StoreGroupLocked(1);
  StartMorphLocked(1, 0);
}

// Group 1 takes the colours and group 0 becomes their black copy, so the morph from 1 to 0
// darkens. Group 0 stays black afterwards; its former entries remain in group 1.
void StartPaletteFadeToColour() {
  std::lock_guard lock(g_paletteMutex);
  LoadGroupLocked(0);
  StoreGroupLocked(1);
  for (PaletteEntry& e : g_run.working) e.value = 0;
  StoreGroupLocked(0);
  StartMorphLocked(1, 0);
}

// Gives every entry of group 1 the one colour set by SetPaletteHsv, while the slots stay as in
// group 0, then morphs to group 0.
void StartPaletteFadeFromHsv() {
  std::lock_guard lock(g_paletteMutex);
  LoadGroupLocked(0);
  for (PaletteEntry& e : g_run.working) {
    e.hue = g_run.hsvRegister[0];
    e.saturation = g_run.hsvRegister[1];
    e.value = g_run.hsvRegister[2];
  }
  StoreGroupLocked(1);
  StartMorphLocked(1, 0);
}

void SetPaletteHsv(uint16_t hue, uint16_t saturation, uint16_t value) {
  std::lock_guard lock(g_paletteMutex);
  g_run.hsvRegister[0] = hue;
  g_run.hsvRegister[1] = saturation;
  g_run.hsvRegister[2] = value;
}

// Works out the set k steps along the way from one group to the other and stores it without
// showing it. k = 0 is a plain copy, and k above the step count stops at the target. The working
// set and deltas are shared with the timed morph, so a morph in progress goes on from the new
// ones.
void StartPaletteMorphEx(uint16_t from, uint16_t to, uint16_t store, uint16_t k) {
  std::lock_guard lock(g_paletteMutex);
  LoadGroupLocked(from);
  if (k != 0) {
    PrepareMorphLocked(to);
    // Steps taken at once write group 3 as the morph does; the working set
    // carries the result into the group asked for.
    for (uint16_t i = 0; i < k && i < g_run.morph.steps; ++i) MorphStepLocked();
  }
  StoreGroupLocked(store);
}

void AdvancePaletteMorph() {
  std::lock_guard lock(g_paletteMutex);
  AdvanceLocked();
}

uint16_t IsPaletteMorphDone() {
  std::lock_guard lock(g_paletteMutex);
  return g_run.morph.finished;
}

void EnablePaletteMorphTick() {
  {
    std::lock_guard lock(g_paletteMutex);
    g_run.morph.ticks = 0;
  }
  // Called after the palette lock is released, so no timer code runs under it from here.
  SetMorphTick(1);
}

void SetPaletteMorphDelay(uint8_t n) {
  std::lock_guard lock(g_paletteMutex);
  // Ticks per step: 0 gives 1, 3 gives 4, and 7 wraps to 0.
  g_run.morph.delay = static_cast<uint16_t>((n + 1) % 8);
}

// Runs at each morph tick and turns the tick off once the morph has finished. The result is copied
// to done under the lock and used after it is released.
void PaletteMorphTicker() {
  bool done;
  {
    std::lock_guard lock(g_paletteMutex);
    // A delay of 0 (SetPaletteMorphDelay (7)) steps at every tick rather
    // than never.
    if (++g_run.morph.ticks >= g_run.morph.delay) {
      g_run.morph.ticks = 0;
      AdvanceLocked();
    }
    done = g_run.morph.finished == 1;
  }
  if (done) SetMorphTick(0);
}

// To be called again and again until it returns 1; it never blocks for the wait. from and to are
// read only by the call that starts the morph, and a call after the 1 starts a new one. The timer
// functions are called with the palette lock held, so they must not come back into the palette.
uint32_t StepSeasonPalette(uint16_t from, uint16_t to) {
  std::unique_lock lock(g_paletteMutex);
  SeasonMorph& m = g_run.season;
  if (m.state == 100) m.state = 0;
  if (m.state > 3) return 0;
  if (m.state == 0) {
    m.from = from;
    m.to = to;
    ApplyGroupLocked(from, false);
    LoadGroupLocked(from);
    PrepareMorphLocked(to);
    m.count = 0;
    m.state = 1;
  }
  if (m.state == 1) {
    // The wait is set anew before each step, and control runs straight on to the check below.
    SetWaitTicks(2);
    m.state = 2;
  }
  if (m.state == 2) {
    if (!IsWaitOver()) return 0;
    MorphStepLocked();
    ApplyGroupLocked(3, false);
    ++m.count;
    // After the last step the next call applies the target group itself, which clears the rounding
    // of the steps.
    m.state = m.count >= g_run.morph.steps ? 3 : 1;
    return 0;
  }
  ApplyGroupLocked(m.to, false);
  m.state = 100;
  return 1;
}

void ApplyWorkingEntry(int i) {
  std::lock_guard lock(g_paletteMutex);
  // Writes the slot even when it is locked, as slot locks hold back only group applies.
  if (i >= 0 && i < kPaletteEntries) ApplyEntryLocked(g_run.working[i]);
}

PaletteTone GetPaletteTone() {
  std::lock_guard lock(g_paletteMutex);
  return g_run.tone;
}
void SetPaletteTone(const PaletteTone& tone) {
  std::lock_guard lock(g_paletteMutex);
  g_run.tone = tone;
}
uint16_t GetPaletteHue() {
  std::lock_guard lock(g_paletteMutex);
  return g_run.hsvRegister[0];
}
// Four bytes per slot, in the order red, green, blue, 0.
void GetRgbPalette(uint8_t out[kPaletteEntries * 4]) {
  std::lock_guard lock(g_paletteMutex);
  for (int i = 0; i < kPaletteEntries; ++i)
    for (int c = 0; c < 4; ++c) out[4 * i + c] = g_run.rgb[i][c];
}
PaletteEntry GetPaletteGroupEntry(uint16_t group, int i) {
  std::lock_guard lock(g_paletteMutex);
  InitGroupsLocked();
  if (group >= kGroups || i < 0 || i >= kPaletteEntries) return {};
  return g_run.groups[group][i];
}
void SetPaletteSlotLock(int slot, uint16_t lock) {
  std::lock_guard guard(g_paletteMutex);
  if (slot >= 0 && slot < kPaletteEntries) g_run.slotLocks[slot] = lock;
}
uint16_t GetPaletteChangedFlag() {
  std::lock_guard lock(g_paletteMutex);
  return g_run.changed;
}

// While a screen exists the flag is raised again at once, so after the first change it stays up
// from tick to tick; without one it drops until the next colour is written.
void PaletteHook() {
  std::lock_guard lock(g_paletteMutex);
  if (g_run.lock != 0 || !g_run.changed) return;
  g_run.changed = 0;
  // The frame window's erase-background handler takes it and answers 1,
  // which asks for the palette again at the next tick.
  if (g_screen) g_run.changed = 1;
}

namespace {

// The timer thread's view of the palette model.
class PaletteTicks : public PaletteTickSink {
 public:
  void ApplyPalette() override { PaletteHook(); }
  void MorphStep() override { PaletteMorphTicker(); }
};

// The sink is passed on as a bare pointer, so this object has static lifetime.
PaletteTicks g_paletteTicks;

}  // namespace

void InstallPaletteHooks() { SetPaletteTickSink(&g_paletteTicks); }
