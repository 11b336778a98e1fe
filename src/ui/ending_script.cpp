// The ending script in cel bank 1: unscrambling and unpacking, the section
// index and the line parser of the script language.
#include <cstring>

#include "base/data_files.h"
#include "base/report.h"
#include "base/run_home.h"
#include "base/work_memory.h"
#include "gfx/cels.h"
#include "gfx/wrappers.h"
#include "text/text_helpers.h"
#include "ui/ending_script.h"
#include "ui/ending_text.h"

namespace {
struct Run {
  EndingScript script = {};
};
RunHome<Run> g_run{RunLayer::kUi};
}  // namespace

EndingScript& g_script = g_run.script;

// Null when cel bank 1 has no range; callers check for that before touching the text.
uint8_t* EndingScriptArea() {
  uint8_t* start = nullptr;
  if (GetCelBankRange(1, &start, nullptr) != 0 || !start) return nullptr;
  return start + kOchiTextOffset;
}

// Only a text that starts with the bytes 1, 2 is scrambled and packed; another text is left as it
// is, with the full area as its length.
void UnscrambleScript() {
  uint8_t* area = EndingScriptArea();
  if (!area) return;
  g_script.length = kOchiTextSize;
  if (area[0] != 0x01 || area[1] != 0x02) return;
  // The mark is removed first because the six-byte key counts from the byte after it. The ranges
  // overlap, hence memmove, and the two freed bytes at the end are zeroed.
  std::memmove(area, area + 2, kOchiTextSize - 2);
  area[kOchiTextSize - 2] = area[kOchiTextSize - 1] = 0;
  for (uint32_t i = 0; i < kOchiTextSize; ++i)
    area[i] = static_cast<uint8_t>(area[i] - kEndingKey[i % 6]);
  if (!g_scratch) return;
  // Unpacking stops at the area's end; nothing after the text is kept.
  g_celData = area;
  // UnpackWords takes its input from these two globals. It writes to the scratch memory because
  // the area is still being read, and the result is copied back afterwards.
  g_celDataSize = kOchiTextSize;
  const size_t written = UnpackWords(g_scratch, kOchiTextSize);
  g_celData = nullptr;
  g_celDataSize = 0;
  std::memset(area, 0, kOchiTextSize);
  std::memcpy(area, g_scratch, written);
  g_script.length = static_cast<uint32_t>(written);
}

void IndexScriptSections() {
  std::memset(g_script.cm, 0, sizeof g_script.cm);
  std::memset(g_script.hn, 0, sizeof g_script.hn);
  const uint8_t* area = EndingScriptArea();
  if (!area) return;
  // One pass over the text: a section starts just after the first "CMnnn"
  // or "HNnnn" tag of its number.
  auto digit = [](uint8_t c) { return c >= '0' && c <= '9'; };
  // A tag "CM012" at offset 100 stores 105 in cm[12]. Real offsets are at least 5, so 0 can stand
  // for a missing section, and a repeated tag keeps its first entry.
  for (uint32_t at = 0; at + 5 <= g_script.length; ++at) {
    const uint8_t* p = area + at;
    const bool common = p[0] == 'C' && p[1] == 'M';
    if (!common && !(p[0] == 'H' && p[1] == 'N')) continue;
    if (!digit(p[2]) || !digit(p[3]) || !digit(p[4])) continue;
    const uint32_t k = (p[2] - '0') * 100u + (p[3] - '0') * 10u + (p[4] - '0');
    uint16_t* table = common ? g_script.cm : g_script.hn;
    if (k >= 1 && k <= (common ? kCommonSections : kEndingSections) && table[k] == 0)
      table[k] = static_cast<uint16_t>(at + 5);
  }
}

uint16_t ScriptSectionOffset(bool common, uint16_t k) {
  if (common) return k >= 1 && k <= kCommonSections ? g_script.cm[k] : 0;
  return k >= 1 && k <= kEndingSections ? g_script.hn[k] : 0;
}

void SetScriptLine(uint32_t offset) { g_script.line = offset; }
uint32_t ScriptCommand() { return g_script.command; }
uint16_t ScriptWaitNumber() { return g_script.waitNumber; }

// Reads one line from g_script.line and leaves that offset at the next line. At the end or at "$"
// the offset stays put, so a further call reports the end again.
uint32_t ParseScriptLine() {
  const uint8_t* area = EndingScriptArea();
  ClearLineBuffer();
  g_script.command = 0xFFFF;
  g_script.endMark = 0;
  g_script.waitMark = 0;
  if (!area) {
    g_script.endMark = 1;
    return kLineEnd;
  }
  const uint32_t end = g_script.length;
  uint32_t& p = g_script.line;
  size_t out = 0;
  // Stops on a NUL without passing it, so the next call still sees the end.
  auto skipLine = [&] {
    while (p < end && area[p] != 13 && area[p] != 0) ++p;
    if (p < end && area[p] == 13) ++p;
  };
  for (;;) {
    if (p >= end || area[p] == 0) {
      g_script.endMark = 1;
      return kLineEnd;
    }
    const uint8_t b = area[p];
    if (b == 13) {
      ++p;
      return kLinePlain;
    }
    // Other control bytes are dropped, so a line feed after the carriage return vanishes at the
    // start of the next line.
    if (b < 32) {
      ++p;
      continue;
    }
    // A command is one digit, so "&12" is command 1. Text before it on the line is discarded and
    // the rest of the line skipped.
    if (b == '&' && p + 1 < end && area[p + 1] >= '0' && area[p + 1] <= '9') {
      g_script.command = static_cast<uint32_t>(area[p + 1] - '0');
      ClearLineBuffer();
      p += 2;
      skipLine();
      return kLineCommand;
    }
    if (b == '$') {
      g_script.endMark = 1;
      return kLineEnd;
    }
    // Text before the slash stays in g_lineBuf for the player to print. "/70000" is held at 65535,
    // and a slash without digits gives 0.
    if (b == '/') {
      ++p;
      uint32_t n = 0;
      for (int k = 0; k < 5 && p < end && area[p] >= '0' && area[p] <= '9'; ++k, ++p)
        n = n * 10 + static_cast<uint32_t>(area[p] - '0');
      g_script.waitNumber = static_cast<uint16_t>(n > 65535 ? 65535 : n);
      g_script.waitMark = 1;
      skipLine();
      return kLineWait;
    }
    // A pair is kept whole, or left out when the buffer cannot take it.
    const size_t n = IsLeadByte(b) && p + 1 < end && area[p + 1] >= 0x40 ? 2 : 1;
    // With 254 bytes stored a pair no longer fits but a single byte does. The source offset moves
    // on either way, so an overlong line is still read to its end.
    if (out + n <= kLineBufSize) {
      std::memcpy(g_lineBuf + out, area + p, n);
      out += n;
      g_lineBuf[out] = '\0';
    }
    p += static_cast<uint32_t>(n);
  }
}
