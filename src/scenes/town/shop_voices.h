// The shopkeeper's price voice, chosen by the first characters of an
// item's name.
#pragma once

#include <cstdint>

// The buy (selling false) or sell voice of a Big5 name; 0 when no key fits.
uint16_t ShopVoiceByName(const char* name, bool selling);
// True when the first n bytes of name and key agree, the key reading as
// its terminator past its end; neither text is read past its terminator.
bool NameKeyMatches(const char* name, const char* key, uint16_t n);
