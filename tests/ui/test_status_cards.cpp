#include <string>

#include "sim/stat_engine.h"
#include "ui/panel_fixture.h"
#include "ui/status_cards.h"
#include "ui/windows.h"

namespace {

class StatusCards : public PanelFixture {
 protected:
  static std::string CardText(int buffer) { return StatusCardTexts(static_cast<uint8_t>(buffer)); }
};

TEST_F(StatusCards, HpLevelAndTheirBar) {
  struct Case {
    uint16_t hp, level;
    const char* hpText;
    const char* levelText;
    int32_t length;  // design pixels from the bar's start column
  } const cases[] = {
      {0, 0, "HP0000", "00", 0},        {50, 5, "HP0050", "05", 25},
      {91, 12, "HP0091", "12", 45},     {92, 99, "HP0092", "99", 46},
      {100, 100, "HP0100", "00", 50},   {1724, 7, "HP1724", "07", 114},
      {1725, 7, "HP1725", "07", 115},   {65535, 7, "HP5535", "07", 115},
  };
  g_cardIndex = 0;
  SetCardList(52, 1, 1);
  ShowCurrentCard();
  EXPECT_EQ(g_winRect.x, 52);
  EXPECT_EQ(g_winRect.y, 8);
  const int32_t x0 = (52 + 7) * 8, y = ScaleToScreen(8 + 51 + 44);
  for (const Case& c : cases) {
    SetRecWord(Girl(), kRecStamina, c.hp);
    SetRecWord(Girl(), kRecLevel, c.level);
    DrawCurrentCard();
    EXPECT_EQ(CardText(3), c.hpText);
    EXPECT_EQ(CardText(1), c.levelText);
    // The bar's area, from 10 pixels before its column to screen x 738.
    const int32_t left = ScaleToScreen(x0 - 10) - 4;
    const int grey = Run(y, left, 738, 200, 200, 200), white = Run(y, left, 738, 255, 255, 255);
    EXPECT_EQ(grey + white, ScaleToScreen(x0 + c.length) - ScaleToScreen(x0 - 10)) << c.hp;
    EXPECT_EQ(white, c.length > 46 ? ScaleToScreen(x0 + c.length) - ScaleToScreen(x0 + 46) : 0)
        << c.hp;
    EXPECT_TRUE(IsColour(kSurfBack, 737, y, 170, 120, 120) || c.length == 115) << c.hp;
  }
}

// The rows of the current card become the lists' rows; the engine's working
// copies and the record's derived values are left alone.
TEST_F(StatusCards, MakingACardCurrentOnlyPointsTheLists) {
  const uint16_t other = GetPersonRecord(PersonIndex(5));
  g_workStats[0][1] = 999;
  SetRecWord(other, kRecStamina, 7);
  g_cardIndex = 5;
  SetCardList(52, 1, 1);
  EXPECT_EQ(g_statRows, RecWord(other, kRecStatRows));
  EXPECT_EQ(g_statCount, RecWord(other, kRecStatCount));
  EXPECT_EQ(g_paramRows, RecWord(other, kRecParamRows));
  EXPECT_EQ(g_paramCount, RecWord(other, kRecParamCount));
  EXPECT_EQ(g_workStats[0][1], 999);
  EXPECT_EQ(RecWord(other, kRecStamina), 7);
  EXPECT_EQ(g_daughter, Girl());
  // The list scrolled to it: only card 5 is marked.
  for (uint16_t p = 0; p < g_personCount; ++p)
    EXPECT_EQ(RecWord(GetPersonRecord(PersonIndex(p)), kRecFlags) & 1, p == 5 ? 1 : 0)
        << "person " << p;
  EXPECT_EQ(Flags() & 0x200, 0u);  // nothing drawn yet
  ShowCurrentCard();
  EXPECT_NE(Flags() & 0x200, 0u);

  // A card beyond the table changes nothing.
  const uint16_t rows = g_statRows;
  g_cardIndex = g_personCount;
  SetCardList(52, 1, 1);
  ShowCurrentCard();
  EXPECT_EQ(g_statRows, rows);
}

TEST_F(StatusCards, TheFirstIconOfAValue) {
  struct Case {
    uint32_t stateWord;  // the value is the text offset this state word holds
    uint32_t found;
    uint16_t n;
  } const cases[] = {{88, 1, 1}, {93, 1, 6}, {99, 1, 12}, {87, 0, 0}, {104, 0, 0}};
  for (const Case& c : cases) {
    uint16_t n = 77;
    EXPECT_EQ(GetCardIcon(GetStateWord(c.stateWord), &n), c.found) << c.stateWord;
    EXPECT_EQ(n, c.n) << c.stateWord;
  }
  uint16_t n = 77;
  EXPECT_EQ(GetCardIcon(0x7FFF, &n), 0u);  // no state word holds it
  EXPECT_EQ(n, 0);
}

}  // namespace
