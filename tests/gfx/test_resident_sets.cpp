/*
 * Drives five sets of resident pictures, MNAll, MemoriAll, MCAll, SLIconAll and MushaAll, through
 * entry points whose command argument chooses between loading, putting and releasing. The fixture
 * supplies numbered pictures built from cells that differ in red, so a test can put something on
 * the back page and tell from one pixel which cell arrived. A set must be loaded with command 1
 * before a put draws, and misuse shows in message boxes, return values or an unchanged page.
 * Loaded sets outlast the call that loaded them, so they are released after a test.
 */
#include <gtest/gtest.h>

#include "base/surfaces.h"
#include "base/timer.h"
#include "gfx/resident_sets.h"
#include "picture_fixture.h"

using qvtest::BoxTexts;
using qvtest::Numbered;
using qvtest::PictureFolder;
using qvtest::Plain;
using qvtest::Rgb;
using sampledata::RgbImage;

namespace {

// A sheet of cells cellW wide whose cell k is red 10 (k + 1).
RgbImage CellSheet(uint32_t w, uint32_t h, uint32_t cellW) {
  RgbImage im(w, h);
  // The sheet may end in a cell cut short by its edge: 352 wide with cells of 50 ends in cell 7,
  // two pixels wide.
  for (uint32_t k = 0; k * cellW < w; ++k)
    im.Fill(k * cellW, 0, std::min(w, (k + 1) * cellW), h, static_cast<uint8_t>(10 * (k + 1)), 50, 50);
  return im;
}
// Must match the fill in CellSheet. The byte holds cells up to 24 (red 250); cell 25 would wrap
// from 260 to 4.
uint8_t CellRed(int cell) { return static_cast<uint8_t>(10 * (cell + 1)); }
// The glyph cell of a digit: 1..9 in cells 0..8, 0 in cell 9.
int Digit(int d) { return d == 0 ? 9 : d - 1; }

class ResidentSetTest : public qvtest::ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    // Only the pictures are provided here. No set is loaded yet, so a test can also start from the
    // unloaded state.
    folder_ = std::make_unique<PictureFolder>(Numbered({
        {6, CellSheet(140, 15, 10)},
        {7, CellSheet(720, 19, 60)},
        {8, CellSheet(352, 20, 50)},
        {9, CellSheet(500, 53, 50)},
        {164, CellSheet(160, 40, 40)},
        {195, Plain(140, 20, 1, 95, 1)},
        {196, Plain(92, 20, 1, 96, 1)},
        {197, Plain(92, 20, 1, 97, 1)},
        {198, Plain(80, 18, 1, 98, 1)},
        {199, CellSheet(440, 280, 40)},
        {200, Plain(440, 280, 200, 0, 0)},
        {201, CellSheet(160, 110, 40)},
        {202, Plain(160, 110, 0, 0, 200)},
        {308, CellSheet(140, 15, 10)},
        {309, CellSheet(140, 15, 10)},
    }));
  }
  void TearDown() override {
    MNAll(0, 0, 0, 0, 2);
    MemoriAll(0, 0, 2);
    // MCAll opens a box when told to release a set that is not loaded, hence the check; the sheet
    // is null after a failed load.
    if (g_mcDigitSheet) MCAll(0, 0, 0, 2);
    SLIconAll(0, 0, 0, 2);
    // MushaAll releases with command 4, not 2, which draws a band.
    MushaAll(0, 0, 0, 4, 0);
  }
  static uint8_t Red(int x, int y) { return At(kSurfBack, x, y)[0]; }
  std::unique_ptr<PictureFolder> folder_;
};

constexpr Rgb kBlueBox = {31, 116, 167};

TEST_F(ResidentSetTest, MNAllLayouts) {
  MNAll(0, 0, 0, 0, 1);
  // Column 8, row 0: X 80, Y 50; the plain origin is (90, 52).
  struct Case {
    uint16_t value;
    int16_t style;
    std::vector<std::pair<int, int>> glyphs;  // x, cell
    std::vector<std::pair<int, Rgb>> plain;   // x on row 51, the box's top above the glyphs
  };
  // Style 0 is a whole number: 7 puts one glyph at 110 in a box over 90..129, and 10000 puts five
  // from 90. Style 1 sets cell 12, the decimal mark, before the last digit, so 123 reads 12.3 and
  // 40 reads 4.0.
  const Case cases[] = {
      {7, 0, {{110, Digit(7)}}, {{90, kBlueBox}, {129, kBlueBox}, {130, {1, 2, 3}}}},
      {0, 0, {{110, Digit(0)}}, {}},
      {10000, 0, {{90, Digit(1)}, {100, 9}, {110, 9}, {120, 9}, {130, 9}}, {{145, kBlueBox}, {150, {1, 2, 3}}}},
      {123, 1, {{100, Digit(1)}, {110, Digit(2)}, {120, 12}, {130, Digit(3)}}, {{90, kBlueBox}, {139, kBlueBox}}},
      {40, 1, {{100, Digit(4)}, {110, 12}, {120, Digit(0)}}, {{90, {1, 2, 3}}, {130, {1, 2, 3}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << " style " << c.style);
    // A fresh background per case, or the wider box of 10000 would still show under the next one.
    // Its red of 1 matches no cell, as those are multiples of 10.
    FillSurface(kSurfBack, 1, 2, 3);
    MNAll(8, 0, c.value, c.style, 3);
    for (auto [x, cell] : c.glyphs) EXPECT_EQ(Red(x, 52), CellRed(cell)) << "x " << x;
    for (auto [x, rgb] : c.plain) EXPECT_EQ(At(kSurfBack, x, 51), rgb) << "x " << x;
  }
  EXPECT_TRUE(BoxTexts().empty());
  FillSurface(kSurfBack, 1, 2, 3);
  const auto before = Copy(kSurfBack);
  // Style 1 needs at least two digits, one on each side of the mark; 5 is refused with a box and
  // draws nothing.
  MNAll(8, 0, 5, 1, 3);
  EXPECT_EQ(Copy(kSurfBack), before);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"MiniNumAll 小數點１桁"});
  // With sign: a box from (80, 50), the sign cell at X - 10, digits from X.
  MNAll(8, 0, 7, 2, 3);
  EXPECT_EQ(Red(70, 50), CellRed(11));
  EXPECT_EQ(Red(100, 50), CellRed(Digit(7)));
  EXPECT_EQ(At(kSurfBack, 80, 50), (Rgb{170, 120, 120}));
}

TEST_F(ResidentSetTest, SecondLoadsAndUnloadedPuts) {
  MNAll(0, 0, 7, 0, 3);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"MNAll 未載入的PUT"});
  // Drops the box just checked, since the next comparison takes the whole list.
  qvtest::ResetHeadless();
  const auto before = Copy(kSurfBack);
  // Without a load the sets answer differently: MemoriAll and MCAll just draw nothing, SLIconAll
  // returns 0 and opens a box, MushaAll returns 0 without one.
  MemoriAll(0, 0, 3);
  MCAll(0, 0, 5, 6);
  EXPECT_EQ(SLIconAll(0, 0, 1, 3), 0);
  EXPECT_EQ(MushaAll(0, 0, 1, 3, 0), 0);
  EXPECT_EQ(Copy(kSurfBack), before);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"SLIconAll 未載入的PUT"});

  qvtest::ResetHeadless();
  MNAll(0, 0, 0, 0, 1);
  MemoriAll(0, 0, 1);
  MCAll(0, 0, 0, 1);
  EXPECT_EQ(SLIconAll(0, 0, 0, 1), 1);
  EXPECT_EQ(MushaAll(0, 0, 0, 1, 0), 1);
  EXPECT_TRUE(BoxTexts().empty());
  // A second load is refused while the first is still held. The list keeps the order of the calls,
  // and MushaAll adds no text to it, only its return of 0.
  MNAll(0, 0, 0, 0, 1);
  MemoriAll(0, 0, 1);
  MCAll(0, 0, 0, 1);
  EXPECT_EQ(SLIconAll(0, 0, 0, 1), 0);
  EXPECT_EQ(MushaAll(0, 0, 0, 1, 0), 0);
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"MNAll ２重載入", "MAAll ２重載入", "MCAll ２重①みЭ",
                                                  "SLIconAll ２重載入"}));
}

TEST_F(ResidentSetTest, FailedLoadLeavesNothingBehind) {
  // The new archive holds picture 6 alone, so a load that needs further pictures fails part of the
  // way through.
  folder_->WriteFile("data/qv1.dat", sampledata::BuildArchive(Numbered({{6, CellSheet(140, 15, 10)}})));
  MCAll(0, 0, 0, 1);
  EXPECT_EQ(BoxTexts().back(), "MCAll file2開啟失敗");
  EXPECT_EQ(g_mcDigitSheet, nullptr);
  qvtest::ResetHeadless();
  // The release finds nothing to free and says so, which shows that the failed load did not count
  // as loaded.
  MCAll(0, 0, 0, 2);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"MCAll 未確保記憶體的開放"});
}

TEST_F(ResidentSetTest, CalendarGlyphs) {
  MCAll(0, 0, 0, 1);
  MCAll(0, 0, 7, 6);
  EXPECT_EQ(Red(112, 90), CellRed(6));
  FillSurface(kSurfBack, 1, 2, 3);
  // Two digits: the 3 begins at x 88, with 87 still background, and the 0 is read at 131. Days use
  // cell digit - 1, with 0 in cell 9.
  MCAll(0, 0, 30, 6);
  EXPECT_EQ(Red(88, 90), CellRed(2));
  EXPECT_EQ(Red(131, 90), CellRed(9));
  EXPECT_EQ(Red(87, 90), 1);
  MCAll(8, 0, 3, 4);  // month 3 at (80, 50)
  EXPECT_EQ(Red(80, 50), CellRed(2));
  // Command 3 writes the year in steps of 10 pixels, so the digits of 1660 stand at 80, 90, 100
  // and 110.
  MCAll(8, 0, 1660, 3);
  EXPECT_EQ(Red(80, 50), CellRed(Digit(1)));
  EXPECT_EQ(Red(90, 50), CellRed(Digit(6)));
  EXPECT_EQ(Red(110, 50), CellRed(Digit(0)));
  // Out of range: nothing from outside the sheets.
  FillSurface(kSurfBack, 1, 2, 3);
  const auto before = Copy(kSurfBack);
  // A month is drawn from cell month - 1, so 0 would ask for cell -1 and 13 for a thirteenth cell.
  // Days 0 and 32 are ignored in the same way.
  for (uint16_t month : {0, 13}) MCAll(8, 0, month, 4);
  MCAll(8, 0, 7, 5);
  MCAll(0, 0, 0, 6);
  MCAll(0, 0, 32, 6);
  EXPECT_EQ(Copy(kSurfBack), before);
}

TEST_F(ResidentSetTest, MiniStringDate) {
  MCAll(0, 0, 0, 1);
  MiniString(0, 0, 0, "1660/05/04");
  const int cells[10] = {Digit(1), Digit(6), Digit(6), Digit(0), 10, Digit(0), Digit(5), 10, Digit(0), Digit(4)};
  // Ten characters at 10 pixels each from x 10; the slash is cell 10, right after the digits.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(Red(10 + 10 * i, 70), CellRed(cells[i])) << i;
  // A letter, a short string and an empty one. The pixel at x 30 belongs to the third character,
  // which is a good digit in "1660/0", so a string of the wrong length is dropped whole.
  for (const char* bad : {"16x0/05/04", "1660/0", ""}) {
    SCOPED_TRACE(bad);
    MiniString(0, 0, 0, bad);
    EXPECT_EQ(At(kSurfBack, 30, 70), (Rgb{255, 255, 255})) << "white box, no glyph";
  }
  MiniString(0, 0, 1, "1660/05/04");
  // The list holds this one text, so the malformed strings above opened no box.
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"MiniString 黑色以外的指定"});
}

TEST_F(ResidentSetTest, SaveIconsTintThroughTheKey) {
  // Icon 2 (cells at 40..79) with a key-green pixel at its top-left.
  RgbImage sheet = CellSheet(160, 40, 40);
  sheet.Set(40, 0, 0, 255, 0);
  folder_->WriteFile("data/qv1.dat", sampledata::BuildArchive(Numbered({{164, sheet}})));
  FillSurface(kSurfBackup, 100, 100, 100);
  ASSERT_EQ(SLIconAll(0, 0, 0, 1), 1);
  ASSERT_EQ(SLIconAll(0, 0, 2, 3), 1);
  // The key pixel takes its colour from the backup page: 177 and 50 are what grey 100 gives when
  // mixed evenly with (255, 0, 255), 355 / 2 and 100 / 2.
  EXPECT_EQ(At(kSurfBack, 0, 50), (Rgb{177, 50, 177}));
  EXPECT_EQ(At(kSurfBack, 1, 50), (Rgb{CellRed(1), 50, 50}));
  ASSERT_EQ(SLIconAll(8, 0, 9, 3), 1);
  EXPECT_EQ(At(kSurfBack, 80, 50), (Rgb{CellRed(2), 50, 50})) << "other icons take 80..119";
}

TEST_F(ResidentSetTest, MushaTilesAndCrossFade) {
  ASSERT_EQ(MushaAll(0, 0, 0, 1, 0), 1);
  // 0x42 is 66, so 66 itself is already refused.
  EXPECT_EQ(MushaAll(0, 0, 66, 3, 0), 0);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"66>0x42"});
  EXPECT_EQ(MushaAll(100, 100, 7, 3, 0), 1);
  EXPECT_EQ(Red(100, 100), CellRed(1)) << "tile 7: sheet column 1, row 0";
  EXPECT_EQ(MushaAll(100, 200, 0, 3, 0), 1);
  EXPECT_EQ(Red(100, 200), 1) << "tile 0 draws nothing";
  EXPECT_EQ(MushaAll(300, 300, 4, 2, 0), 1);
  EXPECT_EQ(Red(300, 313), CellRed(1)) << "band 0 drawn 13 lower";
  EXPECT_EQ(Red(300, 312), 1);

  FillSurface(kSurfBack, 0, 0, 0);
  // Command 5 sets the cross-fade up, slot 4 marks it as running, and command 7 then advances it
  // by one step a call. The tenth step returns 0 and clears the slot.
  MushaAll(0, 0, 0, 5, 0);
  SetEffectSlot(1, 4);
  for (int step = 1; step <= 9; ++step) ASSERT_EQ(MushaAll(0, 0, 0, 7, 0), 1) << step;
  EXPECT_EQ(MushaAll(0, 0, 0, 7, 0), 0);
  EXPECT_EQ(GetEffectSlot(4), 0);
  // Pair B's tiles went into the backup page; the back buffer equals it.
  EXPECT_EQ(At(kSurfBack, 32, 106), At(kSurfBackup, 32, 106));
  // (32, 106) and (511, 505) are opposite corners of an area of 480 x 400 pixels; column 512 lies
  // outside it and stays black.
  EXPECT_EQ(At(kSurfBack, 511, 505), At(kSurfBackup, 511, 505));
  EXPECT_EQ(At(kSurfBack, 512, 505), (Rgb{0, 0, 0}));
  EXPECT_EQ(MushaAll(0, 0, 0, 4, 0), 1);
  // Releasing twice just returns 0, so the call in TearDown does no harm after this test.
  EXPECT_EQ(MushaAll(0, 0, 0, 4, 0), 0);
}

}  // namespace
