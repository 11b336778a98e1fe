// Our scripts' lines as the main message window wraps them: a wrap never
// leaves a line holding one character alone, or only a closing mark (a
// bracket or a stop that the line before could not keep), and no closing
// mark a full line keeps is one the window blanks at its middle. Each line
// is said from where its scene says it, on a window of its own, with the
// sample daughter's name and numbers of the widths the scenes print.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "platform/big5.h"
#include "scenes/lessons_jobs/activity_fixture.h"
#include "scenes/lessons_jobs/job_script.h"
#include "scenes/lessons_jobs/lesson_script.h"
#include "scenes/lessons_jobs/lesson_work.h"
#include "scenes/lessons_jobs/lessons.h"
#include "scenes/month/rest_texts.h"
#include "scenes/training/training_texts.h"
#include "ui/message_window.h"
#include "ui/messages.h"

namespace {

// The marks that close what stands before them.
bool IsClosingMark(char32_t c) {
  static const std::u32string kMarks = U"、。，．！？：；」』）‥…";
  return kMarks.find(c) != std::u32string::npos;
}

std::u32string Decoded(const std::string& big5) {
  const std::string utf8 = plat::Big5ToUtf8(big5);
  std::u32string out;
  for (size_t i = 0; i < utf8.size();) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    const size_t n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    char32_t c = n == 1 ? b : b & (0x3F >> (n - 1));
    for (size_t k = 1; k < n && i + k < utf8.size(); ++k) c = c << 6 | (utf8[i + k] & 0x3F);
    out += c;
    i += n;
  }
  return out;
}

// The window's lines, one a row; the first line that follows a full one
// holding at most one character besides closing marks, and the first full
// line whose kept mark the window blanked at bytes 24-25 ("" when none).
struct Wrapped {
  std::string shown;
  std::string lone;
  std::string blanked;
};
Wrapped Check(const std::vector<std::string>& lines, size_t width) {
  Wrapped w;
  for (size_t i = 0; i < lines.size(); ++i) {
    w.shown += plat::Big5ToUtf8(lines[i]) + "\n";
    if (w.blanked.empty() && lines[i].size() > width && lines[i].compare(24, 2, B5("　")) == 0)
      w.blanked = plat::Big5ToUtf8(lines[i]);
    if (i == 0 || lines[i - 1].size() < width || !w.lone.empty()) continue;
    size_t characters = 0;
    for (char32_t c : Decoded(lines[i])) characters += !IsClosingMark(c) && c != U'　';
    if (characters <= 1) w.lone = plat::Big5ToUtf8(lines[i]);
  }
  return w;
}

class LineWrapTest : public ActivityFixture {
 protected:
  // Says the pieces one after the other on a cleared window, each expanded
  // as the scenes expand their lines; every page wait is clicked through.
  void Say(const std::vector<const char*>& pieces) {
    ClearMessageWindow();
    for (const char* piece : pieces) {
      ASSERT_TRUE(Drive([piece] { return ShowMessageWait(piece); }));
    }
    Expect(Check(Lines(), g_msgWin.lineWidth));
  }
  static void Expect(const Wrapped& w) {
    EXPECT_EQ(w.lone, "") << "the window shows:\n" << w.shown;
    EXPECT_EQ(w.blanked, "") << "the window shows:\n" << w.shown;
  }
  // Each text alone, from the start of a line.
  void SayEach(const std::vector<const char*>& texts) {
    for (const char* t : texts) {
      SCOPED_TRACE(plat::Big5ToUtf8(t));
      Say({t});
    }
  }
};

// The test fee of each level (its offer names it), and days left in a
// period of the widths they print in.
const uint16_t kTestFees[3] = {50, 100, 200};
const uint16_t kDaysLeft[] = {3, 10};

TEST_F(LineWrapTest, TheTeachersLines) {
  using namespace lessonscript;
  std::vector<const char*> texts;
  const auto add = [&texts](const char* const* t, size_t n) { texts.insert(texts.end(), t, t + n); };
  add(kMartialFirst, 4), add(kMartialRepeat, 4), add(kMartialClosing, 4), add(kMartialExcuses, 4);
  add(&kMartialTooMuch, 1);
  add(kStudyFirst, 4), add(kStudyRepeat, 4), add(kStudyClosing, 4), add(kStudyExcuses, 4);
  add(&kStudyTooMuch, 1);
  add(&kMannersFirst, 1), add(&kMannersRepeat, 1), add(kMannersExcuses, 4), add(kMannersComments, 5);
  add(&kMannersReminder, 1);
  // A question stands alone while its answers are chosen.
  add(kQuestions, kQuestionCount);
  SayEach(texts);
  for (uint16_t level = 1; level <= 3; ++level) {
    SCOPED_TRACE(level);
    g_msgBig = kTestFees[level - 1];
    texts.clear();
    add(kMartialLines[level - 1], 7), add(kStudyLines[level - 1], 6);
    SayEach(texts);
  }
}

// The study test prints its verdict on the line of the question last asked.
TEST_F(LineWrapTest, TheStudyTestsQuestionsWithTheVerdict) {
  using namespace lessonscript;
  for (uint16_t level = 1; level <= 3; ++level) {
    const uint16_t first = static_cast<uint16_t>(2 * (level - 1));
    const uint16_t right1 = kRightAnswers[first], right2 = kRightAnswers[first + 1];
    const auto wrong = [](uint16_t right) { return static_cast<uint16_t>(right == 0 ? 1 : 0); };
    const std::deque<uint16_t> paths[] = {{right1, right2}, {right1, wrong(right2)}, {wrong(right1)}};
    for (const std::deque<uint16_t>& answers : paths) {
      SCOPED_TRACE(testing::Message() << "level " << level << ", " << answers.size() << " answers");
      g_studyLesson.level = level;
      ASSERT_NE(Drive(RunPromotionTest, answers), 0u);
      Expect(Check(Lines(), g_msgWin.lineWidth));
    }
  }
}

TEST_F(LineWrapTest, TheEmployersLines) {
  using namespace jobscript;
  std::vector<const char*> texts;
  for (const auto& row : kScript)
    for (uint32_t column = kStartNarration; column < kColumns; ++column) texts.push_back(row[column]);
  for (const char* t : kDelinquentLines) texts.push_back(t);
  // Days of a period and the wage they earn: one digit and two, two and
  // three, and two and three.
  const uint16_t pays[][2] = {{1, 10}, {9, 153}, {11, 187}};
  for (const auto& pay : pays) {
    SCOPED_TRACE(testing::Message() << pay[0] << " days, " << pay[1]);
    g_msgDay = pay[0];
    g_msgMonth = pay[1];
    SayEach(texts);
  }
}

TEST_F(LineWrapTest, TheTrainingLines) {
  // The departure remark and the way home follow her name.
  for (uint16_t level = 1; level <= 5; ++level) {
    SCOPED_TRACE(level);
    Say({B5("&n"), DepartureRemark(level)});
  }
  for (const char* home : {CameHomeLine(), FledHomeLine()}) {
    SCOPED_TRACE(plat::Big5ToUtf8(home));
    Say({B5("&n"), home});
  }
  std::vector<const char*> texts = {DepartureNarration()};
  for (uint16_t cls = 1; cls <= 3; ++cls) texts.push_back(DefeatRemark(cls));
  for (uint16_t region = 1; region <= 3; ++region)
    for (uint16_t kind = 0; kind <= 2; ++kind) texts.push_back(NightfallText(region, kind));
  SayEach(texts);
  // The days left before the rest of the period is idled away.
  for (uint16_t days : kDaysLeft) {
    SCOPED_TRACE(days);
    g_msgDay = days;
    Say({B5("預定行程所剩下的"), B5("&d"), IdledAtHomeLine()});
  }
}

TEST_F(LineWrapTest, TheRestAndVacationLines) {
  std::vector<const char*> texts;
  for (uint16_t bracket = 0; bracket <= 3; ++bracket) {
    for (uint16_t n = 1; n <= 4; ++n) {
      texts.push_back(RestLine(true, n, bracket));
      texts.push_back(RestLine(false, n, bracket));
      texts.push_back(ReturnLine(n, bracket));
      for (uint16_t version = 0; version <= 2; ++version) texts.push_back(DepartureLine(n, bracket, version));
    }
  }
  SayEach(texts);
}

}  // namespace
