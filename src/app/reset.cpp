#include "app/reset.h"

#include "base/run_home.h"
#include "app/app_globals.h"
#include "app/display_mode.h"
#include "app/frame.h"
#include "app/paint_text.h"
#include "base/mouse_cells.h"
#include "base/reset.h"
#include "gfx/reset.h"
#include "scenes/reset.h"
#include "sim/reset.h"
#include "sound/reset.h"
#include "text/reset.h"
#include "ui/reset.h"

void ResetAppState() {
  ResetRunHomes(RunLayer::kApp);
  g_frameState = 0;
  g_mainHwnd = nullptr;
  g_endingSingle = 0;
  g_exitStatus = 0;
  g_cursor = kNoCursor;
  g_cursorOption = 0;
  g_captureFlag = 0;
  g_fullScreen = 0;
  ForgetLastPaint();
}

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
