// The main screen: its build and redraws, the command panel with its six
// hover regions, the equipment icons, the region label, the figure panel
// and the indicators.
#pragma once

#include <cstdint>

// The command panel's origin (column, row); regions and icons are placed
// from it.
constexpr uint16_t kPanelColumn = 56;
constexpr uint16_t kPanelRow = 268;

// Hover regions, in the order they are tested. The region number is the
// command it runs; its pictures (kinds 26 and 27) are numbered from 0.
enum : uint16_t {
  kCmdNone = 0, kCmdMonth = 1, kCmdCastle = 2, kCmdTown = 3, kCmdStatus = 4, kCmdTalk = 5,
  kCmdShop = 6,
};
constexpr uint16_t kHoverRegions = 6;
// Action on the region under the pointer.
enum : uint16_t { kHoverNone = 0, kHoverRest = 1, kHoverPress = 2 };

// The region under the pointer and its action, set by UpdateHoverRegions
// from the mouse cell the main screen read, and read by its command loop.
extern uint16_t& g_mainCommand;
extern uint16_t& g_mainCommandAction;
// The region drawn lit, 0 none.
extern uint16_t& g_litRegion;

// One hover region relative to the panel origin: columns [x0, x1), rows
// [y0, y1).
struct HOVERREGION {
  uint16_t x0, x1, y0, y1;
};
extern const HOVERREGION g_hoverRegions[kHoverRegions];
// The region (1..6) that holds the cell (column, row), 0 none.
uint16_t HitHoverRegion(uint16_t column, uint16_t row);

// Step machines, 0 while running, 1 when done.
uint32_t BuildMainScreen();
uint32_t RedrawMainScreen();
uint32_t FadeToMainScreen();

void RedrawStatusCards();
void RedrawHoverRegions();
void UpdateHoverRegions();
void RedrawEquipPanelAt();
void RedrawEquipPanel();
void RefreshEquipPanel();
// Region label 1 "近郊", 2 "邊境", 3 "蠻地"; SetRegionLabel redraws only a
// change.
void ShowRegionLabel();
void SetRegionLabel(uint16_t n);
void DrawFigurePanel();
void DrawFigurePanelAlt();
void ShowFigurePanelAlt();
void DrawFigurePanelSmall();
void DrawIndicators();
void RedrawIndicators();
void DrawReputationIndicator();
void DrawMainPanelBase();
// The season's palette by the day of the year: mode 0 for the redraws,
// mode 1 (DrawSeasonBackdropFull) applies it at once.
void ChooseSeasonPalette(uint16_t mode);
void DrawSeasonBackdropFull();

// The portrait choice with the figure panel's redraw belongs to the
// month-end condition, above this layer; the shell installs it. By default
// the portrait sink chooses and the panel is drawn here.
class FigurePanelSink {
 public:
  virtual ~FigurePanelSink() = default;
  virtual void UpdateFigurePanel() = 0;
  virtual void UpdateFigurePanelAlt() = 0;
};
// nullptr restores the default.
void SetFigurePanelSink(FigurePanelSink* sink);
FigurePanelSink& GetFigurePanelSink();
