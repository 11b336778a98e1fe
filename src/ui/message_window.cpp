// The message window's contexts and the printer that cuts texts into lines.
#include "ui/message_window.h"

#include <cstring>
#include <utility>

#include "base/report.h"
#include "base/run_home.h"
#include "gfx/planes.h"
#include "ui/glyphs.h"
#include "ui/message_lines.h"
#include "text/text_helpers.h"
#include "text/text_puts.h"

const MainWindowTable kMainWindowTable = {53, 140, 79, 252};
const uint16_t kMessageEffect = 15;

namespace {

enum PrintStep : uint8_t { kStart, kFetch, kNewLine, kDraw, kFinish };

struct Printer {
  PrintStep step = kStart;
  size_t pos = 0;      // next byte of the text
  size_t out = 0;      // bytes in the line buffer
  bool continuing = false;
  char line[kLineBufSize + 4] = {};
};

struct Run {
  MSGWINDOW msgWin = {16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 32, 0, 0, 0, 1, 0, 0, 1, 2, 0, 0, 0};
  MSGWINDOW msgWinStored = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0};
  uint16_t msgContext = 0;
  uint16_t speakerRect[4] = {};
  uint16_t speechLineCount = 3;
  uint16_t speechLineWidth = 46;
  Printer printer;
  uint8_t showTextStep = 0;
};
RunHome<Run> g_run{RunLayer::kUi};

uint8_t Byte(const char* text, size_t i) { return static_cast<uint8_t>(text[i]); }

// An empty put at the window's top-left makes it the text window's origin,
// so that a message whose first line is not line 0 still has its place.
// The counted origin (180, 255) is left to the first character, since every
// put there counts one more window.
void MarkWindowOrigin() {
  const MSGWINDOW& w = g_msgWin;
  if (PutX(w.cursorX) == 180 && PutY(w.cursorY) == 255) return;
  TextMainWindow(w.cursorX, w.cursorY, "");
}

uint32_t DrawLine(const char* line) {
  const MSGWINDOW& w = g_msgWin;
  // An empty line puts no character, so when it is the first line of a page
  // (a text that begins with a line break) the clear that the page's first
  // character makes is made here. The empty rest after a text's last break
  // stands on a line that already holds text (column past 0, the newline
  // only pending) and changes nothing.
  if (line[0] == '\0' && w.column == 0) ClearMainWindowAtOrigin(w.cursorX, w.cursorY);
  switch (w.style) {
    case 0:
      if (!DrawTextStyle0(line, w.cursorX, w.cursorY)) return 0;
      ReportError("PRN(%s)", line);
      return 1;
    case 1: return DrawTextStyle1(line, w.cursorX, w.cursorY);
    case 2: return DrawTextStyle2(line, w.cursorX, w.cursorY);
    default: return 1;
  }
}

// Appends the character at pos (one byte, or a pair); a lead byte whose
// second byte is missing is not taken.
bool Append(const char* text) {
  Printer& p = g_run.printer;
  const uint8_t b = Byte(text, p.pos);
  if (IsLeadByte(b)) {
    if (Byte(text, p.pos + 1) < 32) return false;
    p.line[p.out++] = text[p.pos++];
    p.line[p.out++] = text[p.pos++];
    g_msgWin.column = static_cast<uint16_t>(g_msgWin.column + 2);
  } else {
    p.line[p.out++] = text[p.pos++];
    ++g_msgWin.column;
  }
  return true;
}

// The end of the text: a control byte, or a lead byte without its pair.
bool AtEnd(const char* text, size_t i) {
  const uint8_t b = Byte(text, i);
  return b < 32 || (IsLeadByte(b) && Byte(text, i + 1) < 32);
}

// Collects the rest of the line; returns the next step.
PrintStep Collect(const char* text) {
  Printer& p = g_run.printer;
  MSGWINDOW& w = g_msgWin;
  for (;;) {
    if (AtEnd(text, p.pos)) {
      if (w.column == 0) return kFinish;
      w.textEnded = 1;
      p.line[p.out] = '\0';
      return kDraw;
    }
    if (w.newlinePending) {
      p.continuing = p.out != 0;
      return kNewLine;
    }
    if (text[p.pos] == '@') {
      ++p.pos;
      p.line[p.out] = '\0';
      SetLineRunsOn(false);
      return kDraw;
    }
    Append(text);
    p.continuing = true;
    if (w.column >= w.lineWidth || p.out + 2 > kLineBufSize) break;
  }
  // The line is full: a break right after it is already made, and kept
  // punctuation may still follow.
  p.line[p.out] = '\0';
  const bool broken = text[p.pos] == '@';
  SetLineRunsOn(!broken);
  if (broken) {
    ++p.pos;
  } else if (!AtEnd(text, p.pos)) {
    const uint8_t b = Byte(text, p.pos);
    const uint16_t code = IsLeadByte(b) ? static_cast<uint16_t>(b << 8 | Byte(text, p.pos + 1)) : b;
    if (IsKeptPunctuation(code)) {
      Append(text);
      p.line[p.out] = '\0';
    }
  }
  if (AtEnd(text, p.pos)) w.textEnded = 1;
  return kDraw;
}

}  // namespace

MSGWINDOW& g_msgWin = g_run.msgWin;
MSGWINDOW& g_msgWinStored = g_run.msgWinStored;
uint16_t& g_msgContext = g_run.msgContext;
uint16_t (&g_speakerRect)[4] = g_run.speakerRect;
uint16_t& g_speechLineCount = g_run.speechLineCount;
uint16_t& g_speechLineWidth = g_run.speechLineWidth;

void InitMainMessageWindow() {
  NotePageEnd();
  MSGWINDOW& w = g_msgWin;
  w.left = kMainWindowTable.left;
  w.top = kMainWindowTable.top;
  w.right = static_cast<uint16_t>(kMainWindowTable.right - 1);
  w.bottom = kMainWindowTable.bottom;
  w.cursorX = w.left;
  w.cursorY = w.top;
  w.glyphSize = 16;
  w.lineWidth = 23;
  w.lineCount = 7;
  w.style = 1;
  w.keepRule = 1;
  w.xStep = 1;
  w.sinceWait = 1;
  w.linesUsed = 1;
  w.column = 0;
  w.printing = 0;
  w.newlinePending = 0;
  SetPlaneBox(w.left, w.top, w.right, w.bottom);
  MarkWindowOrigin();
}

void OpenSpeechWindow() {
  if (g_msgContext == 1) NotePageEnd();
  SelectMessageContext(1);
  MSGWINDOW& w = g_msgWin;
  w.left = g_speakerRect[0];
  w.top = g_speakerRect[1];
  w.right = g_speakerRect[2];
  w.bottom = g_speakerRect[3];
  w.cursorX = w.left;
  w.cursorY = w.top;
  w.lineCount = g_speechLineCount;
  w.lineWidth = g_speechLineWidth;
  w.glyphSize = 22;
  w.style = 2;
  w.keepRule = 1;
  w.xStep = 1;
  w.sinceWait = 1;
  w.linesUsed = 1;
  w.printing = 0;
  w.column = 0;
  w.newlinePending = 0;
  MarkWindowOrigin();
}

void CloseSpeechWindow() { SelectMessageContext(0); }

void SelectMessageContext(uint16_t n) {
  if (n == g_msgContext) return;
  NotePageEnd();
  g_msgContext = n;
  std::swap(g_msgWin, g_msgWinStored);
}

void ClearMessageWindow() {
  NotePageEnd();
  MSGWINDOW& w = g_msgWin;
  g_meshPlanes = g_textPlanes;
  SetPlaneBox(w.left, w.top, w.right, w.bottom);
  MeshFillRect(kMeshColour);
  w.cursorX = kMainWindowTable.left;
  w.cursorY = kMainWindowTable.top;
  w.linesUsed = 1;
  w.column = 0;
  w.sinceWait = 1;
  w.newlinePending = 0;
  MarkWindowOrigin();
}

uint32_t ShowText(const char* text) {
  if (g_run.showTextStep == 0) {
    SetTextColour(0);
    SetTextEffect(kMessageEffect);
    g_msgWin.printing = 1;
    g_run.showTextStep = 1;
  }
  if (!PrintText(text)) return 0;
  g_msgWin.printing = 0;
  g_run.showTextStep = 0;
  return 1;
}

uint32_t PrintText(const char* text) {
  Printer& p = g_run.printer;
  MSGWINDOW& w = g_msgWin;
  if (!text) text = "";
  for (;;) {
    switch (p.step) {
      case kStart:
        if (w.column >= w.lineWidth) w.newlinePending = 1;
        w.textEnded = 0;
        p.pos = 0;
        p.out = 0;
        p.continuing = false;
        if (text[0] == '@') {
          p.pos = 1;
          p.line[0] = '\0';
          SetLineRunsOn(false);
          p.step = kDraw;
        } else {
          p.step = kFetch;
        }
        break;
      case kFetch:
        if (!p.continuing) p.out = 0;
        p.step = Collect(text);
        break;
      case kNewLine:
        if (!DoPendingNewLine()) return 0;
        p.step = kFetch;
        break;
      case kDraw:
        if (!DrawLine(p.line)) return 0;
        p.continuing = false;
        if (w.textEnded) {
          p.step = kFinish;
        } else {
          w.newlinePending = 1;
          p.step = kFetch;
        }
        break;
      case kFinish:
        p.step = kStart;
        w.cursorX = static_cast<uint16_t>(w.xStep * w.column + w.left);
        return 1;
    }
  }
}

bool IsKeptPunctuation(uint16_t code) {
  if (g_msgWin.keepRule != 1) return false;
  switch (code) {
    case 0xA142: case 0xA143: case 0xA144: case 0xA149: case 0xA176: return true;
    default: return false;
  }
}
