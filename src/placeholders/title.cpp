// Stands in until this area is built.
#include "scenes/title.h"

uint32_t RunTitle() { return 0; }
