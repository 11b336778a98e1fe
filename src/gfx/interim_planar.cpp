// Interim: declarations owned by another area.
#include "gfx/palette.h"
#include "scenes/month_end.h"
#include "ui/text_helpers.h"

void ApplyPaletteGroups(uint16_t) {}

namespace {
char g_interimDigits[7] = {};
}  // namespace
char* NumberToDigits(uint32_t) { return g_interimDigits; }
void BlankLeadingZeros(char*) {}
void TrimLeadingSpaces(char*) {}

uint16_t g_figureStage = 1;
