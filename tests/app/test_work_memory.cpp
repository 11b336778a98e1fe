/*
 * Checks how the one work memory block is laid out: where the data area, the cel banks and the
 * work buffers start, and that release clears the pointers.
 */
#include <gtest/gtest.h>

#include "app/work_setup.h"
#include "base/work_memory.h"

namespace {

TEST(WorkMemory, RegionsAndRelease) {
  ASSERT_TRUE(AllocWork());
  ASSERT_NE(g_workMem.get(), nullptr);
  for (size_t i = 0; i < kScratchSize; ++i) ASSERT_EQ(g_scratch[i], 0) << i;
  EXPECT_EQ(g_scratch, g_workMem.get());
  EXPECT_EQ(g_dataArea - g_workMem.get(), 250304);
  // A data image at offset 256 of the area ends before cel bank 10.
  EXPECT_LE(kDataAreaOffset + 256 + 29690, kCelBankRegions[10].offset);
  // The data area ends exactly where bank 10 starts: 281024 - 250304 = 30720 bytes.
  EXPECT_EQ(kDataAreaOffset + kDataAreaSize, kCelBankRegions[10].offset);
  // Some regions overlap: banks 1 and 12 both start at 131072, as does g_work16k[0], and bank 9
  // lies on the scratch area at 0, so filling one overwrites the other.
  struct Bank {
    int index;
    uint32_t offset, size;
  } banks[] = {{0, 65536, 65534}, {1, 131072, 65534}, {9, 0, 32}, {10, 281024, 1440},
               {11, 4096, 61438}, {12, 131072, 31000}, {18, 98304, 12200}};
  for (const auto& b : banks) {
    EXPECT_EQ(g_celBankBase[b.index] - g_workMem.get(), b.offset) << b.index;
    EXPECT_EQ(g_celBankSize[b.index], b.size) << b.index;
  }
  for (size_t i = 0; i < kCelBankCount; ++i)
    EXPECT_LE(kCelBankRegions[i].offset + kCelBankRegions[i].size, kWorkMemSize) << i;
  EXPECT_EQ(g_work32k[3] - g_workMem.get(), 98304);
  EXPECT_EQ(g_work16k[0] - g_workMem.get(), 131072);
  EXPECT_EQ(g_planeBase[1] - g_planeBase[0], 40960);
  EXPECT_EQ(g_planeVisible[2] - g_planeBase[2], 3200);
  FreeAll();
  EXPECT_EQ(g_workMem.get(), nullptr);
  EXPECT_EQ(g_dataArea, nullptr);
  FreeAll();  // a second release is a no-op
  EXPECT_EQ(g_planeBlock.get(), nullptr);
}

}  // namespace
