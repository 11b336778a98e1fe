#include <string>
#include <vector>

#include "platform/big5.h"
#include "text/text_groups.h"
#include "ui/panel_fixture.h"
#include "ui/schedule_grid.h"
#include "ui/windows.h"

namespace {

// Nine columns over the sample's block of three periods: two dates, a
// hidden number, a state text, money, two texts, a number and money. The
// widths put the shown columns on the schedule's eight text columns.
constexpr uint16_t kColumns = 9, kRows = 3;
const uint16_t kWidths[kColumns] = {5, 5, 0, 6, 6, 10, 12, 3, 3};
const uint16_t kKinds[kColumns] = {kCellDate, kCellDate, kCellNumber, kCellStateText, kCellMoney,
                                   kCellText, kCellText, kCellNumber, kCellMoney};
// The schedule text column each grid column lands on; -1 hidden.
const int kShownAt[kColumns] = {0, 1, -1, 2, 3, 4, 5, 6, 7};

class ScheduleGrid : public PanelFixture {
 protected:
  void SetUp() override {
    PanelFixture::SetUp();
    values_ = Peek16(g_gridDir);
    ASSERT_NE(values_, 0);
    g_gridColumn = kColumns;
    g_gridRow = kRows;
    SetGridColumns(kWidths, kKinds, title_.c_str());
    SetGridValues(values_);
  }
  void TearDown() override {
    CloseGrid();
    PanelFixture::TearDown();
  }
  uint32_t At(uint16_t column, uint16_t row) const { return values_ + 2u * (row * kColumns + column); }
  void Set(uint16_t column, uint16_t row, uint16_t v) { Poke16(At(column, row), v); }
  // The text put at (grid column, period row), trailing blanks cut.
  static std::string Text(uint16_t column, uint16_t row) {
    const char* t = ScheduleTexts(static_cast<uint8_t>((row + 1) * 8 + kShownAt[column]));
    std::string s = t ? t : "<none>";
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
  }
  static std::string DateBytes(uint32_t at, uint32_t from = 0, uint32_t n = kDateTextBytes) {
    std::string s;
    for (uint32_t i = from; i < from + n; ++i) s += static_cast<char>(DataAreaView().U8(at + i));
    return s;
  }
  void Select(uint16_t column, uint16_t row) {
    g_gridColumn = column;
    g_gridRow = row;
  }
  std::vector<uint8_t> Area() const { return {area_.begin(), area_.end()}; }

  uint16_t values_ = 0;
  std::string title_ = B5("行程表");
};

TEST_F(ScheduleGrid, EachKindShowsItsTextAndAHiddenColumnTakesNoRoom) {
  const uint16_t name = RecWord(Girl(), kRecGivenName);
  Set(2, 0, 77);     // hidden: never shown
  Set(3, 0, 2);      // the third state word's text
  Set(4, 0, 1500);
  Set(5, 0, name);
  Set(7, 0, 65535);  // a signed number: -1
  Set(8, 0, 0);      // money 0 shows nothing
  Set(7, 1, 12);
  OpenGrid();
  EXPECT_EQ(g_openWindowId, 4);
  EXPECT_EQ(std::string(ScheduleTexts(0)).substr(0, title_.size()), title_);
  for (uint16_t row = 0; row < kRows; ++row)
    for (uint16_t column = 0; column < 2; ++column)
      EXPECT_EQ(Text(column, row), DateBytes(Peek16(At(column, row)), 5, 5)) << row << "/" << column;
  EXPECT_EQ(Text(0, 0).size(), 5u);  // "mm/dd" only
  EXPECT_EQ(Text(3, 0), GetStateText(2));
  EXPECT_EQ(Text(4, 0), "$1500");
  EXPECT_EQ(Text(5, 0), AreaText(name));
  EXPECT_EQ(Text(7, 0), "-1");
  EXPECT_EQ(Text(7, 1), "+12");
  EXPECT_EQ(Text(8, 0), "");
  // Nothing anywhere shows the hidden column's 77.
  for (int i = 0; i < 32; ++i)
    EXPECT_EQ(std::string(ScheduleTexts(static_cast<uint8_t>(i))).find("77"), std::string::npos) << i;
}

TEST_F(ScheduleGrid, RedrawingACellStoresItAndAMoneyCellKeepsItsOldText) {
  Set(4, 1, 300);
  OpenGrid();
  ASSERT_EQ(Text(4, 1), "$300");
  Select(4, 1);
  g_gridCellValue = 0x10000 + 45;  // only the low 16 bits are a cell value
  RedrawGridCell();
  EXPECT_EQ(Peek16(At(4, 1)), 45);
  EXPECT_EQ(Text(4, 1), "$45");
  g_gridCellValue = 0;
  RedrawGridCell();
  EXPECT_EQ(Peek16(At(4, 1)), 0);
  EXPECT_EQ(Text(4, 1), "$45");  // a money cell of 0 puts nothing
  g_gridCellValue = 99;
  GetGridCell();
  EXPECT_EQ(g_gridCellValue, 0u);
}

TEST_F(ScheduleGrid, DateCellsExchangeTheirTenBytes) {
  const uint32_t cell = Peek16(At(1, 2));
  const std::string source = DateBytes(g_currentDateRec);
  ASSERT_NE(DateBytes(cell), source);
  Select(1, 2);
  g_gridCellValue = g_currentDateRec;
  RedrawGridCell();
  EXPECT_EQ(DateBytes(cell), source);
  EXPECT_EQ(Peek16(At(1, 2)), cell);  // the cell still names its own date

  Select(0, 0);
  const std::string first = DateBytes(Peek16(At(0, 0)));
  g_gridCellValue = g_startDateRec;
  GetGridCell();
  EXPECT_EQ(DateBytes(g_startDateRec), first);
  EXPECT_EQ(g_gridCellValue, g_startDateRec);
}

TEST_F(ScheduleGrid, ClosedGridChangesOnlyTheValuesAndOutsideCellsNothing) {
  ScheduleTexts(32);  // the group, as an open window would have it, but the grid closed
  Select(7, 2);
  g_gridCellValue = 42;
  RedrawGridCell();
  EXPECT_EQ(Peek16(At(7, 2)), 42);
  for (int i = 0; i < 32; ++i) EXPECT_EQ(ScheduleTexts(static_cast<uint8_t>(i))[0], ' ') << i;
  g_gridCellValue = 0;
  GetGridCell();
  EXPECT_EQ(g_gridCellValue, 42u);

  const std::vector<uint8_t> before = Area();
  struct Cell {
    uint16_t column, row;
  } const outside[] = {{kColumns, 0}, {0, kRows}, {0xFFFF, 0xFFFF}};
  for (const Cell& c : outside) {
    Select(c.column, c.row);
    g_gridCellValue = 7;
    RedrawGridCell();
    GetGridCell();
    EXPECT_EQ(g_gridCellValue, 7u) << c.column << "," << c.row;
  }
  EXPECT_EQ(Area(), before);
}

}  // namespace
