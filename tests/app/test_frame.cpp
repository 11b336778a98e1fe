/*
 * Drives RunFrame through its states with stub callees in place of the scenes, menus and effects.
 * A test sets g_frameState and the scripted answers, calls RunFrame once per frame, then compares
 * g_calls, the ordered record of what was called, and the state that follows. Effect slots come
 * first: while a set slot's effect answers nonzero, the frame stops there. The stubs, their
 * answers and the game's own globals are shared by all tests, so the fixture sets them up again
 * before each one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app_globals.h"
#include "app/frame.h"
#include "app/work_setup.h"
#include "base/input.h"
#include "base/timer.h"
#include "base/work_memory.h"
#include "sampledata.h"
#include "support/headless_env.h"
#include "scenes/month/game_cycle.h"
#include "scenes/status/save_load.h"
#include "ui/ending_text.h"
#include "ui/menus.h"
#include "ui/name_entry.h"

namespace {

// Stub callees that record their calls and answer from scripts.
std::vector<std::string> g_calls;
// Used up from the front. An empty list means that the menu is still open, and 0xFFFF stands for a
// cancelled one.
std::vector<uint32_t> g_menuAnswers;  // one per finished menu
uint32_t g_titleResult = 0, g_cycleResult = 0, g_endingResult = 1;
// The answer of the effect stubs: nonzero says that the effect is still running and the frame must
// wait for it.
uint8_t g_effectRunning = 0;

uint32_t StubTitle() { g_calls.push_back("title"); return g_titleResult; }
uint32_t StubPrologue() { g_calls.push_back("prologue"); return 1; }
uint32_t StubBuild() { g_calls.push_back("build"); return 1; }
uint32_t StubCycle() { g_calls.push_back("cycle"); return g_cycleResult; }
// Returning 0 keeps the menu open for another frame; returning 1 says that the choice is in
// g_menuResult, so the result is stored first.
uint32_t StubMenu(const char*) {
  g_calls.push_back("menu");
  if (g_menuAnswers.empty()) return 0;
  g_menuResult = static_cast<uint16_t>(g_menuAnswers.front());
  g_menuAnswers.erase(g_menuAnswers.begin());
  return 1;
}
// Records the globals as they are at the moment of the call, so "ending23/4" proves that the tier
// had changed before ending 23 was played.
uint32_t StubEnding(uint32_t a) {
  g_calls.push_back("ending" + std::to_string(g_endingIndex) + "/" + std::to_string(g_endingTier));
  return g_endingResult;
}
uint8_t StubFadeOut(uint8_t m) { g_calls.push_back("fadeout" + std::to_string(m)); return g_effectRunning; }
uint8_t StubFadeIn(uint8_t m) { g_calls.push_back("fadein" + std::to_string(m)); return g_effectRunning; }
uint8_t StubCloth(uint32_t, int16_t, uint8_t) { g_calls.push_back("cloth"); return g_effectRunning; }
// Of the arguments only m is recorded, since it tells the two uses apart: slot 3 gives musha6 and
// slot 4 musha7.
uint8_t StubMusha(uint16_t, uint16_t, uint16_t, int16_t m, uint8_t) {
  g_calls.push_back("musha" + std::to_string(m));
  return g_effectRunning;
}
uint8_t StubEndPic(uint32_t, int32_t, int32_t, int32_t, int32_t, uint8_t) {
  g_calls.push_back("endpic");
  return g_effectRunning;
}
uint8_t StubDim() { g_calls.push_back("dim"); return g_effectRunning; }
void StubKind(uint16_t a, uint16_t, uint16_t, uint16_t, uint32_t kind) {
  g_calls.push_back("kind" + std::to_string(kind) + ":" + std::to_string(a));
}

class FrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qvtest::ResetHeadless();
    // The callees are filled in by position, so this list must keep the field order of the
    // structure.
    g_frameCallees = {StubTitle, StubPrologue, StubBuild, StubCycle, StubMenu, StubEnding,
                      StubFadeOut, StubFadeIn, StubCloth, StubMusha, StubEndPic, StubDim, StubKind};
    g_calls.clear();
    g_menuAnswers.clear();
    g_titleResult = g_cycleResult = 0;
    g_endingResult = 1;
    g_effectRunning = 0;
    // Slots 0 to 8 are the ones these tests set; one left over from an earlier test would hold
    // back the next test's frames.
    for (int i = 0; i < 9; ++i) SetEffectSlot(0, static_cast<uint32_t>(i));
    g_quitting = 0;
    g_flowCommand = '0';
    g_skipSetup = 0;
    g_leftButton = g_rightButton = 0;
  }
  // Puts the real callees back, as the table is global and other tests in the program may run
  // frames too.
  void TearDown() override { g_frameCallees = DefaultFrameCallees(); }
};

TEST_F(FrameTest, TitleLeadsToPrologueOrStraightToTheMainScreen) {
  struct Case {
    uint32_t title;
    uint16_t skip;
    // Title answer 0 stays in state 1, 1 goes to the prologue in state 2, and 2 goes to state 3. A
    // set skip turns answer 1 into state 3 as well and is then cleared.
    uint32_t next;
  } cases[] = {{0, 0, 1}, {1, 0, 2}, {2, 0, 3}, {1, 1, 3}, {2, 1, 3}};
  for (const auto& c : cases) {
    g_frameState = 1;
    g_titleResult = c.title;
    g_skipSetup = c.skip;
    RunFrame(nullptr);
    EXPECT_EQ(g_frameState, c.next) << c.title << "/" << c.skip;
    if (c.title == 1 && c.skip) {
      EXPECT_EQ(g_skipSetup, 0);  // the shortcut is used once
    }
  }
  // A running fade-out holds the title back.
  g_frameState = 1;
  SetEffectSlot(1, 8);
  g_effectRunning = 1;
  g_calls.clear();
  RunFrame(nullptr);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"fadeout1"}));
}

TEST_F(FrameTest, StateThreeRunsStateFourInTheSameCall) {
  g_frameState = 3;
  RunFrame(nullptr);
  // No effect slot is set, so the one call passes from state 3 through the build and ends in state
  // 5, with no frame lost between.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"build"}));
  EXPECT_EQ(g_frameState, 5u);
}

TEST_F(FrameTest, PrologueCrossFades) {
  g_frameState = 2;
  SetEffectSlot(1, 0);
  SetEffectSlot(1, 1);
  RunFrame(nullptr);
  // With slots 0 and 1 both set the frame asks for kind 97 with 4; once slot 0 is cleared it asks
  // for kind 22 with 2. Either way the prologue still runs in the same call.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"kind97:4", "prologue"}));
  g_frameState = 2;
  SetEffectSlot(0, 0);
  g_calls.clear();
  RunFrame(nullptr);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"kind22:2", "prologue"}));
}

TEST_F(FrameTest, EffectSlotsRunInTheirOrderBeforeTheCycle) {
  const uint32_t slots[] = {6, 5, 4, 3, 2, 7, 8};  // set in reverse of the order
  // Pairs with slots by index: slot 6 is dim, slot 8 is fadeout1.
  const char* runs[] = {"dim", "endpic", "musha7", "musha6", "cloth", "fadein1", "fadeout1"};
  for (uint32_t s : slots) SetEffectSlot(1, s);
  g_effectRunning = 1;
  // All seven slots start set and running. Each round only the foremost effect may run, and
  // clearing its slot uncovers the next: fadeout1, fadein1, cloth, musha6, musha7, endpic, dim.
  for (int i = 6; i >= 0; --i) {
    g_frameState = 5;
    g_calls.clear();
    RunFrame(nullptr);
    EXPECT_EQ(g_calls, (std::vector<std::string>{runs[i]})) << i;
    SetEffectSlot(0, slots[i]);
  }
  // An effect that finishes lets the cycle run in the same call.
  g_effectRunning = 0;
  SetEffectSlot(1, 3);
  g_frameState = 5;
  g_calls.clear();
  g_cycleResult = 1;
  RunFrame(nullptr);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"musha6", "cycle"}));
  EXPECT_EQ(g_frameState, 6u);
}

TEST_F(FrameTest, StateSixWaitsForAButtonThenReloads) {
  std::string root = qvtest::MakeTempDir("reload");
  ASSERT_TRUE(sampledata::MakeFolders(root));
  ASSERT_TRUE(sampledata::WriteDataImage(root));
  g_baseDir = root;
  ASSERT_TRUE(AllocWork());
  g_frameState = 6;
  // Set beforehand so that the check for 0 below shows that the reload cleared it.
  g_gameLoaded = 1;
  // No button is down yet, so this frame has to leave the state alone.
  RunFrame(nullptr);
  EXPECT_EQ(g_frameState, 6u);
  RestartTimer20();  // as the ending leaves it
  g_rightButton = 1;
  RunFrame(nullptr);
  EXPECT_EQ(g_frameState, 1u);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"fadeout3"}));
  EXPECT_EQ(qvtest::Clock().PeriodMs(), 15u);  // whatever the ending left
  EXPECT_EQ(g_gameLoaded, 0);
  EXPECT_EQ(g_quitting.load(), 0);

  // Without the new-game data the game ends instead of running on.
  g_baseDir = qvtest::MakeTempDir("empty");
  g_frameState = 6;
  RunFrame(nullptr);
  EXPECT_EQ(g_quitting.load(), 1);
  EXPECT_TRUE(qvtest::Host().quitPosted);
  StopFrameTimer();
  // Matches AllocWork above; the timer is stopped first, so it does not outlive the test.
  FreeAll();
  g_baseDir.clear();
}

TEST_F(FrameTest, FlowCommandTwoAbandonsTheCycle) {
  g_frameState = 5;
  g_flowCommand = '2';
  // The command is used up and state 12 shows its menu in the same call, without the cycle being
  // run. The menu has no scripted answer, so the state stays 12.
  RunFrame(nullptr);
  EXPECT_EQ(g_flowCommand, '0');
  EXPECT_EQ(g_calls, (std::vector<std::string>{"menu"}));
  EXPECT_EQ(g_frameState, 12u);
}

TEST_F(FrameTest, EndingViewerSingleChoice) {
  g_frameState = 12;
  g_menuAnswers = {0xFFFF, 0, 0xFFFF, 1, 6};  // start cancelled, single, tier cancelled, tier 2, 7th
  // Tier 1 holds endings 1 and 2, and tiers 2 to 5 hold seven each, so the seventh entry of tier 2
  // is 3 + 6 = 9. The cancelled tier menu simply opens again, as the next answer is taken for a
  // tier.
  for (int i = 0; i < 5; ++i) RunFrame(nullptr);
  EXPECT_EQ(g_frameState, 15u);
  EXPECT_EQ(g_endingTier, 2);
  EXPECT_EQ(g_endingIndex, 9);
  RunFrame(nullptr);
  EXPECT_EQ(g_calls.back(), "ending9/2");
  EXPECT_EQ(g_frameState, 13u);  // single mode goes back to the tier menu
  // Entries 0 to 6 of tier 5 are its seven endings, so 7 is the line after them and leads back
  // without playing anything.
  g_menuAnswers = {4, 7};         // tier 5, "返回"
  RunFrame(nullptr);
  RunFrame(nullptr);
  EXPECT_EQ(g_frameState, 13u);
  g_menuAnswers = {4, 0};
  RunFrame(nullptr);
  RunFrame(nullptr);
  // Entry 0 of tier 5 is its lowest ending: 30 - 6 = 24.
  EXPECT_EQ(g_endingIndex, 24);
  RunFrame(nullptr);  // plays it, back to the tier menu
  g_menuAnswers = {0, 0xFFFF};  // tier 1, cancelled: back to the tier menu
  RunFrame(nullptr);
  RunFrame(nullptr);
  EXPECT_EQ(g_frameState, 13u);
}

TEST_F(FrameTest, ContinuousShowPlaysThirtyDownToOne) {
  g_frameState = 12;
  g_menuAnswers = {1};
  RunFrame(nullptr);
  EXPECT_EQ(g_frameState, 15u);
  EXPECT_EQ(g_endingSingle, 0);
  g_calls.clear();
  // The ending stub answers 1 at once and no effect is set, so each frame plays exactly one
  // ending: four tiers of seven and one of two make 30.
  for (int i = 0; i < 30; ++i) RunFrame(nullptr);
  EXPECT_EQ(g_frameState, 16u);
  ASSERT_EQ(g_calls.size(), 30u);
  EXPECT_EQ(g_calls[0], "ending30/5");
  EXPECT_EQ(g_calls[6], "ending24/5");
  EXPECT_EQ(g_calls[7], "ending23/4");  // the tier changes before 23 plays
  EXPECT_EQ(g_calls[14], "ending16/3");
  EXPECT_EQ(g_calls[21], "ending9/2");
  EXPECT_EQ(g_calls[28], "ending2/1");
  EXPECT_EQ(g_calls[29], "ending1/1");
  RunFrame(nullptr);  // state 16 does nothing
  EXPECT_EQ(g_calls.size(), 30u);
}

// The viewer's picture reveals while effect slot 5 is set, and the viewer
// waits for it; each ending leaves the 15 ms tick behind it.
TEST_F(FrameTest, EndingViewerStepsItsPictureAndRestoresTheTick) {
  g_frameState = 15;
  g_endingSingle = 1;
  g_endingIndex = 5;
  g_endingTier = 2;
  SetEffectSlot(1, 5);
  g_effectRunning = 1;
  // While the picture effect is running the ending is not called and the state stays 15.
  RunFrame(nullptr);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"endpic"}));
  EXPECT_EQ(g_frameState, 15u);
  g_effectRunning = 0;
  SetEffectSlot(0, 5);
  RestartTimer20();
  RunFrame(nullptr);
  EXPECT_EQ(g_calls.back(), "ending5/2");
  EXPECT_EQ(g_frameState, 13u);
  EXPECT_EQ(qvtest::Clock().PeriodMs(), 15u);
  StopFrameTimer();
}

TEST_F(FrameTest, CtrlVFlipsTheSoundSwitchOncePerPress) {
  // State 16 does no work of its own, which leaves only the key handling to be seen.
  g_frameState = 16;
  g_noSound = 0;
  g_ctrlDown = 1;
  g_vDown = 1;
  RunFrame(nullptr);
  EXPECT_EQ(g_noSound, 1);
  // The frame clears Ctrl when it flips the switch; that is what stops a held V from flipping it
  // again on the next frame.
  EXPECT_EQ(g_ctrlDown, 0);
  g_vDown = 1;  // V repeats while held, Ctrl does not
  RunFrame(nullptr);
  EXPECT_EQ(g_noSound, 1);
  // V is not set again here: the frame that saw V without Ctrl left it set, so pressing Ctrl alone
  // completes the pair.
  g_ctrlDown = 1;
  RunFrame(nullptr);
  EXPECT_EQ(g_noSound, 0);
}

TEST_F(FrameTest, NothingRunsAfterAConfirmedClose) {
  g_frameState = 5;
  // The quit flag is looked at before the state, so even state 5, which would run the cycle, calls
  // nothing.
  g_quitting = 1;
  RunFrame(nullptr);
  EXPECT_TRUE(g_calls.empty());
  g_quitting = 0;
}

}  // namespace
