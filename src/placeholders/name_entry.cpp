// Placeholder until name entry is built: the names stay as they are.
#include "ui/name_entry.h"

char g_familyName[kFamilyNameBytes + 1] = {};
uint16_t g_familyNameLength = 0;
char g_girlName[kGirlNameBytes + 1] = {};
uint16_t g_girlNameLength = 0;
uint16_t g_skipSetup = 0;

uint32_t NamingScene(uint32_t) { return kNamingDone; }
uint32_t NameKeyboard() { return kNamingDone; }
uint32_t NameDialogProc(uint16_t) { return 0; }
void CommitFamilyName() {}
void CommitGirlName() {}
void ShowNameEntryMessage(uint16_t) {}
