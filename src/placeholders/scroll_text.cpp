// Placeholder until the result sheet and scrolling text are built.
#include "ui/scroll_text.h"

uint16_t g_scrollLineCount = 0;

void BuildResultSheet(char* address) {
  if (address) address[0] = '$';
}
uint32_t RunScrollingText(const char*, uint16_t) { return 1; }
