/*
 * Hands out the game's work memory as fixed regions of one block, with a second block for the four
 * planes. AllocWork gets both blocks, sets the plane pointers, loads the resident sets and only
 * then sets the region pointers. FreeAll releases the holders first, then the blocks, and nulls
 * the pointers, so a later AllocWork starts with fresh blocks.
 */
#include "app/work_memory.h"

#include <cstdlib>
#include <cstring>

#include "app/callees.h"
#include "gfx/cross_fades.h"
#include "gfx/girl_picture.h"
#include "gfx/resident_sets.h"
#include "gfx/screen_fades.h"
#include "ui/boxed_fields.h"
#include "app/save_buf.h"
#include "ui/text_groups.h"

// Offsets and sizes are fixed; regions overlap where their users are never
// active at the same time.
const WorkRegion kCelBankRegions[kCelBankCount] = {
    {65536, 65534},  {131072, 65534}, {196608, 10240}, {206848, 6144},  {212992, 10752},
    {223744, 2480},  {226224, 3328},  {229552, 15360}, {244912, 5392},  {0, 32},
    {281024, 1440},  {4096, 61438},   {131072, 31000}, {110592, 20480}, {176128, 20480},
    {65536, 32400},  {32768, 32000},  {163840, 12200}, {98304, 12200},
};
// Back to back from 0 to 131071, where the 16K blocks take over up to 196607. The two tables never
// overlap each other, but both lie over cel banks: block 2 here starts at 65536, as bank 0 does.
const WorkRegion kWork32kRegions[4] = {{0, 32768}, {32768, 32768}, {65536, 32768}, {98304, 32768}};
const WorkRegion kWork16kRegions[4] = {
    {131072, 16384}, {147456, 16384}, {163840, 16384}, {180224, 16384}};

// Only g_workMem and g_planeBlock own memory; the pointers below lead into them and must not be
// freed.
uint8_t* g_workMem = nullptr;
uint8_t* g_planeBlock = nullptr;
uint8_t* g_planeBase[4] = {};
uint8_t* g_planeVisible[4] = {};
uint8_t* g_scratch = nullptr;
uint8_t* g_celBankBase[kCelBankCount] = {};
uint32_t g_celBankSize[kCelBankCount] = {};
uint8_t* g_dataArea = nullptr;
uint8_t* g_work32k[4] = {};
uint8_t* g_work16k[4] = {};

namespace {

void Relocate() {
  g_scratch = g_workMem;
  for (size_t i = 0; i < kCelBankCount; ++i) {
    g_celBankBase[i] = g_workMem + kCelBankRegions[i].offset;
    g_celBankSize[i] = kCelBankRegions[i].size;
  }
  g_dataArea = g_workMem + kDataAreaOffset;
  for (int i = 0; i < 4; ++i) {
    g_work32k[i] = g_workMem + kWork32kRegions[i].offset;
    g_work16k[i] = g_workMem + kWork16kRegions[i].offset;
  }
}

void ClearRegionPointers() {
  g_scratch = nullptr;
  g_dataArea = nullptr;
  for (auto& p : g_celBankBase) p = nullptr;
  for (auto& p : g_work32k) p = nullptr;
  for (auto& p : g_work16k) p = nullptr;
  for (auto& p : g_planeBase) p = nullptr;
  for (auto& p : g_planeVisible) p = nullptr;
}

}  // namespace

void ResetPlaneSets() { ResetPlaneSetPointers(); }

bool AllocWork() {
  // A block that is already there is kept, so a call after a failed second allocation retries only
  // that one.
  if (!g_workMem) {
    g_workMem = static_cast<uint8_t*>(std::calloc(kWorkMemSize, 1));
    if (!g_workMem) return false;
  }
  if (!g_planeBlock) {
    g_planeBlock = static_cast<uint8_t*>(std::calloc(kPlaneBlockSize, 1));
    if (!g_planeBlock) return false;
  }
  for (int i = 0; i < 4; ++i) {
    g_planeBase[i] = g_planeBlock + i * kPlaneSize;
    g_planeVisible[i] = g_planeBase[i] + kPlaneVisibleOffset;
  }
  ResetPlaneSets();
  // The resident sets that stay for the whole run.
  MCAll(0, 0, 0, 1);
  MemoriAll(0, 0, 1);
  MNAll(0, 0, 0, 0, 1);
  Relocate();
  // calloc cleared only a fresh block; a kept one may still hold old bytes here.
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
  // Nulling matters as much as freeing: AllocWork takes a non-null pointer for a live block.
  std::free(g_workMem);
  g_workMem = nullptr;
  std::free(g_planeBlock);
  g_planeBlock = nullptr;
  ClearRegionPointers();
}
