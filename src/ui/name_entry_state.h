// The entry shared by the naming keyboard and the name dialogs.
#pragma once

#include <cstddef>
#include <cstdint>

#include "text/text_helpers.h"  // CutAtCharBoundary

struct NameEntryState {
  char text[17] = {};      // 16 bytes of Big5 and a terminator that stays
  uint16_t length = 0;     // bytes
  uint32_t limit = 6;      // 6 for the family name, 8 for the given name
  uint32_t dialogLength = 0;
  uint16_t shownWhole = 0;  // bytes the field shows as one text from cell 0
};
extern NameEntryState& g_nameEntry;

// The two bytes that fill an empty character cell.
inline constexpr char kNamePlaceholder[] = "  ";

// The byte where the character at i of a Big5 text ends (i + 1 or i + 2,
// never past length).
size_t NextCharEnd(const char* text, size_t i, size_t length);
// The start of the last character of the first length bytes.
size_t LastCharStart(const char* text, size_t length);

bool IsReservedName(const char* text, uint16_t length);

// The name field (304, 240)-(502, 260) from its left edge or from cell i on,
// copied back from the backup page.
void RestoreNameField(uint16_t fromCell = 0);
// The same from screen x left on.
void RestoreNameFieldFrom(int32_t left);
// Blanks the name field's text (the paint-time buffer).
void ClearNameFieldText();
// Length 0, limit pairs of the placeholder, the field restored and blanked.
void ClearNameEntry();
// Puts text at character cell i of the name field.
void PutNameCell(uint16_t cell, const char* text);
