// The scrolling-text player: a text (or the built-in staff-roll lines) laid
// out into the staff-roll group and moved up step by step.
#include "ui/scroll_text.h"

#include "base/input.h"
#include "base/run_home.h"
#include "base/timer.h"
#include "gfx/palette.h"
#include "gfx/planes.h"
#include "gfx/wrappers.h"
#include "platform/big5.h"
#include "text/boxed_fields.h"
#include "text/text_helpers.h"
#include "ui/ending_text.h"

namespace {

constexpr uint16_t kFirstBuiltIn = 24;
constexpr uint16_t kLastBuiltIn = 92;
constexpr size_t kBuiltInBytes = 69;

// Lines 24 to 92 of a scrolling text: the makers of this build.
const char* const kStaffRoll[kLastBuiltIn - kFirstBuiltIn + 1] = {
    "", "", "製　作　群", "", "", "企　劃", "", "　王　小　明", "", "",
    "劇　本", "", "　李　春　花", "", "", "程　式", "", "　陳　大　同", "　林　志　遠", "",
    "", "美　術", "", "　張　美　玲", "　黃　秋　月", "", "", "音　樂", "", "　吳　清　風",
    "", "", "音　效", "", "　周　子　安", "", "", "配　音", "", "　女兒　　　許　雅　文",
    "　國王　　　鄭　天　佑", "　旁白　　　何　靜　宜", "", "", "測　試", "", "　蔡　一　鳴", "　楊　小　雨", "", "",
    "移植製作", "", "　Linux 移植小組", "", "", "特別感謝", "", "　所有玩家", "", "",
    "", "", "", "", "", "", "感謝您的遊玩", "", "",
};

struct Scroll {
  uint32_t step = 0;
  const char* text = nullptr;
  const char* end = nullptr;  // the script area's end when the text lies in it
  int32_t y = 0;
  int32_t position = -299;
  uint32_t steps = 0;
  uint8_t move = 0;
  uint8_t waiting = 0;
};

struct Run {
  uint16_t scrollLineCount = 0;
  Scroll scroll;
};
RunHome<Run> g_run{RunLayer::kUi};

bool EscHeld() { return g_lastKey == 27; }

bool More(const char* p) { return p && (!g_run.scroll.end || p < g_run.scroll.end); }

// 1 when the text has ended (the buffer is then empty).
uint32_t FetchScrollLine() {
  ClearLineBuffer();
  ++g_scrollLineCount;
  if (g_scrollLineCount < kFirstBuiltIn) {
    const char*& p = g_run.scroll.text;
    while (More(p) && *p >= 1 && *p < 32) ++p;
    if (!More(p) || *p == '\0' || *p == '$') return 1;
    size_t n = 0;
    while (More(p) && static_cast<uint8_t>(*p) >= 14 && n < kLineBufSize) {
      g_lineBuf[n++] = *p == '/' ? ' ' : *p;
      ++p;
    }
    g_lineBuf[n] = '\0';
    if (More(p) && static_cast<uint8_t>(*p) < 14) ++p;  // the terminator
    return 0;
  }
  if (g_scrollLineCount > kLastBuiltIn) {
    g_scrollLineCount = 0;
    return 1;
  }
  CopyTextLimited(plat::Big5Literal(kStaffRoll[g_scrollLineCount - kFirstBuiltIn]), g_lineBuf,
                  kBuiltInBytes + 1);
  return 0;
}

void LayOutScrollLines() {
  g_run.scroll.y = 0;
  for (;;) {
    const uint32_t ended = FetchScrollLine();
    TextStaffRoll(0, g_run.scroll.y, g_lineBuf);
    if (ended) return;
    g_run.scroll.y += 20;
  }
}

// The planar page moves on by two rows (it does not reach the screen).
void CopyScrollBands() {
  g_run.scroll.position += 2;
  g_planeRect[1] = static_cast<int16_t>(g_run.scroll.position < 0 ? 0 : g_run.scroll.position);
}

}  // namespace

uint16_t& g_scrollLineCount = g_run.scrollLineCount;

uint32_t RunScrollingText(const char* text, uint16_t length) {
  for (;;) {
    switch (g_run.scroll.step) {
      case 0: {
        g_run.scroll = {};
        g_run.scroll.text = text;
        const char* area = reinterpret_cast<const char*>(EndingScriptArea());
        if (area && text >= area && text < area + kOchiTextSize) g_run.scroll.end = area + kOchiTextSize;
        SetLineWaitTicks(90);
        g_textPlanes = BasePlanes();
        g_planeRect[0] = 0;
        g_planeRect[1] = 0;
        g_planeRect[2] = 79;
        g_planeRect[3] = 399;
        g_run.scroll.step = 1;
        continue;
      }
      case 1:
        LayOutScrollLines();
        g_textPlanes = VisiblePlanes();
        g_run.scroll.step = 2;
        continue;
      case 2:
        if (!IsPaletteMorphDone()) return 0;
        g_run.scroll.step = 3;
        continue;
      case 3:
        if (!EscHeld() && !IsLineWaitOver()) return 0;
        ClearScreenBlack();
        g_run.scroll.steps = (static_cast<uint32_t>(length) + 299) / 4;
        g_run.scroll.move = 0;
        g_run.scroll.step = 4;
        continue;
      default:
        // One move a call at most, so held Esc still moves the lines
        // step by step.
        if (g_run.scroll.waiting && !EscHeld() && !IsWait2Over()) return 0;
        g_run.scroll.waiting = 0;
        if (g_run.scroll.steps == 0) {
          g_run.scroll.step = 0;
          return 1;
        }
        ScrollStaffRollSlots();
        CopyScrollBands();
        SetWait2Ticks(4);
        g_run.scroll.waiting = 1;
        if (++g_run.scroll.move == 2) {
          g_run.scroll.move = 0;
          --g_run.scroll.steps;
        }
        return 0;
    }
  }
}
