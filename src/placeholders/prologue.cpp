// Placeholder until the prologue and story lines are built.
#include "scenes/prologue.h"

// Lets the story pass without printing or waiting: the scene and pause calls return 1 at once, and
// IsStoryWaitOver reports 1 even if no hold was started.
uint32_t RunPrologue() { return 1; }
void PutStoryLineAt(uint16_t, const char*) {}
void PrintStoryLine(const char*, uint16_t) {}
void PrintStoryLineWithNames(const char*, uint16_t, uint16_t) {}
void SelectLinePacing(uint16_t) {}
void LoadNameBuffers() {}
uint32_t WaitStoryPause() { return 1; }
void StartLineHold() {}
uint32_t IsStoryWaitOver() { return 1; }
uint32_t RunNamingBackdrop(uint32_t) { return 1; }
void PlayEndingLineVoice(uint16_t, uint16_t, const char*) {}
