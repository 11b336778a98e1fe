// The ends of trips and of periods that a birthday interrupted: the belated
// birthday, the homecoming from warrior training, the main screen rebuilt
// after a trip, and the ill-marker helpers the trips share.
#include "base/run_home.h"
#include "gfx/girl_picture.h"
#include "gfx/palette.h"
#include "gfx/wrappers.h"
#include "platform/big5.h"
#include "scenes/month/month_end.h"
#include "scenes/month/schedule_run.h"
#include "scenes/training/training.h"
#include "sim/calendar.h"
#include "sim/data_area.h"
#include "sim/records.h"
#include "sim/traits.h"
#include "sound/sound.h"
#include "text/text_groups.h"
#include "ui/calendar_panel.h"
#include "ui/layouts.h"
#include "ui/main_screen.h"
#include "ui/message_window.h"
#include "ui/messages.h"
#include "ui/windows.h"

namespace {

struct Run {
  uint32_t late = 0, homecoming = 0;
};
RunHome<Run> g_run{RunLayer::kGameScenes};

}  // namespace

// When today is not the birthday's day of the month, steps 1 to 3 first say how many days lie
// between. Otherwise the scene starts directly with the birthday message at step 4.
uint32_t LateBirthday() {
  uint32_t& step = g_run.late;
  switch (step) {
    case 0: {
      char birthday[kDateTextBytes + 1] = {};
      ReadDateAt(ParamOf(g_daughter, kParamBirthday), birthday);
      // The day of the month is read from the digits at positions 8 and 9 of the date text: '1'
      // and '7' give 17. The buffer is zeroed and one byte longer than a date, so the text is
      // terminated.
      const uint16_t day = static_cast<uint16_t>((birthday[8] - '0') * 10 + (birthday[9] - '0'));
      step = g_calendar.day != day ? 1 : 4;
      return 0;
    }
    case 1:
      if (!ShowLineBreak()) return 0;
      step = 2;
      [[fallthrough]];
    case 2: {
      char birthday[kDateTextBytes + 1] = {};
      // Read again because local values do not survive from one call of the machine to the next.
      ReadDateAt(ParamOf(g_daughter, kParamBirthday), birthday);
      const int day = (birthday[8] - '0') * 10 + (birthday[9] - '0');
      const int diff = static_cast<int>(g_calendar.day) - day;
      // The sign is dropped before the cast, as a negative difference would become a large
      // unsigned number. A birthday on the 17th and today the 20th show 3.
      if (!ShowNumberWide(static_cast<uint16_t>(diff < 0 ? -diff : diff))) return 0;
      step = 3;
      [[fallthrough]];
    }
    case 3:
      if (!ShowMessage(B5("日，遲來的生日‥‥"))) return 0;
      step = 4;
      [[fallthrough]];
    case 4:
      if (!BirthdayMessage()) return 0;
      step = 5;
      [[fallthrough]];
    case 5:
      if (!ConfirmMenu()) return 0;
      step = 0;
      return 1;
    default:
      step = 0;
      return 0;
  }
}

uint32_t EndMushaTrip() {
  uint32_t& step = g_run.homecoming;
  switch (step) {
    case 0:
      // Done in a step of its own, so waiting for the summary does not restart the music.
      ChangeMusic(1001);
      step = 1;
      [[fallthrough]];
    case 1:
      if (!ShowMushaSummary()) return 0;
      step = 2;
      [[fallthrough]];
    case 2:
      if (!ConfirmMenu()) return 0;
      g_mainWindowGroup.Run(g_mainWindowGroup.clearOp);
      MoneyText(g_moneyGroup.freeOp);
      // The values are refilled and recomputed before the redraw, so that the main screen is drawn
      // from the new ones. The summary has been confirmed by then.
      RefillHpMp(g_daughter);
      RefreshDerivedValues(g_daughter);
      RedrawMainAfterTrip();
      PlayHomeMusic();
      step = 0;
      return 1;
    default:
      step = 0;
      return 0;
  }
}

// Rebuilds the main screen after a trip's pictures have covered it. The order matters because
// later parts are drawn over earlier ones: backdrop and panels first, then calendar, message
// window and indicators, and the figure last.
void RedrawMainAfterTrip() {
  GirlBackBuf(2);
  ResetPaletteTone();
  DrawSeasonBackdropFull();
  DrawMainPanelBase();
  DrawMainBackdrop();
  RedrawCalendar();
  RedrawMessageWindow();
  OpenLayout(3, g_daughterIndex);
  RedrawHoverRegions();
  RedrawIndicators();
  GirlBackBuf(1);
  DrawFigurePanel();
}

// The mark records that the notices were really switched off, so that EndStatRedrawSuppression
// undoes only this call.
void SuppressStatRedrawIfIll() {
  if (!(GetSetPersonFlags(g_daughter, 0, 0) & kFlagIll)) return;
  g_illMark = 1;
  SetChangeNoticesOff(1);
}

void EndStatRedrawSuppression() {
  // Tests the mark and not the illness flag, so the notices come back on even if she has recovered
  // in between.
  if (!g_illMark) return;
  SetChangeNoticesOff(0);
  g_illMark = 0;
}

// This pair works without the illness flag and leaves g_illMark alone, so its two calls must be
// matched by the caller.
void SuppressStatRedraw() { SetChangeNoticesOff(1); }
void AllowStatRedraw() { SetChangeNoticesOff(0); }

void OpenIllInfoBox() {
  if (!(GetSetPersonFlags(g_daughter, 0, 0) & kFlagIll)) return;
  // The same mark serves the notice suppression above. The two uses must not overlap, since ending
  // one clears the mark the other needs to be undone.
  g_illMark = 1;
  OpenInfoBox();
  OpenLayout(10, g_daughterIndex);
}

void CloseIllInfoBox() {
  // Does nothing when no box was opened, so callers need not check for illness first.
  if (!g_illMark) return;
  CloseInfoBox();
  g_illMark = 0;
}
