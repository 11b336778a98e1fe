// The game cycle: the main screen between months, its six commands, the
// month, the harvest festival and the day of fate.
#include "scenes/month/game_cycle.h"

#include "base/mouse_cells.h"
#include "base/run_home.h"
#include "gfx/planes.h"
#include "platform/big5.h"
#include "scenes/fate/day_of_fate.h"
#include "scenes/festival/festival.h"
#include "scenes/lessons_jobs/lessons.h"
#include "scenes/month/month_end.h"
#include "scenes/month/planner.h"
#include "scenes/month/schedule_run.h"
#include "scenes/status/status_menu.h"
#include "scenes/town/castle.h"
#include "scenes/town/rumours.h"
#include "scenes/town/shop.h"
#include "scenes/town/talk.h"
#include "sim/calendar.h"
#include "sound/sound.h"
#include "text/text_groups.h"
#include "ui/main_screen.h"
#include "ui/message_window.h"
#include "ui/messages.h"

namespace {

// Runs the game between months as nested step machines: a call does one step, returns 0 while work
// remains, and resumes from a step word held in this struct. RunGameCycle is the outer loop. It
// runs RunMainScreen to its end and then branches on g_mainResult to the month, the festival, the
// day of fate or a redraw after loading. RunMainScreen in turn drives RunMainCommand, which
// reports back through g_commandOutcome. A machine sets its step word back to 0 before it reports
// completion, so the next call starts it from the beginning.
struct KeptRun {
  uint32_t cycleState = 0;
  uint32_t mainScreenStep = 0;
  uint32_t mainCommandStep = 0;
  uint32_t monthStep = 0;
  uint32_t noticeStep = 0;
  uint16_t mainResult = 0;
  uint16_t noticeIndex = 0;
  uint16_t lastCommand = 0;
  uint16_t commandOutcome = 0;
  uint8_t flowCommand = '0';
};
// The cycle runs on while a new game begins.
RunHome<KeptRun> g_keptRun{RunLayer::kScenes};

void AllocGroup(TextGroup& g) { g.Run(g.allocOp); }

// The festival jump of the dress menu leaves the main screen, the command
// and the status menu in mid-step; they start afresh next time.
void ResetInterruptedSteps() {
  // g_commandOutcome needs no reset here, because step 0 of RunMainCommand clears it. The step
  // words must go back to 0, or the main screen would resume inside the command that the jump cut
  // off.
  g_mainScreenStep = 0;
  g_mainCommandStep = 0;
  g_noticeStep = 0;
  g_lastCommand = 0;
  ResetStatusMenuSteps();
}

}  // namespace

// These references bind to the fields of g_keptRun, so a write through either name changes the
// same word.
uint32_t& g_cycleState = g_keptRun.cycleState;
uint32_t& g_mainScreenStep = g_keptRun.mainScreenStep;
uint32_t& g_mainCommandStep = g_keptRun.mainCommandStep;
uint32_t& g_monthStep = g_keptRun.monthStep;
uint32_t& g_noticeStep = g_keptRun.noticeStep;
uint16_t& g_mainResult = g_keptRun.mainResult;
uint16_t& g_noticeIndex = g_keptRun.noticeIndex;
uint16_t& g_lastCommand = g_keptRun.lastCommand;
uint16_t& g_commandOutcome = g_keptRun.commandOutcome;
uint8_t& g_flowCommand = g_keptRun.flowCommand;

// An ordinary month goes through the states 0, 3, 4, 5, 6 and back to 0. In the harvest month,
// state 5 chooses 1 instead of 6, so the festival and then the month-end condition replace
// RunMonth and nothing is planned.
uint32_t RunGameCycle() {
  if (g_flowCommand == '1') {
    // The request is cleared before it is acted on, so it redirects the cycle once. Otherwise each
    // call would force the state back to 1 and the festival could not hand over to state 2.
    g_flowCommand = '0';
    ResetInterruptedSteps();
    g_cycleState = 1;
  }
  switch (g_cycleState) {
    case 0:
      ResetPlaneSets();
      PlayHomeMusic();
      g_cycleState = 3;
      return 0;
    case 1:
      if (!RunHarvestFestival()) return 0;
      g_cycleState = 2;
      return 0;
    case 2:
      if (!MonthEndCondition()) return 0;
      g_cycleState = 0;
      return 0;
    case 3:
      DrawIndicators();
      g_cycleState = 4;
      [[fallthrough]];
    case 4:
      if (!RunMainScreen()) return 0;
      // After a load, state 5 is skipped and the cycle goes through the fade before it starts
      // again at 0.
      g_cycleState = g_mainResult == kMainLoaded ? 8 : 5;
      return 0;
    case 5:
      // The day of fate is tested before the harvest flag, so it wins whatever g_calendar.harvest
      // holds. A result other than these two restarts the cycle at 0.
      if (g_mainResult == kMainFateDay) g_cycleState = 9;
      else if (g_mainResult == kMainRunMonth) g_cycleState = g_calendar.harvest ? 1 : 6;
      else g_cycleState = 0;
      return 0;
    case 6:
      if (!RunMonth()) return 0;
      g_cycleState = 0;
      return 0;
    case 8:
      if (!FadeToMainScreen()) return 0;
      g_cycleState = 0;
      return 0;
    case 9:
      g_cycleState = 10;
      [[fallthrough]];
    case 10:
      if (!RunFateDayStub()) return 0;
      // The state is set back before the single return of 1, so a further call would begin again
      // with the home music and the main screen.
      g_cycleState = 0;
      return 1;
    default:
      return 0;
  }
}

uint32_t RunMainScreen() {
  // The common exit of the main screen. Setting the step to 0 makes the next entry call
  // GetCalendarNotice again, which is needed because the month may have changed by then.
  auto finish = [](uint16_t result) {
    ResetMousePoll();
    g_mainResult = result;
    SelectVisiblePlanes();
    g_mainScreenStep = 0;
    return 1u;
  };
  switch (g_mainScreenStep) {
    case 0:
      GetCalendarNotice();
      g_mainScreenStep = 1;
      [[fallthrough]];
    case 1:
      SelectFullPlanes();
      PollMouseCell();
      g_mainScreenStep = 2;
      return 0;
    case 2:
      ResetMousePoll();
      g_mainScreenStep = 3;
      [[fallthrough]];
    case 3:
      // The notice may take several calls, and the step stays at 3 until it is complete. A
      // finished command returns to step 2, so the notice is shown again without being chosen
      // anew.
      if (!ShowCalendarNotice()) return 0;
      PollMouseCell();
      g_mainScreenStep = 4;
      return 0;
    case 4: {
      uint16_t column = 0, row = 0;
      GetMouseCell(&column, &row);
      UpdateHoverRegions();
      // A press leads on to the command, and a call without one clears g_lastCommand. While the
      // button stays down on the same command, RunMainCommand therefore finds it equal to
      // g_lastCommand and returns at once.
      if (g_mainCommandAction == kHoverPress) g_mainScreenStep = 5;
      else g_lastCommand = 0;
      return 0;
    }
    case 5:
      // The month command does not pass through RunMainCommand; step 7 decides between the day of
      // fate and an ordinary month.
      g_mainScreenStep = g_mainCommand == kCmdMonth ? 7 : 6;
      return 0;
    case 6:
      if (!RunMainCommand()) return 0;
      if (g_commandOutcome == 1) {
        // The levels belonged to the game that was just replaced. 0xFFFF matches none of the
        // levels 1 to 4, so no old level is compared with the loaded daughter's.
        g_lastMartialLevel = 0xFFFF;
        g_lastStudyLevel = 0xFFFF;
        g_mainScreenStep = 8;
      } else {
        g_mainScreenStep = 2;
      }
      return 0;
    case 7:
      // Notice 0 marks the last month of the game, so the month command ends in the day of fate
      // instead of planning.
      if (g_noticeIndex == 0) {
        g_mainScreenStep = 9;
        return 0;
      }
      return finish(kMainRunMonth);
    case 8:
      return finish(kMainLoaded);
    case 9:
      return finish(kMainFateDay);
    default:
      return 0;
  }
}

// Steps 2 to 6 repeat one command until it finishes, and done then moves to step 7, which runs on
// the next call. That step records the command in g_lastCommand and returns 1.
uint32_t RunMainCommand() {
  auto done = [] {
    g_mainCommandStep = 7;
    return 0u;
  };
  switch (g_mainCommandStep) {
    case 0:
      g_commandOutcome = 0;
      if (g_mainCommandAction != kHoverPress) {
        g_lastCommand = 0;
        return 1;
      }
      if (g_mainCommand == g_lastCommand) return 1;
      g_mainCommandStep = 1;
      [[fallthrough]];
    case 1:
      ResetMousePoll();
      SelectVisiblePlanes();
      switch (g_mainCommand) {
        case kCmdNone: g_mainCommandStep = 8; break;
        case kCmdMonth: g_mainCommandStep = 7; break;
        case kCmdCastle: g_mainCommandStep = 2; break;
        case kCmdTown: g_mainCommandStep = 3; break;
        case kCmdStatus:
          // The text groups are allocated here, in the step that runs once, and not in step 4,
          // which is repeated for as long as the menu is open.
          AllocGroup(g_statValueGroup);
          AllocGroup(g_statSubValueGroup);
          AllocGroup(g_paramNumberGroup);
          AllocGroup(g_paramValueGroup);
          g_mainCommandStep = 4;
          break;
        case kCmdTalk: g_mainCommandStep = 5; break;
        case kCmdShop: g_mainCommandStep = 6; break;
        default: break;
      }
      return 0;
    case 2: return VisitCastle() ? done() : 0;
    case 3: return RunTownRumour() ? done() : 0;
    case 4: return RunStatusCommand() ? done() : 0;
    case 5: return RunTalk() ? done() : 0;
    case 6: return RunShop() ? done() : 0;
    case 7:
      SelectFullPlanes();
      PollMouseCell();
      g_mainCommandStep = 0;
      g_lastCommand = g_mainCommand;
      return 1;
    case 8:
      if (!ShowMessage(B5("選擇按鍵號碼不對"))) return 0;
      g_mainCommandStep = 0;
      return 1;
    default:
      return 0;
  }
}

uint32_t RunStatusCommand() {
  const uint32_t r = RunStatusMenu();
  // A result of 1 gives outcome 0, a plain exit, and 2 gives outcome 1, a loaded game. While r is
  // 0 the outcome is left alone, since 0 - 1 would store 0xFFFF.
  if (r) g_commandOutcome = static_cast<uint16_t>(r - 1);
  return r;
}

uint32_t RunMonth() {
  switch (g_monthStep) {
    case 0:
      PlayHomeMusic();
      g_monthStep = 1;
      [[fallthrough]];
    case 1: {
      const uint32_t r = PlanMonthSchedule();
      if (!r) return 0;
      // Giving up the plan also returns 1, but neither the schedule nor the month-end condition
      // has run, so the cycle simply returns to the main screen.
      if (r == 2 || g_planCancelled) {
        g_monthStep = 0;
        return 1;
      }
      g_monthStep = 2;
      return 0;
    }
    case 2:
      if (!RunMonthSchedule()) return 0;
      g_monthStep = 3;
      return 0;
    case 3:
      if (!MonthEndCondition()) return 0;
      g_monthStep = 0;
      return 1;
    default:
      return 0;
  }
}

void GetCalendarNotice() {
  // The difference is taken in signed integers and counts years since the start. With a start in
  // year 1210, December 1217 gives d = 7 and notice 3, and March 1218 gives d = 8 and notice 0.
  // Months without an entry keep the default 4.
  const int d = static_cast<int>(g_calendar.year) - static_cast<int>(g_startYear);
  const uint16_t m = g_calendar.month;
  g_noticeIndex = 4;
  if (d == 0 && m == 3) g_noticeIndex = 5;
  else if (d == 7 && m == 12) g_noticeIndex = 3;
  else if (d == 8 && m == 1) g_noticeIndex = 2;
  else if (d == 8 && m == 2) g_noticeIndex = 1;
  else if (d == 8 && m == 3) g_noticeIndex = 0;
}

uint32_t ShowCalendarNotice() {
  switch (g_noticeStep) {
    case 0:
      ClearMessageWindow();
      g_noticeStep = 1;
      [[fallthrough]];
    case 1: {
      const char* text = nullptr;
      // The harvest text takes precedence over the countdown. Notices 4 and 5 have no text of
      // their own and fall through to the announcement of the next month, spoken in three parts.
      if (g_calendar.harvest) text = B5("明天就是收穫祭了。");
      else if (g_noticeIndex == 0) text = B5("命運之日的前一天‥‥");
      else if (g_noticeIndex == 1) text = B5("距離命運之日還有一個月");
      else if (g_noticeIndex == 2) text = B5("距離命運之日還有二個月");
      else if (g_noticeIndex == 3) text = B5("距離命運之日還有三個月");
      if (text) {
        if (!ShowMessage(text)) return 0;
        g_noticeStep = 0;
        return 1;
      }
      if (!ShowMessage(B5("嗯‥‥從明天起"))) return 0;
      g_noticeStep = 2;
      [[fallthrough]];
    }
    case 2: {
      // December wraps round: month 12 announces 1, while month 3 announces 4.
      const uint16_t next = g_calendar.month >= 12 ? 1 : static_cast<uint16_t>(g_calendar.month + 1);
      if (!ShowNumberWide(next)) return 0;
      g_noticeStep = 3;
      [[fallthrough]];
    }
    case 3:
      if (!ShowMessage(B5("月耶！"))) return 0;
      g_noticeStep = 0;
      return 1;
    default:
      g_noticeStep = 0;
      return 0;
  }
}

uint32_t RunFateDayStub() { return RunFateDay(); }
