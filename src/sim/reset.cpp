/*
 * Delegates the whole reset to the homes created with RunLayer::kSim.
 */
#include "sim/reset.h"

#include "base/run_home.h"

void ResetSimState() { ResetRunHomes(RunLayer::kSim); }
