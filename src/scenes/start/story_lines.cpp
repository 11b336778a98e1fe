// The narrated-line printer of the prologue and the ending texts: lines
// centred on column 40, the daughter's names put in for their marks, and
// the voice cues of particular ending lines.
#include <cstring>

#include "base/report.h"
#include "base/run_home.h"
#include "base/timer.h"
#include "gfx/planar_blits.h"
#include "platform/big5.h"
#include "scenes/start/prologue.h"
#include "sim/data_area.h"
#include "sound/sound.h"
#include "text/text_groups.h"
#include "text/text_puts.h"
#include "text/text_slots.h"
#include "ui/ending_text.h"
#include "ui/messages.h"

char* (*g_storyLineAlloc)(size_t size) = [](size_t size) -> char* {
  return new (std::nothrow) char[size]();
};

namespace {

constexpr size_t kStoryLineBytes = 200;
constexpr uint16_t kTableA[] = {324, 342, 360, 378, 396};
constexpr uint16_t kTableB[] = {276, 300, 324, 348, 372, 396};

struct LineRegisters {
  uint16_t line = 0;
  uint16_t width = 0;
  uint16_t hold = 0;
  const char* text = nullptr;
  uint16_t column = 0;
};

struct Run {
  const uint16_t* lineTable = kTableA;
  size_t lineTableSize = 5;
  LineRegisters line;
  uint8_t skipFlag = 0;
  uint8_t dropOnce = 0;
  uint32_t pauseStep = 0;
};
RunHome<Run> g_run{RunLayer::kGameScenes};

// The names a load or a new game's start leaves for the lines.
struct KeptRun {
  StoryNames storyNames = {};
};
RunHome<KeptRun> g_keptRun{RunLayer::kScenes};

// The line after which the next page's first line is left out.
const char* SkipLine() { return B5("過著平凡的日子。"); }

struct VoiceCue {
  uint16_t ending;
  const char* utf8;
  uint16_t voice;
};
const VoiceCue kVoiceCues[] = {
    {1, "她登上了王位，", 814},         {1, "成為受萬民愛戴的女王。", 827},
    {2, "她嫁入了王宮，", 815},         {2, "以溫柔與智慧輔佐國王。", 828},
    {9, "她一心侍奉神明，", 816},       {9, "成為受人敬重的院長。", 829},
    {12, "她在學院裡教書，", 817},      {12, "寫下了好幾本著作。", 830},
    {15, "她的歌聲傳遍了街頭巷尾，", 818}, {15, "人人都會哼上幾句。", 831},
    {16, "她在教會照顧孤兒，", 819},    {16, "孩子們都很喜歡她。", 832},
    {18, "她四處追捕盜賊，", 820},      {18, "在江湖上小有名氣。", 833},
    {22, "她在酒館裡跳舞，", 821},      {22, "每晚都座無虛席。", 834},
    {24, "她嫁給了鄰村的農夫，", 822},  {24, "每天在田裡辛勤工作。", 835},
    {25, "她在山裡砍柴，", 823},        {25, "力氣比男人還大。", 836},
    {28, "她在貴族的宅邸工作，", 824},  {28, "把主人家打理得井井有條。", 837},
    {29, "她在酒館裡端盤子，", 825},    {30, "她嫁了一個老實的丈夫，", 826},
};

bool IsMark(const char* p, const char* mark) { return p[0] == mark[0] && p[1] == mark[1]; }

bool HasMark(const char* text, const char* mark) {
  for (const char* p = text; p[0] && p[1]; p += IsLeadByte(static_cast<uint8_t>(p[0])) ? 2 : 1)
    if (IsMark(p, mark)) return true;
  return false;
}

// Appends up to n bytes of name at buf[*at], leaving room for the NUL.
void AppendName(char* buf, size_t* at, const char* name, size_t n) {
  for (size_t i = 0; i < n && *at + 1 < kStoryLineBytes; ++i) buf[(*at)++] = name[i];
}

// The text with its end cut so that it fits size - 1 bytes on a character
// boundary.
void CutToFit(char* text, size_t size) { text[CutAtCharBoundary(text, TextLength(text), size - 1)] = '\0'; }

// The story-page group is written directly: line i of the page table at
// slot 0x40 + i.
void PutProloguePageLine(uint16_t x, uint16_t y, const char* text) {
  int i = -1;
  for (int k = 0; k < 4; ++k)
    if (kTableA[k] == y) i = k;
  char* buf = g_prologueGroup.At(i);
  if (!buf) return;
  std::strncpy(buf, text, g_prologueGroup.SizeOf(i) - 1);
  buf[g_prologueGroup.SizeOf(i) - 1] = '\0';
  CutToFit(buf, g_prologueGroup.SizeOf(i));
  PutSlot(0x40 + i, 255, 255, 255, 0, 0, 0, 10, PutX(x), PutY(y));
  SetOverlayBit(0x40);
}

void LayOutStoryLine(uint16_t line, const char* text) {
  if (!text || line >= g_run.lineTableSize) return;
  int32_t width = static_cast<int32_t>(std::strlen(text));
  if (HasMark(text, B5("＠"))) width += static_cast<int32_t>(g_storyNames.familyLength) - 6;
  if (HasMark(text, B5("＄"))) width += static_cast<int32_t>(g_storyNames.givenLength) - 6;
  if (width < 0) width = 0;
  g_run.line.line = line;
  g_run.line.width = static_cast<uint16_t>(width);
  g_run.line.hold = static_cast<uint16_t>(g_run.line.hold + 4 * width);
  const int32_t x = 40 - width / 2;
  PrintStoryLineWithNames(text, static_cast<uint16_t>(x < 0 ? 0 : x), g_run.lineTable[line]);
}

class Printer : public StoryLineSink {
 public:
  void PrintStoryLine(const char* text, uint16_t line) override { ::PrintStoryLine(text, line); }
  void SelectLinePacing(uint16_t n) override { ::SelectLinePacing(n); }
  void LoadNameBuffers() override { ::LoadNameBuffers(); }
};

}  // namespace

StoryNames& g_storyNames = g_keptRun.storyNames;

StoryLineSink& StoryLinePrinter() {
  static Printer printer;
  return printer;
}

void SelectLinePacing(uint16_t n) {
  g_run.lineTable = n == 1 ? kTableA : kTableB;
  g_run.lineTableSize = n == 1 ? 5 : 6;
}

void LoadNameBuffers() {
  g_msgPerson = g_daughter;
  auto copy = [](uint32_t word, char* out, uint16_t* length) {
    const char* name = g_daughter ? AreaText(RecWord(g_daughter, word)) : nullptr;
    CopyTextLimited(name ? name : "", out, sizeof g_storyNames.given);
    *length = static_cast<uint16_t>(std::strlen(out));
  };
  copy(kRecGivenName, g_storyNames.given, &g_storyNames.givenLength);
  copy(kRecFamilyName, g_storyNames.family, &g_storyNames.familyLength);
}

void PutStoryLineAt(uint16_t line, const char* text) {
  LayOutStoryLine(line, text);
  if (line == 0) AddDirty(100, 450, 776, 550);
}

void PrintStoryLine(const char* text, uint16_t line) {
  LayOutStoryLine(line, text);
  g_run.line.hold = 0;
}

void PrintStoryLineWithNames(const char* text, uint16_t x, uint16_t y) {
  if (!text) return;
  char* buf = g_storyLineAlloc(kStoryLineBytes);
  if (!buf) {
    ReportError("low memory");
    return;
  }
  if (g_run.skipFlag && y == 276) {
    g_run.skipFlag = 0;
    delete[] buf;
    return;
  }
  if (std::strcmp(text, SkipLine()) == 0) g_run.skipFlag = 1;
  PlayEndingLineVoice(x, y, text);
  // Two bytes at a time; a mark stands for 6 bytes of the stored line.
  size_t at = 0;
  g_run.line.text = text;
  g_run.line.column = x;
  const char* p = text;
  while (*p && at + 1 < kStoryLineBytes) {
    if (p[1] && (IsMark(p, B5("＠")) || IsMark(p, B5("＄")))) {
      const bool family = IsMark(p, B5("＠"));
      AppendName(buf, &at, family ? g_storyNames.family : g_storyNames.given,
                 family ? g_storyNames.familyLength : g_storyNames.givenLength);
      for (int k = 0; k < 6 && *p; ++k) ++p;
      continue;
    }
    const size_t n = p[1] ? 2 : 1;
    if (at + n + 1 > kStoryLineBytes) break;
    for (size_t k = 0; k < n; ++k) buf[at++] = *p++;
    g_run.line.column = static_cast<uint16_t>(g_run.line.column + 2);
  }
  buf[at] = '\0';
  if (!IsStoryLineMuted()) {
    PutProloguePageLine(x, y, buf);
  } else if (g_run.dropOnce) {
    g_run.dropOnce = 0;
  } else {
    CutToFit(buf, g_narrationGroup.SizeOf(0) ? g_narrationGroup.SizeOf(0) : 1);
    PutNarrationLine(x, y, buf);
  }
  delete[] buf;
}

// The ending player mutes the story-page group while it runs, so a muted
// printer is one that prints an ending.
void PlayEndingLineVoice(uint16_t, uint16_t, const char* text) {
  if (!IsStoryLineMuted() || !text) return;
  for (const VoiceCue& cue : kVoiceCues) {
    if (cue.ending != g_endingIndex) continue;
    if (std::strcmp(text, plat::Big5Literal(cue.utf8)) == 0) {
      PlayVoice(cue.voice);
      return;
    }
  }
  PlayVoice(0);
}

uint32_t WaitStoryPause() {
  if (g_run.pauseStep == 0) {
    SetWait2Ticks(30);
    g_run.pauseStep = 1;
    return 0;
  }
  if (!IsWait2Over()) return 0;
  g_run.pauseStep = 0;
  return 1;
}

// The hold carries over to the next batch; PrintStoryLine clears it.
void StartLineHold() {
  const uint32_t hold = g_run.line.hold + 100u;
  g_run.line.hold = static_cast<uint16_t>(hold > 500 ? 500 : hold);
  SetWait2Ticks(g_run.line.hold);
}

uint32_t IsStoryWaitOver() { return IsWait2Over() ? 1 : 0; }

uint16_t StoryLineHold() { return g_run.line.hold; }
