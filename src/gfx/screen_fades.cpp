// Brightness fades, whole-screen fades and flashes.
#include "gfx/screen_fades.h"

#include <array>
#include <cstring>

#include "base/run_home.h"
#include "base/timer.h"
#include "gfx/blend_kernels.h"
#include "gfx/blend_tables.h"
#include "gfx/girl_picture.h"
#include "gfx/palette.h"
#include "gfx/planar_blits.h"
#include "text/text_groups.h"
#include "text/text_slots.h"

namespace {

// 20 passes of 5 cover exactly 0 to 100, so a change to one of these two constants needs a
// matching change to the other.
constexpr uint16_t kFadeStep = 5;
constexpr uint32_t kFadePasses = 20;

// Shared by both directions, so only one brightness fade can run at a time, and the matching
// Prepare call must come before it.
struct BrightnessFade {
  uint32_t state = 0, passes = 0;
};

// The idle value of flashWhite is 100, while flashColour rests at 0. The two counters start where
// their fades begin.
struct Run {
  uint16_t fadeValue = 100;
  uint16_t fadeDelay = 2;
  BrightnessFade fade{};
  uint32_t flashWhite = 100;
  PaletteTone savedTone{};
  uint32_t flashColour = 0;
  uint16_t fadeInCount = 0;
  uint16_t fadeOutCount = 10;
  uint32_t fadeInMark = 0;
  uint32_t fadeOutMark = 0;
};
RunHome<Run> g_run{RunLayer::kGfx};

// The tone words with g_fadeValue as their value word.
void SetTone(uint16_t hue, uint16_t saturation, uint16_t value, uint16_t whiteness) {
  // The value is kept in two places because ApplyTone overwrites the tone's value with
  // g_fadeValue; setting only the tone would be lost there.
  g_fadeValue = value;
  SetPaletteTone({hue, saturation, value, whiteness});
}
void ApplyTone() {
  PaletteTone t = GetPaletteTone();
  t.value = g_fadeValue;
  SetPaletteTone(t);
  ApplyPaletteToneGroups(0);
}
void StartWait() {
  ClearWaitTicks();
  SetWaitTicks(g_fadeDelay);
}

// trunc(byte x p x 0.01): 0.01 as a double lies just above 1/100, so the
// product never falls below the integer quotient; (byte x p) / 100 is the
// same value (a test holds this for every byte and percent).
void PercentBytes(uint8_t* d, const uint8_t* s, uint16_t percent) {
  ScaleBytes(d, s, kSurfaceBytes, PercentScale(percent));
}

// Each byte times counter / 10, integer division; 0 gives black whatever
// is read.
void TenthsBytes(uint8_t* d, const uint8_t* s, uint16_t counter) {
  if (counter == 0) {
    std::memset(d, 0, kSurfaceBytes);
    return;
  }
  // Built on the first call and kept, since the fades only use counters 0 to 10. At counter 3 a
  // byte of 255 becomes 76.
  static const auto scales = [] {
    std::array<ByteScale, 11> all;
    for (uint16_t c = 0; c <= 10; ++c) all[c] = TenthsScale(c);
    return all;
  }();
  ScaleBytes(d, s, kSurfaceBytes, counter <= 10 ? scales[counter] : TenthsScale(counter));
}

void SetCardFaces(uint8_t v) {
  for (TextSlotId id = 513; id <= 518; ++id) {
    TEXTSLOT t{};
    // The slot is read first so that only its main colour changes; shadow, text and position are
    // put back as found. Ids without a text are skipped.
    if (!GetMyText(&t, id)) continue;
    PutSlot(id, v, v, v, t.shadowR, t.shadowG, t.shadowB, t.s, t.x, t.y);
  }
}

// The brightness fade machine; in: up by 5, else down by 5.
uint32_t StepFade(bool in) {
  BrightnessFade& f = g_run.fade;
  // A continue enters the next state within the same call; a return 0 gives the frame back and
  // resumes in the stored state.
  for (;;) {
    switch (f.state) {
      case 0:
        StartWait();
        f.state = 1;
        continue;
      case 1:
        if (!IsWaitOver()) return 0;
        // The tone is applied before the step, so a fade in shows 0 on its first pass and 95 on
        // its twentieth. The last 100 is applied by the final state.
        ApplyTone();
        g_fadeValue = static_cast<uint16_t>(in ? g_fadeValue + kFadeStep : g_fadeValue - kFadeStep);
        // Steps of 5 make this true on every second pass, so the costly full-screen scaling runs
        // ten times, not twenty.
        if (g_fadeValue % 10 == 0) {
          if (in) RestoreScreenAtPercent(g_fadeValue);
          else ScaleScreenToPercent(g_fadeValue);
        }
        ++f.passes;
        f.state = f.passes < kFadePasses ? 0 : 2;
        return 0;
      case 2:
        StartWait();
        f.state = 3;
        continue;
      // The state stays here after the end, so further calls repeat the last step and return 1
      // until a Prepare call resets the machine.
      default:
        if (!IsWaitOver()) return 0;
        ApplyTone();
        if (in) RestoreScreenAtPercent(100);
        else ScaleScreenToPercent(0);
        return 1;
    }
  }
}

}  // namespace

uint16_t& g_fadeValue = g_run.fadeValue;
uint16_t& g_fadeDelay = g_run.fadeDelay;

void ScaleScreenToPercent(uint16_t percent) {
  if (percent > 100) return;
  if (uint8_t* back = BackBuffer()) {
    // Works in place, so repeated calls build on each other: 255 becomes 229 at 90 percent, then
    // 183 at 80. The full picture cannot be recovered from this buffer.
    PercentBytes(back, back, percent);
    AddDirty(0, 0, kScreenW, kScreenH);
  }
  if (percent == 0) GirlBackBuf(2);
  // A fade out from 100 meets 90 at its first scaling, so these texts go as soon as the picture
  // starts to darken.
  if (percent == 90) {
    StatusCardTexts(8);
    MainWindowTexts(9);
  }
}

void RestoreScreenAtPercent(uint16_t percent) {
  uint8_t* back = BackBuffer();
  const uint8_t* backup = BackupPage();
  if (!back || !backup) return;
  // Reads the backup page and leaves it unchanged, so each percentage is taken from the full
  // picture and errors do not build up.
  PercentBytes(back, backup, percent);
  AddDirty(0, 0, kScreenW, kScreenH);
}

void PrepareFadeIn() {
  SetTone(0, 100, 0, 0);
  g_run.fade = {};
}
void PrepareFadeOut() {
  SetTone(0, 100, 100, 0);
  g_run.fade = {};
}
uint32_t StepFadeIn() { return StepFade(true); }
uint32_t StepFadeOut() { return StepFade(false); }

uint32_t StepFlashWhite() {
  uint32_t& s = g_run.flashWhite;
  // 100 marks an idle machine; the next call starts a new flash. States 0 to 11 are three rounds
  // of the same four steps, and 12 ends it.
  if (s == 100) s = 0;
  for (;;) {
    switch (s) {
      case 0: case 4: case 8:
        StartWait();
        ShowSolidPage(1);
        ++s;
        continue;
      case 1: case 5: case 9:
        if (!IsWaitOver()) return 0;
        ShowSolidPage(4);
        ApplyTone();
        // Saved in each round before the flash tones replace it, with the value taken from
        // g_fadeValue.
        g_run.savedTone = GetPaletteTone();
        g_run.savedTone.value = g_fadeValue;
        StartWait();
        ++s;
        return 0;
      case 2: case 6: case 10:
        if (!IsWaitOver()) return 0;
        SetTone(0, 10, 100, 60);
        ApplyTone();
        StartWait();
        ++s;
        return 0;
      case 3: case 7: case 11:
        if (!IsWaitOver()) return 0;
        SetTone(0, 100, 30, 0);
        ApplyTone();
        // Puts the saved words back without applying them. The next round then saves the real tone
        // and not the flash's.
        SetTone(g_run.savedTone.hueOffset, g_run.savedTone.saturation, g_run.savedTone.value, g_run.savedTone.whiteness);
        ++s;
        return 0;
      default:
        ApplyPaletteGroups(0);
        s = 100;
        return 1;
    }
  }
}

uint32_t StepFlashColour() {
  uint32_t& s = g_run.flashColour;
  for (;;) {
    switch (s) {
      case 0:
        RebuildPaletteEntries();
        // The page is shown once and stays up through three waits, states 1 to 6, until page 4
        // replaces it.
        ShowSolidPage(GetPaletteHue() != 0 ? 2 : 3);
        s = 1;
        continue;
      case 1: case 3: case 5:
        StartWait();
        ++s;
        continue;
      case 2: case 4: case 6:
        if (!IsWaitOver()) return 0;
        ++s;
        return 0;
      default:
        ShowSolidPage(4);
        ApplyPaletteGroups(0);
        s = 0;
        return 1;
    }
  }
}

uint8_t FadeOutScreen(uint8_t mode) {
  // Mode 3 arms the fade and mode 1 steps it; other modes change nothing and return 1.
  if (mode == 3) {
    SetEffectSlot(1, 8);
    g_run.fadeOutCount = 10;
    MainWindowTexts(9);
    StatusCardTexts(8);
    return 1;
  }
  if (mode != 1) return 1;
  if (!TimeGate(&g_run.fadeOutMark, 15)) return 1;
  if (uint8_t* back = BackBuffer()) {
    // Scales the buffer onto itself, so the picture darkens faster than the counter falls: 255
    // stays 255 at 10, then becomes 229 and 183.
    TenthsBytes(back, back, g_run.fadeOutCount);
    AddDirty(0, 0, kScreenW, kScreenH);
  }
  // Tested after drawing, so the black frame is on the buffer before 0 reports the end. The
  // counter is set back for the next run.
  if (g_run.fadeOutCount == 0) {
    GirlBackBuf(2);
    SetEffectSlot(0, 8);
    g_run.fadeOutCount = 10;
    return 0;
  }
  --g_run.fadeOutCount;
  return 1;
}

uint8_t FadeInScreen(uint8_t mode) {
  if (mode == 3) {
    if (uint8_t* back = BackBuffer()) {
      // The finished picture must be copied away before the buffer is blackened, because every
      // later step reads it from the backup page.
      if (BackupPage()) CopyScreenRectXY(BackupPage(), back, 0, 0, kScreenW, kScreenH);
      std::memset(back, 0, kSurfaceBytes);
    }
    SetEffectSlot(1, 7);
    SetCardFaces(0);
    g_run.fadeInCount = 0;
    return 1;
  }
  if (mode != 1) return 1;
  if (!TimeGate(&g_run.fadeInMark, 10)) return 1;
  uint8_t* back = BackBuffer();
  const uint8_t* backup = BackupPage();
  if (!back || !backup) return 0;
  TenthsBytes(back, backup, g_run.fadeInCount);
  // Card texts follow the same tenths as the picture: counter 3 gives 76, counter 10 the full 255.
  SetCardFaces(static_cast<uint8_t>(255 * g_run.fadeInCount / 10));
  AddDirty(0, 0, kScreenW, kScreenH);
  // Counters 0 to 10 make eleven steps, the last at full brightness.
  if (g_run.fadeInCount == 10) {
    SetEffectSlot(0, 7);
    GirlBackBuf(2);
    GirlBackBuf(1);
    g_run.fadeInCount = 0;
    return 0;
  }
  ++g_run.fadeInCount;
  return 1;
}

void RebuildPaletteEntries() {
  for (int i = 0; i < kPaletteEntries; ++i) ApplyWorkingEntry(i);
}
