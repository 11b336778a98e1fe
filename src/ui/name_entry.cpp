// The naming scene: the family name, then the daughter's given name, each on
// the keyboard or in its dialog, between palette morphs of the naming screen.
#include "ui/name_entry.h"

#include <cstring>

#include "base/input.h"
#include "base/mouse_cells.h"
#include "base/run_home.h"
#include "base/surfaces.h"
#include "base/timer.h"
#include "gfx/palette.h"
#include "gfx/pic_kind.h"
#include "text/text_groups.h"
#include "text/text_slots.h"
#include "ui/name_entry_state.h"
#include "ui/name_keys.h"

namespace {

constexpr uint32_t kMorphFrames = 22;
constexpr uint8_t kClearNewGameTexts = 7;

struct Run {
  uint32_t sceneStep = 0;
  uint32_t morphCount = 0;
};
RunHome<Run> g_run{RunLayer::kUi};

void LoadKind(uint32_t kind) { LoadPicKind(0, 0, 0, 0, kind); }

// Steps 5, 7, 18 and 20 begin with it.
void FreshNameField() {
  RestoreNameField();
  ClearNameFieldText();
}

// Steps 19 and 21: the dialog's text becomes the entry.
void TakeDialogText() {
  g_nameEntry.length = static_cast<uint16_t>(g_nameEntry.dialogLength);
  g_nameEntry.shownWhole = g_nameEntry.length;
  PutNameCell(0, g_nameEntry.text);
}

uint32_t Step(uint32_t mode) {
  switch (g_run.sceneStep) {
    case 0:
      for (int i = 0; i < kPaletteEntries; ++i) SetPaletteSlotLock(i, 0);
      SetPaletteHsv(250, 56, 100);
      StartPaletteFadeFromHsv();
      SetWaitTicks(60);
      g_run.morphCount = 0;
      g_run.sceneStep = 1;
      break;
    case 1:
      if (IsWaitOver()) g_run.sceneStep = 2;
      break;
    case 2:
    case 9:
      SetWaitTicks(g_run.sceneStep == 2 ? 2 : 1);
      ++g_run.sceneStep;
      break;
    case 3:
    case 10:
      if (!IsWaitOver()) break;
      if (g_run.sceneStep == 3) {
        LoadKind(77);
        AdvancePaletteMorph();
      } else {
        AdvancePaletteMorph();
        LoadKind(78);
      }
      if (++g_run.morphCount < kMorphFrames) {
        --g_run.sceneStep;
      } else {
        g_run.morphCount = 0;
        ++g_run.sceneStep;
      }
      break;
    case 4:
      PutSlot(0x40000001, 100, 120, 70, 160, 190, 140, 10, 160, 331);
      PutSlot(1, 100, 120, 70, 160, 190, 140, 10, 160, 331);
      DrawAllNameKeys();
      ShowNameEntryMessage(1);
      g_run.sceneStep = 5;
      break;
    case 5:
      FreshNameField();
      PollMouseCell();
      g_run.sceneStep = 6;
      break;
    case 6:
      g_nameEntry.limit = kFamilyNameBytes;
      switch (NameKeyboard()) {
        case kNamingDone:
          CommitFamilyName();
          g_run.sceneStep = 7;
          break;
        case kNamingDialog:
          if (NameDialogProc(kFamilyNameDialog)) g_run.sceneStep = 18;
          break;
        default: break;
      }
      break;
    case 7:
      FreshNameField();
      StartPaletteMorph(0, 2);
      SetWaitTicks(60);
      g_run.morphCount = 0;
      g_run.sceneStep = 8;
      break;
    case 8:
      if (IsWaitOver()) g_run.sceneStep = 9;
      break;
    case 11:
      DrawAllNameKeys();
      g_run.sceneStep = 12;
      break;
    case 12:
      if (TEXTSLOT* slot = SlotRecord(1)) {
        *slot = TEXTSLOT{50, 40, 15, 255, 120, 240, slot->s, slot->spare, slot->x, slot->y};
      }
      ShowNameEntryMessage(2);
      PollMouseCell();
      g_nameEntry.length = 0;
      g_run.sceneStep = 13;
      break;
    case 13:
      if (g_lastChar == '+') g_skipSetup = 1;
      g_nameEntry.limit = kGirlNameBytes;
      switch (NameKeyboard()) {
        case kNamingDialog:
          if (NameDialogProc(kGirlNameDialog)) g_run.sceneStep = 20;
          break;
        case kNamingSkipped:
          StartPaletteMorph(2, 0);
          SetWaitTicks(60);
          NewGameTexts(kClearNewGameTexts);
          // The next new game names from the start, fade and picture included.
          g_run.sceneStep = 0;
          return kNamingSkipped;
        case kNamingDone:
          CommitGirlName();
          NewGameTexts(kClearNewGameTexts);
          g_run.sceneStep = 17;
          return kNamingDone;
        default: break;
      }
      break;
    case 17:
      g_run.sceneStep = mode != 0 ? 11 : 0;
      return Step(mode);
    case 18:
    case 20:
      FreshNameField();
      PollMouseCell();
      ++g_run.sceneStep;
      break;
    case 19:
      TakeDialogText();
      g_run.sceneStep = 6;
      break;
    case 21:
      TakeDialogText();
      g_run.sceneStep = 13;
      break;
    default:
      g_run.sceneStep = 0;
      break;
  }
  return kNamingRunning;
}

// What the page shows besides the pixels of the surfaces: the new-game
// texts, their slots and the overlay flags. A call that leaves all of it as
// it was and takes no surface (every drawing takes one) changed nothing on
// screen.
class PageShown {
 public:
  PageShown() {
    texts_ = 0;
    for (int i = 0; i < g_newGameGroup.count; ++i) {
      const char* t = g_newGameGroup.At(i);
      buffers_[i] = t;
      const size_t n = t ? g_newGameGroup.SizeOf(i) : 0;
      if (texts_ + n > sizeof text_) {
        whole_ = false;  // not kept: the call counts as a change
        break;
      }
      std::memcpy(text_ + texts_, t, n);
      texts_ += n;
    }
    std::memcpy(slots_, g_textSlots, sizeof slots_);
  }
  bool Same() const {
    if (!whole_ || takes_ != g_surfaceTakes || flags_ != OverlayFlags() || lineMode_ != g_newGameLineMode ||
        std::memcmp(slots_, g_textSlots, sizeof slots_) != 0)
      return false;
    size_t at = 0;
    for (int i = 0; i < g_newGameGroup.count; ++i) {
      const char* t = g_newGameGroup.At(i);
      if (t != buffers_[i]) return false;
      const size_t n = t ? g_newGameGroup.SizeOf(i) : 0;
      if (n && std::memcmp(text_ + at, t, n) != 0) return false;
      at += n;
    }
    return true;
  }

 private:
  uint64_t takes_ = g_surfaceTakes;
  uint32_t flags_ = OverlayFlags();
  uint8_t lineMode_ = g_newGameLineMode;
  bool whole_ = true;
  // The whole table: a slot the paint comes to read is kept with the rest.
  TEXTSLOT slots_[kTextSlotCount];
  const char* buffers_[TextGroup::kMaxBuffers];
  char text_[512];
  size_t texts_;
};

}  // namespace

uint32_t NamingScene(uint32_t mode) {
  // A page left alone asks for no paint, so that the loop only waits for
  // the next tick.
  const PageShown before;
  const uint32_t result = Step(mode);
  if (!before.Same()) {
    RECT dirty;
    AddDirtyRect(nullptr, SetRect(&dirty, 130, 200, 662, 527));
  }
  return result;
}
