// Plays new games on the headless backend to four screens and writes what
// each shows as a PNG into the folder given: the naming page, the main
// screen, the planner with its grid and the save-slot screen.
//   make_screens FOLDER
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "picture_archive.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "sampledata.h"
#include "scenes/start/title.h"
#include "scenes/status/save_load.h"
#include "support/play_driver.h"
#include "support/replay.h"
#include "ui/main_screen.h"
#include "ui/name_entry_state.h"

namespace {

// The status menu, by its first item, and its save entry.
constexpr char kStatusMenu[] = "武器裝備";
constexpr uint16_t kStatusSave = 5;
// Frames for a fade or a drawn screen to settle.
constexpr uint32_t kSettle = 120;

bool Write(const qvtest::Replay& r, const std::string& path) {
  sampledata::RgbImage im(800, 600);
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) {
      const uint32_t p = r.ShownPixel(x, y);
      im.Set(x, y, static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p));
    }
  const bool ok = sampledata::WriteBytes(path, sampledata::EncodePng(im));
  if (ok) std::printf("%s\n", path.c_str());
  return ok;
}

bool Fail(const playtest::Player& p, const char* where) {
  std::fprintf(stderr, "make_screens: %s: %s\n", where, p.Failure().c_str());
  return false;
}

// One new game from frame state 0, then what `play` does with it.
bool Play(const std::function<bool(qvtest::Replay&, playtest::Player&)>& play) {
  qvtest::InstallStandInBackends();
  qvtest::Replay r{qvtest::ReplayScript{}};
  if (!r.Started()) {
    std::fprintf(stderr, "make_screens: the program did not start\n");
    return false;
  }
  playtest::Player p(r);
  return play(r, p);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_screens FOLDER\n");
    return 2;
  }
  // Absolute: each game makes its own program folder the current one.
  std::string out = std::filesystem::absolute(argv[1]).string();
  if (out.back() != '/') out += '/';

  const bool main = Play([&](qvtest::Replay& r, playtest::Player& p) {
    if (!playtest::StartSkippedGame(r, p)) return Fail(p, "main screen");
    r.RunFrames(kSettle);
    if (!Write(r, out + "main.png")) return false;
    p.ClickCommand(kCmdMonth);
    if (!p.Until([] { return playtest::Player::MenuShows(playtest::kPeriodMenu); }, 4000))
      return Fail(p, "planner");
    r.RunFrames(kSettle);
    return Write(r, out + "planner.png");
  });

  const bool slots = Play([&](qvtest::Replay& r, playtest::Player& p) {
    if (!playtest::StartSkippedGame(r, p)) return Fail(p, "main screen");
    p.Choose(kStatusMenu, {kStatusSave});
    p.ClickCommand(kCmdStatus);
    if (!p.Until([] { return g_saveLoadMode == 2; }, 2000)) return Fail(p, "slot screen");
    r.RunFrames(kSettle);
    return Write(r, out + "slots.png");
  });
  // Last: a game left on its naming page leaves that page's state behind.
  const bool naming = Play([&](qvtest::Replay& r, playtest::Player& p) {
    p.Choose("ＰＣＭ音源", {0});
    p.Choose("遊戲開始", {0});
    if (!p.Until([] { return g_titleStep == 4; }, 2000)) return Fail(p, "naming page");
    if (!p.PressNameKey(playtest::kKeyA, [] { return g_nameEntry.length == 2; }))
      return Fail(p, "naming keyboard");
    r.RunFrames(kSettle);
    return Write(r, out + "naming.png");
  });

  return naming && main && slots ? 0 : 1;
}
