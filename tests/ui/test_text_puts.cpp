/*
 * Runs functions that place text on the game screen and reads back what each left: a slot record
 * with position, colours and s, the overlay flags, and a text buffer. The fixture allocates
 * buffers, clears the flags and zeroes the ring counters, because the expected slot ids and buffer
 * indices count from those zeros. A table checks single calls. The tests after it check what
 * depends on earlier calls: slots reused by position, rings that wrap, lines that are refused and
 * fields blanked before new text.
 */
#include <cstring>
#include <functional>
#include <string>

#include "app/frame.h"
#include "gfx/wrappers.h"
#include "platform/big5.h"
#include "text/boxed_fields.h"
#include "ui_fixture.h"

namespace {

class TextPuts : public TextFixture {
 protected:
  void SetUp() override {
    TextFixture::SetUp();
    AllocFrameTextGroups();
    // These arguments are op codes that allocate, not buffer indices. The new-game, narration and
    // calendar allocations also raise overlay bits, so the flags are cleared after them; leftover
    // bits would fail the exact Flags() comparisons.
    NewGameTexts(6);
    NarrationTexts(5);
    CalendarGridTexts(4);
    ScheduleTexts(32);
    BracketNameTexts(24);
    *g_screen->overlayFlags = 0;
    g_putRings = {};
    g_itemPageLayoutMode = 0;
  }
};

// One put and the state expected after it. The buffer is a function so that it is looked up after
// the put; bit is the whole flag word, 0 where the put raises nothing.
struct PutCase {
  const char* name;
  std::function<void()> put;
  TextSlotId id;
  int32_t x, y;
  uint8_t face[3], shadow[3], s;
  uint32_t bit;
  std::function<const char*()> buffer;
  // The rows give explicit lengths so that the NUL counts too: 4 bytes for 123 prove that 12345
  // was ended after three.
  std::string bytes;  // the buffer's start afterwards
};

const uint8_t W[3] = {255, 255, 255};
const uint8_t K[3] = {0, 0, 0};

TEST_F(TextPuts, TableOfPuts) {
  const std::string title = B5("稱號 ");
  const PutCase cases[] = {
      {"field A", [] { PutNameFieldA(10, 100, "AB"); }, 4, 100, 175, {160, 140, 80}, {255, 240, 200}, 10, 0,
       [] { return NewGameTexts(8); }, std::string("AB\0", 3)},
      {"field B", [] { PutNameFieldB(36, 0, "CD"); }, 8, 348, 240, {160, 140, 80}, {255, 240, 200}, 10, 0,
       [] { return NewGameTexts(9); }, std::string("CD\0", 3)},
      {"menu item 0", [] { PutMenuItemText(4, 98, 0, "Item"); }, 128, 40, 125, {255, 255, 255}, {0, 0, 0}, 10, 0,
       [] { return MenuItemTexts(0); }, std::string("Item\0", 5)},
      {"card level label", [] { PutCardLevelLabel(2, 0); }, 513, 20, 48, {255, 255, 255}, {255, 255, 255}, 7,
       0x200, [] { return StatusCardTexts(0); }, std::string("Level\0", 6)},
      {"card level", [] { PutCardLevel(2, 0, "12"); }, 514, 14, 47, {255, 255, 255}, {255, 255, 255}, 10, 0,
       [] { return StatusCardTexts(1); }, std::string("12\0", 3)},
      {"card gold label", [] { PutCardGoldLabel(2, 0); }, 515, 18, 47, {255, 255, 255}, {255, 255, 255}, 7, 0,
       [] { return StatusCardTexts(2); }, std::string("GOLD\0", 5)},
      {"card value cut to its buffer", [] { PutCardValue(2, 0, "12345678"); }, 516, 20, 50, {255, 255, 255},
       {255, 255, 255}, 7, 0, [] { return StatusCardTexts(3); }, std::string("123456\0", 7)},
      {"card title", [] { PutCardTitle(2, 0, "Hero"); }, 517, 20, 48, {255, 255, 255}, {0, 0, 0}, 10, 0,
       [] { return StatusCardTexts(4); }, title + std::string("Hero\0", 5)},
      {"card name", [] { PutCardName(2, 0, "Name"); }, 518, 16, 48, {255, 255, 255}, {0, 0, 0}, 10, 0,
       [] { return StatusCardTexts(5); }, std::string("Name\0", 5)},
      {"param value 0 cut after 3", [] { PutParamValue0(8, 8, "12345"); }, 1025, 80, 63, {255, 255, 255},
       {255, 255, 255}, 10, 0x400, [] { return ParamValueTexts(0); }, std::string("123\0", 4)},
      {"param value 3", [] { PutParamValue3(8, 8, "AB"); }, 1028, 80, 63, {255, 255, 255}, {255, 255, 255}, 9, 0,
       [] { return ParamValueTexts(3); }, std::string("AB\0", 3)},
      {"param number cut after 6", [] { PutParamNumber(8, 8, "12345678"); }, 2049, 80, 62, {255, 255, 255},
       {255, 255, 255}, 9, 0x800, [] { return ParamNumberTexts(0); }, std::string("123456\0", 7)},
      {"param label", [] { PutParamLabel(8, 8, "ABC"); }, 16384, 80, 62, {255, 255, 255}, {255, 255, 255}, 10,
       0x4000, [] { return ParamLabelTexts(0); }, std::string("ABC\0", 4)},
      {"param title", [] { PutParamTitle(8, 8, "Title"); }, 32768, 80, 62, {255, 255, 255}, {255, 255, 255}, 10,
       0x8000, [] { return ParamTitleText(0); }, std::string("Title\0", 6)},
      {"bracket name", [] { PutBracketName(10, 8, 1, "Fighter"); }, 0x100001, 95, 62, {50, 120, 255},
       {255, 255, 255}, 10, 0x100000, [] { return BracketNameTexts(0); }, std::string("Fighter\0", 8)},
      {"narration line 0", [] { PutNarrationLine(2, 276, "Line"); }, 0x200001, 20, 395, {255, 255, 255},
       {255, 255, 255}, 10, 0, [] { return NarrationTexts(0); }, std::string("Line\0", 5)},
  };
  for (const PutCase& c : cases) {
    SCOPED_TRACE(c.name);
    *g_screen->overlayFlags = 0;
    c.put();
    const TEXTSLOT t = Slot(c.id);
    EXPECT_EQ(t.x, c.x);
    EXPECT_EQ(t.y, c.y);
    EXPECT_EQ(t.faceR, c.face[0]);
    EXPECT_EQ(t.faceG, c.face[1]);
    EXPECT_EQ(t.faceB, c.face[2]);
    EXPECT_EQ(t.shadowR, c.shadow[0]);
    EXPECT_EQ(t.shadowG, c.shadow[1]);
    EXPECT_EQ(t.shadowB, c.shadow[2]);
    EXPECT_EQ(t.s, c.s);
    EXPECT_EQ(Flags(), c.bit);
    // Stops on null, because building a std::string from a null pointer is undefined.
    ASSERT_NE(c.buffer(), nullptr);
    EXPECT_EQ(std::string(c.buffer(), c.bytes.size()), c.bytes);
  }
}

// A put whose group was freed must leave the slot and the flags alone. Ops 21 and 17 free the two
// groups; s stays 0, where the table's menu item row stores 10.
TEST_F(TextPuts, NothingHappensWithoutTheBuffer) {
  MenuItemTexts(21);
  StatValueTexts(17);
  PutMenuItemText(4, 98, 0, "Item");
  PutStatValue(1, 1, "9");
  EXPECT_EQ(Slot(128).s, 0);
  EXPECT_EQ(Slot(4097).s, 0);
  EXPECT_EQ(Flags(), 0u);
}

TEST_F(TextPuts, NameKeyLabelsAndNewGameLines) {
  PutSlot(0x40000001, 1, 2, 3, 4, 5, 6, 8, 0, 0);
  std::memcpy(NewGameTexts(8), "XXXX", 4);
  // Column 21 less the first column 17 is offset 4, and 245 is one 20-row step below the top row
  // at 225. Twelve slots a row and four bytes a key give slot 0x40000001 + 12 + 1. Colours and s
  // come from the first key's slot, set above.
  PutNameKeyLabel(21, 245, "AB");  // row 1, offset 4
  EXPECT_EQ(std::string(NewGameTexts(1) + 4, 2), "AB");
  EXPECT_EQ(NewGameTexts(1)[6], ' ');  // no NUL
  EXPECT_EQ(NewGameTexts(8)[0], ' ');  // field blanked
  const TEXTSLOT key = Slot(0x40000001 + 12 + 1);
  EXPECT_EQ(key.x, 210);
  EXPECT_EQ(key.y, 356);
  EXPECT_EQ(key.faceB, 3);
  EXPECT_EQ(key.s, 8);
  EXPECT_EQ(g_newGameLineMode, 0);
  // Row 5: offsets 0, 8, ..., 32 map to 0x4000003D..41.
  PutNameKeyLabel(17 + 16, 325, "CD");
  EXPECT_EQ(Slot(0x4000003F).x, 330);
  // Rows and offsets outside the keyboard are refused.
  PutNameKeyLabel(17, 205, "ZZ");   // row -1 truncates to 0: accepted
  PutNameKeyLabel(17, 345, "ZZ");   // row 6
  PutNameKeyLabel(17 + 47, 225, "ZZZZ");  // offset 47: cut to the row
  PutNameKeyLabel(17 + 60, 225, "ZZ");    // offset 60: outside
  for (int r = 0; r < 6; ++r) EXPECT_EQ(std::strlen(NewGameTexts(static_cast<uint8_t>(r))), 48u) << r;
  EXPECT_EQ(NewGameTexts(0)[47], 'Z');
  // New-game lines.
  PutNewGameLine(42, 100, "EFGH");
  EXPECT_EQ(g_newGameLineMode, 1);
  EXPECT_EQ(std::string(NewGameTexts(1) + 8, 4), "EFGH");
  EXPECT_EQ(Slot(0x4000000D + 2).x, 420);
  EXPECT_EQ(Slot(0x40000001).faceR, 50);
  EXPECT_EQ(Slot(0x40000001).x, 0);
}

// The field is filled with spaces before each message and the message's NUL is not kept, so the
// shorter 42 leaves nothing of the longer text and the field still has 50 characters.
TEST_F(TextPuts, NameEntryMessageBlanksTheFieldFirst) {
  PutSlot(1, 9, 9, 9, 9, 9, 9, 10, 0, 0);
  PutNameEntryMessage(216, 220, "%s", "a long message here");
  PutNameEntryMessage(216, 220, "%d", 42);
  const char* field = NewGameTexts(10);
  EXPECT_EQ(std::string(field, 4), "42  ");
  EXPECT_EQ(std::strlen(field), 50u);
  EXPECT_EQ(Slot(1).x, 270);
  EXPECT_EQ(Slot(1).y, 275);
  EXPECT_EQ(Slot(1).faceR, 9);
  const RECT d = Dirty();
  // The dirty area still covers the first, 19-byte message at ten pixels a byte, up to 460. The 20
  // pixels of 42 alone would not repaint where the old letters stood.
  EXPECT_EQ(d.right, 270 + 10 * 19);
}

TEST_F(TextPuts, NewGameFieldsAndYears) {
  PutNewGameField(3, 34, "1660", 2);
  PutNewGameField(8, 34, "04", 1);
  PutNewGameField(11, 34, "05", 0);
  PutNewGameField(11, 34, "99", 7);
  EXPECT_EQ(std::string(NewGameTexts(14), 16), "1660  04  05    ");
  PutNewGameYears();
  EXPECT_STREQ(NewGameTexts(12), "1659");
  EXPECT_STREQ(NewGameTexts(13), "1660");
  EXPECT_EQ(Slot(16).s, 6);
}

TEST_F(TextPuts, NarrationRefusesLinesOutsideItsFive) {
  PutNarrationLine(2, 276 + 24 * 4, "Four");
  EXPECT_STREQ(NarrationTexts(4), "Four");
  PutNarrationLine(2, 276 + 24 * 5, "Five");
  PutNarrationLine(2, 200, "Minus");
  EXPECT_EQ(Slot(0x200005).y, 395 + 120);
  // Line 0 clears the others and blacks the area.
  std::memset(Back() + PixelOffset(0, 400), 7, 30);
  PutNarrationLine(2, 276, "Zero");
  EXPECT_EQ(NarrationTexts(4)[0], ' ');
  EXPECT_TRUE(IsColour(kSurfBack, 3, 400, 0, 0, 0));
}

// A put first looks for a slot already at its place and reuses it. Otherwise it takes the ring's
// next slot and moves the counter on.
TEST_F(TextPuts, StatValuesReuseByPositionThenByRing) {
  PutStatValue(1, 10, "A");
  PutStatValue(1, 10, "B");  // same place: same slot
  EXPECT_STREQ(StatValueTexts(0), "B");
  EXPECT_EQ(g_putRings.stat, 1);
  for (int i = 1; i < 16; ++i) PutStatValue(1, 10 + 8 * i, "x");
  EXPECT_EQ(g_putRings.stat, 0);
  PutStatValue(1, 500, "C");  // the seventeenth place reuses ring slot 0
  EXPECT_STREQ(StatValueTexts(0), "C");
  EXPECT_EQ(Slot(4097).y, ScaleToScreen(542));
  EXPECT_EQ(Flags(), 0x1000u);
  // s stays that of the group's last slot.
  g_textSlots[TextSlotIndex(4112)].s = 4;
  // The seventeenth place moved the counter to 1, so this one gets slot 4098. Its s comes from
  // 4112, the last of the sixteen, set to 4 by hand.
  PutStatValue(1, 600, "D");
  EXPECT_EQ(Slot(4098).s, 4);
  PutStatSubValue(2, 10, "S");
  EXPECT_STREQ(StatSubValueTexts(0), "S");
  EXPECT_EQ(Flags(), 0x3000u);
}

TEST_F(TextPuts, ParamRingsWrap) {
  for (int i = 0; i < 13; ++i) PutParamNumber(1, i, std::to_string(i).c_str());
  EXPECT_STREQ(ParamNumberTexts(0), "12");
  EXPECT_EQ(g_putRings.paramNumber, 1);
  // Three buffers share one slot. Text 3 is back at ring position 0, so the slot takes its y of
  // 60; texts 1 and 2 filled their buffers without moving it.
  for (int i = 0; i < 4; ++i) PutParamLabel(1, i * 20, std::to_string(i).c_str());
  EXPECT_STREQ(ParamLabelTexts(0), "3");
  EXPECT_EQ(Slot(16384).y, ScaleToScreen(60 + 42));  // only ring position 0 stores
}

TEST_F(TextPuts, ItemPagesAllocateAndShift) {
  // Op 40 frees both groups, so the puts have to allocate them. The menu and stat puts do nothing
  // in that case.
  ItemNumberTexts(40);
  ItemCellTexts(40);
  PutItemNumber(48 / 8, 120, "12");  // X 60, Y 200: -2 and +15
  EXPECT_NE(ItemNumberTexts(0), nullptr);
  // The counter already points at the next slot. Adding 38 modulo 39 steps one back without going
  // negative: 1 gives 0, and 0 gives 38.
  TEXTSLOT t = Slot(0x10001 + (g_putRings.itemNumber + 38) % 39);
  EXPECT_EQ(t.x, 58);
  EXPECT_EQ(t.y, 215);
  g_itemPageLayoutMode = 1;
  PutItemNumber(48 / 8, 120, "12");
  t = Slot(0x10001 + (g_putRings.itemNumber + 38) % 39);
  EXPECT_EQ(t.y, 200);
  EXPECT_EQ(Flags(), 0x10000u);
  PutItemCellText(16 / 8, 72, "Cell");  // X 20, Y 140
  t = Slot(0x20001 + (g_putRings.itemCell + 38) % 39);
  EXPECT_EQ(t.x, 18);
  EXPECT_EQ(t.y, 140);
}

TEST_F(TextPuts, ItemCellCutKeepsWholeCharacters) {
  struct Case {
    std::string in, out;
  };
  // A text beginning with yao is shortened to the whole characters that fit in five bytes. yao, a,
  // b, ji is six bytes and a cut at 5 would split ji, so four are kept.
  const std::string yao = B5("要"), ji = B5("求");
  const Case cases[] = {
      {yao + ji + ji, yao + ji},          // 6 bytes of pairs: 4 kept, never half a pair
      {yao + "abcd", yao + "abc"},        // 5 bytes
      {yao + "ab" + ji, yao + "ab"},      // the pair would pass byte 5
      {yao + "a" + ji, yao + "a" + ji},  // five bytes exactly
      {"nothing to cut here", "nothing to cut here"},
      {ji + ji + ji + ji, ji + ji + ji + ji},  // only texts that begin with the character
      {std::string("\xAD") + "xyzwvu", std::string("\xAD") + "xyzwvu"},
  };
  for (const Case& c : cases) {
    PutItemCellText(2, 72, c.in.c_str());
    const char* buf = ItemCellTexts(static_cast<uint8_t>((g_putRings.itemCell + 38) % 39));
    EXPECT_EQ(std::string(buf), c.out);
  }
}

TEST_F(TextPuts, CalendarGrid) {
  // Ten two-digit days and nine gaps of two full-width spaces take 20 + 36 = 56 bytes, within a
  // line's 60 characters. Days 01 to 30 fill three lines and 31 starts the fourth.
  PutCalendarDayGrid();
  const std::string sp = std::string(B5("　")) + B5("　");
  EXPECT_EQ(std::string(CalendarGridTexts(0)), "01" + sp + "02" + sp + "03" + sp + "04" + sp + "05" + sp +
                                                   "06" + sp + "07" + sp + "08" + sp + "09" + sp + "10");
  EXPECT_EQ(std::string(CalendarGridTexts(3), 2), "31");
  EXPECT_EQ(Slot(256).s, 6);
}

TEST_F(TextPuts, BracketNames) {
  PutBracketName(10, 8, 0, "AAAAAAAAAAAAAAAAAAAAAAAA");
  EXPECT_EQ(std::strlen(BracketNameTexts(0)), 18u);
  PutBracketName(10, 8, 1, "B");  // found by its place: colour changes, shadow and s kept
  EXPECT_STREQ(BracketNameTexts(0), "B");
  EXPECT_EQ(Slot(0x100001).faceR, 50);
  EXPECT_EQ(Slot(0x100001).s, 10);
  EXPECT_EQ(g_putRings.bracket, 1);
}

}  // namespace
