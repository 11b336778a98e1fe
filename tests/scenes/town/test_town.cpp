#include <set>
#include <string>
#include <utility>

#include "app/main_frame.h"
#include "app/paint_text.h"
#include "platform/big5.h"
#include "scenes/reset.h"
#include "scenes/scene_fixture.h"
#include "scenes/status/status_menu.h"
#include "scenes/town/castle.h"
#include "scenes/town/castle_lines.h"
#include "scenes/town/rumour_lines.h"
#include "scenes/town/rumours.h"
#include "scenes/town/shop.h"
#include "scenes/town/shop_voices.h"
#include "scenes/town/talk.h"
#include "sim/calendar.h"
#include "sim/stat_engine.h"
#include "sim/traits.h"
#include "support/live_voices.h"
#include "support/sound_calls.h"
#include "text/text_groups.h"
#include "ui/messages.h"

namespace {

class TownTest : public SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    g_daughter = GetPersonRecord(PersonIndex(0));
    SelectPerson(PersonIndex(0));
  }
  void TearDown() override {
    g_leftButton = g_rightButton = 0;
    SceneFixture::TearDown();
  }
  // Nothing carried, the first weapon's price in hand, the pointer on it.
  void ReadyToBuyTheFirstWeapon() {
    const uint16_t row = GetItemRow(0, 0);
    ASSERT_NE(row, 0);
    SetCarried({});
    SetMoney(RecWord(row, 1));
    PointAtMenuItem(0);
  }
  static void PointAtMenuItem(int i) {
    g_mouseX = (g_menuPlace.x + 2) * 8;
    g_mouseY = g_menuPlace.y + 16 + 18 * i + 9;
  }
  // Runs step up to ticks ticks, clicking at the pointer (the right button
  // when cancelling) whenever it waits and keeping every window line once
  // it is complete (overwritten, scrolled away, or standing at the end);
  // true when it ended.
  bool RunFor(const std::function<uint32_t()>& step, uint32_t ticks, bool cancelling = false) {
    uint16_t& button = cancelling ? g_rightButton : g_leftButton;
    uint32_t stalled = 0;
    // Lines standing from before the run count once they have changed.
    const std::vector<std::string> start = Lines();
    std::vector<std::string> before = start;
    std::vector<bool> changed(start.size());
    auto keep = [&](const std::vector<std::string>& lines, size_t i) {
      if (i >= changed.size() || changed[i]) seen_.insert(lines[i]);
    };
    for (uint32_t t = 0; t < ticks; ++t) {
      const bool done = step() != 0;
      const std::vector<std::string> now = Lines();
      for (size_t i = 0; i < before.size(); ++i)
        if (i >= now.size() || now[i].rfind(before[i], 0) != 0) keep(before, i);
      for (size_t i = 0; i < changed.size(); ++i) changed[i] = changed[i] || i >= now.size() || now[i] != start[i];
      if (done) {
        for (size_t i = 0; i < now.size(); ++i) keep(now, i);
        button = 0;
        return true;
      }
      before = now;
      if (button) {
        button = 0;
      } else if (++stalled > 30) {
        button = 1;
        stalled = 0;
      }
      OnTimerTick();
    }
    for (size_t i = 0; i < before.size(); ++i) keep(before, i);
    button = 0;
    return false;
  }
  // A whole window line, as it stood once its last character was printed.
  bool Saw(const char* big5) const { return seen_.count(big5) != 0; }
  // A line that begins with the whole of text.
  bool SawLineStarting(const char* big5) const {
    for (const std::string& l : seen_)
      if (l.rfind(big5, 0) == 0) return true;
    return false;
  }
  static uint16_t Money() { return ParamOf(g_daughter, kParamMoney); }
  static void SetMoney(uint16_t v) { SetParamOf(g_daughter, kParamMoney, v); }
  static uint16_t Carried() { return Peek16(RecWord(g_daughter, kRecItems) + 2); }
  static void SetCarried(std::initializer_list<std::pair<uint16_t, uint16_t>> pairs) {
    const uint16_t list = RecWord(g_daughter, kRecItems);
    uint16_t k = 0;
    for (auto [cat, index] : pairs) {
      Poke16(list + 4 + 4 * k, cat);
      Poke16(list + 6 + 4 * k, index);
      ++k;
    }
    Poke16(list + 2, k);
  }
  static void SetStat(uint32_t row, uint16_t v) { SetStatWord(RecWord(g_daughter, kRecStatRows), row, 1, v); }

  std::set<std::string> seen_;
};

TEST(ShopVoices, NameKeysStopAtTheirTerminator) {
  struct Case {
    const char* name;
    uint16_t buy, sell;
  } cases[] = {
      {B5("小刀"), 73, 48},
      {B5("鐵甲"), 85, 60},
      {B5("鐵甲衣"), 0, 60},  // buying compares the key's terminator too
      {B5("鐵製屐"), 89, 64},
      {B5("鐵"), 0, 0},        // a name shorter than every key it starts
      {B5("洋裝"), 93, 68},
      {B5("花瓶"), 0, 0},
      {"", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(plat::Big5ToUtf8(c.name));
    EXPECT_EQ(ShopVoiceByName(c.name, false), c.buy);
    EXPECT_EQ(ShopVoiceByName(c.name, true), c.sell);
  }
  EXPECT_FALSE(NameKeyMatches(nullptr, B5("小"), 2));
}

TEST(RumourLines, EveryFameClassAndTraitHasItsLineAndVoices) {
  // Fame: the voiced part and its voices; classes 4 and 5 open silent.
  struct Fame {
    uint16_t cls, voicedPart, first, count;
  } fames[] = {{0, 0, 160, 3}, {1, 0, 160, 3}, {3, 0, 162, 3}, {4, 1, 163, 3},
               {5, 1, 164, 3}, {6, 0, 165, 3}, {7, 0, 166, 2},  {9, 0, 166, 2}};
  for (const Fame& f : fames) {
    SCOPED_TRACE(f.cls);
    const rumour::FAMELINE& line = rumour::FameLine(f.cls);
    EXPECT_EQ(line.voicedPart, f.voicedPart);
    EXPECT_EQ(line.voice.voices[0], f.first);
    EXPECT_EQ(line.voice.count, f.count);
    ASSERT_NE(line.parts[0], nullptr);
    EXPECT_EQ(std::string(line.parts[0]).rfind(B5("@路人「"), 0), 0u);
  }
  // Traits: six lines each; grit never reads past a table.
  struct Trait {
    uint16_t trait, line, strongFirst, weakFirst, strongCount, weakCount;
  } traits[] = {{0, 0, 167, 172, 3, 3}, {1, 1, 168, 173, 3, 2}, {2, 2, 169, 174, 3, 3},
                {3, 3, 170, 175, 3, 3}, {4, 3, 170, 175, 3, 3}, {5, 4, 171, 176, 3, 3},
                {6, 5, 197, 177, 2, 2}};
  std::set<std::string> strong, weak;
  for (const Trait& t : traits) {
    SCOPED_TRACE(t.trait);
    EXPECT_EQ(rumour::TraitLineIndex(t.trait), t.line);
    EXPECT_EQ(rumour::StrongestTraitVoices(t.trait).voices[0], t.strongFirst);
    EXPECT_EQ(rumour::WeakestTraitVoices(t.trait).voices[0], t.weakFirst);
    EXPECT_EQ(rumour::StrongestTraitVoices(t.trait).count, t.strongCount);
    EXPECT_EQ(rumour::WeakestTraitVoices(t.trait).count, t.weakCount);
    if (t.trait != 4) {
      strong.insert(rumour::StrongestTraitLine(t.trait));
      weak.insert(rumour::WeakestTraitLine(t.trait));
    }
  }
  EXPECT_EQ(strong.size(), 6u);
  EXPECT_EQ(weak.size(), 6u);
}

TEST(CastleLines, DepartureAnswerByConditionAndBracket) {
  struct Case {
    uint16_t flags, bracket, voice;
  } cases[] = {{0, 0, 103}, {0, 3, 112}, {0, 9, 112}, {0x1000, 1, 107}, {0x3000, 2, 110},
               {0x1000, 3, 0}, {0x2000, 0, 105}, {0x2000, 3, 114}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags * 10 + c.bracket);
    EXPECT_EQ(castle::DepartureAnswer(c.flags, c.bracket).voice, c.voice);
  }
}

TEST_F(TownTest, GameYearBracketStaysWithinTheFourLineTables) {
  const CalendarSet kept = g_calendar;
  for (int years : {0, 2, 7, 8, 12, 40}) {
    SCOPED_TRACE(years);
    g_calendar.year = static_cast<uint16_t>(g_startYear + years);
    g_calendar.month = 6;
    EXPECT_EQ(GameYearBracket(), std::min(years / 2, 3));
  }
  g_calendar = kept;
}

TEST_F(TownTest, BuyingWithEnoughMoneyAndThenTooLittle) {
  const uint16_t row = GetItemRow(0, 0);
  ASSERT_NE(row, 0);
  const uint16_t price = RecWord(row, 1);
  ASSERT_GT(price, 0);
  SetCarried({});
  SetMoney(price);  // exactly one
  PointAtMenuItem(0);
  EXPECT_FALSE(RunFor(ShopWeapons, 3000));
  EXPECT_EQ(Money(), 0);
  EXPECT_EQ(Carried(), 1);
  EXPECT_TRUE(Saw(B5("店主「謝謝惠顧！」")));
  EXPECT_TRUE(Saw(B5("錢好像不夠唷！！")));
  EXPECT_TRUE(RunFor(ShopWeapons, 2000, true));
  EXPECT_TRUE(Saw(B5("還要做什麼呢？")));
}

// Taking the item leaves its talk in the window: the thanks follow it.
TEST_F(TownTest, TakingAnItemKeepsItsTalkAboveTheThanks) {
  ASSERT_NO_FATAL_FAILURE(ReadyToBuyTheFirstWeapon());
  bool thanked = false, talkKept = false;
  RunFor(
      [&] {
        const uint32_t r = ShopWeapons();
        bool thanks = false, talk = false;
        for (const std::string& l : Lines()) {
          thanks = thanks || l.find(B5("謝謝惠顧")) != std::string::npos;
          talk = talk || l.find(B5("啊～")) != std::string::npos;
        }
        if (thanks && !thanked) talkKept = talk;
        thanked = thanked || thanks;
        return thanked ? 1u : r;
      },
      3000);
  ASSERT_TRUE(thanked);
  EXPECT_TRUE(talkKept);
  EXPECT_EQ(Carried(), 1);
}

// Paint burns the window's lines into the picture; closing the list's
// windows must not bring back a talk from before them under the lines the
// window holds now.
TEST_F(TownTest, ClosingTheListLeavesTheWindowWithItsOwnLines) {
  ASSERT_NO_FATAL_FAILURE(ReadyToBuyTheFirstWeapon());
  CMainFrame frame;
  bool thanked = false;
  auto painted = [&] {
    const uint32_t r = ShopWeapons();
    frame.OnPaint({0, 0, 800, 600});
    for (const std::string& l : Lines()) thanked = thanked || l.find(B5("謝謝惠顧")) != std::string::npos;
    return r;
  };
  RunFor([&] { return painted(), thanked ? 1u : 0u; }, 3000);
  ASSERT_TRUE(thanked);
  ASSERT_TRUE(RunFor(painted, 2000, true));
  EXPECT_EQ(Lines(), (std::vector<std::string>{B5("哪一個‥‥"), B5("「削水果用的。」啊～"),
                                               B5("店主「謝謝惠顧！」"), B5("還要做什麼呢？")}));
  // The window as it shows, and the same lines painted on a bare window.
  const RECT window{528, 225, 786, 365};
  auto shown = [&] {
    ForgetLastPaint();
    frame.OnPaint({0, 0, 800, 600});
    std::vector<uint8_t> px;
    for (int32_t y = window.top; y < window.bottom; ++y)
      px.insert(px.end(), Back() + PixelOffset(window.left, y), Back() + PixelOffset(window.right, y));
    return px;
  };
  const std::vector<uint8_t> now = shown();
  RECT bare = window;
  FillRect(Back(), &bare, 170, 120, 120);
  EXPECT_TRUE(shown() == now);
}

TEST_F(TownTest, AnEmptyCategoryAnswersAsACancel) {
  Poke16(g_itemRowTable + 4 * 4 + 2, 0);  // no items for sale
  PointAtMenuItem(0);
  EXPECT_TRUE(RunFor(ShopItems, 600));
  EXPECT_TRUE(Saw(B5("還要做什麼呢？")));
}

// The shop's goods, the carried items and the equip-slot list: each row's
// panel in the grid, the p-th with its box at column (p / 5) x 16 + 1, row
// (p mod 5) x 64 + 2, and no column past the last row.
TEST_F(TownTest, EveryRowOfAListHasItsPanelInTheGrid) {
  SetCarried({{0, 0}, {4, 0}, {0, 1}, {2, 0}, {1, 0}, {0, 2}, {4, 1}});
  // Inside box p, right of its icon and below its top (whose screen rows
  // the item boxes snap to): the window's colour.
  auto panelShown = [this](uint16_t p) {
    const int32_t tops[5] = {55, 150, 245, 340, 435};
    const int32_t x = ScaleToScreen(((p / 5) * 16 + 1) * 8 + 100), y = tops[p % 5] + 30;
    return IsColour(kSurfBack, x, y, 170, 120, 120);
  };
  struct Case {
    const char* list;
    std::function<void()> show;
    uint16_t rows;
  };
  const Case cases[] = {
      {"weapons for sale", [] { ListShopCategory(), ShowItemRows(); }, 0},
      {"carried", [] { ListCarriedItems(g_daughter), ResolveCandidateRows(), ShowCarriedRows(); }, 7},
      {"weapon slot", [] { ASSERT_EQ(Frames(ListSlotItems, 200), 1u); }, 3},
  };
  g_equipSlot = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    RECT all{};
    FillRect(Back(), &all, 1, 2, 3);
    c.show();
    if (c.rows) {
      ASSERT_EQ(g_candCount, c.rows);
    }
    ASSERT_GE(g_candCount, 3);
    for (uint16_t p = 0; p < g_candCount; ++p) EXPECT_TRUE(panelShown(p)) << "row " << p;
    EXPECT_FALSE(panelShown(static_cast<uint16_t>((g_candCount + 4) / 5 * 5))) << "the next column";
  }
}

TEST_F(TownTest, SellingWornArmourTakesItOffAndPays) {
  const uint16_t armour = GetItemRow(2, 0);
  ASSERT_NE(armour, 0);
  const uint16_t sale = GetSellPrice(armour);
  ASSERT_GT(sale, 0);
  const uint16_t rows = RecWord(g_daughter, kRecStatRows);
  // The stats' values, without the change marks that showing them leaves.
  auto stats = [&] {
    std::vector<uint16_t> v;
    for (uint32_t r = 0; r < RecWord(g_daughter, kRecStatCount); ++r) v.push_back(StatWord(rows, r, 1));
    return v;
  };
  const std::vector<uint16_t> bare = stats();
  SetCarried({{2, 0}});
  ASSERT_EQ(EquipItem(g_daughter, 2, 0, armour, rows, RecWord(g_daughter, kRecParamRows)), 0u);
  ASSERT_NE(stats(), bare);
  SetMoney(10);
  PointAtMenuItem(0);
  EXPECT_TRUE(RunFor(SellItems, 4000));
  EXPECT_EQ(Money(), 10 + sale);
  EXPECT_EQ(Carried(), 0);
  EXPECT_EQ(Peek16(RecWord(g_daughter, kRecEquip) + 8), kEmptySlot);
  EXPECT_EQ(stats(), bare);
  EXPECT_TRUE(Saw(B5("這樣的話，攜帶東西就都沒")));
  EXPECT_TRUE(Saw(B5("了。")));
}

TEST_F(TownTest, OneTalkAMonth) {
  g_calendar.month = 5;
  MonthlyOnceGuard(1);
  PointAtMenuItem(0);
  EXPECT_TRUE(RunFor(RunTalk, 4000));
  EXPECT_TRUE(Saw(B5("偶而親子間的談話也是必要")));
  const std::vector<std::string> before = Lines();
  EXPECT_TRUE(RunFor(RunTalk, 2)) << "the month's talk is used";
  EXPECT_EQ(Lines(), before);
  g_calendar.month = 6;
  EXPECT_FALSE(RunFor(RunTalk, 2)) << "a new month, a new talk";
  EXPECT_TRUE(RunFor(RunTalk, 4000));
}

TEST_F(TownTest, TheShopkeepersGreetingIsShownToTheEnd) {
  // Past the greeting, the second menu's last entry leaves the shop.
  PointAtMenuItem(0);
  EXPECT_TRUE(RunFor(
      [] {
        const uint32_t r = RunShop();
        if (g_menuItems.count == 7) PointAtMenuItem(6);
        return r;
      },
      4000));
  for (const char* line : {B5("店主「哎呀，這不是那位有"), B5("名的大人嗎？"), B5("今天帶女兒一起來啊。"),
                           B5("是要替令嬡買東西嗎？」")})
    EXPECT_TRUE(Saw(line)) << plat::Big5ToUtf8(line);
}

// The shopkeeper's own lines, each on its lines whole: no closing bracket
// alone on a line, no mark blanked in a line's middle.
TEST_F(TownTest, TheShopkeepersLinesShowWhole) {
  struct Case {
    const char* what;
    std::function<uint32_t()> step;
    std::function<void(int)> point;  // by the menu's item count, each call
    bool cancelling;
    std::vector<const char*> lines;
  };
  const Case cases[] = {
      {"items", ShopItems, [](int) {}, true, {B5("店主「日用的道具都有。」"), B5("還要做什麼呢？")}},
      {"helmets", ShopHelmets, [](int) {}, true, {B5("店主「頭盔能保護頭部。」")}},
      {"armour", ShopArmour, [](int) {}, true, {B5("店主「鎧甲要挑合身的。」")}},
      {"leaving at once", RunShop, [](int n) { PointAtMenuItem(n == 3 ? 2 : 0); }, false,
       {B5("要到街上去買東西嗎？"), B5("店主「歡迎光臨！」"), B5("店主「咦？這就要走了？」")}},
      {"farewell", RunShop, [](int n) { PointAtMenuItem(n == 7 ? 6 : 0); }, false,
       {B5("店主「謝謝光臨，"), B5("歡迎再來！」")}},
      {"price asked twice", ShopWeapons,
       [this](int n) { PointAtMenuItem(n != 3 ? 0 : Saw(B5("真傷腦筋。」")) ? 1 : 2); },
       false, {B5("店主「光看不買，"), B5("真傷腦筋。」"), B5("店主「那就算了吧。」")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    seen_.clear();
    ResetGameScenes();
    ClearMessageWindow();
    RunFor(
        [&] {
          c.point(g_menuItems.count);
          const uint32_t r = c.step();
          return r || Saw(c.lines.back()) ? 1u : 0u;
        },
        4000, c.cancelling);
    for (const char* line : c.lines) EXPECT_TRUE(Saw(line)) << plat::Big5ToUtf8(line);
    for (const std::string& l : seen_) {
      EXPECT_NE(l, B5("」"));
      EXPECT_FALSE(l.size() >= 2 && l.compare(l.size() - 2, 2, B5("　")) == 0) << plat::Big5ToUtf8(l);
    }
  }
}

TEST_F(TownTest, TwoLineAnswersAreShownToTheEnd) {
  struct Case {
    uint16_t flags, grit;
    int way;  // 0 kind talk, 1 strict talk
    const char *first, *second;
  } cases[] = {
      {0x2000, 100, 0, B5("「又來了，好煩喔。"), B5("別管我啦！」")},        // delinquent
      {0, 1, 1, B5("「我已經很努力了‥‥"), B5("爸爸都不懂。」")},  // grit below fatigue
  };
  uint16_t month = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.way);
    GetSetPersonFlags(g_daughter, 1, c.flags);
    SetStat(kGrit, c.grit);
    SetStat(kFatigue, 50);
    g_calendar.month = month++;
    MonthlyOnceGuard(1);
    seen_.clear();
    PointAtMenuItem(c.way);
    bool asked = false;  // the talk menu; then "嗯‥‥" is taken
    EXPECT_TRUE(RunFor(
        [&] {
          const uint32_t r = RunTalk();
          asked = asked || g_menuItems.count == 3;
          if (asked && g_menuItems.count == 1) PointAtMenuItem(0);
          return r;
        },
        4000));
    EXPECT_TRUE(Saw(c.first));
    EXPECT_TRUE(Saw(c.second));
  }
}

TEST_F(TownTest, CastleAudienceEndsAtTheFirstOfficialAboveHerLevel) {
  using Answer = std::pair<std::string, std::string>;
  struct Case {
    uint16_t elegance, level, lastOfficial;  // 7: all six admit her
    bool again;                              // every official met and admitted her before
    std::vector<const char*> lines;          // shown whole
    std::vector<std::string> voices;         // the officials' and her answers to the king, in order
    // Her last answers, each a one-entry menu, and the window's last line
    // above it.
    std::vector<Answer> answers;
  } cases[] = {
      {39, 0, 1, false, {B5("衛兵「這樣子還不能進城，"), B5("回去吧。」")}, {"voice 115", "voice 119"},
       {{B5("回去吧。」"), B5("好吧‥‥")}}},
      {60, 2, 3, false, {B5("侍從「妳現在的樣子，恐怕"), B5("不便往裡去。」")},
       {"voice 115", "voice 121", "voice 123", "voice 127", "voice 129", "voice 131"},
       {{B5("不便往裡去。」"), B5("好吧‥‥")}}},
      {600, 6, 7, false,
       {B5("國王「朕早有耳聞，"), B5("原來妳就是林家的女兒。"), B5("成為這個國家的驕傲。"), B5("朕會一直看著妳的。」")},
       {"voice 115", "voice 121", "voice 123", "voice 127", "voice 129", "voice 133", "voice 135", "voice 139",
        "voice 141", "voice 145", "voice 147", "voice 151", "voice 152", "voice 154", "voice 155"},
       {{B5("以後常到宮裡來吧。」"), B5("好的")}, {B5("朕會一直看著妳的。」"), B5("好的！")}}},
      {600, 6, 7, true, {B5("侍從「小姐，別來無恙。」"), B5("國王「歡迎妳，小雪。"), B5("最近過得好嗎？」")},
       {"voice 118", "voice 122", "voice 124", "voice 128", "voice 130", "voice 134", "voice 136", "voice 140",
        "voice 142", "voice 146", "voice 148", "voice 157", "voice 158"},
       {{B5("最近過得好嗎？」"), B5("託福！")}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.elegance * 10 + c.again);
    const uint16_t before = c.again ? (castle::kMet | castle::kAdmitted) : 0;
    for (uint16_t k = 1; k <= kOfficials; ++k) Poke16(g_castleEvents + 2 * (k - 1), before);
    SetStat(kElegance, c.elegance);
    ASSERT_EQ(GetAudienceLevel(g_daughter), c.level);
    const uint16_t other = 0x1 | 0x1000 | 0x8000;
    const uint16_t earlier = 0x2 | 0x4 | 0x8 | 0x40;  // left by an earlier visit
    GetSetPersonFlags(g_daughter, 1, other | earlier);
    const uint16_t reputation = StatOf(g_daughter, kReputation);
    seen_.clear();
    qvtest::SoundCallLog log;
    SetSoundCallSink(&log);
    PointAtMenuItem(0);
    std::vector<Answer> answers;
    EXPECT_TRUE(RunFor(
        [&answers] {
          const uint32_t r = VisitCastle();
          // A menu is shown while its item texts are allocated.
          const char* entry = MenuItemTexts(0);
          if (entry && g_menuItems.count == 1 && !Lines().empty()) {
            const Answer a{Lines().back(), entry};
            if (answers.empty() || answers.back() != a) answers.push_back(a);
          }
          return r;
        },
        8000));
    SetSoundCallSink(nullptr);
    ASSERT_GE(answers.size(), c.answers.size());
    for (size_t i = 0; i < c.answers.size(); ++i) {
      const Answer& a = answers[answers.size() - c.answers.size() + i];
      EXPECT_EQ(a, c.answers[i]) << plat::Big5ToUtf8(a.first) << " / " << plat::Big5ToUtf8(a.second);
    }
    std::vector<std::string> officials;
    for (const std::string& v : log.calls)
      if (v.rfind("voice 1", 0) == 0 && v.size() == 9 && v >= "voice 115" && v <= "voice 159")
        if (v != "voice 116" && v != "voice 117") officials.push_back(v);  // her greeting
    EXPECT_EQ(officials, c.voices);
    const uint16_t flags = GetSetPersonFlags(g_daughter, 0, 0);
    EXPECT_EQ(flags & ~0x7E, other);
    for (uint16_t k = 1; k <= 6; ++k) {
      SCOPED_TRACE(k);
      const uint16_t word = castle::MemoryWord(k);
      const int was = (earlier >> k) & 1;
      EXPECT_EQ((flags >> k) & 1, k < c.lastOfficial ? 1 : k == c.lastOfficial ? 0 : was);
      EXPECT_EQ(word, k < c.lastOfficial ? (castle::kMet | castle::kAdmitted)
                      : k == c.lastOfficial ? (castle::kMet | castle::kRefused) : 0);
    }
    // Only a first admission raises her reputation.
    EXPECT_EQ(StatOf(g_daughter, kReputation), reputation + (c.again ? 0 : 8 * (c.lastOfficial - 1)));
    for (const char* line : c.lines) EXPECT_TRUE(Saw(line)) << plat::Big5ToUtf8(line);
  }
}

TEST_F(TownTest, RumoursOfTheTownByCondition) {
  struct Case {
    uint16_t flags;
    bool delinquency, illness;
  } cases[] = {{0, false, false}, {0x1000, false, true}, {0x3000, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags);
    GetSetPersonFlags(g_daughter, 1, c.flags);
    seen_.clear();
    PointAtMenuItem(0);
    EXPECT_TRUE(RunFor(RunTownRumour, 6000));
    EXPECT_TRUE(SawLineStarting(B5("路人「")));
    EXPECT_EQ(Saw(B5("路人「聽說那孩子變壞了，")) && Saw(B5("跟不良少年混在一起。」")), c.delinquency);
    EXPECT_EQ(Saw(B5("路人「那孩子好像生病了，")) && Saw(B5("真教人擔心。」")), c.illness);
  }
  // Giving up hears no passer-by.
  seen_.clear();
  PointAtMenuItem(1);
  EXPECT_TRUE(RunFor(RunTownRumour, 2000));
  EXPECT_FALSE(SawLineStarting(B5("路人「")));
}

// Her fame class changes between visits in one run of the program, from a
// new game's start: each fame rumour prints its own class's line whole and
// starts one of its own class's voices.
TEST_F(TownTest, EachFameRumourIsOfHerFameAtTheTime) {
  struct Case {
    uint16_t fameClass, reputation;
    std::vector<const char*> lines;  // the window's whole lines
    std::set<std::string> voices;
  } cases[] = {
      {3, 30, {B5("路人「那孩子最近有點名氣"), B5("了呢。」")}, {"voice 162", "voice 182", "voice 200"}},
      {1, 0, {B5("路人「唉呀，那孩子是誰？"), B5("從沒聽說過。」")}, {"voice 160", "voice 180", "voice 198"}},
      {7, 100, {B5("路人「她可是這個國家無人"), B5("不知的人物啊！」")}, {"voice 166", "voice 186"}},
      {2, 10, {B5("路人「好像聽過這個名字，"), B5("不太記得了。」")}, {"voice 161", "voice 181", "voice 199"}},
      // The voice goes with the second part.
      {4, 40, {B5("路人「喔，是那個常被人提"), B5("起的孩子吧。」")}, {"voice 163", "voice 183", "voice 201"}},
  };
  // The fame clips of these classes: a clip of the class before would play too.
  qvtest::LiveVoices live({160, 161, 162, 163, 166, 180, 181, 182, 183, 186, 198, 199, 200, 201});
  ASSERT_TRUE(live.deviceOpen);
  ResetGameScenes();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fameClass);
    SetStat(kReputation, c.reputation);
    ASSERT_EQ(GetFameClass(), c.fameClass);
    seen_.clear();
    live.log.started.clear();
    PointAtMenuItem(0);
    EXPECT_TRUE(RunFor(RunTownRumour, 6000));
    for (const char* line : c.lines) EXPECT_TRUE(Saw(line)) << plat::Big5ToUtf8(line);
    ASSERT_EQ(live.log.started.size(), 1u);
    EXPECT_EQ(c.voices.count(live.log.started[0]), 1u) << live.log.started[0];
  }
}

TEST_F(TownTest, ALectureGoneBadlyFollowedByPunishmentIsHeardToTheEnd) {
  for (uint32_t row : {kStamina, kStrength, kIntelligence, kElegance, kGrit, kMorality}) SetStat(row, 1);
  SetStat(kCharm, 900);  // charm strongest: the punishment raises it
  SetStat(kFatigue, 50);   // morality below fatigue: the lecture goes badly
  GetSetPersonFlags(g_daughter, 1, 0);
  g_calendar.month = 7;
  MonthlyOnceGuard(1);
  PointAtMenuItem(2);  // the lecture, then the punishment
  EXPECT_TRUE(RunFor(RunTalk, 6000));
  EXPECT_TRUE(SawLineStarting(B5("道德觀念低落了。")));
  EXPECT_TRUE(Saw(B5("魅力增加了。")));
  // The next month's talk starts from its opening.
  g_calendar.month = 8;
  seen_.clear();
  PointAtMenuItem(0);
  EXPECT_TRUE(RunFor(RunTalk, 6000));
  EXPECT_TRUE(Saw(B5("偶而親子間的談話也是必要")));
}

}  // namespace
