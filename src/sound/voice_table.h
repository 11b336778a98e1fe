// The voice clips by number: 840 paths "./voice/" + group + three digits +
// an optional variant letter + ".qv1", written as compact range tokens.
// Header-only so that the sample-data tool writes exactly these files.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

constexpr int kVoiceCount = 840;

struct VoiceGroup {
  const char* name;
  int first;  // voice number of its first entry
  int count;
  // "a-bV": a..b with variant V; "nAB": nA then nB; "a-bAB": aA aB (a+1)A ...
  const char* tokens;
};

// Group K's two short ranges read as 025-026 and 043-044, which puts every
// enemy pair at 542 + 4k and ends the group at 581.
inline constexpr VoiceGroup kVoiceGroups[] = {
    {"A", 1, 5, "001-005"},
    {"B", 6, 6, "001-003AB"},
    {"C", 12, 28, "001-014AB"},
    {"D", 40, 63, "001-063"},
    {"E", 103, 57, "001-012a 013 014AB 015-048 049AB 050 051AB 052 053AB"},
    {"F", 160, 57, "001-012A 014-021A 001-012B 014-018B 013C 001-006D 008-014D 016-021D"},
    {"G", 217, 49, "001-024 025-028A 025-028B 029-045"},
    {"H", 266, 36, "001-027 028-031A 028-031B 032"},
    {"I", 302, 17, "001-009 010-013A 010-013B"},
    {"J", 319, 192,
     "001-002 003-008A 003-008B 009-013 014-019A 014-019B 020-024 025-030A 025-030B 031-035 "
     "036-041A 036-041B 042-046 047-052A 047-052B 053-057 058-063A 058-063B 064-068 069-074B "
     "075-079 080-085B 086-090 091-096A 091-096B 097-101 102-107A 102-107B 108-112 113-118A "
     "113-118B 119-123 124-129A 124-129B 130-132"},
    {"K", 511, 71,
     "001-005A 001-005B 006-014 015-020A 015-020B 021AB 022-023 024AB 025-026 027AB 028-029 "
     "030AB 031-032 033AB 034-035 036AB 037-038 039AB 040-041 042AB 043-044 045AB 046-047 "
     "048AB 049-050"},
    {"L", 582, 32, "001-032A"},
    {"M", 614, 65, "001-065A"},
    {"N", 679, 98, "001AB 002 003AB 004-096"},
    {"O", 777, 37, "001-035 036AB"},
    {"P", 814, 24, "001-002B 003-008 009-010B 011 012-015B 016 017-019B 020 021-023B 024"},
};

// Appends the paths of one group's tokens.
inline void ExpandVoiceGroup(const VoiceGroup& g, std::vector<std::string>& out) {
  const char* p = g.tokens;
  auto number = [&p] {
    int v = 0;
    while (*p >= '0' && *p <= '9') v = v * 10 + (*p++ - '0');
    return v;
  };
  while (*p) {
    if (*p == ' ') {
      ++p;
      continue;
    }
    int a = number();
    int b = a;
    if (*p == '-') {
      ++p;
      b = number();
    }
    std::string variants;
    while (*p && *p != ' ') variants += *p++;
    for (int n = a; n <= b; ++n) {
      char digits[8];
      std::snprintf(digits, sizeof digits, "%03d", n % 1000);
      if (variants.size() == 2) {
        for (char v : variants) out.push_back("./voice/" + std::string(g.name) + digits + v + ".qv1");
      } else {
        out.push_back("./voice/" + std::string(g.name) + digits + variants + ".qv1");
      }
    }
  }
}

// Index = voice number: 0 the test clip, 838 and 839 the battle's hits.
inline std::vector<std::string> ExpandVoiceTable() {
  std::vector<std::string> v;
  v.reserve(kVoiceCount);
  v.push_back("./voice/test.qv1");
  for (const VoiceGroup& g : kVoiceGroups) ExpandVoiceGroup(g, v);
  v.push_back("./voice/SE11.qv1");
  v.push_back("./voice/SE12.qv1");
  return v;
}
