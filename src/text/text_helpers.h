// Text and number helpers.
#pragma once

#include <cstdint>

char* NumberToDigits(uint32_t n);
void BlankLeadingZeros(char* text);
void TrimLeadingSpaces(char* text);
