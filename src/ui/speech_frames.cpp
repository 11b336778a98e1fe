// The speakers' frames and Talk, the step machine that types a speech into
// the speech window over a speaker's text area.
#include "gfx/pic_kind.h"
#include "base/run_home.h"
#include "base/surfaces.h"
#include "text/text_groups.h"
#include "ui/message_window.h"
#include "ui/messages.h"
#include "ui/portraits.h"
#include "ui/windows.h"

const SPEAKERFRAME g_speakerFrames[kSpeakerCount] = {
    {18, 164, 64, 224, 50, 80, 1}, {18, 176, 64, 216, 50, 60, 1},
    {24, 216, 50, 276, 32, 60, 1}, {3, 15, 41, 203, 38, 187, 0},
    {43, 15, 81, 203, 38, 187, 0}, {3, 215, 41, 403, 38, 187, 1},
    {43, 215, 81, 403, 38, 187, 0}, {24, 120, 58, 226, 38, 120, 0},
    {18, 50, 66, 110, 48, 60, 0},  {17, 190, 63, 310, 50, 140, 0},
};

namespace {

constexpr uint16_t kFrameSlot = 1;
constexpr int16_t kScreenColumns = 80, kDesignHeight = 480;
// OpenFramedWindow saves h + 40 design rows from y.
constexpr int16_t kSavedExtra = 40;

struct TalkState {
  uint32_t step = 0;
  uint16_t speaker = 0;
  const char* text = "";
};

struct Run {
  uint16_t talkClickHold = 0;
  TalkState talk;
};
RunHome<Run> g_run{RunLayer::kUi};

uint16_t Clamped(uint16_t speaker) {
  return speaker < kSpeakerCount ? speaker : static_cast<uint16_t>(kSpeakerCount - 1);
}

// The speech window's area and lines for the speaker.
void LoadSpeaker(uint16_t speaker) {
  const SPEAKERFRAME& f = g_speakerFrames[Clamped(speaker)];
  g_speakerRect[0] = static_cast<uint16_t>(speaker == 7 ? f.left + 12 : f.left);
  g_speakerRect[1] = f.top;
  g_speakerRect[2] = f.right;
  g_speakerRect[3] = f.bottom;
  g_speechLineCount = SpeakerLineCount(speaker);
  g_speechLineWidth = SpeakerLineBytes(speaker);
}

// The saved rectangle. It reaches at least to the text area's right and
// bottom, which the speech window's background fills (speaker 5's would
// stop a row short), and is held to the screen: a part outside it could be
// neither saved nor put back, so the whole save would be refused.
WINRECT SavedRect(const SPEAKERFRAME& f) {
  int16_t x = static_cast<int16_t>(f.left - 4), y = static_cast<int16_t>(f.top - 16);
  int16_t w = static_cast<int16_t>(f.width + 4), h = static_cast<int16_t>(f.height + 16);
  if (x + w < f.right) w = static_cast<int16_t>(f.right - x);
  if (y + h < f.bottom) h = static_cast<int16_t>(f.bottom - y);
  if (x < 0) {
    w = static_cast<int16_t>(w + x);
    x = 0;
  }
  if (y < 0) {
    h = static_cast<int16_t>(h + y);
    y = 0;
  }
  if (x + w > kScreenColumns) w = static_cast<int16_t>(kScreenColumns - x);
  if (y + h + kSavedExtra > kDesignHeight) h = static_cast<int16_t>(kDesignHeight - kSavedExtra - y);
  return {x, y, w, h};
}

}  // namespace

uint16_t& g_talkClickHold = g_run.talkClickHold;

uint16_t SpeakerLineCount(uint16_t speaker) {
  switch (Clamped(speaker)) {
    case 1: return 2;
    case 7: return 5;
    case 9: return 6;
    default: return 3;
  }
}

uint16_t SpeakerLineBytes(uint16_t speaker) { return Clamped(speaker) == 7 ? 20 : 44; }

void OpenSpeakerFrame(uint16_t speaker) {
  speaker = Clamped(speaker);
  const SPEAKERFRAME& f = g_speakerFrames[speaker];
  LoadSpeaker(speaker);
  if (f.saved) {
    g_winRect = SavedRect(f);
    OpenFramedWindow(kFrameSlot);
  }
  g_winRect = {static_cast<int16_t>(f.left - 2), static_cast<int16_t>(f.top - 8),
               static_cast<int16_t>(f.width), static_cast<int16_t>(f.height)};
  const uint32_t kind = speaker >= 3 && speaker <= 6 ? 67 : 66;
  LoadPicKind(static_cast<uint16_t>(g_winRect.x), static_cast<uint16_t>(g_winRect.y),
              static_cast<uint16_t>(g_winRect.w), static_cast<uint16_t>(g_winRect.h), kind);
}

void CloseSpeakerFrame(uint16_t speaker) {
  if (!g_speakerFrames[Clamped(speaker)].saved) return;
  MainWindowTexts(9);
  CompositeSpriteLayer(0);
  CloseFramedWindow();
}

uint32_t Talk(uint16_t speaker, const char* text) {
  switch (g_run.talk.step) {
    case 0:
      g_run.talk.speaker = speaker;
      g_run.talk.text = text ? text : "";
      g_msgText = g_run.talk.text;
      LoadSpeaker(speaker);
      OpenSpeechWindow();
      MessagePacingOn();
      g_run.talk.step = 1;
      return 0;
    case 1:
      if (!ShowMessage(g_run.talk.text)) return 0;
      g_run.talk.step = g_talkClickHold ? 2 : 3;
      return 0;
    case 2:
      if (!WaitPageClick()) return 0;
      g_talkClickHold = 0;
      g_run.talk.step = 3;
      return 0;
    default:
      MessagePacingOff();
      CloseSpeechWindow();
      g_run.talk.step = 0;
      return 1;
  }
}
