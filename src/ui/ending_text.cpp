// The ending-text player: the sections of an ending, line by line with
// their waits, pictures and wipes, then the result sheet and the staff roll.
#include "ui/ending_text.h"

#include <cstring>

#include "base/input.h"
#include "base/report.h"
#include "base/run_home.h"
#include "base/surfaces.h"
#include "base/timer.h"
#include "gfx/girl_picture.h"
#include "gfx/palette.h"
#include "gfx/planar_blits.h"
#include "gfx/plane_text.h"
#include "gfx/planes.h"
#include "gfx/screen_fades.h"
#include "gfx/wrappers.h"
#include "platform/big5.h"
#include "sound/sound.h"
#include "text/text_groups.h"
#include "text/text_puts.h"
#include "ui/ending_script.h"
#include "ui/glyphs.h"
#include "ui/scroll_text.h"
#include "ui/windows.h"

namespace {

// The default sink does nothing, so g_storySink is never null and the player can call it
// unchecked.
class NoStoryLines : public StoryLineSink {
 public:
  void PrintStoryLine(const char*, uint16_t) override {}
  void SelectLinePacing(uint16_t) override {}
  void LoadNameBuffers() override {}
} g_noStoryLines;
StoryLineSink* g_storySink = &g_noStoryLines;

constexpr uint16_t kPageLines = 5;  // the narration group's buffers

// Each nested stepper has its own counter here. When one returns 0 the whole chain returns, and
// the next call finds its way back to the same point through these counters.
struct Player {
  uint32_t step = 0;         // RunEndingText
  uint32_t sequence = 0;     // PlayEnding
  uint32_t section = 0;      // PlayScriptSection
  uint32_t prepare = 0;      // PrepareScriptTextArea
  uint32_t command = 0;      // RunScriptCommand
  uint32_t wipeFrames = 0;
  uint16_t shown = 0;        // lines shown in the text area
  uint16_t geometry[5] = {};
  uint16_t picIndex = 0;
  uint16_t savedDelay = 0, savedMask = 0;
  uint32_t reported = 0;     // one report per kind and load
};

struct Run {
  uint16_t endingTier = 0;
  uint16_t endingIndex = 0;
  Player play;
  // Lies outside Player, so clearing play does not reset it and RunEndingText zeroes it
  // separately.
  uint32_t endingStep = 0;  // PlayEnding
};
RunHome<Run> g_run{RunLayer::kUi};

// Bits of Player::reported, so each new kind needs its own power of two.
enum : uint32_t { kReportedMissing = 1, kReportedLongPage = 2 };

// Both waits below count as over while the last key is Esc, which lets the player run through the
// text without pausing.
bool EscHeld() { return g_lastKey == 27; }
bool LineWaitOver() { return EscHeld() || IsLineWaitOver(); }
bool Wait2Over() { return EscHeld() || IsWait2Over(); }

// format names the file with one %s.
void ReportOnce(uint32_t kind, const char* format) {
  if (g_run.play.reported & kind) return;
  g_run.play.reported |= kind;
  ReportError(format, "OCHITEXT.TXT");
}

// Waits for the previous line wait, not for n: it returns 1 as soon as n is armed, and the next
// step that tests the line wait has to sit it out.
uint32_t WaitThenArmLineWait(uint16_t n) {
  if (!LineWaitOver()) return 0;
  SetLineWaitTicks(n);
  return 1;
}

void SetGeometry(uint16_t x, uint16_t y, uint16_t w, uint16_t h, uint16_t colour) {
  const uint16_t g[5] = {x, y, w, h, colour};
  std::memcpy(g_run.play.geometry, g, sizeof g);
}

// Waits 10 ticks, sets the text rectangle, waits 5 more; a new page.
uint32_t PrepareScriptTextArea() {
  // In the steppers built this way, continue runs the next step within the same call; 0 is
  // returned only while something is still being waited for.
  for (;;) {
    switch (g_run.play.prepare) {
      case 0:
        SetWait2Ticks(10);
        g_run.play.prepare = 1;
        continue;
      case 1:
        if (!Wait2Over()) return 0;
        g_planeRect[0] = 5;
        g_planeRect[1] = 272;
        g_planeRect[2] = 70;
        g_planeRect[3] = 116;
        SetWait2Ticks(5);
        g_run.play.prepare = 2;
        continue;
      default:
        if (!Wait2Over()) return 0;
        // An empty page: the next line printed takes row 0.
        g_run.play.shown = 0;
        g_run.play.prepare = 0;
        return 1;
    }
  }
}

// shown is both the row handed to the sink and the count of lines on the page, so rows run from 0
// to 4. A sixth line is reported once and dropped, and shown stays at 5.
void PrintScriptLine() {
  SetTextColour(0);
  g_textColour = 15;
  SetPlaneTextColour(15);
  if (g_run.play.shown >= kPageLines) {
    ReportOnce(kReportedLongPage, B5("結局文字有一頁超過五行，多的行不顯示\nfile:%s"));
    return;
  }
  g_storySink->PrintStoryLine(g_lineBuf, g_run.play.shown);
  ++g_run.play.shown;
}

void DrawScriptPicture(uint16_t d) {
  SetEndingPicIndex(g_run.play.picIndex);
  DrawEndingPicture(20, 60, d);
}

// Command 1 draws a sheet frame before the picture and command 3 a white wipe; other numbers draw
// the picture directly. The number is also passed on to DrawEndingPicture.
uint32_t RunScriptCommand(uint16_t d) {
  for (;;) {
    switch (g_run.play.command) {
      case 0:
        if (d == 1) {
          g_winRect = {19, 52, 42, 196};
          DrawTextSheetFrame();
        } else if (d == 3) {
          SetGeometry(20, 60, 40, 180, 15);
          g_run.play.wipeFrames = 0;
          g_run.play.command = 1;
          continue;
        }
        DrawScriptPicture(d);
        return 1;
      default:  // the white wipe, a frame every 100 ms
        if (!Wait2Over()) return 0;
        // The wait is tested before the count, so the last frame also gets its 5 ticks before the
        // picture replaces it.
        if (g_run.play.wipeFrames < kTileFrames) {
          FontTileMixWhite(0);
          ++g_run.play.wipeFrames;
          SetWait2Ticks(5);
          continue;
        }
        g_run.play.command = 0;
        DrawScriptPicture(d);
        return 1;
    }
  }
}

// Steps of the section player.
enum : uint32_t {
  kStart, kParse, kFirstLine, kPrint, kCommandWait, kCommandPause, kCommandPrepare,
  kCommandRun, kWaitLinePrint, kWaitLineArm, kWaitLinePause,
};

// Plays one section and returns 1 when it is over. offset is read only at kStart; calls that
// resume a section go by the parser's own line offset.
uint32_t PlayScriptSection(uint16_t offset) {
  for (;;) {
    switch (g_run.play.section) {
      case kStart:
        // ScriptSectionOffset gives 0 for a missing tag or a number out of range. Returning 1 lets
        // the ending go on with its next section.
        if (offset == 0) {
          ReportOnce(kReportedMissing, B5("結局文字缺少段落的標籤，這一段不播放\nfile:%s"));
          return 1;
        }
        SetScriptLine(offset);
        g_run.play.section = kParse;
        continue;
      case kParse:
        switch (ParseScriptLine()) {
          case kLineCommand: g_run.play.section = kCommandWait; break;
          // shown is kept, so the next section carries on below this one's last lines unless the
          // page was just reset.
          case kLineEnd: g_run.play.section = kStart; return 1;
          case kLineWait: g_run.play.section = kWaitLinePrint; break;
          // Only the first plain line of a page prepares the text area. An empty line is printed
          // too and uses up one of the five rows.
          default: g_run.play.section = g_run.play.shown == 0 ? kFirstLine : kPrint; break;
        }
        continue;
      case kFirstLine:
        if (!PrepareScriptTextArea()) return 0;
        g_run.play.section = kPrint;
        continue;
      case kPrint:
        PrintScriptLine();
        g_run.play.section = kParse;
        continue;
      case kCommandWait:
        if (!LineWaitOver()) return 0;
        // At 5 ticks per 100 ms, 18 ticks make 360 ms.
        SetWait2Ticks(18);
        g_run.play.section = kCommandPause;
        continue;
      case kCommandPause:
        if (!Wait2Over()) return 0;
        // "&0" is only a pause: it draws no picture and leaves the page as it is.
        if (ScriptCommand() == 0) {
          g_run.play.section = kParse;
          continue;
        }
        SetLineWaitTicks(0);
        g_run.play.section = kCommandPrepare;
        continue;
      // This also resets shown, so the first plain line after a picture starts a new page.
      case kCommandPrepare:
        if (!PrepareScriptTextArea()) return 0;
        g_run.play.section = kCommandRun;
        continue;
      case kCommandRun:
        if (!RunScriptCommand(static_cast<uint16_t>(ScriptCommand()))) return 0;
        g_run.play.section = kParse;
        continue;
      case kWaitLinePrint:
        PrintScriptLine();
        g_run.play.section = kWaitLineArm;
        continue;
      // The text before the slash is already printed. Its wait can be armed only when the previous
      // one has run out, or it would cut that one short.
      case kWaitLineArm:
        if (!WaitThenArmLineWait(ScriptWaitNumber())) return 0;
        SetWait2Ticks(18);
        g_run.play.section = kWaitLinePause;
        continue;
      default:
        if (!Wait2Over()) return 0;
        // The line after a "/" line starts a new page.
        g_run.play.shown = 0;
        g_run.play.section = kParse;
        continue;
    }
  }
}

// A tier outside 1 to 5 plays as 5, which keeps the section numbers derived from it in range.
uint16_t Tier() { return g_endingTier >= 1 && g_endingTier <= 5 ? g_endingTier : 5; }

// Tier 3 plays CM001, CM006, the HN section of g_endingIndex, then CM007. Tier 5 has no section
// before the HN one and plays CM001, HN, CM010. Tiers 1 to 4 thus take CM002 to CM009 in pairs.
uint32_t PlayEndingSections() {
  for (;;) {
    const uint16_t t = Tier();
    switch (g_run.play.sequence) {
      case 0:
        if (!PlayScriptSection(ScriptSectionOffset(true, 1))) return 0;
        g_run.play.sequence = t == 5 ? 2 : 1;
        continue;
      case 1:
        if (!PlayScriptSection(ScriptSectionOffset(true, static_cast<uint16_t>(2 * t)))) return 0;
        g_run.play.sequence = 2;
        continue;
      case 2:
        if (!PlayScriptSection(ScriptSectionOffset(false, g_endingIndex))) return 0;
        g_run.play.sequence = 3;
        continue;
      case 3: {
        const uint16_t second = t == 5 ? 10 : static_cast<uint16_t>(2 * t + 1);
        if (!PlayScriptSection(ScriptSectionOffset(true, second))) return 0;
        g_run.play.sequence = 0;
        return 1;
      }
      default:
        g_run.play.sequence = 0;
        return 0;
    }
  }
}

// After the sections, the last text's wait must end before the black wipe starts. The 120 ticks
// armed then run during the wipe, and step 3 waits for what is left of them.
uint32_t PlayEnding() {
  for (;;) {
    switch (g_run.endingStep) {
      case 0:
        if (!PlayEndingSections()) return 0;
        g_run.endingStep = 1;
        continue;
      case 1:
        if (!WaitThenArmLineWait(120)) return 0;
        SetGeometry(5, 272, 70, 116, 0);
        g_run.play.wipeFrames = 0;
        // Zero ticks let the first wipe frame come without a delay.
        SetWait2Ticks(0);
        g_run.endingStep = 2;
        continue;
      case 2:  // ScriptBlackWipe: a frame every 200 ms
        if (!Wait2Over()) return 0;
        if (g_run.play.wipeFrames < kTileFrames) {
          FontTileMix();
          ++g_run.play.wipeFrames;
          SetWait2Ticks(10);
          continue;
        }
        g_run.endingStep = 3;
        continue;
      case 3:
        if (!LineWaitOver()) return 0;
        g_script.waitNumber = 0;
        g_run.endingStep = 4;
        continue;
      default:
        if (!WaitThenArmLineWait(0)) return 0;
        g_run.endingStep = 0;
        return 1;
    }
  }
}

void ClearEndingScreen() {
  if (g_screen) {
    RECT r;
    FillRect(g_screen->pixels[kSurfBack], SetRect(&r, 0, 0, 800, 600), 0, 0, 0);
  }
  AddDirty(0, 0, 800, 600);
  NarrationTexts(6);
}

// Both ways out of RunEndingText pass here, so the dissolve settings saved at step 0 are put back
// and the next call starts an ending afresh.
uint32_t Finish() {
  g_dissolveStepDelay = g_run.play.savedDelay;
  g_dissolveMask = g_run.play.savedMask;
  SetStoryLineMute(0);
  g_run.play.step = 0;
  return 1;
}

}  // namespace

uint16_t& g_endingTier = g_run.endingTier;
uint16_t& g_endingIndex = g_run.endingIndex;

// Null brings back the sink that does nothing.
void SetStoryLineSink(StoryLineSink* sink) { g_storySink = sink ? sink : &g_noStoryLines; }

uint16_t GetEndingNumber() { return g_endingIndex; }

// The index needs the readable text and its length, so it comes after the unscrambling. If the
// load fails, the length stays 0, no tag is found and the script's sections are passed over.
void LoadEndingScript() {
  SetWait2Ticks(0);
  SetLineWaitTicks(0);
  g_script = {};
  g_run.play.reported = 0;
  if (LoadOchiTextFile() == 0) UnscrambleScript();
  ClearLineBuffer();
  IndexScriptSections();
  g_storySink->SelectLinePacing(2);
}

// Called repeatedly until it returns 1. A nonzero argument ends it after the result sheet, without
// the scrolling texts.
uint32_t RunEndingText(uint32_t argument) {
  uint8_t* area = EndingScriptArea();
  for (;;) {
    switch (g_run.play.step) {
      case 0: {
        const uint32_t reported = g_run.play.reported;
        g_run.play = {};
        g_run.play.reported = reported;
        g_run.endingStep = 0;
        // Saved after play is cleared, because the saved values live in it. Finish needs them to
        // undo the two zeros set next.
        g_run.play.savedDelay = g_dissolveStepDelay;
        g_run.play.savedMask = g_dissolveMask;
        g_dissolveStepDelay = 0;
        g_dissolveMask = 0;
        LoadEndingScript();
        g_run.play.picIndex = g_endingIndex;
        // The lines of an ending go to the narration group.
        SetStoryLineMute(1);
        ChangeMusic(1001);
        PrepareFadeOut();
        g_run.play.step = 1;
        // Leaving here makes the next call fetch area again, now that the script is loaded.
        return 0;
      }
      case 1:
        if (!StepFadeOut()) return 0;
        ClearScreenBlack();
        SetBottomBarRect();
        RestartTimer20();
        ApplyBasePalette();
        g_storySink->LoadNameBuffers();
        ClearEndingScreen();
        ChangeMusic(15);
        g_run.play.step = 2;
        continue;
      case 2:
        if (!PlayEnding()) return 0;
        SetLineWaitTicks(100);
        // The sheet is built in the script's own area, so it has to wait until the sections have
        // been played. Step 4 then scrolls it from there.
        if (area) BuildResultSheet(reinterpret_cast<char*>(area));
        g_run.play.step = 3;
        continue;
      case 3:
        if (!LineWaitOver()) return 0;
        if (argument != 0) return Finish();
        SetEffectSlot(1, 6);
        StaffRollTexts(70);
        g_run.play.step = 4;
        continue;
      case 4:
        if (!RunScrollingText(reinterpret_cast<const char*>(area), 92)) return 0;
        StaffRollTexts(72);
        g_run.play.step = 5;
        continue;
      default: {
        // The section table was filled at load time and building the sheet does not redo it, so
        // CM011 is still found by its original offset.
        const uint16_t roll = ScriptSectionOffset(true, 11);
        if (!RunScrollingText(reinterpret_cast<const char*>(area) + roll, 547)) return 0;
        g_storySink->SelectLinePacing(1);
        return Finish();
      }
    }
  }
}
