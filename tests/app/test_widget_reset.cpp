// What widgets a run left up does not show in the next: a wait cue left
// blinking, the main window's lines left in their buffers.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/reset.h"
#include "base/input.h"
#include "base/mouse_cells.h"
#include "base/rect.h"
#include "base/surfaces.h"
#include "support/headless_env.h"
#include "text/text_groups.h"
#include "text/text_puts.h"
#include "ui/blink_cue.h"

namespace {

// The next cue saves the screen under the icon at its own place, not
// skipped as though the old cue, elsewhere, were still up.
TEST(WidgetReset, ABlinkCueLeftUpStartsAgainAtTheNextCuesPlace) {
  qvtest::ResetHeadless();
  qvtest::NewScreenSurfaces();
  ClearHeldInput();
  ASSERT_EQ(BlinkCueStep(10, 100), 0u) << "the cue waits for a click";

  ResetAllRunState();
  ASSERT_TRUE(IsRectZero(g_spriteUnion));
  EXPECT_EQ(BlinkCueStep(30, 200), 0u);
  const int32_t x = PutX(30), y = PutY(200);
  EXPECT_EQ(g_spriteUnion.left, x);
  EXPECT_EQ(g_spriteUnion.top, y);
  EXPECT_EQ(g_spriteUnion.right, x + 28);
  EXPECT_EQ(g_spriteUnion.bottom, y + 16);

  ResetAllRunState();
  g_screen->Release();
  delete g_screen;
  g_screen = nullptr;
}

// Allocating keeps a buffer already there, so a line the last run left
// would be painted again on the next run's first page.
TEST(WidgetReset, TheMainWindowsLinesStartBlank) {
  qvtest::ResetHeadless();
  MainWindowTexts(7);
  ASSERT_NE(MainWindowTexts(0), nullptr);
  std::memcpy(MainWindowTexts(0), "LAST RUN", 8);

  ResetAllRunState();
  EXPECT_EQ(MainWindowTexts(0), nullptr) << "nothing allocated until the run asks";
  MainWindowTexts(7);
  ASSERT_NE(MainWindowTexts(0), nullptr);
  EXPECT_EQ(std::string(MainWindowTexts(0)), std::string(50, ' '));
  FreeAllTextGroups();
}

}  // namespace
