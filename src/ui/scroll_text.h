// The result sheet of the day of fate and the player that lets a text
// rise line by line through the staff-roll text group.
#pragma once

#include <cstdint>

// Lines fetched so far; not reset when a text ends, so a text shown after
// the result sheet rises as the built-in staff-roll lines.
extern uint16_t& g_scrollLineCount;

// Writes the daughter's result sheet (NUL-ended lines, then "$") at address.
void BuildResultSheet(char* address);
// Step machine; 1 when the text has risen through. length sets the number
// of scroll steps, (length + 299) / 4.
uint32_t RunScrollingText(const char* text, uint16_t length);
