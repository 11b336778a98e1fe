/*
 * Divides one zeroed work block into fixed regions and a second block into four planes, and
 * publishes their addresses through global pointers. AllocWorkBlocks obtains the blocks and sets
 * the plane pointers; RelocateWorkRegions must follow it to derive the region addresses from the
 * tables. FreeWorkBlocks releases both blocks and clears the pointers into them.
 */
#include "base/work_memory.h"

#include <cstdlib>
#include <cstring>

#include "base/run_home.h"


// Offsets and sizes are fixed; regions overlap where their users are never
// active at the same time.
const WorkRegion kCelBankRegions[kCelBankCount] = {
    {65536, 65534},  {131072, 65534}, {196608, 10240}, {206848, 6144},  {212992, 10752},
    {223744, 2480},  {226224, 3328},  {229552, 15360}, {244912, 5392},  {0, 32},
    {281024, 1440},  {4096, 61438},   {131072, 31000}, {110592, 20480}, {176128, 20480},
    {65536, 32400},  {32768, 32000},  {163840, 12200}, {98304, 12200},
};
// These lie back to back over the first 131072 bytes, and the 16 KB regions continue from there to
// 196608. Both share that memory with cel banks.
const WorkRegion kWork32kRegions[4] = {{0, 32768}, {32768, 32768}, {65536, 32768}, {98304, 32768}};
const WorkRegion kWork16kRegions[4] = {
    {131072, 16384}, {147456, 16384}, {163840, 16384}, {180224, 16384}};

namespace {

struct Run {
  // These two hold the blocks; the raw pointers below only point into them and go stale when a
  // block is released.
  MallocPtr<uint8_t> workMem;
  MallocPtr<uint8_t> planeBlock;
  uint8_t* planeBase[4] = {};
  uint8_t* planeVisible[4] = {};
  uint8_t* scratch = nullptr;
  uint8_t* celBankBase[kCelBankCount] = {};
  uint32_t celBankSize[kCelBankCount] = {};
  uint8_t* dataArea = nullptr;
  uint8_t* work32k[4] = {};
  uint8_t* work16k[4] = {};
};
RunHome<Run> g_run{RunLayer::kBase};

}  // namespace

MallocPtr<uint8_t>& g_workMem = g_run.workMem;
MallocPtr<uint8_t>& g_planeBlock = g_run.planeBlock;
uint8_t* (&g_planeBase)[4] = g_run.planeBase;
uint8_t* (&g_planeVisible)[4] = g_run.planeVisible;
uint8_t*& g_scratch = g_run.scratch;
uint8_t* (&g_celBankBase)[kCelBankCount] = g_run.celBankBase;
uint32_t (&g_celBankSize)[kCelBankCount] = g_run.celBankSize;
uint8_t*& g_dataArea = g_run.dataArea;
uint8_t* (&g_work32k)[4] = g_run.work32k;
uint8_t* (&g_work16k)[4] = g_run.work16k;

// Needs the work block in place, as the offsets are added without a null test.
void RelocateWorkRegions() {
  uint8_t* const work = g_workMem.get();
  g_scratch = work;
  for (size_t i = 0; i < kCelBankCount; ++i) {
    g_celBankBase[i] = work + kCelBankRegions[i].offset;
    g_celBankSize[i] = kCelBankRegions[i].size;
  }
  g_dataArea = work + kDataAreaOffset;
  for (int i = 0; i < 4; ++i) {
    g_work32k[i] = work + kWork32kRegions[i].offset;
    g_work16k[i] = work + kWork16kRegions[i].offset;
  }
}

// The cel bank sizes keep their values; only addresses are cleared.
void ClearWorkRegionPointers() {
  g_scratch = nullptr;
  g_dataArea = nullptr;
  for (auto& p : g_celBankBase) p = nullptr;
  for (auto& p : g_work32k) p = nullptr;
  for (auto& p : g_work16k) p = nullptr;
  for (auto& p : g_planeBase) p = nullptr;
  for (auto& p : g_planeVisible) p = nullptr;
}

bool AllocWorkBlocks() {
  // A block already held is kept with its contents, so a call after a failure tries only for what
  // is lacking.
  if (!g_workMem) {
    g_workMem.reset(static_cast<uint8_t*>(std::calloc(kWorkMemSize, 1)));
    if (!g_workMem) return false;
  }
  if (!g_planeBlock) {
    g_planeBlock.reset(static_cast<uint8_t*>(std::calloc(kPlaneBlockSize, 1)));
    if (!g_planeBlock) return false;
  }
  for (int i = 0; i < 4; ++i) {
    // Plane 1 starts at byte 40960 and its visible part at 44160, which is 40 rows of 80 bytes
    // further on.
    g_planeBase[i] = g_planeBlock.get() + i * kPlaneSize;
    g_planeVisible[i] = g_planeBase[i] + kPlaneVisibleOffset;
  }
  return true;
}

void FreeWorkBlocks() {
  g_workMem.reset();
  g_planeBlock.reset();
  ClearWorkRegionPointers();
}
