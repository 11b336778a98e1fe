// The face of the window's own widgets. Qt picks a CJK fallback by the
// user's locale, which outside Chinese ones gives Japanese-style glyphs
// (說 as 説); the game's texts are Traditional Chinese everywhere.
#include <strings.h>

#include "platform/desktop.h"

namespace plat {
namespace {

// A Traditional Chinese sans face first (it suits menus), then the Ming
// faces the picture's text resolves to. Never a Japanese or Simplified one.
const char* const kUiFamilies[] = {
    "Noto Sans CJK TC", "Noto Sans TC",   "Source Han Sans TC", "Source Han Sans TW",
    "AR PL UMing TW",   "AR PL UMing HK", "AR PL New Sung",     "PMingLiU",
    "MingLiU",          "Noto Serif CJK TC", "Noto Serif TC",   "Source Han Serif TC",
};

}  // namespace

std::string ChooseUiFontFamily(const std::vector<std::string>& installed) {
  for (const char* want : kUiFamilies)
    for (const auto& family : installed)
      if (strcasecmp(family.c_str(), want) == 0) return family;
  return {};
}

}  // namespace plat
