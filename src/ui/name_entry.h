// Name entry: the on-screen keyboard and the name dialogs for the family
// name and the daughter's given name.
#pragma once

#include <cstdint>

constexpr uint16_t kFamilyNameBytes = 6;
constexpr uint16_t kGirlNameBytes = 8;

// The two names, NUL-terminated Big5, with their lengths in bytes.
extern char (&g_familyName)[kFamilyNameBytes + 1];
extern uint16_t& g_familyNameLength;
extern char (&g_girlName)[kGirlNameBytes + 1];
extern uint16_t& g_girlNameLength;
// Set while the given name is entered and "+" was the last character typed:
// the setup pages and the prologue are skipped.
extern uint16_t& g_skipSetup;

// Results of the scene and the keyboard.
enum : uint32_t {
  kNamingRunning = 0, kNamingDone = 1, kNamingSkipped = 3, kNamingDialog = 4,
};

// Dialogs of the two names.
constexpr uint16_t kFamilyNameDialog = 162;
constexpr uint16_t kGirlNameDialog = 163;

// Step machine; 1 when both names are committed, 3 after the "+" shortcut.
// After 1, mode not 0 restarts at the given name; every other start begins
// with the family name.
uint32_t NamingScene(uint32_t mode);
// The keyboard's step machine: 1 accepted, 3 the skip flag, 4 the dialog.
uint32_t NameKeyboard();
// Runs dialog 162 (family name) or 163 (given name) over the entry: 1 on OK
// (the text, cut to 6 or 8 bytes on a character boundary, is the dialog's
// length and the entry's text), 0 when cancelled.
uint32_t NameDialogProc(uint16_t dialog);
// Copy the entry into the name buffer and into the daughter's record text.
void CommitFamilyName();
void CommitGirlName();
// Message line n (1, 2, 3, 10, 11) at the naming screen's message place.
void ShowNameEntryMessage(uint16_t n);
