#include <string>

#include "platform/big5.h"
#include "scenes/festival/contest_votes.h"
#include "scenes/scene_fixture.h"
#include "sim/traits.h"
#include "ui/messages.h"
#include "ui/portraits.h"
#include "ui/printed_name.h"

namespace {

class BuyVotesTest : public SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    SelectPerson(PersonIndex(0));
  }
  // Clicks through what is said until the menu whose first item is first
  // is up; false when it does not come.
  static bool ClickUntilMenu(const char* first) {
    for (int i = 0; i < 40; ++i) {
      if (MenuItem(0) == first) return true;
      if (Click(BuyVotes, 5)) return false;
    }
    return MenuItem(0) == first;
  }
};

TEST_F(BuyVotesTest, PaysTenGoldAVoteOrWhatSheHas) {
  struct Case {
    uint16_t money;
    int item;        // of the count menu
    int answer;      // of the last menu, -1 when none comes
    uint16_t bought, moneyAfter;
  };
  const Case cases[] = {
      {101, 2, -1, 10, 1},    // cheaper than her money: paid at once
      {100, 2, 0, 10, 0},     // exactly her money: offered all of it
      {10, 1, 0, 1, 0},
      {500, 11, 0, 50, 0},    // 1000 asked, 50 affordable
      {500, 11, 1, 0, 500},   // ... and refused
      {5, 1, 0, 0, 5},        // no money: acknowledged, nothing bought
  };
  for (const Case& c : cases) {
    SetParamOf(g_daughter, kParamMoney, c.money);
    g_boughtVotes = 99;
    uint32_t done = ChooseMenuItem(BuyVotes, c.item);
    if (c.answer >= 0) {
      ASSERT_EQ(done, 0u) << c.money;
      const char* first = c.money < 10 ? B5("了解了‥‥") : B5("使用所有的錢");
      ASSERT_TRUE(ClickUntilMenu(first)) << c.money;
      done = ChooseMenuItem(BuyVotes, c.answer);
    }
    EXPECT_EQ(done, 1u) << c.money;
    EXPECT_EQ(g_boughtVotes, c.bought) << c.money;
    EXPECT_EQ(GetMoney(g_daughter), c.moneyAfter) << c.money;
  }
}

TEST_F(BuyVotesTest, NotBuyingAsksWhetherToGiveUp) {
  SetParamOf(g_daughter, kParamMoney, 1000);
  EXPECT_EQ(ChooseMenuItem(BuyVotes, 0), 0u);
  // Going on shows the count menu again.
  EXPECT_EQ(ChooseMenuItem(BuyVotes, 1), 0u);
  EXPECT_EQ(ChooseMenuItem(BuyVotes, 3), 1u);
  EXPECT_EQ(g_boughtVotes, 50);
  EXPECT_EQ(GetMoney(g_daughter), 500);
  EXPECT_EQ(ChooseMenuItem(BuyVotes, 0), 0u);
  EXPECT_EQ(ChooseMenuItem(BuyVotes, 0), 1u);
  EXPECT_EQ(g_boughtVotes, 0);
  EXPECT_EQ(GetMoney(g_daughter), 500);
}

TEST_F(BuyVotesTest, TheForecastNamesTheFirstThreeOfTheCategory) {
  // Slots 0..9 hold persons 34..43; give three of them the best values.
  for (uint16_t i = 0; i < kContestSlots; ++i) {
    const uint16_t rec = GetPersonRecord(PersonIndex(34 + i));
    g_contestRecords[i] = rec;
    SetStatWord(RecWord(rec, kRecStatRows), kElegance, 1, 10);
    SetParamOf(rec, kParamBody7, 300);
  }
  auto name = [](uint16_t slot) { return PrintedFullName(g_contestRecords[slot]); };
  SetStatWord(RecWord(g_contestRecords[7], kRecStatRows), kElegance, 1, 90);
  SetStatWord(RecWord(g_contestRecords[2], kRecStatRows), kElegance, 1, 80);
  SetStatWord(RecWord(g_contestRecords[5], kRecStatRows), kElegance, 1, 70);
  EXPECT_EQ(std::string(ContestForecastText(1)),
            std::string(B5("預測：太陽神　獎　 第一／")) + name(7) + B5("@第二／") + name(2) +
                B5(" 第三／") + name(5));
  // The figure ranks by nearness to 100.
  SetParamOf(g_contestRecords[4], kParamBody7, 100);
  SetParamOf(g_contestRecords[1], kParamBody7, 110);
  SetParamOf(g_contestRecords[8], kParamBody7, 85);
  EXPECT_EQ(std::string(ContestForecastText(2)),
            std::string(B5("預測：月　神　獎　 第一／")) + name(4) + B5("@第二／") + name(1) +
                B5(" 第三／") + name(8));
}

}  // namespace
