// Stands in until this area is built.
#include "ui/ending_text.h"

uint32_t RunEndingText(uint32_t) { return 1; }
