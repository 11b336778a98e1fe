// The beginner's martial-arts promotion test through the whole program: a
// new game, a month whose first period is a martial-arts lesson with her
// experience just past the test's threshold, the test accepted and the
// match against the instructor fought on the battle screen. A daughter far
// stronger than the instructor passes it; one who cannot hurt him fails it.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <ostream>
#include <string>

#include "scenes/month/planner.h"
#include "scenes/month/schedule_cells.h"
#include "scenes/month/schedule_run.h"
#include "scenes/training/battle.h"
#include "scenes/training/battle_state.h"
#include "sim/data_area.h"
#include "sim/records.h"
#include "sim/row_lists.h"
#include "support/play_driver.h"
#include "support/replay.h"
#include "ui/main_screen.h"

namespace {

using playtest::Player;
using qvtest::Replay;
using qvtest::ReplayScript;

// The beginner's course: the test is offered above this experience, costs
// this fee, is fought against this record, and passing it gives the
// certificate and the title of these state words, and this reputation.
constexpr uint16_t kBeginnerAbove = 4, kBeginnerTestFee = 50, kInstructor = 51;
constexpr uint32_t kNextCertificate = 82, kNewTitle = 117;
constexpr uint16_t kTitleReputation = 10;
constexpr uint16_t kCertificates = 5;
// The beginner instructor's line n is spoken with voice 267 + n.
constexpr uint32_t kLineVoice = 267;

// The certificate row of state word 82 among the carried items.
bool CarriesNextCertificate(uint16_t rec) {
  const uint16_t list = RecWord(rec, kRecItems);
  const uint16_t id = GetStateWord(kNextCertificate);
  for (uint16_t k = 0; k < Peek16(list + 2) && k < kMaxCarried; ++k) {
    if (Peek16(list + 4 + 4 * k) != kCertificates) continue;
    const uint16_t row = GetItemRow(kCertificates, Peek16(list + 6 + 4 * k));
    if (row && Peek16(row) == id) return true;
  }
  return false;
}

uint16_t CertificatePrice() {
  uint16_t index = 0, row = 0;
  return FindItemByStateWord(kNextCertificate, kCertificates, &index, &row) ? Peek16(row + 2) : 0;
}

bool Played(const Replay& r, uint32_t voice) {
  const std::string call = "voice " + std::to_string(voice);
  return std::find(r.SoundCalls().begin(), r.SoundCalls().end(), call) != r.SoundCalls().end();
}

struct Match {
  const char* name;
  uint16_t stamina;  // her HP in the battle
  uint16_t might;    // strength, attack, defence, skill and agility
  bool wins;
};
void PrintTo(const Match& m, std::ostream* os) { *os << m.name; }

class PromotionReplay : public ::testing::TestWithParam<Match> {};

TEST_P(PromotionReplay, TheMatchDecidesCertificateTitleAndFee) {
  const Match& m = GetParam();
  Replay r{ReplayScript{}};
  Player p(r);
  ASSERT_TRUE(playtest::StartSkippedGame(r, p)) << p.Failure();
  playtest::SetVitals({1000, 0, 50});
  const uint16_t girl = g_daughter;
  const uint16_t rows = RecWord(girl, kRecStatRows);
  for (uint32_t w : {1u, 2u}) {
    SetStatWord(rows, kExperience, w, kBeginnerAbove + 1);
    SetStatWord(rows, kStamina, w, m.stamina);
    for (uint32_t row : {kStrength, kAttack, kDefence, kBattle10, kBattle11}) SetStatWord(rows, row, w, m.might);
  }
  ASSERT_FALSE(CarriesNextCertificate(girl));

  // Martial arts, then two rests; the battle's commands are attacks.
  p.Choose(playtest::kPeriodMenu, {0, 2, 2});
  p.Choose("武　　藝", {0});
  p.Choose(playtest::kPlanDoneMenu, {0});
  p.Always("攻　　擊", 0);
  p.ClickCommand(kCmdMonth);
  ASSERT_TRUE(p.Until([] { return Player::MenuShows("接受試驗"); }, 40000)) << p.Failure();
  ASSERT_EQ(ReadScheduleCell(0, kColActivity), kActMartial);
  const uint16_t money = ParamOf(girl, kParamMoney);
  const uint16_t title = RecWord(girl, kRecTitle);
  const uint16_t reputation = StatOf(girl, kReputation);
  const uint16_t carried = Peek16(RecWord(girl, kRecItems) + 2);

  p.Choose("接受試驗", {0});
  uint16_t opponent = 0, turns = 0;
  ASSERT_TRUE(p.Until(
      [&] {
        if (g_battle.turn > turns) {
          turns = g_battle.turn;
          opponent = g_battle.opponent;
        }
        return g_periodsRun >= 1;
      },
      60000))
      << p.Failure();
  EXPECT_EQ(opponent, kInstructor);
  EXPECT_GT(turns, 0);
  EXPECT_EQ(g_battle.outcome, m.wins ? kBattleWon : kBattleLost);

  // The fee is paid whatever the outcome; a pass adds the certificate (at
  // its price), the title of the next course and its reputation.
  const uint16_t price = m.wins ? CertificatePrice() : 0;
  EXPECT_EQ(ParamOf(girl, kParamMoney), money - kBeginnerTestFee - price);
  EXPECT_EQ(CarriesNextCertificate(girl), m.wins);
  EXPECT_EQ(Peek16(RecWord(girl, kRecItems) + 2), carried + (m.wins ? 1 : 0));
  EXPECT_EQ(RecWord(girl, kRecTitle), m.wins ? GetStateWord(kNewTitle) : title);
  EXPECT_EQ(StatOf(girl, kReputation), reputation + (m.wins ? kTitleReputation : 0));
  // The instructor says line 6 (passed) or line 4 (lost), each with its voice.
  EXPECT_EQ(Played(r, kLineVoice + 6), m.wins);
  EXPECT_EQ(Played(r, kLineVoice + 4), !m.wins);
  // Both leave the match with their HP full again.
  for (uint16_t rec : {girl, GetPersonRecord(PersonIndex(kInstructor))}) {
    const uint16_t rs = RecWord(rec, kRecStatRows);
    EXPECT_EQ(StatWord(rs, kHp, 1), StatWord(rs, kStamina, 1));
  }

  ASSERT_TRUE(p.Until(Player::OnMainScreen, 40000)) << p.Failure();
  EXPECT_TRUE(r.Boxes().empty()) << r.Boxes().front().text;
}

INSTANTIATE_TEST_SUITE_P(Beginner, PromotionReplay,
                         ::testing::Values(Match{"Strong", 900, 900, true}, Match{"Weak", 40, 0, false}),
                         [](const ::testing::TestParamInfo<Match>& i) { return std::string(i.param.name); });

}  // namespace
