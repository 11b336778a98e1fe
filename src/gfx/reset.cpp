#include "gfx/reset.h"

#include "base/run_home.h"
#include "gfx/palette.h"

void ResetGfxState() {
  const auto palette = HoldPalette();  // the tick thread reads it
  ResetRunHomes(RunLayer::kGfx);
}
