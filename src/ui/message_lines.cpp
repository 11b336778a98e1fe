// The newline, the scroll and the page wait of the message window.
#include "ui/message_lines.h"

#include <utility>

#include "base/mouse_cells.h"
#include "base/run_home.h"
#include "base/timer.h"
#include "gfx/planes.h"
#include "text/text_puts.h"
#include "ui/blink_cue.h"
#include "ui/message_window.h"

namespace {

// The steps nest: the pending newline runs NewLineStep, which runs the page wait or the scroll.
// Each level keeps its own step, so a 0 from the innermost one resumes at the same place.
struct Run {
  uint8_t pendingStep = 0;
  uint8_t newLineStep = 0;
  uint8_t pageStep = 0;
  uint8_t scrollStep = 0;
  bool runsOn[2] = {};  // how the cursor's line ends, by context
};
RunHome<Run> g_run{RunLayer::kUi};

// Not owned here, so whoever sets a sink must replace it before the sink is destroyed.
LineEndSink* g_lineEndSink = nullptr;

void ClearMessageBottomLine() {
  const MSGWINDOW& w = g_msgWin;
  g_meshPlanes = g_textPlanes;
  // With the main window's bottom at 252 and lines of 16 pixels, this is rows 236 to 251.
  SetPlaneBox(w.left, static_cast<uint16_t>(w.bottom - w.glyphSize), w.right,
              static_cast<uint16_t>(w.bottom - 1));
  MeshFillRect(kMeshColour);
}

uint32_t ScrollMessageWindow() {
  MSGWINDOW& w = g_msgWin;
  if (g_run.scrollStep == 0) {
    w.scrollLeft = w.left;
    w.scrollTop = w.top;
    w.scrollRight = w.right;
    w.scrollBottom = w.bottom;
    // One whole line at the starting factor of 2: 16 / 2 * 2 = 16 pixels. The main window then
    // moves 252 - 140 - 16 = 96 rows.
    const uint16_t shift = static_cast<uint16_t>(w.glyphSize / 2 * w.scrollFactor);
    const int32_t height = w.bottom - w.top - shift;
    g_copySrcPlanes = g_textPlanes;
    g_copyDstPlanes = g_textPlanes;
    // CopyPlaneRect takes position, size and target here, not the two corners that SetPlaneBox
    // writes.
    g_planeRect[0] = static_cast<int16_t>(w.left);
    g_planeRect[1] = static_cast<int16_t>(w.top + shift);
    g_planeRect[2] = static_cast<int16_t>(w.right - w.left + 1);
    g_planeRect[3] = static_cast<int16_t>(height > 0 ? height : 0);
    g_planeRect[4] = static_cast<int16_t>(w.left);
    g_planeRect[5] = static_cast<int16_t>(w.top);
    CopyPlaneRect();
    // Must follow the copy: it overwrites the first four plane registers, and clearing earlier
    // would wipe the line that is about to move up.
    ClearMessageBottomLine();
    ScrollMainWindow(w.scrollLeft, w.scrollTop, w.scrollRight, w.scrollBottom);
    SetWaitTicks(1);
    g_run.scrollStep = 1;
  }
  if (!IsWaitOver()) return 0;
  g_run.scrollStep = 0;
  return 1;
}

// 0 plain step, 1 scroll, 2 page wait then scroll.
uint32_t NewLineStep() {
  MSGWINDOW& w = g_msgWin;
  if (g_run.newLineStep == 0) {
    // While the window has room the cursor moves down; once it is full the text moves instead and
    // cursorY stays on the last line.
    if (w.linesUsed < w.lineCount) {
      ++w.sinceWait;
      w.cursorY = static_cast<uint16_t>(w.cursorY + w.glyphSize);
      ++w.linesUsed;
      g_run.newLineStep = 3;
    } else if (w.noWait == 1 || w.sinceWait < w.lineCount) {
      ++w.sinceWait;
      g_run.newLineStep = 2;
    } else {
      g_run.newLineStep = 1;
    }
  }
  if (g_run.newLineStep == 1) {
    if (!WaitPageClick()) return 0;
    // Counts the line just finished and the new one. In a window of 7 lines, five more newlines
    // then scroll freely and the sixth waits for a click.
    w.sinceWait = 2;
    g_run.newLineStep = 2;
  }
  if (g_run.newLineStep == 2) {
    if (!ScrollMessageWindow()) return 0;
  }
  w.cursorX = w.left;
  w.column = 0;
  g_run.newLineStep = 0;
  return 1;
}

}  // namespace

uint32_t DoPendingNewLine() {
  if (g_run.pendingStep == 0) {
    if (!g_msgWin.newlinePending) return 1;
    if (g_lineEndSink) g_lineEndSink->LineEnded(g_run.runsOn[g_msgContext & 1]);
    g_run.pendingStep = 1;
  }
  if (!NewLineStep()) return 0;
  // Cleared after the step is done, since a newline still waiting for a click must stay pending.
  g_msgWin.newlinePending = 0;
  g_run.pendingStep = 0;
  return 1;
}

void SetPlaneBox(uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2) {
  g_planeRect[0] = static_cast<int16_t>(x1);
  g_planeRect[1] = static_cast<int16_t>(y1);
  g_planeRect[2] = static_cast<int16_t>(x2);
  g_planeRect[3] = static_cast<int16_t>(y2);
}

void ResetPageLineCount() { g_msgWin.sinceWait = 1; }

uint32_t WaitPageClick() {
  MSGWINDOW& w = g_msgWin;
  switch (g_run.pageStep) {
    case 0:
      w.pollNote = 0;
      StartRepeatDelay();
      g_run.pageStep = 1;
      [[fallthrough]];
    case 1:
      if (!RepeatDelayOver()) return 0;
      // pollNote records that the poll was reset here, so the last stage calls PollMouseCell in
      // that case and no other.
      if (GetMousePollState() == 0) {
        w.pollNote = 1;
        ResetMousePoll();
      }
      g_run.pageStep = 2;
      [[fallthrough]];
    case 2:
      // Centres the cue: columns 53 to 78 give 131 / 2 - 2 = 63.
      if (!BlinkCueStep((w.left + w.right) / 2 - 2, w.cursorY + 16)) return 0;
      StartRepeatDelay();
      g_run.pageStep = 3;
      [[fallthrough]];
    default:
      if (!RepeatDelayOver()) return 0;
      if (w.pollNote) {
        w.pollNote = 0;
        PollMouseCell();
      }
      g_run.pageStep = 0;
      return 1;
  }
}

uint32_t FlushNewLine() {
  // The old newline goes first because it reports the runsOn flag of the line it ends; the new one
  // is then left pending.
  if (!DoPendingNewLine()) return 0;
  g_msgWin.newlinePending = 1;
  SetLineRunsOn(false);
  return 1;
}

void SetLineRunsOn(bool runsOn) { g_run.runsOn[g_msgContext & 1] = runsOn; }

void NotePageEnd() {
  if (g_lineEndSink) g_lineEndSink->PageEnded();
}

LineEndSink* SetLineEndSink(LineEndSink* sink) { return std::exchange(g_lineEndSink, sink); }
