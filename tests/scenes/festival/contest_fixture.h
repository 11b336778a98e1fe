// The beauty contest on the headless backend: the daughter selected and
// the contest run through its menus, clicking whenever it waits.
#pragma once

#include <cstdint>
#include <functional>
#include <numeric>
#include <string>

#include "scenes/festival/contest.h"
#include "scenes/festival/contest_votes.h"
#include "scenes/reset.h"
#include "scenes/scene_fixture.h"
#include "sim/traits.h"
#include "sound/sound.h"

namespace festivaltest {

class ContestScene : public SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    SelectPerson(PersonIndex(0));
    g_soundInitPending = 1;
    TickInPumpedWaits();
  }
  void TearDown() override {
    ResetGameScenes();
    g_soundInitPending = 0;
    SceneFixture::TearDown();
  }

  // Runs step, pointing at item pick(first item) of every menu that comes
  // up and clicking whenever it stalls; true when it ended.
  static bool RunContest(const std::function<uint32_t()>& step,
                         const std::function<int(const std::string&)>& pick,
                         uint32_t ticks = 40000) {
    return RunClicking(
        [&] {
          if (g_menuItems.count > 0) {
            g_mouseX = (g_menuPlace.x + 2) * 8;
            g_mouseY = g_menuPlace.y + 16 + 18 * pick(MenuItem(0)) + 9;
          }
          return step();
        },
        ticks);
  }
  static uint16_t Reputation(uint16_t rec) { return StatOf(rec, kReputation); }
  static uint32_t Sum(uint16_t category) {
    return std::accumulate(g_contestVotes[category], g_contestVotes[category] + kContestSlots, 0u);
  }
};

}  // namespace festivaltest
