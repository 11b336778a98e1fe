// Saved games are outside input: a crafted file goes through the load path
// and must be refused, leaving the running game as it was, or, once
// accepted, keep every routine inside the data area. The first byte picks
// the form: with bit 1 clear the rest is the file (bit 0 pads or cuts it to
// an image's size), as the seeds (the new-game image, a saved game) are;
// with bit 1 set the rest is patches (offset, byte) to the sample image,
// which reach the checks past the header from a few bytes.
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

// The game in progress that every input meets, parsed once: a refused
// file must leave it as it is.
struct Game {
  std::vector<uint8_t> sample;
  std::vector<uint8_t> area = std::vector<uint8_t>(kDataAreaSize);
  std::vector<uint8_t> start;
  std::string path;
};
Game* g_game = nullptr;

// The game back as it was parsed: the area's bytes and the header read
// from them.
void RestoreGame() {
  g_dataArea = g_game->area.data();
  std::memcpy(g_game->area.data(), g_game->start.data(), kDataAreaSize);
  SetEventMemory();
  if (FindDataHeader() != 0) __builtin_trap();
  ReadDataHeader();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzInstallHeadless();
  g_game = new Game;
  sampledata::BuildWindow1(g_game->sample);
  g_game->path = (std::filesystem::temp_directory_path() /
                  ("fuzz_save_" + std::to_string(::getpid()) + ".QZT"))
                     .string();
  std::atexit([] { std::remove(g_game->path.c_str()); });
  g_dataArea = g_game->area.data();
  std::memcpy(g_game->area.data() + kImageOffset, g_game->sample.data(), g_game->sample.size());
  SetEventMemory();
  if (ParseDataArea() != 0) __builtin_trap();
  g_game->start = g_game->area;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  std::vector<uint8_t> file;
  if (!(data[0] & 2)) {
    file.assign(data + 1, data + size);
    if (data[0] & 1) file.resize(kImageSize);
  } else {
    file = g_game->sample;
    for (size_t i = 1; i + 2 <= size; i += 2) {
      // Patches land in the first part of the image, where tables and records lie.
      uint32_t at = (static_cast<uint32_t>(data[i]) * 131 + i * 7) % 8192;
      file[at] = data[i + 1];
    }
  }
  std::ofstream(g_game->path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));

  RestoreGame();
  const uint16_t header = g_dataHeader, persons = g_personCount;
  RandomReset();
  if (LoadSaveAndParse(g_game->path.c_str()) == 0) {
    Exercise();
  } else if (g_game->area != g_game->start || g_dataHeader != header || g_personCount != persons) {
    __builtin_trap();  // a refused file changed the game
  }
  return 0;
}
