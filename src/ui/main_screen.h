// Composition of the main screen.
#pragma once

#include <cstdint>

uint32_t BuildMainScreen();
