// The music room names each piece by the scene that plays it: a scene is
// played through the whole program with stream music on, and each piece
// that really starts there is looked up in the music room by the stream
// the room plays for it, as a player would find it by ear.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app/frame.h"
#include "platform/big5.h"
#include "scenes/month/game_cycle.h"
#include "scenes/start/title.h"
#include "sim/data_area.h"
#include "sim/records.h"
#include "support/play_driver.h"
#include "support/replay.h"
#include "ui/main_screen.h"
#include "ui/menus.h"
#include "ui/name_entry.h"
#include "ui/name_entry_state.h"

namespace {

using playtest::Player;
using qvtest::Replay;
using qvtest::ReplayScript;

constexpr char kStatusMenu[] = "武器裝備";
constexpr uint16_t kStatusDress = 4, kStatusLeave = 7;
// The extended dress menu, opened while F10 is the last key pressed.
constexpr char kDressMenu[] = "春　　服";
constexpr uint16_t kDressLeave = 4, kDressMusic = 5, kDressFestival = 6, kDressEndings = 7;
constexpr char kRoomMenu[] = "離開";
constexpr uint32_t kF10 = 121;

void PushKey(Replay& r, plat::EventType type, uint32_t key) {
  plat::Event e;
  e.type = type;
  e.key = key;
  r.Host().Push(e);
}

// The stream music started since index from, in order.
std::vector<std::string> MusicStarted(const Replay& r, size_t from) {
  std::vector<std::string> music;
  const std::vector<std::string>& started = r.StartedSounds();
  for (size_t i = from; i < started.size(); ++i)
    if (started[i].rfind("music ", 0) == 0) music.push_back(started[i]);
  return music;
}

// From the main screen into the extended dress menu, its choices given;
// false (with the player's failure) when it did not open.
bool OpenDressMenu(Replay& r, Player& p, std::initializer_list<uint16_t> choices) {
  PushKey(r, plat::EventType::SysKeyDown, kF10);
  r.RunFrames(2);
  p.Choose(kStatusMenu, {kStatusDress, kStatusLeave});
  p.Choose(kDressMenu, choices);
  p.ClickCommand(kCmdStatus);
  return p.Until([] { return Player::MenuShows(kDressMenu); }, 2000);
}

// The music room from the main screen, back to it: every piece chosen in
// turn, then "離開". Each piece's title (its number left off) by the stream
// it played.
std::map<std::string, std::string> RoomTitles(Replay& r) {
  Player p(r);
  std::vector<uint16_t> pieces;
  for (uint16_t n = 1; n <= 15; ++n) pieces.push_back(n);
  pieces.push_back(0);
  p.Set(kRoomMenu, pieces);
  const size_t from = r.StartedSounds().size();
  std::vector<std::string> items;
  EXPECT_TRUE(OpenDressMenu(r, p, {kDressMusic, kDressLeave}) &&
              p.Until([] { return Player::MenuShows(kRoomMenu); }, 2000))
      << p.Failure();
  for (int i = 0; i < g_menuItems.count; ++i)
    items.push_back(plat::Big5ToUtf8(std::string(g_menuItems.texts[i], g_menuItems.lengths[i])));
  EXPECT_TRUE(p.Until(Player::OnMainScreen, 4000)) << p.Failure();
  PushKey(r, plat::EventType::SysKeyUp, kF10);
  r.RunFrames(2);
  const std::vector<std::string> played = MusicStarted(r, from);
  std::map<std::string, std::string> titles;
  EXPECT_EQ(items.size(), 17u);
  EXPECT_GE(played.size(), 15u);  // one a piece, then the home music
  for (size_t n = 1; n <= 15 && n < items.size() && n <= played.size(); ++n) {
    const std::string& item = items[n];
    const size_t space = item.find(' ');
    EXPECT_EQ(item.substr(0, space), (n < 10 ? "0" : "") + std::to_string(n));
    titles.emplace(played[n - 1], item.substr(space + 1));
  }
  EXPECT_EQ(titles.size(), 15u);  // each piece a stream of its own
  return titles;
}

// Menus a scene asks that the case does not name take their first item.
void FirstItemForTheRest(Player& p) {
  p.ChooseBy([] { return g_menuItems.count > 0 ? 0 : -1; });
}

// A daughter the map's monsters and the tournament's first fighters cannot beat.
void MakeHerStrong() {
  const uint16_t rows = RecWord(GetPersonRecord(PersonIndex(0)), kRecStatRows);
  for (uint32_t row : {kStamina, kStrength, kGrit, kHp, kAttack, kDefence, kBattle10, kBattle11})
    for (uint32_t word : {1u, 2u}) SetStatWord(rows, row, word, 900);
}

void SetFlag(uint16_t flag) {
  const uint16_t girl = GetPersonRecord(PersonIndex(0));
  SetRecWord(girl, kRecFlags, static_cast<uint16_t>(RecWord(girl, kRecFlags) | flag));
}

// The music room opened and left at once: the home music comes back.
bool LeaveTheRoom(Replay& r, Player& p) {
  p.Set(kRoomMenu, {0});
  const bool ok = OpenDressMenu(r, p, {kDressMusic, kDressLeave}) && p.Until(Player::OnMainScreen, 4000);
  PushKey(r, plat::EventType::SysKeyUp, kF10);
  r.RunFrames(2);
  return ok;
}

// The scenes, each played from the main screen of a new game (the prologue's
// from the title) back to the main screen, or for the ending viewer, to the
// end of the ending.
bool ThePrologue(Replay& r, Player& p) {
  if (!playtest::OpenNamingPage(p)) return false;
  constexpr uint16_t kKeyC = 11, kKeyD = 16;
  if (!p.PressNameKey(playtest::kKeyA, [] { return g_nameEntry.length == 2; }) ||
      !p.PressNameKey(playtest::kKeyB, [] { return g_nameEntry.length == 4; }) ||
      !p.PressNameKey(playtest::kKeyAccept, [] { return g_familyNameLength == 4; }) ||
      !p.PressNameKey(kKeyC, [] { return g_nameEntry.length == 2; }) ||
      !p.PressNameKey(kKeyD, [] { return g_nameEntry.length == 4; }) ||
      !p.PressNameKey(playtest::kKeyAccept, [] { return g_girlNameLength == 4; })) {
    p.SetFailure("the naming keyboard took no key");
    return false;
  }
  // Blood type B, then a day of the ninth birthday grid.
  const uint16_t gridX = 5 + 25 * 2, gridY = 34 + 88 * 2;
  if (!p.ClickCellUntil(35, 246, [] { return g_newGameStep == 2; }) ||
      !p.ClickCellUntil(gridX + 3 * 3 + 1, gridY + 13 + 6, [] { return g_frameState != 1; })) {
    p.SetFailure("the blood type or the birthday took no click");
    return false;
  }
  bool prologue = false;
  return p.Until(
             [&prologue] {
               prologue = prologue || g_frameState == 2;
               return Player::OnMainScreen();
             },
             40000) &&
         prologue;
}
bool HomeWhileWell(Replay& r, Player& p) { return LeaveTheRoom(r, p); }
bool HomeWhileIll(Replay& r, Player& p) {
  SetFlag(kFlagIll);
  return LeaveTheRoom(r, p);
}
bool HomeWhileDelinquent(Replay& r, Player& p) {
  SetFlag(kFlagDelinquent);
  return LeaveTheRoom(r, p);
}
bool TheCastle(Replay&, Player& p) {
  FirstItemForTheRest(p);
  p.ClickCommand(kCmdCastle);
  return p.Until([] { return !Player::OnMainScreen(); }, 200) && p.Until(Player::OnMainScreen, 40000);
}
// A lesson, a job and a vacation: the period menu's entries 0, 1 and 3.
bool ALessonAJobAndAVacation(Replay&, Player& p) {
  playtest::Vitals v = playtest::ReadVitals();
  v.money = 2000;
  playtest::SetVitals(v);
  FirstItemForTheRest(p);
  playtest::GameLog log;
  return playtest::PlayMonth(p, {0, 1, 3}, 0, &log) && log.months == 1;
}
// Warrior training (the lesson menu's entry 3), then two rests.
bool WarriorTraining(Replay&, Player& p) {
  MakeHerStrong();
  FirstItemForTheRest(p);  // her battles are fought
  playtest::GameLog log;
  return playtest::PlayMonth(p, {0, 2, 2}, 3, &log) && log.months == 1;
}
// The festival from the extended dress menu, the tournament chosen.
bool TheFestivalsTournament(Replay& r, Player& p) {
  MakeHerStrong();
  p.Always("武　　鬥　　會", 0);
  FirstItemForTheRest(p);  // her bouts are fought
  if (!OpenDressMenu(r, p, {kDressFestival})) return false;
  PushKey(r, plat::EventType::SysKeyUp, kF10);
  bool festival = false;
  return p.Until(
             [&festival] {
               festival = festival || g_cycleState == 1;
               return festival && Player::OnMainScreen();
             },
             400000) &&
         festival;
}
// The ending viewer from the extended dress menu: the first ending of the
// first tier, shown to its end.
bool TheEndingViewer(Replay& r, Player& p) {
  p.Choose("單一職業選擇", {0});
  p.Choose("特別職業", {0});
  p.Choose("女王", {0});
  if (!OpenDressMenu(r, p, {kDressEndings})) return false;
  const bool shown = p.Until([] { return g_frameState == 15; }, 20000) &&
                     p.Until([] { return g_frameState == 13; }, 100000);
  PushKey(r, plat::EventType::SysKeyUp, kF10);
  return shown;
}

struct Scene {
  const char* name;
  bool (*play)(Replay&, Player&);
  // The titles of the pieces that start in the scene, each at its first
  // start, in order.
  std::vector<std::string> heard;
};

const Scene kScenes[] = {
    {"Prologue", ThePrologue, {"序曲", "新的生活", "我們的家"}},
    {"HomeWhileWell", HomeWhileWell, {"我們的家"}},
    {"HomeWhileIll", HomeWhileIll, {"陰霾的日子"}},
    {"HomeWhileDelinquent", HomeWhileDelinquent, {"陰霾的日子"}},
    {"Castle", TheCastle, {"王城", "我們的家"}},
    {"LessonJobVacation", ALessonAJobAndAVacation, {"課程", "打工", "渡假", "我們的家"}},
    {"WarriorTraining", WarriorTraining, {"武者修行", "戰鬥", "我們的家"}},
    {"FestivalTournament", TheFestivalsTournament, {"收穫祭", "武鬥會", "戰鬥", "王國小姐選美會", "我們的家"}},
    {"EndingViewer", TheEndingViewer, {"結局"}},
};

void PrintTo(const Scene& s, std::ostream* os) { *os << s.name; }

class MusicRoom : public ::testing::TestWithParam<Scene> {};

TEST_P(MusicRoom, EachPieceThatStartsInASceneIsTitledForIt) {
  const Scene& s = GetParam();
  Replay r{ReplayScript{}};
  Player p(r);
  const bool prologue = s.play == ThePrologue, viewer = s.play == TheEndingViewer;
  if (!prologue) {
    ASSERT_TRUE(playtest::StartSkippedGame(r, p)) << p.Failure();
  }
  // The viewer never leads back to the game: the room is heard before it.
  std::map<std::string, std::string> titles;
  if (viewer) titles = RoomTitles(r);
  const size_t from = prologue ? 0 : r.StartedSounds().size();
  ASSERT_TRUE(s.play(r, p)) << p.Failure();
  const std::vector<std::string> played = MusicStarted(r, from);
  if (!viewer) titles = RoomTitles(r);
  std::vector<std::string> heard;
  for (const std::string& stream : played) {
    auto it = titles.find(stream);
    const std::string title = it == titles.end() ? "(not in the room) " + stream : it->second;
    if (std::find(heard.begin(), heard.end(), title) == heard.end()) heard.push_back(title);
  }
  EXPECT_EQ(heard, s.heard);
  for (const auto& b : r.Boxes()) ADD_FAILURE() << "box: " << b.text;
}

INSTANTIATE_TEST_SUITE_P(Scenes, MusicRoom, ::testing::ValuesIn(kScenes),
                         [](const ::testing::TestParamInfo<Scene>& info) { return std::string(info.param.name); });

}  // namespace
