// The ending-text player: the narrated pages of an ending read from
// "OCHITEXT.TXT" (plain, or scrambled and word-LZ packed), then on the day
// of fate the result sheet and the staff roll.
#pragma once

#include <cstdint>

// The ending being told: tier 1..5 and ending number 1..30 (also the
// ending picture's number). Set by the day of fate and the ending viewer.
extern uint16_t g_endingTier;
extern uint16_t g_endingIndex;

// Step machine; 1 when done. Argument 0 adds the result sheet and the
// staff roll, any other value ends after the ending's own texts.
uint32_t RunEndingText(uint32_t argument);
uint16_t GetEndingNumber();
// Loads, unscrambles and indexes the script; story-line pacing table 2.
void LoadEndingScript();
