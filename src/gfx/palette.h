// The 16-colour palette of the planar image: groups in hue, saturation and
// value, a tone over them, and a morph between groups that the timer thread
// may drive. Nothing of it reaches the screen; scenes wait on the morph.
// All state sits under one mutex.
#pragma once

#include <cstdint>
#include <mutex>

constexpr int kPaletteEntries = 16;
constexpr int kPaletteHalfGroups = 20;
constexpr uint16_t kMorphSteps = 20;

struct PaletteEntry {
  uint16_t slot, hue, saturation, value;
};
struct PaletteTone {
  uint16_t hueOffset, saturation, value, whiteness;
};
struct Rgb {
  uint8_t r, g, b;
};

Rgb HsvToRgb(uint16_t hue, uint16_t saturation, uint16_t value);

void ApplyPaletteGroups(uint16_t n);
void ApplyBasePalette();
void ApplyPaletteToneGroups(uint16_t n);
void ResetPaletteTone();
// The palette held against the tick thread, as while a run's reset starts
// its state again.
std::unique_lock<std::mutex> HoldPalette();
void LoadPaletteGroup(uint16_t n);
void StorePaletteGroup(uint16_t n);
void StartPaletteMorph(uint16_t from, uint16_t to);
void StartPaletteFadeFromColour();
void StartPaletteFadeToColour();
void StartPaletteFadeFromHsv();
// The current hue, saturation and value registers StartPaletteFadeFromHsv
// starts from.
void SetPaletteHsv(uint16_t hue, uint16_t saturation, uint16_t value);
void StartPaletteMorphEx(uint16_t from, uint16_t to, uint16_t store, uint16_t k);
void AdvancePaletteMorph();
uint16_t IsPaletteMorphDone();
void EnablePaletteMorphTick();
void SetPaletteMorphDelay(uint8_t n);
uint32_t StepSeasonPalette(uint16_t from, uint16_t to);
// Converts working entry i (0..15) into the RGB entry of its slot.
void ApplyWorkingEntry(int i);

// Snapshots for the routines that read or set the state.
PaletteTone GetPaletteTone();
void SetPaletteTone(const PaletteTone& tone);
uint16_t GetPaletteHue();  // the current-hue register
void GetRgbPalette(uint8_t out[kPaletteEntries * 4]);
PaletteEntry GetPaletteGroupEntry(uint16_t group, int i);
void SetPaletteSlotLock(int slot, uint16_t lock);
uint16_t GetPaletteChangedFlag();

// Run by the timer tick (installed into its hooks at start).
void PaletteHook();
void PaletteMorphTicker();
void InstallPaletteHooks();
