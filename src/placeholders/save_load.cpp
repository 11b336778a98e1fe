// Placeholder until save and load are built: nothing is written or read.
#include "scenes/save_load.h"

uint16_t g_gameLoaded = 0;
uint16_t g_saveLoadMode = 0;
uint16_t g_saveSlots[kSaveSlots] = {};

uint32_t RunSaveLoad(uint32_t) { return 1; }
uint32_t RunTitleLoad() { return 1; }
uint32_t RunMenuSaveLoad() { return 1; }
uint32_t RunSaveLoadWindow() { return 1; }
uint32_t ChooseLoadSlot() { return 2; }
uint32_t ChooseSaveSlot() { return 2; }
uint32_t SaveToSlot(const char*) { return 1; }
uint32_t LoadFromSlot(const char*) { return 2; }
void MakeSaveFileName() {}
bool SaveFileExists() { return false; }
void ScanSaveSlots() {}
