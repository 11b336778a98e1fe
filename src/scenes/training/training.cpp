// Warrior training: the departure, the days out on the adventure map, the
// way home by the gate or after a defeat, the days left at home and the
// trip's summary.
#include "scenes/training/training.h"

#include "base/run_home.h"
#include "base/timer.h"
#include "gfx/girl_picture.h"
#include "gfx/pic_kind.h"
#include "gfx/screen_fades.h"
#include "platform/big5.h"
#include "scenes/month/month_end.h"
#include "scenes/month/planner.h"
#include "scenes/month/schedule_run.h"
#include "scenes/training/adv_map.h"
#include "scenes/training/training_state.h"
#include "scenes/training/training_texts.h"
#include "sim/calendar.h"
#include "sim/data_area.h"
#include "sim/stat_engine.h"
#include "sim/traits.h"
#include "sound/sound.h"
#include "text/text_groups.h"
#include "ui/layouts.h"
#include "ui/main_screen.h"
#include "ui/message_build.h"
#include "ui/message_window.h"
#include "ui/messages.h"

using msgbuild::Chain;

namespace {

// Plays a training trip as a step machine: RunMushaTraining is called again until it returns an
// outcome, and a 0 means that a step is still waiting. A new trip starts with remark and
// departure, then each day is dated, walked and fought until the period ends, she comes home or
// she loses. The last two bring her home through GoHome, and the days left of the period pass as
// home rest. The helper machines keep their own steps in g_run, while the trip's registers lie in
// g_musha, which the walking code fills in.
constexpr uint16_t kHomeRecovery = 10;
// Both added to her reputation and printed in the rest summary, so the two cannot drift apart.
constexpr uint16_t kHomeReputation = 50;

// The step counters outlive a single call, and each machine sets its own back to 0 when it ends.
// sub is shared by the message chains, which works because one chain runs at a time and sub is
// cleared before each starts.
struct Run {
  MUSHA musha = {};
  uint8_t remark = 0, departure = 0, summary = 0, defeat = 0, rest = 0, sub = 0;  // steps
  uint16_t savedFadeDelay = 0;
};
RunHome<Run> g_run{RunLayer::kGameScenes};

// Leaves step at 0, so the next call begins a new period. The caller sees a birthday only if no
// home days followed, because step 28 clears the flag once the belated birthday has been held.
uint32_t Finish(uint16_t* birthday) {
  g_musha.step = 0;
  // A period of no days (a schedule from elsewhere) decides nothing: the
  // trip goes on, and the schedule is not asked to run it again.
  if (g_musha.outcome == 0) g_musha.outcome = kTripGoesOn;
  if (birthday) *birthday = g_musha.birthday;
  // The trip ends with the month or with the belated birthday: nothing of
  // the map is needed after this period.
  if ((g_musha.daysDone >= g_periodDays && g_calendar.day > 25) || g_musha.birthday == 1)
    ReleaseAdventurePictures();
  return g_musha.outcome;
}

// The homecoming leaves the ill daughter's changes shown again: the days
// at home and the screens after the trip announce them.
void GoHome(uint16_t restKind) {
  // Called for both ways home, with 1 when she walked through the gate and 2 after a defeat;
  // StartHomeRest turns that into the daily recovery.
  EndStatRedrawSuppression();
  ReleaseAdventurePictures();
  StartHomeRest(restKind);
  ChangeMusic(1001);
  MessagePacingOn();
}

uint16_t DaysLeft() {
  // Compares before subtracting, as a negative difference would wrap to a huge day count in 16
  // bits. With a period of 10 days and 4 done it gives 6.
  return static_cast<uint16_t>(g_periodDays > g_musha.daysDone ? g_periodDays - g_musha.daysDone : 0);
}

}  // namespace

// Bound to the registers inside g_run, which must therefore be defined above it.
MUSHA& g_musha = g_run.musha;

// Cases fall through while their work finishes at once. A jump to another step sets st and returns
// 0, so the next call resumes there.
uint32_t RunMushaTraining(uint16_t continuing, uint16_t* birthday) {
  MUSHA& m = g_musha;
  uint32_t& st = m.step;
  switch (st) {
    case 0:
      m.wentHome = 0;
      // A continued trip skips remark and departure and keeps dayNumber: after a first period of
      // 10 days the next day is announced as day 11. daysDone starts again from 0 with each
      // period.
      if (continuing) {
        st = 3;
        return 0;
      }
      m.dayNumber = 0;
      st = 1;
      [[fallthrough]];
    case 1:
      if (!ShowMushaDepartureRemark()) return 0;
      st = 2;
      [[fallthrough]];
    case 2:
      if (!RunMushaDeparture()) return 0;
      st = 3;
      [[fallthrough]];
    case 3:
      m.birthday = 0;
      m.outcome = 0;
      // Paired with EndStatRedrawSuppression, called at step 4 when the period runs out or in
      // GoHome when the trip ends early.
      SuppressStatRedrawIfIll();
      m.daysDone = 0;
      st = 4;
      [[fallthrough]];
    case 4:
      // The period ran out while she is still on the map. Step 22 then finds no days left and
      // finishes with the outcome of the last day, with no homecoming shown.
      if (m.daysDone >= g_periodDays) {
        EndStatRedrawSuppression();
        st = 22;
        return 0;
      }
      // The day is counted before it is played, so the day of a homecoming or defeat is not spent
      // again at home.
      ++m.dayNumber;
      ++m.daysDone;
      AdvanceCurrentDateQuiet();
      st = 5;
      [[fallthrough]];
    case 5:
      if (!ShowDayDate()) return 0;
      st = 8;
      [[fallthrough]];
    case 8:
      if (!RunMushaDayAndNight()) return 0;
      st = 9;
      [[fallthrough]];
    case 9:
      if (!DailyCondition()) return 0;
      RedrawStatusCards();
      RedrawIndicators();
      // Only noted here. Step 28 holds the birthday if days are left at home, otherwise Finish
      // passes it to the caller.
      if (g_birthdayToday == 1) m.birthday = 1;
      // The gate is checked before the outcome: a part that ends at the gate has no encounter, so
      // outcome still holds an older value until it is set below.
      if (!m.wentHome) {
        st = 15;
        return 0;
      }
      m.outcome = kTripHome;
      GoHome(1);
      g_run.sub = 0;
      st = 10;
      [[fallthrough]];
    case 10:
      if (!Chain(g_run.sub, {[] { return ShowLineBreak(); }, [] { return ShowDaughterName(); },
                             [] { return ShowMessage(CameHomeLine()); }}))
        return 0;
      st = 11;
      [[fallthrough]];
    case 11:
      if (!ShowMushaSummary()) return 0;
      st = 12;
      [[fallthrough]];
    case 12:
      if (!ConfirmMenu()) return 0;
      g_mainWindowGroup.Run(g_mainWindowGroup.clearOp);
      RedrawMainAfterTrip();
      PlayHomeMusic();
      st = 22;
      return 0;
    case 15:
      // She is still out, so the next day starts at step 4. Any other outcome here is a defeat,
      // and outcome keeps that value through the home days to Finish.
      if (m.outcome == kTripGoesOn) {
        st = 4;
        return 0;
      }
      GoHome(2);
      g_run.sub = 0;
      st = 16;
      [[fallthrough]];
    case 16:
      if (!Chain(g_run.sub, {[] { return ShowLineBreak(); }, [] { return ShowDaughterName(); },
                             [] { return ShowMessage(FledHomeLine()); }}))
        return 0;
      st = 17;
      [[fallthrough]];
    case 17:
      if (!ShowMushaSummary()) return 0;
      st = 18;
      [[fallthrough]];
    case 18:
      if (!ConfirmMenu()) return 0;
      RedrawMainAfterTrip();
      g_mainWindowGroup.Run(g_mainWindowGroup.clearOp);
      PlayHomeMusic();
      st = 21;
      [[fallthrough]];
    case 21:
      if (!ShowMushaDefeat()) return 0;
      st = 22;
      [[fallthrough]];
    case 22:
      // The homecoming, the defeat and the used-up period meet here.
      if (DaysLeft() == 0) return Finish(birthday);
      g_run.sub = 0;
      st = 23;
      [[fallthrough]];
    case 23:
      if (!Chain(g_run.sub, {[] { return ShowLineBreak(); },
                             [] { return ShowMessage(B5("預定行程所剩下的")); },
                             [] { return ShowNumberWide(DaysLeft()); },
                             [] { return ShowMessage(IdledAtHomeLine()); }}))
        return 0;
      g_eventPicMode = 3;
      st = 28;
      [[fallthrough]];
    case 28:
      // LateBirthday may take many calls, so the flag is cleared only after it reports its end;
      // clearing it earlier would cut the scene short.
      if (m.birthday) {
        if (!LateBirthday()) return 0;
        m.birthday = 0;
      }
      SuppressStatRedraw();
      st = 30;
      [[fallthrough]];
    case 30:
      // Runs once a day, because the step moves on to 31 before the wait can return.
      RunHomeRestDay();
      SetWaitTicks(4);
      st = 31;
      [[fallthrough]];
    case 31:
      if (!IsWaitOver()) return 0;
      ++m.daysDone;
      AdvanceCurrentDate();
      g_run.sub = 0;
      st = 32;
      [[fallthrough]];
    case 32:
      if (!Chain(g_run.sub, {[] { return ShowLineBreak(); },
                             [] {
                               // A chain entry must return nonzero to count as done, hence the 1
                               // after a call that has nothing to wait for.
                               ResetPageLineCount();
                               return 1u;
                             },
                             [] { return ShowDate(); }}))
        return 0;
      st = 34;
      [[fallthrough]];
    case 34:
      if (!DailyCondition()) return 0;
      // A birthday during the home days is announced on the spot with redraws allowed, and never
      // enters m.birthday.
      if (g_birthdayToday != 1) {
        st = 36;
        return 0;
      }
      AllowStatRedraw();
      st = 35;
      [[fallthrough]];
    case 35:
      if (!BirthdayNotice()) return 0;
      SuppressStatRedraw();
      st = 36;
      [[fallthrough]];
    case 36:
      if (DaysLeft() > 0) {
        st = 30;
        return 0;
      }
      g_eventPicMode = 0;
      AllowStatRedraw();
      st = 38;
      [[fallthrough]];
    case 38:
      if (!ShowHomeRestSummary()) return 0;
      return Finish(birthday);
    default:
      st = 0;
      return 0;
  }
}

uint32_t ShowMushaDepartureRemark() {
  switch (g_run.remark) {
    case 0:
      ClearMessageWindow();
      g_run.sub = 0;
      g_run.remark = 1;
      [[fallthrough]];
    case 1:
      if (!Chain(g_run.sub, {[] { return ShowMessage(B5("武者修行@")); },
                             [] { return ShowDaughterName(); }}))
        return 0;
      {
        // Reached once, when the chain is done, so the voice starts a single time. The level is
        // held to 1..5 to match the remarks: level 3 plays 513, or 518 when she is grown.
        uint16_t level = 1;
        EleganceClasses(g_daughter, &level, nullptr);
        level = level < 1 ? 1 : level > 5 ? 5 : level;
        g_msgPtr = DepartureRemark(level);
        PlayVoice((IsGirlGrown() ? 515u : 510u) + level);
      }
      g_run.remark = 2;
      [[fallthrough]];
    case 2:
      if (!ShowExpandedMessage()) return 0;
      PlayVoice(0);
      ChangeMusic(1001);
      g_run.remark = 3;
      [[fallthrough]];
    case 3:
      if (!msgbuild::OneChoice(B5("有點擔心‥‥"))) return 0;
      g_run.remark = 0;
      return 1;
    default:
      g_run.remark = 0;
      return 0;
  }
}

uint32_t RunMushaDeparture() {
  switch (g_run.departure) {
    case 0: {
      uint16_t before = 0, after = 0;
      // Experience pending from before the trip is not the trip's.
      AddExperience(g_daughter, 0, &before, &after);
      // The delay of 1 is for this fade alone. The old value waits in g_run, since the fade lasts
      // over several calls, and is put back as soon as it ends.
      g_run.savedFadeDelay = g_fadeDelay;
      g_fadeDelay = 1;
      PrepareFadeOut();
      g_run.departure = 1;
      [[fallthrough]];
    }
    case 1:
      if (!StepFadeOut()) return 0;
      g_fadeDelay = g_run.savedFadeDelay;
      LoadPicKind(0, 0, 0, 0, 91);
      ClearMessageWindow();
      // The money texts allocated here are freed by ReleaseAdventurePictures.
      MoneyText(g_moneyGroup.allocOp);
      ShowRegionLabel();
      RedrawEquipPanel();
      g_musha.wentHome = 0;
      // Encounters use the first region's table until the map reports another region.
      g_musha.region = 1;
      RedrawIndicators();
      OpenLayout(3, g_daughterIndex);
      AdvMapOperation(kMapSetUp, 0, 0);
      // Clears what an earlier trip left in the walk registers, so that she starts standing still.
      g_musha.dx = g_musha.dy = 0;
      g_musha.found = 0;
      g_musha.moving = 0;
      g_musha.mouseDx = g_musha.mouseDy = 0;
      ChangeMusic(10);
      g_run.departure = 2;
      [[fallthrough]];
    case 2:
      if (!ShowMessage(DepartureNarration())) return 0;
      g_run.departure = 0;
      return 1;
    default:
      g_run.departure = 0;
      return 0;
  }
}

uint32_t ShowMushaSummary() {
  if (g_run.summary == 0) {
    // Adding 0 reads the experience before and after without granting any. The printed gain is the
    // difference: from 120 to 185 shows 65.
    AddExperience(g_daughter, 0, &g_musha.expStart, &g_musha.expEnd);
    g_run.sub = 0;
    g_run.summary = 1;
  }
  if (!Chain(g_run.sub, {[] { return ShowLineBreak(); },
                         [] { return ShowNumberWide(g_musha.dayNumber); },
                         [] { return ShowMessage(B5("日來的冒險，共計")); },
                         [] {
                           return ShowNumberWide(
                               static_cast<uint16_t>(g_musha.expEnd - g_musha.expStart));
                         },
                         [] { return ShowMessage(B5("點經驗值獲得。")); }}))
    return 0;
  g_run.summary = 0;
  return 1;
}

uint32_t ShowMushaDefeat() {
  if (g_run.defeat == 0) {
    uint16_t cls = 1;
    EleganceClasses(g_daughter, nullptr, &cls);
    cls = cls < 1 ? 1 : cls > 3 ? 3 : cls;
    g_msgPtr = DefeatRemark(cls);
    // The classes 1..3 map to voices 530..532, or 536..538 when she is grown.
    PlayVoice((IsGirlGrown() ? 536u : 530u) + cls - 1u);
    g_run.defeat = 1;
  }
  if (!ShowExpandedMessage()) return 0;
  PlayVoice(0);
  g_run.defeat = 0;
  return 1;
}

void StartHomeRest(uint16_t kind) {
  g_musha.restKind = kind;
  // Only a homecoming of her own recovers fatigue; after a defeat the days pass with 0.
  g_musha.restPerDay = kind == 1 ? kHomeRecovery : 0;
  g_musha.homeDays = 0;
  g_musha.regained = 0;
}

void RunHomeRestDay() {
  ReduceFatigue(g_daughter, g_musha.restPerDay);
  // Sums the daily amounts for the summary: 6 days after walking home give 60.
  g_musha.regained = static_cast<uint16_t>(g_musha.regained + g_musha.restPerDay);
  ++g_musha.homeDays;
}

uint32_t ShowHomeRestSummary() {
  if (g_run.rest == 0) {
    // Nothing regained means a rest after a defeat, or none at all: no reputation and no summary,
    // but the caller still gets its 1.
    if (g_musha.regained == 0) return 1;
    // Granted in step 0 only, as the chain below needs many calls and would otherwise raise her
    // reputation on each.
    AddReputation(g_daughter, kHomeReputation, nullptr, nullptr);
    g_run.sub = 0;
    g_run.rest = 1;
  }
  if (!Chain(g_run.sub, {[] { return ShowMessage(B5("@評價")); },
                         [] { return ShowNumberWide(kHomeReputation); },
                         [] { return ShowMessage(B5("提升了。在剩下的@")); },
                         [] { return ShowNumberWide(g_musha.homeDays); },
                         [] { return ShowMessage(B5("天之中")); },
                         [] { return ShowNumberWide(g_musha.regained); },
                         [] { return ShowMessage(B5("疲勞恢復了。")); },
                         [] { return ConfirmMenu(); }}))
    return 0;
  g_run.rest = 0;
  return 1;
}

void ReleaseAdventurePictures() {
  MoneyText(g_moneyGroup.freeOp);
  LoadPicKind(0, 0, 0, 0, 93);
}
