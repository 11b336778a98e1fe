#include "base/input.h"

int32_t g_mouseX = 0, g_mouseY = 0;
uint16_t g_leftButton = 0, g_rightButton = 0;
int32_t g_clickX = 0, g_clickY = 0;
uint32_t g_lastKey = 0;
uint32_t g_lastChar = 0;
uint8_t g_ctrlDown = 0, g_vDown = 0;
uint32_t g_dirKeys = 0;
uint8_t g_menuShown = 1;
uint8_t g_menuSaved = 0;

void ResetInputState() {
  g_mouseX = g_mouseY = 0;
  g_leftButton = g_rightButton = 0;
  g_clickX = g_clickY = 0;
  g_lastKey = g_lastChar = 0;
  g_ctrlDown = g_vDown = 0;
  g_dirKeys = 0;
  g_menuShown = 1;
  g_menuSaved = 0;
}
