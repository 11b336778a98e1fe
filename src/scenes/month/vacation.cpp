// The vacation: a trip to the season's resort for a fee per period; the
// stay screen, the days away, and the days at home when the fee is short.
#include <cstring>

#include "base/run_home.h"
#include "base/surfaces.h"
#include "base/timer.h"
#include "gfx/palette.h"
#include "gfx/pic_kind.h"
#include "gfx/plane_text.h"
#include "gfx/resident_sets.h"
#include "gfx/wrappers.h"
#include "platform/big5.h"
#include "scenes/month/month_end.h"
#include "scenes/month/planner.h"
#include "scenes/month/rest.h"
#include "scenes/month/rest_texts.h"
#include "scenes/month/schedule_run.h"
#include "sim/calendar.h"
#include "sim/data_area.h"
#include "sim/stat_engine.h"
#include "sim/traits.h"
#include "sound/sound.h"
#include "text/text_groups.h"
#include "text/text_slots.h"
#include "ui/layouts.h"
#include "ui/message_build.h"
#include "ui/message_window.h"
#include "ui/messages.h"
#include "ui/windows.h"

using msgbuild::Chain;

namespace {

constexpr uint16_t kVacationFee = 100;
// Place p has the state text 74 + p, so places 1 to 4 use 75 to 78.
constexpr uint16_t kFirstPlaceWord = 75;

struct Run {
  uint16_t paid = 0;
  // PayVacationFee fills the totals a and b. The first is handed to ApplyTwoStatChanges and the
  // second to ReduceFatigue, in equal daily parts with the remainder at the end of the stay.
  uint16_t a = 0, b = 0, aDay = 0, bDay = 0, aRest = 0, bRest = 0;
  uint16_t daysDone = 0, continuing = 0, birthdaySeen = 0;
  uint16_t shownStage = 0, shownSeason = 0;  // the stay picture on screen
  uint16_t labelColumn = 3, labelRow = 16;
  int16_t labelColour = 0;  // defined before the first label
  uint16_t tripPlace = 0;
  // One step for each machine. The last one is the chain position, shared by ChooseVacation,
  // VacationScene and RunVacationTrip, and must be 0 before a chain begins.
  uint8_t choose = 0, start = 0, scene = 0, stay = 0, show = 0, home = 0, end = 0, sub = 0;
  uint16_t sceneMode = 1, scenePlace = 1;
};
RunHome<Run> g_run{RunLayer::kGameScenes};

const char* PlaceText(uint16_t place) { return GetStateText(kFirstPlaceWord - 1u + place); }

// Releases the two stat groups that RunSchedulePeriod allocated when the trip began. It is needed
// both when the trip ends and when a continued trip breaks off for lack of money.
void FreeStayTexts() {
  g_statValueGroup.Run(g_statValueGroup.freeOp);
  g_statSubValueGroup.Run(g_statSubValueGroup.freeOp);
  ClearOverlayBit(0x1000);
  ClearOverlayBit(0x2000);
}

uint16_t Flags() { return RecWord(g_daughter, kRecFlags); }

}  // namespace

uint32_t ChooseVacation() {
  switch (g_run.choose) {
    case 0: {
      g_periodCode = kActVacation;
      char first[kDateTextBytes];
      ReadDateAt(g_currentDateRec, first);
      // The text itself is not used afterwards. The call is made because it leaves g_calendar2 at
      // the period's first day, whose season decides the place.
      AddDaysToDate(first, g_periodStartDay);
      uint16_t place = g_calendar2.season;
      // A season outside 1 to 4 is treated as winter, so the state text and the table rows chosen
      // by it stay in range.
      if (place < 1 || place > 4) place = 4;
      g_periodActivity = GetStateWord(kFirstPlaceWord - 1u + place);
      g_periodVariant = place;
      g_periodCost = kVacationFee;
      g_periodWage = 0;
      g_run.sub = 0;
      g_run.choose = 1;
      [[fallthrough]];
    }
    case 1:
      if (!Chain(g_run.sub, {[] { return ShowLineBreak(); }, [] { return ShowMessage(B5("「")); },
                           [] { return ShowMessage(PlaceText(g_periodVariant)); },
                           [] { return ShowMessage(B5("」")); },
                           [] { return ShowMessage(B5("，費用是")); },
                           [] { return ShowNumber(g_periodCost); }}))
        return 0;
      g_planCancelled = 0;
      g_run.choose = 0;
      return 1;
    default:
      g_run.choose = 0;
      return 0;
  }
}

uint32_t StartVacationTrip() {
  if (g_run.start == 0) {
    // The place is recovered from the activity stored in the plan, not from today's season. Only
    // places 1 to 3 are compared; anything that matches none of them counts as place 4.
    g_run.tripPlace = 4;
    for (uint16_t p = 1; p <= 3; ++p)
      if (g_periodActivity == GetStateWord(kFirstPlaceWord - 1u + p)) {
        g_run.tripPlace = p;
        break;
      }
    g_run.start = 1;
  }
  if (!VacationScene(1, g_run.tripPlace)) return 0;
  g_run.start = 0;
  return 1;
}

uint32_t VacationScene(uint16_t mode, uint16_t place) {
  switch (g_run.scene) {
    case 0:
      // Mode and place are kept from the first call, because the scene lasts over many calls and
      // its chain reads them from g_run.
      g_run.sceneMode = mode;
      g_run.scenePlace = place;
      OpenMessagePaced();
      g_run.sub = 0;
      g_run.scene = 1;
      [[fallthrough]];
    case 1:
      // Only the departure shows the place name first. The return line must open the cleared
      // window itself.
      if (g_run.sceneMode == 1 &&
          !Chain(g_run.sub, {[] { return ShowMessage(B5("「")); },
                           [] { return ShowMessage(PlaceText(g_run.scenePlace)); },
                           [] { return ShowMessage(B5("」")); }, [] { return ShowLineBreak(); }}))
        return 0;
      {
        // A place outside 1 to 4 becomes the first one. The index is also used for the voice
        // number, so text and voice agree.
        const uint16_t index = g_run.scenePlace >= 1 && g_run.scenePlace <= 4 ? g_run.scenePlace - 1u : 0u;
        uint16_t bracket = GameYearBracket();
        if (bracket > 3) bracket = 3;
        if (g_run.sceneMode == 1) {
          // Delinquent takes precedence when she is ill as well.
          const uint16_t version = (Flags() & kFlagDelinquent) ? 2 : (Flags() & kFlagIll) ? 1 : 0;
          g_msgPtr = DepartureLine(static_cast<uint16_t>(index + 1), bracket, version);
          // Text and voice number the versions differently: in the voices the delinquent one comes
          // second and the ill one third. Place 2 in bracket 1 when ill plays 614 + 12 + 3 + 2 =
          // 631. The highest is 614 + 36 + 9 + 2 = 661, just below the return voices.
          PlayVoice(614u + 12u * index + 3u * bracket + (version == 2 ? 1u : version == 1 ? 2u : 0u));
        } else {
          g_msgPtr = ReturnLine(static_cast<uint16_t>(index + 1), bracket);
          // The return has one voice per place and bracket, from 662 up to 662 + 12 + 3 = 677.
          PlayVoice(662u + 4u * index + bracket);
        }
      }
      g_run.scene = 2;
      [[fallthrough]];
    case 2:
      if (!ShowExpandedMessage()) return 0;
      PlayVoice(0);
      if (g_run.sceneMode == 1) ChangeMusic(1001);
      g_run.scene = 3;
      [[fallthrough]];
    case 3:
      if (!ReplyEllipsis()) return 0;
      if (g_run.sceneMode == 1) ChangeMusic(9);
      MessagePacingOff();
      g_run.scene = 0;
      return 1;
    default:
      g_run.scene = 0;
      return 0;
  }
}

void PayVacationPeriod() {
  // A result of 2 is the refused fee; anything else counts as paid.
  g_run.paid = PayVacationFee(g_statRows, g_paramRows, g_periodCost, &g_run.a, &g_run.b) == 2 ? 0 : 1;
}

// Returns 0 while the stay goes on, 1 when it is over and 2 when the fee could not be paid. In the
// last case no day has passed, the step is still 0 and the birthday output is left untouched.
uint32_t RunVacationStay(uint16_t continuing, uint16_t* birthday, uint16_t* place) {
  switch (g_run.stay) {
    case 0:
      g_run.birthdaySeen = 0;
      g_run.continuing = continuing;
      PayVacationPeriod();
      if (!g_run.paid) {
        if (place) *place = 0;
        return 2;
      }
      // A period of no days (a table from elsewhere) gives everything at the end.
      g_run.aDay = g_periodDays ? static_cast<uint16_t>(g_run.a / g_periodDays) : 0;
      g_run.bDay = g_periodDays ? static_cast<uint16_t>(g_run.b / g_periodDays) : 0;
      // Division drops the remainder, which step 5 gives at the end: a total of 25 over 10 days
      // makes 2 a day and 5 at the end. With no days the daily part is 0 and the whole total is
      // the remainder.
      g_run.aRest = g_periodDays ? static_cast<uint16_t>(g_run.a % g_periodDays) : g_run.a;
      g_run.bRest = g_periodDays ? static_cast<uint16_t>(g_run.b % g_periodDays) : g_run.b;
      g_run.daysDone = 0;
      g_run.stay = g_periodDays ? 1 : 5;
      return 0;
    case 1:
      ++g_run.daysDone;
      AdvanceCurrentDateAlt();
      // Only the first day puts up the picture; later days keep it and change just the date label.
      g_run.stay = g_run.daysDone == 1 ? 2 : 3;
      [[fallthrough]];
    case 2:
      // Later days fall through to here with step 3 already set, so the step has to be tested
      // again.
      if (g_run.stay == 2) {
        if (!ShowVacationScene()) return 0;
        g_run.stay = 3;
      }
      [[fallthrough]];
    case 3: {
      char date[kDateTextBytes + 1] = {};
      CopyWorkingDate(date);
      PutTripLabel(date);
      ApplyTwoStatChanges(g_daughter, static_cast<int16_t>(g_run.aDay));
      ReduceFatigue(g_daughter, g_run.bDay);
      // The step moves on before DailyCondition can wait, so repeated calls do not apply the day's
      // changes twice.
      g_run.stay = 4;
      [[fallthrough]];
    }
    case 4:
      if (!DailyCondition()) return 0;
      // The birthday is only noted, so the stay runs to its last day. RunSchedulePeriod then ends
      // the trip and celebrates late.
      if (g_birthdayToday == 1) g_run.birthdaySeen = 1;
      g_run.stay = g_run.daysDone < g_periodDays ? 1 : 5;
      return 0;
    case 5:
      ApplyTwoStatChanges(g_daughter, static_cast<int16_t>(g_run.aRest));
      ReduceFatigue(g_daughter, g_run.bRest);
      // The place reported is the season of the picture last shown, which may differ from the
      // place in the plan.
      if (place) *place = g_run.shownSeason;
      if (birthday) *birthday = g_run.birthdaySeen;
      g_run.stay = 0;
      return 1;
    default:
      g_run.stay = 0;
      return 0;
  }
}

uint32_t ShowVacationScene() {
  switch (g_run.show) {
    case 0:
      // A continued trip keeps the picture from the previous period while both the figure stage
      // and the season are unchanged. If either differs, the screen is built anew.
      if (g_run.continuing && g_run.shownStage == g_figureStage && g_run.shownSeason == g_calendar.season)
        return 1;
      ResetPaletteTone();
      PutOpeningCels();
      g_statValueGroup.Run(g_statValueGroup.clearOp);
      g_statSubValueGroup.Run(g_statSubValueGroup.clearOp);
      LoadPicKind(g_figureStage, g_calendar.season, 0, 0, 51);
      // Remembered for the comparison above when the next period continues the trip.
      g_run.shownStage = g_figureStage;
      g_run.shownSeason = g_calendar.season;
      SetPlaneTextColour(0);
      PutPlaneText("vacances", 3, 390);
      g_run.show = 1;
      return 0;
    case 1:
      // The window itself is drawn only in the planes; it keeps the screen
      // under everything the stay puts over the picture, the stat box
      // included, for the trip's end to put back.
      g_winRect = WINRECT{1, 0, 29, 440};
      OpenFramedWindow(kWinStatusPage);
      OpenLayout(9, g_daughterIndex);
      g_run.show = 2;
      return 0;
    case 2: {
      // Without a screen surface the box is skipped and the stay goes on.
      if (g_screen) {
        RECT box{16, 55, 104, 72}, bar{24, 69, 96, 71};
        FillRectScaled(g_screen->pixels[1], &box, 255, 255, 255);
        FillRectScaled(g_screen->pixels[1], &bar, 255, 0, 0);
      }
      g_run.show = 0;
      return 1;
    }
    default:
      g_run.show = 0;
      return 0;
  }
}

void PutTripLabel(const char* text) {
  // Both draws use the same fixed column and row, so each day's date lands where the previous one
  // stood.
  MiniString(g_run.labelColumn, g_run.labelRow, g_run.labelColour, text);
  PutPlaneTextInverse(text, g_run.labelColumn, g_run.labelRow);
}

// Spends the period at home when the fee was refused: the complaint is shown, then the days pass
// one by one with their daily condition and a possible birthday, but without the stay's stat
// changes.
uint32_t RunVacationTrip() {
  switch (g_run.home) {
    case 0:
      g_eventPicMode = 4;
      g_run.sub = 0;
      // Only a trip carried over from the previous period has a stay screen to remove; without one
      // the steps that rebuild the main screen are skipped.
      if (g_prevPeriodCode != kActVacation) {
        g_run.home = 2;
        return 0;
      }
      FreeStayTexts();
      RedrawMainAfterTrip();
      g_run.home = 1;
      [[fallthrough]];
    case 1:
      if (!Chain(g_run.sub, {[] { return ShowLineBreak(); }, [] { return ShowMessage(B5("「")); },
                           [] { return ShowMessage(AreaText(g_periodActivity)); },
                           [] { return ShowMessage(B5("」")); }}))
        return 0;
      g_run.home = 2;
      [[fallthrough]];
    case 2:
      PlayVoice(678);
      g_run.home = 3;
      [[fallthrough]];
    case 3:
      if (!ShowMessage(B5("@錢不夠啊！@嗚嗚哇哇‥‥"))) return 0;
      PlayVoice(0);
      g_run.home = 4;
      [[fallthrough]];
    case 4:
      if (!ConfirmMenu()) return 0;
      OpenIllInfoBox();
      g_run.daysDone = 0;
      // A period of no days goes directly to the closing step, so the date does not move.
      g_run.home = g_periodDays ? 5 : 10;
      return 0;
    case 5:
      ++g_run.daysDone;
      AdvanceDay();
      // Cleared for each new day, so that the date chain starts from its line break again.
      g_run.sub = 0;
      g_run.home = 6;
      [[fallthrough]];
    case 6:
      if (!Chain(g_run.sub, {[] { return ShowLineBreak(); },
                           [] {
                             // A link that returns 1 at once: the line count is reset a single
                             // time, between the line break and the date.
                             ResetPageLineCount();
                             return 1u;
                           },
                           [] { return ShowDate(); }}))
        return 0;
      g_run.home = 7;
      [[fallthrough]];
    case 7:
      if (!DailyCondition()) return 0;
      if (g_birthdayToday != 1) {
        g_run.home = 9;
        return 0;
      }
      // The box is taken away for the birthday notice. Opening it afterwards tests the illness
      // flag anew, so it returns only if she is still ill.
      CloseIllInfoBox();
      g_run.home = 8;
      [[fallthrough]];
    case 8:
      if (!BirthdayNotice()) return 0;
      OpenIllInfoBox();
      g_run.home = 9;
      [[fallthrough]];
    case 9:
      // With 3 days, the counts 1 and 2 lead back to step 5 and 3 leads to the end.
      g_run.home = g_run.daysDone < g_periodDays ? 5 : 10;
      return 0;
    case 10:
      CloseIllInfoBox();
      g_eventPicMode = 0;
      g_run.home = 0;
      return 1;
    default:
      g_run.home = 0;
      return 0;
  }
}

// Ends the trip in a fixed order: the stay's texts go first, then after a confirmation the main
// screen is rebuilt, and last comes the return scene.
uint32_t EndVacationTrip() {
  switch (g_run.end) {
    case 0:
      FreeStayTexts();
      ClosePortraitWindow();
      g_run.end = 1;
      [[fallthrough]];
    case 1:
      if (!ConfirmMenu()) return 0;
      ChangeMusic(1001);
      SetWaitTicks(40);
      RedrawMainAfterTrip();
      g_run.end = 2;
      [[fallthrough]];
    case 2:
      // The pause does not block. Calls return 0 until the 40 ticks have passed, and only then
      // does the home music start.
      if (!IsWaitOver()) return 0;
      PlayHomeMusic();
      g_run.end = 3;
      [[fallthrough]];
    case 3:
      // RunSchedulePeriod stored this place when the stay finished; it selects the return line and
      // its voice.
      if (!VacationScene(2, g_vacationPlace)) return 0;
      g_run.end = 0;
      return 1;
    default:
      g_run.end = 0;
      return 0;
  }
}
