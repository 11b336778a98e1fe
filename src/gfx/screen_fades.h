// Screen fades and flashes. Each returns nonzero while it runs, 0 when done.
#pragma once

#include <cstdint>

uint8_t FadeOutScreen(uint8_t mode);
uint8_t FadeInScreen(uint8_t mode);
