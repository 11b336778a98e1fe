// The part-time jobs: which jobs her age opens, the wage of a good day and
// nothing for a mistake, the pay's reputation, and the refusal of a
// delinquent daughter.
#include <gtest/gtest.h>

#include <string>

#include "platform/big5.h"
#include "scenes/lessons_jobs/activity_fixture.h"
#include "scenes/lessons_jobs/job_work.h"
#include "scenes/lessons_jobs/jobs.h"
#include "scenes/month/planner.h"
#include "sim/row_lists.h"
#include "sim/stat_engine.h"
#include "text/text_groups.h"
#include "text/text_slots.h"
#include "ui/item_pages.h"

namespace {

class JobTest : public ActivityFixture {
 protected:
  uint16_t JobRow(uint16_t i) {
    uint16_t row = 0;
    EXPECT_EQ(GetActivityRow(0, i, &row), 0u);
    return row;
  }
  void SetFlags(uint16_t flags) { SetRecWord(Girl(), kRecFlags, flags); }
  uint16_t Reputation() const { return StatWord(Rows(), kReputation, 1); }
};

TEST_F(JobTest, TheMenuOffersTheJobsHerAgeAllows) {
  struct Case {
    uint16_t age, jobs;
  };
  // The sample rows' least ages: 10 10 11 10 14 16 15 13 12 12 16 17.
  for (const Case c : {Case{9, 0}, Case{10, 3}, Case{12, 6}, Case{16, 11}, Case{17, 12}}) {
    SetParamOf(Girl(), kParamAge, c.age);
    // The last item gives up.
    ASSERT_TRUE(Drive(ChooseJob, {c.jobs}));
    EXPECT_EQ(g_menuItems.count, c.jobs + 1) << c.age;
    EXPECT_EQ(g_planCancelled, 1u) << c.age;
  }
}

// A text of the item-page cells at its place on the screen.
struct Heading {
  int32_t x, y;
  std::string text;  // UTF-8
  bool operator==(const Heading&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Heading& h) {
  return os << "(" << h.x << "," << h.y << " " << h.text << ")";
}

// The job list's panels take slots of their own table; the planner's four
// lesson-fee panels still start from the first slot of theirs.
TEST_F(JobTest, TheLessonFeePanelsAfterAJobListStartAtTheirFirstSlot) {
  // Each fee panel's heading where paint puts it, while the lesson menu is up.
  std::vector<Heading> shown;
  auto headings = [&shown] {
    shown.clear();
    for (int i = 0; i < g_itemCellGroup.count; ++i) {
      const char* text = g_itemCellGroup.At(i);
      if (!text) continue;
      std::string utf8 = plat::Big5ToUtf8(text);
      while (!utf8.empty() && utf8.back() == ' ') utf8.pop_back();
      TEXTSLOT t{};
      GetMyText(&t, 0x20001 + static_cast<TextSlotId>(i));
      for (const char* heading : {"武藝", "學問", "禮法", "武者修行"})
        if (utf8 == heading) shown.push_back({t.x, t.y, heading});
    }
  };
  SetParamOf(Girl(), kParamAge, 10);  // three jobs, three panels
  ASSERT_TRUE(Drive(ChooseJob, {3}));  // the last item gives up
  ASSERT_EQ(Drive(
                [&] {
                  const uint32_t r = SelectLessonKind();
                  if (!r && g_menuItems.count == 4) headings();
                  return r;
                },
                {kMenuCancelled}),
            1u);
  EXPECT_EQ(shown, (std::vector<Heading>{
                       {70, 220, "武藝"}, {70, 320, "學問"}, {280, 260, "禮法"}, {280, 340, "武者修行"}}));
}

// The wage line sets the job's name and description between marks of its
// own: "「name：description，打工的工資是＄wage」". No two marks meet in it.
TEST_F(JobTest, TheWageLineOfEveryJobReadsWithoutTwoMarksTogether) {
  const char* const marks[] = {"，", "。", "、", "；", "：", "？", "！", "‧"};
  SetParamOf(Girl(), kParamAge, 17);
  for (uint16_t i = 0; i < kJobCount; ++i) {
    ClearMessageWindow();
    ASSERT_TRUE(Drive(ChooseJob, {i}));
    std::string line;
    for (const std::string& l : Lines()) line += plat::Big5ToUtf8(l);
    SCOPED_TRACE(line);
    ASSERT_NE(line.find("，打工的工資是"), std::string::npos);
    for (const char* a : marks)
      for (const char* b : marks) EXPECT_EQ(line.find(std::string(a) + b), std::string::npos) << a << b;
  }
}

TEST_F(JobTest, AChosenJobPlansItsDailyWageOverTheLessonDays) {
  SetParamOf(Girl(), kParamAge, 12);
  // The first ten days of the month after the sample's 31 March, a Friday:
  // 2 and 9 April are Sundays.
  g_periodStartDay = 1;
  g_periodDays = 10;
  ASSERT_TRUE(Drive(ChooseJob, {2}));
  EXPECT_EQ(g_planCancelled, 0u);
  EXPECT_EQ(g_periodCode, kActJob);
  EXPECT_EQ(g_periodVariant, 2u);
  EXPECT_EQ(g_periodActivity, Peek16(JobRow(2)));
  EXPECT_EQ(g_periodCost, 0u);
  const uint16_t daily = Peek16(JobRow(2) + 2);
  ASSERT_GT(daily, 0);
  EXPECT_EQ(g_lessonDays, 8u);
  EXPECT_EQ(g_periodWage, 8u * daily);
}

TEST_F(JobTest, EachJobsNumberWageAndPay) {
  for (uint16_t i = 0; i < kJobCount; ++i) {
    const uint16_t number = static_cast<uint16_t>(i + 1);
    SCOPED_TRACE(number);
    NewGame();
    const uint16_t row = JobRow(i);
    const uint16_t id = Peek16(row), wage = Peek16(row + 2);
    uint16_t n = 0;
    ASSERT_EQ(JobNumberOf(id, &n), 1u);
    EXPECT_EQ(n, number);
    EXPECT_EQ(AcceptsDelinquent(id), number == 4 || number == 7 || number == 8 ? 1u : 0u);

    g_periodCode = kActJob;
    g_periodVariant = i;
    g_periodDays = g_periodLessonDays = 10;
    g_periodWage = static_cast<uint16_t>(10 * wage);
    ASSERT_TRUE(Drive(StartJobPeriod));
    EXPECT_EQ(g_job.refused, 0u);
    EXPECT_EQ(CheckJobStateWords(), number == 7 || number == 8 ? 2u : 1u);

    // Days on the sample sequence until both a good day and a mistake came.
    RandomReset();
    bool good = false, bad = false;
    for (int day = 0; day < 30 && !(good && bad); ++day) {
      SetMoney(1000);
      SetStat(kFatigue, 50);  // about an even chance
      const uint16_t planned = g_periodWage;
      const uint16_t morality = StatWord(Rows(), kMorality, 1), fame = Reputation();
      const uint16_t mistakes = g_job.mistakes;
      ASSERT_TRUE(Drive(RunJobDay));
      if (g_job.mistakes == mistakes) {
        good = true;
        EXPECT_EQ(Money(), 1000 + wage);
        EXPECT_EQ(g_periodWage, planned);
        // Jobs 7 and 8 are the disreputable ones: a day's work there costs
        // her morality and earns no reputation; no other job costs morality.
        const bool disreputable = number == 7 || number == 8;
        EXPECT_EQ(StatWord(Rows(), kMorality, 1) < morality, disreputable);
        if (disreputable) {
          EXPECT_LE(Reputation(), fame);
        }
      } else {
        bad = true;
        EXPECT_EQ(Money(), 1000);
        EXPECT_EQ(g_periodWage, planned - wage);
        EXPECT_EQ(StatWord(Rows(), kMorality, 1), number == 4 ? morality + 1 : morality);
      }
    }
    EXPECT_TRUE(good && bad);

    // Pay without mistakes: a point of reputation, except at jobs 7 and 8.
    g_job.mistakes = 0;
    const uint16_t fame = Reputation();
    ASSERT_TRUE(Drive(EndJobPeriod));
    EXPECT_EQ(Reputation(), number == 7 || number == 8 ? fame : fame + 1);
    g_job.mistakes = 2;
    ASSERT_TRUE(Drive(EndJobPeriod));
    EXPECT_EQ(Reputation(), number == 7 || number == 8 ? fame : fame + 1);
  }
}

TEST_F(JobTest, ADelinquentDaughterIsTurnedAwayExceptWhereSheIsAccepted) {
  for (uint16_t i : {0, 3, 6, 7, 11}) {
    const bool accepted = i == 3 || i == 6 || i == 7;
    SCOPED_TRACE(i + 1);
    NewGame();
    SetFlags(static_cast<uint16_t>(RecWord(Girl(), kRecFlags) | kFlagDelinquent));
    g_periodCode = kActJob;
    g_periodVariant = i;
    g_periodDays = g_periodLessonDays = 10;
    g_periodWage = 300;
    ASSERT_TRUE(Drive(StartJobPeriod));
    EXPECT_EQ(g_job.refused, accepted ? 0u : 1u);
    EXPECT_EQ(g_periodWage, accepted ? 300u : 0u);
    if (accepted) continue;
    SetMoney(1000);
    const uint16_t fame = Reputation();
    for (int day = 0; day < 3; ++day) ASSERT_TRUE(Drive(RunJobDay));
    ASSERT_TRUE(Drive(EndJobPeriod));
    EXPECT_EQ(Money(), 1000);
    EXPECT_EQ(Reputation(), fame);
    EXPECT_EQ(g_periodWage, 0u);
  }
}

TEST_F(JobTest, AMissingRowMakesNoWorkAndNoPay) {
  g_periodCode = kActJob;
  g_periodVariant = kJobCount;  // past the table
  EXPECT_EQ(LoadJobRow(), 1u);
  ASSERT_TRUE(Drive(StartJobPeriod));
  SetMoney(1000);
  ASSERT_TRUE(Drive(RunJobDay));
  EXPECT_EQ(Money(), 1000);
  bool said = false;
  for (const std::string& l : Lines()) said = said || l.find(B5("不想工作嘛")) != std::string::npos;
  EXPECT_TRUE(said);
  uint16_t n = 7;
  EXPECT_EQ(JobNumberOf(GetStateWord(51), &n), 0u);
  EXPECT_EQ(n, 0u);
}

}  // namespace
