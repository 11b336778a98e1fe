// Saved games are outside input: a crafted file goes through the load path
// and must be refused, leaving the running game as it was, or, once
// accepted, keep every routine inside the data area. Odd-sized inputs are
// raw files (after a selector byte: bit 0 pads or cuts them to an image's
// size); even-sized ones are patches (offset, byte) to the sample image,
// which reach the checks past the header.
#include <cstddef>
#include <cstdint>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/work_memory.h"
#include "fuzz_support.h"
#include "image_content.h"
#include "sim/calendar.h"
#include "sim/data_area.h"
#include "sim/random.h"
#include "sim/records.h"
#include "sim/row_lists.h"
#include "sim/stat_engine.h"
#include "sim/traits.h"

namespace {

void Exercise() {
  for (uint32_t i = 0; i < g_personCount; ++i) {
    uint16_t rec = GetPersonRecord(PersonIndex(i));
    SelectOpponent(PersonIndex(i));
    ListCarriedItems(rec);
    ResolveCandidateRows();
    ScanCandidateList(0);
    SpellsToMenu(rec);
    uint16_t row = 0;
    for (uint32_t slot = 0; slot < 3; ++slot) GetEquippedItem(rec, slot, g_itemRowTable, &row);
    UnequipItem(rec, 0, g_itemRowTable, 0, RecWord(rec, kRecStatRows), RecWord(rec, kRecParamRows));
    uint16_t kind = 0, age = 0;
    MonthlyConditionCheck(rec, &kind);
    MonthlyBodyGrowth(rec);
    MonthlyStatDrift(rec);
    BirthdayAgeUp(rec, g_dataDir, &age);
    uint16_t d[6];
    BattleDamages(g_daughter, rec, &d[0], &d[1], &d[2], &d[3], &d[4], &d[5]);
  }
  for (uint32_t kind = 0; kind < kActivityKindCount; ++kind) {
    ListActivityRows(kind, 20);
    for (uint16_t i = 0; i < g_candCount; ++i)
      ApplyActivityEffect(g_daughter, g_candRow[i], g_statRows, g_paramRows);
  }
  for (uint32_t w = 0; w < 130; ++w) (void)GetStateText(w);
  for (int day = 0; day < 3; ++day) AdvanceCurrentDateQuiet();
  uint16_t cells = Peek16(g_gridDir);
  AddDaysToDateAt(Peek16(cells), 10);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool once = (FuzzInstallHeadless(), true);
  static std::vector<uint8_t> sample = [] {
    std::vector<uint8_t> image;
    sampledata::BuildWindow1(image);
    return image;
  }();
  static std::vector<uint8_t> area(kDataAreaSize);
  static const std::string path =
      (std::filesystem::temp_directory_path() / ("fuzz_save_" + std::to_string(::getpid()) + ".QZT"))
          .string();
  static const bool removeAtExit = (std::atexit([] { std::remove(path.c_str()); }), true);
  (void)once;
  (void)removeAtExit;
  std::vector<uint8_t> file;
  if (size % 2) {
    file.assign(data + 1, data + size);
    if (data[0] & 1) file.resize(kImageSize);
  } else {
    file = sample;
    for (size_t i = 0; i + 2 <= size; i += 2) {
      // Patches land in the first part of the image, where tables and records lie.
      uint32_t at = (static_cast<uint32_t>(data[i]) * 131 + i * 7) % 8192;
      file[at] = data[i + 1];
    }
  }
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));

  // A game in progress, which a refused file must leave alone.
  g_dataArea = area.data();
  std::memset(area.data(), 0, area.size());
  std::memcpy(area.data() + kImageOffset, sample.data(), sample.size());
  SetEventMemory();
  if (ParseDataArea() != 0) __builtin_trap();
  const std::vector<uint8_t> before = area;
  const uint16_t header = g_dataHeader, persons = g_personCount;
  RandomReset();
  if (LoadSaveAndParse(path.c_str()) == 0) {
    Exercise();
  } else if (area != before || g_dataHeader != header || g_personCount != persons) {
    __builtin_trap();  // a refused file changed the game
  }
  return 0;
}
