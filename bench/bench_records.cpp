// A year of the records' daily upkeep on the sample image: the stat commit,
// level check and stamina copy of every record each day, and the month-end
// growth and drift. Reported per simulated day.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "base/work_memory.h"
#include "image_content.h"
#include "sim/calendar.h"
#include "sim/data_area.h"
#include "sim/random.h"
#include "sim/records.h"
#include "sim/traits.h"

namespace {

void BM_RecordsYear(benchmark::State& state) {
  std::vector<uint8_t> image;
  if (!sampledata::BuildWindow1(image)) {
    state.SkipWithError("sample image does not build");
    return;
  }
  std::vector<uint8_t> area(kDataAreaSize);
  g_dataArea = area.data();
  for (auto _ : state) {
    state.PauseTiming();
    std::memcpy(area.data() + kImageOffset, image.data(), image.size());
    RandomReset();
    if (ParseDataArea() != 0) {
      state.SkipWithError("sample image does not parse");
      return;
    }
    state.ResumeTiming();
    for (int day = 0; day < 365; ++day) {
      uint16_t month = g_calendar.month;
      AdvanceCurrentDateQuiet();
      for (uint32_t i = 0; i < g_personCount; ++i) {
        uint16_t rec = GetPersonRecord(PersonIndex(i));
        CopyStatsW2ToW1(rec);
        CheckLevel(rec);
        RefreshStaminaCopy(rec);
      }
      if (g_calendar.month == month) continue;
      for (uint32_t i = 0; i < g_personCount; ++i) {
        uint16_t rec = GetPersonRecord(PersonIndex(i));
        MonthlyBodyGrowth(rec);
        MonthlyStatDrift(rec);
        CheckLevel(rec);
      }
    }
    benchmark::DoNotOptimize(area.data());
  }
  state.SetItemsProcessed(state.iterations() * 365);
  g_dataArea = nullptr;
}
BENCHMARK(BM_RecordsYear)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
