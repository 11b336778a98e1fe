#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "app/main_frame.h"
#include "gfx/pic_kind.h"
#include "platform/big5.h"
#include "sim/row_lists.h"
#include "text/text_groups.h"
#include "text/text_puts.h"
#include "ui/item_pages.h"
#include "ui/panel_fixture.h"
#include "ui/windows.h"

namespace {

// A text of a group as paint would place it.
struct Shown {
  int32_t x, y;
  std::string text;  // UTF-8
  bool operator==(const Shown&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Shown& s) {
  return os << "(" << s.x << "," << s.y << " " << s.text << ")";
}

std::vector<int32_t>& IconCells() {
  static std::vector<int32_t> cells;
  return cells;
}

class ItemPages : public PanelFixture {
 protected:
  void SetUp() override {
    PanelFixture::SetUp();
    ItemNumberTexts(39);
    ItemCellTexts(39);
    ResetItemPanel();
    g_itemPanelPosition = 0;
    saved_ = g_picKindCalls;
    IconCells().clear();
    // The icon strip: which of its 38 cells each icon blit takes.
    g_picKindCalls.directPngS2 = [](int32_t n, int32_t, int32_t, int32_t, int32_t, int32_t l, int32_t t,
                                    int32_t, int32_t) {
      if (n == 115) IconCells().push_back(1 + l / 40 + 19 * (t / 40));
      return true;
    };
  }
  void TearDown() override {
    g_picKindCalls = saved_;
    PanelFixture::TearDown();
  }
  // A back surface of no one colour, so that whatever a window leaves shows.
  void FillWithPattern() {
    for (int y = 0; y < kScreenH; ++y)
      for (int x = 0; x < kScreenW; ++x) {
        uint8_t* p = Back() + PixelOffset(x, y);
        p[0] = static_cast<uint8_t>(x * 7 + y);
        p[1] = static_cast<uint8_t>(y * 3 + x / 5);
        p[2] = static_cast<uint8_t>(x ^ y);
      }
  }
  // The rectangle of the back surface that differs from before, as
  // "(left,top)-(right,bottom)", or "" when nothing does.
  std::string ChangedSince(const std::vector<uint8_t>& before) {
    int left = kScreenW, top = kScreenH, right = -1, bottom = -1;
    for (int y = 0; y < kScreenH; ++y)
      for (int x = 0; x < kScreenW; ++x)
        if (std::memcmp(Back() + PixelOffset(x, y), before.data() + PixelOffset(x, y), 3) != 0) {
          left = std::min(left, x), top = std::min(top, y);
          right = std::max(right, x), bottom = std::max(bottom, y);
        }
    if (right < 0) return "";
    return "(" + std::to_string(left) + "," + std::to_string(top) + ")-(" + std::to_string(right) + "," +
           std::to_string(bottom) + ")";
  }
  static std::vector<Shown> Texts(const TextGroup& group, TextSlotId first) {
    std::vector<Shown> all;
    for (int i = 0; i < group.count; ++i) {
      const char* buf = group.At(i);
      if (!buf) continue;
      std::string s = buf;
      while (!s.empty() && s.back() == ' ') s.pop_back();
      if (s.empty()) continue;
      const TEXTSLOT t = Slot(first + static_cast<TextSlotId>(i));
      all.push_back({static_cast<int32_t>(t.x), static_cast<int32_t>(t.y), plat::Big5ToUtf8(s)});
    }
    return all;
  }
  static std::vector<Shown> Cells() { return Texts(g_itemCellGroup, 0x20001); }
  static std::vector<Shown> Numbers() { return Texts(g_itemNumberGroup, 0x10001); }
  static std::vector<int16_t> Box() { return {g_winRect.x, g_winRect.y, g_winRect.w, g_winRect.h}; }

  PicKindCalls saved_{};
};

TEST_F(ItemPages, AnItemPanelShowsTheFieldsOfItsPage) {
  struct Case {
    uint16_t category, row, position;
    std::vector<int16_t> box;
    int32_t icon;
    std::vector<Shown> cells, numbers;
  } const cases[] = {
      // One effect and two unused pairs: three lines.
      {0, 0, 0, {1, 2, 17, 76}, 1,
       {{18, 60, "小刀"}, {58, 100, "攻擊"}},
       {{58, 80, "＄１"}, {138, 100, "+2"}}},
      // The second panel row and column: the texts move down to the grid's
      // rows and right to its columns.
      {0, 2, 6, {17, 66, 17, 92}, 3,
       {{188, 155, "釘頭錘"}, {228, 195, "攻擊"}, {228, 215, "敏捷"}},
       {{228, 175, "＄２７７"}, {308, 195, "+12"}, {308, 215, "-3"}}},
      // No effects at all still makes a panel of two lines; a name that
      // names no good has the default icon.
      {5, 0, 0, {1, 2, 17, 60}, 22, {{18, 60, "學問初級證書"}}, {{58, 80, "＄０"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    TearDown();
    SetUp();
    SelectItemPage(c.category);
    g_itemPanelPosition = c.position;
    EXPECT_EQ(OpenItemRow(c.category, c.row), 0u);
    EXPECT_EQ(Box(), c.box);
    EXPECT_EQ(IconCells(), std::vector<int32_t>{c.icon});
    EXPECT_EQ(Cells(), c.cells);
    EXPECT_EQ(Numbers(), c.numbers);
  }
}

TEST_F(ItemPages, ARowPastTheCategoryDrawsNothing) {
  g_winRect = {};
  SelectItemPage(1);
  EXPECT_EQ(OpenItemRow(1, RowTableCount(g_itemRowTable, 1)), 2u);
  EXPECT_EQ(OpenItemRow(9, 0), 2u);  // no such category
  SelectJobPage(0);
  EXPECT_EQ(OpenJobRow(0, RowTableCount(g_activityRowTable, 0)), 2u);
  EXPECT_EQ(Box(), (std::vector<int16_t>{0, 0, 0, 0}));
  EXPECT_TRUE(Cells().empty());
  EXPECT_TRUE(Numbers().empty());
  EXPECT_TRUE(IconCells().empty());
}

TEST_F(ItemPages, EveryGoodHasTheIconOfItsPlaceInTheList) {
  // Icon n + 1 for the n-th good of the list, by name.
  struct Case {
    uint16_t category, row, icon;
  } const cases[] = {{0, 0, 1}, {0, 6, 7}, {1, 0, 8}, {2, 0, 11}, {2, 4, 14}, {4, 0, 15}, {4, 6, 21},
                     {2, 3, 22}, {4, 7, 22}, {3, 0, 22}};
  for (const Case& c : cases)
    EXPECT_EQ(ItemIconOf(GetItemRow(c.category, c.row)), c.icon) << c.category << "/" << c.row;
  DrawItemIconAt(GetItemRow(0, 6), 60, 266);
  EXPECT_EQ(IconCells(), std::vector<int32_t>{7});
}

// The lists open a pair of standard windows and draw panels of five lines
// (name, price, three effects) in columns of five: closing the pair puts
// back every pixel that the panels of the first three columns drew (15, a
// full carried list). A fourth column lies over the message window, which
// the windows leave out.
TEST_F(ItemPages, ClosingAListsWindowsTakesAwayEveryPanel) {
  const uint16_t row = GetItemRow(0, 0);
  for (uint32_t pair = 1; pair < 3; ++pair) {
    Poke16(row + 4 + 4 * pair, Peek16(row + 4));
    Poke16(row + 6 + 4 * pair, 7);
  }
  FillWithPattern();
  const std::vector<uint8_t> before(Back(), Back() + kSurfaceBytes);
  const uint16_t pairs[][2] = {{kWinItemPage, kWinShop}, {kWinStatusLower, kWinStatusPage}};
  for (const auto& [first, second] : pairs) {
    SCOPED_TRACE(first);
    OpenStandardWindow(first);
    OpenStandardWindow(second);
    SelectItemPage(0);
    for (uint16_t p = 0; p < 15; ++p) {
      g_itemPanelPosition = p;
      ASSERT_EQ(OpenItemRow(0, 0), 0u);
      ASSERT_EQ(g_winRect.h, 108) << "five lines";
    }
    CloseStandardWindow(second);
    CloseStandardWindow(first);
    EXPECT_EQ(ChangedSince(before), "") << "left behind";
    std::memcpy(Back(), before.data(), kSurfaceBytes);
  }
}

// The job list's window: closing it takes away all twelve job panels, the
// lowest row's frames too.
TEST_F(ItemPages, ClosingTheJobListsWindowTakesAwayEveryPanel) {
  FillWithPattern();
  const std::vector<uint8_t> before(Back(), Back() + kSurfaceBytes);
  OpenStandardWindow(kWinJobList);
  SelectJobPage(0);
  for (int k = 0; k < 12; ++k) ASSERT_EQ(OpenJobRow(0, 0), 0u);
  CloseStandardWindow(kWinJobList);
  EXPECT_EQ(ChangedSince(before), "") << "left behind";
}

// A full page: 20 panels of a name, a price and two effects each keep all
// their texts, the first panel's too.
TEST_F(ItemPages, EveryPanelOfAFullPageKeepsItsTexts) {
  SelectItemPage(0);
  for (uint16_t p = 0; p < 20; ++p) {
    g_itemPanelPosition = p;
    ASSERT_EQ(OpenItemRow(0, 2), 0u);  // 釘頭錘: 攻擊 +12, 敏捷 -3
  }
  const std::vector<Shown> cells = Cells(), numbers = Numbers();
  const int32_t tops[5] = {55, 150, 245, 340, 435};
  for (uint16_t p = 0; p < 20; ++p) {
    SCOPED_TRACE(p);
    // The panel's box on screen: its column of the grid and its row's top
    // down to the next row's.
    const int32_t x0 = ScaleToScreen(((p / 5) * 16 + 1) * 8), x1 = x0 + 160;
    const int32_t y0 = tops[p % 5], y1 = y0 + 95;
    auto inside = [&](const Shown& s) { return s.x >= x0 && s.x < x1 && s.y >= y0 && s.y < y1; };
    std::vector<std::string> own;
    for (const Shown& s : cells)
      if (inside(s)) own.push_back(s.text);
    for (const Shown& s : numbers)
      if (inside(s)) own.push_back(s.text);
    EXPECT_EQ(own, (std::vector<std::string>{"釘頭錘", "攻擊", "敏捷", "＄２７７", "+12", "-3"}));
  }
}

TEST_F(ItemPages, JobPanelsTakeTheSlotsInTurnAndShowThreeFields) {
  // Slot k: column x, row y of the table; the box one column left and six
  // rows above the text at (x + 2, (y + 1) x 8).
  const int16_t slots[12][2] = {{0, 20},  {16, 20}, {32, 20}, {0, 28}, {16, 28}, {32, 28},
                                {0, 12},  {16, 12}, {32, 12}, {0, 4},  {16, 4},  {32, 4}};
  SelectJobPage(0);
  for (int k = 0; k < 13; ++k) {
    EXPECT_EQ(OpenJobRow(0, 0), 0u);
    const int16_t* s = slots[k % 12];
    // Name, wage and needs: the three lines it shows.
    EXPECT_EQ(Box(), (std::vector<int16_t>{static_cast<int16_t>(s[0] + 1),
                                           static_cast<int16_t>((s[1] + 1) * 8 - 6), 14, 76}))
        << "panel " << k;
  }
  // A panel in the first slot: its first three fields, no effects.
  ItemCellTexts(41);
  ItemNumberTexts(41);
  ResetItemPanel();
  EXPECT_EQ(OpenJobRow(0, 0), 0u);
  EXPECT_EQ(Cells(), (std::vector<Shown>{{18, 260, "農場幫手"}, {58, 300, "要，"}, {98, 300, "體力"}}));
  EXPECT_EQ(Numbers(), (std::vector<Shown>{{58, 280, "＄３０"}}));
}

// The planner's job list over its schedule grid: the lowest panels end with
// their black bottom line on the first row of the grid's title line, above
// its glyphs, and the title, painted over everything, still shows whole.
TEST_F(ItemPages, JobPanelsEndOnTheScheduleGridsTitleLineAndLeaveItWhole) {
  constexpr int kTitleTop = 428, kTitleBottom = 452;  // the title line's rows
  // A screen of no colour the panels draw, so that their black lines show.
  for (size_t i = 0; i < kSurfaceBytes; ++i) Back()[i] = static_cast<uint8_t>(97 + i % 7);
  const std::vector<uint8_t> screen(Back(), Back() + kSurfaceBytes);
  ScheduleTexts(32);
  TextSchedule(2, 301, B5("開始  結束   賺取   費用   行程內容　　　說  明     天數工日"));
  CMainFrame frame;
  frame.OnPaint({0, 0, 800, 600});
  const std::vector<uint8_t> title(Back(), Back() + kSurfaceBytes);

  SelectJobPage(0);
  for (int k = 0; k < 12; ++k) ASSERT_EQ(OpenJobRow(0, 0), 0u);
  auto same = [](const uint8_t* a, const uint8_t* b, int x, int y) {
    return std::memcmp(a + PixelOffset(x, y), b + PixelOffset(x, y), 3) == 0;
  };
  int below = 0, notBlack = 0;
  for (int y = kTitleTop; y < kScreenH; ++y)
    for (int x = 0; x < kScreenW; ++x) {
      if (same(Back(), title.data(), x, y)) continue;
      if (y > kTitleTop) ++below;
      else if (!IsColour(kSurfBack, x, y, 0, 0, 0)) ++notBlack;
    }
  EXPECT_EQ(below, 0) << "pixels changed below row " << kTitleTop;
  EXPECT_EQ(notBlack, 0) << "pixels of row " << kTitleTop << " other than the bottom line";

  frame.OnPaint({0, 0, 800, 600});
  int ink = 0, lost = 0;
  for (int y = kTitleTop; y < kTitleBottom; ++y)
    for (int x = 0; x < kScreenW; ++x) {
      if (same(title.data(), screen.data(), x, y)) continue;
      ++ink;
      lost += !same(Back(), title.data(), x, y);
    }
  EXPECT_GT(ink, 0);
  EXPECT_EQ(lost, 0) << "of " << ink << " pixels of the title's texts";
}

TEST_F(ItemPages, LessonFeePanelsShowTheirFees) {
  DrawStatPanels();
  EXPECT_EQ(IconCells(), (std::vector<int32_t>{35, 36, 37, 38}));
  EXPECT_EQ(Box(), (std::vector<int16_t>{27, 226, 14, 60}));
  EXPECT_EQ(Cells(), (std::vector<Shown>{{70, 220, "武藝"},
                                         {110, 240, "初"},
                                         {110, 260, "中"},
                                         {110, 280, "高"},
                                         {70, 320, "學問"},
                                         {110, 340, "初"},
                                         {110, 360, "中"},
                                         {110, 380, "高"},
                                         {280, 260, "禮法"},
                                         {280, 340, "武者修行"}}));
  EXPECT_EQ(Numbers(), (std::vector<Shown>{{150, 240, "＄１０"},
                                           {150, 260, "＄２０"},
                                           {150, 280, "＄４０"},
                                           {150, 340, "＄１０"},
                                           {150, 360, "＄２０"},
                                           {150, 380, "＄４０"},
                                           {320, 280, "＄１０"}}));
}

class TableCells : public PanelFixture {
 protected:
  void SetUp() override {
    PanelFixture::SetUp();
    TableTextsA(70);
    TableDigitTexts(60);
    TableNumberTexts(10);
    TableWordTexts(20);
  }
  static std::string At(const TextGroup& group, TextSlotId first, int32_t column, int32_t row) {
    for (int i = 0; i < group.count; ++i) {
      const TEXTSLOT t = Slot(first + static_cast<TextSlotId>(i));
      if (group.At(i) && static_cast<int32_t>(t.x) == PutX(column) && static_cast<int32_t>(t.y) == PutY(row)) {
        std::string s = group.At(i);
        while (!s.empty() && s.back() == ' ') s.pop_back();
        return plat::Big5ToUtf8(s);
      }
    }
    return "-";
  }
};

TEST_F(TableCells, EachColumnKindPutsItsValueInItsCells) {
  const TABLERECT rect{10, 100, 20, 60};
  const TABLECOLUMN columns[kTableColumns] = {
      {0, 0, 0, 0, 2, 0}, {1, 0, 0, 16, 2, 16}, {2, 0, 0, 32, 2, 32}, {3, 0, 8, 0, 10, 0},
      {2, 0, 8, 16, 10, 16}, {1, 0, 8, 32, 10, 32}, {0, 0, 8, 48, 10, 48}};
  SetTableLayout(&rect, columns);
  DrawTableCell(0, 'A', 1234);
  DrawTableCell(1, 'B', 45);
  DrawTableCell(2, 'C', GetStateWord(65));  // a text of the data area
  DrawTableCell(3, 'D', uint16_t{0});
  DrawTableCell(4, 'E', B5("總計"));
  DrawTableCell(5, 'F', uint16_t{0});
  DrawTableCell(6, 'G', B5("ABCDEFGHI"));
  DrawTableCell(7, 'H', 99);  // no such column
  struct Expect {
    int32_t column, row;
    std::string label, digits, number, word;
  } const expect[] = {
      {10, 100, "A:", "-", "-", "-"}, {12, 100, "-", "1234", "-", "-"},
      {10, 116, "B:", "-", "-", "-"}, {12, 116, "-", "-", "45%", "-"},
      {10, 132, "-", "-", "-", "武藝"}, {12, 132, "-", "-", "-", "-"},
      {18, 100, "D:", "-", "-", "-"}, {20, 100, "-", "0", "-", "-"},
      {18, 116, "-", "-", "-", "總計"}, {18, 132, "F:", "-", "-", "-"},
      {20, 132, "-", "-", "0%", "-"},  {18, 148, "G:", "-", "-", "-"},
      {20, 148, "-", "-", "-", "ABCDEF"},
  };
  for (const Expect& e : expect) {
    SCOPED_TRACE(testing::Message() << e.column << "," << e.row);
    EXPECT_EQ(At(g_tableAGroup, 0x2000001, e.column, e.row), e.label);
    EXPECT_EQ(At(g_tableDigitGroup, 0x4000001, e.column, e.row), e.digits);
    EXPECT_EQ(At(g_tableNumberGroup, 0x8000001, e.column, e.row), e.number);
    EXPECT_EQ(At(g_tableWordGroup, 0x10000001, e.column, e.row), e.word);
  }
  g_winRect = {};
  ShowTableFrame();
  // The frame over the table's rectangle: the window colour inside it.
  EXPECT_TRUE(IsColour(kSurfBack, ScaleToScreen(8 * 10 + 20), ScaleToScreen(100 + 60), 170, 120, 120));
}

}  // namespace
