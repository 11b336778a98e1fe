// Placeholder until the main-screen composition is built.
#include "ui/main_screen.h"

// Reports success for building, redrawing and fading the main screen without drawing, and keeps
// the hovered command and its action at none.
uint16_t g_mainCommand = kCmdNone;
uint16_t g_mainCommandAction = kHoverNone;

uint32_t BuildMainScreen() { return 1; }
uint32_t RedrawMainScreen() { return 1; }
uint32_t FadeToMainScreen() { return 1; }
void RedrawStatusCards() {}
void RedrawHoverRegions() {}
// Resets both words on each call, so a command stored there by other code does not survive an
// update.
void UpdateHoverRegions() {
  g_mainCommand = kCmdNone;
  g_mainCommandAction = kHoverNone;
}
void RedrawEquipPanelAt() {}
void RedrawEquipPanel() {}
void RefreshEquipPanel() {}
void ShowRegionLabel() {}
void SetRegionLabel(uint16_t) {}
void DrawFigurePanel() {}
void DrawFigurePanelAlt() {}
void ShowFigurePanelAlt() {}
void DrawFigurePanelSmall() {}
void DrawIndicators() {}
void RedrawIndicators() {}
void DrawReputationIndicator() {}
void DrawMainPanelBase() {}
void DrawSeasonBackdropFull() {}
