// Stands in until this area is built.
#include "gfx/wrappers.h"
#include "text/text_puts.h"

void SetItemPageLayoutMode(uint8_t mode) { g_itemPageLayoutMode = mode; }
