// The monthly planner: the three periods of the next month, one activity
// each, with the father's remarks on choosing and giving up.
#include "scenes/month/planner.h"

#include "base/run_home.h"
#include "platform/big5.h"
#include "scenes/lessons_jobs/jobs.h"
#include "scenes/lessons_jobs/lessons.h"
#include "scenes/month/rest.h"
#include "sim/calendar.h"
#include "sim/data_area.h"
#include "ui/item_pages.h"
#include "ui/menus.h"
#include "ui/message_window.h"
#include "ui/messages.h"
#include "ui/schedule_grid.h"
#include "ui/windows.h"

// Lets the player fill the three periods of the next month, one activity each, through nested step
// machines that return 0 until they are done. PlanMonthSchedule walks the periods,
// SelectPeriodActivity offers the activities for one, and SelectLessonKind handles the lesson
// submenu. The choice ends up in the shared period fields, from which the grid row is redrawn.
// Cancelling travels upwards through g_planCancelled: from a submenu it leads back to the activity
// menu, and from that menu back to the previous period.
const uint16_t PeriodStartDays[kPeriods] = {1, 11, 21};

namespace {

constexpr uint16_t kKinds = 7;
// Must differ from all step numbers of SelectLessonKind. It marks that no lesson choice is in
// progress, and the next call turns it into step 0.
constexpr uint32_t kIdle = 100;

// Pairs (chosen, given up) for the years 1-2, 3, 4-5 and 6 on; by activity
// 0 martial arts, 1 study, 2 manners, 3 training, 4 job, 5 rest, 6 vacation.
// Each remark opens a window just cleared, so none begins with a line break.
const char* ActivityRemarkText(uint32_t table, uint32_t activity) {
  static const char* const kTables[8][kKinds] = {
      {B5("學點武藝，也好保護自己。"), B5("多唸點書總是好的。"), B5("女孩子就該懂得禮貌。"),
       B5("這麼小就要去修行嗎？"), B5("打工可以學到不少事情。"), B5("好好休息吧。"),
       B5("帶她出去走走也不錯。")},
      {B5("還是算了，武藝以後再學。"), B5("書以後再唸吧。"), B5("禮法的課下次再說。"),
       B5("修行還太早了。"), B5("打工的事再想想。"), B5("休息就不必了。"),
       B5("渡假下次再去吧。")},
      {B5("練練身體也好。"), B5("學問是一輩子的財富。"), B5("也該學學規矩了。"),
       B5("讓她去外面看看世界吧。"), B5("打工能讓她懂事。"), B5("累了就要休息。"),
       B5("出去散散心吧。")},
      {B5("武藝的事，再說吧。"), B5("讀書的事，再說吧。"), B5("禮法的事，再說吧。"),
       B5("修行的事，再說吧。"), B5("打工的事，再說吧。"), B5("還是別休息了。"),
       B5("還是別出門了。")},
      {B5("練武能讓她更有自信。"), B5("讀書能讓她更明事理。"), B5("氣質是要慢慢培養的。"),
       B5("修行能讓她更堅強。"), B5("她已經能幫忙賺錢了。"), B5("偶爾也要放鬆一下。"),
       B5("一起去看看風景吧。")},
      {B5("武藝先放一放。"), B5("書先放一放。"), B5("禮法先放一放。"), B5("修行先放一放。"),
       B5("打工先放一放。"), B5("休息先放一放。"), B5("渡假先放一放。")},
      {B5("趁年輕，把武藝練紮實吧。"), B5("多讀點書，將來總有用處。"), B5("快成年了，禮法不能少。"),
       B5("出去磨練一下也好。"), B5("多打工，也能多見見世面。"), B5("她也需要好好休息。"),
       B5("趁她還在家，去渡假吧。")},
      {B5("武藝的課就免了吧。"), B5("學問的課就免了吧。"), B5("禮法的課就免了吧。"),
       B5("修行就免了吧。"), B5("打工就免了吧。"), B5("休息就免了吧。"),
       B5("渡假就免了吧。")},
  };
  // The remainders keep both indexes inside the table, whatever the callers pass. The row is even
  // for a chosen activity and odd for one given up.
  return kTables[table % 8][activity % kKinds];
}

// Shown on a window just cleared, as the remarks above.
const char* LessonMenuRemarkText(uint32_t bracket) {
  static const char* const kRemarks[4] = {
      B5("讓她學點什麼好呢？"), B5("該加強哪一方面呢？"), B5("她的將來就看這些課了。"),
      B5("剩下的時間不多了，該學什麼呢？")};
  // Brackets above 3 share the last remark.
  return kRemarks[bracket > 3 ? 3 : bracket];
}

// One step word for each machine, so that an inner one can wait for input while the outer ones
// hold their place. The two entries keep a menu choice for later steps, since g_menuResult may
// change with the next menu.
struct Run {
  uint32_t plan = 0, period = 0, lesson = kIdle, remark = 0, menuRemark = 0;
  uint16_t entry = 0, lessonEntry = 0;
};
RunHome<Run> g_run{RunLayer::kGameScenes};

// The period fields and the plan counters, which a new game's start keeps.
struct KeptRun {
  uint16_t periodLengths[kPeriods] = {10, 10, 10};
  uint16_t periodCode = 0;
  uint16_t periodActivity = 0;
  uint16_t periodVariant = 0;
  uint16_t periodWage = 0;
  uint16_t periodCost = 0;
  uint16_t periodDays = 0;
  uint16_t lessonDays = 0;
  uint32_t periodRow = 0xFFFFFFFF;
  uint32_t planIndex = 0;
  uint16_t periodKinds[kPeriods] = {};
  uint32_t periodStartDay = 0;
  uint16_t planCancelled = 0;
};
RunHome<KeptRun> g_keptRun{RunLayer::kScenes};

// Copies the start day and length of the current period. Index 1 gives day 11 and 10 days. Index 2
// gives day 21 and the rest of the month, so the third length must have been set before.
void TakePeriodTables() {
  g_periodStartDay = PeriodStartDays[g_planIndex % kPeriods];
  g_periodDays = PeriodLengths[g_planIndex % kPeriods];
}

}  // namespace

uint16_t (&PeriodLengths)[kPeriods] = g_keptRun.periodLengths;
uint16_t& g_periodCode = g_keptRun.periodCode;
uint16_t& g_periodActivity = g_keptRun.periodActivity;
uint16_t& g_periodVariant = g_keptRun.periodVariant;
uint16_t& g_periodWage = g_keptRun.periodWage;
uint16_t& g_periodCost = g_keptRun.periodCost;
uint16_t& g_periodDays = g_keptRun.periodDays;
uint16_t& g_lessonDays = g_keptRun.lessonDays;
uint32_t& g_periodRow = g_keptRun.periodRow;
uint32_t& g_planIndex = g_keptRun.planIndex;
uint16_t (&g_periodKinds)[kPeriods] = g_keptRun.periodKinds;
uint32_t& g_periodStartDay = g_keptRun.periodStartDay;
uint16_t& g_planCancelled = g_keptRun.planCancelled;

uint32_t PlanMonthSchedule() {
  // 6 means that the last planning ended, either completed or cancelled. It becomes 0 here, so the
  // next call begins a new plan.
  if (g_run.plan == 6) g_run.plan = 0;
  switch (g_run.plan) {
    case 0:
      if (!ShowMessage(B5("@時間表決定好了嗎？"))) return 0;
      // The first two periods always take 20 days, and the third takes what is left: 11 in a month
      // of 31 days, 8 in one of 28.
      PeriodLengths[2] = static_cast<uint16_t>(DaysInNextMonth() - 20);
      g_periodRow = 0;
      g_planIndex = 0;
      g_periodStartDay = 1;
      OpenPeriodGrid();
      ResetPeriodRows();
      ClearCurrentPeriodRow();
      g_run.plan = 1;
      return 0;
    case 1:
      TakePeriodTables();
      SetPeriodDates();
      g_run.plan = 2;
      [[fallthrough]];
    case 2:
      if (!SelectPeriodActivity()) return 0;
      // This case must come before the step back below, because decrementing the unsigned index at
      // 0 would wrap round.
      if (g_planCancelled == 1 && g_planIndex == 0) {
        CloseGrid();
        g_run.plan = 6;
        return 2;
      }
      if (g_planCancelled == 1) {
        // Cancelling reopens the period before. From index 1 the plan returns to index 0, clears
        // that row and, in step 3, shows the giving-up remark for the kind still stored there.
        // Index and row have to move together.
        --g_planIndex;
        --g_periodRow;
        ClearCurrentPeriodRow();
        g_run.plan = 3;
        return 0;
      }
      ++g_planIndex;
      ++g_periodRow;
      g_run.plan = g_planIndex >= kPeriods ? 4 : 1;
      return 0;
    case 3:
      if (!ActivityRemark(2, g_periodKinds[g_planIndex % kPeriods])) return 0;
      g_run.plan = 1;
      return 0;
    case 4:
      g_periodRow = 0;
      g_planIndex = kPeriods;
      g_run.plan = 5;
      [[fallthrough]];
    case 5:
      if (!SelectMenu(B5("時間表排定完成,重新排定時間表"))) return 0;
      // Only the first entry accepts the plan. Any other result, a cancelled menu included,
      // reopens the third period, as if it had been given up.
      if (g_menuResult == 0) {
        CloseGrid();
        g_run.plan = 6;
        return 1;
      }
      g_periodRow = 2;
      g_planIndex = 2;
      ClearCurrentPeriodRow();
      g_run.plan = 3;
      return 0;
    default:
      return 0;
  }
}

uint32_t SelectPeriodActivity() {
  // Bound anew at each call to the slot of the period being planned. The slot outlives the choice,
  // because stepping back reads it for the remark.
  uint16_t& kind = g_periodKinds[g_planIndex % kPeriods];
  switch (g_run.period) {
    case 0:
      g_gridRow = static_cast<uint16_t>(g_periodRow);
      g_run.period = 1;
      [[fallthrough]];
    case 1:
      if (!SelectMenu(B5("排定課程,打工賺錢,休　　息,外出旅遊,取　　消"))) return 0;
      // Returns 1 although nothing was chosen, so the caller has to look at g_planCancelled before
      // it advances.
      if (g_menuResult == kMenuCancelled || g_menuResult >= 4) {
        g_planCancelled = 1;
        return 1;
      }
      if (g_menuResult == 0) {
        g_run.period = 2;
        return 0;
      }
      g_run.entry = g_menuResult;
      // The menu entries 1 to 3 become the kinds 4 job, 5 rest and 6 vacation. Rest, for example,
      // is entry 2: kind 5, and step 3 + 2 = 5 after the remark.
      kind = static_cast<uint16_t>(g_run.entry + 3);
      g_run.period = 3;
      return 0;
    case 2: {
      const uint32_t r = SelectLessonKind();
      if (!r) return 0;
      // Results 2 to 5 become the kinds 0 to 3. Result 1 is a cancel and leaves the slot
      // unchanged; step 7 then sees the flag.
      if (r >= 2) kind = static_cast<uint16_t>(r - 2);
      g_run.period = 7;
      return 0;
    }
    case 3:
      if (!ActivityRemark(1, static_cast<uint16_t>(g_run.entry + 3))) return 0;
      g_run.period = 3 + g_run.entry;
      return 0;
    case 4:
      if (!ChooseJob()) return 0;
      g_run.period = 7;
      return 0;
    case 5:
      if (!ChooseRest()) return 0;
      g_run.period = 7;
      return 0;
    case 6:
      if (!ChooseVacation()) return 0;
      g_run.period = 7;
      [[fallthrough]];
    case 7:
      // A cancel inside a submenu returns to the activity menu of the same period. The row is
      // redrawn and the caller told only when a choice stands.
      if (g_planCancelled == 1) {
        g_run.period = 1;
        return 0;
      }
      RedrawPeriodRow();
      g_planCancelled = 0;
      g_run.period = 0;
      return 1;
    default:
      return 0;
  }
}

uint32_t SelectLessonKind() {
  // The common exit: it makes the machine idle and always writes g_planCancelled, so a cancel from
  // an earlier attempt does not survive a valid lesson.
  auto end = [](uint32_t result, uint16_t cancelled) {
    g_run.lesson = kIdle;
    g_planCancelled = cancelled;
    return result;
  };
  if (g_run.lesson == kIdle) g_run.lesson = 0;
  switch (g_run.lesson) {
    case 0:
      ClearMessageWindow();
      g_run.lesson = 1;
      [[fallthrough]];
    case 1:
      if (!LessonMenuRemark()) return 0;
      OpenStandardWindow(kWinPlanner);
      ResetItemPanel();
      DrawStatPanels();
      g_periodActivity = GetStateWord(0);
      g_run.lesson = 2;
      return 0;
    case 2:
      if (!SelectMenu(B5("武　　藝,學　　問,禮　　法,武者修行"))) return 0;
      // Closed before the result is examined, so that cancelling and choosing both leave the
      // window shut.
      CloseStandardWindow(kWinPlanner);
      if (g_menuResult == kMenuCancelled) return end(1, 1);
      g_run.lessonEntry = g_menuResult;
      g_run.lesson = 3;
      return 0;
    case 3:
      if (!ActivityRemark(1, g_run.lessonEntry)) return 0;
      if (g_run.lessonEntry > 3) return end(1, 1);
      // Entries 0 to 3 lead to steps 4 to 7, so the menu order and the order of these cases must
      // agree.
      g_run.lesson = 4 + g_run.lessonEntry;
      return 0;
    case 4:
      if (!PlanMartialLesson()) return 0;
      return end(2, 0);
    case 5:
      if (!PlanStudyLesson()) return 0;
      return end(3, 0);
    case 6:
      ChooseMannersLesson();
      return end(4, 0);
    case 7:
      ChooseMushaTraining();
      return end(5, 0);
    default:
      return end(1, 1);
  }
}

// The text is chosen on the first call only, and later calls continue showing it. In year 4 the
// pair is 2, so mode 1 takes table 4 and mode 2 takes table 5.
uint32_t ActivityRemark(uint16_t mode, uint16_t activity) {
  if (g_run.remark == 0) {
    ClearMessageWindow();
    GameYearBracket();
    const uint16_t y = g_gameYear;
    const uint32_t pair = y <= 2 ? 0 : y == 3 ? 1 : y <= 5 ? 2 : 3;
    g_msgPtr = ActivityRemarkText(2 * pair + (mode == 1 ? 0 : 1), activity);
    g_run.remark = 1;
  }
  if (!ShowExpandedMessage()) return 0;
  g_run.remark = 0;
  return 1;
}

// Works like ActivityRemark but does not clear the window itself; step 0 of SelectLessonKind has
// done that.
uint32_t LessonMenuRemark() {
  if (g_run.menuRemark == 0) {
    g_msgPtr = LessonMenuRemarkText(GameYearBracket());
    g_run.menuRemark = 1;
  }
  if (!ShowExpandedMessage()) return 0;
  g_run.menuRemark = 0;
  return 1;
}

// Completes in a single call, since training has no level to choose, no wage and no cost. The
// start day and length stay as TakePeriodTables set them.
void ChooseMushaTraining() {
  g_periodCode = kActTraining;
  g_periodActivity = GetStateWord(0);
  g_periodVariant = 0;
  g_periodWage = 0;
  g_periodCost = 0;
  g_planCancelled = 0;
}
