/*
 * Calls each layer's own reset in turn, the shell's first; run state that no call here reaches
 * would last into the next run.
 */
#include "app/reset.h"

#include "base/run_home.h"
#include "base/mouse_cells.h"
#include "base/reset.h"
#include "gfx/reset.h"
#include "scenes/reset.h"
#include "sim/reset.h"
#include "sound/reset.h"
#include "text/reset.h"
#include "ui/reset.h"

void ResetAppState() { ResetRunHomes(RunLayer::kApp); }

void ResetAllRunState() {
  ResetAppState();
  ResetBaseState();
  ResetTextState();
  ResetSimState();
  ResetGfxState();
  ClearHeldInput();
  ResetSoundState();
  ResetUiState();
  ResetScenesState();
}
