#include <gtest/gtest.h>

#include "base/timer.h"
#include "gfx/pic_kind.h"
#include "scenes/month_fixture.h"
#include "scenes/start/prologue.h"
#include "support/headless_env.h"

namespace {

class Prologue : public monthtest::MonthFixture {};

// The two pulsing fades of the pages each run on their own effect slot,
// stepped as the frame dispatcher steps them in the prologue's state:
// page 2's fade (kind 97) on slot 0, the last page's (kind 22) on slot 1.
// A slot set for a fade that was never loaded reports on every frame.
TEST_F(Prologue, EachPulsingFadeRunsOnItsOwnSlot) {
  bool slot0 = false, slot1 = false;
  ASSERT_TRUE(Run([&] {
    qvtest::Clock().AdvanceMs(15);  // the fades' time gates follow the clock
    if (GetEffectSlot(0)) {
      slot0 = true;
      LoadPicKind(4, 0, 0, 0, 97);
    } else if (GetEffectSlot(1)) {
      slot1 = true;
      LoadPicKind(2, 0, 0, 0, 22);
    }
    return RunPrologue();
  }));
  EXPECT_TRUE(slot0);
  EXPECT_TRUE(slot1);
  EXPECT_EQ(GetEffectSlot(1), 0);  // the last fade ended and cleared its slot
  // TearDown fails on any message box, such as "ColChgOp5 未LOAD".
}

}  // namespace
