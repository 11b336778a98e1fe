// ShowMessage, the typewriter pacing and the "&" placeholders.
#include "ui/messages.h"

#include <cstring>

#include "base/input.h"
#include "base/mouse_cells.h"
#include "base/run_home.h"
#include "base/timer.h"
#include "gfx/planes.h"
#include "gfx/pic_kind.h"
#include "sim/calendar.h"
#include "sim/data_area.h"
#include "ui/message_window.h"
#include "text/text_helpers.h"
#include "ui/windows.h"

// Indexed by the class from ClassifyCharacter, in the ticks of SetTalkWaitTicks: class 1 waits 5,
// class 4 waits 20.
const uint16_t g_paceDelays[5] = {0, 5, 12, 2, 20};

namespace {

struct Run {
  // These point at the caller's text without copying it, so the text must live until the message
  // is done.
  const char* msgText = nullptr;
  const char* msgPtr = nullptr;
  uint16_t msgNum[4] = {};
  uint16_t msgMonth = 0, msgDay = 0;
  uint32_t msgBig = 0;
  uint16_t msgPerson = 0;
  uint16_t msgRecord = 0;
  uint16_t typewriterOn = 0, paceCopy = 0, paceClass = 0;
  uint16_t gameYear = 1;
  // ShowMessage and ShowExpandedMessage each keep a step above the shared stepStep, so one message
  // must finish before another begins.
  uint8_t showStep = 0;
  uint8_t stepStep = 0;
  uint8_t expandedStep = 0;
};
RunHome<Run> g_run{RunLayer::kUi};

// Appends len bytes when they fit before the buffer's end; a text that does
// not fit whole is cut after its last whole character.
void Put(size_t& out, const char* text, size_t len) {
  // Stops at the text's own end as well, so len may exceed the text, as the 256 from PutName does.
  // Since out stays within kLineBufSize, the closing terminator still has its place.
  size_t i = 0;
  while (i < len && text[i]) {
    const size_t n = IsLeadByte(static_cast<uint8_t>(text[i])) ? 2 : 1;
    if (i + n > len || out + n > kLineBufSize || (n == 2 && text[i + 1] == '\0')) break;
    std::memcpy(g_lineBuf + out, text + i, n);
    out += n;
    i += n;
  }
}

void PutNumber(size_t& out, uint16_t n) {
  char wide[16];
  NumberToWide(n, wide, sizeof wide);
  Put(out, wide, sizeof wide);
}

void PutName(size_t& out, uint16_t person, uint32_t word) {
  // The person stays selected afterwards, even without a name to print, so a later ShowPersonName
  // follows the last name code expanded.
  g_msgPerson = person;
  const uint16_t offset = person ? RecWord(person, word) : 0;
  if (offset) Put(out, AreaText(offset), 256);
}

}  // namespace

const char*& g_msgText = g_run.msgText;
const char*& g_msgPtr = g_run.msgPtr;
uint16_t (&g_msgNum)[4] = g_run.msgNum;
uint16_t& g_msgMonth = g_run.msgMonth;
uint16_t& g_msgDay = g_run.msgDay;
uint32_t& g_msgBig = g_run.msgBig;
uint16_t& g_msgPerson = g_run.msgPerson;
uint16_t& g_msgRecord = g_run.msgRecord;
uint16_t& g_typewriterOn = g_run.typewriterOn;
uint16_t& g_paceCopy = g_run.paceCopy;
uint16_t& g_paceClass = g_run.paceClass;
uint16_t& g_gameYear = g_run.gameYear;

uint32_t ShowMessage(const char* text) {
  if (g_run.showStep == 0) {
    // Starts the count of lines before a page wait anew for this message; parts that continue a
    // message use ShowMessageStep, which leaves the count alone.
    ResetPageLineCount();
    g_run.showStep = 1;
  }
  if (!ShowMessageStep(text)) return 0;
  g_run.showStep = 0;
  return 1;
}

uint32_t ShowMessageStep(const char* text) {
  switch (g_run.stepStep) {
    case 0:
      // Copied at the start, so switching the typewriter on or off while a message prints takes
      // effect from the next one.
      g_paceCopy = g_typewriterOn;
      if (g_paceCopy == 1) {
        StartRepeatDelay();
        g_run.stepStep = 1;
      } else {
        g_run.stepStep = 2;
        break;
      }
      [[fallthrough]];
    case 1:
      if (!RepeatDelayOver()) return 0;
      g_run.stepStep = 2;
      break;
    default: break;
  }
  if (!ShowText(text)) return 0;
  // With the copy at 0, PaceCharacter lets characters through at once outside a message.
  g_paceCopy = 0;
  g_run.stepStep = 0;
  return 1;
}

uint32_t ShowMessagePart(const char* text) { return ShowMessageStep(text); }

uint32_t ShowMessageText(const char* text) {
  g_msgText = text;
  return ShowMessageStep(text);
}

// Expands the "&" codes and prints the result; it adds no click wait of its own after the text.
uint32_t ShowMessageWait(const char* text) {
  g_msgPtr = text;
  return ShowExpandedMessage();
}

uint32_t ShowExpandedMessage() {
  if (g_run.expandedStep == 0) {
    ResetPageLineCount();
    // Done once, so the numbers and names are those of the first call; g_lineBuf must then stay
    // untouched until the print ends.
    ExpandMessageText();
    g_msgText = g_lineBuf;
    g_run.expandedStep = 1;
  }
  if (!ShowMessageStep(g_msgText)) return 0;
  g_run.expandedStep = 0;
  return 1;
}

void SetMessageHold(uint16_t on) {
  g_typewriterOn = on & 1;
  // Drops any delay left over, so the next character is not held by an earlier pause.
  SetTalkWaitTicks(0);
}
void MessagePacingOn() { SetMessageHold(1); }
void MessagePacingOff() { SetMessageHold(0); }

void OpenMessagePaced() {
  ClearMessageWindow();
  MessagePacingOn();
}

void CloseMessagePaced() {
  MessagePacingOff();
  ClearMessageWindow();
}

uint32_t NewLinePaced() {
  if (!ShowMessageStep("@")) return 0;
  // Pacing is switched on after the break is finished, so it applies from the following message
  // and not to the break itself.
  MessagePacingOn();
  return 1;
}

uint16_t ClassifyCharacter(uint16_t code) {
  // These cases must come before the ranges: 0xA143 would otherwise fall below 0xA440 and get
  // class 0, and 0xA842 would get class 1.
  switch (code) {
    case 0xA175: case 0xA176: case 0xA179: case 0xA17A: return 0;
    case 46: case 124: case 0xA147: case 0xA1D0: return 1;
    case 0xA145: case 0xA14C: return 2;
    case 0xA141: case 0xA143: case 0xA148: case 0xA149: case 0xA1E3: case 0xA842: return 4;
    default: break;
  }
  if (code < 0xA440) return 0;
  if (code <= 0xC6A0) return 1;
  return 3;
}

// Waits out the delay set by the previous character, then sets the one for this character. The
// long pause of 0xA143, class 4 with 20 ticks, is therefore felt before the character after it.
uint32_t PaceCharacter(uint16_t code) {
  if (g_paceCopy == 0) return 1;
  if (g_leftButton || g_rightButton) {
    // A held button lets the character through at once but still sets a delay, so the pacing takes
    // up again on release. The class is checked because it indexes the table.
    SetTalkWaitTicks(g_paceDelays[g_paceClass < 5 ? g_paceClass : 0]);
    return 1;
  }
  if (!IsTalkWaitOver()) return 0;
  g_paceClass = ClassifyCharacter(code);
  SetTalkWaitTicks(g_paceDelays[g_paceClass]);
  return 1;
}

void ExpandMessageText() {
  ClearLineBuffer();
  g_lineBuf[kLineBufSize] = '\0';
  const char* p = g_msgPtr ? g_msgPtr : "";
  size_t out = 0;
  for (size_t i = 0; p[i];) {
    // A "&" as the last byte has no code after it and is copied like any other character.
    if (p[i] != '&' || p[i + 1] == '\0') {
      // A pair is copied whole or not at all.
      const size_t n = IsLeadByte(static_cast<uint8_t>(p[i])) && p[i + 1] ? 2 : 1;
      const size_t before = out;
      Put(out, p + i, n);
      // Nothing was added, so the buffer is full and the rest of the text is dropped.
      if (out == before) break;
      i += n;
      continue;
    }
    const char c = p[i + 1];
    i += 2;
    switch (c) {
      case '0': case '1': case '2': case '3': PutNumber(out, g_msgNum[c - '0']); break;
      case 'm': PutNumber(out, g_msgMonth); break;
      case 'd': PutNumber(out, g_msgDay); break;
      case 'k': PutNumber(out, static_cast<uint16_t>(g_msgBig)); break;
      case 'n': PutName(out, g_daughter, kRecGivenName); break;
      case 'f': PutName(out, g_daughter, kRecFamilyName); break;
      case 't': PutName(out, g_opponent, kRecGivenName); break;
      default: {
        // Not a code: "&" and the byte as they stand (a pair stays whole).
        const size_t n = IsLeadByte(static_cast<uint8_t>(c)) && p[i] ? 3 : 2;
        // i already stands past the code, so the "&" is two bytes back. With n at 3 the pair's
        // second byte is copied too, and i must pass it.
        Put(out, p + i - 2, n);
        if (n == 3) ++i;
        break;
      }
    }
  }
  g_lineBuf[out] = '\0';
  g_msgText = g_lineBuf;
}

void RedrawMessageWindow() {
  InitMainMessageWindow();
  g_meshPlanes = g_textPlanes;
  MeshFillRect(7);
  ResetPageLineCount();
  // Init has cleared the pending newline, so the first call normally returns 1 and leaves a new
  // one pending. The bound ends the loop if a newline already under way keeps returning 0.
  for (int i = 0; i < 1000 && !FlushNewLine(); ++i) {
  }
  ResetPageLineCount();
  const MainWindowTable& t = kMainWindowTable;
  // From the table this gives x 52, y 136, width 79 - 53 + 1 = 27 and height 252 - 140 + 10 = 122.
  g_winRect = {static_cast<int16_t>(t.left - 1), static_cast<int16_t>(t.top - 4),
               static_cast<int16_t>(t.right - t.left + 1),
               static_cast<int16_t>(t.bottom - t.top + 10)};
  LoadPicKind(static_cast<uint16_t>(g_winRect.x), static_cast<uint16_t>(g_winRect.y),
              static_cast<uint16_t>(g_winRect.w), static_cast<uint16_t>(g_winRect.h), 16);
}

uint16_t GameYearBracket() {
  // The game year turns in April: March of the year after g_startYear still counts as game year 1.
  const int32_t year = g_calendar.month < 4 ? g_calendar.year - 1 : g_calendar.year;
  // A date before the start year counts as year 1, which keeps the subtraction below from going
  // under 0.
  const int32_t game = year < g_startYear ? 1 : year - g_startYear + 1;
  g_gameYear = static_cast<uint16_t>(game);
  // Two game years a bracket, four brackets: a later date reads the last.
  const uint16_t bracket = static_cast<uint16_t>((g_gameYear - 1) / 2);
  // Game years 1 and 2 give 0, 3 and 4 give 1; year 9 would give 4 and is held at 3, while
  // g_gameYear keeps the 9.
  return bracket > 3 ? 3 : bracket;
}

uint16_t GetDateWord() { return g_calendar.holiday; }
