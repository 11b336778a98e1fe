#include <string>
#include <vector>

#include "app/app_globals.h"
#include "base/pump.h"
#include "base/timer.h"
#include "platform/big5.h"
#include "sim/sinks.h"
#include "sim/stat_engine.h"
#include "ui/panel_fixture.h"
#include "ui/param_list.h"
#include "ui/schedule_grid.h"
#include "ui/stat_list.h"

namespace {

class StatList : public PanelFixture {
 protected:
  void SetUp() override {
    PanelFixture::SetUp();
    SetStatListFirst(0);
  }
  void TearDown() override {
    SetStatChangeSink(nullptr);
    PanelFixture::TearDown();
  }
  static uint16_t Rows() { return g_statRows; }
  static int ShownRows() {
    int n = 0;
    for (uint32_t r = 0; r < g_statCount; ++r) n += StatWord(Rows(), r, 5) & 1;
    return n;
  }
  // The value text put for row (column x + 9 of the list at column x).
  static std::string ValueAt(int32_t x, int32_t rowY) {
    const int i = FindSlotAt(8193, 16, PutX(x + 9), ScaleToScreen(rowY + 42));
    return i < 0 ? "" : StatSubValueTexts(static_cast<uint8_t>(i));
  }
};

TEST_F(StatList, ThePlaceIsClampedUntilTheRowsFit) {
  struct Case {
    uint16_t y, count, first;
    uint16_t wantFirst, wantCount;
  } const cases[] = {
      {20, 14, 13, 1, 14},  // 13, 9, 5, 1: each pass moves up by the overshoot
      {0, 5, 16, 3, 5},     {10, 4, 65535, 1, 4},
      {0, 18, 3, 0, 18},    {0, 25, 0, 0, 18},   {0, 25, 7, 0, 18},  // no pass would end
      {40, 14, 0, 0, 8},    {48, 5, 0, 0, 1},    {60, 3, 2, 2, 1},
      {10, 0, 17, 17, 1},
  };
  for (const Case& c : cases) {
    SetStatListFirst(c.first);
    SetStatListPlace(0, c.y, c.count);
    EXPECT_EQ(GetStatListFirst(), c.wantFirst) << "y " << c.y << " count " << c.count;
    EXPECT_EQ(ShownRows(), c.wantCount) << "y " << c.y << " count " << c.count;
    for (uint16_t r = c.wantFirst; r < c.wantFirst + c.wantCount; ++r)
      EXPECT_EQ(StatWord(Rows(), r, 5) & 1, 1) << "row " << r;
  }
  // A person without rows keeps a place of one row and shows none.
  g_statCount = 0;
  SetStatListPlace(0, 10, 5);
  EXPECT_EQ(GetStatListFirst(), 0);
  g_statRow = 0;
  DrawStatRow();
  RefreshStatRow();
}

TEST_F(StatList, TheGaugeGrowsWithTheValue) {
  struct Case {
    uint16_t value;
    int32_t length;  // design pixels
    bool head;
  } const cases[] = {
      {0, 0, false},   {3, 0, false},    {4, 1, false},  {20, 5, false}, {24, 6, true},
      {415, 103, true}, {416, 104, true}, {32767, 104, true},
  };
  OpenStatList(10, 10, 5);
  const int32_t x0 = (10 + 14) * 8, y = 80 + 16 * 2, r = y + 5;
  const int32_t top = ScaleToScreen(r + 41), band = ScaleToScreen(r + 43);
  for (const Case& c : cases) {
    g_statRow = 2;
    g_gridCellValue = c.value;
    DrawStatRow();
    const int32_t sx0 = ScaleToScreen(x0), sx1 = ScaleToScreen(x0 + c.length);
    EXPECT_EQ(Run(top, 0, 800, 150, 70, 70), sx1 - sx0) << "value " << c.value;
    EXPECT_EQ(IsColour(kSurfBack, sx0, band, 130, 90, 90), c.head) << "value " << c.value;
    // The trough beyond the bar is black.
    EXPECT_TRUE(IsColour(kSurfBack, ScaleToScreen(x0 + 104) - 1, band, 0, 0, 0) ||
                c.length == 104)
        << "value " << c.value;
    char want[6];
    std::snprintf(want, sizeof want, "%5u", c.value % 100000u);
    EXPECT_EQ(ValueAt(10, y), want);
  }
}

// The contest's window: the row at the scene origin, its texts 32 rows
// lower and its gauge 64 pixels right, 31 rows lower and at most 64 long.
TEST_F(StatList, ARowInTheContestWindow) {
  g_sceneOrigin = {20, 100};
  GetStatRow(2, nullptr, nullptr);
  SetStatWord(Rows(), 2, 1, 1000);
  DrawStatRowInWindow();
  const int label = FindSlotAt(4097, 16, PutX(18 + 10), ScaleToScreen(132 + 42));
  ASSERT_GE(label, 0);
  EXPECT_EQ(std::string(StatValueTexts(static_cast<uint8_t>(label))), B5("智力"));
  EXPECT_EQ(ValueAt(18 + 8, 132), " 1000");
  const int32_t x0 = (18 + 12) * 8 + 64;
  EXPECT_EQ(Run(ScaleToScreen(105 + 72), 0, 800, 150, 70, 70),
            ScaleToScreen(x0 + 64) - ScaleToScreen(x0));
  // Its trough is blacked out where the list's own row has it: 104 pixels
  // from the gauge column, rows y + 46 to y + 51.
  std::memset(Back(), 0x55, size_t{kScreenW} * kScreenH * 3);
  DrawStatRowInWindow();
  const int32_t gx = (18 + 12) * 8;
  EXPECT_EQ(Run(ScaleToScreen(100 + 46), 0, 800, 0, 0, 0), ScaleToScreen(gx + 104) - ScaleToScreen(gx));
  EXPECT_EQ(Run(ScaleToScreen(100 + 51) - 1, 0, 800, 0, 0, 0), ScaleToScreen(gx + 104) - ScaleToScreen(gx));
  EXPECT_EQ(Run(ScaleToScreen(100 + 51), 0, 800, 0, 0, 0), 0);
  // A row beyond the person's rows draws nothing.
  const uint32_t flags = Flags();
  g_statRow = 18;
  g_putRings = {};
  DrawStatRowInWindow();
  EXPECT_EQ(g_putRings.stat, 0);
  EXPECT_EQ(Flags(), flags);
}

TEST_F(StatList, ANewValueChangesOnlyTheFirstWord) {
  OpenStatList(50, 38, 5);
  const std::vector<uint8_t> before = area_;
  g_statRow = 18;  // beyond the rows: nothing at all
  g_gridCellValue = 77;
  DrawStatRow();
  EXPECT_EQ(area_, before);

  g_statRow = 2;
  g_gridCellValue = 0x10063;  // the low word goes in
  const uint16_t second = StatWord(Rows(), 2, 2);
  DrawStatRow();
  EXPECT_EQ(StatWord(Rows(), 2, 1), 0x63);
  EXPECT_EQ(StatWord(Rows(), 2, 2), second);
  EXPECT_EQ(GetStatListFirst(), 0);  // a shown row does not scroll

  // A row below the list scrolls it until that row is the last.
  g_statRow = 9;
  DrawStatRow();
  EXPECT_EQ(GetStatListFirst(), 5);
  EXPECT_EQ(ShownRows(), 5);
  EXPECT_EQ(ValueAt(50, 8 * 38 + 16 * 4), "   99");
  // And a row above it makes it the first.
  g_statRow = 1;
  RefreshStatRowPlain();
  EXPECT_EQ(GetStatListFirst(), 1);

  const char* text = nullptr;
  uint16_t value = 0;
  GetStatRow(2, &text, &value);
  EXPECT_EQ(g_statRow, 2);
  EXPECT_EQ(value, 0x63);
  GetStatRow(40, &text, &value);
  EXPECT_STREQ(text, "");
  EXPECT_EQ(value, 0);
}

// What the pumped waits of a flash saw: each pass through the event
// handler advances the virtual clock one tick and samples the label.
struct FlashProbe {
  int32_t x = 0, y = 0;  // a pixel of the flashed label
  std::vector<std::vector<uint8_t>> samples;
  int paints = 0;
  bool quitAtFirst = false;
};
FlashProbe g_probe;

void FlashHandler(const plat::Event& e) {
  if (e.type == plat::EventType::Paint) {
    ++g_probe.paints;
    return;
  }
  const uint8_t* p = g_screen->pixels[kSurfBack] + PixelOffset(g_probe.x, g_probe.y);
  g_probe.samples.push_back({p[0], p[1], p[2]});
  if (g_probe.quitAtFirst) g_quitting = 1;
  qvtest::Clock().AdvanceTicks(1);
  qvtest::Host().PushAfterIdle(1, e);
}

class StatFlash : public StatList {
 protected:
  void SetUp() override {
    StatList::SetUp();
    g_probe = {};
    SetEventHandler(FlashHandler);
    StartFrameTimer();
    plat::Event move;
    move.type = plat::EventType::MouseMove;
    qvtest::Host().PushAfterIdle(1, move);
    InstallStatList();
    OpenStatList(50, 38, 5);  // the info box: rows 0 to 4
    // Row 3, elegance: the middle of its label.
    g_probe.x = ScaleToScreen(8 * 52 + 4);
    g_probe.y = ScaleToScreen(8 * 38 + 16 * 3 + 50);
  }
  void TearDown() override {
    StopFrameTimer();
    ClearWaitTicks();
    SetEventHandler(nullptr);
    g_quitting = 0;
    StatList::TearDown();
  }
  // Lengths of the runs of equal samples.
  static std::vector<size_t> Phases() {
    std::vector<size_t> runs;
    for (size_t i = 0; i < g_probe.samples.size(); ++i) {
      if (i == 0 || g_probe.samples[i] != g_probe.samples[i - 1]) runs.push_back(0);
      ++runs.back();
    }
    return runs;
  }
};

TEST_F(StatFlash, AChangedRowFlashesItsLabelForTwoPhases) {
  const uint32_t ticks = g_tickCount;
  // Elegance (shown) and fatigue (row 5, not shown) change.
  ApplyMannersGain(Rows(), g_paramRows, 5, 3, 0);
  EXPECT_EQ(g_tickCount - ticks, 20u);
  EXPECT_EQ(Phases(), (std::vector<size_t>{10, 10}));
  EXPECT_GE(g_probe.paints, 2);  // each phase reaches the window
  EXPECT_EQ(ValueAt(50, 8 * 38 + 16 * 3), "   17");
  // The hidden row was not brought into view.
  EXPECT_EQ(GetStatListFirst(), 0);
  EXPECT_EQ(g_statRow, kFatigue);
}

TEST_F(StatFlash, AQuitEndsTheFlash) {
  g_probe.quitAtFirst = true;
  g_statRow = 3;
  RefreshStatRow();
  EXPECT_EQ(g_probe.samples.size(), 1u);
  EXPECT_EQ(Phases().size(), 1u);
}

TEST_F(StatFlash, NoticesOffOrAnEquipmentChange) {
  g_changeNoticesOff = 1;
  ApplyMannersGain(Rows(), g_paramRows, 5, 3, 0);
  g_changeNoticesOff = 0;
  EXPECT_TRUE(g_probe.samples.empty());
  EXPECT_EQ(StatWord(Rows(), 3, 1), 17);
  // Style 1 draws the row without a flash, scrolling to a hidden one.
  g_changeStyle = 1;
  ApplyMannersGain(Rows(), g_paramRows, 5, 3, 0);
  g_changeStyle = 0;
  EXPECT_TRUE(g_probe.samples.empty());
  EXPECT_EQ(GetStatListFirst(), 1);
  EXPECT_EQ(ValueAt(50, 8 * 38 + 16 * 2), "   22");
}

}  // namespace
