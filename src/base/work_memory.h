// The 512 KB work memory and its fixed regions, and the plane block.
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/malloc_ptr.h"

constexpr size_t kWorkMemSize = 0x80000;
constexpr size_t kPlaneBlockSize = 0x28000;
constexpr size_t kPlaneSize = 40960;       // 80 bytes x 512 rows
constexpr size_t kPlaneVisibleOffset = 3200;
constexpr size_t kScratchSize = 65534;
constexpr size_t kCelBankCount = 19;
constexpr size_t kDataAreaOffset = 250304;
constexpr size_t kDataAreaSize = 30720;

struct WorkRegion {
  uint32_t offset;
  uint32_t size;
};
extern const WorkRegion kCelBankRegions[kCelBankCount];
extern const WorkRegion kWork32kRegions[4];
extern const WorkRegion kWork16kRegions[4];

extern MallocPtr<uint8_t>& g_workMem;
extern MallocPtr<uint8_t>& g_planeBlock;
extern uint8_t* (&g_planeBase)[4];
extern uint8_t* (&g_planeVisible)[4];

// Region addresses, valid after AllocWork.
extern uint8_t*& g_scratch;
extern uint8_t* (&g_celBankBase)[kCelBankCount];
extern uint32_t (&g_celBankSize)[kCelBankCount];
extern uint8_t*& g_dataArea;
extern uint8_t* (&g_work32k)[4];
extern uint8_t* (&g_work16k)[4];

// The two blocks and the plane pointers (false when memory is short), the
// region addresses, and the release of both blocks. The shell's AllocWork
// and FreeAll run these around the other areas' setup and release.
bool AllocWorkBlocks();
void RelocateWorkRegions();
void ClearWorkRegionPointers();
void FreeWorkBlocks();
