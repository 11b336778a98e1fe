#include "gfx/reset.h"

#include "gfx/cross_fades.h"
#include "gfx/palette.h"
#include "gfx/planar_blits.h"
#include "gfx/planes.h"
#include "gfx/resident_sets.h"

void ResetGfxState() {
  ResetResidentIconSteps();
  LandScapeMix(0, 0, 254, 0);  // no landscape pair: its redraw draws nothing
  ForgetSeasonFades();
  ResetColourPulses();
  g_showSolidPage = 0;
  g_textPlanes = PlaneSet{};  // the plane block they pointed into may be gone
  ResetPaletteState();
}
