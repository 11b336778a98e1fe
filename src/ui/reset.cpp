#include "ui/reset.h"

#include "base/run_home.h"
#include "ui/wait_icon.h"

void ResetUiState() {
  WaitIconAll(0, 0, 4);  // the icon's picture goes before its home forgets it
  ResetRunHomes(RunLayer::kUi);
}
