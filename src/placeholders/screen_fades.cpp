// Stands in until this area is built.
#include "gfx/screen_fades.h"

uint8_t FadeOutScreen(uint8_t) { return 0; }
uint8_t FadeInScreen(uint8_t) { return 0; }
