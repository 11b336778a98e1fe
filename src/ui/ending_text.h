// The ending-text player: the narrated pages of an ending read from
// "OCHITEXT.TXT" (plain, or scrambled and word-LZ packed), then on the day
// of fate the result sheet and the staff roll.
#pragma once

#include <cstddef>
#include <cstdint>

// The ending being told: tier 1..5 and ending number 1..30 (also the
// ending picture's number). Set by the day of fate and the ending viewer.
extern uint16_t& g_endingTier;
extern uint16_t& g_endingIndex;

// Step machine; 1 when done. Argument 0 adds the result sheet and the
// staff roll, any other value ends after the ending's own texts.
uint32_t RunEndingText(uint32_t argument);
uint16_t GetEndingNumber();
// Loads, unscrambles and indexes the script; story-line pacing table 2.
void LoadEndingScript();

// The script's pieces, for the tests and the fuzz target.
constexpr uint8_t kEndingKey[6] = {0x51, 0x56, 0x31, 0x4F, 0x43, 0x48};
constexpr uint16_t kCommonSections = 11;
constexpr uint16_t kEndingSections = 30;
// The script area in cel bank 1 (null before AllocWork).
uint8_t* EndingScriptArea();
// Unpacks a script area that starts with the marker 01 02; a plain area is
// left alone.
void UnscrambleScript();
// Fills the CM and HN tables; a tag not found leaves its entry 0.
void IndexScriptSections();
// Offset after tag CM<k> (common) or HN<k>, 0 when not found.
uint16_t ScriptSectionOffset(bool common, uint16_t k);
// Parses the line at the current pointer into g_lineBuf: 1 a command
// (ScriptCommand), 2 the section's end, 3 a line with a wait
// (ScriptWaitNumber), 0 a plain line.
uint32_t ParseScriptLine();
void SetScriptLine(uint32_t offset);
uint32_t ScriptCommand();
uint16_t ScriptWaitNumber();

// The narrated-line printer the player hands its lines to (the prologue's,
// installed by the shell); by default nothing is printed.
class StoryLineSink {
 public:
  virtual ~StoryLineSink() = default;
  virtual void PrintStoryLine(const char* text, uint16_t line) = 0;
  virtual void SelectLinePacing(uint16_t n) = 0;
  virtual void LoadNameBuffers() = 0;
};
// nullptr restores the default.
void SetStoryLineSink(StoryLineSink* sink);
