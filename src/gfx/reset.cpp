#include "gfx/reset.h"

#include "gfx/palette.h"
#include "gfx/resident_sets.h"

void ResetGfxState() {
  ResetResidentIconSteps();
  ResetPaletteState();
}
