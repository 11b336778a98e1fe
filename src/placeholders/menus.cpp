// Placeholder until the selection menus are built: every menu is cancelled.
#include "ui/menus.h"

uint16_t g_menuResult = kMenuCancelled;

uint32_t SelectMenu(const char*) {
  g_menuResult = kMenuCancelled;
  return 1;
}
uint32_t RunMenu() {
  g_menuResult = kMenuCancelled;
  return 1;
}
void ResetMenuPosition() {}
void HighlightMenuItem(int16_t, int16_t, int16_t, int16_t) {}
