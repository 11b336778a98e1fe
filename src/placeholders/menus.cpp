// Stands in until this area is built.
#include "ui/menus.h"

uint16_t g_menuResult = 0xFFFF;
void ResetMenuPosition() {}
uint32_t SelectMenu(const char*) {
  g_menuResult = 0xFFFF;
  return 1;
}
