// Stands in until this area is built.
#include "ui/main_screen.h"

uint32_t BuildMainScreen() { return 1; }
