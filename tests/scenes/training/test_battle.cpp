#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "gfx/girl_picture.h"
#include "gfx/picture_fixture.h"
#include "platform/big5.h"
#include "scenes/line_watch.h"
#include "scenes/reset.h"
#include "scenes/scene_fixture.h"
#include "scenes/training/battle.h"
#include "scenes/training/battle_state.h"
#include "scenes/training/training_state.h"
#include "sim/records.h"
#include "sim/row_lists.h"
#include "sim/stat_engine.h"
#include "sim/traits.h"
#include "sound/sound.h"
#include "support/live_voices.h"
#include "ui/message_window.h"

namespace {

constexpr uint16_t kWolf = 24;      // no spells
constexpr uint16_t kGargoyle = 29;  // magic bullet and shield

class BattleTest : public SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    g_soundInitPending = 1;
    TickInPumpedWaits();
  }
  void TearDown() override {
    ResetGameScenes();
    g_soundInitPending = 0;
    SceneFixture::TearDown();
  }

  // Runs step, clicking whenever it stalls; true when it ended.
  static bool RunFor(const std::function<uint32_t()>& step, uint32_t ticks = 3000) {
    return RunClicking(step, ticks);
  }
  // The next n percent draws, the sequence left where it was.
  static std::array<uint16_t, 4> NextDraws() {
    const int32_t index = g_randIndex;
    const uint32_t offset = g_randOffset;
    std::array<uint16_t, 4> d{};
    for (uint16_t& v : d) v = static_cast<uint16_t>(RandomPercent());
    g_randIndex = index;
    g_randOffset = offset;
    return d;
  }
  static uint16_t Hp(uint16_t person) { return StatOf(GetPersonRecord(PersonIndex(person)), kHp); }
  static void SetHp(uint16_t person, uint16_t v) {
    SetStatWord(RecWord(GetPersonRecord(PersonIndex(person)), kRecStatRows), kHp, 1, v);
  }
  static uint16_t Mp(uint16_t person) { return StatOf(GetPersonRecord(PersonIndex(person)), kMp); }
  std::string Shown() const {
    std::string all;
    for (const std::string& l : Lines())
      for (char ch : l)
        if (ch != ' ') all += ch;
    return all;
  }
};

// A rate that holds for draw d, and one that fails.
uint16_t Holds(uint16_t d) { return d; }
uint16_t Fails(uint16_t d) { return static_cast<uint16_t>(d - 1); }

struct TurnCase {
  const char* name;
  void (*routine)();
  uint16_t opponent;
  uint16_t fixed;  // both fixed-bout flags
  // Rates from the next draws, in the order the routine must take them.
  void (*rates)(BATTLE&, const std::array<uint16_t, 4>&);
  uint16_t herHp, foeHp;  // before the turn
  uint16_t outcome;
  int herLoss, foeLoss;   // HP lost in the turn
  const char* text;       // shown in the turn
};

const TurnCase kTurns[] = {
    {"her critical blow", DaughterStrike, kWolf, 0,
     [](BATTLE& b, const auto& d) { b.herCower = Fails(d[0]); b.herHit = Holds(d[1]); b.herCritical = Holds(d[2]); },
     30, 30, kBattleGoesOn, 0, 12, B5("全力的一擊！")},
    {"her plain blow", DaughterStrike, kWolf, 0,
     [](BATTLE& b, const auto& d) { b.herCower = Fails(d[0]); b.herHit = Holds(d[1]); b.herCritical = Fails(d[2]); },
     30, 30, kBattleGoesOn, 0, 5, B5("點的傷害！")},
    {"her miss is answered", DaughterStrike, kWolf, 0,
     [](BATTLE& b, const auto& d) { b.herCower = Fails(d[0]); b.herHit = Fails(d[1]); },
     30, 30, kBattleGoesOn, 0, 0, B5("反擊了！")},
    {"she cowers", DaughterStrike, kWolf, 0,
     [](BATTLE& b, const auto& d) { b.herCower = Holds(d[0]); },
     30, 30, kBattleRanAway, 0, 0, B5("嚇得退縮")},
    {"a fixed bout takes no cowering draw", DaughterStrike, kWolf, 1,
     [](BATTLE& b, const auto& d) { b.herCower = 100; b.herHit = Holds(d[0]); b.herCritical = Fails(d[1]); },
     30, 30, kBattleGoesOn, 0, 5, B5("點的傷害！")},
    {"her last blow wins", DaughterStrike, kWolf, 0,
     [](BATTLE& b, const auto& d) { b.herCower = Fails(d[0]); b.herHit = Holds(d[1]); b.herCritical = Fails(d[2]); },
     30, 5, kBattleWon, 0, 5, B5("贏了！！！！！")},
    {"the opponent's blow", OpponentStrike, kWolf, 0,
     [](BATTLE& b, const auto& d) { b.foeFlee = Fails(d[0]); b.foeHit = Holds(d[1]); b.foeCritical = Fails(d[2]); },
     30, 30, kBattleGoesOn, 4, 0, B5("點的傷害！")},
    {"the opponent's critical blow", OpponentStrike, kWolf, 0,
     [](BATTLE& b, const auto& d) { b.foeFlee = Fails(d[0]); b.foeHit = Holds(d[1]); b.foeCritical = Holds(d[2]); },
     30, 30, kBattleGoesOn, 9, 0, B5("點的傷害！")},
    {"the opponent's blow is parried", OpponentStrike, kWolf, 0,
     [](BATTLE& b, const auto& d) { b.foeFlee = Fails(d[0]); b.foeHit = Fails(d[1]); },
     30, 30, kBattleGoesOn, 0, 0, B5("的攻擊被擋住了！")},
    {"the opponent flees", OpponentStrike, kWolf, 0,
     [](BATTLE& b, const auto& d) { b.foeFlee = Holds(d[0]); },
     30, 30, kBattleRanAway, 0, 0, B5("逃走了！")},
    {"defeat", OpponentStrike, kWolf, 0,
     [](BATTLE& b, const auto& d) { b.foeFlee = Fails(d[0]); b.foeHit = Holds(d[1]); b.foeCritical = Fails(d[2]); },
     3, 30, kBattleLost, 3, 0, B5("致命")},
    {"her attack spell", DaughterSpell, kWolf, 0,
     [](BATTLE& b, const auto& d) { b.herCower = Fails(d[0]); b.herSpell = 1; },
     30, 30, kBattleGoesOn, 0, 7, B5("的攻擊魔法")},
    {"the opponent's magic bullet", OpponentSpell, kGargoyle, 0,
     [](BATTLE& b, const auto& d) { b.foeFlee = Fails(d[0]); b.foeSpell = 6; },
     30, 30, kBattleGoesOn, 6, 0, B5("用魔法彈攻擊！！！")},
    {"flight succeeds", RunFlight, kWolf, 0,
     [](BATTLE& b, const auto& d) { b.flight = Holds(d[0]); },
     30, 30, kBattleRanAway, 0, 0, B5("逃出成功。")},
    {"flight fails", RunFlight, kWolf, 0,
     [](BATTLE& b, const auto& d) { b.flight = Fails(d[0]); },
     30, 30, kBattleGoesOn, 0, 0, B5("跑不掉")},
};

TEST_F(BattleTest, TurnsFollowTheDrawsInOrder) {
  for (const TurnCase& c : kTurns) {
    SCOPED_TRACE(c.name);
    ResetGameScenes();
    RandomReset();
    for (int skip = 0; skip < 7; ++skip) RandomPercent();  // a sequence with no repeats early on
    SetUpBattle(PersonIndex(0), PersonIndex(c.opponent), c.fixed, c.fixed);
    ClearMessageWindow();
    BATTLE& b = g_battle;
    b.herBlow = 5, b.herCriticalBlow = 12, b.herMagic = 7;
    b.foeBlow = 4, b.foeCriticalBlow = 9, b.foeMagic = 6;
    b.herHit = b.foeHit = b.herCritical = b.foeCritical = b.flight = 0;
    const std::array<uint16_t, 4> d = NextDraws();
    ASSERT_GT(d[0], 1);
    ASSERT_GT(d[1], 1);
    ASSERT_GT(d[2], 1);
    c.rates(b, d);
    SetHp(0, c.herHp);
    SetHp(c.opponent, c.foeHp);
    c.routine();
    ASSERT_TRUE(RunFor(RunBattleQueue));
    EXPECT_EQ(b.outcome, c.outcome);
    EXPECT_EQ(c.herHp - Hp(0), c.herLoss);
    EXPECT_EQ(c.foeHp - Hp(c.opponent), c.foeLoss);
    EXPECT_NE(Shown().find(c.text), std::string::npos) << Shown();
  }
}

// At 20 HP or less each of her blows draws four cracks, one a frame, from
// picture 194; the seventh counted blow adds a fifth. A blow counts only
// when its wait is found over, which frames that outrun the timer miss.
TEST_F(BattleTest, TheSeventhCountedLowBlowAddsACrack) {
  sampledata::RgbImage cracks(108, 27);
  for (int cell = 0; cell < 4; ++cell)
    cracks.Fill(27 * cell, 0, 27 * cell + 27, 27, static_cast<uint8_t>(40 + 60 * cell), 200, 90);
  qvtest::PictureFolder folder(qvtest::Numbered({{194, cracks}}));
  struct Case {
    const char* name;
    uint16_t hp;  // before the first blow of 1
    uint32_t framesPerTick;
    std::array<int, 7> cracks;  // drawn by each blow
  } cases[] = {
      {"a tick a frame", 20, 1, {4, 4, 4, 4, 4, 4, 5}},
      {"frames outrun the timer", 20, 8, {4, 4, 4, 4, 4, 4, 4}},
      {"above 20 HP until the last", 27, 1, {0, 0, 0, 0, 0, 0, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetGameScenes();
    SetUpBattle(PersonIndex(0), PersonIndex(kWolf), 1, 1);
    SetHp(0, c.hp);
    SetHp(kWolf, 30);
    for (int blow = 0; blow < 7; ++blow) {
      SCOPED_TRACE(blow);
      ClearMessageWindow();
      BATTLE& b = g_battle;
      b.foeHit = 100, b.foeCritical = 0, b.foeBlow = 1;
      OpponentStrike();
      // Frames that change the picture left of the cards: one a crack.
      auto left = [this] {
        std::vector<uint8_t> rows;
        for (int y = 0; y < 600; ++y)
          rows.insert(rows.end(), Back() + PixelOffset(0, y), Back() + PixelOffset(505, y));
        return rows;
      };
      std::vector<uint8_t> before = left();
      int drawn = 0;
      bool ended = false;
      for (uint32_t frame = 0, stalled = 0; frame < 20000 && !ended; ++frame) {
        ended = RunBattleQueue() != 0;
        std::vector<uint8_t> now = left();
        if (now != before) ++drawn;
        before = std::move(now);
        g_leftButton = ++stalled > 200 ? 1 : 0;
        if (g_leftButton) stalled = 0;
        if (frame % c.framesPerTick == 0) OnTimerTick();
      }
      g_leftButton = 0;
      ASSERT_TRUE(ended);
      EXPECT_EQ(drawn, c.cracks[blow]);
    }
  }
}

// The fatal line of a blow starts a line of its own; that of a spell
// follows on the damage line.
TEST_F(BattleTest, TheFatalLinesOfABlowAndOfASpell) {
  struct Case {
    const char* name;
    void (*routine)();
    uint16_t opponent;
    std::vector<std::string> lines;  // from the damage line on
  } cases[] = {
      {"a blow", OpponentStrike, kWolf,
       {B5("小雪受到９點的傷害！"), B5("小雪被擊中了，致命的一擊　"), B5("！")}},
      {"a spell", OpponentSpell, kGargoyle, {B5("小雪受到９點的傷害！小雪"), B5("被擊中了，致命一擊！！")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetGameScenes();
    SetUpBattle(PersonIndex(0), PersonIndex(c.opponent), 1, 1);
    ClearMessageWindow();
    BATTLE& b = g_battle;
    b.foeHit = 100, b.foeCritical = 0, b.foeBlow = 9, b.foeMagic = 9, b.foeSpell = 6;
    SetHp(0, 3);
    c.routine();
    ASSERT_TRUE(RunFor(RunBattleQueue));
    EXPECT_EQ(b.outcome, kBattleLost);
    const std::vector<std::string> lines = Lines();
    ASSERT_GE(lines.size(), c.lines.size());
    EXPECT_EQ(std::vector<std::string>(lines.end() - static_cast<std::ptrdiff_t>(c.lines.size()), lines.end()),
              c.lines)
        << Shown();
  }
}

// A hit sound plays with voices off, then leaves the voice switch at the
// sound switch, whichever way it stood.
TEST_F(BattleTest, AHitSoundLeavesTheVoiceSwitchAtTheSoundSwitch) {
  g_soundInitPending = 0;
  for (uint8_t noSound : {0, 1}) {
    SCOPED_TRACE(static_cast<int>(noSound));
    ResetGameScenes();
    SetUpBattle(PersonIndex(0), PersonIndex(kWolf), 1, 1);
    g_battle.herHit = 100;
    g_battle.herCritical = 0;
    g_battle.herBlow = 1;
    SetHp(kWolf, 30);
    g_noSound = noSound;
    SetVoiceOn(noSound ^ 1);
    DaughterStrike();
    ASSERT_TRUE(RunFor(RunBattleQueue));
    EXPECT_EQ(IsVoiceOn(), noSound);
  }
  g_noSound = 0;
  g_soundInitPending = 1;
}

// A voiced line releases its clip once paged, so the next clip plays: here
// the opponent's hit sound after it.
TEST_F(BattleTest, AVoicedLineLetsTheNextClipPlay) {
  struct Case {
    const char* name;
    void (*routine)();
    void (*rates)(BATTLE&, uint16_t draw);
    uint32_t child, grown;
  } cases[] = {
      {"she cowers from her blow", DaughterStrike, [](BATTLE& b, uint16_t d) { b.herCower = Holds(d); }, 533, 539},
      {"she cowers from her spell", DaughterSpell,
       [](BATTLE& b, uint16_t d) {
         b.herCower = Holds(d);
         b.herSpell = 1;
       },
       533, 539},
      {"her attack spell", DaughterSpell,
       [](BATTLE& b, uint16_t d) {
         b.herCower = Fails(d);
         b.herSpell = 1;
       },
       534, 540},
      {"she flees and is caught", RunFlight, [](BATTLE& b, uint16_t d) { b.flight = Fails(d); }, 535, 541},
  };
  qvtest::LiveVoices voices({533, 534, 535, 539, 540, 541, 838});
  ASSERT_TRUE(voices.deviceOpen);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetGameScenes();
    RandomReset();
    for (int skip = 0; skip < 7; ++skip) RandomPercent();  // a sequence with no repeats early on
    SetUpBattle(PersonIndex(0), PersonIndex(kWolf), 0, 0);
    ClearMessageWindow();
    SetHp(0, 30);
    SetHp(kWolf, 30);
    g_battle.herMagic = 7;
    g_battle.foeBlow = 4;
    SetVoiceOn(1);
    PlayVoice(0);
    voices.log.started.clear();
    const uint16_t first = NextDraws()[0];
    ASSERT_GT(first, 1);
    c.rates(g_battle, first);
    c.routine();
    ASSERT_TRUE(RunFor(RunBattleQueue));
    const std::array<uint16_t, 4> d = NextDraws();
    ASSERT_GT(d[0], 1);
    ASSERT_GT(d[2], 1);
    g_battle.foeFlee = Fails(d[0]);
    g_battle.foeHit = Holds(d[1]);
    g_battle.foeCritical = Fails(d[2]);
    OpponentStrike();
    ASSERT_TRUE(RunFor(RunBattleQueue));
    const uint32_t voice = IsGirlGrown() ? c.grown : c.child;
    EXPECT_EQ(voices.log.started, (std::vector<std::string>{"voice " + std::to_string(voice), "voice 838"}));
  }
}

TEST_F(BattleTest, SpellsCostTheirMpAndTheShieldIsRestoredAtTheEnd) {
  SetUpBattle(PersonIndex(0), PersonIndex(kGargoyle), 0, 0);
  const uint16_t foe = GetPersonRecord(PersonIndex(kGargoyle));
  FillFromMaximum(foe);
  const uint16_t mp = Mp(kGargoyle), defence = StatOf(foe, kDefence);
  const uint16_t herRows = RecWord(GetPersonRecord(PersonIndex(0)), kRecStatRows);
  SetStatWord(herRows, kMp, 1, 40);
  SetStatWord(herRows, kMp, 2, 40);
  g_battle.foeFlee = 0;
  g_battle.foeSpell = 7;
  OpponentSpell();
  ASSERT_TRUE(RunFor(RunBattleQueue));
  EXPECT_EQ(mp - Mp(kGargoyle), 15);
  EXPECT_GT(StatOf(foe, kDefence), defence);
  EXPECT_EQ(g_battle.foeShieldUsed, 1);
  RestoreBothDefences();
  EXPECT_EQ(StatOf(foe, kDefence), defence);
  // Her own MP stayed as it was: the spell was the opponent's.
  EXPECT_EQ(StatWord(herRows, kMp, 1), 40);
  EXPECT_EQ(StatWord(herRows, kMp, 2), 40);
}

// An encounter as the player reads it at the first menu, on a window that
// held other lines: the question on the first line, her cry of the
// monster's name under it.
TEST_F(BattleTest, AnEncounterOpensWithItsQuestionAboveHerCry) {
  Show(B5("打工可以學到不少事情。自己@賺錢，也學做人。"));
  std::vector<std::string> shown;
  uint16_t click = 0;
  ASSERT_TRUE(RunFor(
      [&] {
        const uint32_t r = StartMushaEncounter(PersonIndex(0), PersonIndex(kWolf), &click);
        // At the first menu, the flight made sure; the pointer on "逃　　走".
        const bool firstMenu = g_menuItems.count == 4;
        if (firstMenu && shown.empty()) {
          shown = Lines();
          g_battle.flight = 100;
        }
        g_mouseX = (g_menuPlace.x + 2) * 8;
        g_mouseY = g_menuPlace.y + 16 + 18 * (firstMenu ? 3 : 0) + 9;
        return r;
      },
      6000));
  ASSERT_GE(shown.size(), 2u);
  auto name = [](uint16_t person) -> std::string {
    return AreaText(RecWord(GetPersonRecord(PersonIndex(person)), kRecGivenName));
  };
  const std::string cry = name(0) + B5("「") + name(kWolf) + B5("」！");
  EXPECT_EQ(plat::Big5ToUtf8(shown[0]), "遇到了什麼‥‥？");
  EXPECT_EQ(plat::Big5ToUtf8(shown[1]), plat::Big5ToUtf8(cry));
}

// An encounter that ends with her running away leaves a defence she raised
// as it stands; the next decided battle restores it, though raised before it.
TEST_F(BattleTest, ADefenceRaisedBeforeAFlightStaysRaisedUntilADecidedEnd) {
  const uint16_t her = GetPersonRecord(PersonIndex(0));
  const uint16_t defence = StatOf(her, kDefence);
  bool raised = false;
  uint16_t click = 0;
  ASSERT_TRUE(RunFor(
      [&] {
        const uint32_t r = StartMushaEncounter(PersonIndex(0), PersonIndex(kWolf), &click);
        // At the first menu: as if her defence magic had been cast, and the
        // flight sure to succeed; the pointer on "逃　　走".
        const bool firstMenu = g_menuItems.count == 4;
        if (firstMenu && !raised) {
          RaiseDefence(her);
          g_battle.flight = 100;
          raised = true;
        }
        const int item = firstMenu ? 3 : 0;
        g_mouseX = (g_menuPlace.x + 2) * 8;
        g_mouseY = g_menuPlace.y + 16 + 18 * item + 9;
        return r;
      },
      6000));
  ASSERT_TRUE(raised);
  EXPECT_EQ(g_battle.outcome, kBattleRanAway);
  EXPECT_NE(Shown().find(B5("逃出成功")), std::string::npos) << Shown();
  EXPECT_GT(StatOf(her, kDefence), defence);

  // A sparring bout later that day, attacking every turn.
  g_noSound = 1;
  ASSERT_TRUE(RunFor([&] {
    g_mouseX = (g_menuPlace.x + 2) * 8;
    g_mouseY = g_menuPlace.y + 16 + 9;
    return RunInstructorBout(PersonIndex(0), PersonIndex(51));
  }, 60000));
  g_noSound = 0;
  EXPECT_TRUE(g_battle.outcome == kBattleWon || g_battle.outcome == kBattleLost) << g_battle.outcome;
  EXPECT_EQ(StatOf(her, kDefence), defence);
}

TEST_F(BattleTest, VictoryTakesTheSpoilsAndCountsTheExperienceAgain) {
  SetUpBattle(PersonIndex(0), PersonIndex(kWolf), 0, 0);
  const uint16_t her = GetPersonRecord(PersonIndex(0)), wolf = GetPersonRecord(PersonIndex(kWolf));
  const uint16_t money = ParamOf(her, kParamMoney), experience = StatOf(her, kExperience);
  uint16_t click = 0;
  TakeVictorySpoils(&click);
  ASSERT_TRUE(RunFor(RunBattleQueue));
  EXPECT_EQ(click, RecWord(wolf, kRecLevel));
  EXPECT_EQ(ParamOf(her, kParamMoney), money + ParamOf(wolf, kParamMoney));
  EXPECT_EQ(StatOf(her, kExperience), experience + RecWord(wolf, kRecLevel));
  // The trip's end adds the tally a second time.
  uint16_t before = 0, after = 0;
  AddExperience(her, 0, &before, &after);
  EXPECT_EQ(StatOf(her, kExperience), experience + 2 * RecWord(wolf, kRecLevel));
}

TEST_F(BattleTest, MenusMapOnlyToCommandsTheyShow) {
  struct Case { bool spells, fixed; uint16_t item, command; };
  const Case cases[] = {
      {true, false, 1, 2}, {true, false, 3, 4}, {true, true, 1, 2}, {true, true, 2, 0},
      {false, false, 1, 3}, {false, false, 2, 4}, {false, true, 0, 1}, {false, true, 1, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CommandOfItem(c.spells, c.fixed, c.item), c.command) << c.spells << c.fixed << c.item;
}

TEST_F(BattleTest, AnInstructorBoutEndsDecidedWithBothRefilled) {
  g_noSound = 1;
  uint32_t r = 0;
  // Attack every turn: the menu's first item under the pointer.
  ASSERT_TRUE(RunFor([&] {
    g_mouseX = (g_menuPlace.x + 2) * 8;
    g_mouseY = g_menuPlace.y + 16 + 9;
    r = RunInstructorBout(PersonIndex(0), PersonIndex(51));
    return r;
  }, 60000));
  EXPECT_TRUE(r == 1 || r == 2) << r;
  EXPECT_EQ(g_battle.turn > 0, true);
  // Both back at full: HP at the stamina's maximum, MP at the intelligence's
  // for a person with spells and none without.
  for (uint16_t person : {uint16_t{0}, uint16_t{51}}) {
    SCOPED_TRACE(person);
    const uint16_t rec = GetPersonRecord(PersonIndex(person)), rows = RecWord(rec, kRecStatRows);
    EXPECT_EQ(Hp(person), StatWord(rows, kStamina, 2));
    EXPECT_EQ(Mp(person), GetSpellCount(rec) ? StatWord(rows, kIntelligence, 2) : 0);
  }
  g_noSound = 0;
}

// Talking to each monster: refused (her elegance nothing to it) or heard
// (its own 17th stat nothing), its reaction stands on a line of its own
// under her cry of its name, and a speech starts its line.
TEST_F(BattleTest, AMonstersReactionToHerTalkHasALineOfItsOwn) {
  g_noSound = 1;
  const uint16_t her = GetPersonRecord(PersonIndex(0));
  const std::vector<uint8_t> start = area_;
  for (uint16_t enemy = 24; enemy <= 33; ++enemy) {
    const uint16_t foe = GetPersonRecord(PersonIndex(enemy));
    for (uint16_t code : {1, 2}) {
      SCOPED_TRACE(testing::Message() << plat::Big5ToUtf8(AreaText(RecWord(foe, kRecGivenName))) << " reaction " << code);
      area_ = start;
      ResetGameScenes();
      ClearMessageWindow();
      if (code == 1) SetStatWord(RecWord(her, kRecStatRows), kElegance, 1, 0);
      else SetStatWord(RecWord(foe, kRecStatRows), kStat17, 1, 0);
      linewatch::Watch watch;
      uint16_t click = 0;
      ASSERT_TRUE(RunFor(
          [&] {
            const uint32_t r = StartMushaEncounter(PersonIndex(0), PersonIndex(enemy), &click);
            // "說　　話" at the first menu, then "攻　　擊".
            const int item = g_menuItems.count == 4 ? 1 : 0;
            g_mouseX = (g_menuPlace.x + 2) * 8;
            g_mouseY = g_menuPlace.y + 16 + 18 * item + 9;
            return r;
          },
          60000));
      const linewatch::Wrapped& read = watch.Finish();
      read.ExpectSpeechesStartTheirLines();
      std::string reaction = AreaText(Peek16(RecWord(foe, kRecReactions) + 2u * (code - 1)));
      if (reaction.rfind("@", 0) == 0) reaction.erase(0, 1);
      const std::string name = AreaText(RecWord(her, kRecGivenName));
      const std::string cry = name + B5("「") + AreaText(RecWord(foe, kRecGivenName)) + B5("」！");
      EXPECT_NE(read.shown.find(plat::Big5ToUtf8(cry + "\n" + reaction + "\n")), std::string::npos) << read.shown;
      // Refused, it is fought out; heard, the monster leaves.
      EXPECT_EQ(g_battle.outcome == kBattleLeft, code == 2) << g_battle.outcome;
    }
  }
  g_noSound = 0;
}

// A first trip is hard but not hopeless: a starting daughter with the
// shop's cheapest weapon, fighting every turn, beats the first area's
// weakest enemy in a fair part of seeded battles and loses a fair part too,
// while its strongest mostly beats her.
TEST_F(BattleTest, TheFirstAreasEnemiesRangeFromBeatableToTooStrong) {
  g_noSound = 1;
  const uint16_t her = GetPersonRecord(PersonIndex(0));
  const uint16_t weapon = GetItemRow(0, 0);  // the cheapest on the shop's list
  for (uint16_t i = 1; GetItemRow(0, i); ++i) ASSERT_GE(Peek16(GetItemRow(0, i) + 2), Peek16(weapon + 2)) << i;
  ASSERT_EQ(BuyItem(her, weapon, 0, 0), 0u);
  ASSERT_EQ(EquipItem(her, 0, 0, weapon, RecWord(her, kRecStatRows), RecWord(her, kRecParamRows)), 0u);
  const std::vector<uint8_t> start = area_;
  std::set<uint16_t> enemies;
  for (uint16_t part : {1, 2}) {
    uint16_t count = 0;
    const uint16_t* list = MushaEnemyList(1, part, &count);
    enemies.insert(list, list + count);
  }
  constexpr uint32_t kBattles = 20;
  struct Tally {
    uint32_t won = 0, lost = 0;
  };
  std::vector<Tally> tallies;
  for (uint16_t enemy : enemies) {
    SCOPED_TRACE(enemy);
    Tally t;
    for (uint32_t seed = 0; seed < kBattles; ++seed) {
      area_ = start;
      ResetGameScenes();
      ClearMessageWindow();
      RandomReseed(200 / kBattles * seed);
      uint16_t click = 0;
      ASSERT_TRUE(RunFor(
          [&] {
            // "戰　　鬥", then "攻　　擊" every turn.
            g_mouseX = (g_menuPlace.x + 2) * 8;
            g_mouseY = g_menuPlace.y + 16 + 9;
            return StartMushaEncounter(PersonIndex(0), PersonIndex(23 + enemy), &click);
          },
          200000));
      t.won += g_battle.outcome == kBattleWon;
      t.lost += g_battle.outcome == kBattleLost;
    }
    tallies.push_back(t);
  }
  auto byWins = [](const Tally& a, const Tally& b) { return a.won < b.won; };
  const Tally weakest = *std::max_element(tallies.begin(), tallies.end(), byWins);
  const Tally strongest = *std::min_element(tallies.begin(), tallies.end(), byWins);
  EXPECT_GE(weakest.won, kBattles / 4) << "the weakest is beaten a fair part of the time";
  EXPECT_GE(weakest.lost, kBattles / 4) << "the weakest is no walkover";
  EXPECT_LT(strongest.won, kBattles / 4) << "the strongest mostly beats her";
  g_noSound = 0;
}

}  // namespace
