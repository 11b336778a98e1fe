// What the screen shows after the windows of a month have closed: months
// played from a new game through the real frame loop, the shown picture
// compared where the windows were with the main screen or the scene they
// covered.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/timer.h"
#include "gfx/archive.h"
#include "gfx/pic_kind.h"
#include "gfx/save_buf.h"
#include "scenes/line_watch.h"
#include "scenes/month/game_cycle.h"
#include "scenes/month/planner.h"
#include "scenes/month/schedule_cells.h"
#include "scenes/training/battle.h"
#include "scenes/training/battle_state.h"
#include "sim/calendar.h"
#include "sim/data_area.h"
#include "sim/figure.h"
#include "sim/records.h"
#include "support/play_driver.h"
#include "support/replay.h"
#include "ui/layouts.h"
#include "ui/calendar_panel.h"
#include "ui/main_screen.h"
#include "ui/portraits.h"
#include "ui/status_cards.h"
#include "ui/windows.h"

namespace {

using playtest::Player;
using qvtest::Replay;
using qvtest::ReplayScript;

// A screen rectangle, right and bottom outside.
struct Area {
  int x0, y0, x1, y1;
};
constexpr Area kCalendar{0, 50, 212, 157};
// The main message window with its decorated frame and corners, below the
// indicator plate.
constexpr Area kMessageWindow{510, 211, 800, 380};
// The top edge of the indicator plate, above the indicators' box.
constexpr Area kIndicatorPlate{555, 150, 760, 160};

std::vector<uint32_t> Shown(const Replay& r, const Area& a) {
  std::vector<uint32_t> px;
  for (int y = a.y0; y < a.y1; ++y)
    for (int x = a.x0; x < a.x1; ++x) px.push_back(r.ShownPixel(x, y));
  return px;
}

// "" when equal, else where they first differ.
std::string Differs(const std::vector<uint32_t>& seen, const std::vector<uint32_t>& want, const Area& a) {
  if (seen.size() != want.size()) return "sizes differ";
  const int w = a.x1 - a.x0;
  for (size_t i = 0; i < seen.size(); ++i)
    if (seen[i] != want[i]) {
      char s[96];
      std::snprintf(s, sizeof s, "first difference at (%d, %d): %06X, not %06X", a.x0 + static_cast<int>(i) % w,
                    a.y0 + static_cast<int>(i) / w, seen[i], want[i]);
      return s;
    }
  return "";
}

// The pointer off the command panel, in the message window, and a few
// frames for the hover to let go.
void PointerAway(Replay& r, Player& p) {
  p.MoveDesign(528, 196);
  r.RunFrames(5);
}

void WeakDaughter(uint16_t stamina) {
  const uint16_t rows = RecWord(g_daughter, kRecStatRows);
  for (uint32_t w : {1u, 2u}) {
    SetStatWord(rows, kStamina, w, stamina);
    SetStatWord(rows, kHp, w, stamina);
    for (uint32_t row : {kStrength, kAttack, kDefence, kBattle10, kBattle11}) SetStatWord(rows, row, w, 0);
  }
}

struct MainAreas {
  std::vector<uint32_t> calendar, message, plate;
  uint16_t battleOutcome = 0;  // of the month's last battle
};

// A new game, one month on the given plan, and the main screen after it.
MainAreas PlayMonthFromNewGame(const char* name, const std::function<void(Player&)>& plan) {
  SCOPED_TRACE(name);
  MainAreas out;
  Replay r{ReplayScript{}};
  Player p(r);
  if (!playtest::StartSkippedGame(r, p)) {
    ADD_FAILURE() << p.Failure();
    return out;
  }
  playtest::SetVitals({1000, 100, 50});
  g_battle.outcome = 0;
  plan(p);
  p.Choose(playtest::kPlanDoneMenu, {0});
  p.ClickCommand(kCmdMonth);
  if (!p.Until([] { return g_monthStep == 3; }, 200000) || !p.Until(Player::OnMainScreen, 20000)) {
    ADD_FAILURE() << p.Failure();
    return out;
  }
  PointerAway(r, p);
  out.calendar = Shown(r, kCalendar);
  out.message = Shown(r, kMessageWindow);
  out.plate = Shown(r, kIndicatorPlate);
  out.battleOutcome = g_battle.outcome;
  EXPECT_TRUE(r.Boxes().empty()) << r.Boxes().front().text;
  return out;
}

TEST(ScreenReplay, AfterEveryTripTheCalendarMessageWindowAndIndicatorPlateAreThoseOfAMonthAtHome) {
  const MainAreas home = PlayMonthFromNewGame("rest", [](Player& p) { p.Choose(playtest::kPeriodMenu, {2, 2, 2}); });
  ASSERT_FALSE(::testing::Test::HasFailure());
  struct Trip {
    const char* name;
    std::function<void(Player&)> plan;
    uint16_t battleOutcome;
  };
  const Trip trips[] = {
      {"vacation", [](Player& p) { p.Choose(playtest::kPeriodMenu, {3, 3, 3}); }, 0},
      // She stands at the gate until a monster finds her, and loses.
      {"training",
       [](Player& p) {
         WeakDaughter(1);
         p.Choose(playtest::kPeriodMenu, {0, 2, 2});
         p.Choose("武　　藝", {3});
         p.Always("戰　　鬥", 0);
         p.Always("攻　　擊", 0);
       },
       kBattleLost},
      // The beginner's promotion test, lost.
      {"promotion match",
       [](Player& p) {
         WeakDaughter(1);
         const uint16_t rows = RecWord(g_daughter, kRecStatRows);
         for (uint32_t w : {1u, 2u}) SetStatWord(rows, kExperience, w, 5);
         p.Choose(playtest::kPeriodMenu, {0, 2, 2});
         p.Choose("武　　藝", {0});
         p.Choose("接受試驗", {0});
         p.Always("攻　　擊", 0);
       },
       kBattleLost},
  };
  for (const Trip& t : trips) {
    SCOPED_TRACE(t.name);
    const MainAreas after = PlayMonthFromNewGame(t.name, t.plan);
    if (after.calendar.empty()) continue;
    EXPECT_EQ(after.battleOutcome, t.battleOutcome);
    EXPECT_EQ(Differs(after.calendar, home.calendar, kCalendar), "");
    EXPECT_EQ(Differs(after.message, home.message, kMessageWindow), "");
    EXPECT_EQ(Differs(after.plate, home.plate, kIndicatorPlate), "");
  }
}

// Frames until the month's plan is made, and one more for its last
// frame to be shown.
bool UntilPlanned(Player& p) {
  int shown = 0;
  return p.Until([&] { return g_monthStep == 2 && ++shown == 2; }, 20000);
}

TEST(ScreenReplay, AfterPlanningWithTheJobListTheLandscapeIsAsBefore) {
  // The landscape window with its frame down to the bottom bar: the job
  // list, its info panels and the schedule grid lie over it.
  constexpr Area kLandscape{0, 91, 518, 550};
  Replay r{ReplayScript{}};
  Player p(r);
  ASSERT_TRUE(playtest::StartSkippedGame(r, p)) << p.Failure();
  PointerAway(r, p);
  const std::vector<uint32_t> before = Shown(r, kLandscape);
  p.Choose(playtest::kPeriodMenu, {1, 1, 1});
  playtest::ChooseFirstJob(p);
  p.Choose(playtest::kPlanDoneMenu, {0});
  p.ClickCommand(kCmdMonth);
  ASSERT_TRUE(UntilPlanned(p)) << p.Failure();
  for (uint32_t row = 0; row < 3; ++row) EXPECT_EQ(ReadScheduleCell(row, kColActivity), kActJob);
  EXPECT_EQ(Differs(Shown(r, kLandscape), before, kLandscape), "");
}

// The resort picture of the vacation stay for the daughter's figure stage
// and the season, as the scene puts it: picture columns 20 to 780 at screen
// x 21, rows from screen y 50.
std::vector<uint32_t> ResortPicture(const Replay& r, uint16_t stage, uint16_t season, const Area& a) {
  int group = (stage + 1) / 2;
  if (group < 1 || group > 3) group = 4;
  const int shot = season >= 1 && season <= 3 ? season - 1 : 3;
  DIBCLASS pic;
  std::vector<uint32_t> px;
  if (!pic.GetPNGCHUNKtoHIBMP((r.Folder() + "data/qv1.dat").c_str(), 0, 11 + 4 * (group - 1) + shot)) return px;
  const HIBMP* b = pic.GetLPHIBMP();
  for (int y = a.y0; y < a.y1; ++y)
    for (int x = a.x0; x < a.x1; ++x) {
      const uint8_t* p = b->pixels + PictureStride(b->width) * (y - 50) + 3 * (x - 21 + 20);
      px.push_back(static_cast<uint32_t>(p[0]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[2]);
    }
  return px;
}

TEST(ScreenReplay, TheVacationStayShowsItsPanelsAndTakesThemAwayWhenItEnds) {
  // The stay's window and all it holds lie left of x 300; from x 21 the
  // resort picture lies under them.
  constexpr Area kStay{21, 50, 300, 550};
  constexpr uint32_t kStaySlot = 12;
  Replay r{ReplayScript{}};
  Player p(r);
  ASSERT_TRUE(playtest::StartSkippedGame(r, p)) << p.Failure();
  playtest::SetVitals({1000, 100, 50});
  p.Choose(playtest::kPeriodMenu, {3, 3, 3});
  p.Choose(playtest::kPlanDoneMenu, {0});
  p.ClickCommand(kCmdMonth);

  // A few frames into the stay: the white date box with its red bar over
  // the picture.
  uint16_t stage = 0, season = 0;
  int frames = 0;
  ASSERT_TRUE(p.Until([&] { return g_saveBufSlots[kStaySlot].pixels && ++frames == 4; }, 40000)) << p.Failure();
  stage = g_figureStage;
  season = g_calendar.season;
  EXPECT_EQ(r.ShownPixel(25, 75), 0xFFFFFFu);
  EXPECT_EQ(r.ShownPixel(35, 87), 0xFF0000u);
  // The stat box of the stay's layout, its three rows on the box's red.
  EXPECT_EQ(r.ShownPixel(250, 533), 0x780000u);

  // The trip's end closes the window: the picture is whole again while
  // the end waits for its click.
  frames = 0;
  ASSERT_TRUE(p.Until([&] { return !g_saveBufSlots[kStaySlot].pixels && ++frames == 2; }, 40000)) << p.Failure();
  EXPECT_EQ(g_monthStep, 2u);
  const std::vector<uint32_t> resort = ResortPicture(r, stage, season, kStay);
  ASSERT_FALSE(resort.empty());
  EXPECT_EQ(Differs(Shown(r, kStay), resort, kStay), "");
  ASSERT_TRUE(p.Until(Player::OnMainScreen, 40000)) << p.Failure();
}

// A month whose first period is the beginner's promotion test, fought.
void PlanPromotionMatch(Player& p) {
  const uint16_t rows = RecWord(g_daughter, kRecStatRows);
  for (uint32_t w : {1u, 2u}) SetStatWord(rows, kExperience, w, 5);
  p.Choose(playtest::kPeriodMenu, {0, 2, 2});
  p.Choose("武　　藝", {0});
  p.Choose("接受試驗", {0});
  p.Choose(playtest::kPlanDoneMenu, {0});
  p.Always("攻　　擊", 0);
  p.ClickCommand(kCmdMonth);
}

// The card's icon place of a battle layout (5 hers, 6 the opponent's), in
// screen pixels.
int IconX(uint32_t layout) { return (8 * (g_panelLayouts[layout].cardX + 22)) * 5 / 4; }
int IconY(uint32_t layout) { return (8 * g_panelLayouts[layout].cardY + 25 + 40) * 5 / 4; }

// "" when screen (x, y) onward shows the w x h block of archive picture n
// from its column sx (its key green aside); else the first difference.
std::string ShowsPictureBlock(const Replay& r, int32_t n, uint32_t sx, uint32_t w, uint32_t h, int x, int y) {
  DIBCLASS pic;
  if (!pic.GetPNGCHUNKtoHIBMP((r.Folder() + "data/qv1.dat").c_str(), 0, n)) return "no picture";
  const HIBMP* b = pic.GetLPHIBMP();
  if (w == 0) w = b->width;
  if (h == 0) h = b->height;
  for (uint32_t j = 0; j < h; ++j)
    for (uint32_t i = 0; i < w; ++i) {
      const uint8_t* p = b->pixels + PictureStride(b->width) * j + 3 * (sx + i);
      const uint32_t want = static_cast<uint32_t>(p[0]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[2];
      const int px = x + static_cast<int>(i), py = y + static_cast<int>(j);
      const uint32_t seen = r.ShownPixel(px, py);
      if (want == 0x00FF00u || seen == want) continue;
      char s[96];
      std::snprintf(s, sizeof s, "picture %d: (%d, %d) shows %06X, not %06X", n, px, py, seen, want);
      return s;
    }
  return "";
}

// "" when the 40 x 40 icon at (x, y) shows cell n of the star-sign icon sheet.
std::string ShowsSignIcon(const Replay& r, int x, int y, uint16_t n) {
  return ShowsPictureBlock(r, 113, 40 * (n - 1u), 40, 40, x, y);
}

TEST(ScreenReplay, TheBattleCardsShowTheStarSignIconAndHerCardCountsDownHerHp) {
  Replay r{ReplayScript{}};
  Player p(r);
  ASSERT_TRUE(playtest::StartSkippedGame(r, p)) << p.Failure();
  playtest::SetVitals({1000, 0, 50});
  WeakDaughter(40);
  PlanPromotionMatch(p);

  // The first command menu: both cards with the star-sign icon on top.
  ASSERT_TRUE(p.Until([] { return g_battle.turn == 0 && Player::MenuShows("攻　　擊"); }, 40000)) << p.Failure();
  r.RunFrames(2);
  uint16_t herSign = 0, foeSign = 0;
  ASSERT_EQ(GetCardIcon(ParamOf(GetPersonRecord(PersonIndex(g_battle.daughter)), kParamSign), &herSign), 1u);
  ASSERT_EQ(GetCardIcon(ParamOf(GetPersonRecord(PersonIndex(g_battle.opponent)), kParamSign), &foeSign), 1u);
  EXPECT_EQ(ShowsSignIcon(r, IconX(5), IconY(5), herSign), "");
  EXPECT_EQ(ShowsSignIcon(r, IconX(6), IconY(6), foeSign), "");

  // A later menu with her hurt: her card's HP bar ends where her battle HP
  // puts it (HP / 2 design pixels from column 59), not at her stamina's.
  uint16_t hp = 0;
  ASSERT_TRUE(p.Until(
      [&] {
        hp = StatOf(g_daughter, kHp);
        return hp < StatOf(g_daughter, kStamina) && hp > 0 && Player::MenuShows("攻　　擊");
      },
      40000))
      << p.Failure();
  r.RunFrames(2);
  const int x0 = 8 * (g_panelLayouts[5].cardX + 7), barY = (8 * g_panelLayouts[5].cardY + 51 + 44) * 5 / 4;
  const int end = x0 + hp / 2;
  EXPECT_EQ(r.ShownPixel((end + 1) * 5 / 4, barY), 0xAA7878u) << "HP " << hp;
  if (hp >= 4) {
    EXPECT_EQ(r.ShownPixel((end - 1) * 5 / 4, barY), 0xC8C8C8u) << "HP " << hp;
  }
  ASSERT_TRUE(p.Until(Player::OnMainScreen, 60000)) << p.Failure();
}

// "" when the face window shows archive picture n (its key green aside).
std::string ShowsFacePicture(const Replay& r, int32_t n) {
  return ShowsPictureBlock(r, n, 0, 0, 0, 8 * 3 * 5 / 4, (231 + 40) * 5 / 4);
}

TEST(ScreenReplay, EachLessonShowsItsOwnPictureInTheFaceWindow) {
  Replay r{ReplayScript{}};
  Player p(r);
  ASSERT_TRUE(playtest::StartSkippedGame(r, p)) << p.Failure();
  playtest::SetVitals({1000, 0, 50});
  WeakDaughter(40);
  const uint16_t rows = RecWord(g_daughter, kRecStatRows);
  for (uint32_t w : {1u, 2u}) SetStatWord(rows, kExperience, w, 5);
  p.Choose(playtest::kPeriodMenu, {0, 0, 0});
  p.Choose("武　　藝", {0, 1, 2});
  p.Choose("接受試驗", {0});
  p.Choose(playtest::kPlanDoneMenu, {0});
  p.Always("攻　　擊", 0);
  linewatch::Watch lines;
  p.ClickCommand(kCmdMonth);
  auto faceOpen = [] { return g_saveBufSlots[kWinFace].pixels != nullptr; };
  struct Case {
    const char* when;
    std::function<bool()> until;
    int32_t picture;
  } const cases[] = {
      {"martial arts", [&] { return g_periodCode == kActMartial && faceOpen(); }, 51},
      // The bout is lost; the instructor says so over the main screen.
      {"after the promotion bout", [&] { return p.Said().find("還差得遠") != std::string::npos; }, 51},
      {"study", [&] { return g_periodCode == kActStudy && faceOpen(); }, 52},
      {"manners", [&] { return g_periodCode == kActManners && faceOpen(); }, 53},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.when);
    ASSERT_TRUE(p.Until(c.until, 200000)) << p.Failure();
    r.RunFrames(2);
    EXPECT_EQ(ShowsFacePicture(r, c.picture), "");
  }
  ASSERT_TRUE(p.Until(Player::OnMainScreen, 200000)) << p.Failure();
  // The teachers' speeches, the tests' and the bout's each start a line.
  lines.Finish().ExpectSpeechesStartTheirLines();
}

TEST(ScreenReplay, AnEncounterLeavesTheAdventureScreenAsItFoundIt) {
  // Right of the battle's window: the opponent card's frame and corners
  // reach the screen's edge there.
  constexpr Area kRightEdge{780, 370, 800, 485};
  constexpr uint32_t kBattleSlot = 11;
  Replay r{ReplayScript{}};
  Player p(r);
  ASSERT_TRUE(playtest::StartSkippedGame(r, p)) << p.Failure();
  playtest::SetVitals({1000, 0, 50});
  // She stands at the gate until a monster finds her, and loses.
  WeakDaughter(1);
  p.Choose(playtest::kPeriodMenu, {0, 2, 2});
  p.Choose("武　　藝", {3});
  p.Choose(playtest::kPlanDoneMenu, {0});
  p.Always("戰　　鬥", 0);
  p.Always("攻　　擊", 0);
  p.ClickCommand(kCmdMonth);
  // The shown picture lags the frame by one: it is the adventure screen
  // when the frame that opened the battle's window is done.
  ASSERT_TRUE(p.Until([] { return g_saveBufSlots[kBattleSlot].pixels != nullptr; }, 100000)) << p.Failure();
  const std::vector<uint32_t> before = Shown(r, kRightEdge);
  int frames = 0;
  ASSERT_TRUE(p.Until([&] { return !g_saveBufSlots[kBattleSlot].pixels && ++frames == 2; }, 40000)) << p.Failure();
  EXPECT_EQ(g_battle.outcome, kBattleLost);
  EXPECT_EQ(Differs(Shown(r, kRightEdge), before, kRightEdge), "");
  ASSERT_TRUE(p.Until(Player::OnMainScreen, 100000)) << p.Failure();
}

// The whole window painted again, as an expose does, and a frame to show it.
void Repaint(Replay& r) {
  plat::Event e;
  e.type = plat::EventType::Paint;
  e.rect = {0, 0, 804, 604};
  r.Host().Push(e);
  r.RunFrames(2);
}

// The main screen composed afresh for today, as a month's first main screen
// is, with the daughter's dress change run to its end.
void FirstDraw(Replay& r) {
  while (!RedrawMainScreen()) r.RunFrames(1);
  while (GetEffectSlot(2)) r.RunFrames(1);
  Repaint(r);
}

TEST(ScreenReplay, EveryRedrawOfTheDayShowsTheLandscapeWindowAndFaceFrameOfTheFirstDraw) {
  // The landscape window with the frame round it, and the face window's
  // frame reaching below it.
  constexpr Area kWindow{0, 86, 536, 530};
  Replay r{ReplayScript{}};
  Player p(r);
  ASSERT_TRUE(playtest::StartSkippedGame(r, p)) << p.Failure();
  PointerAway(r, p);
  struct Redraw {
    const char* name;
    std::function<void()> draw;
  };
  const Redraw redraws[] = {
      {"the day's calendar", [] { RedrawCalendar(); }},
      {"the day's calendar on a trip",
       [] {
         g_eventPicMode = 3;
         RedrawCalendar();
         g_eventPicMode = 0;
       }},
      {"the face window closed",
       [] {
         ShowFaceWindow(1);
         CloseFaceWindow();
       }},
  };
  // A month of one landscape, and a fading month half-way.
  for (const char* date : {"1670/04/15", "1670/06/15"}) {
    SCOPED_TRACE(date);
    playtest::SetCurrentDate(date);
    FirstDraw(r);
    const std::vector<uint32_t> first = Shown(r, kWindow);
    for (const Redraw& d : redraws) {
      SCOPED_TRACE(d.name);
      d.draw();
      Repaint(r);
      EXPECT_EQ(Differs(Shown(r, kWindow), first, kWindow), "");
    }
    // The event picture in its face window over the landscape, then the
    // day's calendar redrawn under it.
    ShowFaceWindow(1);
    Repaint(r);
    const std::vector<uint32_t> withFace = Shown(r, kWindow);
    RedrawCalendar();
    Repaint(r);
    EXPECT_EQ(Differs(Shown(r, kWindow), withFace, kWindow), "") << "the face window";
    CloseFaceWindow();
  }
  EXPECT_TRUE(r.Boxes().empty()) << r.Boxes().front().text;
}

}  // namespace
