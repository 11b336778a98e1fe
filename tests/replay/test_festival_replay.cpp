// The harvest festival through the real frame loop: a game saved on 30
// September is loaded from the title, the month command starts the
// festival, and every menu and page wait is answered as a player would.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "app/app_globals.h"
#include "app/frame.h"
#include "base/input.h"
#include "base/mouse_cells.h"
#include "base/surfaces.h"
#include "image_content.h"
#include "platform/big5.h"
#include "scenes/festival/contest_votes.h"
#include "scenes/festival/tournament.h"
#include "scenes/line_watch.h"
#include "scenes/month/game_cycle.h"
#include "scenes/training/battle_state.h"
#include "sim/calendar.h"
#include "sim/data_area.h"
#include "sim/stat_engine.h"
#include "sound/sound.h"
#include "support/play_driver.h"
#include "support/replay.h"
#include "text/text_groups.h"
#include "ui/main_screen.h"
#include "ui/menus.h"

namespace {

using playtest::Player;
using qvtest::Replay;
using qvtest::ReplayOptions;
using qvtest::ReplayScript;

std::string MenuItem(int i) {
  return i < g_menuItems.count ? std::string(g_menuItems.texts[i], g_menuItems.lengths[i]) : "";
}

void ChooseItem(Replay& r, Player& p, int i) {
  r.RunFrames(10);  // the menu opens before it takes the pointer
  p.ClickDesign((g_menuPlace.x + 2) * 8, g_menuPlace.y + 16 + 18 * i + 9);
}

// The sample game on 30 September of its first year, in the slot of
// column 7, row 2.
ReplayOptions SeptemberSave(const char* date) {
  sampledata::ImageContent content = sampledata::Window1Content();
  content.currentDate = date;
  std::vector<uint8_t> image;
  EXPECT_TRUE(sampledata::BuildImage(content, image));
  ReplayOptions options;
  options.saves.push_back({0, "LOMB27.QZT", image});
  return options;
}

// From the title to the main screen of the loaded game, then the month
// command.
void LoadAndStartTheMonth(Replay& r) {
  Player p(r);
  ASSERT_TRUE(r.RunUntil([] { return MenuItem(0) == B5("ＰＣＭ音源"); }, 400));
  ChooseItem(r, p, 2);
  ASSERT_TRUE(r.RunUntil([] { return MenuItem(0) == B5("遊戲開始"); }, 400));
  ChooseItem(r, p, 1);
  r.RunFrames(40);
  p.ClickDesign((18 + 4 * 7 + 1) * 8 + 4, 238 + 32 * 2 + 10 + 40);
  ASSERT_TRUE(r.RunUntil([] { return g_frameState == 5; }, 2000)) << g_frameState;
  ASSERT_TRUE(r.RunUntil([] { return g_cycleState == 4 && g_mainScreenStep == 4; }, 2000));
  p.ClickCommand(kCmdMonth);
  ASSERT_TRUE(r.RunUntil([] { return g_cycleState == 1; }, 200));
}

// Ctrl+V, as a player switches the voice clips on.
void SwitchVoicesOn(Replay& r) {
  constexpr uint32_t kCtrl = 17, kV = 86;
  plat::Event e;
  e.type = plat::EventType::KeyDown;
  for (uint32_t vk : {kCtrl, kV}) {
    e.key = vk;
    r.Host().Push(e);
  }
  r.RunFrames(2);
  e.type = plat::EventType::KeyUp;
  for (uint32_t vk : {kV, kCtrl}) {
    e.key = vk;
    r.Host().Push(e);
  }
  r.RunFrames(2);
}

struct Played {
  uint32_t battles = 0;
  uint16_t boughtVotes = 0;
  bool festivalMenu = false;
  bool ended = false;
  std::vector<std::string> menus;  // the first item of each menu answered
  linewatch::Wrapped lines;        // every line the window showed
};

// Answers every menu with its first item (the festival menu with choice;
// with buyVote the contest's first vote with one bought vote), and pages on
// whenever nothing has changed for a while, until the cycle is back on the
// main screen.
Played PlayFestival(Replay& r, int choice, uint32_t maxFrames, bool buyVote = false) {
  Player player(r);
  Played p;
  uint16_t lastTurn = 0;
  uint32_t quiet = 0;
  linewatch::Watch lines;
  for (uint32_t f = 0; f < maxFrames && !r.Ended(); ++f) {
    r.RunFrames(1);
    if (g_battle.turn == 1 && lastTurn != 1) ++p.battles;
    lastTurn = g_battle.turn;
    p.boughtVotes = std::max(p.boughtVotes, g_boughtVotes);
    if (g_cycleState == 4 && g_mainScreenStep >= 4) {
      p.ended = true;
      break;
    }
    if (++quiet < 40) continue;
    quiet = 0;
    if (g_menuItems.count == 0) {
      player.ClickDesign(320, 300);
      continue;
    }
    const std::string first = MenuItem(0);
    p.menus.push_back(first);
    int item = 0;
    if (first == B5("武　　鬥　　會") && g_menuItems.count == 3) {
      p.festivalMenu = true;
      item = choice;
    } else if (buyVote && (first == B5("開始投票") || first == B5("不要收買‥‥"))) {
      item = 1;
      if (first != B5("開始投票")) buyVote = false;
    }
    ChooseItem(r, player, item);
  }
  p.lines = lines.Finish();
  return p;
}

TEST(FestivalReplay, TheTournamentWithHerBoutsAsBattlesAndBackOnTheMainScreenAtTheMonthsEnd) {
  Replay r{ReplayScript{}, SeptemberSave("1670/09/30")};
  ASSERT_TRUE(r.Started());
  LoadAndStartTheMonth(r);
  ASSERT_EQ(playtest::CurrentDateText(), "1670/09/30");
  SwitchVoicesOn(r);
  ASSERT_EQ(IsVoiceOn(), 1);
  const Played p = PlayFestival(r, 0, 200000);
  for (const auto& b : r.Boxes()) ADD_FAILURE() << "box: " << b.text;
  EXPECT_TRUE(p.festivalMenu);
  EXPECT_GE(p.battles, 1u);
  EXPECT_LE(p.battles, 4u);
  p.lines.ExpectSpeechesStartTheirLines();
  ASSERT_TRUE(p.ended);
  EXPECT_EQ(playtest::CurrentDateText(), "1670/10/31");
  uint16_t champion = 0, runnerUp = 0;
  EXPECT_EQ(GetTournamentWinners(&champion, &runnerUp), 1u);
  ASSERT_GE(champion, 1);  // a new girl does not win it
  ASSERT_LE(champion, 23);
  // The ceremony: the king's praise and the champion's thanks in his voice,
  // both heard.
  const std::vector<std::string>& heard = r.StartedSounds();
  auto played = [&](uint32_t n) {
    return std::find(heard.begin(), heard.end(), "voice " + std::to_string(n)) != heard.end();
  };
  EXPECT_TRUE(played(683 + 4 * champion));
  EXPECT_TRUE(played(684 + 4 * champion));
  // Reputation: +80 for the champion, +60 for the runner-up.
  const sampledata::PersonSource* persons = sampledata::Window1Content().persons;
  auto reputation = [](uint16_t index) {
    return StatWord(RecWord(GetPersonRecord(PersonIndex(index)), kRecStatRows), kReputation, 1);
  };
  EXPECT_EQ(reputation(champion), persons[champion].stats[kReputation] + 80);
  EXPECT_EQ(reputation(runnerUp), persons[runnerUp].stats[kReputation] + 60);
}

// The contest with one vote bought for her (10 gold of her money), the
// king's ceremony after the prizes, the tournament held without her, and
// the info box's stat lists allocated again on the main screen.
TEST(FestivalReplay, TheContestWithABoughtVoteTheCeremonyAndTheListsBack) {
  Replay r{ReplayScript{}, SeptemberSave("1670/09/30")};
  ASSERT_TRUE(r.Started());
  LoadAndStartTheMonth(r);
  const uint16_t money =
      ParamValue(RecWord(GetPersonRecord(PersonIndex(0)), kRecParamRows), kParamMoney);
  const Played p = PlayFestival(r, 1, 300000, true);
  for (const auto& b : r.Boxes()) ADD_FAILURE() << "box: " << b.text;
  EXPECT_TRUE(p.festivalMenu);
  EXPECT_EQ(p.battles, 0u);
  EXPECT_EQ(p.boughtVotes, 1u);
  p.lines.ExpectSpeechesStartTheirLines();
  ASSERT_TRUE(p.ended);
  EXPECT_EQ(playtest::CurrentDateText(), "1670/10/31");
  EXPECT_EQ(ParamValue(RecWord(GetPersonRecord(PersonIndex(0)), kRecParamRows), kParamMoney),
            money - 10);
  // The ceremony's question comes after the prizes are shown and before
  // the contest's closing menu.
  auto at = [&](const char* first) {
    return std::find(p.menus.begin(), p.menus.end(), std::string(first)) - p.menus.begin();
  };
  const auto prizes = at(B5("揭曉各個獎賞")), closing = at(B5("王國小姐選美已經結束了"));
  ASSERT_LT(closing, static_cast<std::ptrdiff_t>(p.menus.size()));
  EXPECT_LT(prizes, closing);
  EXPECT_NE(std::find(p.menus.begin() + prizes, p.menus.begin() + closing, std::string(B5("這樣可以嗎？"))),
            p.menus.begin() + closing);
  EXPECT_NE(g_statValueGroup.At(0), nullptr);
  EXPECT_NE(g_paramValueGroup.At(0), nullptr);
}

// Resting, she fights no bout; and the walk ends on the last of October
// whichever festival day the month was started on.
TEST(FestivalReplay, RestingHoldsBothEventsWithoutHerAndEveryStartDayEndsOnTheLastOfOctober) {
  for (const char* date : {"1670/09/21", "1670/09/27"}) {
    SCOPED_TRACE(date);
    Replay r{ReplayScript{}, SeptemberSave(date)};
    ASSERT_TRUE(r.Started());
    LoadAndStartTheMonth(r);
    const Played p = PlayFestival(r, 2, 200000);
    for (const auto& b : r.Boxes()) ADD_FAILURE() << "box: " << b.text;
    EXPECT_TRUE(p.festivalMenu);
    EXPECT_EQ(p.battles, 0u);
    ASSERT_TRUE(p.ended);
    EXPECT_EQ(playtest::CurrentDateText(), "1670/10/31");
    uint16_t champion = 0, runnerUp = 0;
    ASSERT_EQ(GetTournamentWinners(&champion, &runnerUp), 1u);
    EXPECT_NE(champion, 0);
    EXPECT_NE(runnerUp, 0);
  }
}

}  // namespace
