// Name entry: the on-screen keyboard and the name dialogs for the family
// name and the daughter's given name.
#pragma once

#include <cstdint>

constexpr uint16_t kFamilyNameBytes = 6;
constexpr uint16_t kGirlNameBytes = 8;

// The two names, NUL-terminated Big5, with their lengths in bytes.
extern char g_familyName[kFamilyNameBytes + 1];
extern uint16_t g_familyNameLength;
extern char g_girlName[kGirlNameBytes + 1];
extern uint16_t g_girlNameLength;
// Set while the given name is entered and "+" was the last character typed:
// the setup pages and the prologue are skipped.
extern uint16_t g_skipSetup;

// Results of the scene and the keyboard.
enum : uint32_t {
  kNamingRunning = 0, kNamingDone = 1, kNamingSkipped = 3, kNamingDialog = 4,
};

// Step machine; 1 when both names are committed, 3 after the "+" shortcut.
// mode not 0 restarts at the given name.
uint32_t NamingScene(uint32_t mode);
uint32_t NameKeyboard();
// Runs dialog 162 (family name) or 163 (given name) on the entry buffer;
// the entered length in bytes, 0 when cancelled.
uint32_t NameDialogProc(uint16_t dialog);
void CommitFamilyName();
void CommitGirlName();
void ShowNameEntryMessage(uint16_t n);
