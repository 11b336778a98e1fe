/*
 * Sends the scenes' kept run state back to its start.
 */
#include "scenes/reset.h"

#include "base/run_home.h"

void ResetGameScenes() { ResetRunHomes(RunLayer::kGameScenes); }

void ResetScenesState() {
  ResetRunHomes(RunLayer::kScenes);
  ResetGameScenes();
}
