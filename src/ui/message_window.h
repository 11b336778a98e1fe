// The message window: two contexts (the main window and a speaker's speech
// window), the printer that cuts a text into lines, the newline with its
// scroll, and the page wait with the blinking marker. All step machines
// return 0 while running and 1 when done.
#pragma once

#include <cstdint>

struct MSGWINDOW {
  uint16_t glyphSize;     // line height in pixels
  uint16_t cursorX;       // columns
  uint16_t cursorY;       // pixels of the 640 x 400 area
  uint16_t left, top, right, bottom;
  uint16_t scrollLeft, scrollTop, scrollRight, scrollBottom;
  uint16_t column;        // bytes used on the current line
  uint16_t sinceWait;     // lines printed since the last page wait
  uint16_t lineWidth;     // bytes
  uint16_t linesUsed;
  uint16_t lineCount;
  uint16_t noWait;        // 1 scrolls without waiting for a click
  uint16_t keepRule;      // 1 lets kept punctuation follow a full line
  uint16_t textEnded;
  uint16_t newlinePending;
  uint16_t xStep;
  uint16_t scrollFactor;
  uint16_t pollNote;
  uint16_t printing;
  uint16_t style;         // 0 diagnostic, 1 main, 2 speech
};
static_assert(sizeof(MSGWINDOW) == 50);

extern MSGWINDOW& g_msgWin;       // the active context
extern MSGWINDOW& g_msgWinStored; // the other one
extern uint16_t& g_msgContext;    // 0 main, 1 speech

struct MainWindowTable {
  uint16_t left, top, right, bottom;
};
extern const MainWindowTable kMainWindowTable;

// Written by the portraits code before a speech window opens.
extern uint16_t (&g_speakerRect)[4];
extern uint16_t& g_speechLineCount;
extern uint16_t& g_speechLineWidth;
extern const uint16_t kMessageEffect;

void InitMainMessageWindow();
void OpenSpeechWindow();
void CloseSpeechWindow();
void SelectMessageContext(uint16_t n);
void ClearMessageWindow();
uint32_t ShowText(const char* text);
uint32_t PrintText(const char* text);
void ResetPageLineCount();
uint32_t WaitPageClick();
inline uint32_t WaitClick() { return WaitPageClick(); }
uint32_t FlushNewLine();
bool IsKeptPunctuation(uint16_t code);

// Told each time the window is done with the line under its cursor: at a
// newline, with whether the text wraps there (runsOn) or breaks of its own
// ("@", a redraw), and when the page is cleared or the context changes.
// The line check of the tests reads the window through it; by default
// nobody is told.
class LineEndSink {
 public:
  virtual ~LineEndSink() = default;
  virtual void LineEnded(bool runsOn) = 0;
  virtual void PageEnded() = 0;
};
// nullptr: nobody. Returns the sink it replaces.
LineEndSink* SetLineEndSink(LineEndSink* sink);
