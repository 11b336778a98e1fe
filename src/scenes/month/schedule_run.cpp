// Running the month's plan: period after period, day by day for lessons,
// jobs and rest, and as trips for warrior training and vacations.
#include "scenes/month/schedule_run.h"

#include "base/run_home.h"
#include "gfx/pic_kind.h"
#include "platform/big5.h"
#include "scenes/lessons_jobs/jobs.h"
#include "scenes/lessons_jobs/lessons.h"
#include "scenes/month/month_end.h"
#include "scenes/month/planner.h"
#include "scenes/month/rest.h"
#include "scenes/month/schedule_cells.h"
#include "scenes/training/training.h"
#include "sim/calendar.h"
#include "sim/data_area.h"
#include "sound/sound.h"
#include "text/text_groups.h"
#include "text/text_slots.h"
#include "ui/layouts.h"
#include "ui/main_screen.h"
#include "ui/message_window.h"
#include "ui/messages.h"
#include "ui/portraits.h"
#include "ui/windows.h"

namespace {

// One step word for each machine below. A machine returns 0 while it has more to do and is called
// again; when it finishes it sets its word back to 0, so the next day, period or month starts from
// the beginning.
struct Run {
  uint32_t month = 0, period = 0, start = 0, day = 0, end = 0;
  uint32_t interruption = 0, date = 0;
  uint16_t trainingBirthday = 0, stayBirthday = 0, stayPlace = 0;
};
RunHome<Run> g_run{RunLayer::kGameScenes};

// The running period's fields, which a new game's start keeps.
struct KeptRun {
  uint16_t periodLessonDays = 0;
  uint16_t runRow = 0;
  uint32_t periodsRun = 0;
  uint16_t prevPeriodCode = 0;
  uint16_t dayIndex = 0;
  uint16_t saidOnce[kSaidOnceMarks] = {};
  uint16_t birthdayToday = 0;
  uint16_t birthdayAge = 0;
  uint16_t vacationPlace = 0;
  uint16_t illMark = 0;
};
// This is registered in another run layer than the step words, so the two groups of fields must
// not be merged.
RunHome<KeptRun> g_keptRun{RunLayer::kScenes};

void ClearSaidOnce() {
  for (uint16_t& m : g_saidOnce) m = 0;
}

void AllocGroup(TextGroup& g) { g.Run(g.allocOp); }
void FreeGroup(TextGroup& g) { g.Run(g.freeOp); }

void OpenDayInfoBox() {
  OpenInfoBox();
  OpenLayout(4, g_daughterIndex);
}

void RedrawDayPanels() {
  RedrawIndicators();
  RedrawStatusCards();
}

}  // namespace

// These references give other files access to the fields of g_keptRun. They have to be defined
// after it, since objects within one source file are initialised in the order of their
// definitions.
uint16_t& g_periodLessonDays = g_keptRun.periodLessonDays;
uint16_t& g_runRow = g_keptRun.runRow;
uint32_t& g_periodsRun = g_keptRun.periodsRun;
uint16_t& g_prevPeriodCode = g_keptRun.prevPeriodCode;
uint16_t& g_dayIndex = g_keptRun.dayIndex;
uint16_t (&g_saidOnce)[kSaidOnceMarks] = g_keptRun.saidOnce;
uint16_t& g_birthdayToday = g_keptRun.birthdayToday;
uint16_t& g_birthdayAge = g_keptRun.birthdayAge;
uint16_t& g_vacationPlace = g_keptRun.vacationPlace;
uint16_t& g_illMark = g_keptRun.illMark;

void BindScheduleTable() { BindScheduleColumns(); }

// Loads the planned row into the period globals that the activities work on. It reads g_runRow,
// which RunSchedulePeriod copies from g_periodRow just before.
void ReadPeriodRow() {
  g_periodWage = ReadScheduleCell(g_runRow, kColWage);
  g_periodCost = ReadScheduleCell(g_runRow, kColCost);
  g_periodCode = ReadScheduleCell(g_runRow, kColActivity);
  g_periodActivity = ReadScheduleCell(g_runRow, kColExplain);
  g_periodVariant = ReadScheduleCell(g_runRow, kColVariant);
  g_periodDays = ReadScheduleCell(g_runRow, kColDays);
  g_periodLessonDays = ReadScheduleCell(g_runRow, kColLessonDays);
}

// Stores back what ReadPeriodRow loaded, except the lesson days, which stay as planned. It is
// through this that a cost changed during the period reaches the table.
void WritePeriodRow() {
  WriteScheduleCell(g_runRow, kColWage, g_periodWage);
  WriteScheduleCell(g_runRow, kColCost, g_periodCost);
  WriteScheduleCell(g_runRow, kColActivity, g_periodCode);
  WriteScheduleCell(g_runRow, kColExplain, g_periodActivity);
  WriteScheduleCell(g_runRow, kColVariant, g_periodVariant);
  WriteScheduleCell(g_runRow, kColDays, g_periodDays);
}

void AdvanceDay() {
  // The date moves first, so that the backdrop is drawn for the new day.
  AdvanceCurrentDate();
  DrawSeasonBackdropFull();
}

uint32_t ShowDayDate() {
  // The window is cleared once per date; ShowDate may need several calls, and clearing on each
  // would wipe what it has written so far.
  if (g_run.date == 0) {
    ResetPageLineCount();
    ClearMessageWindow();
    g_run.date = 1;
  }
  if (!ShowDate()) return 0;
  g_run.date = 0;
  return 1;
}

// Runs g_planIndex periods and then closes a trip the last one left open. It only advances
// g_periodRow, so the caller must have set it to the first row to run. The table is bound to the
// grid again before each period.
uint32_t RunMonthSchedule() {
  switch (g_run.month) {
    case 0:
      g_prevPeriodCode = 0;
      g_periodsRun = 0;
      g_run.month = 1;
      [[fallthrough]];
    case 1:
      BindScheduleTable();
      g_run.month = 2;
      [[fallthrough]];
    case 2:
      // A plan of no periods (a table from elsewhere) runs nothing.
      if (g_planIndex == 0 || g_planIndex > kPeriods) {
        g_run.month = 3;
      } else {
        if (!RunSchedulePeriod()) return 0;
        ++g_periodRow;
        ++g_periodsRun;
        // With a plan of 3 periods, the third raises the count to 3 and leads to the closing
        // steps; until then the next call binds the table and runs another row.
        g_run.month = g_periodsRun >= g_planIndex ? 3 : 1;
        return 0;
      }
      [[fallthrough]];
    case 3:
      // A trip is not closed by its own period, as the next one might continue it. After the last
      // period nothing can, so the homecoming is played here.
      g_run.month = g_prevPeriodCode == kActTraining ? 4 : g_prevPeriodCode == kActVacation ? 5 : 6;
      return 0;
    case 4:
      if (!EndMushaTrip()) return 0;
      g_run.month = 6;
      return 0;
    case 5:
      if (!EndVacationTrip()) return 0;
      g_run.month = 6;
      [[fallthrough]];
    case 6:
      g_prevPeriodCode = 0;
      g_run.month = 0;
      return 1;
    default:
      return 0;
  }
}

// Steps 1 to 6 run warrior training, 7 to 13 a vacation and 14 to 25 an activity day by day. Each
// branch first looks at g_prevPeriodCode and, if a trip of another kind is still open, ends it
// before starting its own work.
uint32_t RunSchedulePeriod() {
  // The argument is what the next period will find in g_prevPeriodCode: a trip's code if that trip
  // is still open, or 0 if it is already closed.
  auto endPeriod = [](uint16_t prev) {
    g_prevPeriodCode = prev;
    g_run.period = 0;
    return 1u;
  };
  uint32_t& st = g_run.period;
  switch (st) {
    case 0:
      ClearSaidOnce();
      g_runRow = static_cast<uint16_t>(g_periodRow);
      ReadPeriodRow();
      st = g_periodCode == kActTraining ? 1 : g_periodCode == kActVacation ? 7 : 14;
      return 0;
    // Warrior training.
    case 1:
      // Training after training goes straight on with the same trip. An open vacation is ended
      // first, and otherwise only the music is set.
      st = g_prevPeriodCode == kActTraining ? 4 : g_prevPeriodCode == kActVacation ? 2 : 3;
      return 0;
    case 2:
      if (!EndVacationTrip()) return 0;
      st = 3;
      [[fallthrough]];
    case 3:
      PlayHomeMusic();
      st = 4;
      [[fallthrough]];
    case 4: {
      g_run.trainingBirthday = 0;
      const uint32_t r = RunMushaTraining(g_prevPeriodCode == kActTraining, &g_run.trainingBirthday);
      if (!r) return 0;
      // A birthday cuts the training short. If the trip would go on, it is ended first; if it is
      // already over, step 6 follows directly. Either way the period ends with 0, so a training
      // period after it starts a new trip.
      if (g_run.trainingBirthday == 1) {
        st = r == kTripGoesOn ? 5 : 6;
        return 0;
      }
      return endPeriod(r == kTripGoesOn ? kActTraining : 0);
    }
    case 5:
      if (!EndMushaTrip()) return 0;
      st = 6;
      [[fallthrough]];
    case 6:
      if (!LateBirthday()) return 0;
      return endPeriod(0);
    // Vacation.
    case 7:
      st = g_prevPeriodCode == kActVacation ? 10 : g_prevPeriodCode == kActTraining ? 8 : 9;
      return 0;
    case 8:
      if (!EndMushaTrip()) return 0;
      PlayHomeMusic();
      st = 9;
      [[fallthrough]];
    case 9:
      if (!StartVacationTrip()) return 0;
      // The stay screen shows the stat value groups in place of the main window and status card
      // groups. This happens only when a trip begins; a continued one skips step 9. Step 10 brings
      // the main groups back, and FreeStayTexts in vacation.cpp releases the stat groups.
      FreeGroup(g_mainWindowGroup);
      FreeGroup(g_statusCardGroup);
      ClearOverlayBit(0x40000);
      ClearOverlayBit(0x200);
      AllocGroup(g_statValueGroup);
      AllocGroup(g_statSubValueGroup);
      st = 10;
      return 0;
    case 10: {
      const uint32_t r = RunVacationStay(g_prevPeriodCode == kActVacation, &g_run.stayBirthday,
                                         &g_run.stayPlace);
      if (!r) return 0;
      // This has to be stored before any step that ends the trip, because EndVacationTrip picks
      // the return line by it.
      g_vacationPlace = g_run.stayPlace;
      AllocGroup(g_mainWindowGroup);
      AllocGroup(g_statusCardGroup);
      // A result of 2 means the fee was not paid and no day has passed yet. Step 13 then spends
      // the period's days at home and leaves no trip open.
      if (r == 2) {
        st = 13;
        return 0;
      }
      // The birthday was only noted during the stay. The trip is ended now, and the birthday is
      // celebrated late at home.
      if (g_run.stayBirthday) {
        st = 11;
        return 0;
      }
      return endPeriod(kActVacation);
    }
    case 11:
      if (!EndVacationTrip()) return 0;
      st = 12;
      [[fallthrough]];
    case 12:
      if (!LateBirthday()) return 0;
      return endPeriod(0);
    case 13:
      if (!RunVacationTrip()) return 0;
      return endPeriod(0);
    // Day by day.
    case 14:
      // Both kinds of trip must be closed before the first day, since their homecomings redraw the
      // main screen the daily activities are shown on.
      st = g_prevPeriodCode == kActTraining ? 15 : g_prevPeriodCode == kActVacation ? 16 : 17;
      return 0;
    case 15:
      if (!EndMushaTrip()) return 0;
      PlayHomeMusic();
      st = 17;
      return 0;
    case 16:
      if (!EndVacationTrip()) return 0;
      st = 17;
      [[fallthrough]];
    case 17:
      if (!StartActivityPeriod()) return 0;
      OpenDayInfoBox();
      g_dayIndex = 0;
      st = 18;
      return 0;
    case 18:
      // The test stands before the first day, so a period of no days goes directly to its closing
      // steps.
      if (g_dayIndex >= g_periodDays) {
        st = 24;
        return 0;
      }
      // The index counts from 1 while a day is running. Count and date move together, and the step
      // changes before ShowDayDate can wait, so a repeated call does not advance the date again.
      ++g_dayIndex;
      AdvanceDay();
      st = 19;
      [[fallthrough]];
    case 19:
      if (!ShowDayDate()) return 0;
      st = 20;
      [[fallthrough]];
    case 20:
      if (!RunActivityDay()) return 0;
      st = 21;
      [[fallthrough]];
    case 21:
      if (!DailyCondition()) return 0;
      RedrawDayPanels();
      // The birthday mark is read only after DailyCondition has finished for this day.
      st = g_birthdayToday == 1 ? 22 : 23;
      return 0;
    case 22:
      if (!BirthdayInterruption()) return 0;
      st = 23;
      [[fallthrough]];
    case 23:
      st = g_dayIndex != g_periodDays ? 18 : 24;
      return 0;
    case 24:
      CloseInfoBox();
      g_eventPicMode = 0;
      st = 25;
      [[fallthrough]];
    case 25:
      if (!EndActivityPeriod()) return 0;
      RedrawDayPanels();
      ClearSaidOnce();
      // This branch is reached only with codes other than the two trips, so the next period finds
      // no trip open.
      return endPeriod(g_periodCode);
    default:
      return 0;
  }
}

uint32_t StartActivityPeriod() {
  auto lessonDone = [] {
    RefreshFigureStage();
    ChangeMusic(7);
    g_run.start = 0;
    return 1u;
  };
  switch (g_run.start) {
    case 0:
      ClearMessageWindow();
      switch (g_periodCode) {
        case kActMartial: g_run.start = 1; break;
        case kActStudy: g_run.start = 3; break;
        case kActManners: g_run.start = 5; break;
        case kActRest: g_run.start = 7; break;
        case kActJob: g_run.start = 9; break;
        case kActTraining:
        case kActVacation: g_run.start = 11; break;
        default: g_run.start = 10; break;
      }
      // Calls itself once with the step just chosen, so the activity begins in the same call.
      return StartActivityPeriod();
    case 1:
    case 3:
    case 5:
      // The odd steps set the music once and move on to the even step, which may be called many
      // times while its scene waits. Step 1 leads to 2, 3 to 4 and 5 to 6.
      PlayHomeMusic();
      ++g_run.start;
      [[fallthrough]];
    case 2:
    case 4:
    case 6: {
      const uint32_t r = g_run.start == 2   ? StartMartialLessonPeriod()
                         : g_run.start == 4 ? StartStudyLessonPeriod()
                                          : StartMannersLessonPeriod();
      return r ? lessonDone() : 0;
    }
    case 7:
      PlayHomeMusic();
      g_run.start = 8;
      [[fallthrough]];
    case 8:
      if (!StartRestPeriod()) return 0;
      g_run.start = 0;
      return 1;
    case 9:
      if (!StartJobPeriod()) return 0;
      RefreshFigureStage();
      g_run.start = 0;
      return 1;
    case 10:
      // A period without a known activity shows this message and still counts as started, so its
      // days pass as usual.
      if (!ShowMessage(B5("沒有工作啊！"))) return 0;
      g_run.start = 11;
      [[fallthrough]];
    default:
      g_run.start = 0;
      return 1;
  }
}

uint32_t RunActivityDay() {
  switch (g_periodCode) {
    case kActMartial: return RunMartialLessonDay();
    case kActStudy: return RunStudyLessonDay();
    case kActManners: return RunMannersDay();
    case kActRest: return RunRestDay();
    case kActJob: return RunJobDay();
    case kActTraining:
    // Trips move the date themselves, so a day of theirs needs nothing here.
    case kActVacation: return 1;
    default: return ShowMessage(B5("沒有工作啊！"));
  }
}

uint32_t EndActivityPeriod() {
  // The row is saved once, before the closing scene, so calls repeated while that scene waits do
  // not write and redraw the cells again.
  if (g_run.end == 0) {
    WritePeriodRow();
    g_run.end = 1;
  }
  uint32_t r = 1;
  switch (g_periodCode) {
    case kActMartial: r = EndMartialLessonPeriod(); break;
    case kActStudy: r = EndStudyLessonPeriod(); break;
    case kActManners: r = EndMannersLessonPeriod(); break;
    case kActRest: r = EndRestPeriod(); break;
    case kActJob: r = EndJobPeriod(); break;
    case kActTraining:
    case kActVacation: break;
    default: r = ShowMessage(B5("工作！")); break;
  }
  if (!r) return 0;
  g_run.end = 0;
  return 1;
}

// The notice needs the screen free of the day's info box and face window, so both are closed once
// before it and brought back after it. The period then goes on with its next day.
uint32_t BirthdayInterruption() {
  if (g_run.interruption == 0) {
    CloseInfoBox();
    CloseFaceIfOpen();
    g_run.interruption = 1;
  }
  if (!BirthdayNotice()) return 0;
  ReopenFaceWindow();
  // These are the activities for which StartActivityPeriod refreshed the figure stage; rest did
  // not use it, so it is left out here too.
  if (g_periodCode == kActMartial || g_periodCode == kActStudy || g_periodCode == kActManners ||
      g_periodCode == kActJob)
    RefreshFigureStage();
  OpenDayInfoBox();
  g_run.interruption = 0;
  return 1;
}
