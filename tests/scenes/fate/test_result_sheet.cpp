// The result sheet built from the daughter's record, and the scrolling
// player that lets it and the staff roll rise.
#include <cstring>

#include "scenes/ending_fixture.h"
#include "text/boxed_fields.h"
#include "ui/param_list.h"

namespace qvtest {
namespace {

class ResultSheet : public EndingFixture {
 protected:
  // The sheet's lines as UTF-8; the mark line keeps its CR LF.
  std::vector<std::string> Build() {
    std::memset(sheet_, 0x7F, sizeof sheet_);
    BuildResultSheet(sheet_);
    std::vector<std::string> lines;
    const char* p = sheet_;
    lines.push_back(p);  // the title
    p += std::strlen(p) + 1;
    lines.push_back(std::string(p, 3));  // "/" CR LF, no NUL
    p += 3;
    while (*p != '$' && p < sheet_ + sizeof sheet_) {
      lines.push_back(plat::Big5ToUtf8(p));
      p += std::strlen(p) + 1;
    }
    end_ = p;
    return lines;
  }
  void LoadWithNames(const char* given, const char* family) {
    const sampledata::ImageContent& base = sampledata::Window1Content();
    persons_.assign(base.persons, base.persons + base.personCount);
    persons_[0].given = given;
    persons_[0].family = family;
    content_ = base;
    content_.persons = persons_.data();
    LoadImage(&content_);
  }

  char sheet_[4096];
  const char* end_ = nullptr;
  std::vector<sampledata::PersonSource> persons_;
  sampledata::ImageContent content_{};
};

TEST_F(ResultSheet, TwentyTwoLinesOfThirtySixColumnsAndTheEndMark) {
  SetParamOf(g_daughter, kParamAge, 17);
  SetRecWord(g_daughter, kRecLevel, 12);  // the record's level word
  const std::vector<std::string> lines = Build();
  ASSERT_EQ(lines.size(), 22u);
  EXPECT_EQ(*end_, '$');
  EXPECT_EQ(lines[1], "/\r\n");
  for (size_t i = 2; i < lines.size(); ++i) {
    EXPECT_EQ(plat::Utf8ToBig5(lines[i]).value_or("").size(), 40u) << lines[i];
    EXPECT_EQ(lines[i].rfind("    ", 0), 0u) << lines[i];
  }
  EXPECT_EQ(lines[2].rfind("    等級", 0), 0u);
  auto endsWith = [](const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
  };
  EXPECT_TRUE(endsWith(lines[2], ".１２")) << lines[2];
  // The birthday row as a date, the age with its unit.
  bool date = false, age = false;
  for (const std::string& l : lines) {
    date = date || endsWith(l, "1659年05月04日");
    age = age || endsWith(l, ".１７歲");
  }
  EXPECT_TRUE(date);
  EXPECT_TRUE(age);
  // Stat lines carry full-width digits: the first stat row is stamina.
  char wide[16];
  NumberToWide(StatOf(g_daughter, kStamina), wide, sizeof wide);
  EXPECT_TRUE(endsWith(lines[11], "." + plat::Big5ToUtf8(wide))) << lines[11];
}

TEST_F(ResultSheet, TheBirthdayEndsAtItsTenthCharacter) {
  // A date text has no terminator: the byte after it is another's.
  g_dataArea[ParamOf(g_daughter, kParamBirthday) + kDateTextBytes] = '7';
  std::string value;  // after the dot leader
  for (const std::string& l : Build())
    if (l.find("1659") != std::string::npos) value = l.substr(l.find_last_of('.') + 1);
  EXPECT_EQ(value, "1659年05月04日");
}

TEST_F(ResultSheet, TheTitleIsCentredAndALongNameIsCut) {
  struct Case {
    const char* given;
    const char* family;
    size_t spaces;
    std::string name;
  };
  const Case cases[] = {
      {"小雪", "林", 4 + 14, "小雪‧林"},
      {"小雪兒", "林", 4 + 13, "小雪兒‧林"},  // 10 bytes
      {"一二三四五六七八九十一二三四五六七", "林", 4 + 0, "一二三四五六七八九十一二三四五六七‧"},
  };
  for (const Case& c : cases) {
    LoadWithNames(c.given, c.family);
    const std::string title = Build()[0];
    EXPECT_EQ(title, std::string(c.spaces, ' ') + B5s(c.name.c_str())) << c.given;
  }
}

class ScrollingText : public ResultSheet {};

TEST_F(ScrollingText, TheSheetRisesThenTheBuiltInStaffRoll) {
  Build();
  StaffRollTexts(70);
  const Trace sheet = Run([this] { return RunScrollingText(sheet_, 92); });
  EXPECT_EQ(g_scrollLineCount, 23);  // carried over to the next text
  EXPECT_EQ(std::string(g_staffRollGroup.At(0)), std::string(sheet_));
  // 90 ticks before, then 97 steps of two moves of 4 ticks.
  EXPECT_GE(sheet.ticks, 90u + 97u * 2u * 4u);
  EXPECT_LE(sheet.ticks, 90u + 97u * 2u * 4u + 10u);

  StaffRollTexts(72);
  const char* other = "CM011-lines-are-not-read\r\n";
  Run([other] { return RunScrollingText(other, 547); });
  EXPECT_EQ(g_scrollLineCount, 0);
  bool credits = false, text = false;
  for (int i = 0; i < 70; ++i) {
    const char* b = g_staffRollGroup.At(i);
    if (!b) continue;
    credits = credits || plat::Big5ToUtf8(b) == "製　作　群";
    text = text || std::strstr(b, "CM011") != nullptr;
  }
  EXPECT_TRUE(credits);
  EXPECT_FALSE(text);
}

TEST_F(ScrollingText, EscPassesEveryWaitButTheLinesStillMoveStepByStep) {
  Build();
  StaffRollTexts(70);
  g_lastKey = 27;
  const Trace t = Run([this] { return RunScrollingText(sheet_, 92); });
  EXPECT_GE(t.ticks, 97u * 2u);
  EXPECT_LE(t.ticks, 97u * 2u + 5u);
}

}  // namespace
}  // namespace qvtest
