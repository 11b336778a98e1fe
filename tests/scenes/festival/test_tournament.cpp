#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "platform/big5.h"
#include "scenes/line_watch.h"
#include "scenes/reset.h"
#include "scenes/training/battle_state.h"
#include "scenes/scene_fixture.h"
#include "sim/stat_engine.h"
#include "sound/sound.h"
#include "text/text_groups.h"
#include "ui/messages.h"
#include "ui/printed_name.h"
#include "scenes/festival/tournament.h"
#include "scenes/festival/tournament_bracket.h"
#include "support/live_voices.h"

namespace {

class BracketTest : public SceneFixture {
 protected:
  // Entrants 2..24 in order with the given position inserted at index.
  static std::array<uint8_t, 25> LineUp(uint8_t inserted, int index) {
    std::vector<uint8_t> v;
    for (uint8_t p = 2; p <= 24; ++p) v.push_back(p);
    v.insert(v.begin() + index, inserted);
    std::array<uint8_t, 25> out{};
    out[0] = 24;
    for (int i = 0; i < 24; ++i) out[i + 1] = v[i];
    return out;
  }
  static uint16_t SlotOf(uint8_t position) {
    for (uint16_t s = 1; s <= kBracketSlots; ++s)
      if (BracketSlotEntrant(s) == position) return s;
    return 0;
  }
  // Plays a whole round with one result; the pairs in slot numbers.
  static std::vector<std::pair<int, int>> PlayRound(uint16_t round, uint16_t result) {
    std::vector<std::pair<int, int>> pairs;
    const uint16_t n = StartBracketRound(round);
    for (uint16_t k = 1; k <= n; ++k) {
      uint16_t a = 0, b = 0, ra = 0, rb = 0;
      GetBracketBout(k, &a, &b, &ra, &rb);
      pairs.emplace_back(a, b);
      RecordBracketResult(result);
    }
    return pairs;
  }
};

TEST_F(BracketTest, TheDaughterIsSeededIntoASlotWithoutARoundOneBout) {
  // Drawn index (slot - 1) and the slot she ends in.
  const std::pair<int, int> cases[] = {{0, 3}, {1, 3}, {2, 3}, {3, 6}, {4, 6},
                                       {10, 12}, {21, 24}, {22, 24}, {23, 24}};
  for (auto [index, slot] : cases) {
    const auto lineUp = LineUp(1, index);
    TournamentBracket(lineUp.data());
    EXPECT_EQ(SlotOf(1), slot) << "index " << index;
    // The one she displaced takes her drawn slot.
    EXPECT_EQ(BracketSlotEntrant(index + 1), lineUp[slot]) << "index " << index;
  }
  // The filler is not moved.
  TournamentBracket(LineUp(25, 4).data());
  EXPECT_EQ(SlotOf(25), 5);
}

// Every fighter's name, and the filler's, stands whole in its box.
TEST_F(BracketTest, EveryNameStandsWholeInItsBox) {
  TournamentBracket(LineUp(25, 0).data());
  BracketNameTexts(24);
  DrawBracketNames();
  std::multiset<std::string> shown, named;
  for (uint16_t s = 1; s <= kBracketSlots; ++s) {
    shown.insert(plat::Big5ToUtf8(BracketNameTexts(static_cast<uint8_t>(s - 1))));
    named.insert(plat::Big5ToUtf8(PrintedFullName(GetPersonRecord(PersonIndex(TournamentEntrantRecord(BracketSlotEntrant(s)))))));
  }
  BracketNameTexts(25);
  EXPECT_EQ(shown, named);
}

TEST_F(BracketTest, PairsOfEveryRound) {
  using Pairs = std::vector<std::pair<int, int>>;
  struct Case {
    uint16_t result;
    Pairs rounds[5];
    int champion, runnerUp;  // slots
  };
  const Case cases[] = {
      {kBoutAWins,
       {{{1, 2}, {4, 5}, {7, 8}, {10, 11}, {13, 14}, {16, 17}, {19, 20}, {22, 23}},
        {{1, 3}, {4, 6}, {7, 9}, {10, 12}, {13, 15}, {16, 18}, {19, 21}, {22, 24}},
        {{1, 4}, {7, 10}, {13, 16}, {19, 22}},
        {{1, 7}, {13, 19}},
        {{1, 13}}},
       1, 13},
      {kBoutBWins,
       {{{1, 2}, {4, 5}, {7, 8}, {10, 11}, {13, 14}, {16, 17}, {19, 20}, {22, 23}},
        {{2, 3}, {5, 6}, {8, 9}, {11, 12}, {14, 15}, {17, 18}, {20, 21}, {23, 24}},
        {{3, 6}, {9, 12}, {15, 18}, {21, 24}},
        {{6, 12}, {18, 24}},
        {{12, 24}}},
       24, 12},
  };
  for (const Case& c : cases) {
    const auto lineUp = LineUp(1, 2);  // she stays in slot 3
    TournamentBracket(lineUp.data());
    uint16_t champion = 9, runnerUp = 9;
    for (uint16_t r = 1; r <= kBracketRounds; ++r) {
      EXPECT_EQ(GetTournamentWinners(&champion, &runnerUp), 0u);
      EXPECT_EQ(champion, 0);
      EXPECT_EQ(runnerUp, 0);
      EXPECT_EQ(PlayRound(r, c.result), c.rounds[r - 1]) << "round " << r;
    }
    ASSERT_EQ(GetTournamentWinners(&champion, &runnerUp), 1u);
    EXPECT_EQ(champion, TournamentEntrantRecord(lineUp[c.champion]));
    EXPECT_EQ(runnerUp, TournamentEntrantRecord(lineUp[c.runnerUp]));
    EXPECT_EQ(StartBracketRound(6), 0);
  }
}

TEST_F(BracketTest, BoutRecordsAndTheDaughtersSide) {
  TournamentBracket(LineUp(1, 5).data());  // slot 6
  ASSERT_EQ(StartBracketRound(1), 8);
  uint16_t a, b, ra, rb;
  EXPECT_EQ(GetBracketBout(2, &a, &b, &ra, &rb), 0u);
  EXPECT_EQ(ra, TournamentEntrantRecord(BracketSlotEntrant(4)));
  // A bout past the round leaves the registers as they were.
  EXPECT_EQ(GetBracketBout(9, &a, &b, &ra, &rb), 0u);
  EXPECT_EQ(a, 4);
  EXPECT_EQ(b, 5);
  for (uint16_t k = 1; k <= 8; ++k) {
    GetBracketBout(k, nullptr, nullptr, nullptr, nullptr);
    RecordBracketResult(kBoutAWins);
  }
  StartBracketRound(2);
  EXPECT_EQ(GetBracketBout(2, &a, &b, &ra, &rb), 2u);
  EXPECT_EQ(rb, 0);
  // Entrant positions to records: her, the fighters, the filler.
  EXPECT_EQ(TournamentEntrantRecord(1), 0);
  EXPECT_EQ(TournamentEntrantRecord(2), 1);
  EXPECT_EQ(TournamentEntrantRecord(24), 23);
  EXPECT_EQ(TournamentEntrantRecord(25), kTournamentFiller);
}

TEST_F(BracketTest, HighlightsFollowTheWinnersWithinTheLists) {
  TournamentBracket(LineUp(1, 2).data());
  const uint8_t counts[] = {16, 16, 8, 4, 1};
  for (uint16_t r = 1; r <= kBracketRounds; ++r) {
    ASSERT_NE(BracketLineList(r), nullptr);
    EXPECT_EQ(BracketLineList(r)[0], counts[r - 1]);
    EXPECT_EQ(BracketLineState(r, 1), 0);
  }
  // Round 1 with A winning: odd segments lit, even plain.
  PlayRound(1, kBoutAWins);
  for (uint16_t s = 1; s <= 16; ++s) EXPECT_EQ(BracketLineState(1, s), s % 2) << s;
  // Round 2 with B winning: B's segment lit, and A's round-1 path plain.
  PlayRound(2, kBoutBWins);
  for (uint16_t s = 1; s <= 16; ++s) {
    EXPECT_EQ(BracketLineState(2, s), 1 - s % 2) << s;
    EXPECT_EQ(BracketLineState(1, s), 0) << s;
  }
  EXPECT_EQ(BracketSlotStatus(1), 2);
  EXPECT_EQ(BracketSlotStatus(3), 1);
  // Round 3 started: all lit; bout 1 won by A (slot 3) darkens slot 6's path.
  StartBracketRound(3);
  for (uint16_t s = 1; s <= 8; ++s) EXPECT_EQ(BracketLineState(3, s), 1);
  GetBracketBout(1, nullptr, nullptr, nullptr, nullptr);
  RecordBracketResult(kBoutAWins);
  EXPECT_EQ(BracketLineState(3, 1), 1);
  EXPECT_EQ(BracketLineState(3, 2), 0);
  EXPECT_EQ(BracketLineState(2, 3), 0);
  EXPECT_EQ(BracketLineState(2, 4), 0);
  EXPECT_EQ(BracketLineState(2, 2), 1);
  for (uint16_t k = 2; k <= 4; ++k) {
    GetBracketBout(k, nullptr, nullptr, nullptr, nullptr);
    RecordBracketResult(kBoutAWins);
  }
  PlayRound(4, kBoutAWins);
  // The final's list has one segment: lit at the start, plain when B wins,
  // and nothing is written after it.
  const uint8_t* final = BracketLineList(5);
  ASSERT_EQ(StartBracketRound(5), 1);
  EXPECT_EQ(final[1], 1);
  EXPECT_EQ(final[2], 0);
  GetBracketBout(1, nullptr, nullptr, nullptr, nullptr);
  RecordBracketResult(kBoutBWins);
  EXPECT_EQ(final[1], 0);
  EXPECT_EQ(final[2], 0);
  EXPECT_EQ(BracketLineState(5, 2), 0);
}

TEST_F(BracketTest, SegmentGeometryMirrorsTheLeftHalf) {
  GridPoint p[3], q[3];
  ASSERT_EQ(BracketSegmentPoints(1, 1, p), 1u);
  EXPECT_EQ(p[2].row, 5);
  ASSERT_EQ(BracketSegmentPoints(1, 2, p), 1u);
  EXPECT_EQ(p[2].row, 5);
  const std::pair<uint16_t, uint16_t> halves[] = {{1, 8}, {2, 8}, {3, 4}, {4, 2}};
  for (auto [round, half] : halves)
    for (uint16_t k = 1; k <= half; ++k) {
      ASSERT_EQ(BracketSegmentPoints(round, k, p), 1u);
      ASSERT_EQ(BracketSegmentPoints(round, k + half, q), 1u);
      for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(q[i].column, 80 - p[i].column);
        EXPECT_EQ(q[i].row, p[i].row);
      }
    }
  EXPECT_EQ(BracketSegmentPoints(5, 2, p), 0u);
  EXPECT_EQ(BracketSegmentPoints(1, 17, p), 0u);
}

TEST_F(BracketTest, OtherBoutsFollowExperienceAndTheFillerAlwaysLoses) {
  auto setExperience = [](uint16_t index, uint16_t v) {
    SetStatWord(RecWord(GetPersonRecord(PersonIndex(index)), kRecStatRows), kExperience, 1, v);
  };
  struct Case {
    uint16_t a, b, expA, expB;
    int aWinsAtLeast, aWinsAtMost;  // of 200 draws
  };
  // The filler is a record of the sample image's person table.
  ASSERT_GT(g_personCount, kTournamentFiller);
  const Case cases[] = {
      {1, 2, 0, 0, 0, 0},                           // a share of 0: B always wins
      {1, 2, 500, 0, 190, 200},                     // a share of 100: a draw of 100 still loses
      {kTournamentFiller, 2, 9000, 0, 0, 0},        // the filler as A
      {3, kTournamentFiller, 0, 9000, 200, 200},    // the filler as B
      {1, 2, 100, 100, 60, 140},                    // about even
      {1, 2, 9000, 1000, 160, 200},                 // 100 x 9000 needs 32 bits: a share of 90
  };
  for (const Case& c : cases) {
    setExperience(c.a, c.expA);
    setExperience(c.b, c.expB);
    int aWins = 0;
    for (int i = 0; i < 200; ++i) aWins += OtherBoutResult(c.a, c.b) == kBoutAWins;
    EXPECT_GE(aWins, c.aWinsAtLeast) << c.a << " v " << c.b;
    EXPECT_LE(aWins, c.aWinsAtMost) << c.a << " v " << c.b;
    // Every bout takes one draw, the filler's too, so the later bouts of a
    // watched tournament fall as they would.
    RandomReset();
    RandomPercent();
    const uint32_t second = RandomPercent();
    RandomReset();
    OtherBoutResult(c.a, c.b);
    EXPECT_EQ(RandomPercent(), second) << c.a << " v " << c.b;
  }
}

// The whole tournament on the scene's own steps, the first menu item
// chosen whenever it waits: with her, each of her bouts is a battle.
class TournamentRun : public BracketTest {
 protected:
  void SetUp() override {
    BracketTest::SetUp();
    g_soundInitPending = 1;
    g_noSound = 1;
    TickInPumpedWaits();
  }
  void TearDown() override {
    ResetGameScenes();
    g_soundInitPending = 0;
    g_noSound = 0;
    BracketTest::TearDown();
  }
  static uint16_t Reputation(uint16_t index) {
    return StatWord(RecWord(GetPersonRecord(PersonIndex(index)), kRecStatRows), kReputation, 1);
  }
  // Runs the tournament; the rounds of the battles she fought.
  static std::vector<uint16_t> Run(uint32_t (*tournament)()) {
    std::vector<uint16_t> battles;
    uint16_t lastTurn = 0;
    EXPECT_TRUE(RunClicking(
        [&] {
          g_mouseX = (g_menuPlace.x + 2) * 8;
          g_mouseY = g_menuPlace.y + 16 + 9;
          const uint32_t r = tournament();
          if (g_battle.turn == 1 && lastTurn != 1) battles.push_back(g_battle.opponent);
          lastTurn = g_battle.turn;
          return r;
        },
        400000));
    return battles;
  }
};

TEST_F(TournamentRun, WithHerEveryBoutOfHersIsABattleFromRoundTwo) {
  // Strong enough to win every bout: four battles, from a slot without a
  // round-one bout, to the title.
  const uint16_t rows = RecWord(GetPersonRecord(PersonIndex(0)), kRecStatRows);
  for (uint32_t row : {kStamina, kStrength, kIntelligence, kGrit, kDefence, kAttack, kHp, kBattle10, kBattle11})
    for (uint16_t w = 1; w <= 2; ++w) SetStatWord(rows, row, w, 3000);
  const uint16_t reputation = Reputation(0);
  const std::vector<uint16_t> opponents = Run(RunMartialTournament);
  ASSERT_EQ(opponents.size(), 4u);
  uint16_t champion = 9, runnerUp = 0;
  ASSERT_EQ(GetTournamentWinners(&champion, &runnerUp), 1u);
  EXPECT_EQ(champion, 0);
  EXPECT_EQ(TournamentDaughterOut(), 0);
  EXPECT_EQ(opponents.back(), runnerUp);
  EXPECT_EQ(Reputation(0), reputation + 80);
  for (uint16_t o : opponents) {
    EXPECT_GE(o, 1);
    EXPECT_LE(o, 23);
  }
  const uint8_t* lineUp = TournamentLineUp();
  int her = 0;
  for (int s = 1; s <= 24; ++s) her += lineUp[s] == 1;
  EXPECT_EQ(her, 1);
}

// Her attack spell wins the bout; the fighter's line on his defeat is
// heard after her spell's voice.
TEST_F(TournamentRun, TheFightersDefeatLineIsHeardAfterHerAttackSpell) {
  constexpr uint16_t kFighter = 1;
  const uint16_t her = GetPersonRecord(PersonIndex(0)), rows = RecWord(her, kRecStatRows);
  for (uint32_t row : {kStamina, kIntelligence, kDefence})  // HP and MP fill from the first two
    for (uint16_t w = 1; w <= 2; ++w) SetStatWord(rows, row, w, 3000);
  LearnSpell(her, 1);
  const uint16_t fighter = RecWord(GetPersonRecord(PersonIndex(kFighter)), kRecStatRows);
  for (uint32_t row : {kStamina, kHp})
    for (uint16_t w = 1; w <= 2; ++w) SetStatWord(fighter, row, w, 1);
  qvtest::LiveVoices voices({534, 540, 682 + 4 * kFighter, 838, 839});
  ASSERT_TRUE(voices.deviceOpen);
  ResetGameScenes();
  uint32_t r = 0;
  EXPECT_TRUE(RunClicking(
      [&] {
        // Magic in the command menu, then her one spell; the first item elsewhere.
        const int item = g_menuItems.count == 2 && MenuItem(1) == B5("魔　　法") ? 1 : 0;
        g_mouseX = (g_menuPlace.x + 2) * 8;
        g_mouseY = g_menuPlace.y + 16 + 18 * item + 9;
        r = RunTournamentBout(PersonIndex(0), PersonIndex(kFighter), 3);
        return r;
      },
      20000));
  EXPECT_EQ(r, 1u);
  const std::vector<std::string>& heard = voices.log.started;
  const auto spell = std::find(heard.begin(), heard.end(), "voice 534");
  ASSERT_NE(spell, heard.end());
  EXPECT_NE(std::find(spell, heard.end(), "voice " + std::to_string(682 + 4 * kFighter)), heard.end());
}

// Each fighter she can meet is announced by his by-name and full name,
// whole on one line with the "！" after it, and what is said in the bout
// starts its line.
TEST_F(TournamentRun, EachFightersBoutAnnouncesHimOnALineOfItsOwn) {
  const uint16_t rows = RecWord(GetPersonRecord(PersonIndex(0)), kRecStatRows);
  for (uint32_t row : {kStamina, kStrength, kIntelligence, kGrit, kDefence, kAttack, kHp, kBattle10, kBattle11})
    for (uint16_t w = 1; w <= 2; ++w) SetStatWord(rows, row, w, 3000);
  for (uint16_t fighter = 1; fighter <= 23; ++fighter) {
    SCOPED_TRACE(fighter);
    ResetGameScenes();
    MainWindowTexts(9);
    ClearMessageWindow();
    linewatch::Watch watch;
    const uint16_t round = fighter % 2 ? 2 : 3;  // her first bout, a later one
    EXPECT_TRUE(RunClicking(
        [&] {
          g_mouseX = (g_menuPlace.x + 2) * 8;
          g_mouseY = g_menuPlace.y + 16 + 9;
          return RunTournamentBout(PersonIndex(0), PersonIndex(fighter), round);
        },
        20000));
    const linewatch::Wrapped& read = watch.Finish();
    read.ExpectSpeechesStartTheirLines();
    const std::string announced = plat::Big5ToUtf8(
        AreaText(RecWord(GetPersonRecord(PersonIndex(fighter)), kRecSpeech)) + std::string(B5("‧")) +
        PrintedFullName(GetPersonRecord(PersonIndex(fighter))) + B5("！"));
    EXPECT_NE(("\n" + read.shown).find("\n" + announced + "\n"), std::string::npos)
        << announced << " is not a line of:\n" << read.shown;
  }
}

TEST_F(TournamentRun, WithoutHerNoBattleIsFoughtAndTheWinnersGainReputation) {
  std::vector<uint16_t> reputation;
  for (uint16_t i = 0; i <= 23; ++i) reputation.push_back(Reputation(i));
  EXPECT_TRUE(Run(WatchMartialTournament).empty());
  uint16_t champion = 0, runnerUp = 0;
  ASSERT_EQ(GetTournamentWinners(&champion, &runnerUp), 1u);
  ASSERT_GE(champion, 1);
  ASSERT_LE(champion, 23);
  ASSERT_GE(runnerUp, 1);
  ASSERT_LE(runnerUp, 23);
  EXPECT_EQ(Reputation(champion), reputation[champion] + 80);
  EXPECT_EQ(Reputation(runnerUp), reputation[runnerUp] + 60);
  EXPECT_EQ(Reputation(0), reputation[0]);
  // The filler stood in her place and lost its first bout.
  uint16_t filler = 0;
  for (uint16_t s = 1; s <= kBracketSlots; ++s)
    if (BracketSlotEntrant(s) == 25) filler = s;
  ASSERT_NE(filler, 0);
  EXPECT_EQ(BracketSlotStatus(filler), 2);
}

}  // namespace
