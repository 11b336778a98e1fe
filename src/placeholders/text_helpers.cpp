// Stands in until this area is built.
#include "text/text_helpers.h"

namespace {
char g_digits[7] = {};
}  // namespace

char* NumberToDigits(uint32_t) { return g_digits; }
void BlankLeadingZeros(char*) {}
void TrimLeadingSpaces(char*) {}
