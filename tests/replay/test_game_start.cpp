// The start of a game from frame state 0, as a player goes through it:
// the sound source, the start menu, both names, her blood type and
// birthday, the prologue, the main screen; a save into slot 28 from the
// status menu, the quit, a second start that loads it from the title;
// damaged saves refused from the slot screen with the game unchanged; and
// the dress menu of a new game, left as it opens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/frame.h"
#include "platform/big5.h"
#include "sampledata.h"
#include "support/play_driver.h"
#include "scenes/status/save_load.h"
#include "scenes/start/title.h"
#include "sim/data_area.h"
#include "support/replay.h"
#include "ui/main_screen.h"
#include "ui/name_entry.h"
#include "ui/name_entry_state.h"

namespace {

using playtest::Player;
using playtest::SlotCellColumn;
using playtest::SlotCellRow;
using qvtest::Replay;
using qvtest::ReplayOptions;
using qvtest::ReplayScript;

constexpr uint16_t kKeyC = 11, kKeyD = 16, kKeyChinese = 65;
constexpr char kStatusMenu[] = "武器裝備";
constexpr uint16_t kStatusDress = 4, kStatusSave = 5, kStatusLoad = 6, kStatusLeave = 7;
constexpr char kDressMenu[] = "春服";
constexpr uint16_t kDressLeave = 4;

std::string AreaTextOf(uint32_t word) {
  return plat::Big5ToUtf8(AreaText(RecWord(g_daughter, word)));
}
std::string Birthday() { return std::string(AreaText(ParamOf(g_daughter, kParamBirthday)), 10); }

// The weekday (0 Sunday) of a day of December, as the game's calendar
// reckons it: (day of the year + (year - 1) / 4 + year + 5) mod 7.
int DecemberWeekday(int year, int day) { return (334 + day + (year - 1) / 4 + year + 5) % 7; }

// What load and parse make of a saved image: every record's stamina and
// intelligence current values, HP, MP and stamina copy filled from the
// maxima; the rest as it was saved.
std::vector<uint8_t> AsLoaded(std::vector<uint8_t> image) {
  auto word = [&image](uint32_t at) -> uint16_t {
    return static_cast<uint16_t>(image[at - kImageOffset] | image[at - kImageOffset + 1] << 8);
  };
  auto put = [&image](uint32_t at, uint16_t v) {
    image[at - kImageOffset] = static_cast<uint8_t>(v);
    image[at - kImageOffset + 1] = static_cast<uint8_t>(v >> 8);
  };
  for (uint32_t i = 0; i < g_personCount; ++i) {
    const uint16_t rec = GetPersonRecord(PersonIndex(i));
    const uint16_t rows = word(rec + 2 * kRecStatRows);
    const uint16_t stamina = word(StatOffset(rows, kStamina, 2));
    const uint16_t intelligence = word(StatOffset(rows, kIntelligence, 2));
    put(StatOffset(rows, kStamina, 1), stamina);
    put(StatOffset(rows, kIntelligence, 1), intelligence);
    for (uint32_t w : {1u, 2u}) {
      put(StatOffset(rows, kHp, w), stamina);
      put(StatOffset(rows, kMp, w), intelligence);
    }
    put(rec + 2 * kRecStamina, stamina);
  }
  return image;
}

}  // namespace

TEST(GameStart, NamesBloodTypeBirthdayAndPrologueThenSlot28SavesAndLoadsBack) {
  ReplayScript script;
  script.Answer(plat::BoxAnswer::Yes);  // the close question
  std::vector<uint8_t> saved;
  std::vector<qvtest::SavedFile> files;
  {
    Replay r{script};
    Player p(r);
    p.Choose("ＰＣＭ音源", {0});
    p.Choose("遊戲開始", {0});
    ASSERT_TRUE(p.Until([] { return g_titleStep == 4; }, 2000)) << p.Failure();
    ASSERT_TRUE(p.PressNameKey(playtest::kKeyA, [] { return g_nameEntry.length == 2; }));
    ASSERT_TRUE(p.PressNameKey(playtest::kKeyB, [] { return g_nameEntry.length == 4; }));
    ASSERT_TRUE(p.PressNameKey(playtest::kKeyAccept, [] { return g_familyNameLength == 4; }));
    ASSERT_TRUE(p.PressNameKey(kKeyC, [] { return g_nameEntry.length == 2; }));
    ASSERT_TRUE(p.PressNameKey(kKeyD, [] { return g_nameEntry.length == 4; }));
    ASSERT_TRUE(p.PressNameKey(playtest::kKeyAccept, [] { return g_girlNameLength == 4; }));
    EXPECT_EQ(plat::Big5ToUtf8(g_familyName), "ＡＢ");
    EXPECT_EQ(plat::Big5ToUtf8(g_girlName), "ＣＤ");
    EXPECT_EQ(AreaTextOf(kRecFamilyName), "ＡＢ");
    EXPECT_EQ(AreaTextOf(kRecGivenName), "ＣＤ");

    // Blood type Ｂ, the second choice: its rectangle's middle.
    ASSERT_TRUE(p.ClickCellUntil(35, 246, [] { return g_newGameStep == 2; }));
    EXPECT_EQ(ParamOf(g_daughter, kParamBlood), GetStateWord(106));
    // December 1659 is the ninth grid (row 2, column 2); the day in its
    // second week under Wednesday.
    const uint16_t gridX = 5 + 25 * 2, gridY = 34 + 88 * 2;
    ASSERT_TRUE(p.ClickCellUntil(gridX + 3 * 3 + 1, gridY + 13 * 1 + 6, [] { return g_frameState != 1; }));
    const std::string birthday = Birthday();
    EXPECT_EQ(birthday.substr(0, 8), "1659/12/");
    const int day = std::stoi(birthday.substr(8, 2));
    EXPECT_GE(day, 5);
    EXPECT_LE(day, 11);
    EXPECT_EQ(DecemberWeekday(1659, day), 3);

    bool prologue = false;
    ASSERT_TRUE(p.Until(
        [&prologue] {
          prologue = prologue || g_frameState == 2;
          return Player::OnMainScreen();
        },
        40000))
        << p.Failure();
    EXPECT_TRUE(prologue);
    EXPECT_EQ(Birthday(), birthday);  // the parse after the pages keeps it

    // Save into slot 28: row 2, column 7.
    p.Choose(kStatusMenu, {kStatusSave, kStatusLeave});
    p.ClickCommand(kCmdStatus);
    ASSERT_TRUE(p.Until([] { return g_saveLoadMode == 2; }, 2000)) << p.Failure();
    const size_t before = r.Saves().size();
    ASSERT_TRUE(p.ClickCellUntil(SlotCellColumn(7), SlotCellRow(2),
                                 [&r, before] { return r.Saves().size() > before; }));
    const qvtest::SavedFile& file = r.Saves().back();
    EXPECT_EQ(file.name, "LOMB27.QZT");
    EXPECT_EQ(file.bytes.size(), 29690u);
    saved = r.DataImage();
    EXPECT_EQ(file.bytes, saved);
    ASSERT_TRUE(p.Until(Player::OnMainScreen, 4000)) << p.Failure();
    // Nothing on the way reported an error.
    for (const auto& b : r.Boxes()) ADD_FAILURE() << b.text;

    r.Host().Push([] {
      plat::Event e;
      e.type = plat::EventType::Close;
      return e;
    }());
    EXPECT_EQ(r.RunToEnd(2000), 0);
    files = r.Saves();
  }

  ReplayOptions again;
  again.saves = files;
  Replay r{ReplayScript{}, again};
  Player p(r);
  p.Choose("ＰＣＭ音源", {0});
  p.Choose("遊戲開始", {1});
  ASSERT_TRUE(p.Until([] { return g_titleStep == 5; }, 2000)) << p.Failure();
  ASSERT_TRUE(p.ClickCellUntil(SlotCellColumn(7), SlotCellRow(2), [] { return g_frameState != 1; }));
  ASSERT_TRUE(p.Until(Player::OnMainScreen, 4000)) << p.Failure();
  EXPECT_EQ(g_gameLoaded, 1);
  EXPECT_EQ(r.DataImage(), AsLoaded(saved));
  EXPECT_EQ(AreaTextOf(kRecGivenName), "ＣＤ");

  // A truncated save in slot 1 and one a byte too long in slot 2 are
  // refused from the status menu's slot screen; the game goes on as it was.
  std::vector<uint8_t> truncated(saved.begin(), saved.begin() + 20000);
  std::vector<uint8_t> longer = saved;
  longer.push_back(0);
  ASSERT_TRUE(sampledata::WriteBytes(r.Folder() + "Save/LOMB00.QZT", truncated));
  ASSERT_TRUE(sampledata::WriteBytes(r.Folder() + "Save/LOMB01.QZT", longer));
  // The status menu refreshes her derived values (MP without a spell is
  // 0, where the load filled it): the game as it stands once it was open.
  p.Choose(kStatusMenu, {kStatusLeave});
  p.ClickCommand(kCmdStatus);
  ASSERT_TRUE(p.Until([] { return !Player::OnMainScreen(); }, 200)) << p.Failure();
  ASSERT_TRUE(p.Until(Player::OnMainScreen, 4000)) << p.Failure();
  const std::vector<uint8_t> playing = r.DataImage();
  for (uint16_t column : {0, 1}) {
    SCOPED_TRACE(column);
    p.Choose(kStatusMenu, {kStatusLoad, kStatusLeave});
    g_saveLoadMode = 0;
    p.ClickCommand(kCmdStatus);
    ASSERT_TRUE(p.Until([] { return g_saveLoadMode == 1; }, 2000)) << p.Failure();
    // Refused with a message naming the file: the status menu comes back.
    ASSERT_TRUE(p.ClickCellUntil(SlotCellColumn(column), SlotCellRow(0),
                                 [] { return Player::MenuShows(kStatusMenu); }));
    ASSERT_TRUE(p.Until(Player::OnMainScreen, 4000)) << p.Failure();
    EXPECT_EQ(g_gameLoaded, 0);
    EXPECT_EQ(r.DataImage(), playing);
  }
  ASSERT_EQ(r.Boxes().size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    const std::string file = "LOMB0" + std::to_string(i) + ".QZT";
    EXPECT_NE(r.Boxes()[i].text.find(file), std::string::npos) << r.Boxes()[i].text;
  }
}

// The family name through its dialog (the key 中文), then "+" while the
// given name is entered: no blood type or birthday page and no prologue,
// and the record keeps the sample's blood type and birthday.
TEST(GameStart, TheNameDialogAndThePlusShortcutGoStraightToTheMainScreen) {
  ReplayScript script;
  script.Type("林");
  Replay r{script};
  Player p(r);
  p.Choose("ＰＣＭ音源", {0});
  p.Choose("遊戲開始", {0});
  ASSERT_TRUE(p.Until([] { return g_titleStep == 4; }, 2000)) << p.Failure();
  const uint16_t blood = ParamOf(g_daughter, kParamBlood);
  const std::string birthday = Birthday();
  ASSERT_TRUE(p.PressNameKey(kKeyChinese, [&r] { return !r.TextDialogs().empty(); }));
  ASSERT_TRUE(p.PressNameKey(playtest::kKeyAccept, [] { return g_familyNameLength == 2; }));
  EXPECT_EQ(plat::Big5ToUtf8(g_familyName), "林");
  EXPECT_EQ(AreaTextOf(kRecFamilyName), "林");
  plat::Event plus;
  plus.type = plat::EventType::Char;
  plus.key = '+';
  r.Host().Push(plus);
  bool pages = false;
  ASSERT_TRUE(p.Until(
      [&pages] {
        pages = pages || g_frameState == 2;
        return Player::OnMainScreen();
      },
      5000))
      << p.Failure();
  EXPECT_FALSE(pages);
  EXPECT_EQ(ParamOf(g_daughter, kParamBlood), blood);
  EXPECT_EQ(Birthday(), birthday);
  ASSERT_EQ(r.TextDialogs().size(), 1u);
  EXPECT_TRUE(r.Boxes().empty());
}

// A new game starts her in the spring dress: leaving the dress menu at once
// lets her go out, and the status menu and the main screen come back.
TEST(GameStart, ANewGamesDaughterIsDressedAndLeavesTheDressMenuAtOnce) {
  Replay r{ReplayScript{}};
  Player p(r);
  ASSERT_TRUE(playtest::StartSkippedGame(r, p)) << p.Failure();
  p.Choose(kStatusMenu, {kStatusDress, kStatusLeave});
  p.Choose(kDressMenu, {kDressLeave});
  p.ClickCommand(kCmdStatus);
  ASSERT_TRUE(p.Until([] { return Player::MenuShows(kDressMenu); }, 2000)) << p.Failure();
  EXPECT_TRUE(p.Until(Player::OnMainScreen, 4000)) << p.Failure();
  EXPECT_EQ(p.CountSaid("不穿衣服"), 0u) << "she refused to go out";
  EXPECT_EQ(RecWord(g_daughter, kRecOutfit), 1);
  EXPECT_TRUE(r.Boxes().empty());
}
