// The whole beauty contest on virtual time: with the daughter buying votes,
// and watched without her; and the prizes of a fixed line-up.
#include <cstring>
#include <numeric>
#include <string>

#include "app/main_frame.h"
#include "base/surfaces.h"
#include "gfx/picture_fixture.h"
#include "gfx/resident_sets.h"
#include "platform/big5.h"
#include "scenes/festival/contest.h"
#include "scenes/festival/contest_votes.h"
#include "scenes/festival/contest_fixture.h"
#include "scenes/festival/festival.h"
#include "scenes/line_watch.h"
#include "scenes/reset.h"
#include "scenes/scene_fixture.h"
#include "sim/traits.h"
#include "sound/sound.h"
#include "text/text_groups.h"
#include "ui/item_pages.h"
#include "ui/portraits.h"
#include "ui/windows.h"

namespace {

using festivaltest::ContestScene;

TEST_F(ContestScene, SheBuysAHundredVotesOfTheFirstCategory) {
  SetParamOf(g_daughter, kParamMoney, 5000);
  ASSERT_TRUE(RunContest(RunBeautyContest, [](const std::string& first) {
    if (first == B5("開始投票")) return g_contestPhase == 1 ? 1 : 0;  // buy in the first only
    if (first == B5("不要收買‥‥")) return 4;                       // 100 votes
    return 0;
  }));
  const uint16_t her = g_contestDaughterSlot;
  EXPECT_EQ(g_contestLineUp[her], 1);
  EXPECT_EQ(g_contestRecords[her], g_daughter);
  EXPECT_EQ(GetMoney(g_daughter), 4000);
  EXPECT_GE(g_contestVotes[0][her], 100);
  for (uint16_t c = 0; c < 3; ++c) EXPECT_EQ(Sum(c), kContestVotes) << c;
  // The other nine are distinct contestants of the cast.
  for (uint16_t i = 0; i < kContestSlots; ++i) {
    if (i == her) continue;
    EXPECT_GE(g_contestLineUp[i], 2) << i;
    EXPECT_LE(g_contestLineUp[i], 18) << i;
    for (uint16_t j = 0; j < i; ++j) EXPECT_NE(g_contestLineUp[i], g_contestLineUp[j]);
  }
  // The queen's name found her voice: contestant n is voice entrant n - 1.
  const uint16_t queen = g_contestLineUp[g_prizeSlot[kPrizeQueen]];
  EXPECT_EQ(g_yushoChr, queen == 1 ? 18 : queen - 1);
  // The plates' texts are gone with the contest.
  EXPECT_EQ(g_plateGroup.buffers[0], nullptr);
  EXPECT_EQ(g_tableDigitGroup.buffers[0], nullptr);
}

// The hostess's, the forecast's and the king's lines in their speech
// windows, and the buying's: every line reads whole, with money to buy and
// with none.
TEST_F(ContestScene, EveryLineOfTheContestReadsWhole) {
  for (uint16_t money : {5000, 0}) {
    SCOPED_TRACE(money);
    ResetGameScenes();
    SetParamOf(g_daughter, kParamMoney, money);
    linewatch::Watch watch;
    ASSERT_TRUE(RunContest(
        [] { return RunBeautyContest(); },
        [](const std::string& first) {
          if (first == B5("開始投票")) return 1;
          if (first == B5("不要收買‥‥")) return 4;
          return 0;
        }));
    watch.Finish().Expect();
  }
}

TEST_F(ContestScene, WatchedWithoutHerNothingIsBought) {
  SetParamOf(g_daughter, kParamMoney, 5000);
  int menus = 0;
  ASSERT_TRUE(RunContest(WatchBeautyContest, [&](const std::string&) {
    ++menus;
    return 0;
  }));
  EXPECT_GT(menus, 0);
  EXPECT_EQ(GetMoney(g_daughter), 5000);
  for (uint16_t i = 0; i < kContestSlots; ++i) {
    EXPECT_NE(g_contestLineUp[i], 1) << i;
    EXPECT_NE(g_contestRecords[i], g_daughter) << i;
  }
  for (uint16_t c = 0; c < 3; ++c) EXPECT_EQ(Sum(c), kContestVotes) << c;
}

TEST_F(ContestScene, PrizesOfAFixedLineUpAndTheirReputation) {
  // Contestants 2..11 with values set so that each category has its own
  // winner: slot 3 the most elegant, slot 6 nearest 100 in figure (slot 1's
  // 250 must not wrap round to a winning score), slot 8 the most charming.
  auto rec = [](uint16_t slot) { return GetPersonRecord(PersonIndex(34 + slot)); };
  // The figure is derived from the two body values when a plate is shown.
  auto figure = [&](uint16_t slot, uint16_t v) {
    SetParamOf(rec(slot), kParamBody6, 1000);
    SetParamOf(rec(slot), kParamBody5, static_cast<uint16_t>(3100 - 10 * v));
  };
  for (uint16_t i = 0; i < kContestSlots; ++i) {
    g_contestLineUp[i] = static_cast<uint8_t>(i + 2);
    const uint16_t rec = GetPersonRecord(PersonIndex(34 + i));
    SetStatWord(RecWord(rec, kRecStatRows), kElegance, 1, 50);
    SetStatWord(RecWord(rec, kRecStatRows), kCharm, 1, 50);
    SetStatWord(RecWord(rec, kRecStatRows), kReputation, 1, 100);
    SetParamOf(rec, kParamBody6, 1000);
    SetParamOf(rec, kParamBody5, 2700);  // figure 40
  }
  SetStatWord(RecWord(rec(3), kRecStatRows), kElegance, 1, 400);
  figure(6, 99);
  figure(1, 250);
  SetStatWord(RecWord(rec(8), kRecStatRows), kCharm, 1, 300);
  g_contestDaughterSlot = 0;
  g_boughtVotes = 0;
  SetUpContestants();
  for (uint16_t c = 1; c <= 3; ++c) {
    g_contestPhase = c;
    DistributeVotes();
  }
  RankContestVotes();
  EXPECT_EQ(g_prizeSlot[kPrizeSun], 3);
  EXPECT_EQ(g_prizeSlot[kPrizeMoon], 6);
  EXPECT_EQ(g_prizeSlot[kPrizeStar], 8);
  EXPECT_EQ(g_prizeSlot[kPrizeQueen], 3);
  EXPECT_EQ(g_prizeRecord[kPrizeQueen], rec(3));
  EXPECT_LT(g_contestVotes[1][1], g_contestVotes[1][9]);  // 250 counts as nothing

  const uint16_t sun = g_contestVotes[0][3], total = g_contestVotes[3][3];
  const uint16_t moon = g_contestVotes[1][6], star = g_contestVotes[2][8];
  for (TextGroup* g : {&g_plateGroup, &g_tableAGroup, &g_tableDigitGroup, &g_tableWordGroup})
    g->Run(g->allocOp);
  ASSERT_TRUE(RunContest(AwardContestPrizes, [](const std::string&) { return 0; }));
  // Each winner gains a tenth of the votes her prize was won with.
  EXPECT_EQ(Reputation(rec(3)), 100 + sun / 10 + total / 10);
  EXPECT_EQ(Reputation(rec(6)), 100 + moon / 10);
  EXPECT_EQ(Reputation(rec(8)), 100 + star / 10);
  EXPECT_EQ(Reputation(rec(0)), 100);
  EXPECT_EQ(g_yushoChr, 4);  // contestant 5
  for (TextGroup* g : {&g_plateGroup, &g_tableAGroup, &g_tableDigitGroup, &g_tableWordGroup})
    g->Run(g->freeOp);
}

TEST_F(ContestScene, EachWinnersCardOpensItsOwnSpeakerFrame) {
  // The queen is the daughter, with a given name one byte too long for the
  // card's 20.
  const std::string given = std::string("x") + B5("一二三四五六七八九十");
  const uint32_t at = 30100;
  std::memcpy(g_dataArea + at, given.c_str(), given.size() + 1);
  SetRecWord(g_daughter, kRecGivenName, static_cast<uint16_t>(at));
  for (uint16_t i = 0; i < kContestSlots; ++i) {
    g_contestLineUp[i] = static_cast<uint8_t>(i == 0 ? 1 : i + 1);
    g_contestRecords[i] = i == 0 ? g_daughter : GetPersonRecord(PersonIndex(33 + i));
  }
  const uint16_t winners[4] = {1, 2, 3, 0};  // sun, moon, star, queen
  for (uint16_t p = 0; p < 4; ++p) {
    g_prizeSlot[p] = winners[p];
    g_prizeRecord[p] = g_contestRecords[winners[p]];
  }
  for (TextGroup* g : {&g_plateGroup, &g_tableAGroup, &g_tableDigitGroup, &g_tableWordGroup})
    g->Run(g->allocOp);
  // Speakers 4, 5, 6 and 3: each frame one corner of the screen.
  const struct {
    uint16_t phase;
    int16_t x, y;
  } cases[] = {{1, 41, 7}, {2, 1, 207}, {3, 41, 207}, {4, 1, 7}};
  for (const auto& c : cases) {
    g_contestPhase = c.phase;
    EXPECT_EQ(ShowPrizeWinnerCard(), 0u);
    EXPECT_EQ(g_winRect.x, c.x) << c.phase;
    EXPECT_EQ(g_winRect.y, c.y) << c.phase;
    EXPECT_EQ(g_winRect.h, 187) << c.phase;
    ASSERT_EQ(Frames(ShowPrizeWinnerCard, 200), 1u) << c.phase;
  }
  // Her name on the card is cut before the character that would not fit.
  std::string shown;
  for (int i = 0; i < g_plateGroup.count; ++i) {
    std::string t = g_plateGroup.At(i) ? g_plateGroup.At(i) : "";
    while (!t.empty() && t.back() == ' ') t.pop_back();
    if (!t.empty() && t[0] == 'x') shown = t;
  }
  EXPECT_EQ(shown, std::string("x") + B5("一二三四五六七八九"));
  EXPECT_EQ(g_yushoChr, 18);  // no contestant of the cast
  for (TextGroup* g : {&g_plateGroup, &g_tableAGroup, &g_tableDigitGroup, &g_tableWordGroup})
    g->Run(g->freeOp);
}

// The king's speech and the thanks, in his 20-byte lines, for names of
// every length: no line the player sees starts with a comma.
TEST_F(ContestScene, TheCeremonysLinesNeverStartWithAComma) {
  const uint16_t other = GetPersonRecord(PersonIndex(40));
  struct Case {
    const char* what;
    std::function<uint32_t()> step;
  } const cases[] = {
      {"contest, another wins", [other] { return ContestAwardSpeech(other); }},
      {"contest, she wins", [] { return ContestAwardSpeech(g_daughter); }},
      {"tournament, another wins", [other] { return TournamentAwardSpeech(other, g_daughter + 1u); }},
      {"tournament, she wins", [other] { return TournamentAwardSpeech(g_daughter, other); }},
      {"tournament, she is second", [other] { return TournamentAwardSpeech(other, g_daughter); }},
  };
  const std::string chars = B5("一二三四五六七");
  for (size_t n = 1; n <= 7; ++n) {
    const std::string name = chars.substr(0, 2 * n);
    const uint32_t at = 30100;
    std::memcpy(g_dataArea + at, name.c_str(), name.size() + 1);
    SetRecWord(g_daughter, kRecGivenName, static_cast<uint16_t>(at));
    SetRecWord(other, kRecGivenName, static_cast<uint16_t>(at));
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + ", a name of " + std::to_string(n));
      ResetGameScenes();
      std::vector<std::string> seen;
      ASSERT_TRUE(RunContest(
          [&] {
            for (const std::string& l : Lines()) seen.push_back(l);
            return c.step();
          },
          [](const std::string&) { return 0; }));
      ASSERT_FALSE(seen.empty());
      for (const std::string& l : seen) ASSERT_NE(l.rfind(B5("，"), 0), 0u) << plat::Big5ToUtf8(l);
    }
  }
}

// The four winners' cards as shown, over a screen of one colour.
class PrizeCards : public ContestScene {
 protected:
  static constexpr uint8_t kGround[3] = {90, 20, 110};  // B, G, R
  static void SetUpTestSuite() { root_ = PictureFolder(); }
  void SetUp() override {
    ContestScene::SetUp();
    in_ = std::make_unique<qvtest::InFolder>(root_);
    MCAll(0, 0, 0, 1);
    MemoriAll(0, 0, 1);
    for (uint16_t i = 0; i < kContestSlots; ++i) {
      g_contestLineUp[i] = static_cast<uint8_t>(i + 2);
      g_contestRecords[i] = GetPersonRecord(PersonIndex(34 + i));
      for (uint16_t c = 0; c < 4; ++c) g_contestVotes[c][i] = static_cast<uint16_t>(100 + 10 * i + c);
    }
    const uint16_t winners[4] = {1, 2, 3, 4};
    for (uint16_t p = 0; p < 4; ++p) {
      g_prizeSlot[p] = winners[p];
      g_prizeRecord[p] = g_contestRecords[winners[p]];
    }
    // A high elegance: its gauge runs full length.
    SetStatWord(RecWord(g_prizeRecord[0], kRecStatRows), kElegance, 1, 399);
    for (TextGroup* g : {&g_plateGroup, &g_tableAGroup, &g_tableDigitGroup, &g_tableNumberGroup,
                         &g_tableWordGroup, &g_statValueGroup, &g_statSubValueGroup, &g_paramNumberGroup,
                         &g_paramValueGroup})
      g->Run(g->allocOp);
    for (int y = 0; y < kScreenH; ++y)
      for (int x = 0; x < kScreenW; ++x) std::memcpy(g_screen->pixels[kSurfBack] + PixelOffset(x, y), kGround, 3);
    for (uint16_t phase = 1; phase <= 4; ++phase) {
      g_contestPhase = phase;
      ASSERT_EQ(Frames(ShowPrizeWinnerCard, 200), 1u) << phase;
    }
    frame_.OnPaint({0, 0, 800, 600});
  }
  void TearDown() override {
    for (TextGroup* g : {&g_plateGroup, &g_tableAGroup, &g_tableDigitGroup, &g_tableNumberGroup,
                         &g_tableWordGroup, &g_statValueGroup, &g_statSubValueGroup, &g_paramNumberGroup,
                         &g_paramValueGroup})
      g->Run(g->freeOp);
    MCAll(0, 0, 0, 2);
    MemoriAll(0, 0, 2);
    in_.reset();
    ContestScene::TearDown();
  }
  static const uint8_t* Shown(int x, int y) { return qvtest::Host().shown.data() + PixelOffset(x, y); }
  static bool IsGround(int x, int y) { return std::memcmp(Shown(x, y), kGround, 3) == 0; }
  // Card origins (columns, rows) by prize: sun, moon, star, queen.
  static constexpr int kCardColumn[4] = {42, 2, 42, 2}, kCardRow[4] = {12, 212, 212, 12};
  static int Sx(int designX) { return designX * 5 / 4; }
  static int Sy(int designRow) { return (designRow + 40) * 5 / 4; }

  CMainFrame frame_;
  std::unique_ptr<qvtest::InFolder> in_;
  static std::string root_;
};
std::string PrizeCards::root_;

TEST_F(PrizeCards, EveryRowStaysInsideItsCard) {
  // Between the cards and right of the right ones the screen keeps its
  // colour beside the rows (above the frames' bottom corners).
  for (int card = 0; card < 2; ++card)
    for (int y = Sy(kCardRow[card] + 84); y < Sy(kCardRow[card] + 84 + 80); ++y)
      for (int x0 : {396, 796})
        for (int x = x0; x < x0 + 4; ++x) ASSERT_TRUE(IsGround(x, y)) << "(" << x << ", " << y << ")";
}

TEST_F(PrizeCards, NoBlackBarCrossesALabel) {
  // The first four lines are parameter rows: below its top line, each
  // label, the six columns right of the face, shows no black.
  for (int card = 0; card < 4; ++card)
    for (int line = 0; line < 4; ++line) {
      const int row = kCardRow[card] + 84 + 16 * line;
      for (int y = Sy(row + 2); y < Sy(row + 16); ++y)
        for (int x = Sx(8 * (kCardColumn[card] + 16)); x < Sx(8 * (kCardColumn[card] + 22)); ++x) {
          const uint8_t* p = Shown(x, y);
          ASSERT_FALSE(p[0] == 0 && p[1] == 0 && p[2] == 0) << "card " << card << " line " << line << " ("
                                                             << x << ", " << y << ")";
        }
    }
}

TEST_F(PrizeCards, TheScoreLabelsClearTheBoxesLeftEdge) {
  // The box's left edge runs down beside the labels as it does beside the
  // caption, whose text starts a column in.
  for (int card = 0; card < 4; ++card) {
    const int x0 = Sx(8 * (kCardColumn[card] + 8)), top = kCardRow[card] + 132;
    const int yRef = Sy(top + 5);
    for (int y = Sy(top + 11); y < Sy(top + 45); ++y)
      for (int x = x0; x < x0 + 4; ++x)
        ASSERT_EQ(std::memcmp(Shown(x, y), Shown(x, yRef), 3), 0) << "card " << card << " (" << x << ", " << y << ")";
  }
}

}  // namespace
