// The wrappers' put helpers, index setters and the ending text's loader.
#include <cstring>

#include "base/data_files.h"
#include "base/report.h"
#include "base/run_home.h"
#include "base/work_memory.h"
#include "gfx/cels.h"
#include "gfx/palette.h"
#include "gfx/pic_kind.h"
#include "gfx/planar_blits.h"
#include "gfx/planes.h"
#include "gfx/wrappers.h"
#include "text/text_puts.h"
#include "platform/big5.h"
#include "sim/figure.h"

namespace {
// Puts cels at the shared position g_celPos and keeps the picture indexes that the scene wrappers
// read when they draw. One Run object holds this state and the references after it are aliases
// into its fields, so g_run has to be defined before them. The part helpers read g_celPos instead
// of taking coordinates, so it must be set before they are called.
struct Run {
  CelPos celPos{};
  uint16_t sidePanelSlot = 0;
  uint16_t festivalPicIndex = 0;
  uint16_t facePicIndex = 0;
  uint16_t endingPicIndex = 0;
  uint16_t layeredSceneVariant = 0;
  // The tables of the first palette group, as LoadCelPalette unpacks them:
  // two half-groups of eight entries of four words.
  uint8_t celPaletteTables[2 * 8 * 4 * 2] = {};
};
RunHome<Run> g_run{RunLayer::kGfx};
}  // namespace

CelPos& g_celPos = g_run.celPos;
uint16_t& g_sidePanelSlot = g_run.sidePanelSlot;
uint16_t& g_festivalPicIndex = g_run.festivalPicIndex;
uint16_t& g_facePicIndex = g_run.facePicIndex;
uint16_t& g_endingPicIndex = g_run.endingPicIndex;
uint16_t& g_layeredSceneVariant = g_run.layeredSceneVariant;

void PutCelPart(int32_t n) {
  LoadCelRect(n);
  PutCelAt(n, static_cast<int16_t>(g_celPos.x), static_cast<int16_t>(g_celPos.y));
}

void PutCelPartOffset(int32_t n) {
  LoadCelRect(n);
  PutCelOffsetFrom(n, static_cast<int16_t>(g_celPos.x), static_cast<int16_t>(g_celPos.y));
}

// Cels come in pairs here: n goes through DrawAndCel and n + 1 is then put at the same place, so n
// = 8 uses cels 8 and 9. Put mode 1 lasts for this call and ends at 0, whatever it was before.
void PutMaskedCelPart(int32_t n) {
  SetCelPutMode(1);
  g_celRect[0] = static_cast<int16_t>(g_celPos.x);
  g_celRect[1] = static_cast<int16_t>(g_celPos.y);
  DrawAndCel(n);
  PutCelAt(n + 1, static_cast<int16_t>(g_celPos.x), static_cast<int16_t>(g_celPos.y));
  SetCelPutMode(0);
}

void PutCelOffsetFrom(int32_t n, int16_t x, int16_t y) {
  g_celRect[0] = x;
  g_celRect[1] = y;
  PutCelOffset(n);
}

void LoadCelPalette(int32_t n) {
  UnpackCel(n, g_run.celPaletteTables, sizeof g_run.celPaletteTables);
  ApplyPaletteGroups(0);
  ApplyPaletteGroups(1);
}

void PutOpeningCels() {
  g_celPos = {0, 0};
  SetCelDrawMode(1);
  SelectCelBank(0);
  PutCelPartOffset(1);
  // Bank 1 stays selected from here on, so the palette cel 0 and parts 2 and 3 are requested with
  // that bank current.
  SelectCelBank(1);
  PutCelPartOffset(1);
  LoadCelPalette(0);
  PutCelPartOffset(2);
  PutCelPartOffset(3);
}

uint32_t LoadOchiTextFile() {
  uint8_t* start = nullptr;
  if (GetCelBankRange(1, &start, nullptr) != 0 || !start) return 1;
  uint8_t* text = start + kOchiTextOffset;
  // Clearing first means a file shorter than the region is followed by zeros, not by old bank
  // contents.
  std::memset(text, 0, kOchiTextSize);
  // ReadDataFile refuses a file larger than the region, naming it.
  return ReadDataFile("OCHITEXT.TXT", text, kOchiTextSize);
}

void SetFestivalPicIndex(uint16_t n) { g_festivalPicIndex = n; }
void SetEndingPicIndex(uint16_t n) { g_endingPicIndex = n; }

void SetFaceIndex(uint16_t n) {
  if (n > 18) n = 18;
  SelectCelBank(0);
  SetCelDrawMode(1);
  ClearCelList();
  if (n == 1) {
    // Face 1 follows the figure's stage: stage 2 gives index 19.
    g_facePicIndex = static_cast<uint16_t>(g_figureStage + 17);
  } else {
    // n = 0 wraps to 65535 and ends up as 25; 2 to 18 give 1 to 17.
    const uint16_t i = static_cast<uint16_t>(n - 1);
    g_facePicIndex = i > 25 ? 25 : i;
  }
}

void SelectStagePartFiles(uint16_t stage) {
  if (stage < 1) stage = 1;
  if (stage > 8) stage = 8;
  // Two stages share one value: 1 and 2 give 1, 3 and 4 give 2, 7 and 8 give 4.
  g_stagePair = static_cast<uint16_t>((stage + 1) / 2);
}

void SetItemPageLayoutMode(uint8_t mode) { g_itemPageLayoutMode = mode; }
