#include "gfx/reset.h"

#include "gfx/resident_sets.h"

void ResetGfxState() {
  ResetResidentIconSteps();
}
