/*
 * Resets the state that UI code keeps in kUi run homes.
 */
#include "ui/reset.h"

#include "base/run_home.h"

void ResetUiState() { ResetRunHomes(RunLayer::kUi); }
