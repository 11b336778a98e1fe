/*
 * Resets run state by layer, so a home made with RunLayer::kText needs no entry here.
 */
#include "text/reset.h"

#include "base/run_home.h"

void ResetTextState() { ResetRunHomes(RunLayer::kText); }
