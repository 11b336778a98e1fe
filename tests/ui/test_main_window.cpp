#include <cstring>
#include <string>

#include "platform/big5.h"
#include "ui_fixture.h"

namespace {

class MainWindow : public TextFixture {
 protected:
  void SetUp() override {
    TextFixture::SetUp();
    MainWindowTexts(7);
    ScheduleTexts(32);
    g_mainWinOrigin = {};
  }
  static std::string Line(int i) { return MainWindowTexts(static_cast<uint8_t>(i)); }
};

TEST_F(MainWindow, OriginsLinesAndTheBackground) {
  TextMainWindow(53, 140, "Hello");  // (530, 225): an origin
  EXPECT_EQ(g_mainWinOrigin.x, 530);
  EXPECT_EQ(g_mainWinOrigin.y, 225);
  EXPECT_EQ(Line(0).substr(0, 6), "Hello ");
  EXPECT_EQ(Line(0).size(), 50u);
  TEXTSLOT t = Slot(0x40001);
  EXPECT_EQ(t.x, 530);
  EXPECT_EQ(t.y, 225);
  EXPECT_EQ(t.s, 10);
  EXPECT_EQ(t.shadowR, 0);
  EXPECT_EQ(Flags(), 0x40000u);
  EXPECT_TRUE(IsColour(kSurfBack, 528, 225, 170, 120, 120));
  EXPECT_TRUE(IsColour(kSurfBack, 785, 364, 170, 120, 120));
  EXPECT_FALSE(IsColour(kSurfBack, 786, 364, 170, 120, 120));
  // Line 2, column 3 of the same window.
  TextMainWindow(56, 172, "ab");  // X 560, Y 265
  EXPECT_EQ(Line(2).substr(3, 2), "ab");
  EXPECT_EQ(Slot(0x40003).y, 265);
  // Line 0, column 0 clears the others first.
  TextMainWindow(53, 140, "X");
  EXPECT_EQ(Line(2)[3], ' ');
}

TEST_F(MainWindow, Refusals) {
  TextMainWindow(53, 140, "A");
  qvtest::Host().boxes.clear();
  TextMainWindow(53, 252, "line seven");  // Y 365
  EXPECT_NE(Boxes().find("cnty over"), std::string::npos);
  qvtest::Host().boxes.clear();
  TextMainWindow(103, 140, "col fifty");  // X 1030: column 50
  EXPECT_NE(Boxes().find("TextMainWindow 文字數範圍外x"), std::string::npos);
  // The same refusal again: its box was shown, the line goes to stderr.
  qvtest::Host().boxes.clear();
  testing::internal::CaptureStderr();
  TextMainWindow(50, 140, "left of the origin");  // column wraps in its byte
  EXPECT_NE(testing::internal::GetCapturedStderr().find("qv1: TextMainWindow 文字數範圍外x"), std::string::npos);
  EXPECT_TRUE(qvtest::Host().boxes.empty());
  // An empty text puts nothing and reports nothing.
  qvtest::Host().boxes.clear();
  TextMainWindow(54, 140, "");
  EXPECT_TRUE(qvtest::Host().boxes.empty());
  EXPECT_EQ(Line(0)[1], ' ');
  // A text longer than the rest of the line keeps the line's 50 bytes.
  TextMainWindow(53 + 40, 140, "0123456789ABCDEF");
  EXPECT_EQ(Line(0).size(), 50u);
  EXPECT_EQ(Line(0).substr(40), "0123456789");
}

TEST_F(MainWindow, TheCountedOriginAndTheRemappedRows) {
  TextMainWindow(18, 164, "a");  // (180, 255): count 1
  EXPECT_EQ(g_mainWinOrigin.count, 1);
  EXPECT_EQ(Slot(0x40001).y, 264);
  EXPECT_TRUE(IsColour(kSurfBack, 180, 334, 170, 120, 120));
  TextMainWindow(18, 164, "b");
  EXPECT_EQ(g_mainWinOrigin.count, 2);
  TextMainWindow(18, 50, "c");  // (180, 112): count back to 0
  EXPECT_EQ(g_mainWinOrigin.y, 112);
  EXPECT_EQ(g_mainWinOrigin.count, 0);
  // While the origin's y is 200, Y 310 is taken as 280 and 282 as 260.
  TextMainWindow(36, 120, "o");  // (360, 200)
  TextMainWindow(36, 208, "p");  // Y 310 -> line 4
  EXPECT_EQ(Line(4)[0], 'p');
  TextMainWindow(36, 186, "q");  // Y 282 -> line 3
  EXPECT_EQ(Line(3)[0], 'q');
}

TEST_F(MainWindow, PunctuationAtTheMiddle) {
  struct Case {
    std::string put;  // at column 24
    std::string want;
  };
  const std::string full = B5("　");
  const Case cases[] = {
      {B5("」"), full}, {B5("。"), full}, {B5("、"), full}, {"x!", "x "},
      {"!", " "}, {B5("！"), full}, {"ab", "ab"},
  };
  for (const Case& c : cases) {
    TextMainWindow(53, 140, "A");  // clears the lines
    TextMainWindow(53 + 24, 140, c.put.c_str());
    EXPECT_EQ(Line(0).substr(24, c.want.size()), c.want) << c.put;
  }
}

TEST_F(MainWindow, ScrollMovesTheLinesUp) {
  TextMainWindow(53, 140, "first");
  TextMainWindow(53, 156, "second");
  ScrollMainWindow(0, 0, 8, 8);
  EXPECT_EQ(Line(0).substr(0, 6), "second");
  EXPECT_EQ(Line(1)[0], ' ');
  EXPECT_EQ(Line(6).size(), 50u);
  EXPECT_TRUE(IsColour(kSurfBack, 0, 50, 170, 120, 120));
}

TEST_F(MainWindow, ScheduleCells) {
  TextSchedule(2, 301, "Title");  // (20, 428): cell 0
  EXPECT_EQ(std::string(ScheduleTexts(0), 6), "Title ");  // odd: one space kept
  EXPECT_EQ(ScheduleTexts(0)[6], '\0');
  EXPECT_EQ(Flags(), 0x80000u);
  TextSchedule(8, 320, "");  // (80, 452): cell 9, empty -> full-width space
  EXPECT_EQ(std::string(ScheduleTexts(9)), B5("　"));
  EXPECT_TRUE(IsColour(kSurfBack, 80, 452, 170, 120, 120));
  EXPECT_TRUE(IsColour(kSurfBack, 133, 470, 170, 120, 120));
  TextSchedule(14, 320, "ab");
  TextSchedule(21, 320, "cd");
  TextSchedule(2, 320, "Row1");  // X 20 blanks columns 2 and 3 of its row
  EXPECT_EQ(ScheduleTexts(10)[0], ' ');
  EXPECT_EQ(ScheduleTexts(11)[0], ' ');
  EXPECT_EQ(Slot(0x80001 + 9).x, 80);
  EXPECT_EQ(Slot(0x80001 + 9).y, 452);
}

TEST_F(MainWindow, ScheduleRefusesUnknownPlacesAndLongTexts) {
  TextSchedule(3, 301, "x");
  EXPECT_NE(Boxes().find("TextSchedule 予期オセx"), std::string::npos);
  TextSchedule(2, 302, "y");
  EXPECT_NE(Boxes().find("TextSchedule 予期オセy"), std::string::npos);
  const std::string huge(3000, 'Q');
  TextSchedule(8, 338, huge.c_str());  // cell 17: never past its 1024 bytes
  EXPECT_EQ(std::strlen(ScheduleTexts(17)), 1022u);
}

TEST_F(MainWindow, MenuAreaSaveAndRestore) {
  RECT r, out;
  SetRect(&r, 10, 20, 30, 25);
  FillRect(Back(), &r, 1, 2, 3);
  SLSelectMenu(&out, &r, 0);
  EXPECT_EQ(out.left, 10);
  EXPECT_EQ(out.bottom, 25);
  FillRect(Back(), &r, 9, 9, 9);
  SLSelectMenu(&out, &r, 1);
  EXPECT_TRUE(IsColour(kSurfBack, 10, 20, 1, 2, 3));
  EXPECT_TRUE(IsColour(kSurfBack, 29, 24, 1, 2, 3));
  // A restore without a save reports and changes nothing.
  FillRect(Back(), &r, 9, 9, 9);
  SLSelectMenu(&out, &r, 1);
  EXPECT_NE(Boxes().find("SLSelectMenu未記錄就做讀取"), std::string::npos);
  EXPECT_TRUE(IsColour(kSurfBack, 10, 20, 9, 9, 9));
  // Discard, a bad mode, a rectangle past the screen, an empty one.
  SLSelectMenu(&out, &r, 0);
  SLSelectMenu(&out, &r, 2);
  SLSelectMenu(&out, &r, 1);
  SLSelectMenu(&out, &r, 5);
  EXPECT_NE(Boxes().find("SLSelectMenu 予期オセиьヲ"), std::string::npos);
  SetRect(&r, 780, 590, 900, 700);
  SLSelectMenu(&out, &r, 0);
  EXPECT_EQ(out.right, 800);
  EXPECT_EQ(out.bottom, 600);
  SLSelectMenu(&out, &r, 1);
  qvtest::Host().boxes.clear();
  SetRect(&r, 10, 10, 10, 50);
  SLSelectMenu(&out, &r, 0);
  EXPECT_NE(Boxes().find("SLSelectMenu calloc失敗"), std::string::npos);
}

}  // namespace
