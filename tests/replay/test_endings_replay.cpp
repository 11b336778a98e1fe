// Each of the 30 endings played through the whole program: a saved game on
// the eve of the day of fate holds a daughter graded into that ending; it is
// loaded from the title, the month command brings the day of fate, and the
// ending's own pages, the result sheet and the staff roll play to their end
// and back to the title.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "app/frame.h"
#include "platform/big5.h"
#include "sampledata.h"
#include "scenes/month/planner.h"
#include "scenes/start/title.h"
#include "sim/data_area.h"
#include "sim/records.h"
#include "support/ending_cases.h"
#include "support/play_driver.h"
#include "support/replay.h"
#include "text/text_groups.h"
#include "ui/ending_text.h"
#include "ui/main_screen.h"

namespace {

using playtest::Player;
using qvtest::Replay;
using qvtest::ReplayOptions;
using qvtest::ReplayScript;

// The first line of the ending's own section after its title line, as the
// sample script gives it (UTF-8).
std::string OwnLineOf(uint16_t ending) {
  const std::string plain = sampledata::EndingTextPlain();
  char tag[16];
  std::snprintf(tag, sizeof tag, "HN%03u\r\n", ending);
  size_t at = plain.find(tag);
  if (at == std::string::npos) return {};
  at += std::strlen(tag);
  for (int skip = 0; skip < 2; ++skip) at = plain.find("\r\n", at) + 2;  // the picture, the title
  const std::string line = plain.substr(at, plain.find("\r\n", at) - at);
  return plat::Big5ToUtf8(line.substr(0, line.find('/')));  // without its wait
}

// Every narrated line put on screen so far (UTF-8).
void NoteNarration(std::set<std::string>& lines) {
  for (TextGroup* g : {&g_prologueGroup, &g_narrationGroup})
    for (int i = 0; i < g->count; ++i)
      if (const char* line = g->At(i)) {
        std::string s(line, strnlen(line, g->SizeOf(i)));
        while (!s.empty() && s.back() == ' ') s.pop_back();
        if (!s.empty()) lines.insert(plat::Big5ToUtf8(s));
      }
}

class EndingReplay : public ::testing::TestWithParam<endingcases::Case> {};

TEST_P(EndingReplay, TheEveOfFateLoadedPlaysItsEndingToTheTitle) {
  const endingcases::Case& c = GetParam();
  std::vector<uint8_t> image;
  ASSERT_TRUE(endingcases::BuildGirlImage(c.girl, image, "1678/03/01"));
  ReplayOptions options;
  options.saves.push_back({0, "LOMB00.QZT", image});
  Replay r{ReplayScript{}, options};
  Player p(r);
  p.Choose("ＰＣＭ音源", {0});
  p.Choose("遊戲開始", {1});
  ASSERT_TRUE(p.Until([] { return g_titleStep == 5; }, 2000)) << p.Failure();
  // Slot 00: the slot screen's first column and row, in mouse cells.
  ASSERT_TRUE(p.ClickCellUntil(19, 248, [] { return g_frameState != 1; }));
  ASSERT_TRUE(p.Until(Player::OnMainScreen, 4000)) << p.Failure();
  EXPECT_NE(p.Said().find("命運之日的前一天"), std::string::npos);

  std::set<std::string> narrated, rolled;
  uint16_t tier = 0, ending = 0;
  p.ClickCommand(kCmdMonth);
  ASSERT_TRUE(p.Until(
      [&] {
        NoteNarration(narrated);
        for (int i = 0; i < g_staffRollGroup.count; ++i)
          if (const char* line = g_staffRollGroup.At(i))
            rolled.insert(plat::Big5ToUtf8(std::string(line, strnlen(line, g_staffRollGroup.SizeOf(i)))));
        if (g_frameState == 6 && tier == 0) {
          tier = g_endingTier;
          ending = g_endingIndex;
        }
        return g_frameState == 1;
      },
      200000))
      << p.Failure();
  EXPECT_EQ(tier, c.tier);
  EXPECT_EQ(ending, c.ending);
  const std::string own = OwnLineOf(c.ending);
  ASSERT_FALSE(own.empty());
  EXPECT_TRUE(narrated.count(own) > 0) << "never shown: " << own;
  bool staff = false;
  for (const std::string& line : rolled) staff = staff || line.find("製　作　群") != std::string::npos;
  EXPECT_TRUE(staff);
  EXPECT_TRUE(r.Boxes().empty());
}

// The last month (planned a month before the day of fate) ends on the map:
// the day of fate still comes through its result sheet and staff roll to
// the title.
TEST(EndingReplayAfterTraining, TheLastPeriodOnTheMapStillEndsAtTheTitle) {
  const endingcases::Case& c = endingcases::kCases[0];
  std::vector<uint8_t> image;
  ASSERT_TRUE(endingcases::BuildGirlImage(c.girl, image, "1678/02/28"));
  ReplayOptions options;
  options.saves.push_back({0, "LOMB00.QZT", image});
  Replay r{ReplayScript{}, options};
  Player p(r);
  p.Choose("ＰＣＭ音源", {0});
  p.Choose("遊戲開始", {1});
  ASSERT_TRUE(p.Until([] { return g_titleStep == 5; }, 2000)) << p.Failure();
  ASSERT_TRUE(p.ClickCellUntil(19, 248, [] { return g_frameState != 1; }));
  ASSERT_TRUE(p.Until(Player::OnMainScreen, 4000)) << p.Failure();

  // A daughter the map's monsters cannot beat, so that nights pass there.
  const uint16_t rows = RecWord(GetPersonRecord(PersonIndex(0)), kRecStatRows);
  for (uint32_t row : {kStamina, kStrength, kGrit, kHp, kAttack, kDefence, kBattle10, kBattle11})
    for (uint32_t word : {1u, 2u}) SetStatWord(rows, row, word, 900);
  // Two periods of rest, then warrior training; battles are fought.
  p.Set(playtest::kPeriodMenu, {2, 2, 0});
  p.Set("武　　藝", {3});
  p.Set(playtest::kPlanDoneMenu, {0});
  p.Always("戰　　鬥", 0);
  p.Always("攻　　擊", 0);
  p.Always("現身不躲了", 0);
  p.ClickCommand(kCmdMonth);
  bool trained = false, rolled = false;
  ASSERT_TRUE(p.Until(
      [&] {
        trained = trained || g_periodCode == kActTraining;
        return trained && Player::OnMainScreen();
      },
      200000))
      << p.Failure();
  EXPECT_NE(p.Said().find("夜幕低垂"), std::string::npos) << "no night on the map";
  EXPECT_NE(p.Said().find("命運之日的前一天"), std::string::npos);
  p.ClickCommand(kCmdMonth);
  ASSERT_TRUE(p.Until(
      [&] {
        for (int i = 0; i < g_staffRollGroup.count && !rolled; ++i)
          if (const char* line = g_staffRollGroup.At(i))
            rolled = plat::Big5ToUtf8(std::string(line, strnlen(line, g_staffRollGroup.SizeOf(i))))
                         .find("製　作　群") != std::string::npos;
        return g_frameState == 1;
      },
      200000))
      << p.Failure();
  EXPECT_TRUE(rolled);
  EXPECT_TRUE(r.Boxes().empty());
}

std::string CaseName(const ::testing::TestParamInfo<endingcases::Case>& info) {
  return "Ending" + std::to_string(info.param.ending) + "_" + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(All30, EndingReplay, ::testing::ValuesIn(endingcases::kCases), CaseName);

}  // namespace
