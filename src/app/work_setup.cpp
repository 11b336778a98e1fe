#include "app/work_setup.h"

#include <cstring>

#include "base/work_memory.h"
#include "gfx/archive.h"
#include "gfx/cross_fades.h"
#include "gfx/girl_picture.h"
#include "gfx/pic_kind.h"
#include "gfx/planes.h"
#include "gfx/resident_sets.h"
#include "gfx/save_buf.h"
#include "text/text_groups.h"
#include "ui/wait_icon.h"

bool AllocWork() {
  if (!AllocWorkBlocks()) return false;
  ResetPlaneSets();
  // The resident sets that stay for the whole run.
  MCAll(0, 0, 0, 1);
  MemoriAll(0, 0, 1);
  MNAll(0, 0, 0, 0, 1);
  RelocateWorkRegions();
  std::memset(g_scratch, 0, kScratchSize);
  PointTextPlanes();
  return true;
}

// Each holder is released by its own free mode; one that holds nothing
// ignores the call, so a second FreeAll is harmless.
void FreeAll() {
  MushaAll(0, 0, 0, 4, 0);
  MCAll(0, 0, 0, 2);
  MemoriAll(0, 0, 2);
  MNAll(0, 0, 0, 0, 2);
  GirlClothAll(0, 2, 0);
  LoadPicKind(3, 0, 0, 0, 22);
  FreeAllTextGroups();
  EndPicAll(0, 0, 0, 800, 600, 3);
  LoadBuf(0, 1);
  ColChgOp2(2);
  FreeBirthCalender();
  WaitIconAll(0, 0, 4);
  ColChgNf(1);
  ColChgOp5(3);
  ColChgNf2(1);
  SLIconAll(0, 0, 0, 2);
  GirlBackBuf(2);
  FontTileMixWhite(1);
  FreeWorkPictures();
  FreeWorkBlocks();
}
