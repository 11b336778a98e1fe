// The prologue's five pages and the narrated story lines that the ending
// texts share, with the names put in for their marks.
#pragma once

#include <cstddef>
#include <cstdint>

#include "ui/ending_text.h"

// Step machine; 1 when the five pages are over.
uint32_t RunPrologue();
// Lays out and prints one narrated line of the page (line 0..5).
void PutStoryLineAt(uint16_t line, const char* text);
// The same for the ending texts; clears the typewriter hold.
void PrintStoryLine(const char* text, uint16_t line);
// x in text columns, y in design pixels.
void PrintStoryLineWithNames(const char* text, uint16_t x, uint16_t y);
// 1 the prologue's line table, any other the ending texts'.
void SelectLinePacing(uint16_t n);
// Fills the name buffers from the daughter's record.
void LoadNameBuffers();
uint32_t WaitStoryPause();
void StartLineHold();
uint32_t IsStoryWaitOver();
// The naming scene on its backdrop; its result.
uint32_t RunNamingBackdrop(uint32_t mode);
void PlayEndingLineVoice(uint16_t x, uint16_t y, const char* text);

// The daughter's names as LoadNameBuffers left them ("＄" and "＠").
struct StoryNames {
  char given[16];
  char family[16];
  uint16_t givenLength, familyLength;
};
extern StoryNames& g_storyNames;
// Where the printer takes its zeroed line buffer from (released with
// delete[]); null means the heap is exhausted.
extern char* (*g_storyLineAlloc)(size_t size);
// The typewriter hold gathered by the lines printed since the last start.
uint16_t StoryLineHold();
// This printer as the ending-text player's sink.
StoryLineSink& StoryLinePrinter();
