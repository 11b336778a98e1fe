#include "support/soak.h"

#include <cstdlib>
#include <cstring>
#include <iterator>
#include <random>
#include <vector>

#include "app/frame.h"
#include "platform/big5.h"
#include "scenes/lessons_jobs/lesson_script.h"
#include "scenes/month/game_cycle.h"
#include "scenes/month/planner.h"
#include "scenes/status/save_load.h"
#include "sim/data_area.h"
#include "support/play_driver.h"
#include "support/replay.h"
#include "ui/ending_text.h"
#include "ui/main_screen.h"
#include "ui/menus.h"

namespace playtest {
namespace {

constexpr char kStatusMenu[] = "武器裝備";
constexpr uint16_t kStatusSave = 5, kStatusLoad = 6, kStatusLeave = 7;
constexpr uint16_t kArrows[4] = {37, 39, 38, 40};

// A game's leaning: the weight out of 20 of each entry a period draws
// (lesson kinds 0..3, job, rest, vacation) and the festival branch it
// takes three years in four (3: any).
struct Leaning {
  const char* name;
  uint8_t weights[7];
  int festival;
};
constexpr Leaning kLeanings[] = {
    {"study", {1, 11, 2, 0, 4, 1, 1}, 3},
    {"arts", {1, 2, 11, 0, 4, 1, 1}, 1},
    {"martial", {7, 1, 1, 6, 4, 1, 0}, 0},
    {"jobs", {0, 1, 0, 1, 16, 1, 1}, 3},
    {"rest", {0, 0, 1, 0, 2, 11, 6}, 2},
};

void PushKey(qvtest::Replay& r, bool down, uint32_t vk) {
  plat::Event e;
  e.type = down ? plat::EventType::KeyDown : plat::EventType::KeyUp;
  e.key = vk;
  r.Host().Push(e);
}

class Soak {
 public:
  Soak(uint32_t seed, SoakResult& out)
      : rng_(seed), lean_(kLeanings[rng_() % std::size(kLeanings)]), out_(out), p_(r_) {
    out_.leaning = lean_.name;
  }

  bool Run() {
    if (!StartSkippedGame(r_, p_)) return Fail();
    // The job list takes a job drawn for the month.
    // Her spell menu asks again after a spell she cannot cast: it is left
    // with the right button, as a player leaves it.
    p_.ChooseBy([this] {
      const std::string& said = p_.Said();
      const size_t last = said.rfind('\n', said.size() > 1 ? said.size() - 2 : 0);
      const std::string line = said.substr(last == std::string::npos ? 0 : last + 1);
      // The window's last words, newest last.
      auto endsWith = [&line](const std::string& tail) {
        const size_t end = line.find_last_not_of("\n　 ");
        return end != std::string::npos && end + 1 >= tail.size() &&
               line.compare(end + 1 - tail.size(), tail.size(), tail) == 0;
      };
      const bool refused = endsWith("ＭＰ不夠！！！") || endsWith("已經使用了防禦魔法‥‥");
      const bool commands = Player::MenuShows("攻　　擊") || Player::MenuShows("戰　　鬥") ||
                            Player::MenuShows("現身不躲了");
      return refused && !commands ? static_cast<int>(Player::kCancel) : -1;
    });
    // The festival's menu of three (its first item is also the caption of
    // the tournament's start, a menu of one).
    p_.ChooseBy([this] {
      return Player::MenuShows("武　　鬥　　會") && g_menuItems.count == 3 ? festivalBranch_ : -1;
    });
    // The promotion tests and their questions, the battle's commands, the
    // contest's vote and its bribes: any item, as it falls.
    p_.ChooseBy([this] {
      for (const char* first : {"接受試驗", "接受測試", "戰　　鬥", "攻　　擊", "現身不躲了", "開始投票", "不要收買‥‥", "放棄好了～", "使用所有的錢"})
        if (Player::MenuShows(first)) return static_cast<int>(rng_() % g_menuItems.count);
      for (const char* answers : lessonscript::kAnswers)
        if (Player::MenuShows(plat::Big5ToUtf8(std::string(answers, std::strcspn(answers, ",")))))
          return static_cast<int>(rng_() % g_menuItems.count);
      return -1;
    });
    p_.ChooseBy([this] {
      const char* last = GetStateText(109);
      const uint16_t n = g_menuItems.count;
      if (n <= 1 || !last || !g_menuItems.texts[n - 1] ||
          std::string(g_menuItems.texts[n - 1], g_menuItems.lengths[n - 1]) != last)
        return -1;
      return static_cast<int>(jobDraw_ % (n - 1));
    });
    for (uint32_t month = 0; month < 130; ++month) {
      if (month % 12 == 5 && !SaveAndLoad(static_cast<uint16_t>(month / 12))) return false;
      if (!PlayOne()) return false;
      if (g_frameState == 1) return Ending();
      const char* why = nullptr;
      if (!ValidateDataArea(DataAreaView(), &why)) {
        out_.failure = std::string("the data area fails its checks after month ") + std::to_string(month) +
                       ": " + (why ? why : "?");
        return false;
      }
      if (!r_.Boxes().empty()) return BoxFail();
    }
    out_.failure = "no day of fate";
    return false;
  }

 private:
  bool Fail(const char* where = nullptr) {
    if (std::getenv("QV_SOAK_ABORT")) std::abort();  // for a debugger
    out_.failure = p_.Failure();
    if (where) out_.failure = std::string(where) + ": " + out_.failure;
    // The last lines the message window showed.
    const std::string& said = p_.Said();
    size_t at = said.size();
    for (int n = 0; n < 4 && at > 0; ++n) at = said.rfind('\n', at - 2);
    out_.failure += "; last shown: " + said.substr(at == std::string::npos ? 0 : at + 1);
    return false;
  }
  bool BoxFail() {
    out_.failure = "a message box: " + r_.Boxes().front().text;
    return false;
  }

  // A plan of three periods: entries of the period menu and of the lesson
  // menu, drawn by the game's leaning.
  bool PlayOne() {
    std::vector<uint16_t> periods, lessons;
    for (int i = 0; i < 3; ++i) {
      uint32_t d = rng_() % 20, kind = 0;
      while (d >= lean_.weights[kind]) d -= lean_.weights[kind++];
      if (kind < 4) {
        periods.push_back(0);
        lessons.push_back(static_cast<uint16_t>(kind));
      } else {
        periods.push_back(static_cast<uint16_t>(kind - 3));
      }
      ++out_.periodsByKind[kind];
    }
    jobDraw_ = rng_();
    festivalBranch_ = static_cast<int>(rng_() % 3);
    if (lean_.festival < 3 && rng_() % 4 != 0) festivalBranch_ = lean_.festival;
    if (!p_.Until(Player::OnMainScreen, 20000)) return Fail("before the month");
    p_.Set(kPeriodMenu, periods);
    p_.Set("武　　藝", lessons);
    p_.Set(kPlanDoneMenu, {0});
    p_.ClickCommand(kCmdMonth);
    bool ran = false, festival = false;
    uint32_t held = 0, holdFor = 0;
    const bool ended = p_.Until(
        [&] {
          ran = ran || g_cycleState == 6;
          festival = festival || g_cycleState == 1;
          // On the map: an arrow (or none) held for a few frames at a time.
          const bool walking = g_frameState == 5 && g_cycleState == 6 && g_periodCode == 'D';
          uint32_t want = held;
          if (!walking) want = 0;
          else if (holdFor-- == 0) {
            holdFor = 5 + rng_() % 40;
            const uint32_t k = rng_() % 5;
            want = k < 4 ? 1u << k : 0;
          }
          for (int k = 0; k < 4; ++k)
            if (((want ^ held) >> k) & 1) PushKey(r_, (want >> k) & 1, kArrows[k]);
          held = want;
          if (g_frameState == 6 && out_.tier == 0) {
            out_.tier = g_endingTier;
            out_.ending = g_endingIndex;
            out_.reputation = StatOf(g_daughter, kReputation);
          }
          return g_frameState == 1 || ((ran || festival) && Player::OnMainScreen());
        },
        300000);
    for (int k = 0; k < 4; ++k)
      if ((held >> k) & 1) PushKey(r_, false, kArrows[k]);
    if (!ended) {
      const std::string where = "the month (ending " + std::to_string(g_endingIndex) + " of tier " +
                                std::to_string(g_endingTier) + " graded, period menu items " +
                                std::to_string(periods[0]) + "," + std::to_string(periods[1]) + "," +
                                std::to_string(periods[2]) + ")";
      return Fail(where.c_str());
    }
    if (ran) ++out_.months;
    if (festival) ++out_.festivals;
    out_.frames = r_.Frame();
    return true;
  }

  // Saves into a slot of the year's row and column, then loads it back.
  bool SaveAndLoad(uint16_t year) {
    const uint16_t column = static_cast<uint16_t>(rng_() % 10), row = static_cast<uint16_t>(year % 4);
    if (!p_.Until(Player::OnMainScreen, 20000)) return Fail("before the save");
    p_.Set(kStatusMenu, {kStatusSave, kStatusLeave});
    p_.ClickCommand(kCmdStatus);
    if (!p_.Until([] { return g_saveLoadMode == 2; }, 4000)) return Fail("the save's slot screen");
    const size_t before = r_.Saves().size();
    if (!p_.ClickCellUntil(SlotCellColumn(column), SlotCellRow(row), [&] { return r_.Saves().size() > before; })) {
      out_.failure = "the save was not written";
      return false;
    }
    const std::vector<uint8_t> saved = r_.Saves().back().bytes;
    ++out_.saves;
    if (saved.size() != 29690 || saved != r_.DataImage()) {
      out_.failure = "the saved file is not the data area";
      return false;
    }
    if (!p_.Until(Player::OnMainScreen, 4000)) return Fail("after the save");
    // A load goes straight back to the main screen: no leave is left over.
    p_.Set(kStatusMenu, {kStatusLoad});
    g_saveLoadMode = 0;
    g_gameLoaded = 0;
    p_.ClickCommand(kCmdStatus);
    if (!p_.Until([] { return g_saveLoadMode == 1; }, 4000)) return Fail("the load's slot screen");
    if (!p_.ClickCellUntil(SlotCellColumn(column), SlotCellRow(row), [] { return g_gameLoaded == 1; })) {
      out_.failure = "the load did not take";
      return false;
    }
    ++out_.loads;
    if (!p_.Until(Player::OnMainScreen, 4000)) return Fail("after the load");
    if (!r_.Boxes().empty()) return BoxFail();
    return true;
  }

  bool Ending() {
    if (out_.tier < 1 || out_.tier > 5 || out_.ending < 1 || out_.ending > 30) {
      out_.failure = "no ending was graded";
      return false;
    }
    if (!r_.Boxes().empty()) return BoxFail();
    return true;
  }

  std::mt19937 rng_;
  const Leaning& lean_;
  SoakResult& out_;
  qvtest::Replay r_{qvtest::ReplayScript{}, [] {
    qvtest::ReplayOptions o;
    o.keepShown = false;  // nothing here looks at the picture
    return o;
  }()};
  Player p_;
  uint32_t jobDraw_ = 0;
  int festivalBranch_ = 2;
};

}  // namespace

SoakResult PlaySoakGame(uint32_t seed) {
  SoakResult out;
  Soak soak(seed, out);
  if (!soak.Run() && out.failure.empty()) out.failure = "stopped";
  return out;
}

}  // namespace playtest
