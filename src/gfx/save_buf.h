// Save-buffer slots: the back buffer under a window or menu, saved before
// it opens and put back (with the window's texts taken away) when it closes.
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/malloc_ptr.h"

struct SaveBufSlot {
  uint16_t left, right, top, bottom;  // screen pixels, right and bottom exclusive
  MallocPtr<uint8_t> pixels;          // rows top to bottom, (right - left) x 3 bytes each
  size_t capacity;                    // bytes allocated at pixels
};

constexpr uint32_t kSaveBufSlots = 25;
extern SaveBufSlot (&g_saveBufSlots)[kSaveBufSlots];

// x, y, w, h in design pixels.
void SaveBuf(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t slot);
// freeAll 1 frees every slot without restoring; else restores slot.
void LoadBuf(uint32_t slot, uint32_t freeAll);

// The save and load screen's slot icon: 1 when n is 3, else 5.
void SetSaveIconKind(uint32_t n);
void DrawSaveIcon(uint16_t column, uint16_t row);
extern uint16_t& g_saveIcon;
