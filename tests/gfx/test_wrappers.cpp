/*
 * Exercises the thin drawing wrappers, the setters for positions and indexes, the calendar redraw
 * and the loading of the ending text. Tests fill a cel bank with small records whose bytes are
 * known, call a wrapper and look for those bytes in the planes. Where only the drawing requests
 * matter, they compare the calls noted by the recorders that the fixture installs.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/app_globals.h"
#include "gfx/kind_recorder.h"
#include "gfx/planar_fixture.h"
#include "gfx/wrappers.h"
#include "sampledata.h"
#include "sim/figure.h"
#include "sim/calendar.h"
#include "ui/calendar_panel.h"

namespace {

class Wrappers : public qvtest::PlanarFixture {
 protected:
  void SetUp() override {
    qvtest::PlanarFixture::SetUp();
    qvtest::InstallRecorders();
    qvtest::RecordedCalls().clear();
  }
  void TearDown() override {
    // Undone in reverse order: the real calls come back before the planar fixture is torn down.
    qvtest::RestoreCalls();
    qvtest::PlanarFixture::TearDown();
  }
};

TEST_F(Wrappers, MaskedPartIsAndThenOr) {
  SelectCelBank(3);
  ClearCelList();
  // Record 0 is the mask and record 1 the picture, with two bytes, one per row, for each plane in
  // turn.
  AddRecord(kCelPackedData, 0, 0, 1, 2, sampledata::PackWords({0xF0, 0x0F}));
  AddRecord(kCelPacked, 0, 0, 1, 2,
            sampledata::PackWords({0x01, 0x10, 0x02, 0x20, 0x03, 0x30, 0x04, 0x40}));
  // The planes start full of ones, so that the clearing done by the mask shows.
  for (int p = 0; p < 4; ++p) std::memset(g_planeVisible[p], 0xFF, 80 * 20);
  PutFrameCel0(6, 9);
  for (int p = 0; p < 4; ++p) {
    // Plane 0 gets 0xFF & 0xF0 | 0x01 = 0xF1 in the first row and 0xFF & 0x0F | 0x10 = 0x1F in the
    // second.
    EXPECT_EQ(V(p, 6, 9), 0xF0 | (p + 1)) << p;
    EXPECT_EQ(V(p, 6, 10), 0x0F | ((p + 1) << 4)) << p;
  }
  // The put mode must be back at 0, or later cels would be combined with the planes instead of
  // replacing them.
  EXPECT_EQ(g_celPutMode, 0);
  EXPECT_EQ(g_celPos.x, 6);
}

TEST_F(Wrappers, PartsGoToTheStoredPosition) {
  SelectCelBank(2);
  ClearCelList();
  std::vector<uint8_t> plain(4);
  for (int i = 0; i < 4; ++i) plain[i] = static_cast<uint8_t>(0x41 + i);
  // Fourteen records, because the panel asks for part 13, counted from 0.
  for (int n = 0; n < 14; ++n) AddRecord(kCelPlain, 3, 4, 1, 1, plain);
  // The position passed in replaces the (3, 4) stored in the record.
  DrawMainPanelKind3(10, 20, 1);  // part 13 of bank 2 at (10, 20)
  EXPECT_EQ(V(0, 10, 20), 0x41);
  EXPECT_EQ(V(3, 10, 20), 0x44);
  g_celPos = {30, 2};
  PutCelPartOffset(0);  // at the position plus the part's own (3, 4)
  // 30 + 3 = 33 and 2 + 4 = 6; plane 1 holds the second byte of the record.
  EXPECT_EQ(V(1, 33, 6), 0x42);
  for (int p = 0; p < 4; ++p) std::memset(g_planeVisible[p], 0, 80 * 30);
  DrawMainPanelKind3(10, 20, 2);  // no cel for 2 and above
  EXPECT_EQ(V(0, 10, 20), 0);
}

TEST_F(Wrappers, IndexSettersAndSlots) {
  SetSidePanelSlot(20, 5, 3);
  EXPECT_EQ(g_celPos.x, 7);
  EXPECT_EQ(g_celPos.y, 5);
  EXPECT_EQ(g_sidePanelSlot, 3);
  SetSidePanelSlot(20, 5, 9);  // out of range: nothing changes
  EXPECT_EQ(g_sidePanelSlot, 3);
  g_figureStage = 4;
  struct Case {
    uint16_t n, index;
  } faces[] = {{30, 17}, {0, 25}, {1, 21}, {2, 1}, {18, 17}};
  for (const auto& c : faces) {
    SetFaceIndex(c.n);
    EXPECT_EQ(g_facePicIndex, c.index) << c.n;
  }
  SelectStagePartFiles(0);
  EXPECT_EQ(g_stagePair, 1);
  SelectStagePartFiles(6);
  EXPECT_EQ(g_stagePair, 3);
  SelectStagePartFiles(12);
  EXPECT_EQ(g_stagePair, 4);
}

TEST_F(Wrappers, RangesThatDrawNothing) {
  // The result is a copy, so two runs can be compared although each one clears the recorder first.
  auto calls = [](void (*draw)(uint16_t, uint16_t, uint16_t), uint16_t n) {
    qvtest::RecordedCalls().clear();
    draw(2, 20, n);
    return qvtest::RecordedCalls();
  };
  EXPECT_TRUE(calls(DrawStatusCardKind14, 0).empty());
  EXPECT_TRUE(calls(DrawStatusCardKind14, 13).empty());
  EXPECT_FALSE(calls(DrawStatusCardKind14, 1).empty());
  EXPECT_TRUE(calls(DrawEventSequence, 13).empty());
  // The instructor face: 0 and 3 draw as 2, 1 as itself.
  EXPECT_EQ(calls(DrawPortraitKind33, 0), calls(DrawPortraitKind33, 2));
  EXPECT_EQ(calls(DrawPortraitKind33, 3), calls(DrawPortraitKind33, 2));
  EXPECT_NE(calls(DrawPortraitKind33, 1), calls(DrawPortraitKind33, 2));
}

// One 1 x 1 plain part per record, its bytes telling the part apart.
void NumberedParts(uint16_t bank, int count) {
  SelectCelBank(bank);
  ClearCelList();
  for (int n = 0; n < count; ++n) {
    // Counts from 1, so that part 0 differs from an empty plane.
    const uint8_t b = static_cast<uint8_t>(n + 1);
    qvtest::PlanarFixture::AddRecord(kCelPlain, 0, 0, 1, 1, {b, b, b, b});
  }
}

TEST_F(Wrappers, DatePanelPutsItsCels) {
  NumberedParts(10, 4);
  // The weekday parts start at 20, so 27 records are enough for weekdays 0 to 6.
  NumberedParts(4, 27);
  g_calendar.weekday = 3;
  g_calendar.season = 2;
  g_calendar.day = 0;
  RedrawCalendar();
  // Part 23 holds the byte 24. Only bank 4 has that many parts, so the redraw must select the bank
  // itself.
  EXPECT_EQ(V(0, 1, 54), 24);                         // weekday part 20 + 3
  EXPECT_EQ(g_planeBase[0][11 * 80 + 36], 2);         // season part 1, full planes
  EXPECT_EQ(g_drawPlanes.plane[0], g_planeVisible[0]);  // and back to the visible ones
}

TEST_F(Wrappers, EndingTextFileGoesToItsRegionOfBankOne) {
  const std::string root = qvtest::MakeTempDir("ochi");
  std::filesystem::create_directories(root + "Data");
  g_baseDir = root;
  uint8_t* bank = g_celBankBase[1];
  // The filler makes both the zeroing of the region and any write outside it visible.
  std::memset(bank, 0xCC, g_celBankSize[1]);
  EXPECT_EQ(LoadOchiTextFile(), 1u);  // missing
  EXPECT_EQ(bank[kOchiTextOffset], 0);
  // The stream is a temporary, closed at the end of the statement, so the text is on disk before
  // the load.
  std::ofstream(root + "Data/OCHITEXT.TXT") << "ABC";
  EXPECT_EQ(LoadOchiTextFile(), 0u);
  EXPECT_EQ(bank[kOchiTextOffset], 'A');
  // The zero after the text ends it; the byte before the region keeps its filler.
  EXPECT_EQ(bank[kOchiTextOffset + 3], 0);
  EXPECT_EQ(bank[kOchiTextOffset - 1], 0xCC);
  // One byte more than the region holds: the file is refused, with a box that names it.
  std::ofstream(root + "Data/OCHITEXT.TXT") << std::string(kOchiTextSize + 1, 'x');
  // Leaves only the box of the next load to count.
  qvtest::Host().boxes.clear();
  EXPECT_EQ(LoadOchiTextFile(), 1u);
  ASSERT_EQ(qvtest::Host().boxes.size(), 1u);
  EXPECT_NE(qvtest::Host().boxes[0].text.find("OCHITEXT.TXT"), std::string::npos);
  EXPECT_EQ(bank[kOchiTextOffset], 0);  // zeroed, nothing half-read
  EXPECT_EQ(bank[kOchiTextOffset + kOchiTextSize], 0xCC);
  // There but no file: the line says why.
  std::filesystem::remove(root + "Data/OCHITEXT.TXT");
  // A directory under the file's name exists but cannot be read as a file, which leads to the
  // message with the system's reason. The file has to be removed first to free the name.
  std::filesystem::create_directory(root + "Data/OCHITEXT.TXT");
  testing::internal::CaptureStderr();
  EXPECT_EQ(LoadOchiTextFile(), 1u);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "qv1: " + root + "Data/OCHITEXT.TXT: unreadable: Is a directory\n");
  // The base directory is global and would otherwise point later tests at this temporary folder.
  g_baseDir.clear();
}

}  // namespace
