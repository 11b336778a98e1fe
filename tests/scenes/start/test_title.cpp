#include <filesystem>
#include <fstream>

#include "app/main_frame.h"
#include "platform/big5.h"
#include "platform/text.h"
#include "scenes/scene_fixture.h"
#include "scenes/start/title.h"
#include "sim/calendar.h"
#include "sound/sound.h"
#include "text/text_slots.h"
#include "ui/name_entry.h"

namespace {

class TitleTest : public SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    g_titleStep = 0;
    g_newGameStep = 0;
    g_skipSetup = 0;
    g_noSound = 0;
  }
  void TearDown() override {
    g_skipSetup = 0;
    g_noSound = 0;
    SceneFixture::TearDown();
  }
  static uint32_t Title() { return RunTitle(); }
  std::string Birthday() const {
    return std::string(AreaText(ParamOf(g_daughter, kParamBirthday)), kDateTextBytes);
  }
};

TEST_F(TitleTest, TheSoundSourceMenuSetsTheMusic) {
  struct Case {
    int choice;
    uint8_t noSound;
    uint16_t musicOn, source;
  } cases[] = {
      {0, 0, 1, 1}, {1, 0, 1, 2}, {2, 0, 0, 0}, {0, 1, 0, 0}, {1, 1, 0, 0},
  };
  for (const Case& c : cases) {
    g_noSound = c.noSound;
    g_musicOn = 7;
    g_musicSource = 0;
    ASSERT_EQ(ChooseMenuItem(ChooseMusicSource, c.choice), 1u) << c.choice;
    EXPECT_EQ(g_musicOn, c.musicOn) << c.choice << " no sound " << int{c.noSound};
    if (c.musicOn) {
      EXPECT_EQ(g_musicSource, c.source) << c.choice;
    }
  }
}

TEST_F(TitleTest, CancelsGoBackAndALoadFromTheTitleReturnsTwo) {
  ASSERT_EQ(ChooseMenuItem(Title, 2), 0u);
  Frames(Title, 4);
  ASSERT_EQ(MenuItem(0), B5("遊戲開始"));
  EXPECT_EQ(RightClick(Title), 0u);
  Frames(Title, 4);
  EXPECT_EQ(MenuItem(0), B5("ＰＣＭ音源")) << "a cancelled start menu asks for the sound source again";

  ASSERT_EQ(ChooseMenuItem(Title, 2), 0u);
  ASSERT_EQ(ChooseMenuItem(Title, 1), 0u);  // load: the slot screen
  EXPECT_EQ(RightClick(Title), 0u);
  Frames(Title, 4);
  EXPECT_EQ(MenuItem(0), B5("遊戲開始")) << "a cancelled load returns to the start menu";

  // A game saved in slot 28 is loaded from the title.
  const std::vector<uint8_t> saved = Image();
  std::filesystem::create_directories(g_baseDir + "Save");
  std::ofstream(SaveFile("LOMB27.QZT"), std::ios::binary)
      .write(reinterpret_cast<const char*>(saved.data()), static_cast<std::streamsize>(saved.size()));
  SetParamOf(g_daughter, kParamMoney, 3);
  ASSERT_EQ(ChooseMenuItem(Title, 1), 0u);
  PointAtSlot(7, 2, 40);
  EXPECT_EQ(Frames(Title, 3), 0u);
  EXPECT_EQ(Click(Title), 2u);
  EXPECT_EQ(g_gameLoaded, 1);
  EXPECT_EQ(Image(), saved);
}

// The keyboard's labels live in the new-game group: a new game chosen at the
// title allocates it before the naming scene draws its keys.
TEST_F(TitleTest, ANewGameAllocatesTheNewGameTexts) {
  NewGameTexts(kNewGameTextsFree);
  ASSERT_EQ(NewGameTexts(0), nullptr);
  ASSERT_EQ(ChooseMenuItem(Title, 2), 0u);
  ASSERT_EQ(ChooseMenuItem(Title, 0), 0u);
  Frames(Title, 2);
  EXPECT_NE(NewGameTexts(0), nullptr);
  EXPECT_NE(NewGameTexts(10), nullptr);
  NewGameTexts(kNewGameTextsFree);
}

TEST_F(TitleTest, TheBloodTypePageStoresTheChosenStateWord) {
  struct Case {
    int column;
    uint16_t stateWord;
  } cases[] = {{26, 104}, {34, 106}, {42, 105}, {45, 105}, {51, 107}};
  for (const Case& c : cases) {
    SetParamOf(g_daughter, kParamBlood, 0);
    PointAtCell(c.column, 240);
    ASSERT_EQ(Frames(BloodTypeStep, 4), 0u);
    ASSERT_EQ(Click(BloodTypeStep), 1u) << c.column;
    EXPECT_EQ(ParamOf(g_daughter, kParamBlood), GetStateWord(c.stateWord)) << c.column;
  }
  // Between the labels nothing is chosen; the skip flag ends the page as
  // it is.
  SetParamOf(g_daughter, kParamBlood, 0);
  PointAtCell(30, 240);
  Frames(BloodTypeStep, 4);
  EXPECT_EQ(Click(BloodTypeStep), 0u);
  g_skipSetup = 1;
  EXPECT_EQ(Frames(BloodTypeStep, 4), 2u);
  EXPECT_EQ(ParamOf(g_daughter, kParamBlood), 0);
}

// The birthday grids: April 1659 to March 1660, 7 days a week from Sunday.
TEST_F(TitleTest, BirthdayRules) {
  struct Case {
    uint16_t month, day;
    bool taken;
    const char* date;
  } cases[] = {
      {4, 1, true, "1659/04/01"},   {12, 24, true, "1659/12/24"}, {1, 5, true, "1660/01/05"},
      {3, 31, true, "1660/03/31"},  {2, 28, true, "1660/02/28"},  {2, 29, false, ""},
  };
  for (const Case& c : cases) {
    const int m = (c.month + 8) % 12;
    const int year = c.month >= 4 ? 1659 : 1660;
    // The game's own calendar gives the weekday of the first.
    g_calendar2.year = static_cast<uint16_t>(year);
    g_calendar2.month = c.month;
    FirstOfOtherMonth();
    const int first = g_calendar2.weekday;
    const int cell = first + c.day - 1;
    const int gridX = 5 + 25 * (m % 3), gridY = 34 + 88 * (m / 3);
    WriteDateAt(ParamOf(g_daughter, kParamBirthday), "1650/01/01");
    ASSERT_EQ(Frames(BirthdayStep, 2), 0u);
    PointAtCell(gridX + 3 * (cell % 7) + 1, gridY + 13 * (cell / 7) + 6);
    ASSERT_EQ(Frames(BirthdayStep, 2), 0u);
    EXPECT_EQ(Click(BirthdayStep), c.taken ? 1u : 0u) << c.month << "/" << c.day;
    EXPECT_EQ(Birthday(), c.taken ? c.date : "1650/01/01") << c.month << "/" << c.day;
    if (!c.taken) {
      g_skipSetup = 1;
      EXPECT_EQ(Frames(BirthdayStep, 2), 3u);
      g_skipSetup = 0;
    }
  }
  // A blank cell before the first day of a month shows no date.
  g_calendar2.year = 1659;
  g_calendar2.month = 4;
  FirstOfOtherMonth();
  ASSERT_GT(g_calendar2.weekday, 0) << "April 1659 starts on a Sunday: pick another month";
  ASSERT_EQ(Frames(BirthdayStep, 2), 0u);
  PointAtCell(5 + 1, 34 + 6);
  Frames(BirthdayStep, 2);
  EXPECT_EQ(Click(BirthdayStep), 0u);
}

// The date fields over their black boxes: a day pointed at after another
// shows exactly as when pointed at first (no digit of the day before).
TEST_F(TitleTest, TheDateFieldsShowOnlyTheDayUnderThePointer) {
  NewGameTexts(6);
  CMainFrame frame;
  g_calendar2.year = 1659;
  g_calendar2.month = 12;
  FirstOfOtherMonth();
  const int first = g_calendar2.weekday;
  const int gridX = 5 + 25 * 2, gridY = 34 + 88 * 2;  // December 1659
  auto point = [&](int day) {
    const int cell = first + day - 1;
    PointAtCell(gridX + 3 * (cell % 7) + 1, gridY + 13 * (cell / 7) + 6);
    Frames(BirthdayStep, 2);
    frame.OnPaint({0, 0, 800, 600});
  };
  auto fields = [] {
    std::vector<uint8_t> px;
    const uint8_t* shown = qvtest::Host().shown.data();
    for (int32_t y = 85; y < 110; ++y) px.insert(px.end(), shown + PixelOffset(25, y), shown + PixelOffset(140, y));
    return px;
  };
  auto fresh = [this] {
    g_skipSetup = 1;
    Frames(BirthdayStep, 2);
    g_skipSetup = 0;
    RECT all{};
    FillRect(Back(), &all, 90, 20, 110);
    ASSERT_EQ(Frames(BirthdayStep, 1), 0u);
  };
  ASSERT_GT(first, 0) << "December 1659 starts on a Sunday: pick another month";
  struct Case {
    int before, day;
  } const cases[] = {{16, 6}, {11, 1}, {29, 9}, {6, 16}};
  for (const Case& c : cases) {
    fresh();
    point(c.day);
    const std::vector<uint8_t> alone = fields();
    fresh();
    point(c.before);
    point(c.day);
    EXPECT_TRUE(fields() == alone) << "the " << c.day << " after the " << c.before;
  }
}

// The birthday page's prompt reads whole in the page's corner above the
// date fields, clear of every month grid, also after the blood-type page
// left its labels' places in the keyboard's row of texts.
TEST_F(TitleTest, TheBirthdayPromptStandsWholeClearOfTheMonthGrids) {
  NewGameTexts(6);
  // The message line as the given name's entry leaves it.
  PutSlot(1, 50, 40, 15, 255, 120, 240, 10, 0, 0);
  CMainFrame frame;
  // Both pages from their start: the blood-type page drawn, then left.
  g_skipSetup = 1;
  Frames(BloodTypeStep, 2);
  Frames(BirthdayStep, 2);
  g_skipSetup = 0;
  ASSERT_EQ(Frames(BloodTypeStep, 2), 0u);
  g_skipSetup = 1;
  Frames(BloodTypeStep, 2);
  g_skipSetup = 0;
  NewGameTexts(7);
  RECT all{};
  FillRect(Back(), &all, 90, 20, 110);
  ASSERT_EQ(Frames(BirthdayStep, 1), 0u);
  frame.OnPaint({0, 0, 800, 600});
  // Pixels of the prompt's face colour in a box of the shown picture.
  auto face = [](int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    int n = 0;
    const uint8_t* shown = qvtest::Host().shown.data();
    for (int32_t y = y0; y < y1; ++y)
      for (int32_t x = x0; x < x1; ++x) {
        const uint8_t* p = shown + PixelOffset(x, y);
        n += p[2] == 50 && p[1] == 40 && p[0] == 15;
      }
    return n;
  };
  // (24, 53) in design pixels is (30, 66) on screen; each character one
  // advance of the message line's font further on.
  const plat::FontId font = plat::CreateTextFont({20, 10, 900, B5("細明體")});
  const int32_t advance = 2 * plat::FontHalfWidth(font) + 1;
  ASSERT_GT(advance, 1);
  for (int i = 0; i < 5; ++i)
    EXPECT_GT(face(30 + advance * i, 62, 30 + advance * (i + 1), 92), 10) << "character " << i;
  // Nothing of it on a grid: its days and its header of month and year.
  for (int m = 0; m < 12; ++m) {
    const int32_t gx = 8 * (5 + 25 * (m % 3)), gy = 34 + 88 * (m / 3) + 40;
    EXPECT_EQ(face(ScaleToScreen(gx), ScaleToScreen(gy), ScaleToScreen(gx + 8 * 21), ScaleToScreen(gy + 6 * 13)), 0)
        << "days of grid " << m;
    EXPECT_EQ(face(ScaleToScreen(gx + 8 * 9), ScaleToScreen(gy - 13), ScaleToScreen(gx + 8 * 21), ScaleToScreen(gy)), 0)
        << "header of grid " << m;
  }
  // Nothing where the labels Ｂ and ＡＢ were.
  EXPECT_EQ(face(335, 340, 400, 375), 0);
  EXPECT_EQ(face(415, 340, 480, 375), 0);
}

TEST_F(TitleTest, AChosenBirthdayGivesHerSignAndAgeAfterTheParse) {
  WriteDateAt(ParamOf(g_daughter, kParamBirthday), "1659/12/24");
  ASSERT_EQ(ParseDataArea(), 0u);
  uint16_t age = 0, sign = 0;
  AgeAndSign("1659/12/24", &age, &sign);
  EXPECT_EQ(sign, 10);
  EXPECT_EQ(ParamOf(g_daughter, kParamSign), GetStateWord(87 + 10));
  EXPECT_EQ(ParamOf(g_daughter, kParamAge), age);
}

}  // namespace
