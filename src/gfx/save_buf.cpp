/*
 * Copies rectangles of the back buffer into numbered slots and puts them back when the window over
 * them closes. SaveBuf scales the rectangle to screen pixels and fills the slot; LoadBuf writes
 * the rows back, frees the slot, has CleanUp remove that window's texts and marks the area dirty.
 * The slot number therefore also selects the cleanup, and a save and its restore must use the same
 * one. The slots live in g_run and are reached through the g_saveBufSlots reference. Two small
 * functions at the end choose and draw the save icon.
 */
#include "gfx/save_buf.h"

#include <cstdlib>
#include <cstring>

#include "base/report.h"
#include "base/run_home.h"
#include "base/surfaces.h"
#include "gfx/cross_fades.h"
#include "gfx/girl_picture.h"
#include "gfx/pic_kind.h"
#include "gfx/resident_sets.h"
#include "platform/big5.h"
#include "text/text_groups.h"
#include "text/text_slots.h"

namespace {

struct Run {
  SaveBufSlot saveBufSlots[kSaveBufSlots] = {};
  uint16_t saveIcon = 5;
};
RunHome<Run> g_run{RunLayer::kGfx};

}  // namespace

SaveBufSlot (&g_saveBufSlots)[kSaveBufSlots] = g_run.saveBufSlots;
uint16_t& g_saveIcon = g_run.saveIcon;

namespace {

uint8_t* BackBuffer() { return ScreenSurface(kSurfBack); }

// Slot rows are packed with no padding: left 100 and right 180 give 240 bytes. The bounds must be
// stored before this is used.
size_t RowBytes(const SaveBufSlot& s) { return static_cast<size_t>(s.right - s.left) * 3; }

// Only the buffer and its size are reset; the bounds stay, and LoadBuf still reads them afterwards
// for its dirty rectangle.
void FreeSlot(SaveBufSlot& s) {
  s.pixels.reset();
  s.capacity = 0;
}

void ClearGroup(char* (*manager)(uint8_t), uint8_t op, uint32_t bit) {
  manager(op);
  ClearOverlayBit(bit);
}

// Takes away the paint-time texts of the window that used the slot.
void CleanUp(uint32_t slot) {
  // Slots without a case get only their pixels back. A window given one of the listed numbers also
  // gets that number's cleanup.
  switch (slot) {
    case 1:
      ClearGroup(ParamValueTexts, 7, 0x400);
      ClearGroup(StatSubValueTexts, 18, 0x2000);
      ClearGroup(ParamNumberTexts, 18, 0x800);
      ClearGroup(ParamLabelTexts, 5, 0x4000);
      ClearGroup(ParamTitleText, 3, 0x8000);
      ClearGroup(StatValueTexts, 18, 0x1000);
      break;
    case 2:
      ClearGroup(ItemNumberTexts, 40, 0x10000);
      ClearGroup(ItemCellTexts, 40, 0x20000);
      ClearGroup(StatValueTexts, 18, 0x1000);
      ClearGroup(StatSubValueTexts, 18, 0x2000);
      break;
    case 3:
      LandScapeMix(0, 0, 255, 1);
      break;
    case 4:
      ClearGroup(ScheduleTexts, 33, 0x80000);
      break;
    case 5:
    case 6:
      ClearGroup(ItemNumberTexts, 40, 0x10000);
      ClearGroup(ItemCellTexts, 40, 0x20000);
      break;
    case 8:
    case 9:
      ClearGroup(StatValueTexts, 18, 0x1000);
      ClearGroup(StatSubValueTexts, 18, 0x2000);
      break;
    case 10:
      SLIconAll(0, 0, 0, 2);
      break;
    case 11:
      StatusCardTexts(8);
      break;
    case 14:
      CompositeSpriteLayer(0);
      break;
    default:
      break;
  }
}

}  // namespace

void SaveBuf(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t slot) {
  if (slot >= kSaveBufSlots) {
    ReportError("SaveBuf() num Max Over [%d]", static_cast<int>(slot));
    return;
  }
  const int32_t left = ScaleToScreen(x), right = ScaleToScreen(x + w);
  const int32_t top = ScaleToScreen(y), bottom = ScaleToScreen(y + h);
  // A rectangle reaching off the screen is refused, not clipped, and the slot keeps what it held.
  if (left < 0 || top < 0 || right > kScreenW || bottom > kScreenH) return;
  if (right <= left || bottom <= top) return;  // an empty rectangle saves nothing
  SaveBufSlot& s = g_saveBufSlots[slot];
  const size_t bytes = static_cast<size_t>(right - left) * 3 * static_cast<size_t>(bottom - top);
  // A buffer made for a smaller rectangle is replaced, never overrun.
  if (s.pixels && s.capacity < bytes) FreeSlot(s);
  // A buffer that is large enough is used again and keeps its capacity: 9600 bytes from an 80 x 40
  // save also serve a later 40 x 40 one of 4800.
  if (!s.pixels) {
    s.pixels.reset(static_cast<uint8_t*>(std::calloc(bytes, 1)));
    if (!s.pixels) {
      ReportError("%d %d %d %d", right, left, bottom, top);
      return;
    }
    s.capacity = bytes;
  }
  s.left = static_cast<uint16_t>(left);
  s.right = static_cast<uint16_t>(right);
  s.top = static_cast<uint16_t>(top);
  s.bottom = static_cast<uint16_t>(bottom);
  const uint8_t* back = BackBuffer();
  if (!back) {
    ReportError("%s", B5("SaveBuf() image取得失敗"));
    return;
  }
  for (int32_t row = top; row < bottom; ++row)
    std::memcpy(s.pixels.get() + RowBytes(s) * static_cast<size_t>(row - top), back + PixelOffset(left, row),
                RowBytes(s));
}

void LoadBuf(uint32_t slot, uint32_t freeAll) {
  // Tested before the slot number, which is ignored here; no texts are taken away either.
  if (freeAll == 1) {
    for (SaveBufSlot& s : g_saveBufSlots) FreeSlot(s);
    return;
  }
  if (slot >= kSaveBufSlots) {
    ReportError("LoadBuf() num Max Over [%d]", static_cast<int>(slot));
    return;
  }
  SaveBufSlot& s = g_saveBufSlots[slot];
  // An empty slot also skips CleanUp, so a second restore of the same slot does nothing.
  if (!s.pixels) return;
  uint8_t* back = BackBuffer();
  // Returning here keeps the saved pixels, so the restore can still be made later.
  if (!back) {
    ReportError("%s", B5("LoadBuf() image取得失敗"));
    return;
  }
  for (int32_t row = s.top; row < s.bottom; ++row)
    std::memcpy(back + PixelOffset(s.left, row), s.pixels.get() + RowBytes(s) * static_cast<size_t>(row - s.top),
                RowBytes(s));
  FreeSlot(s);
  CleanUp(slot);
  RECT r;
  AddDirtyRect(nullptr, SetRect(&r, s.left, s.top, s.right, s.bottom));
}

void SetSaveIconKind(uint32_t n) { g_saveIcon = n == 3 ? 1 : 5; }

void DrawSaveIcon(uint16_t column, uint16_t row) { LoadPicKind(column, row, g_saveIcon, 0, 50); }
