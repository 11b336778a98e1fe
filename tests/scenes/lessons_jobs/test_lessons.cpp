// The three lessons: course levels from the carried certificates, the fee
// and gain of a day, the promotion thresholds and the certificate a pass
// gives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenes/line_watch.h"
#include "scenes/lessons_jobs/activity_fixture.h"
#include "scenes/lessons_jobs/lesson_work.h"
#include "scenes/lessons_jobs/lessons.h"
#include "scenes/month/planner.h"
#include "sim/random.h"
#include "sim/row_lists.h"
#include "sim/stat_engine.h"

namespace {

class LessonTest : public ActivityFixture {
 protected:
  // The item index of the certificate of state word w.
  static uint16_t Certificate(uint32_t w) {
    uint16_t index = 0, row = 0;
    EXPECT_EQ(FindItemByStateWord(w, 5, &index, &row), 1u) << w;
    return index;
  }
  void Carry(const std::vector<uint32_t>& words) {
    std::vector<std::pair<uint16_t, uint16_t>> items;
    for (uint32_t w : words) items.push_back({5, Certificate(w)});
    SetItems(items);
  }
};

enum class Lesson { Martial, Study };

TEST_F(LessonTest, LevelFeeAndExplanationFollowTheCarriedCertificates) {
  struct Case {
    Lesson lesson;
    std::vector<uint32_t> carried;
    uint16_t level, fee;
  };
  const Case cases[] = {
      {Lesson::Martial, {}, 1, 10},
      {Lesson::Martial, {82}, 2, 20},
      {Lesson::Martial, {82, 83}, 3, 40},
      {Lesson::Martial, {83}, 3, 40},  // the highest carried counts
      {Lesson::Martial, {82, 83, 84}, 4, 40},
      {Lesson::Martial, {79, 80, 81}, 1, 10},  // study's do not count
      {Lesson::Study, {}, 1, 10},
      {Lesson::Study, {79}, 2, 20},
      {Lesson::Study, {79, 80}, 3, 40},
      {Lesson::Study, {79, 80, 81}, 4, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.lesson == Lesson::Martial ? "martial " : "study ")
                                    << c.level);
    Carry(c.carried);
    g_lastMartialLevel = g_lastStudyLevel = 0xFFFF;
    const bool martial = c.lesson == Lesson::Martial;
    EXPECT_EQ(martial ? MartialLevelFromCertificates() : StudyLevelFromCertificates(), c.level);
    g_periodCode = martial ? kActMartial : kActStudy;
    g_periodLessonDays = 8;
    ASSERT_TRUE(Drive(martial ? StartMartialLessonPeriod : StartStudyLessonPeriod));
    const LESSONWORK& w = martial ? g_martialLesson : g_studyLesson;
    EXPECT_EQ(w.level, c.level);
    EXPECT_EQ(w.fee, c.fee);
    EXPECT_EQ(w.result, c.level == 4 ? 2u : 0u);
    EXPECT_EQ(g_periodActivity, GetStateWord(c.level == 4 ? 74 : 71 + c.level));
    // A graduated course costs nothing, whatever its fee word.
    EXPECT_EQ(g_periodCost, c.level == 4 ? 0 : 8 * c.fee);
  }
}

TEST_F(LessonTest, CertificatesWithoutARowLeaveTheBeginnerAndTheRememberedRows) {
  Carry({82, 83, 84});
  for (uint32_t w = 82; w <= 84; ++w) Poke16(g_stateWords + 2 * w, 0x1234);
  g_martialLesson.certRow = 0x4321;
  g_martialLesson.certIndex = 7;
  EXPECT_EQ(MartialLevelFromCertificates(), 1u);
  EXPECT_EQ(g_martialLesson.certRow, 0x4321u);
  EXPECT_EQ(g_martialLesson.certIndex, 7u);
}

TEST_F(LessonTest, AChangeOfTheLevelIsAnnouncedAndAParseForgetsTheLastLevel) {
  ChooseMartialLesson();
  EXPECT_EQ(g_martialLesson.result, 0u);  // the first choice after a parse
  Carry({82});
  ChooseMartialLesson();
  EXPECT_EQ(g_martialLesson.result, 1u);
  ChooseMartialLesson();
  EXPECT_EQ(g_martialLesson.result, 0u);
  Carry({});
  ChooseMartialLesson();
  EXPECT_EQ(g_martialLesson.result, 1u);  // a fall is news as well
  ChooseMartialLesson();
  EXPECT_EQ(g_martialLesson.result, 0u);

  Carry({82});
  ASSERT_EQ(ParseDataArea(), 0u);  // a load: its carried items, no history
  EXPECT_EQ(g_lastMartialLevel, 0xFFFF);
  EXPECT_EQ(g_lastStudyLevel, 0xFFFF);
  Carry({82});
  ChooseMartialLesson();
  EXPECT_EQ(g_martialLesson.result, 0u);
}

TEST_F(LessonTest, RollSucceedsWhenTheDrawIsAtMostTheRate) {
  RandomReset();
  const uint16_t draw = static_cast<uint16_t>(RandomPercent());
  ASSERT_GT(draw, 0u);
  for (uint16_t rate : {static_cast<uint16_t>(draw - 1), draw, static_cast<uint16_t>(draw + 1)}) {
    RandomReset();
    EXPECT_EQ(RollSuccess(rate), rate >= draw ? 1u : 0u) << rate;
  }
}

TEST_F(LessonTest, ADayPaysTheFeeAndGainsOnlyOnSuccess) {
  struct Case {
    char code;
    uint32_t (*day)();
    uint16_t (*rate)(uint16_t);
    uint32_t raised;
    uint16_t fee, gain;
  };
  const Case cases[] = {
      {'A', RunMartialLessonDay, MartialSuccessRate, kExperience, 10, 2},
      {'B', RunStudyLessonDay, StudySuccessRate, kIntelligence, 10, 2},
      {'C', RunMannersDay, MannersSuccessRate, kElegance, 10, 5},
  };
  for (const Case& c : cases) {
    // Over several draws of the sequence both outcomes come up.
    RandomReset();
    for (int day = 0; day < 6; ++day) {
      SCOPED_TRACE(testing::Message() << c.code << " day " << day);
      g_periodCode = c.code;
      if (c.code == 'A') ChooseMartialLesson();
      if (c.code == 'B') ChooseStudyLesson();
      if (c.code == 'C') ChooseMannersLesson();
      SetMoney(500);
      SetStat(kFatigue, 0);
      const uint16_t before = Stat(c.raised);
      const uint16_t rate = c.rate(Rows());
      const int32_t index = g_randIndex;
      const uint32_t offset = g_randOffset;
      const bool success = RandomPercent() <= rate;
      g_randIndex = index;
      g_randOffset = offset;
      ASSERT_TRUE(Drive(c.day));
      EXPECT_EQ(Money(), 500 - c.fee);
      EXPECT_EQ(Stat(c.raised), success ? before + c.gain : before);
      EXPECT_EQ(Stat(kFatigue), success ? c.gain : 0);
    }
  }
}

TEST_F(LessonTest, ADayWithoutTheFeeTakesItOffTheCostAndRollsNothing) {
  ChooseMannersLesson();
  g_periodCode = kActManners;
  g_periodCost = 30;
  SetMoney(15);
  const uint16_t elegance = Stat(kElegance);
  ASSERT_TRUE(Drive(RunMannersDay));
  EXPECT_EQ(Money(), 5);
  ASSERT_TRUE(Drive(RunMannersDay));
  EXPECT_EQ(Money(), 5);
  EXPECT_EQ(g_periodCost, 20);
  EXPECT_EQ(g_mannersLesson.unpaid, 1);
  EXPECT_EQ(g_mannersLesson.attended, 1);
  EXPECT_LE(Stat(kElegance), elegance + 5);

  // A holiday neither pays nor rolls.
  g_calendar.holiday = 1;
  SetMoney(100);
  ASSERT_TRUE(Drive(RunMannersDay));
  EXPECT_EQ(Money(), 100);
  EXPECT_EQ(g_mannersLesson.attended, 1);

  // A period start keeps the counts; only a choice in the planner clears
  // them.
  g_calendar.holiday = 0;
  ASSERT_TRUE(Drive(StartMannersLessonPeriod));
  EXPECT_EQ(g_mannersLesson.unpaid, 1);
  EXPECT_EQ(g_mannersLesson.attended, 1);
  ChooseMannersLesson();
  EXPECT_EQ(g_mannersLesson.unpaid, 0);
  EXPECT_EQ(g_mannersLesson.attended, 0);
}

// The manners period opens under what the window already shows, with the
// cost of its schedule row.
TEST_F(LessonTest, AMannersPeriodStartKeepsTheWindowAndTheRowsCost) {
  ASSERT_TRUE(Drive([] { return ShowMessage(B5("前一行")); }));
  ChooseMannersLesson();
  g_periodCost = 70;
  g_periodLessonDays = 8;
  for (int frame = 0; frame < 4; ++frame) StartMannersLessonPeriod();
  std::string shown;
  for (const std::string& l : Lines()) shown += plat::Big5ToUtf8(l);
  EXPECT_NE(shown.find("前一行"), std::string::npos) << shown;
  ASSERT_TRUE(Drive(StartMannersLessonPeriod));
  EXPECT_EQ(g_periodCost, 70);
}

TEST_F(LessonTest, PromotionIsOfferedAboveEachLevelsThreshold) {
  struct Case {
    Lesson lesson;
    uint16_t level, value, promotion, testFee;
  };
  const Case cases[] = {
      {Lesson::Martial, 1, 4, 0, 0},    {Lesson::Martial, 1, 5, 1, 50},
      {Lesson::Martial, 2, 9, 0, 0},    {Lesson::Martial, 2, 10, 2, 100},
      {Lesson::Martial, 3, 40, 0, 0},   {Lesson::Martial, 3, 41, 3, 200},
      {Lesson::Martial, 4, 999, 0, 0},  {Lesson::Study, 1, 50, 0, 0},
      {Lesson::Study, 1, 51, 1, 50},    {Lesson::Study, 2, 150, 0, 0},
      {Lesson::Study, 2, 151, 2, 100},  {Lesson::Study, 3, 300, 0, 0},
      {Lesson::Study, 3, 301, 3, 200},  {Lesson::Study, 1, 300, 1, 50},
  };
  for (const Case& c : cases) {
    LESSONWORK& w = c.lesson == Lesson::Martial ? g_martialLesson : g_studyLesson;
    w.level = c.level;
    w.endValue = c.value;
    if (c.lesson == Lesson::Martial) EvalMartialPromotion();
    else EvalStudyPromotion();
    EXPECT_EQ(w.promotion, c.promotion) << c.level << " " << c.value;
    EXPECT_EQ(w.testFee, c.testFee) << c.level << " " << c.value;
  }
}

// A study period that ends in a passed test: the certificate, the title and
// the spell; at 15 carried items the certificate is refused and nothing of
// hers changes but the test fee.
TEST_F(LessonTest, APassedTestGivesTheNextCertificateUnlessSheCarriesFifteen) {
  struct Case {
    size_t carried;
    bool given;
  };
  for (const Case c : {Case{0, true}, Case{14, true}, Case{15, false}}) {
    SCOPED_TRACE(c.carried);
    NewGame();
    std::vector<std::pair<uint16_t, uint16_t>> items(c.carried, {4, 0});
    SetItems(items);
    g_periodCode = kActStudy;
    g_periodLessonDays = 8;
    ChooseStudyLesson();
    ASSERT_EQ(g_studyLesson.level, 1u);
    SetStat(kIntelligence, 60);
    SetMoney(300);
    const uint16_t title = RecWord(Girl(), kRecTitle);
    const uint16_t spells = GetSpellCount(Girl());
    // Accept the test, say yes, then the right answers of the two beginner
    // questions; the teacher's lines, the refusal among them, read as the
    // window wraps them.
    linewatch::Watch watch;
    ASSERT_TRUE(Drive(EndStudyLessonPeriod, {0, 0, 1, 0}));
    watch.Finish().Expect();
    EXPECT_EQ(left_, 0u);
    EXPECT_EQ(Money(), 300 - 50);
    EXPECT_EQ(ItemCount(), c.given ? c.carried + 1 : c.carried);
    ListCarriedItems(Girl());
    EXPECT_EQ(FindCandidate(5, Certificate(79)), c.given ? 1u : 0u);
    if (c.given) {
      EXPECT_NE(RecWord(Girl(), kRecTitle), title);
      EXPECT_EQ(GetSpellCount(Girl()), spells + 1);
      EXPECT_EQ(StudyLevelFromCertificates(), 2u);
    } else {
      EXPECT_EQ(RecWord(Girl(), kRecTitle), title);
      EXPECT_EQ(GetSpellCount(Girl()), spells);
    }
  }
}

TEST_F(LessonTest, AWrongAnswerFailsTheTestAndAShortPurseSkipsIt) {
  g_periodCode = kActStudy;
  ChooseStudyLesson();
  SetStat(kIntelligence, 60);
  SetMoney(300);
  ASSERT_TRUE(Drive(EndStudyLessonPeriod, {0, 0, 0}));  // the first answer wrong
  EXPECT_EQ(Money(), 250);
  EXPECT_EQ(StudyLevelFromCertificates(), 1u);

  ChooseStudyLesson();
  SetStat(kIntelligence, 60);
  SetMoney(49);
  ASSERT_TRUE(Drive(EndStudyLessonPeriod, {0}));
  EXPECT_EQ(Money(), 49);
  EXPECT_EQ(ItemCount(), 0u);

  // The martial match is lost while the battle stands in: no certificate.
  g_periodCode = kActMartial;
  ChooseMartialLesson();
  SetStat(kExperience, 5);
  SetMoney(100);
  ASSERT_TRUE(Drive(EndMartialLessonPeriod, {0}));
  EXPECT_EQ(Money(), 50);
  EXPECT_EQ(MartialLevelFromCertificates(), 1u);
}

}  // namespace
