#include "gfx/reset.h"

#include "base/run_home.h"
#include "gfx/archive.h"
#include "gfx/cross_fades.h"
#include "gfx/girl_picture.h"
#include "gfx/palette.h"
#include "gfx/resident_sets.h"
#include "gfx/save_buf.h"

void ResetGfxState() {
  // What a game cut short still holds goes before the homes forget it.
  LoadBuf(0, 1);
  ReleaseResidentIcons();
  ReleaseResidentSets();
  ReleaseColourFades();
  ReleaseGirlPicture();
  ReleaseEndingReveals();
  for (DIBCLASS*& p : g_workPic) delete p;
  const auto palette = HoldPalette();  // the tick thread reads it
  ResetRunHomes(RunLayer::kGfx);
}
