// The slot table of the paint-time texts: colours, size and position of
// each text, looked up by id. Paint reads the records back at every frame.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/text.h"

struct TEXTSLOT {
  uint8_t faceR, faceG, faceB;
  uint8_t shadowR, shadowG, shadowB;
  uint8_t s;  // half glyph height
  uint8_t spare;
  int32_t x, y;  // screen pixels
};
static_assert(sizeof(TEXTSLOT) == 16);

using TextSlotId = uint32_t;

// How a group derives its font from the slot's s.
enum class FontRule : uint8_t {
  TwoS_S,      // 2s high, s wide
  TwoS,        // 2s high, the font's own width
  TwoSm2_S,    // 2s - 2 high, s wide
  TwoSm2,      // 2s - 2 high
  TwoSp1_TwoS  // 2s + 1 high, 2s wide
};
// The heavy Ming face paint draws every slot text in, height by width.
plat::FontParams PaintFont(int32_t height, int32_t width);
// The font paint draws a slot's text in under rule.
plat::FontParams SlotFont(const TEXTSLOT& slot, FontRule rule);

constexpr int kTextSlotCount = 604;
extern TEXTSLOT (&g_textSlots)[kTextSlotCount];

// The table index of an id, -1 when the id lies in no range.
int TextSlotIndex(TextSlotId id);

// colours: record bytes 0-3 (little-endian), sizeByte: bytes 4-6.
void SetMyText(uint32_t colours, uint32_t sizeByte, int32_t x, int32_t y, TextSlotId id);
TEXTSLOT* GetMyText(TEXTSLOT* out, TextSlotId id);
// The x after bytes of text drawn from (x, y) in the font paint gives slot
// id's record under rule, as paint measures it; height receives the font's.
int32_t SlotTextEnd(TextSlotId id, FontRule rule, int32_t x, int32_t y, const char* text,
                    size_t bytes, int32_t* height = nullptr);

// SetMyText with the seven bytes spelled out.
void PutSlot(TextSlotId id, uint8_t faceR, uint8_t faceG, uint8_t faceB, uint8_t shadowR,
             uint8_t shadowG, uint8_t shadowB, uint8_t s, int32_t x, int32_t y);
// The slot's own record, for the puts that keep a byte or read a position
// (null for an unmapped id).
TEXTSLOT* SlotRecord(TextSlotId id);

// The first of count slots from first whose position is (x, y), or -1.
// lastS receives the s byte of the last slot read.
int FindSlotAt(TextSlotId first, int count, int32_t x, int32_t y, uint8_t* lastS = nullptr);

// 240 asks the stored value; any other value is stored and returned.
uint8_t MenuTextMode(uint8_t mode);
// 0: paint shows the naming keyboard labels, 1: the new-game lines.
extern uint8_t& g_newGameLineMode;

// The overlay-flags word of the screen surfaces (nothing when there are none).
void SetOverlayBit(uint32_t bit);
void ClearOverlayBit(uint32_t bit);
uint32_t OverlayFlags();
