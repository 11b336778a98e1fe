// Placeholders for interface functions not built yet.
#include "app/callees.h"

uint16_t g_menuResult = 0xFFFF;
void ResetMenuPosition() {}
uint32_t SelectMenu(const char*) { g_menuResult = 0xFFFF; return 1; }
uint32_t RunEndingText(uint32_t) { return 1; }
uint32_t BuildMainScreen() { return 1; }
char* MenuItemTexts(uint8_t) { return nullptr; }
char* StatusCardTexts(uint8_t) { return nullptr; }
char* ParamValueTexts(uint8_t) { return nullptr; }
char* StatSubValueTexts(uint8_t) { return nullptr; }
char* ParamNumberTexts(uint8_t) { return nullptr; }
char* ParamLabelTexts(uint8_t) { return nullptr; }
char* ParamTitleText(uint8_t) { return nullptr; }
char* StatValueTexts(uint8_t) { return nullptr; }
char* MainWindowTexts(uint8_t) { return nullptr; }
char* NarrationTexts(uint8_t) { return nullptr; }
char* StaffRollTexts(uint8_t) { return nullptr; }
char* CalendarGridTexts(uint8_t) { return nullptr; }
char* BracketNameTexts(uint8_t) { return nullptr; }
void PutCalendarDayGrid() {}
void PutNewGameYears() {}
void FreeAllTextGroups() {}
