// The paint-time text groups, in the order paint draws them.
#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "app/paint_text.h"
#include "text/text_groups.h"

namespace {

// A buffer's text length, never past the buffer (a scene that wrote it
// directly may have left no NUL).
size_t Len(const TextGroup& g, int i) {
  const char* t = g.At(i);
  return t ? strnlen(t, g.SizeOf(i)) : 0;
}
// op is the number NewGameTexts takes; it is turned into the group's buffer index first, so text
// and length must be asked for with the same op.
size_t NewGameLen(uint8_t op) { return Len(g_newGameGroup, NewGameBufferIndex(op)); }

TEXTSLOT Slot(TextSlotId id) {
  TEXTSLOT t;
  GetMyText(&t, id);
  return t;
}

// n bytes at offset of buffer i, held inside the buffer.
size_t Within(const TextGroup& g, int i, size_t offset, size_t n) {
  // Unlike Len this looks for no NUL, only for the buffer's end. The offset is tested first
  // because size - offset is unsigned and would wrap. With 36 bytes, offset 32 and n 6 the result
  // is 4.
  const size_t size = g.SizeOf(i);
  if (offset >= size) return 0;
  return n < size - offset ? n : size - offset;
}

// Shadow below, then the face twice: one pixel down and in place.
void ThreePass(const PaintPen& pen, const TEXTSLOT& c, int32_t x, int32_t y, const char* t,
               size_t len = SIZE_MAX) {
  // Later passes cover earlier ones, so the shadow must come first. For y 100 the shadow lies at
  // 102 and the face at 101 and 100.
  PaintShadow(pen, c, x, y + 2, t, len);
  PaintFace(pen, c, x, y + 1, t, len);
  PaintFace(pen, c, x, y, t, len);
}

// Buffers 0..count-1 at the positions of slots first.., in the first slot's
// font, each in the first slot's colour or its own.
void FaceList(uint8_t* surface, TextSlotId first, int count, const TextGroup& g, FontRule rule,
              bool ownColour, int32_t minY = INT32_MIN, int32_t maxY = INT32_MAX) {
  // The first slot sets the font for the whole list, and the colour too unless ownColour is set;
  // the other slots then give only their positions.
  const TEXTSLOT head = Slot(first);
  const PaintPen pen = MakePen(surface, head, rule);
  for (int i = 0; i < count; ++i) {
    const char* text = g.At(i);
    if (!text) continue;
    const TEXTSLOT at = Slot(first + i);
    // Both limits are themselves left out: with 100 and 500, a line at 100 is skipped and one at
    // 101 is drawn. The default limits hide no ordinary position.
    if (at.y <= minY || at.y >= maxY) continue;
    PaintFace(pen, ownColour ? at : head, at.x, at.y, text, Len(g, i));
  }
}

void NewGameKeyboard(uint8_t* surface) {
  const TEXTSLOT head = Slot(0x40000001);
  const PaintPen pen = MakePen(surface, head, FontRule::TwoS);
  // Mode 0 draws five rows of twelve keys and three wider keys from text 5. Any other mode draws
  // text 1 alone, in the places of the second row.
  if (g_newGameLineMode == 0) {
    for (int r = 0; r < 5; ++r) {
      const char* row = NewGameTexts(static_cast<uint8_t>(r));
      if (!row) continue;
      // A whole row's shadows go down before its faces, so that no key's shadow can cover the face
      // of its neighbour.
      for (int pass = 0; pass < 2; ++pass) {
        for (int k = 0; k < 12; ++k) {
          // Slots run on from row to row, twelve to each: row 2, key 3 is 0x40000001 + 27, or
          // 0x4000001C. In the text the keys start four bytes apart, and two bytes of each are
          // drawn.
          const TEXTSLOT at = Slot(0x40000001 + 12 * r + k);
          const char* key = row + 4 * k;
          if (pass == 0) {
            PaintShadow(pen, head, at.x, at.y + 2, key, 2);
          } else {
            PaintFace(pen, head, at.x, at.y + 1, key, 2);
            PaintFace(pen, head, at.x, at.y, key, 2);
          }
        }
      }
    }
    if (const char* row5 = NewGameTexts(5)) {
      // These slots come after the 60 of the rows above, whose last is 0x4000003C. Each id goes
      // with the byte offset at the same index below.
      const TextSlotId ids[] = {0x4000003D, 0x4000003E, 0x40000041};
      const size_t offsets[] = {0, 8, 32};
      for (int i = 0; i < 3; ++i) {
        const TEXTSLOT at = Slot(ids[i]);
        ThreePass(pen, head, at.x, at.y, row5 + offsets[i], Within(g_newGameGroup, 5, offsets[i], 6));
      }
    }
  } else if (const char* row1 = NewGameTexts(1)) {
    // Here up to four bytes of each key are drawn, not two, and each key gets all three passes
    // before the next one starts.
    for (int k = 0; k < 12; ++k) {
      const TEXTSLOT at = Slot(0x4000000D + k);
      ThreePass(pen, head, at.x, at.y, row1 + 4 * k, Within(g_newGameGroup, 1, 4 * k, 4));
    }
  }
}

void NewGameFields(uint8_t* surface, uint32_t flags) {
  if (flags & 0x4) {
    if (const char* t = NewGameTexts(8)) {
      const TEXTSLOT c = Slot(4);
      const PaintPen pen = MakePen(surface, c, FontRule::TwoS_S);
      PaintShadow(pen, c, c.x, c.y, t, NewGameLen(8));
      PaintFace(pen, c, c.x, c.y - 1, t, NewGameLen(8));
    }
  }
  if (flags & 0x8) {
    if (const char* t = NewGameTexts(9)) {
      const TEXTSLOT c = Slot(kNameFieldSlot);
      const PaintPen pen = MakePen(surface, c, kNameFieldFont);
      PaintShadow(pen, c, c.x, c.y + 1, t, NewGameLen(9));
      PaintFace(pen, c, c.x, c.y, t, NewGameLen(9));
    }
  }
  // Read ahead of both tests because bits 0x10 and 0x20 share its colours. The 0x20 text takes its
  // own font, height 14 and width 7, and a fixed place.
  const TEXTSLOT years = Slot(0x10);
  if (flags & 0x10) {
    const PaintPen pen = MakePen(surface, years, FontRule::TwoS_S);
    // Text 12 fills a grid of three by three, at x 170, 420 and 670 and y 76, 186 and 296. Text 13
    // below adds the fourth row at y 406, one more step of 110, so the two must be moved together.
    if (const char* t = NewGameTexts(12))
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) PaintFace(pen, years, 170 + 250 * i, 76 + 110 * j, t, NewGameLen(12));
    if (const char* t = NewGameTexts(13))
      for (int32_t x : {170, 420, 670}) PaintFace(pen, years, x, 406, t, NewGameLen(13));
  }
  if (flags & 0x20) {
    if (const char* t = NewGameTexts(14)) PaintFace(MakePen(surface, 14, 7), years, 35, 90, t, NewGameLen(14));
  }
}

void PrologueAndCalendar(uint8_t* surface, uint32_t flags) {
  if (flags & 0x40) FaceList(surface, 0x40, 4, g_prologueGroup, FontRule::TwoS_S, false);
  if (flags & 0x100) {
    // The slot gives only font and colours; the lines stand at fixed places, at y 344, 384, 424
    // and 464.
    const TEXTSLOT c = Slot(0x100);
    const PaintPen pen = MakePen(surface, c, FontRule::TwoS_S);
    for (int i = 0; i < 4; ++i)
      if (const char* t = g_calendarGroup.At(i)) PaintFace(pen, c, 194, 344 + 40 * i, t, Len(g_calendarGroup, i));
  }
}

void StatusCard(uint8_t* surface) {
  struct Field {
    TextSlotId id;
    uint8_t buffer;
    FontRule rule;
    bool shadow;
  };
  // Each slot is 0x201 plus its buffer number. The fields are drawn in table order, so where two
  // overlap the later one lies on top.
  const Field fields[] = {
      {0x203, 2, FontRule::TwoS_S, false}, {0x201, 0, FontRule::TwoS_S, false},
      {0x202, 1, FontRule::TwoS, false},   {0x204, 3, FontRule::TwoS, false},
      {0x205, 4, FontRule::TwoS, true},    {0x206, 5, FontRule::TwoS, true},
  };
  for (const Field& f : fields) {
    const char* t = StatusCardTexts(f.buffer);
    if (!t) continue;
    const TEXTSLOT c = Slot(f.id);
    const PaintPen pen = MakePen(surface, c, f.rule);
    const size_t n = Len(g_statusCardGroup, f.buffer);
    if (f.shadow) PaintShadow(pen, c, c.x + 1, c.y + 1, t, n);
    PaintFace(pen, c, c.x, c.y, t, n);
  }
}

void ParamLists(uint8_t* surface, uint32_t flags) {
  if (flags & 0x400) {
    for (int i = 0; i < 5; ++i) {
      const char* t = ParamValueTexts(static_cast<uint8_t>(i));
      if (!t) continue;
      const TEXTSLOT c = Slot(0x401 + i);
      // Each value has a pen of its own, since font and colour come from its own slot; the first
      // also follows another font rule.
      PaintFace(MakePen(surface, c, i == 0 ? FontRule::TwoSp1_TwoS : FontRule::TwoS), c, c.x, c.y, t,
                Len(g_paramValueGroup, i));
    }
  }
  if (flags & 0x800) FaceList(surface, 0x801, 12, g_paramNumberGroup, FontRule::TwoS, false);
  if (flags & 0x1000) FaceList(surface, 0x1001, 16, g_statValueGroup, FontRule::TwoS, false);
  if (flags & 0x2000) FaceList(surface, 0x2001, 16, g_statSubValueGroup, FontRule::TwoS, false);
  if (flags & 0x4000) {
    const TEXTSLOT c = Slot(0x4000);
    const PaintPen pen = MakePen(surface, c, FontRule::TwoS);
    // One slot serves all three labels, each 20 pixels below the last. The length is up to 7
    // bytes, held to the buffer but not cut at a NUL.
    for (int i = 0; i < 3; ++i)
      if (const char* t = ParamLabelTexts(static_cast<uint8_t>(i)))
        PaintFace(pen, c, c.x, c.y + 20 * i, t, Within(g_paramLabelGroup, i, 0, 7));
  }
  if (flags & 0x8000) {
    if (const char* t = ParamTitleText(0)) {
      const TEXTSLOT c = Slot(0x8000);
      PaintFace(MakePen(surface, c, FontRule::TwoS), c, c.x, c.y, t, Within(g_paramTitleGroup, 0, 0, 11));
    }
  }
}

void Schedule(uint8_t* surface) {
  const TEXTSLOT head = Slot(0x80001);
  const PaintPen pen = MakePen(surface, head, FontRule::TwoSm2);
  for (int i = 0; i < 32; ++i) {
    if (i >= 1 && i <= 7) continue;  // the title row shows only its first cell
    const char* t = ScheduleTexts(static_cast<uint8_t>(i));
    if (!t) continue;
    // The slot follows the cell number, not the count of cells drawn: after the skipped ones, cell
    // 8 still takes slot 0x80009.
    const TEXTSLOT at = Slot(0x80001 + i);
    PaintFace(pen, head, at.x, at.y, t, Len(g_scheduleGroup, i));
  }
}

void ShadowedList(uint8_t* surface, TextSlotId first, int count, const TextGroup& g, bool plate) {
  // The font comes from the first slot alone, while place and colours are each entry's own.
  const PaintPen pen = MakePen(surface, Slot(first), FontRule::TwoS);
  for (int i = 0; i < count; ++i) {
    const char* t = g.At(i);
    if (!t) continue;
    const size_t n = Len(g, i);
    const TEXTSLOT c = Slot(first + i);
    PaintShadow(pen, c, c.x, c.y + 1, t, n);
    // With the shadow below, these three surround the text on four sides. The face goes last, or
    // they would cover it.
    if (plate) {
      PaintShadow(pen, c, c.x, c.y - 1, t, n);
      PaintShadow(pen, c, c.x + 1, c.y, t, n);
      PaintShadow(pen, c, c.x - 1, c.y, t, n);
    }
    PaintFace(pen, c, c.x, c.y, t, n);
  }
}

}  // namespace

// OnPaint also runs this with notes set, when PaintText records its arguments instead of drawing.
// Anything drawn here must therefore go through PaintText, or be noted in its own way: otherwise
// it would reach the surface during noting, and a change in it would not show in the compared
// texts. Bits 0x80 and 0x40000 are not handled here, as paint draws those texts after the sprite
// layer.
void PaintTextGroups(uint8_t* surface, uint32_t flags) {
  if (flags & 0x1) {
    if (const char* t = NewGameTexts(10)) {
      const TEXTSLOT c = Slot(1);
      ThreePass(MakePen(surface, c, FontRule::TwoS_S), c, c.x, c.y, t, NewGameLen(10));
    }
  }
  // Order here is drawing order, not bit order: the keyboard has the highest bit yet goes down
  // before the fields, which then lie over it.
  if (flags & 0x40000000) NewGameKeyboard(surface);
  NewGameFields(surface, flags);
  PrologueAndCalendar(surface, flags);
  if (flags & 0x200) StatusCard(surface);
  ParamLists(surface, flags);
  // For these lists the first slot is the group's bit plus one, so buffer i stands at slot bit + 1
  // + i: narration buffer 4 is at 0x200005. A count must not run past its group's slots.
  if (flags & 0x10000) FaceList(surface, 0x10001, kItemPageTexts, g_itemNumberGroup, FontRule::TwoSm2_S, false);
  if (flags & 0x20000) FaceList(surface, 0x20001, kItemPageTexts, g_itemCellGroup, FontRule::TwoSm2, false);
  if (flags & 0x80000) Schedule(surface);
  // The one list whose entries are each drawn in their own slot's colour.
  if (flags & 0x100000) FaceList(surface, kBracketNameSlot, 24, g_bracketGroup, kBracketNameFont, true);
  if (flags & 0x200000) FaceList(surface, 0x200001, 5, g_narrationGroup, FontRule::TwoS, false);
  // Staff-roll lines show only strictly between y 100 and 500.
  if (flags & 0x400000) FaceList(surface, 0x400001, 70, g_staffRollGroup, FontRule::TwoS, false, 100, 500);
  if (flags & 0x800000) ShadowedList(surface, 0x800001, 2, g_mapLabelGroup, false);
  if (flags & 0x1000000) ShadowedList(surface, 0x1000001, 10, g_plateGroup, true);
  if (flags & 0x2000000) FaceList(surface, 0x2000001, 70, g_tableAGroup, FontRule::TwoS, false);
  if (flags & 0x4000000) FaceList(surface, 0x4000001, 60, g_tableDigitGroup, FontRule::TwoS, false);
  if (flags & 0x8000000) FaceList(surface, 0x8000001, 10, g_tableNumberGroup, FontRule::TwoS, false);
  if (flags & 0x10000000) FaceList(surface, 0x10000001, 20, g_tableWordGroup, FontRule::TwoS, false);
  if (flags & 0x20000000) FaceList(surface, 0x20000001, 1, g_moneyGroup, FontRule::TwoS, false);
}
