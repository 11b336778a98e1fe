// The main screen: its build and redraws, the command panel with its six
// hover regions, the equipment icons, the region label, the figure panel
// and the indicators.
#pragma once

#include <cstdint>

// The command panel's origin (column, row); regions and icons are placed
// from it.
constexpr uint16_t kPanelColumn = 56;
constexpr uint16_t kPanelRow = 268;

// Hover regions, in the order they are tested.
enum : uint16_t {
  kCmdNone = 0, kCmdMonth = 1, kCmdCastle = 2, kCmdTown = 3, kCmdStatus = 4, kCmdTalk = 5,
  kCmdShop = 6,
};
// Action on the region under the pointer.
enum : uint16_t { kHoverNone = 0, kHoverRest = 1, kHoverPress = 2 };

// The region under the pointer and its action, set by UpdateHoverRegions
// from the mouse cell the main screen read, and read by its command loop.
extern uint16_t g_mainCommand;
extern uint16_t g_mainCommandAction;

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
void DrawSeasonBackdropFull();
