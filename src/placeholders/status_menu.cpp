// Placeholder until the status menu is built: it is left at once.
#include "scenes/status_menu.h"

uint16_t g_equipSlot = 0;
uint16_t g_removeEntry = 0;
uint8_t g_voicePlayed = 0;

uint32_t RunStatusMenu() { return 1; }
uint32_t UseBattleItemPage() { return 1; }
void ResetStatusMenuSteps() {}
