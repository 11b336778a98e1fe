// The main screen's panels: the command panel and its hover regions, the
// equipment icons, the region label, the daughter's figure panel and the
// four indicators.
#include "base/input.h"
#include "base/mouse_cells.h"
#include "base/run_home.h"
#include "gfx/pic_kind.h"
#include "gfx/wrappers.h"
#include "platform/big5.h"
#include "sim/data_area.h"
#include "sim/figure.h"
#include "sim/stat_engine.h"
#include "sim/traits.h"
#include "text/boxed_fields.h"
#include "ui/item_pages.h"
#include "ui/main_screen.h"

// Draws the main screen's panels and turns the mouse cell into a command. UpdateHoverRegions looks
// the cell up in this table, publishes the region as g_mainCommand with its action, and repaints
// just the regions whose lit state changed. g_litRegion links it with RedrawHoverRegions, which
// repaints everything plain and so has to reset it. The figure, label and indicator functions draw
// from the simulation's values whenever they are called.
const HOVERREGION g_hoverRegions[kHoverRegions] = {
    {0, 19, 42, 75}, {0, 3, 73, 105}, {4, 7, 73, 105}, {8, 11, 73, 105}, {12, 15, 73, 105},
    {16, 19, 73, 105},
};

namespace {

struct Run {
  uint16_t mainCommand = kCmdNone;
  uint16_t mainCommandAction = kHoverNone;
  uint16_t litRegion = kCmdNone;
  uint16_t regionLabel = 0;
};
RunHome<Run> g_run{RunLayer::kUi};

// The panel area tested before the regions; the icons' lowest rows lie
// below it.
constexpr uint16_t kPanelWidth = 24;
constexpr uint16_t kPanelHeight = 102;
// Panel bases and the equipment icons.
constexpr uint16_t kBaseColumn = kPanelColumn - 3;
constexpr uint16_t kBaseRow = kPanelRow - 8;
constexpr uint16_t kIconRow = kPanelRow - 2;
constexpr uint16_t kEquipSlots = 3;

constexpr uint16_t kLabelColumn = 26;
constexpr uint16_t kLabelRow = 14;

constexpr uint32_t kNumberKind = 98;

// Region r's picture: plain (kind 27) or lit (kind 26), numbered from 0.
void DrawRegion(uint16_t region, bool lit) {
  // Accepts kCmdNone, so UpdateHoverRegions can unlight the old region without testing whether
  // there was one.
  if (region == kCmdNone || region > kHoverRegions) return;
  const HOVERREGION& h = g_hoverRegions[region - 1];
  const uint16_t x = kPanelColumn + h.x0, y = kPanelRow + h.y0;
  const uint16_t index = region - 1;
  if (lit) DrawMainPanelKind26(x, y, index);
  else DrawMainPanelKind27(x, y, index);
}

// n must be 1 to 3, as it indexes kLabels unchecked; SetRegionLabel tests it and ShowRegionLabel
// passes 1.
void PutRegionLabel(uint16_t n) {
  static const char* const kLabels[3] = {B5("近郊"), B5("邊境"), B5("蠻地")};
  g_run.regionLabel = n;
  PutMoneyText(kLabelColumn, kLabelRow, kLabels[n - 1]);
}

void DrawFigure() {
  SetSidePanelSlot(static_cast<uint16_t>(-5), 0, g_figureStage);
  RedrawSidePanelGirl(static_cast<uint16_t>(-5), 0, g_figureStage, g_figureExpression);
  // Outfit 0 means there is no second drawing over the girl; DrawFigurePanelSmall leaves this step
  // out altogether.
  if (g_figureOutfit != 0)
    DrawSidePanelGirl(static_cast<uint16_t>(-5), 0, g_figureStage, g_figureOutfit);
}

void DrawNumber(uint16_t column, uint16_t row, uint16_t value, uint16_t style) {
  LoadPicKind(column, row, value, style, kNumberKind);
}

}  // namespace

uint16_t& g_mainCommand = g_run.mainCommand;
uint16_t& g_mainCommandAction = g_run.mainCommandAction;
uint16_t& g_litRegion = g_run.litRegion;

uint16_t HitHoverRegion(uint16_t column, uint16_t row) {
  // Cells left of or above the origin wrap to large values, so one comparison rejects both sides:
  // column 55 gives 65535, which is not below 24.
  const uint16_t x = static_cast<uint16_t>(column - kPanelColumn);
  const uint16_t y = static_cast<uint16_t>(row - kPanelRow);
  if (x >= kPanelWidth || y >= kPanelHeight) return kCmdNone;
  // Order matters where rectangles overlap: at column 56, row 341 the offsets are (0, 73), which
  // lie in regions 1 and 2, and region 1 wins. Column offset 3 at row offset 80 falls in the gap
  // between regions 2 and 3 and gives none.
  for (uint16_t r = 0; r < kHoverRegions; ++r) {
    const HOVERREGION& h = g_hoverRegions[r];
    if (x >= h.x0 && x < h.x1 && y >= h.y0 && y < h.y1) return static_cast<uint16_t>(r + 1);
  }
  return kCmdNone;
}

void UpdateHoverRegions() {
  uint16_t column = 0, row = 0;
  GetMouseCell(&column, &row);
  const uint16_t hit = HitHoverRegion(column, row);
  g_mainCommand = hit;
  // The action is refreshed on every call, even when the region stays the same and nothing is
  // redrawn below.
  g_mainCommandAction = hit == kCmdNone ? kHoverNone : g_leftButton ? kHoverPress : kHoverRest;
  if (hit == g_litRegion) return;
  DrawRegion(g_litRegion, false);
  // Cleared before the early return, so leaving all regions does not keep a stale number that
  // would stop the same region from lighting again.
  g_litRegion = kCmdNone;
  if (hit == kCmdNone) return;
  DrawRegion(hit, true);
  g_litRegion = hit;
}

void RedrawHoverRegions() {
  // All regions are about to be drawn plain. Without this reset, UpdateHoverRegions would take the
  // region under the pointer as already lit and leave it plain.
  g_litRegion = kCmdNone;
  DrawMainPanelKind24(kBaseColumn, kBaseRow);
  for (uint16_t r = 1; r <= kHoverRegions; ++r) DrawRegion(r, false);
  RedrawEquipPanelAt();
}

void RedrawEquipPanelAt() {
  DrawMainPanelKind12(kBaseColumn, kBaseRow);
  RedrawEquipPanel();
}

void RedrawEquipPanel() {
  for (uint16_t slot = 0; slot < kEquipSlots; ++slot) {
    // Slots 0, 1 and 2 land at columns 60, 64 and 68.
    const uint16_t x = static_cast<uint16_t>(kPanelColumn + 4 + 4 * slot);
    uint16_t item = 0;
    // A nonzero result means there is no item to show, and the slot gets the kind 3 picture
    // instead.
    if (GetEquippedItem(g_daughter, slot, g_itemRowTable, &item) != 0) {
      DrawMainPanelKind3(x, kIconRow, 0);
    } else {
      DrawItemIconAt(item, x, kIconRow);
    }
  }
}

void RefreshEquipPanel() { RedrawEquipPanel(); }

// Draws label 1 even if it is already current, which SetRegionLabel would skip.
void ShowRegionLabel() { PutRegionLabel(1); }

void SetRegionLabel(uint16_t n) {
  if (n < 1 || n > 3 || n == g_run.regionLabel) return;
  PutRegionLabel(n);
}

void DrawFigurePanel() { DrawFigure(); }
void DrawFigurePanelAlt() { DrawFigure(); }
void ShowFigurePanelAlt() { DrawFigurePanelAlt(); }

void DrawFigurePanelSmall() {
  SetSidePanelSlot(static_cast<uint16_t>(-5), 0, g_figureStage);
  RedrawSidePanelGirl(static_cast<uint16_t>(-5), 0, g_figureStage, g_figureExpression);
}

void DrawIndicators() {
  DrawHudKind13(55, 78);
  uint16_t age = 0, body5 = 0, body6 = 0, reputation = 0;
  GetIndicatorValues(g_daughter, &age, &body5, &body6, &reputation);
  DrawNumber(59, 90, age, 0);
  DrawNumber(66, 90, body5, 1);
  DrawNumber(66, 107, body6, 1);
  DrawNumber(59, 107, reputation, 0);
}

void RedrawIndicators() {
  DrawHudKind90(55, 78);
  DrawIndicators();
}

void DrawReputationIndicator() {
  uint16_t reputation = 0;
  GetIndicatorValues(g_daughter, nullptr, nullptr, nullptr, &reputation);
  // Position and style must match the reputation line in DrawIndicators, since this redraws that
  // same number alone.
  DrawNumber(59, 107, reputation, 0);
}

void DrawMainPanelBase() { DrawMainLandscape(0, 0); }
