// The harvest festival: the introduction, the festival menu and its three
// branches, then the walk through the rest of the month.
#include "scenes/festival/festival.h"

#include "base/run_home.h"
#include "base/timer.h"
#include "gfx/planes.h"
#include "gfx/screen_fades.h"
#include "gfx/wrappers.h"
#include "platform/big5.h"
#include "scenes/festival/contest.h"
#include "scenes/festival/tournament.h"
#include "scenes/month/month_end.h"
#include "scenes/month/schedule_run.h"
#include "scenes/scene_steps.h"
#include "sim/calendar.h"
#include "sim/data_area.h"
#include "sim/traits.h"
#include "sound/sound.h"
#include "text/text_groups.h"
#include "ui/main_screen.h"
#include "ui/menus.h"
#include "ui/message_window.h"
#include "ui/messages.h"

namespace {

// Takes the player through the harvest festival and then day by day to the end of its month.
// RunHarvestFestival introduces it, offers the menu and hands over to one of three chains, after
// which EndHarvestFestival restores the main screen and advances the days. The scene functions
// return 0 while they still have work and 1 when done, so the caller keeps calling and the place
// is kept in g_run. The last day is fixed from the first date advance, before the menu is shown.
struct Run {
  uint32_t festivalStep = 0;
  uint32_t festivalTournamentStep = 0;
  uint32_t festivalContestStep = 0;
  uint32_t festivalRestStep = 0;
  uint32_t endStep = 0;
  uint32_t fadeStarted = 0;
  uint32_t festivalDay = 0;
  // The last day of the walk: the end of the month the festival's first
  // advance reached.
  uint16_t walkYear = 0;
  uint16_t walkMonth = 0;
};
RunHome<Run> g_run{RunLayer::kGameScenes};

// One fadeStarted serves both fades, at festival step 6 and at end step 1, which never overlap.
uint32_t FadeOut() { return scene::Fade(false, g_run.fadeStarted); }

// A one-entry menu the player acknowledges.
std::function<uint32_t()> Caption(const char* text) {
  // The pointer is captured, not the text, so the text must outlive the step.
  return [text] { return SelectMenu(text); };
}

// The change sits in a lambda because the lists holding it are rebuilt on every call; it must
// happen only when its step is reached.
std::function<uint32_t()> Music(uint32_t id) {
  return scene::Do([id] { ChangeMusic(id); });
}

void NoteWalkEnd() {
  g_run.walkYear = g_calendar.year;
  g_run.walkMonth = g_calendar.month;
  // Started on a festival day before the 30th, the first advance still
  // stands in September: the festival's month is October all the same.
  if (g_run.walkMonth == 9) g_run.walkMonth = 10;
}

// A later date ends the walk too, not only the last day itself. With October noted, a date still
// in September lets the walk go on and one in November ends it.
bool WalkOver() {
  return g_calendar.year > g_run.walkYear ||
         (g_calendar.year == g_run.walkYear &&
          (g_calendar.month > g_run.walkMonth ||
           (g_calendar.month == g_run.walkMonth && g_calendar.day >= DaysInMonth(g_run.walkYear, g_run.walkMonth))));
}

void RedrawDay() {
  RedrawIndicators();
  RedrawStatusCards();
}

// The stat-list texts the ceremonies and the bouts free are the info
// box's too.
void ReallocateListTexts() {
  StatusCardTexts(6);
  StatValueTexts(16);
  StatSubValueTexts(16);
  ParamNumberTexts(16);
  ParamValueTexts(5);
}

}  // namespace

uint32_t RunHarvestFestival() {
  for (;;) {
    switch (g_run.festivalStep) {
      case 0:
        ClearMessageWindow();
        MessagePacingOn();
        // Only in the starting year is the festival explained, in steps 1 to 3; other years get
        // the one line of step 4, and both ways meet at step 5.
        g_run.festivalStep = g_calendar.year == g_startYear ? 1 : 4;
        break;
      case 1:
        if (!ShowMessageWait(B5("每年十月，王國都會舉行盛大的收穫祭。"))) return 0;
        g_run.festivalStep = 2;
        break;
      case 2:
        if (!WaitClick()) return 0;
        g_run.festivalStep = 3;
        break;
      case 3:
        if (!ShowMessageWait(B5("@收穫祭裡有武鬥會和王國小姐選美會，&n要參加哪一個呢？"))) return 0;
        g_run.festivalStep = 5;
        break;
      case 4:
        if (!ShowMessageWait(B5("十月了，收穫祭又到了。"))) return 0;
        g_run.festivalStep = 5;
        break;
      case 5:
        MessagePacingOff();
        if (!ConfirmMenu()) return 0;
        ChangeMusic(11);
        // The order matters: the walk's end is read from the date after this advance.
        AdvanceCurrentDate();
        NoteWalkEnd();
        SetFestivalPicIndex(1);
        g_run.festivalStep = 6;
        break;
      case 6:
        if (!FadeOut()) return 0;
        SetWaitTicks(10);
        ClearScreenBlack();
        SetBottomBarRect();
        DrawFestivalScene(7, 164, 0);
        g_run.festivalStep = 7;
        return 0;
      case 7:
        if (!IsWaitOver()) return 0;
        SetWaitTicks(60);
        g_run.festivalStep = 8;
        return 0;
      case 8:
        if (!IsWaitOver()) return 0;
        g_run.festivalStep = 10;
        break;
      case 10:
        if (!SelectMenu(B5("武　　鬥　　會,王國小姐選美會,休　　　　　息"))) return 0;
        if (g_menuResult > 2) return 0;  // cancelled: asked again
        // Entries 0, 1 and 2 become steps 11, 12 and 13, so the menu's order is tied to the choice
        // of branch there.
        g_run.festivalStep = 11 + g_menuResult;
        return 0;
      case 11:
      case 12:
      case 13: {
        const uint32_t r = g_run.festivalStep == 11   ? RunFestivalTournament()
                           : g_run.festivalStep == 12 ? RunFestivalContest()
                                                  : RunFestivalRest();
        if (!r) return 0;
        ReallocateListTexts();
        g_run.festivalStep = 14;
        return 0;
      }
      default:
        if (!EndHarvestFestival()) return 0;
        g_run.festivalStep = 0;
        return 1;
    }
  }
}

// She competes first and watches the contest afterwards. Between calls only festivalTournamentStep
// remembers the place in the list.
uint32_t RunFestivalTournament() {
  return scene::Chain(g_run.festivalTournamentStep,
                      {Music(12), [] { return RunMartialTournament(); }, Music(13), Caption(B5("王國小姐選美會")),
                       [] { return WatchBeautyContest(); }, Caption(B5("收穫祭結束了！！")), Music(1001)});
}

uint32_t RunFestivalContest() {
  return scene::Chain(g_run.festivalContestStep,
                      {Music(13), [] { return RunBeautyContest(); }, Music(12), Caption(B5("武　　鬥　　會")),
                       [] { return WatchMartialTournament(); }, Caption(B5("收穫祭結束了！！")), Music(1001)});
}

uint32_t RunFestivalRest() {
  return scene::Chain(g_run.festivalRestStep,
                      {Music(12), [] { return WatchMartialTournament(); }, Music(13),
                       [] { return WatchBeautyContest(); }, Caption(B5("收穫祭結束了！！")), Music(1001)});
}

uint32_t EndHarvestFestival() {
  for (;;) {
    switch (g_run.endStep) {
      case 0:
        SelectPerson(PersonIndex(0));
        ChooseDaughterPortrait();
        g_run.endStep = 1;
        break;
      case 1:
        if (!FadeOut()) return 0;
        PutScreenBars();
        g_run.endStep = 2;
        return 0;
      case 2:
        if (!RedrawMainScreen()) return 0;
        DrawSeasonBackdropFull();
        // Change notices stay off for the whole walk and are turned on again in the last step, so
        // another way out would have to do that too.
        SetChangeNoticesOff(1);
        g_run.endStep = 3;
        return 0;
      case 3:
        // The festival's own date advance has already been made, so this day gets its condition
        // and birthday check without another one.
        if (!DailyCondition()) return 0;
        RedrawDay();
        g_run.endStep = 4;
        break;
      case 4:
        if (!BirthdayNotice()) return 0;
        g_run.endStep = 5;
        break;
      case 5:
        g_run.festivalDay = 1;
        if (g_run.walkMonth == 0) NoteWalkEnd();  // entered without the festival's start
        // Tested before advancing, since the day just handled may already be the last.
        g_run.endStep = WalkOver() ? 10 : 6;
        break;
      case 6:
        AdvanceCurrentDate();
        DrawSeasonBackdropFull();
        g_run.endStep = 7;
        break;
      case 7:
        if (!DailyCondition()) return 0;
        RedrawDay();
        g_run.endStep = 8;
        break;
      case 8:
        if (!BirthdayNotice()) return 0;
        g_run.endStep = 9;
        break;
      case 9:
        ++g_run.festivalDay;
        g_run.endStep = WalkOver() ? 10 : 6;
        // Returning here hands control back to the caller once per day walked.
        return 0;
      default:
        SetChangeNoticesOff(0);
        // Month 0 marks the end as not noted, which step 5 tests on the next entry.
        g_run.walkYear = g_run.walkMonth = 0;
        g_run.endStep = 0;
        return 1;
    }
  }
}
