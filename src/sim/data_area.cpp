/*
 * Brings a new game's data image into memory and sets up the globals that the simulation reaches
 * its records through. Loading fills the area, then parsing validates it, finds the tag, reads the
 * header behind it, selects person 0, starts the calendar and refreshes each person's derived
 * values. The order matters because each stage reads offsets or dates that an earlier one stored.
 * Nearly all shared state is 16-bit offsets into that one area.
 */
#include "sim/data_area.h"

#include <cstring>

#include "base/data_files.h"
#include "base/report.h"
#include "base/run_home.h"
#include "base/work_memory.h"
#include "platform/big5.h"
#include "sim/calendar.h"
#include "sim/records.h"
#include "sim/sinks.h"

const char kDataTag[kTagLength + 1] = "RIVORUDE_HEADER";

namespace {

struct Run {
  uint16_t dataHeader = 0;
  uint16_t personTable = 0;
  uint16_t personCount = 0;
  uint16_t itemRowTable = 0;
  uint16_t headerTable4 = 0;
  uint16_t activityRowTable = 0;
  uint16_t dataDir = 0;
  uint16_t gridDir = 0;
  uint16_t stateWords = 0;
  uint16_t currentDateRec = 0;
  uint16_t startDateRec = 0;
  uint16_t jobEvents = 0;
  uint16_t lessonEvents = 0;
  uint16_t castleEvents = 0;
  uint16_t lastMartialLevel = 0xFFFF;
  uint16_t lastStudyLevel = 0xFFFF;
};
RunHome<Run> g_run{RunLayer::kSim};

}  // namespace

uint16_t& g_dataHeader = g_run.dataHeader;
uint16_t& g_personTable = g_run.personTable;
uint16_t& g_personCount = g_run.personCount;
uint16_t& g_itemRowTable = g_run.itemRowTable;
uint16_t& g_headerTable4 = g_run.headerTable4;
uint16_t& g_activityRowTable = g_run.activityRowTable;
uint16_t& g_dataDir = g_run.dataDir;
uint16_t& g_gridDir = g_run.gridDir;
uint16_t& g_stateWords = g_run.stateWords;
uint16_t& g_currentDateRec = g_run.currentDateRec;
uint16_t& g_startDateRec = g_run.startDateRec;
uint16_t& g_jobEvents = g_run.jobEvents;
uint16_t& g_lessonEvents = g_run.lessonEvents;
uint16_t& g_castleEvents = g_run.castleEvents;
uint16_t& g_lastMartialLevel = g_run.lastMartialLevel;
uint16_t& g_lastStudyLevel = g_run.lastStudyLevel;


DataView DataAreaView() { return DataView(g_dataArea, kDataAreaSize); }

void ClearDataArea() {
  // Clears from the start of the block, including the 256 bytes ahead of the image.
  if (g_dataArea) std::memset(g_dataArea, 0, kImageEnd);
}

void SetEventMemory() {
  // These fixed offsets lie inside the image, so event memory is saved and cleared along with it.
  g_jobEvents = kJobEventsOffset;
  g_lessonEvents = kLessonEventsOffset;
  g_castleEvents = kCastleEventsOffset;
}

// Returns 0 when ready, 1 when the image is invalid and 2 when there is no memory or the file
// cannot be read.
uint32_t LoadNewGameData() {
  ClearDataArea();
  SetEventMemory();
  if (!g_dataArea) return 2;
  if (ReadDataFile("Window1.com", g_dataArea + kImageOffset, kImageSize) != 0) {
    ClearDataArea();  // nothing of a file that did not fit stays behind
    return 2;
  }
  if (ParseDataArea() != 0) {
    ReportError("%s", B5("Window1.com 的資料不正確，無法開始遊戲。"));
    ReportReadFailure(DataFilePath("Window1.com").c_str(), "invalid");
    return 1;
  }
  // Runs after parsing because it needs the person table. ParseDataArea does not include it, so
  // parsing an image does not by itself reset the spread.
  SeedNewGameStats();
  return 0;
}


uint32_t ParseDataArea() {
  // Nothing is committed unless the whole image holds together.
  if (!ValidateDataArea(DataAreaView())) return 1;
  if (FindDataHeader() != 0) return 1;
  ReadDataHeader();
  // The person must be selected before InitCalendar, which reads the birthday through g_paramRows,
  // and the calendar must be running before InitPersonRecords, which computes ages from the
  // current date.
  SelectPerson(PersonIndex(0));
  InitCalendar();
  InitPersonRecords();
  GetPortraitChoiceSink().ChooseDaughterPortrait();
  g_lastMartialLevel = 0xFFFF;
  g_lastStudyLevel = 0xFFFF;
  return 0;
}

namespace {

bool FindTag(const DataView& v, uint32_t* after) {
  // Only whole tags within the first 65536 bytes count, and the first match wins.
  uint32_t end = v.Size() < 65536 ? static_cast<uint32_t>(v.Size()) : 65536;
  for (uint32_t p = 0; p + kTagLength <= end; ++p) {
    if (v.U8(p) != static_cast<uint8_t>(kDataTag[0])) continue;
    if (std::memcmp(v.Base() + p, kDataTag, kTagLength) == 0) {
      *after = p + kTagLength;
      return true;
    }
  }
  return false;
}

}  // namespace

bool FindDataTag(const DataView& v, uint32_t* after) { return FindTag(v, after); }

uint32_t FindDataHeader() {
  uint32_t after = 0;
  // A tag ending exactly at 65536 is refused, since that offset does not fit 16 bits.
  if (!FindTag(DataAreaView(), &after) || after > 0xFFFF) return 1;
  g_dataHeader = static_cast<uint16_t>(after);
  return 0;
}

void ReadDataHeader() {
  auto word = [](uint32_t w) { return Peek16(g_dataHeader + 2 * w); };
  g_personTable = word(0);
  g_personCount = word(1);
  g_itemRowTable = word(2);
  g_headerTable4 = word(4);
  g_activityRowTable = word(6);
  g_dataDir = word(8);
  g_gridDir = word(10);
  // Needs g_dataDir from the line group above: the directory's first three words lead to the state
  // words, the current date and the start date.
  g_stateWords = Peek16(g_dataDir);
  g_currentDateRec = Peek16(g_dataDir + 2);
  g_startDateRec = Peek16(g_dataDir + 4);
}

void InitPersonRecords() {
  for (uint32_t i = 0; i < g_personCount; ++i) {
    uint16_t rec = GetPersonRecord(PersonIndex(i));
    CopyStatsW2ToW1(rec);
    FillFromMaximum(rec);
    DeriveBodyValue(rec);
    ComputeAgeAndSign(rec);
    CheckLevel(rec);
  }
}

void SeedNewGameStats() {
  for (uint32_t i = 0; i < g_personCount; ++i) {
    uint16_t rows = RecWord(GetPersonRecord(PersonIndex(i)), kRecStatRows);
    uint16_t grit = StatWord(rows, kGrit, 2);
    // Both spread words start from word 2 of grit; MonthlyStatDrift later takes its range from
    // word 1.
    SetStatWord(rows, kSpread, 1, grit);
    SetStatWord(rows, kSpread, 2, grit);
  }
}

void ComputeAgeAndSign(uint16_t rec) {
  uint16_t age = 0, sign = 0;
  AgeAndSignAt(ParamOf(rec, kParamBirthday), &age, &sign);
  SetParamOf(rec, kParamAge, age);
  // Signs 1 to 12 select state words 88 to 99, and the parameter stores that word instead of the
  // sign number.
  SetParamOf(rec, kParamSign, GetStateWord(87 + sign));
}
