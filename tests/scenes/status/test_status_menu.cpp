#include "platform/big5.h"
#include "scenes/scene_fixture.h"
#include "scenes/status/status_menu.h"
#include "sim/stat_engine.h"
#include "sound/sound.h"
#include "text/text_groups.h"

namespace {

class DressTest : public SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    ResetStatusMenuSteps();
    g_lastKey = 0;
    g_noSound = 0;
  }
  void TearDown() override {
    g_lastKey = 0;
    g_noSound = 0;
    SceneFixture::TearDown();
  }
  // The pointer on item i of a menu at its home place.
  static void PointAtMenuItem(int i) {
    g_mouseX = (g_menuPlace.x + 2) * 8;
    g_mouseY = g_menuPlace.y + 16 + 18 * i + 9;
  }
  // Runs the dress change for up to ticks ticks, clicking whenever it waits;
  // true when it ended.
  static bool RunFor(uint32_t ticks) { return RunClicking(ChangeDress, ticks); }
  uint16_t Outfit() const { return RecWord(g_daughter, kRecOutfit); }
  // The dress change until its menu stands open (its item texts are there).
  static uint32_t UntilTheMenu() { return ChangeDress() || MenuItemTexts(0) ? 1u : 0u; }
  std::string Shown() const {
    std::string all;
    for (const std::string& l : Lines()) all += l;
    return all;
  }
};

TEST_F(DressTest, SheWillNotLeaveUndressedAndADressEndsTheChange) {
  SetRecWord(g_daughter, kRecOutfit, 0);
  PointAtMenuItem(4);  // leave
  EXPECT_FALSE(RunFor(600)) << "leaving undressed asks again";
  EXPECT_NE(Shown().find(B5("不穿衣服")), std::string::npos);
  PointAtMenuItem(1);  // summer dress
  EXPECT_FALSE(RunFor(400));
  EXPECT_EQ(Outfit(), 2);
  EXPECT_EQ(g_daughterOutfit, 2);
  PointAtMenuItem(4);
  EXPECT_TRUE(RunFor(600));
  EXPECT_EQ(Outfit(), 2);
}

// Choosing the dress she wears changes nothing and names it as the menu
// does, on a line of its own; then she leaves.
TEST_F(DressTest, TheDressSheWearsIsNamedAsTheMenuNamesIt) {
  const char* const names[] = {B5("已經是春服。"), B5("已經是夏服。"), B5("已經是秋服。"), B5("已經是冬服。")};
  for (uint16_t dress = 1; dress <= 4; ++dress) {
    SCOPED_TRACE(dress);
    ResetStatusMenuSteps();
    ClearMessageWindow();
    SetRecWord(g_daughter, kRecOutfit, dress);
    ASSERT_EQ(Frames(UntilTheMenu, 100), 1u);
    EXPECT_EQ(ChooseMenuItem(ChangeDress, dress - 1), 0u);
    ASSERT_EQ(Frames(UntilTheMenu, 100), 1u);
    EXPECT_EQ(ChooseMenuItem(ChangeDress, 4), 1u);
    const std::vector<std::string> shown = {"", B5("換裝"), B5("同意"), names[dress - 1], B5("同意")};
    EXPECT_EQ(Lines(), shown) << plat::Big5ToUtf8(Shown());
    EXPECT_EQ(Outfit(), dress);
  }
}

TEST_F(DressTest, TheExtendedMenuAfterF10SwitchesSoundAndAddsCash) {
  SetRecWord(g_daughter, kRecOutfit, 3);
  g_lastKey = 121;  // F10
  struct Case {
    int item;
    uint16_t moneyBefore, moneyAfter;
    uint8_t noSoundAfter;
  } cases[] = {
      {8, 100, 100, 1}, {8, 100, 100, 0}, {9, 100, 1100, 0}, {9, 65000, 65535, 0},
  };
  for (const Case& c : cases) {
    SetParamOf(g_daughter, kParamMoney, c.moneyBefore);
    PointAtMenuItem(c.item);
    ASSERT_TRUE(RunFor(600)) << c.item;
    EXPECT_EQ(ParamOf(g_daughter, kParamMoney), c.moneyAfter) << c.item;
    EXPECT_EQ(g_noSound, c.noSoundAfter) << c.item;
  }
}

}  // namespace

namespace {

class EquipTest : public SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    ResetStatusMenuSteps();
    g_equipSlot = 0;
  }
  static bool RunFor(uint32_t ticks) { return RunClicking(RunEquipSlot, ticks); }
  static void PointAtMenuItem(int i) {
    g_mouseX = (g_menuPlace.x + 2) * 8;
    g_mouseY = g_menuPlace.y + 16 + 18 * i + 9;
  }
  // Both value words of every stat row.
  std::vector<uint16_t> StatRows() const {
    std::vector<uint16_t> v;
    const uint16_t rows = RecWord(g_daughter, kRecStatRows);
    for (uint32_t r = 0; r < kStatRowCount; ++r) {
      v.push_back(StatWord(rows, r, 1));
      v.push_back(StatWord(rows, r, 2));
    }
    return v;
  }
  uint16_t EquippedIndex() const { return Peek16(RecWord(g_daughter, kRecEquip) + 2); }
};

// The menu: the carried weapons, the remove entry, "leave".
TEST_F(EquipTest, AChosenWeaponReplacesTheOldOneAndTheRemoveEntryEmptiesTheSlot) {
  UnequipItem(g_daughter, 0, g_itemRowTable, 0, g_statRows, g_paramRows);
  ASSERT_EQ(AddInventoryItem(g_daughter, 0, 0), 0u);
  ASSERT_EQ(AddInventoryItem(g_daughter, 0, 1), 0u);
  ListCarriedItemsOfCategory(g_daughter, 0);
  ResolveCandidateRows();
  const uint16_t n = g_candCount;
  ASSERT_GE(n, 2);
  const uint16_t first = g_candIndex[n - 2], second = g_candIndex[n - 1];
  const uint16_t secondRow = g_candRow[n - 1];
  const std::vector<uint8_t> before = area_;
  EquipItem(g_daughter, 0, second, secondRow, g_statRows, g_paramRows);
  const std::vector<uint16_t> withSecond = StatRows();
  area_ = before;
  ASSERT_EQ(EquipItem(g_daughter, 0, first, g_candRow[n - 2], g_statRows, g_paramRows), 0u);

  PointAtMenuItem(n - 1);
  EXPECT_FALSE(RunFor(400));
  EXPECT_EQ(EquippedIndex(), second);
  EXPECT_EQ(StatRows(), withSecond) << "the old weapon's effect is taken off first";
  PointAtMenuItem(n);  // remove
  EXPECT_FALSE(RunFor(200));
  EXPECT_EQ(EquippedIndex(), kEmptySlot);
  const std::vector<uint16_t> removed = StatRows();
  PointAtMenuItem(n);  // remove on an empty slot changes nothing
  EXPECT_FALSE(RunFor(200));
  EXPECT_EQ(StatRows(), removed);
  PointAtMenuItem(n + 1);
  EXPECT_TRUE(RunFor(400));
}

}  // namespace

namespace {

class ItemUseTest : public SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    ResetStatusMenuSteps();
  }
};

// The status menu's item use and the battle's item page both start with
// the heading, then each its own prompt.
TEST_F(ItemUseTest, BothItemPagesShowTheHeadingBeforeTheirPrompt) {
  struct Case {
    const char* name;
    uint32_t (*step)();
    std::vector<std::string> lines;
  } cases[] = {
      {"the status menu", UseItem, {"", B5("道具是，"), B5("要使用那一項呢？")}},
      {"a battle", UseBattleItemPage, {"", B5("道具是，"), B5("隨便使用哪一個都行嗎？")}},
  };
  ASSERT_EQ(AddInventoryItem(g_daughter, 4, 0), 0u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearMessageWindow();
    // Cancelled at the menu, so nothing is used.
    g_mouseX = g_mouseY = 0;
    EXPECT_EQ(Frames(c.step, 400), 0u);
    EXPECT_EQ(RightClick(c.step), 1u);
    EXPECT_EQ(Lines(), c.lines);
  }
}

}  // namespace
