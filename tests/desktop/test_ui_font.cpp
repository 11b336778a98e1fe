/*
 * Feeds lists of installed font families to plat::ChooseUiFontFamily and compares the family it
 * picks with the one expected.
 */
#include <gtest/gtest.h>

#include "platform/desktop.h"

namespace {

// The order of the installed list does not decide: in the second case AR PL UMing TW stands first,
// yet Noto Sans CJK TC is chosen.
TEST(UiFont, ATraditionalChineseFaceWhateverElseIsInstalled) {
  struct Case {
    const char* name;
    std::vector<std::string> installed;
    const char* chosen;
  } cases[] = {
      // Debian's set with fonts-arphic-uming: Droid's fallback draws 説.
      {"uming beside droid", {"DejaVu Sans", "Droid Sans Fallback", "AR PL UMing CN", "AR PL UMing TW"},
       "AR PL UMing TW"},
      {"tc sans before ming", {"AR PL UMing TW", "Noto Sans CJK JP", "Noto Sans CJK TC"},
       "Noto Sans CJK TC"},
      {"spelling as installed", {"ar pl uming tw"}, "ar pl uming tw"},
      {"only japanese and simplified", {"Noto Sans CJK JP", "AR PL UMing CN", "Droid Sans Fallback"}, ""},
      {"nothing", {}, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(plat::ChooseUiFontFamily(c.installed), c.chosen) << c.name;
}

}  // namespace
