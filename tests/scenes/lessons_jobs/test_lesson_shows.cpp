// What the teachers say: the instructors' names, first visits remembered
// per level, the summary of a study period that lost intelligence, the
// manners grade.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/big5.h"
#include "scenes/lessons_jobs/activity_fixture.h"
#include "scenes/lessons_jobs/lesson_shows.h"
#include "ui/messages.h"
#include "ui/printed_name.h"

namespace {

class LessonShowTest : public ActivityFixture {
 protected:
  uint16_t Word(uint32_t k) const { return Peek16(g_lessonEvents + 2 * k); }
  std::string Said() const {
    std::string all;
    for (const std::string& l : Lines()) all += l;
    return all;
  }
};

TEST_F(LessonShowTest, AGreetingRemembersTheFirstVisitOfEachLevel) {
  struct Case {
    uint32_t (*greet)(uint16_t);
    uint32_t word;
    uint16_t level, bit;
  };
  const Case cases[] = {
      {R_MS_BUGEI_SRT, 0, 1, 2}, {R_MS_BUGEI_SRT, 0, 2, 4}, {R_MS_BUGEI_SRT, 0, 4, 16},
      {R_MS_BUGEI_SRT, 0, 9, 16},  // held to the graduated level
      {R_MS_GAKUM_SRT, 1, 3, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    NewGame();
    ASSERT_TRUE(Drive([&c] { return c.greet(c.level); }));
    EXPECT_EQ(Word(c.word), c.bit);
    ClearMessageWindow();
    ASSERT_TRUE(Drive([&c] { return c.greet(c.level); }));  // the repeat keeps it
    EXPECT_EQ(Word(c.word), c.bit);
  }
  NewGame();
  ASSERT_TRUE(Drive(MannersGreeting));
  EXPECT_EQ(Word(2), 2u);
}

// The instructor of each level introduces himself by the name on his card,
// the opponent of that level's match, on a line of its own.
TEST_F(LessonShowTest, EachInstructorIsNamedAsHisCardNamesHim) {
  for (uint16_t level = 1; level <= 3; ++level) {
    SCOPED_TRACE(level);
    NewGame();
    ClearMessageWindow();
    ASSERT_TRUE(Drive([level] { return R_MS_BUGEI_SRT(level); }));
    const std::string named = B5("「") + PrintedFullName(GetPersonRecord(PersonIndex(50u + level))) + B5("」");
    const std::vector<std::string> lines = Lines();
    std::string shown;
    for (const std::string& l : lines) shown += plat::Big5ToUtf8(l) + "\n";
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [&named](const std::string& l) { return l.find(named) != std::string::npos; }))
        << plat::Big5ToUtf8(named) << " is not on a line of:\n" << shown;
  }
}

TEST_F(LessonShowTest, AStudySummaryNamesADecreaseWithItsSize) {
  ASSERT_TRUE(Drive([] { return StudyPeriodSummary(static_cast<uint16_t>(-3), 8); }));
  EXPECT_NE(Said().find(B5("降低了")), std::string::npos);
  EXPECT_NE(Said().find(B5("３")), std::string::npos);
  ClearMessageWindow();
  ASSERT_TRUE(Drive([] { return StudyPeriodSummary(4, 8); }));
  EXPECT_NE(Said().find(B5("提升了")), std::string::npos);
}

// A day's outcome starts its lines paced; only a day without a gain ends
// the pacing, so what follows a gain is still typed out.
TEST_F(LessonShowTest, OnlyADayWithoutAGainEndsThePacing) {
  struct Case {
    const char* name;
    uint32_t (*outcome)(uint16_t);
    uint16_t gain;
  };
  const Case cases[] = {
      {"martial", MartialDayOutcome, 3}, {"martial", MartialDayOutcome, 0},
      {"study", StudyDayOutcome, 2},     {"study", StudyDayOutcome, 0},
      {"manners", MannersDayOutcome, 5}, {"manners", MannersDayOutcome, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.name << " gain " << c.gain);
    g_typewriterOn = 0;
    ASSERT_TRUE(Drive([&c] { return c.outcome(c.gain); }));
    EXPECT_EQ(g_typewriterOn, c.gain != 0 ? 1 : 0);
  }
}

}  // namespace
