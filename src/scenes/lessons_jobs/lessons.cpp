// Lessons: the choice in the planner, the period start and the days.
#include "scenes/lessons_jobs/lessons.h"

#include "base/run_home.h"
#include "platform/big5.h"
#include "scenes/lessons_jobs/job_work.h"
#include "scenes/lessons_jobs/jobs.h"
#include "scenes/lessons_jobs/lesson_shows.h"
#include "scenes/lessons_jobs/lesson_work.h"
#include "scenes/month/planner.h"
#include "scenes/month/schedule_run.h"
#include "sim/calendar.h"
#include "sim/data_area.h"
#include "sim/random.h"
#include "sim/row_lists.h"
#include "sim/stat_engine.h"
#include "text/text_helpers.h"
#include "ui/message_build.h"
#include "ui/message_window.h"
#include "ui/messages.h"
#include "ui/portraits.h"
#include "ui/windows.h"

using msgbuild::Chain;

namespace {

// What a load or a new game leaves as it is: the lessons' working fields.
struct KeptRun {
  LESSONWORK martial{};
  LESSONWORK study{};
  MANNERSWORK manners{};
};
RunHome<KeptRun> g_keptRun{RunLayer::kScenes};

struct Run {
  uint8_t planMartial = 0, planStudy = 0, startMartial = 0, startStudy = 0, startManners = 0,
          dayMartial = 0, dayStudy = 0, dayManners = 0;  // steps
  // One byte serves the period starts and the days, as only one heading is shown at a time.
  uint8_t headingStep = 0;
  // The day's roll, kept because the outcome is told over several calls.
  uint16_t daySuccess = 0;
};
RunHome<Run> g_run{RunLayer::kGameScenes};

constexpr uint32_t kCertificates = 5;

// Each lesson's constants by level 1..3 (index level - 1).
constexpr uint16_t kFees[3] = {10, 20, 40};
// The same number is used for the stat's gain and for the fatigue.
constexpr uint16_t kGains[3] = {2, 3, 5};

uint16_t Rows() { return RecWord(g_daughter, kRecStatRows); }
uint16_t Params() { return RecWord(g_daughter, kRecParamRows); }
// The raised stat's current value (its second value word).
uint16_t Current(uint32_t row) { return StatWord(Rows(), row, 2); }

// The level from the certificates of state words first..first+2 (levels 2
// to 4), highest first; remembers the certificate a pass gives.
uint16_t LevelFrom(LESSONWORK& w, uint32_t first) {
  // The carried items are listed before the loop asks FindCandidate about them.
  ListCarriedItems(g_daughter);
  for (uint16_t level = kLevelGraduated; level >= kLevelIntermediate; --level) {
    uint16_t index = 0, row = 0;
    // With martial arts, first is 82, so level 4 looks at state word 84, level 3 at 83 and level 2
    // at 82. A word without an item is passed over and leaves the remembered certificate alone.
    if (!FindItemByStateWord(first + level - 2, kCertificates, &index, &row)) continue;
    w.certRow = row;
    if (FindCandidate(kCertificates, static_cast<uint16_t>(index))) return level;
    // Overwritten while going down, so it ends as the lowest missing certificate above the level
    // found. A girl holding that of level 3 leaves with the one of level 4 here; with none, it is
    // that of level 2.
    w.certIndex = index;
  }
  return kLevelBeginner;
}

// The choice shared by martial arts and study.
void Choose(LESSONWORK& w, uint16_t& last, uint16_t level, uint32_t raised, bool martial) {
  g_periodCost = 0;
  g_periodWage = 0;
  w.fee = w.gain = w.fatigueGain = w.result = 0;
  // StartPeriod makes the choice again, so this becomes the value at the period's start, from
  // which the growth is counted.
  w.startValue = Current(raised);
  w.level = level;
  // A graduate leaves before any days are counted, so cost and wage stay 0, and the remembered
  // level isn't touched.
  if (level == kLevelGraduated) {
    g_periodActivity = GetStateWord(74);
    w.result = 2;
    if (martial) {
      w.fee = 40;
      w.gain = w.fatigueGain = 5;
    }
    return;
  }
  // Levels 1 to 3 use state words 72 to 74; a graduate shares 74 with level 3.
  g_periodActivity = GetStateWord(71 + level);
  w.fee = kFees[level - 1];
  w.gain = w.fatigueGain = kGains[level - 1];
  CountLessonDays();
  // Eight days at level 2 cost 8 * 20 = 160.
  g_periodCost = static_cast<uint16_t>(g_lessonDays * w.fee);
  g_periodWage = 0;
  // A change is news; the first choice after a start or a load is not.
  w.result = (last != 0xFFFF && level != last) ? 1 : 0;
  // From here on, the same level gives result 0, so a change is told once.
  last = level;
}

// "「", the activity's name, "‧", the explanation, "」".
uint32_t Heading(uint8_t& step, bool explained) {
  // Needs g_periodCode and, when explained, g_periodActivity set beforehand. Without the
  // explanation, the two middle steps are done at once.
  return Chain(step, {
      [] { return ShowOpenQuote(); },
      [] { return ShowStateText(g_periodCode); },
      [explained] { return explained ? ShowMiddleDot() : 1u; },
      [explained] { return explained ? ShowMessageStep(AreaText(g_periodActivity)) : 1u; },
      [] { return ShowCloseQuote(); },
  });
}

uint32_t Plan(uint8_t& step, uint16_t code, void (*choose)(), const LESSONWORK& w, bool martial) {
  if (step == 0) {
    g_periodCode = code;
    choose();
    // Nothing to tell: the plan is finished in this same call and the step stays 0.
    if (w.result == 0) return 1;
    // Keeps choose from running again while the message is up. A second run would find the level
    // already remembered, set the result to 0 and lose the news.
    step = 1;
  }
  uint32_t done = 0;
  if (w.result == 2) done = ShowMessage(B5("@已經畢業了。"));
  else if (martial) done = ShowMessage(B5("‥‥@喔，比賽贏了。"));
  else done = ShowMessagePart(B5("‥‥@喔，進級了"));
  if (done) step = 0;
  return done;
}

struct StartTexts {
  const char* costLine;
  uint32_t (*greeting)(uint16_t);
  uint16_t face;
};

uint32_t StartPeriod(uint8_t& step, void (*choose)(), const LESSONWORK& w, const StartTexts& t) {
  if (step == 0) {
    choose();
    // Replaces the cost that choose worked out from the planner's days with one for the days of
    // this period.
    if (w.level != kLevelGraduated) g_periodCost = static_cast<uint16_t>(g_periodLessonDays * w.fee);
    step = 1;
  }
  // The stored step is the chain's place plus one, because 0 means that choose hasn't run yet. A
  // chain at entry 2 is kept as 3.
  uint8_t inner = static_cast<uint8_t>(step - 1);
  uint32_t done;
  if (w.level == kLevelGraduated) {
    // A graduate is only greeted: there is no heading, cost or face window.
    done = Chain(inner, {[&t] { return t.greeting(kLevelGraduated); }});
  } else {
    done = Chain(inner, {
        [] {
          ClearMessageWindow();
          return 1u;
        },
        [] { return Heading(g_run.headingStep, true); },
        [&t] { return ShowMessageStep(t.costLine); },
        [] { return ShowNumber(g_periodCost); },
        [&t, &w] { return t.greeting(w.level); },
        [&t] {
          OpenFaceWindow(t.face);
          return 1u;
        },
    });
  }
  // The chain moved only the local copy, so its place must be written back, or the next call would
  // repeat the same entry.
  step = done ? 0 : static_cast<uint8_t>(inner + 1);
  return done;
}

struct DayRules {
  uint16_t (*rate)(uint16_t rows);
  uint32_t (*outcome)(uint16_t gain);
  const char* shortText;
};

// Holidays take steps 1 and 2, a day without enough money 3 and 4, and a lesson 3 and 5, with 6
// added when it failed. The hooks may be null except applyGain.
uint32_t LessonDay(uint8_t& step, uint16_t fee, uint16_t gain, const DayRules& r, bool graduated,
                   bool explained, void (*onPaid)(bool success), void (*onShort)(),
                   void (*applyGain)()) {
  if (step == 0) {
    // The holiday is tested first, so a graduate also sees its notice; on other days a graduate is
    // done at once.
    step = g_calendar.holiday ? 1 : (graduated ? 0 : 3);
    if (step == 0) return 1;
  }
  uint32_t done = 0;
  switch (step) {
    case 1:
      if (!ShowDayNotice()) return 0;
      step = 2;
      [[fallthrough]];
    case 2:
      done = WaitPauseStep();
      break;
    case 3:
      if (!Heading(g_run.headingStep, explained)) return 0;
      if (PayFee(Params(), fee) != 0) {
        // The day's fee wasn't paid, so it comes off the period's cost: 160 with a fee of 20
        // becomes 140. A cost no larger than the fee becomes 0 instead of wrapping.
        g_periodCost = g_periodCost > fee ? static_cast<uint16_t>(g_periodCost - fee) : 0;
        if (onShort) onShort();
        step = 4;
      } else {
        // Paying and rolling happen in the one pass that leaves step 3. If the step stayed, the
        // next call would charge the fee and roll again.
        g_run.daySuccess = static_cast<uint16_t>(RollSuccess(r.rate(Rows())));
        OpenInstructorPortrait();
        DrawInstructorFace(g_run.daySuccess ? 1 : 2);
        if (onPaid) onPaid(g_run.daySuccess != 0);
        step = 5;
      }
      return 0;
    case 4:
      done = ShowMessage(r.shortText);
      break;
    case 5:
      // A failed day is passed on as gain 0, which the outcome functions take as failure.
      if (!r.outcome(g_run.daySuccess ? gain : 0)) return 0;
      if (g_run.daySuccess) {
        // Applied after the outcome has been told in full, and once, because the day ends in this
        // call.
        applyGain();
        ClosePortraitWindow();
        done = 1;
        break;
      }
      // A failed day still pauses before the portrait closes; a successful one ends without that
      // wait.
      step = 6;
      [[fallthrough]];
    case 6:
      if (!WaitPauseStep()) return 0;
      ClosePortraitWindow();
      done = 1;
      break;
    default:
      done = 1;
      break;
  }
  if (done) step = 0;
  return done;
}

}  // namespace

// These give the other files the fields kept in g_keptRun, so the days and the period ends work on
// what the choice stored.
LESSONWORK& g_martialLesson = g_keptRun.martial;
LESSONWORK& g_studyLesson = g_keptRun.study;
MANNERSWORK& g_mannersLesson = g_keptRun.manners;

// Not a plain query: it also refreshes the remembered certificate in the lesson's fields. Martial
// arts uses state words 82 to 84, study 79 to 81.
uint16_t MartialLevelFromCertificates() { return LevelFrom(g_martialLesson, 82); }
uint16_t StudyLevelFromCertificates() { return LevelFrom(g_studyLesson, 79); }

void ChooseMartialLesson() {
  Choose(g_martialLesson, g_lastMartialLevel, MartialLevelFromCertificates(), kExperience, true);
}

void ChooseStudyLesson() {
  Choose(g_studyLesson, g_lastStudyLevel, StudyLevelFromCertificates(), kIntelligence, false);
}

void ChooseMannersLesson() {
  MANNERSWORK& m = g_mannersLesson;
  g_periodCode = kActManners;
  m.fee = 10;
  m.gain = m.fatigueGain = 5;
  // The counters start over with the choice, then add up day by day; the period's end reads
  // unpaid.
  m.attended = m.succeeded = m.unpaid = 0;
  g_periodActivity = GetStateWord(0);
  g_periodVariant = 0;
  g_periodWage = 0;
  CountLessonDays();
  g_periodCost = static_cast<uint16_t>(g_lessonDays * m.fee);
  g_planCancelled = 0;
}

uint32_t PlanMartialLesson() {
  return Plan(g_run.planMartial, kActMartial, ChooseMartialLesson, g_martialLesson, true);
}

uint32_t PlanStudyLesson() {
  return Plan(g_run.planStudy, kActStudy, ChooseStudyLesson, g_studyLesson, false);
}

uint32_t StartMartialLessonPeriod() {
  static const StartTexts t = {B5("@費用共計"), R_MS_BUGEI_SRT, 6};
  return StartPeriod(g_run.startMartial, ChooseMartialLesson, g_martialLesson, t);
}

uint32_t StartStudyLessonPeriod() {
  static const StartTexts t = {B5("@所有的費用"), R_MS_GAKUM_SRT, 7};
  return StartPeriod(g_run.startStudy, ChooseStudyLesson, g_studyLesson, t);
}

// The fee, gains and counters are the planner's choice; the cost is the
// schedule row's.
uint32_t StartMannersLessonPeriod() {
  // Doesn't run the choice again, unlike the other two starts, so g_periodCost must already hold
  // the amount to show.
  return Chain(g_run.startManners, {
      [] { return Heading(g_run.headingStep, false); },
      [] { return ShowMessageStep(B5("@費用共計")); },
      [] { return ShowNumber(g_periodCost); },
      [] { return MannersGreeting(); },
      [] {
        OpenFaceWindow(8);
        return 1u;
      },
  });
}

uint32_t RunMartialLessonDay() {
  static const DayRules r = {MartialSuccessRate, MartialDayOutcome, B5("@錢不夠了！")};
  const LESSONWORK& w = g_martialLesson;
  // No hooks for paid or unpaid days, as only manners counts them.
  return LessonDay(g_run.dayMartial, w.fee, w.gain, r, w.level == kLevelGraduated, true, nullptr,
                   nullptr, [] {
                     // The fields are read through the global, because a lambda with captures
                     // couldn't be passed as a plain function pointer.
                     const LESSONWORK& l = g_martialLesson;
                     ApplyMartialGain(g_daughter, Rows(), Params(), l.gain, l.fatigueGain, 0);
                   });
}

uint32_t RunStudyLessonDay() {
  static const DayRules r = {StudySuccessRate, StudyDayOutcome, B5("@帶的錢不夠了！？")};
  const LESSONWORK& w = g_studyLesson;
  return LessonDay(g_run.dayStudy, w.fee, w.gain, r, w.level == kLevelGraduated, true, nullptr,
                   nullptr, [] {
                     const LESSONWORK& l = g_studyLesson;
                     ApplyStudyGain(g_daughter, Rows(), Params(), l.gain, l.fatigueGain, 0);
                   });
}

uint32_t RunMannersDay() {
  static const DayRules r = {MannersSuccessRate, MannersDayOutcome, B5("@錢不夠了嗎！？")};
  const MANNERSWORK& m = g_mannersLesson;
  // Manners has no graduation, and its heading shows the name alone.
  return LessonDay(
      g_run.dayManners, m.fee, m.gain, r, false, false,
      [](bool success) {
        // Counts paid days, whether they succeed or not. A day short of money goes to unpaid, and
        // a holiday to neither.
        ++g_mannersLesson.attended;
        if (success) ++g_mannersLesson.succeeded;
      },
      [] { ++g_mannersLesson.unpaid; },
      [] {
        const MANNERSWORK& l = g_mannersLesson;
        ApplyMannersGain(Rows(), Params(), l.gain, l.fatigueGain, 0);
      });
}

uint32_t RollSuccess(uint16_t rate) {
  // RollJobSuccess takes no argument, so the rate is handed over in the jobs' working fields,
  // replacing what was there.
  g_job.rate = rate;
  return RollJobSuccess();
}

void EvalMartialPromotion() {
  LESSONWORK& w = g_martialLesson;
  // The value must be above the limit: at level 1, experience 4 isn't enough, while 5 opens the
  // test for a fee of 50. Level 2 needs 10 and level 3 needs 41.
  static const uint16_t kAbove[3] = {4, 9, 40};
  static const uint16_t kTestFees[3] = {50, 100, 200};
  w.promotion = 0;
  if (w.level >= kLevelBeginner && w.level <= kLevelAdvanced && w.endValue > kAbove[w.level - 1])
    w.promotion = w.level;
  // Tests promotion first, as 0 would index before the table.
  w.testFee = w.promotion ? kTestFees[w.promotion - 1] : 0;
}

void EvalStudyPromotion() {
  LESSONWORK& w = g_studyLesson;
  // Same rule on intelligence: at level 3, 300 isn't enough and 301 opens the test for 200.
  // endValue must be set before this runs.
  static const uint16_t kAbove[3] = {50, 150, 300};
  static const uint16_t kTestFees[3] = {50, 100, 200};
  w.promotion = 0;
  // The level is checked before it is used as an index, so level 4 never reaches the table.
  if (w.level >= kLevelBeginner && w.level <= kLevelAdvanced && w.endValue > kAbove[w.level - 1])
    w.promotion = w.level;
  w.testFee = w.promotion ? kTestFees[w.promotion - 1] : 0;
}
