// Placeholder until the ending-text player is built: the ending ends at once.
#include "ui/ending_text.h"

uint16_t g_endingTier = 0;
uint16_t g_endingIndex = 0;

uint32_t RunEndingText(uint32_t) { return 1; }
uint16_t GetEndingNumber() { return g_endingIndex; }
void LoadEndingScript() {}
