/*
 * Checks the store behind the text puts: how sparse slot ids map to a dense table of records, what
 * storing and reading a record keeps, and how the groups of text buffers answer their op codes.
 * Setting and getting use the same id mapping, so two ids with one index share a record. A group
 * manager takes a single byte, which is either a buffer index or an operation, and its buffers can
 * be fetched between the allocate and free operations.
 */
#include <cstring>

#include "platform/big5.h"
#include "ui_fixture.h"

namespace {

using TextSlots = TextFixture;

TEST_F(TextSlots, IdToIndexAtEveryRangeBoundary) {
  struct Case {
    TextSlotId id;
    int index;
  };
  // The index continues where the previous range ended, with exceptions: 0x10001 to 0x10027 give
  // 133 to 171, but 0x10028 goes on at 522. Ids 4, 8 and 16 have the same indices as 0x4000003F to
  // 0x40000041. -1 marks an id without a record.
  const Case cases[] = {
      {0, -1}, {1, 0}, {2, -1}, {0x40000000, -1}, {0x40000001, 1}, {0x4000003E, 62},
      {0x4000003F, 63}, {0x40000040, 64}, {0x40000041, 65}, {0x40000042, -1}, {4, 63}, {8, 64},
      {16, 65}, {63, -1}, {64, 66}, {67, 69}, {68, -1}, {128, 70}, {256, 71}, {512, -1},
      {513, 72}, {518, 77}, {519, -1}, {1025, 78}, {1029, 82}, {1030, -1}, {2049, 83},
      {2064, 98}, {4097, 99}, {4112, 114}, {8193, 115}, {8208, 130}, {16384, 131},
      {32768, 132}, {0x10001, 133}, {0x10027, 171}, {0x10028, 522}, {0x10050, 562}, {0x10051, -1},
      {0x20001, 172}, {0x20027, 210}, {0x20028, 563}, {0x20050, 603}, {0x20051, -1}, {0x40001, 211}, {0x40007, 217}, {0x40008, -1}, {0x80001, 218},
      {0x80020, 249}, {0x100001, 250}, {0x100018, 273}, {0x200001, 274}, {0x200005, 278},
      {0x800001, 279}, {0x800002, 280}, {0x400001, 281}, {0x400046, 350}, {0x400047, -1},
      {0x1000001, 351}, {0x100000A, 360}, {0x2000001, 361}, {0x2000046, 430},
      {0x4000001, 431}, {0x400003C, 490}, {0x8000001, 491}, {0x800000A, 500},
      {0x10000001, 501}, {0x10000014, 520}, {0x10000015, -1}, {0x20000001, 521},
      {0x20000002, -1}, {0x7FFFFFFF, -1}, {0x80000000, -1}, {0x80000001, -1}, {0xFFFFFFFF, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(TextSlotIndex(c.id), c.index) << std::hex << c.id;
}

TEST_F(TextSlots, SetAndGetKeepTheSevenBytesAndSignedPosition) {
  PutSlot(0x80005, 1, 2, 3, 4, 5, 6, 7, -10, -20);
  // Planted between two equal puts, so that a store which overwrote the whole record instead of
  // its fields would show.
  g_textSlots[TextSlotIndex(0x80005)].spare = 0xAA;
  PutSlot(0x80005, 1, 2, 3, 4, 5, 6, 7, -10, -20);
  const TEXTSLOT t = Slot(0x80005);
  EXPECT_EQ(t.faceR, 1);
  EXPECT_EQ(t.faceB, 3);
  EXPECT_EQ(t.shadowR, 4);
  EXPECT_EQ(t.shadowB, 6);
  EXPECT_EQ(t.s, 7);
  EXPECT_EQ(t.spare, 0xAA);  // never written
  EXPECT_EQ(t.x, -10);
  EXPECT_EQ(t.y, -20);
}

// Ids 16 and 0x40000041 both map to index 65, so a write through one is read through the other:
// first x 111 by the keyboard id, then the years move the record to 160, 331.
TEST_F(TextSlots, SharedRecordsOfTheKeyboardAndTheFields) {
  PutSlot(0x40000041, 9, 9, 9, 9, 9, 9, 3, 111, 222);
  EXPECT_EQ(Slot(16).x, 111);
  PutNewGameYears();  // nothing allocated: no effect
  NewGameTexts(6);
  PutNewGameYears();
  EXPECT_EQ(Slot(0x40000041).x, 160);
  EXPECT_EQ(Slot(0x40000041).y, 331);
}

TEST_F(TextSlots, UnmappedIdsAreQuietOnSetAndReportedOnGet) {
  SetMyText(0xFFFFFFFF, 0xFFFFFF, 5, 5, 3);
  EXPECT_TRUE(qvtest::Host().boxes.empty());
  PutSlot(1, 7, 0, 0, 0, 0, 0, 0, 1, 2);
  // 0x99 has no record. The getter reports the id in hex in a message box and answers with the
  // record at index 0, hence the face red of 7 stored under id 1.
  const TEXTSLOT t = Slot(0x99);
  EXPECT_NE(Boxes().find("GetMyText未設定 99"), std::string::npos);
  EXPECT_EQ(t.faceR, 7);  // slot 0's record
  // A slot never stored reads all zero.
  EXPECT_EQ(Slot(0x80010).s, 0);
  EXPECT_EQ(Slot(0x80010).x, 0);
}

TEST_F(TextSlots, MenuTextModeStoresAndAnswers) {
  EXPECT_GE(MenuTextMode(240), 20);  // no item lit at start
  // 3 is stored, while 240 reads without storing, so the next call still answers 3.
  EXPECT_EQ(MenuTextMode(3), 3);
  EXPECT_EQ(MenuTextMode(240), 3);
  MenuTextMode(0xFF);
}

// bytes counts the NUL. alloc, free and clear are op codes, and bit is the whole overlay word
// after allocation, 0 where it raises nothing.
struct GroupCase {
  const char* name;
  char* (*manager)(uint8_t);
  int buffers;
  int bytes;
  uint8_t alloc, free, clear;
  uint32_t bit;
};

TEST_F(TextSlots, GroupOps) {
  const GroupCase cases[] = {
      {"prologue", ProloguePageTexts, 4, 65, 4, 6, 5, 0x40},
      {"narration", NarrationTexts, 5, 65, 5, 7, 6, 0x200000},
      {"menu items", MenuItemTexts, 20, 41, 20, 21, 22, 0x80},
      {"calendar", CalendarGridTexts, 4, 61, 4, 5, 6, 0x100},
      {"param values", ParamValueTexts, 5, 7, 5, 6, 7, 0},
      {"stat sub values", StatSubValueTexts, 16, 7, 16, 17, 18, 0},
      {"param numbers", ParamNumberTexts, 12, 7, 16, 17, 18, 0},
      {"param labels", ParamLabelTexts, 3, 7, 3, 4, 5, 0},
      {"stat values", StatValueTexts, 16, 13, 16, 17, 18, 0},
      {"item numbers", ItemNumberTexts, 39, 13, 39, 40, 41, 0},
      {"item cells", ItemCellTexts, 39, 25, 39, 40, 41, 0},
      {"main window", MainWindowTexts, 7, 51, 7, 8, 9, 0},
      {"schedule", ScheduleTexts, 32, 1024, 32, 33, 34, 0},
      {"bracket", BracketNameTexts, 24, 19, 24, 25, 26, 0},
      {"map labels", MapLabelTexts, 2, 31, 2, 3, 4, 0},
      {"plates", PlateTexts, 10, 21, 10, 11, 12, 0},
      {"table A", TableTextsA, 70, 5, 70, 71, 72, 0},
      {"table digits", TableDigitTexts, 60, 5, 60, 61, 62, 0},
      {"table numbers", TableNumberTexts, 10, 5, 10, 11, 12, 0},
      {"table words", TableWordTexts, 20, 7, 20, 21, 22, 0},
      {"money", MoneyText, 1, 5, 1, 2, 3, 0},
      {"staff roll", StaffRollTexts, 70, 71, 70, 71, 72, 0},
  };
  for (const GroupCase& c : cases) {
    SCOPED_TRACE(c.name);
    *g_screen->overlayFlags = 0;
    EXPECT_EQ(c.manager(0), nullptr);
    // Allocation itself returns null; a buffer has to be fetched by its index in a further call.
    EXPECT_EQ(c.manager(c.alloc), nullptr);
    EXPECT_EQ(Flags(), c.bit);
    for (int i = 0; i < c.buffers; ++i) {
      char* b = c.manager(static_cast<uint8_t>(i));
      ASSERT_NE(b, nullptr);
      // New buffers hold spaces up to the NUL, so strlen gives bytes - 1: 64 for the prologue's
      // 65.
      EXPECT_EQ(std::strlen(b), static_cast<size_t>(c.bytes - 1));
      EXPECT_EQ(b[0], ' ');
    }
    // Any op that gets no buffer and is none of the three returns 0.
    for (int op = c.buffers; op < 256; ++op) {
      // These three would change the group while it is being probed. For the parameter numbers the
      // probe starts at 12, and 12 to 15 answer null although allocation is op 16.
      if (op == c.alloc || op == c.free || op == c.clear) continue;
      EXPECT_EQ(c.manager(static_cast<uint8_t>(op)), nullptr) << "op " << op;
    }
    std::memcpy(c.manager(0), "AB", 2);
    // Clearing writes spaces but keeps the buffers; freeing takes them away.
    c.manager(c.clear);
    EXPECT_EQ(c.manager(0)[0], ' ');
    c.manager(c.free);
    EXPECT_EQ(c.manager(0), nullptr);
    EXPECT_EQ(c.manager(200), nullptr);
  }
}

TEST_F(TextSlots, GroupOddities) {
  // The parameter title answers any other op with its buffer.
  ParamTitleText(1);
  EXPECT_NE(ParamTitleText(0), nullptr);
  EXPECT_EQ(ParamTitleText(77), ParamTitleText(0));
  // The parameter numbers own 12 buffers though they allocate with 16.
  ParamNumberTexts(16);
  EXPECT_NE(ParamNumberTexts(11), nullptr);
  EXPECT_EQ(ParamNumberTexts(12), nullptr);
  // The new-game group: six rows and the single fields at their ops.
  NewGameTexts(6);
  // 0x3D is 1 + 4 + 8 + 16 + 32; the mask leaves other bits unchecked.
  EXPECT_EQ(Flags() & 0x4000003D, 0x4000003Du);
  const int sizes[][2] = {{0, 49}, {5, 49}, {8, 13}, {9, 17}, {10, 51}, {12, 7}, {13, 7}, {14, 17}};
  for (auto [op, bytes] : sizes) {
    ASSERT_NE(NewGameTexts(static_cast<uint8_t>(op)), nullptr) << op;
    EXPECT_EQ(std::strlen(NewGameTexts(static_cast<uint8_t>(op))), static_cast<size_t>(bytes - 1)) << op;
  }
  EXPECT_EQ(NewGameTexts(6), nullptr);
  EXPECT_EQ(NewGameTexts(15), nullptr);
  // Allocating again keeps the texts already there.
  std::memcpy(NewGameTexts(0), "KEEP", 4);
  NewGameTexts(6);
  EXPECT_EQ(std::strncmp(NewGameTexts(0), "KEEP", 4), 0);
  // Op 11 frees the group, so the size table above has no row for it.
  NewGameTexts(11);
  EXPECT_EQ(NewGameTexts(0), nullptr);
  // The staff roll's mode follows allocation and clearing.
  StaffRollTexts(70);
  EXPECT_EQ(g_staffRollMode, 0);
  *g_screen->overlayFlags |= 0x400000;
  StaffRollTexts(72);
  EXPECT_EQ(g_staffRollMode, 1);
  EXPECT_EQ(Flags() & 0x400000, 0u);
}

}  // namespace
