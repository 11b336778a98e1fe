/*
 * Lets the player pick a save slot and writes the game to its file or reads it back. RunTitleLoad
 * and RunSaveLoadWindow open the window and call RunSaveLoad, which runs the slot screen until a
 * slot is chosen or the choice is cancelled, and then calls SaveToSlot or LoadFromSlot. These step
 * machines answer 0 while unfinished and keep their steps in g_run. The chosen row and column
 * become the file name in g_run.slotName, which the scan, the save and the load share. A completed
 * load is told by g_gameLoaded, since the result 1 also stands for a cancel.
 */
#include "scenes/status/save_load.h"

#include <cstdio>
#include <string>

#include "base/data_files.h"
#include "base/input.h"
#include "base/mouse_cells.h"
#include "base/report.h"
#include "base/run_home.h"
#include "gfx/pic_kind.h"
#include "gfx/planes.h"
#include "gfx/plane_text.h"
#include "gfx/save_buf.h"
#include "platform/big5.h"
#include "platform/files.h"
#include "sim/data_area.h"
#include "ui/message_window.h"
#include "ui/messages.h"
#include "ui/windows.h"

namespace {

struct SlotScreen {
  uint32_t step = 0;
  uint16_t mode = 0;  // 1 save, 0 load
  // hoverState is 0 off the slots, 1 over an empty slot and 2 over one with a file. The hover
  // column and row mean something just while hovered is set.
  uint16_t hoverColumn = 0, hoverRow = 0, hovered = 0, hoverState = 0;
  uint16_t chosenColumn = 0, chosenRow = 0, ended = 0;
  uint16_t iconState = 0;
};

struct Run {
  // Character 4 of the name is the row, character 5 the column.
  char slotName[sizeof "LOMB00.QZT"] = "LOMB00.QZT";
  SlotScreen slot;
  uint32_t titleLoadStep = 0;
  uint32_t menuSaveLoadStep = 0;
  uint32_t windowStep = 0;
  uint32_t windowResult = 0;
};
RunHome<Run> g_run{RunLayer::kGameScenes};

// What a load leaves for the game it starts, and the slots found.
struct KeptRun {
  uint16_t gameLoaded = 0;
  uint16_t saveLoadMode = 0;
  // Indexed row * kSaveColumns + column, and filled by ScanSaveSlots.
  uint16_t saveSlots[kSaveSlots] = {};
};
RunHome<KeptRun> g_keptRun{RunLayer::kScenes};

// The screen rectangle: columns 16 to 60, pixel rows 222 to 372.
constexpr int16_t kBoxLeft = 16 * 8, kBoxTop = 222, kBoxRight = (16 + 44) * 8, kBoxBottom = 372;

std::string SavePath(const char* name) { return g_baseDir + "Save\\" + name; }

// The colour and the end points go through the shared g_planeColour and g_planeRect, so a call
// overwrites what was there before.
void PlaneLine(int16_t x1, int16_t y, int16_t x2, uint16_t colour) {
  g_planeColour = colour;
  g_planeRect[0] = x1;
  g_planeRect[1] = y;
  g_planeRect[2] = x2;
  PlaneHLine(1);
}

void PlaneColumn(int16_t x, int16_t y1, int16_t y2, uint16_t colour) {
  g_planeColour = colour;
  g_planeRect[0] = x;
  g_planeRect[1] = y1;
  g_planeRect[3] = y2;
  PlaneFillBox(1);
}

uint16_t SlotColumn(uint16_t c) { return static_cast<uint16_t>(18 + 4 * c); }
uint16_t SlotTextRow(uint16_t r) { return static_cast<uint16_t>(29 + 4 * r); }

// Numbers start at 1 and run along the rows: column 6 of row 2 shows 2 * 10 + 6 + 1 = 27, while
// its file is LOMB26.QZT.
void DrawSlotNumber(uint16_t c, uint16_t r) {
  char number[8];
  std::snprintf(number, sizeof number, "%02u", static_cast<unsigned>(r * kSaveColumns + c + 1));
  PutPlaneText(number, static_cast<uint16_t>(19 + 4 * c), static_cast<uint16_t>(SlotTextRow(r) * 8 + 4));
}

// Icon state: 0 empty, 1 holds a file, 3 highlighted with a file, 4
// highlighted without one.
void DrawSlotIcon(uint16_t c, uint16_t r, uint16_t state) {
  g_run.slot.iconState = state;
  LoadPicKind(SlotColumn(c), SlotTextRow(r), state, 0, 50);
  // The number lies on the icon's cells, so it has to be drawn again after each icon.
  DrawSlotNumber(c, r);
}

bool SlotHoldsFile(uint16_t c, uint16_t r) { return g_saveSlots[r * kSaveColumns + c] != 0; }

// Puts the plain icon back for the slot last highlighted and forgets it. Without a highlight it
// does nothing, so it can be called at any point while the slot screen runs.
void UndoHighlight() {
  if (!g_run.slot.hovered) return;
  SetSaveIconKind(SlotHoldsFile(g_run.slot.hoverColumn, g_run.slot.hoverRow) ? 3 : 0);
  DrawSaveIcon(SlotColumn(g_run.slot.hoverColumn), SlotTextRow(g_run.slot.hoverRow));
  DrawSlotNumber(g_run.slot.hoverColumn, g_run.slot.hoverRow);
  g_run.slot.hovered = 0;
  g_run.slot.hoverState = 0;
}

// Finds the slot under the pointer and moves the highlight there. Drawing happens just when the
// slot or its state has changed, so a resting pointer costs no redraw.
void FollowPointer() {
  uint16_t column = 0, row = 0;
  GetMouseCell(&column, &row);
  bool found = false;
  uint16_t hc = 0, hr = 0;
  for (uint16_t r = 0; r < kSaveRows && !found; ++r)
    for (uint16_t c = 0; c < kSaveColumns && !found; ++c) {
      // Columns are compared in text cells but rows in pixels, with the upper ends left out. Slot
      // column 6, row 2 covers columns 42 to 45 and pixel rows 302 to 333, so neighbouring slots
      // do not overlap.
      if (column >= SlotColumn(c) && column < SlotColumn(c) + 4 && row >= 238 + 32 * r &&
          row < 270 + 32 * r) {
        found = true;
        hc = c;
        hr = r;
      }
    }
  const uint16_t state = found ? (SlotHoldsFile(hc, hr) ? 2 : 1) : 0;
  if (found == (g_run.slot.hovered != 0) && (!found || (hc == g_run.slot.hoverColumn && hr == g_run.slot.hoverRow)) &&
      state == g_run.slot.hoverState)
    return;
  // The old highlight is undone first, because the lines below overwrite the hover fields that say
  // where it was.
  UndoHighlight();
  if (!found) return;
  g_run.slot.hovered = 1;
  g_run.slot.hoverColumn = hc;
  g_run.slot.hoverRow = hr;
  g_run.slot.hoverState = state;
  DrawSlotIcon(hc, hr, state == 2 ? 3 : 4);
}

void SetUpSlotScreen(uint16_t mode) {
  // The scan must come before the icons, which are chosen by SlotHoldsFile from g_saveSlots.
  ScanSaveSlots();
  DrawSaveSlotBox();
  LoadPicKind(16, 222, 59, 372, 49);
  for (uint16_t r = 0; r < kSaveRows; ++r)
    for (uint16_t c = 0; c < kSaveColumns; ++c) DrawSlotIcon(c, r, SlotHoldsFile(c, r) ? 1 : 0);
  g_run.slot.mode = mode;
  g_run.slot.hovered = 0;
  g_run.slot.hoverState = 0;
}

// 0 while running, 1 chosen, 2 cancelled.
uint32_t RunSlotScreen(uint16_t mode) {
  // The first call just draws the screen; the buttons are looked at from the next call on. Both
  // ways out set the step back to 0, so the next visit scans the folder afresh.
  if (g_run.slot.step == 0) {
    SetUpSlotScreen(mode);
    g_run.slot.step = 1;
    return 0;
  }
  // A right click cancels, but with both buttons down the left one wins.
  if (g_rightButton && !g_leftButton) {
    UndoHighlight();
    g_run.slot.ended = 1;
    g_run.slot.step = 0;
    return 2;
  }
  if (g_leftButton) {
    // A save may go to any slot, a load just to one that holds a file. A click elsewhere is
    // ignored and the screen stays. The highlight does not move while the left button is down, so
    // the slot taken is the one last highlighted.
    if (g_run.slot.hovered && (g_run.slot.mode == 1 || g_run.slot.hoverState == 2)) {
      g_run.slot.chosenColumn = g_run.slot.hoverColumn;
      g_run.slot.chosenRow = g_run.slot.hoverRow;
      g_run.slot.ended = 0;
      MakeSaveFileName();
      g_run.slot.step = 0;
      return 1;
    }
    return 0;
  }
  FollowPointer();
  return 0;
}

}  // namespace

uint16_t& g_gameLoaded = g_keptRun.gameLoaded;
uint16_t& g_saveLoadMode = g_keptRun.saveLoadMode;
uint16_t (&g_saveSlots)[kSaveSlots] = g_keptRun.saveSlots;

const char* CurrentSaveFileName() { return g_run.slotName; }

void DrawSaveSlotBox() {
  // Four lines deep: top and left from the outside in, bottom and right
  // from the inside out.
  static const uint16_t kOuterIn[] = {0, 15, 8, 2};
  static const uint16_t kInnerOut[] = {15, 8, 2, 0};
  for (int16_t i = 0; i < 4; ++i) {
    PlaneLine(kBoxLeft, kBoxTop + i, kBoxRight, kOuterIn[i]);
    PlaneLine(kBoxLeft, kBoxBottom - 7 + i, kBoxRight, kInnerOut[i]);
    PlaneColumn(kBoxLeft + i, kBoxTop + i, kBoxBottom - i, kOuterIn[i]);
    PlaneColumn(kBoxRight - 4 + i, kBoxTop + i, kBoxBottom - i, kInnerOut[i]);
  }
}

void MakeSaveFileName() {
  g_run.slotName[4] = static_cast<char>('0' + g_run.slot.chosenRow % 10);
  g_run.slotName[5] = static_cast<char>('0' + g_run.slot.chosenColumn % 10);
}

void SetSaveSlot(uint16_t column, uint16_t row) {
  g_run.slot.chosenColumn = column;
  g_run.slot.chosenRow = row;
  MakeSaveFileName();
}

bool SaveFileExists() {
  // Creates the folder when it is missing; true when it is (now) a folder.
  if (!plat::MakeDirectory(g_baseDir + "Save")) return false;
  return plat::FileExists(SavePath(g_run.slotName));
}

// SaveFileExists tests the file of the current slot, so the scan makes each slot current in turn.
// The player's own choice is kept aside and put back at the end; otherwise the name would stay on
// the last slot, LOMB39.QZT.
void ScanSaveSlots() {
  const uint16_t column = g_run.slot.chosenColumn, row = g_run.slot.chosenRow;
  for (uint16_t r = 0; r < kSaveRows; ++r)
    for (uint16_t c = 0; c < kSaveColumns; ++c) {
      SetSaveSlot(c, r);
      g_saveSlots[r * kSaveColumns + c] = SaveFileExists() ? 1 : 0;
    }
  SetSaveSlot(column, row);
}

uint32_t ChooseLoadSlot() { return RunSlotScreen(0); }
uint32_t ChooseSaveSlot() { return RunSlotScreen(1); }

uint32_t SaveToSlot(const char* name) {
  const std::string path = SavePath(name);
  // Without its folder the write fails for want of it; the line gives the
  // reason the folder could not be made.
  if (!plat::MakeDirectory(g_baseDir + "Save")) {
    ReportWriteFailure(path.c_str());
    return 2;
  }
  return SaveDataArea(path.c_str());
}

uint32_t LoadFromSlot(const char* name) {
  const uint32_t r = LoadSaveAndParse(SavePath(name).c_str());
  // Set on success but not cleared on failure: RunTitleLoad and RunMenuSaveLoad clear it before
  // they start.
  if (r == 0) g_gameLoaded = 1;
  return r;
}

// The answer to the player's own choice: a box every time, never taken for
// the repeat of an earlier report.
void TellSlotFailure(const char* what) {
  const std::string text = what + ("Save\\" + std::string(g_run.slotName));
  AfxMessageBox(text.c_str());
}

uint32_t RunSaveLoad(uint32_t mode) {
  // The numbers are turned round here: mode 0 saves, while RunSlotScreen takes 1 for a save and 0
  // for a load.
  const uint32_t chosen = mode == 0 ? ChooseSaveSlot() : ChooseLoadSlot();
  if (chosen == 0) return 0;
  if (chosen == 2) return 1;
  if (mode == 0) {
    if (SaveToSlot(g_run.slotName) == 0) return 1;
    // The player must not leave believing the game was kept.
    TellSlotFailure(B5("無法存檔："));
    return 2;
  }
  const uint32_t r = LoadFromSlot(g_run.slotName);
  if (r == 0) return 1;
  // A damaged or unreadable save is refused whole; say which file it was.
  TellSlotFailure(B5("無法讀入："));
  // This is not 0, so the callers end their step instead of calling again, and g_gameLoaded tells
  // them that nothing was loaded.
  return r;
}

uint32_t RunTitleLoad() {
  switch (g_run.titleLoadStep) {
    case 0:
      g_gameLoaded = 0;
      OpenStandardWindow(kWinSaveLoad);
      SelectFullPlanes();
      g_run.titleLoadStep = 1;
      [[fallthrough]];
    default:
      if (RunSaveLoad(1) == 0) return 0;
      SelectVisiblePlanes();
      CloseStandardWindow(kWinSaveLoad);
      g_run.titleLoadStep = 0;
      // A cancel and a refused load both give 1, on which RunTitle goes back to its start menu.
      return g_gameLoaded ? 2 : 1;
  }
}

uint32_t RunMenuSaveLoad() {
  switch (g_run.menuSaveLoadStep) {
    case 0:
      g_gameLoaded = 0;
      g_run.menuSaveLoadStep = 1;
      [[fallthrough]];
    case 1:
      if (!ShowMessage(B5("@資料整理中‥‥"))) return 0;
      g_run.menuSaveLoadStep = 2;
      return 0;
    default:
      if (RunSaveLoadWindow() == 0) return 0;
      g_run.menuSaveLoadStep = 0;
      // Gives 1 when no game was loaded and 2 when one was. A failed save also ends as 1, since
      // the window's own result is just tested for 0.
      return g_gameLoaded + 1u;
  }
}

uint32_t RunSaveLoadWindow() {
  // One mapping throughout: only mode 1 loads.
  const uint32_t mode = g_saveLoadMode == 1 ? 1 : 0;
  switch (g_run.windowStep) {
    case 0:
      ClearMessageWindow();
      OpenStandardWindow(kWinSaveLoad);
      SelectFullPlanes();
      g_run.windowStep = 1;
      [[fallthrough]];
    case 1:
      if (!ShowMessage(mode ? B5("光碟內的資料@載入當中‥‥") : B5("將目前的資料存入硬磁@裡面‥‥"))) return 0;
      g_run.windowStep = 2;
      return 0;
    case 2:
      g_run.windowResult = RunSaveLoad(mode);
      if (g_run.windowResult == 0) return 0;
      g_run.windowStep = 3;
      [[fallthrough]];
    default:
      ClearMessageWindow();
      SelectVisiblePlanes();
      CloseStandardWindow(kWinSaveLoad);
      g_run.windowStep = 0;
      return g_run.windowResult;
  }
}
