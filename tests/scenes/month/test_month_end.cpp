#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenes/month_fixture.h"
#include "sim/data_area.h"
#include "sim/random.h"

namespace {

class MonthEnd : public monthtest::MonthFixture {
 protected:
  uint16_t Flags(uint16_t rec) const { return RecWord(rec, kRecFlags); }
  void SetFlags(uint16_t rec, uint16_t f) { SetRecWord(rec, kRecFlags, f); }
};

// The month-end roll on the reset random sequence: only the daughter's
// condition changes, and the line names the change.
TEST_F(MonthEnd, ConditionRollIsTheDaughtersAlone) {
  struct Case {
    uint16_t flags, fatigue, morality;
    uint16_t flagsAfter;
    const char* line;  // null: nothing is said
  };
  const Case cases[] = {
      {kFlagIll, 0, 50, 0, "變得健康有精神了！"},
      // Fatigue far above stamina / 8 + 50: the illness chance is 100.
      {0, 400, 50, kFlagIll, "生病了！！！"},
      {0, 0, 0, kFlagDelinquent, "行為變壞了！！"},
      {0, 0, 50, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags * 1000 + c.fatigue + c.morality);
    if (&c != cases) Fresh();
    const uint16_t girl = Girl(), other = GetPersonRecord(PersonIndex(1));
    SetFlags(girl, static_cast<uint16_t>(kFlagRaised | c.flags));
    SetStat(girl, kStamina, 0);
    SetStat(girl, kFatigue, c.fatigue);
    SetStat(girl, kMorality, c.morality);
    // Another character as ill-fated as can be stays as she is.
    const uint16_t otherFlags = Flags(other);
    SetStat(other, kStamina, 0);
    SetStat(other, kFatigue, 400);
    SetStat(other, kMorality, 0);
    RandomReset();
    ASSERT_TRUE(Run(MonthEndCondition));
    EXPECT_EQ(Flags(girl) & (kFlagIll | kFlagDelinquent), c.flagsAfter);
    EXPECT_EQ(Flags(other), otherFlags);
    for (const char* line : {"變得健康有精神了！", "生病了！！！", "行為變壞了！！"})
      EXPECT_EQ(Said().find(line) != std::string::npos, c.line && std::string(c.line) == line)
          << line;
    // A change chooses the portrait again: 1 well, 2 ill, 3 delinquent.
    if (c.line) {
      EXPECT_EQ(g_figureExpression, c.flagsAfter == kFlagIll ? 2 : c.flagsAfter ? 3 : 1);
    }
  }
}

// The daughter's birthday (4 May in the sample) on the new day: her age
// rises, the notice names it in full-width digits, and the figure is
// chosen again only while she is growing.
TEST_F(MonthEnd, BirthdayNoticeAndFigure) {
  struct Case {
    uint16_t age;
    const char* said;
    uint16_t stage;  // 0: not chosen again
  };
  const Case cases[] = {{10, "已經１１歲了。", 2}, {17, "已經１８歲了。", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.age);
    if (&c != cases) Fresh();
    SetParamOf(Girl(), kParamAge, c.age);
    SetCurrentDate("1670/05/03");
    AdvanceCurrentDateQuiet();
    g_figureStage = 0;
    ASSERT_TRUE(Run(DailyCondition));
    EXPECT_EQ(g_birthdayToday, 1);
    EXPECT_EQ(ParamOf(Girl(), kParamAge), c.age + 1);
    ASSERT_TRUE(Run(BirthdayNotice));
    EXPECT_NE(Said().find(c.said), std::string::npos) << Said();
    EXPECT_EQ(g_figureStage, c.stage);
  }
}

// Experience enough for level 3 at a day's end and at a month's end: the
// rise is announced under her name, her own record levels once, and only
// the character records and their stat and parameter rows change.
TEST_F(MonthEnd, LevelRiseIsAnnouncedAndStaysInTheRecords) {
  struct Case {
    const char* name;
    uint32_t (*step)();
  };
  const Case cases[] = {{"day", DailyCondition}, {"month", MonthEndCondition}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (&c != cases) Fresh();
    const uint16_t girl = Girl();
    SetRecWord(girl, kRecLevel, 0);
    SetStat(girl, kExperience, 120);
    const uint16_t row10 = Stat(girl, kBattle10), row11 = Stat(girl, kBattle11);
    std::vector<bool> owned(area_.size());
    auto own = [&](uint32_t from, uint32_t bytes) {
      for (uint32_t i = from; i < from + bytes && i < owned.size(); ++i) owned[i] = true;
    };
    for (uint32_t p = 0; p < g_personCount; ++p) {
      const uint16_t rec = GetPersonRecord(PersonIndex(p));
      own(rec, kRecordBytes);
      own(Rows(rec), kStatRowCount * kStatRowBytes);
      own(Params(rec), kParamRowCount * kParamRowBytes);
    }
    const std::vector<uint8_t> before = area_;
    RandomReset();
    ASSERT_TRUE(Run(c.step));
    const std::string name = plat::Big5ToUtf8(AreaText(RecWord(girl, kRecGivenName)));
    EXPECT_NE(Said().find(name + "的等級上升了！"), std::string::npos) << Said();
    EXPECT_EQ(RecWord(girl, kRecLevel), 3);
    EXPECT_GE(Stat(girl, kBattle10), row10 + 6);
    EXPECT_LE(Stat(girl, kBattle10), row10 + 10);
    EXPECT_GE(Stat(girl, kBattle11), row11 + 6);
    EXPECT_LE(Stat(girl, kBattle11), row11 + 10);
    for (uint32_t i = 0; i < area_.size(); ++i) {
      if (owned[i]) continue;
      EXPECT_EQ(area_[i], before[i]) << "byte " << i;
    }
  }
}

}  // namespace
