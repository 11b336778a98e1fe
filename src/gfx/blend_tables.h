// Per-channel products of the fades, tabulated once per weight: each entry
// is the same product the formula takes, so a lookup sum equals the direct
// arithmetic bit for bit.
#pragma once

#include <cstdint>

#include "base/surfaces.h"

template <typename T>
struct BlendTable {
  T first[256], second[256];
  BlendTable(T weightFirst, T weightSecond) {
    for (int v = 0; v < 256; ++v) {
      first[v] = static_cast<T>(v) * weightFirst;
      second[v] = static_cast<T>(v) * weightSecond;
    }
  }
  // trunc(a x weightFirst + b x weightSecond)
  uint8_t operator()(uint8_t a, uint8_t b) const {
    return static_cast<uint8_t>(static_cast<int>(first[a] + second[b]));
  }
};

// The screen's back buffer, or null before the surfaces exist.
inline uint8_t* BackBuffer() { return ScreenSurface(kSurfBack); }
inline uint8_t* BackupPage() { return ScreenSurface(kSurfBackup); }
inline void SetDrawnFlag() {
  if (g_screen && g_screen->drawnFlag) *g_screen->drawnFlag = 1;
}
inline void AddDirty(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  RECT r{left, top, right, bottom};
  AddDirtyRect(nullptr, &r);
}
