#include <cstring>
#include <string>

#include "gfx/picture_fixture.h"
#include "text/boxed_fields.h"
#include "ui/wait_icon.h"
#include "ui_fixture.h"

namespace {

class BoxedFields : public TextFixture {
 protected:
  // The slot of a group that sits at (x, y), or -1.
  static int SlotAt(TextSlotId first, int count, int32_t x, int32_t y) {
    for (int i = 0; i < count; ++i) {
      const TEXTSLOT t = Slot(first + i);
      if (t.x == x && t.y == y) return i;
    }
    return -1;
  }
};

struct FieldCase {
  const char* name;
  char* (*manager)(uint8_t);
  uint8_t alloc;
  void (*put)(int32_t, int32_t, const char*);
  TextSlotId first;
  int count;
  uint32_t bit;
  size_t maxBytes;
  uint8_t s;  // 0: kept from the group's last slot
  uint8_t shadow;
  int32_t dirtyW, dirtyH;
};

TEST_F(BoxedFields, PutsReuseByPlaceThenByRing) {
  const FieldCase cases[] = {
      {"map labels", MapLabelTexts, 2, PutMapLabel, 0x800001, 2, 0x800000, 30, 0, 0, 0, 0},
      {"plates", PlateTexts, 10, PutPlateText, 0x1000001, 10, 0x1000000, 20, 0, 0, 10, 20},
      {"table A", TableTextsA, 70, PutTableCellA, 0x2000001, 70, 0x2000000, 4, 6, 255, 6, 12},
      {"digits", TableDigitTexts, 60, PutTableDigits, 0x4000001, 60, 0x4000000, 4, 6, 255, 8, 12},
      {"numbers", TableNumberTexts, 10, PutTableNumber, 0x8000001, 10, 0x8000000, 4, 6, 255, 8, 12},
      {"words", TableWordTexts, 20, PutTableWord, 0x10000001, 20, 0x10000000, 6, 6, 255, 8, 12},
  };
  for (const FieldCase& c : cases) {
    SCOPED_TRACE(c.name);
    c.put(1, 1, "x");  // not allocated: nothing
    EXPECT_EQ(Flags(), 0u);
    c.manager(c.alloc);
    g_textSlots[TextSlotIndex(c.first + c.count - 1)].s = 3;
    RECT zero{};
    AddDirtyRect(nullptr, &zero);
    const std::string longText(40, 'L');
    c.put(4, 10, longText.c_str());
    const int32_t X = 40, Y = 62;
    const int at = SlotAt(c.first, c.count, X, Y);
    ASSERT_GE(at, 0);
    EXPECT_EQ(std::strlen(c.manager(static_cast<uint8_t>(at))), c.maxBytes);
    const TEXTSLOT t = Slot(c.first + at);
    EXPECT_EQ(t.s, c.s ? c.s : 3);
    EXPECT_EQ(t.shadowR, c.shadow);
    EXPECT_EQ(Flags(), c.bit);
    if (c.dirtyW) {
      const RECT d = Dirty();
      EXPECT_EQ(d.right, X + c.dirtyW * static_cast<int32_t>(c.maxBytes));
      EXPECT_EQ(d.bottom, Y + c.dirtyH);
    } else {
      EXPECT_FALSE(g_dirtyRect.set);
    }
    // The same place again: the same slot.
    c.put(4, 10, "y");
    EXPECT_STREQ(c.manager(static_cast<uint8_t>(at)), "y");
    // count more places: the last reuses the first one's slot.
    for (int i = 1; i <= c.count; ++i) c.put(4, 10 + 8 * i, "z");
    EXPECT_EQ(SlotAt(c.first, c.count, X, Y), -1);
    EXPECT_EQ(SlotAt(c.first, c.count, X, ScaleToScreen(50 + 8 * c.count)), at);
    c.manager(c.alloc + 1);
    *g_screen->overlayFlags = 0;
  }
}

TEST_F(BoxedFields, MoneyFieldCoversTheOldAmount) {
  MoneyText(1);
  PutMoneyText(4, 10, "9999");  // X 44, Y 70
  const TEXTSLOT t = Slot(0x20000001);
  EXPECT_EQ(t.x, 44);
  EXPECT_EQ(t.y, 70);
  EXPECT_EQ(t.s, 10);
  EXPECT_EQ(Flags(), 0x20000000u);
  EXPECT_TRUE(IsColour(kSurfBack, 44 + 43, 70, 130, 0, 0));
  // Paint burned the digits in; a shorter amount still covers them.
  RECT r;
  FillRect(Back(), SetRect(&r, 44, 70, 88, 90), 255, 255, 255);
  PutMoneyText(4, 10, "5");
  EXPECT_STREQ(MoneyText(0), "5");
  EXPECT_TRUE(IsColour(kSurfBack, 44 + 43, 89, 130, 0, 0));
  EXPECT_TRUE(IsColour(kSurfBack, 88, 80, 0, 0, 0));
  PutMoneyText(4, 10, "123456");
  EXPECT_STREQ(MoneyText(0), "1234");
}

TEST_F(BoxedFields, StaffRollPlacesAndScrolls) {
  StaffRollTexts(70);
  StaffRollTexts(72);  // cleared before a roll: the ring restarts at row 0
  TextStaffRoll(0, 0, "first");
  const int first = SlotAt(0x400001, 70, 200, 500);
  ASSERT_EQ(first, 0);
  EXPECT_STREQ(StaffRollTexts(0), "first");
  EXPECT_EQ(Slot(0x400001).s, 9);
  TextStaffRoll(0, 20, "second");
  EXPECT_EQ(Slot(0x400002).y, 525);
  const std::string tooLong(70, 'T');
  TextStaffRoll(0, 40, tooLong.c_str());
  EXPECT_NE(Boxes().find("TextStaffRoll 文字數量超過"), std::string::npos);
  EXPECT_EQ(StaffRollRing(), 2);
  for (int i = 2; i < 70; ++i) TextStaffRoll(0, 20 * i, "line");
  EXPECT_EQ(Slot(0x400046).y, 2225);
  EXPECT_EQ(StaffRollRing(), 0);
  // Cleared again: the line at row 0 lands at y 500, on the slot there.
  StaffRollTexts(72);
  TextStaffRoll(0, 0, tooLong.substr(0, 69).c_str());
  EXPECT_EQ(std::strlen(StaffRollTexts(0)), 69u);
  // Put again before scrolling: each line still takes the next slot.
  TextStaffRoll(0, 20, "again");
  EXPECT_EQ(std::strlen(StaffRollTexts(0)), 69u);
  EXPECT_STREQ(StaffRollTexts(1), "again");
  EXPECT_EQ(StaffRollRing(), 2);
  StaffRollTexts(70);
  std::memcpy(StaffRollTexts(2), "kept", 5);
  TextStaffRoll(0, 0, tooLong.c_str());  // in allocate mode no restart; ring 2 is at 550
  EXPECT_NE(Boxes().find("文字數量！"), std::string::npos);
  EXPECT_EQ(std::strlen(StaffRollTexts(2)), 70u);
  // Scrolling in roll mode: 5 pixels a step for all 70, stopping at 280.
  StaffRollTexts(72);
  ScrollStaffRollSlots();
  EXPECT_EQ(Flags() & 0x400000, 0x400000u);
  EXPECT_EQ(Slot(0x400001).y, 495);
  EXPECT_EQ(Slot(0x400046).y, 2220);
  int steps = 1;
  while (Slot(0x400046).y > 280 && steps < 1000) {
    ScrollStaffRollSlots();
    ++steps;
  }
  EXPECT_EQ(Slot(0x400046).y, 280);
  ScrollStaffRollSlots();
  EXPECT_EQ(Slot(0x400046).y, 280);
  EXPECT_TRUE(IsColour(kSurfBack, 100, 0, 0, 0, 0));
  // Cleared again: the line at row 0 lands at y 500 again.
  StaffRollTexts(72);
  TextStaffRoll(0, 0, "restart");
  EXPECT_EQ(SlotAt(0x400001, 70, 200, 500), 0);
}

TEST_F(BoxedFields, WaitIconPlaceDrawErase) {
  sampledata::RgbImage icon = qvtest::Plain(28, 16, 200, 10, 20);
  icon.Fill(0, 0, 4, 16, 0, 255, 0);  // a transparent strip
  qvtest::PictureFolder folder(qvtest::Numbered({{192, icon}}), "waiticon");
  RECT r;
  FillRect(Back(), SetRect(&r, 0, 0, 0, 0), 7, 7, 7);
  FillRect(g_screen->pixels[kSurfSprite], &r, 0, 255, 0);
  g_spriteUnion = RECT{};
  EXPECT_EQ(WaitIconAll(10, 100, 3), 1u);
  EXPECT_TRUE(WaitIconLoaded());
  WaitIconAll(10, 100, 0);  // (100, 175)
  EXPECT_EQ(g_spriteUnion.left, 100);
  EXPECT_EQ(g_spriteUnion.bottom, 191);
  EXPECT_TRUE(IsColour(kSurfBackup, 100, 175, 7, 7, 7));
  WaitIconAll(10, 100, 1);
  EXPECT_TRUE(IsColour(kSurfSprite, 104, 175, 200, 10, 20));
  EXPECT_TRUE(IsColour(kSurfSprite, 100, 175, 0, 255, 0));
  EXPECT_TRUE(IsColour(kSurfSprite, 127, 190, 200, 10, 20));
  EXPECT_TRUE(IsColour(kSurfSprite, 128, 190, 0, 255, 0));
  WaitIconAll(10, 100, 2);
  EXPECT_TRUE(IsColour(kSurfSprite, 104, 175, 0, 255, 0));
  WaitIconAll(10, 100, 4);
  EXPECT_FALSE(WaitIconLoaded());
  // Drawn at the screen's corner: held inside the surface (ASan).
  WaitIconAll(0, 0, 3);
  WaitIconAll(79, 440, 0);
  WaitIconAll(79, 440, 1);
  WaitIconAll(0, 0, 4);
}

TEST_F(BoxedFields, WaitIconWithoutItsPicture) {
  qvtest::PictureFolder folder({qvtest::Png(qvtest::Plain(4, 1, 1, 1, 1))}, "noicon");
  EXPECT_EQ(WaitIconAll(10, 100, 3), 0u);
  EXPECT_NE(Boxes().find("WaitIconAll GetPNGCHUNKtoHIBMP失敗"), std::string::npos);
  EXPECT_FALSE(WaitIconLoaded());
  WaitIconAll(10, 100, 1);  // nothing loaded: nothing drawn
}

}  // namespace
