#include "gfx/reset.h"

#include "base/run_home.h"
#include <cstring>

#include "gfx/cels.h"
#include "gfx/cross_fades.h"
#include "gfx/girl_picture.h"
#include "gfx/palette.h"
#include "gfx/pic_kind.h"
#include "gfx/planar_blits.h"
#include "gfx/plane_text.h"
#include "gfx/planes.h"
#include "gfx/resident_sets.h"
#include "gfx/save_buf.h"
#include "gfx/screen_fades.h"
#include "gfx/wrappers.h"

namespace {

// Every plane set and register: the plane block they pointed into may be gone.
void ResetPlaneRegisters() {
  g_drawPlanes = g_copySrcPlanes = g_copyDstPlanes = g_meshPlanes = g_activePlanes = PlaneSet{};
  g_textPlanes = PlaneSet{};
  g_copySrcPlane = g_copyDstPlane = nullptr;
  std::memset(g_planeRect, 0, sizeof g_planeRect);
  g_planeColour = 0;
  g_planeStride = 80;
  g_planeStrideMinus1 = 79;
  std::memset(g_celRect, 0, sizeof g_celRect);
  g_celCaptureSize = 0;
  g_celCaptureEnd = nullptr;
  g_celPutMode = 0;
  g_celMaskMode = 0;
  g_celListStart = g_celListEnd = g_celCursor = nullptr;
  g_celDrawMode = 0;
  g_planeSkipMask = 0;
  g_orPlaneSelect = g_andPlaneSelect = 15;
  g_dissolveMask = 0;
  g_dissolveStepDelay = 4;
  g_showSolidPage = 0;
  g_planeTextColour = 0;
  SetStoryLineMute(0);
}

}  // namespace

void ResetGfxState() {
  ResetRunHomes(RunLayer::kGfx);
  ResetResidentIconSteps();
  ResetLandscapePair();
  ResetColourFades();
  ResetScreenFades();
  ResetPlaneRegisters();
  LoadBuf(0, 1);
  for (SaveBufSlot& s : g_saveBufSlots) s = SaveBufSlot{};
  g_saveIcon = 5;
  ResetGirlPicture();
  ResetEndingReveals();
  g_eventPicMode = 0;
  g_calendarMonth = g_calendarDay = 0;
  g_girlStage = 0;
  g_stagePair = 1;
  g_celPos = CelPos{};
  g_sidePanelSlot = g_festivalPicIndex = g_facePicIndex = g_endingPicIndex = g_layeredSceneVariant = 0;
  ForgetSeasonFades();
  ResetPaletteState();
}
