#include "text/reset.h"

#include "base/run_home.h"
#include "text/text_groups.h"
#include "text/text_helpers.h"
#include "text/text_puts.h"
#include "text/text_slots.h"

void ResetTextState() {
  ResetRunHomes(RunLayer::kText);
  ResetTextHelperSteps();
  ResetTextSlots();
  ResetStaffRoll();
  ResetBoxedFields();
  g_putRings = PutRings{};
  g_itemPageLayoutMode = 0;
  g_mainWinOrigin = MainWinOrigin{};
  g_pauseSkip = 0;
  SLSelectMenu(nullptr, nullptr, 2);
}
