// Finds the font file for a face name through fontconfig. The game asks for
// its Ming face by its Big5 name; that resolves to a Ming-style CJK font.
#include "platform/text/font_resolve.h"

#include <fontconfig/fontconfig.h>

#include <cstring>
#include <strings.h>

#include "platform/big5.h"

namespace plat {
namespace {

const char* const kMingFamilies[] = {
    "AR PL UMing TW", "AR PL UMing HK", "AR PL UMing TW MBE", "AR PL New Sung",
    "AR PL Mingti2L Big5", "PMingLiU", "MingLiU", "Noto Serif CJK TC", "Noto Serif TC",
    "Source Han Serif TC", "Noto Serif CJK JP", "AR PL UMing CN",
};

bool FileOf(FcPattern* match, FontFile& out) {
  FcChar8* file = nullptr;
  int index = 0;
  if (FcPatternGetString(match, FC_FILE, 0, &file) != FcResultMatch || !file) return false;
  if (FcPatternGetInteger(match, FC_INDEX, 0, &index) != FcResultMatch) index = 0;
  out.path = reinterpret_cast<const char*>(file);
  out.index = index;
  return true;
}

// The match for a pattern, only when it covers the CJK ideograph test
// character and, when family is given, carries exactly that family.
bool Match(FcConfig* config, FcPattern* pattern, const char* family, FontFile& out) {
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  bool ok = false;
  if (match) {
    FcCharSet* chars = nullptr;
    const bool cjk = FcPatternGetCharSet(match, FC_CHARSET, 0, &chars) == FcResultMatch &&
                     FcCharSetHasChar(chars, 0x660E) && FcCharSetHasChar(chars, 0x9AD4);
    bool familyOk = !family;
    for (int i = 0; family && !familyOk; ++i) {
      FcChar8* got = nullptr;
      if (FcPatternGetString(match, FC_FAMILY, i, &got) != FcResultMatch) break;
      familyOk = strcasecmp(reinterpret_cast<const char*>(got), family) == 0;
    }
    ok = cjk && familyOk && FileOf(match, out);
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  return ok;
}

bool MatchFamily(FcConfig* config, const char* family, FontFile& out) {
  FcPattern* p = FcPatternCreate();
  FcPatternAddString(p, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  return Match(config, p, family, out);
}

bool MatchLanguage(FcConfig* config, const char* lang, FontFile& out) {
  FcPattern* p = FcPatternCreate();
  FcPatternAddString(p, FC_LANG, reinterpret_cast<const FcChar8*>(lang));
  return Match(config, p, nullptr, out);
}

}  // namespace

FontFile ResolveFontFile(std::string_view faceBig5) {
  FontFile out;
  if (!FcInit()) return out;
  FcConfig* config = FcConfigGetCurrent();
  const std::string face = Big5ToUtf8(faceBig5);
  // A face other than the Ming one is tried by its own name first.
  if (!face.empty() && face != "細明體" && MatchFamily(config, face.c_str(), out)) return out;
  for (const char* family : kMingFamilies)
    if (MatchFamily(config, family, out)) return out;
  for (const char* lang : {"zh-tw", "zh-hk", "zh-cn", "ja"})
    if (MatchLanguage(config, lang, out)) return out;
  return FontFile{};
}

}  // namespace plat
