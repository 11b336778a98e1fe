// The replay support on the program as it stands: the start to the title,
// scripted input by frame and by virtual time, the close question, signals,
// the files written into Save/ and a second run on them, two runs of one
// script agreeing, and the shell's own Run agreeing with the replay loop.
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/app_globals.h"
#include "app/frame.h"
#include "base/input.h"
#include "base/surfaces.h"
#include "base/timer.h"
#include "platform/big5.h"
#include "platform/host.h"
#include "support/headless_env.h"
#include "support/replay.h"
#include "ui/name_entry.h"

namespace {

using plat::BoxAnswer;
using qvtest::AtFrame;
using qvtest::AtMs;
using qvtest::Replay;
using qvtest::ReplayScript;

const char kCloseQuestion[] = "要結束遊戲嗎？";

TEST(Replay, StartsAtStateZeroAndWaitsAtTheTitle) {
  Replay r{ReplayScript{}};
  ASSERT_TRUE(r.Started());
  EXPECT_EQ(g_frameState, 0u);
  uint64_t empty = r.DataAreaHash();
  EXPECT_TRUE(r.RunUntil([] { return g_frameState == 1; }, 5));
  EXPECT_EQ(r.Frame(), 1u);
  EXPECT_NE(r.DataAreaHash(), empty);  // frame state 0 read the new-game data
  EXPECT_FALSE(r.RunUntil([] { return g_frameState != 1; }, 99));
  EXPECT_EQ(r.Frame(), 100u);
  EXPECT_FALSE(r.Ended());
  EXPECT_EQ(r.ExitStatus(), -1);
  // The first pass waits a millisecond (no timer yet); from then on the
  // frame timer ticks every 15 ms of virtual time. A pass that takes a
  // paint does not wait.
  EXPECT_EQ(GetTimerTicks(), (r.ElapsedMs() - 1) / 15);
  EXPECT_GE(r.ElapsedMs(), 1u + 15u * (r.IdlePasses() - 1));
  EXPECT_LE(r.IdlePasses(), r.Frame());
  EXPECT_TRUE(r.Boxes().empty());
  EXPECT_TRUE(r.SoundCalls().empty());
  EXPECT_TRUE(r.Saves().empty());
  EXPECT_FALSE(r.Host().hidden);
  EXPECT_FALSE(r.Host().presented.empty());
  EXPECT_EQ(r.DataImage().size(), 29690u);
}

// A title stand-in that paints a red bar along the top once.
uint32_t TitleWithARedBar() {
  RECT bar;
  SetRect(&bar, 0, 0, 800, 40);
  FillRect(g_screen->pixels[kSurfBack], &bar, 200, 10, 20);
  AddDirtyRect(nullptr, &bar);
  return 0;
}

TEST(Replay, TheShownPictureIsReadAsTheScreenShowsIt) {
  Replay r{ReplayScript{}};
  g_frameCallees.runTitle = TitleWithARedBar;
  r.RunFrames(2);
  uint64_t before = r.ShownHash();
  r.RunFrames(1);  // the bar's paint
  EXPECT_NE(r.ShownHash(), before);
  EXPECT_EQ(r.ShownPixel(400, 20), 0xC80A14u);
  EXPECT_NE(r.ShownPixel(400, 580), 0xC80A14u);
  EXPECT_EQ(r.ShownPixel(800, 0), 0u);  // outside
}

// A title stand-in that opens the family-name dialog on each of its first
// two calls and keeps what it returned.
std::vector<uint32_t> g_dialogResults;
uint32_t TitleAskingForNames() {
  if (g_dialogResults.size() < 2) g_dialogResults.push_back(NameDialogProc(kFamilyNameDialog));
  return 0;
}

TEST(Replay, NameDialogsTakeTheScriptedText) {
  g_dialogResults.clear();
  ReplayScript s;
  s.Type("林").Type(std::nullopt);
  Replay r{s};
  g_frameCallees.runTitle = TitleAskingForNames;
  r.RunFrames(4);
  EXPECT_EQ(g_dialogResults, (std::vector<uint32_t>{1, 0}));  // OK, then Cancel
  ASSERT_EQ(r.TextDialogs().size(), 2u);
  EXPECT_EQ(r.TextDialogs()[0].label, "請輸入最多三個全形字");
  EXPECT_EQ(r.TextDialogs()[0].answer, plat::Utf8ToBig5("林"));
  EXPECT_EQ(r.TextDialogs()[1].answer, std::nullopt);
}

TEST(Replay, WithoutASoundDeviceTheGameSaysSoAndGoesOn) {
  qvtest::ReplayOptions o;
  o.soundDevice = false;
  Replay r{ReplayScript{}, o};
  ASSERT_TRUE(r.Started());
  ASSERT_EQ(r.Boxes().size(), 1u);
  EXPECT_EQ(r.Boxes()[0].text, "目前的電腦環境無法使用聲音裝置。");
  EXPECT_EQ(g_noSound, 1);
  EXPECT_TRUE(r.RunFrames(10));
  EXPECT_EQ(g_frameState, 1u);
}

TEST(Replay, InputArrivesAtItsFrameAndAClickIsHeldForOneFrame) {
  ReplayScript s;
  // The character comes first: the pump leaves what follows a press to the next frame.
  s.Click(AtFrame(3), 100, 50).Char(AtFrame(6), 'a').Key(AtFrame(6), 38);
  Replay r{s};
  r.RunFrames(3);
  EXPECT_EQ(g_leftButton, 0);
  r.RunFrames(1);
  EXPECT_EQ(g_leftButton, 1);
  EXPECT_EQ(g_clickX, 100);
  EXPECT_EQ(g_mouseX, 80);  // the client pixel in design pixels
  r.RunFrames(1);
  EXPECT_EQ(g_leftButton, 0);
  r.RunFrames(2);
  EXPECT_EQ(g_lastKey, 38u);
  EXPECT_EQ(g_dirKeys, 4u);
  EXPECT_EQ(g_lastChar, 'a');
  r.RunFrames(1);
  EXPECT_EQ(g_lastKey, 0u);
  EXPECT_EQ(g_dirKeys, 0u);
}

TEST(Replay, TheCloseQuestion) {
  struct Case {
    const char* name;
    bool byMenu;
    BoxAnswer answer;
    bool ends;
  } cases[] = {
      {"close box, no", false, BoxAnswer::No, false},
      {"close box, yes", false, BoxAnswer::Yes, true},
      {"exit item, yes", true, BoxAnswer::Yes, true},
  };
  for (const auto& c : cases) {
    ReplayScript s;
    if (c.byMenu) s.Command(AtFrame(10), plat::kCmdAppExit);
    else s.Close(AtFrame(10));
    s.Answer(c.answer);
    Replay r{s};
    EXPECT_EQ(r.RunToEnd(50), c.ends ? 0 : -1) << c.name;
    EXPECT_EQ(r.Ended(), c.ends) << c.name;
    // The quit is taken in the pump that answered the box.
    EXPECT_EQ(r.Frame(), c.ends ? 10u : 50u) << c.name;
    ASSERT_EQ(r.Boxes().size(), 1u) << c.name;
    EXPECT_EQ(r.Boxes()[0].text, kCloseQuestion) << c.name;
    EXPECT_EQ(r.Boxes()[0].kind, plat::BoxKind::YesNo) << c.name;
    EXPECT_EQ(r.Boxes()[0].answer, c.answer) << c.name;
    EXPECT_EQ(r.Host().hidden, c.ends) << c.name;
    // Ending stops both kinds of music.
    const std::vector<std::string> stops{"stop 1", "stop 2"};
    EXPECT_EQ(r.SoundCalls(), c.ends ? stops : std::vector<std::string>{}) << c.name;
  }
}

TEST(Replay, SignalsEndTheRunWithoutTheQuestion) {
  struct Case {
    int sig;
    qvtest::When when;
    int status;
  } cases[] = {
      {SIGINT, AtFrame(5), 130},
      {SIGTERM, AtFrame(5), 143},
      {SIGTERM, AtMs(1000), 143},
  };
  for (const auto& c : cases) {
    ReplayScript s;
    s.Signal(c.when, c.sig);
    Replay r{s};
    EXPECT_EQ(r.RunToEnd(200), c.status) << c.sig;
    EXPECT_TRUE(r.Boxes().empty()) << c.sig;
    if (c.when.kind == qvtest::When::kFrame) {
      EXPECT_EQ(r.Frame(), 5u) << c.sig;
    }
    else EXPECT_GE(r.ElapsedMs(), 1000u) << c.sig;
  }
}

// An input keyed by time wakes the wait it falls in (at 3000 ms, not at
// the tick of 3001 ms) and arrives in the next pump.
TEST(Replay, TimedInputArrivesOnceTheVirtualTimeHasCome) {
  ReplayScript s;
  s.Close(AtMs(3000)).Answer(BoxAnswer::Yes);
  Replay r{s};
  EXPECT_EQ(r.RunToEnd(1000), 0);
  EXPECT_EQ(r.ElapsedMs(), 3000u);
  EXPECT_EQ(r.Boxes().size(), 1u);
}

TEST(Replay, FilesWrittenIntoSaveAreRecordedInOrder) {
  ReplayScript s;
  s.Command(AtFrame(4), plat::kCmdCursor).Command(AtFrame(9), plat::kCmdCursor);
  qvtest::ReplayOptions o;
  // A run that starts with the arrow chosen.
  o.prepare = [](const std::string& folder) {
    std::filesystem::create_directory(folder + "Save");
    std::ofstream(folder + "Save/OPT.QZT", std::ios::binary) << '\1';
  };
  Replay r{s, o};
  EXPECT_EQ(g_cursorOption, 1);
  EXPECT_EQ(r.Host().cursor, plat::CursorKind::Arrow);
  r.RunFrames(6);
  // A file the test puts there is not the program's.
  std::ofstream(r.Folder() + "Save/LOMB00.QZT", std::ios::binary) << "dropped";
  r.RunFrames(6);
  ASSERT_EQ(r.Saves().size(), 2u);
  struct Want {
    uint32_t frame;
    uint8_t byte;
  } want[] = {{4, 0}, {9, 1}};
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(r.Saves()[i].frame, want[i].frame) << i;
    EXPECT_EQ(r.Saves()[i].name, "OPT.QZT") << i;
    EXPECT_EQ(r.Saves()[i].bytes, std::vector<uint8_t>{want[i].byte}) << i;
  }
}

// A second run started with the first one's files reads them as its own.
TEST(Replay, ASecondRunStartsWithTheFilesTheFirstWrote) {
  std::vector<qvtest::SavedFile> saves;
  {
    ReplayScript s;
    s.Command(AtFrame(3), plat::kCmdCursor).Close(AtFrame(6)).Answer(BoxAnswer::Yes);
    Replay first{s};
    EXPECT_EQ(first.RunToEnd(20), 0);
    saves = first.Saves();
  }
  ASSERT_EQ(saves.size(), 1u);
  qvtest::ReplayOptions o;
  o.saves = saves;
  Replay second{ReplayScript{}, o};
  EXPECT_EQ(g_cursorOption, 1);
  EXPECT_EQ(second.Host().cursor, plat::CursorKind::Arrow);
  second.RunFrames(2);
  EXPECT_TRUE(second.Saves().empty());  // found there, not written
}

// What a finished run shows, one line a fact, for comparing runs.
std::string Summary(Replay& r, int status, uint64_t midHash) {
  std::string out = "status " + std::to_string(status) + "\nms " + std::to_string(r.ElapsedMs()) +
                    "\nidle passes " + std::to_string(r.IdlePasses()) + "\nticks " +
                    std::to_string(GetTimerTicks()) + "\nhash at 30 " + std::to_string(midHash) +
                    "\nhash at the end " + std::to_string(r.DataAreaHash()) + "\nshown " +
                    std::to_string(r.ShownHash()) + "\n";
  for (const auto& b : r.Boxes()) out += "box " + b.text + "\n";
  for (const auto& c : r.SoundCalls()) out += c + "\n";
  for (const auto& f : r.Saves())
    out += "save " + f.name + " " + std::to_string(qvtest::Fnv1a(f.bytes.data(), f.bytes.size())) + "\n";
  return out;
}

// Each run starts every area's run state afresh, so runs in one process
// agree: the first one here ends in a menu that the second must not inherit.
TEST(Replay, OneScriptGivesOneResult) {
  auto run = [] {
    ReplayScript s;
    s.Click(AtFrame(5), 300, 200).RightClick(AtFrame(20), 10, 10).Key(AtMs(700), 17);
    s.Close(AtFrame(40)).Answer(BoxAnswer::No).Close(AtMs(2500)).Answer(BoxAnswer::Yes);
    Replay r{s};
    r.RunFrames(30);
    uint64_t mid = r.DataAreaHash();
    int status = r.RunToEnd(1000);
    return Summary(r, status, mid) + "frames " + std::to_string(r.Frame()) + "\n";
  };
  std::string a = run();
  EXPECT_NE(a.find("status 0\n"), std::string::npos) << a;
  EXPECT_EQ(a, run());
}

// The replay's loop stands in for the shell's: the shell's own Run, fed
// the same timed script, ends in the same state.
TEST(Replay, TheShellsOwnRunAgreesWithTheReplayLoop) {
  ReplayScript s;
  s.Move(AtMs(400), 320, 240).Char(AtMs(600), 'x').Close(AtMs(900)).Answer(BoxAnswer::No);
  s.Command(AtMs(1200), plat::kCmdCursor).Close(AtMs(2000)).Answer(BoxAnswer::Yes);
  std::string loop = [&] {
    Replay r{s};
    int status = r.RunToEnd(1000);
    return Summary(r, status, 0);
  }();
  std::string shell = [&] {
    qvtest::ReplayOptions o;
    o.shellRun = true;
    Replay r{s, o};
    int status = r.RunShell(60000);
    return Summary(r, status, 0);
  }();
  EXPECT_NE(loop.find("status 0\n"), std::string::npos) << loop;
  EXPECT_NE(loop.find("save OPT.QZT"), std::string::npos) << loop;
  EXPECT_EQ(loop, shell);
  // A shell run that never ends is cut at its limit.
  qvtest::ReplayOptions o;
  o.shellRun = true;
  Replay endless{ReplayScript{}, o};
  EXPECT_EQ(endless.RunShell(500), -1);
  EXPECT_GE(endless.ElapsedMs(), 500u);
}

// A process that played a replay leaves nothing in the temporary folder:
// the child runs one and exits without the test environment's clean-up,
// as the soak does.
TEST(ReplayFolders, AProcessLeavesNothingInTheTemporaryFolder) {
  qvtest::PrivateTempDir tmp;
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        {
          Replay r{ReplayScript{}};
          r.RunUntil([] { return g_frameState == 1; }, 5);
        }
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(tmp.Left(), std::vector<std::string>{});
}

}  // namespace
