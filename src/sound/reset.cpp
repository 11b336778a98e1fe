#include "sound/reset.h"

#include "base/run_home.h"

// The worker thread keeps its own state under its lock; the values here
// belong to the game's thread alone.
void ResetSoundState() { ResetRunHomes(RunLayer::kSound); }
