// The title and the new game.
#pragma once

#include <cstdint>

uint32_t RunTitle();
