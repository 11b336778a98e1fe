// The daily update of every character, the birthday, the month-end change
// of the daughter's condition and the choice of her portrait.
#include "scenes/month/month_end.h"

#include "base/run_home.h"
#include "platform/big5.h"
#include "scenes/month/schedule_run.h"
#include "scenes/training/battle.h"
#include "sim/data_area.h"
#include "sim/records.h"
#include "sim/stat_engine.h"
#include "sim/traits.h"
#include "sound/sound.h"
#include "ui/main_screen.h"
#include "ui/message_build.h"
#include "ui/messages.h"

using msgbuild::Chain;

namespace {

// Steps the characters through their daily and month-end changes and keeps the daughter's figure
// in line with them. DailyCondition and MonthEndCondition walk the person list, staying on one
// person until the level check is done, and resume from step words in g_run. The daily pass leaves
// the daughter's birthday in g_birthdayToday and g_birthdayAge, which BirthdayNotice reads, so it
// must have run first. The figure words are derived from her record by ChooseDaughterPortrait
// before a panel is drawn.
struct FigureStageEntry {
  uint16_t stage, redraw;
};
// By age minus 10.
const FigureStageEntry kFigureStages[8] = {{1, 1}, {2, 1}, {3, 1}, {4, 1},
                                           {5, 1}, {6, 1}, {7, 1}, {8, 1}};

// The machines have separate step words, but person is shared by the daily and the month-end pass.
// Each sets it to 0 at its start, so one pass must finish before the other begins. The two bytes
// hold the progress of the message chains.
struct Run {
  uint32_t daily = 0, notice = 0, monthEnd = 0;
  uint8_t message = 0, sub = 0;
  uint32_t person = 0;
  uint16_t kind = 0;
};
RunHome<Run> g_run{RunLayer::kGameScenes};

// Clamps ages outside the table to its ends: age 9 gives -1 and becomes 0, age 13 gives 3, and age
// 18 gives 8 and becomes 7.
uint16_t StageIndex(uint16_t age) {
  const int i = static_cast<int>(age) - 10;
  return static_cast<uint16_t>(i < 0 ? 0 : i > 7 ? 7 : i);
}

}  // namespace

void ChooseDaughterPortrait() {
  g_figureStage = kFigureStages[StageIndex(ParamOf(g_daughter, kParamAge))].stage;
  g_figureOutfit = RecWord(g_daughter, kRecOutfit);
  const uint16_t flags = RecWord(g_daughter, kRecFlags);
  // Illness is tested first, so a daughter who is both ill and delinquent gets expression 2.
  // Expression 1 stands for neither flag.
  g_figureExpression = (flags & kFlagIll) ? 2 : (flags & kFlagDelinquent) ? 3 : 1;
}

void UpdateFigurePanel() {
  ChooseDaughterPortrait();
  DrawFigurePanel();
}

void UpdateFigurePanelAlt() {
  ChooseDaughterPortrait();
  DrawFigurePanelAlt();
}

void RefreshFigureStage() { ChooseDaughterPortrait(); }

// Handles at most one person per call, and a person whose level check takes longer holds the pass
// at step 2. With two persons and immediate checks, the third call finds person 2 past the end and
// returns 1.
uint32_t DailyCondition() {
  switch (g_run.daily) {
    case 0:
      g_run.person = 0;
      g_run.daily = 1;
      [[fallthrough]];
    case 1: {
      if (g_run.person >= g_personCount) {
        // The day of illness is applied to the daughter once, after every person has been updated.
        ApplyIllnessDay(g_daughter);
        g_run.daily = 0;
        return 1;
      }
      const uint16_t rec = GetPersonRecord(PersonIndex(g_run.person));
      uint16_t age = 0;
      const uint32_t birthday = BirthdayAgeUp(rec, g_dataDir, &age);
      // Only the daughter's result is kept, so another character's birthday cannot overwrite hers.
      // The flag is written on her ordinary days too, which removes yesterday's birthday.
      if (rec == g_daughter) {
        g_birthdayToday = static_cast<uint16_t>(birthday);
        g_birthdayAge = age;
      }
      CopyStatsW2ToW1(rec);
      // Moving to step 2 keeps the birthday and the copying of stats from being repeated while
      // CheckDaughterLevel needs further calls.
      g_run.daily = 2;
      [[fallthrough]];
    }
    case 2: {
      const PersonIndex person(g_run.person);
      if (!CheckDaughterLevel(person)) return 0;
      RefreshStaminaCopy(GetPersonRecord(person));
      ++g_run.person;
      g_run.daily = 1;
      return 0;
    }
    default:
      g_run.daily = 0;
      return 0;
  }
}

uint32_t BirthdayMessage() {
  const uint32_t done = Chain(g_run.message, {[] { return ShowMessage(B5("@女兒「")); },
                                            [] {
                                              // Set inside the chain part, directly before the
                                              // name is shown, so that the name is the daughter's
                                              // whichever person was selected before.
                                              g_msgPerson = g_daughter;
                                              return ShowPersonFullName();
                                            },
                                            [] { return ShowMessage(B5("」已經")); },
                                            [] { return ShowNumberWide(g_birthdayAge); },
                                            [] { return ShowMessage(B5("歲了。")); }});
  if (!done) return 0;
  const int i = static_cast<int>(g_birthdayAge) - 10;
  // Redraws only up to age 17: that gives i = 7, the last entry, while 18 gives 8 and leaves the
  // panel as it is. Ages below 10 use the first entry.
  if (i <= 7 && kFigureStages[i < 0 ? 0 : i].redraw) UpdateFigurePanelAlt();
  return 1;
}

uint32_t BirthdayNotice() {
  switch (g_run.notice) {
    case 0:
      // Returns 1 at once on a day without a birthday. The flag is not cleared here, so a caller
      // should stop calling for the day once it has received 1.
      if (g_birthdayToday != 1) return 1;
      g_run.notice = 1;
      [[fallthrough]];
    case 1:
      if (!BirthdayMessage()) return 0;
      g_run.notice = 2;
      [[fallthrough]];
    case 2:
      if (!ConfirmMenu()) return 0;
      g_run.notice = 0;
      return 1;
    default:
      g_run.notice = 0;
      return 0;
  }
}

// Shows the outcome of the daughter's monthly roll, if there is one, and then goes through all
// persons for growth and drift. Steps 1 and 2 are skipped when MonthlyConditionCheck returns 0.
uint32_t MonthEndCondition() {
  switch (g_run.monthEnd) {
    case 0:
      // The roll is the daughter's; the other characters only grow below.
      g_run.kind = 0;
      g_run.monthEnd = MonthlyConditionCheck(g_daughter, &g_run.kind) ? 1 : 3;
      // The message chain starts from its first part and the walk from person 0; both are set
      // before either later step can use them.
      g_run.sub = 0;
      g_run.person = 0;
      return 0;
    case 1: {
      if (!Chain(g_run.sub, {[] { return ShowLineBreak(); }, [] { return ShowDaughterName(); },
                           [] {
                             return ShowMessage(g_run.kind == 0   ? B5("變得健康有精神了！")
                                                : g_run.kind == 1 ? B5("行為變壞了！！")
                                                                : B5("生病了！！！"));
                           }}))
        return 0;
      g_run.monthEnd = 2;
      return 0;
    }
    case 2:
      ChangeMusic(1001);
      // The figure words are renewed after the message and before the panel is drawn, so the panel
      // shows the condition just announced.
      ChooseDaughterPortrait();
      DrawFigurePanelSmall();
      PlayHomeMusic();
      g_run.monthEnd = 3;
      return 0;
    case 3: {
      if (g_run.person >= g_personCount) {
        g_run.monthEnd = 0;
        return 1;
      }
      const uint16_t rec = GetPersonRecord(PersonIndex(g_run.person));
      // Growth and drift belong to step 3 so that they happen once per person. Step 4 may be
      // repeated while the level check runs, and would otherwise apply them again.
      MonthlyBodyGrowth(rec);
      MonthlyStatDrift(rec);
      g_run.monthEnd = 4;
      [[fallthrough]];
    }
    case 4: {
      const PersonIndex person(g_run.person);
      if (!CheckDaughterLevel(person)) return 0;
      RefreshStaminaCopy(GetPersonRecord(person));
      ++g_run.person;
      g_run.monthEnd = 3;
      return 0;
    }
    default:
      g_run.monthEnd = 0;
      return 0;
  }
}
