// Part-time jobs: the choice in the planner, the period start, the working
// days and the pay at the period end.
#include "scenes/lessons_jobs/jobs.h"

#include "base/run_home.h"
#include "platform/big5.h"
#include "scenes/lessons_jobs/job_work.h"
#include "scenes/month/planner.h"
#include "scenes/month/schedule_run.h"
#include "sim/calendar.h"
#include "sim/data_area.h"
#include "sim/random.h"
#include "sim/row_lists.h"
#include "sim/sinks.h"
#include "sim/stat_engine.h"
#include "sim/traits.h"
#include "sound/sound.h"
#include "text/text_helpers.h"
#include "ui/item_pages.h"
#include "ui/main_screen.h"
#include "ui/menus.h"
#include "ui/message_build.h"
#include "ui/message_window.h"
#include "ui/messages.h"
#include "ui/portraits.h"
#include "ui/windows.h"

using msgbuild::Chain;

namespace {

// What a load or a new game leaves as it is: the job in hand.
struct KeptRun {
  JOBWORK job{};
};
RunHome<KeptRun> g_keptRun{RunLayer::kScenes};

constexpr uint32_t kJobKind = 0;
// State word index of job 1; the twelve jobs take 52..63.
constexpr uint16_t kFirstJobWord = 52;
constexpr uint16_t kMaxListed = 20;

// The heading counter is shared by the period's start, days and end, which do not overlap.
struct Run {
  uint8_t choose = 0, wage = 0, start = 0, day = 0, end = 0, heading = 0;  // steps
  uint16_t menuCount = 0;
  uint16_t daySuccess = 0;
};
RunHome<Run> g_run{RunLayer::kGameScenes};

uint16_t Rows() { return RecWord(g_daughter, kRecStatRows); }
uint16_t Params() { return RecWord(g_daughter, kRecParamRows); }
// Valid after LoadJobRow has filled the record.
uint16_t JobId() { return g_job.words[0]; }
uint16_t DailyWage() { return g_job.words[1]; }

// "「", the job's name, "」".
uint32_t Heading(uint16_t id) {
  return Chain(g_run.heading, {[] { return ShowOpenQuote(); },
                             [id] { return ShowMessageStep(AreaText(id)); },
                             [] { return ShowCloseQuote(); }});
}

}  // namespace

// Defined below g_keptRun so that it binds to an object already initialised.
JOBWORK& g_job = g_keptRun.job;

uint32_t ChooseJob() {
  uint8_t& step = g_run.choose;
  for (;;) {
    switch (step) {
      case 0:
        g_periodCode = kActJob;
        OpenStandardWindow(kWinJobList);
        ListActivityRows(kJobKind, ParamOf(g_daughter, kParamAge));
        ScanCandidateList(0);
        // Counted before the extra entry is added, so that entry's index equals menuCount and is
        // taken as a cancel in step 1.
        g_run.menuCount = GetMenuItemList().Count();
        AddMenuItem(GetStateText(109));
        ResetItemPanel();
        for (uint16_t i = 0; i < g_candCount && i < kMaxListed; ++i)
          if (OpenJobRow(kJobKind, g_candIndex[i]) == 2) break;
        step = 1;
        break;
      case 1: {
        if (!RunMenu()) return 0;
        const uint16_t choice = g_menuResult;
        // Whatever does not name a listed job cancels the plan, which also keeps the index into
        // g_candRow below g_candCount.
        if (choice == kMenuCancelled || choice >= g_run.menuCount || choice >= g_candCount) {
          g_planCancelled = 1;
          step = 3;
          break;
        }
        const uint16_t row = g_candRow[choice];
        // LoadJobRow finds the row again from this value when the period runs.
        g_periodVariant = g_candIndex[choice];
        g_periodActivity = Peek16(row);
        // One day's wage for now; step 2 turns it into the wage of the whole plan.
        g_periodWage = Peek16(row + 2);
        g_periodCost = 0;
        g_msgRecord = row;
        step = 2;
        break;
      }
      case 2: {
        if (!ShowJobWage()) return 0;
        const uint16_t wage = g_periodWage;
        CountLessonDays();
        // With 5 days at 30 the plan is worth 150. RunJobDay later takes the failed days off this
        // sum.
        g_periodWage = static_cast<uint16_t>(g_lessonDays * wage);
        g_planCancelled = 0;
        step = 3;
        break;
      }
      default:
        CloseStandardWindow(kWinJobList);
        step = 0;
        return 1;
    }
  }
}

uint32_t ShowJobWage() {
  const uint32_t done = Chain(g_run.wage, {
      [] { return ShowMessageStep(B5("@「")); },
      [] { return ShowMessageStep(AreaText(g_periodActivity)); },
      [] { return ShowMessageStep(B5("：")); },
      [] { return ShowRecordTitle(); },
      [] { return ShowMessageStep(B5("，打工的工資是")); },
      [] { return ShowJobRecordNumber(); },
      [] { return ShowMessageStep(B5("」@")); },
  });
  if (done) g_planCancelled = 0;
  return done;
}

uint32_t LoadJobRow() {
  uint16_t row = 0;
  // On failure the record keeps its previous row and words, so callers must check the result
  // before using them.
  if (GetActivityRow(kJobKind, g_periodVariant, &row) != 0) return 1;
  g_job.row = row;
  // Offsets are in bytes, two per word: word 1, the daily wage, lies at row + 2, where ChooseJob
  // reads it too.
  for (uint32_t w = 0; w < 15; ++w) g_job.words[w] = Peek16(row + 2 * w);
  return 0;
}

uint32_t RollJobSuccess() {
  g_job.roll = static_cast<uint16_t>(RandomPercent());
  // The rate itself still succeeds: at rate 60 a roll of 60 is a success and 61 a mistake.
  return g_job.roll <= g_job.rate ? 1 : 0;
}

uint32_t JobNumberOf(uint16_t jobId, uint16_t* number) {
  uint16_t index = 0;
  if (!FindStateWord(jobId, &index) || index < kFirstJobWord || index >= kFirstJobWord + kJobCount) {
    if (number) *number = 0;
    return 0;
  }
  // Index 52 becomes job 1 and index 63 job 12.
  if (number) *number = static_cast<uint16_t>(index - (kFirstJobWord - 1));
  return 1;
}

void JobPortraitIndex(uint16_t* number, uint16_t* portrait) {
  static const uint16_t kPortraits[kJobCount] = {1, 4, 7, 10, 2, 5, 8, 11, 3, 6, 9, 12};
  uint16_t n = 0;
  JobNumberOf(JobId(), &n);
  g_job.number = n;
  // Indexed by job number: job 5 gets portrait 2. An unknown id gets 0 for both values, and they
  // are stored in the record even when the caller passes null pointers.
  g_job.portrait = n ? kPortraits[n - 1] : 0;
  if (number) *number = g_job.number;
  if (portrait) *portrait = g_job.portrait;
}

uint32_t AcceptsDelinquent(uint16_t jobId) {
  uint16_t n = 0;
  if (!JobNumberOf(jobId, &n)) return 0;
  // An unknown job refuses her as well. Keep these numbers in step with kDelinquentLines.
  return n == 4 || n == 7 || n == 8 ? 1 : 0;
}

uint32_t CheckJobStateWords() {
  // Words 58 and 59 are jobs 7 and 8, counted from 52 as job 1.
  return IsStateWord(58, JobId()) || IsStateWord(59, JobId()) ? 2 : 1;
}

uint32_t StartJobPeriod() {
  uint8_t& step = g_run.start;
  if (step == 0) {
    // Nothing of the last job period carries over, even without a row.
    g_job.refused = 0;
    g_job.succeeded = g_job.mistakes = 0;
    // Without a row the period starts with no heading or greeting, and the step stays 0 for the
    // next period.
    if (LoadJobRow() != 0) return 1;
    step = 1;
  }
  if (step == 1) {
    if (!Heading(JobId())) return 0;
    step = 2;
  }
  if (!JobEmployerGreeting()) return 0;
  g_job.succeeded = g_job.mistakes = 0;
  step = 0;
  return 1;
}

// Steps 1 and 2 show a holiday, 3 a missing row, 4 and 5 open a working day and roll it, 6 and 7 a
// success, 8 and 9 a mistake. Each path sets the step back to 0 before returning 1, so the next
// day starts afresh.
uint32_t RunJobDay() {
  uint8_t& step = g_run.day;
  for (;;) {
    switch (step) {
      case 0:
        // Tested before the refusal, so a girl who was turned away still gets the holiday notice.
        if (g_calendar.holiday) {
          step = 1;
          break;
        }
        if (g_job.refused) return 1;
        step = LoadJobRow() != 0 ? 3 : 4;
        break;
      case 1:
        if (!ShowDayNotice()) return 0;
        step = 2;
        break;
      case 2:
        if (!WaitPauseStep()) return 0;
        step = 0;
        return 1;
      case 3:
        if (!ShowMessage(B5("不想工作嘛！！"))) return 0;
        step = 0;
        return 1;
      case 4:
        if (!ShowLineBreak()) return 0;
        step = 5;
        break;
      case 5:
        if (!Heading(JobId())) return 0;
        // Must come before the roll, which compares against g_job.rate. Heading returns early
        // while it is unfinished, so the day is rolled once.
        g_job.rate = ActivitySuccessRate(g_daughter, g_job.row, Rows());
        g_run.daySuccess = static_cast<uint16_t>(RollJobSuccess());
        OpenInstructorPortrait();
        DrawInstructorFace(g_run.daySuccess ? 1 : 2);
        step = g_run.daySuccess ? 6 : 8;
        break;
      case 6:
        if (!ShowMessage(B5("@今天的工作大大的成功☆"))) return 0;
        step = 7;
        break;
      case 7:
        if (!WaitPauseStep()) return 0;
        // Applied after the pause has ended, so waiting calls cannot apply it twice.
        ApplyActivityEffect(g_daughter, g_job.row, Rows(), Params());
        ++g_job.succeeded;
        ClosePortraitWindow();
        step = 0;
        return 1;
      case 8:
        if (!JobMistake(JobId(), 2)) return 0;
        // A mistake takes its day's wage off the plan, never more than planned.
        if (g_job.mistakes < g_periodDays) ++g_job.mistakes;
        // A plan of 150 at 30 a day drops to 120 after one mistake. The comparison stops at 0,
        // where the unsigned subtraction would otherwise wrap round.
        g_periodWage = g_periodWage > DailyWage() ? static_cast<uint16_t>(g_periodWage - DailyWage()) : 0;
        step = 9;
        break;
      case 9: {
        if (!WaitPauseStep()) return 0;
        uint16_t n = 0;
        JobNumberOf(JobId(), &n);
        // At job 4 even a failed day changes her stats.
        if (n == 4) ApplyTwoStatChanges(g_daughter, 1);
        ClosePortraitWindow();
        step = 0;
        return 1;
      }
      default:
        step = 0;
        return 1;
    }
  }
}

uint32_t EndJobPeriod() {
  uint8_t& step = g_run.end;
  if (step == 0) {
    // After a refusal there is no closing line and no pay scene. LoadJobRow rewrites the row and
    // its words but leaves the success and mistake counts for the pay.
    if (g_job.refused || LoadJobRow() != 0) return 1;
    ClearMessageWindow();
    step = 1;
  }
  // The step is already 1 here, so the first entry just fills index 0 and the work begins with the
  // heading.
  const uint32_t done = Chain(step, {
      [] { return 1u; },
      [] { return Heading(JobId()); },
      [] { return ShowMessageStep(B5("的工作已經結束了。")); },
      [] { return JobPayScene(); },
  });
  return done;
}
