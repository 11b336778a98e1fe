// The lessons' presentations: greetings, day outcomes, period summaries and
// the teachers' lines, each a step machine over the message window.
#include "scenes/lessons_jobs/lesson_shows.h"

#include "base/report.h"
#include "base/run_home.h"
#include "base/timer.h"
#include "gfx/girl_picture.h"
#include "platform/big5.h"
#include "scenes/lessons_jobs/lesson_script.h"
#include "scenes/said_once.h"
#include "sim/data_area.h"
#include "sim/traits.h"
#include "sound/sound.h"
#include "ui/message_build.h"
#include "ui/messages.h"
#include "ui/portraits.h"
#include "ui/windows.h"

using msgbuild::Chain;
using namespace lessonscript;

namespace {

// Shows what the teachers and the narrator say in lessons, one line, voice or window change at a
// time. The public functions build a Chain anew on each call and must be called again with the
// same arguments until they return nonzero. Their place is kept here in a byte of their own,
// together with voices and texts that one step picks and later steps use. Lines are mostly framed
// by NewLinePaced and MessagePacingOff, and a spoken line by its voice and voice 0. SayLine and
// SayLineAfterBreak are the building blocks, also used by the period ends.
struct Run {
  uint8_t sayBreak = 0, bugei = 0, gakum = 0, manners = 0, martialDay = 0, studyDay = 0, mannersDay = 0,
          martialSum = 0, studySum = 0, mannersSum = 0, martialLine = 0, studyLine = 0;  // steps
  // The greeting in hand: its level, whether it is a first visit.
  uint16_t greetLevel = 1;
  bool firstVisit = false;
  uint16_t lineVoice = 0;
  const char* lineText = nullptr;
  // The day outcome in hand: excuse voice (0 none) and text.
  uint16_t excuseVoice = 0;
  const char* excuseText = nullptr;
};
RunHome<Run> g_run{RunLayer::kGameScenes};

uint32_t Voice(uint16_t n) {
  PlayVoice(n);
  return 1;
}

// Tests and sets the first-visit bit of lesson word `word`.
bool TakeFirstVisit(uint32_t word, uint16_t bit) {
  // The words are two bytes wide: word 0 is for martial arts, 1 for study and 2 for manners.
  const uint32_t at = g_lessonEvents + 2 * word;
  const uint16_t v = Peek16(at);
  // True only once for a bit, so a greeting must ask once and keep the answer; asking again would
  // turn a first visit into a repeat.
  if (v & bit) return false;
  Poke16(at, static_cast<uint16_t>(v | bit));
  return true;
}

// 1 plus the thresholds that elegance exceeds, in order; at most 5.
uint16_t MannersGrade(uint16_t elegance) {
  // Elegance 130 exceeds 30, 60 and 120, so the grade is 4; exactly 120 gives 3. From 151 on the
  // grade is 5.
  static const uint16_t kThresholds[6] = {30, 60, 120, 150, 180, 210};
  uint16_t grade = 1;
  for (uint16_t t : kThresholds) {
    if (elegance <= t) break;
    ++grade;
  }
  // Passing the last two thresholds would give 6 or 7, beyond the five comments.
  return grade > 5 ? 5 : grade;
}

uint16_t Bracket() {
  // Limited because the excuse tables have four entries.
  const uint16_t b = GameYearBracket();
  return b > 3 ? 3 : b;
}

// The excuse of a failed day: its voice only once a period for the
// bracket and growth.
void PickExcuse(const char* const texts[4], uint16_t childVoice, uint16_t grownVoice) {
  const uint16_t b = Bracket();
  const uint16_t grown = IsGirlGrown() ? 1 : 0;
  g_run.excuseText = texts[b];
  // The text is picked every time, the voice only when MarkSaidOnce accepts the pair. With martial
  // arts and bracket 2, a child gets voice 295 and a grown girl 299. This must run once per
  // outcome, since asking also marks.
  g_run.excuseVoice = MarkSaidOnce(b, grown) ? static_cast<uint16_t>((grown ? grownVoice : childVoice) + b) : 0;
}

// Start greeting shared by martial arts and study.
uint32_t Greeting(uint8_t& step, uint16_t level, bool martial) {
  return Chain(step, {
      [] { return NewLinePaced(); },
      [level, martial] {
        // Kept in g_run, so the later steps index the tables with the corrected level and not with
        // the argument.
        g_run.greetLevel = level > 4 ? 4 : level;
        if (g_run.greetLevel == 0) {
          ReportError("%s", martial ? B5("R_MS_BUGEI_SRT 錯誤") : B5("R_MS_GAKUM_SRT 錯誤"));
          g_run.greetLevel = 1;  // reported, and greeted as a beginner
        }
        NpcPortraitWindow(martial ? 2 : 3, martial ? g_run.greetLevel : 1);
        const uint16_t i = g_run.greetLevel - 1;
        // Level 1 uses bit 2 and level 4 bit 16, so a new level is greeted as a first visit again.
        g_run.firstVisit = TakeFirstVisit(martial ? 0 : 1, static_cast<uint16_t>(2u << i));
        // Row 0 is for the first visit, row 1 for repeats. Level 4 has one voice for both, while
        // the texts still come from separate tables.
        static const uint16_t kMartial[2][4] = {{266, 275, 284, 301}, {267, 276, 285, 301}};
        static const uint16_t kStudy[2][4] = {{217, 225, 233, 249}, {218, 226, 234, 249}};
        g_run.lineVoice = (martial ? kMartial : kStudy)[g_run.firstVisit ? 0 : 1][i];
        g_run.lineText = martial ? (g_run.firstVisit ? kMartialFirst : kMartialRepeat)[i]
                             : (g_run.firstVisit ? kStudyFirst : kStudyRepeat)[i];
        return 1u;
      },
      [martial] {
        // The name is shown before the voice starts, so the voice goes with the greeting alone.
        const uint16_t i = g_run.greetLevel - 1;
        return SayLine(martial ? kMartialNames[i] : kStudyName);
      },
      [] { return Voice(g_run.lineVoice); },
      [] { return SayLineAfterBreak(g_run.lineText); },
      [] { return Voice(0); },
      [] { return AnswerYesPrompt(); },
      [] {
        // Music and portrait change before the closing line, which is therefore shown without the
        // teacher's picture.
        ChangeMusic(1001);
        ClosePortraitWindow();
        return 1u;
      },
      [martial] {
        const uint16_t i = g_run.greetLevel - 1;
        return SayLineAfterBreak((martial ? kMartialClosing : kStudyClosing)[i]);
      },
      [] {
        MessagePacingOff();
        return 1u;
      },
  });
}

// Day outcome shared by the three lessons.
struct DayTexts {
  const char* heading;
  const char* gained;
  const char* nothing;
  const char* const* excuses;
  uint16_t childVoice, grownVoice;
  // Must match the code in the gained text, because the two codes read different variables:
  // g_msgBig for "&k" and g_msgNum[0] for "&0".
  bool wide;  // the gain as "&k" (else "&0")
};

// Gain 0 is the mark of failure. Both outcomes go through the same chain, and the steps of the
// other one return 1 at once.
uint32_t DayOutcome(uint8_t& step, uint16_t gain, const DayTexts& t) {
  return Chain(step, {
      [gain, &t] {
        if (t.wide) g_msgBig = gain;
        else g_msgNum[0] = gain;
        return 1u;
      },
      [] { return NewLinePaced(); },
      [&t] { return SayLine(t.heading); },
      [gain, &t] {
        if (gain == 0) return 1u;
        g_msgPtr = t.gained;
        return ShowExpandedMessage();
      },
      [gain, &t] {
        if (gain != 0) return 1u;
        PickExcuse(t.excuses, t.childVoice, t.grownVoice);
        // The voice was chosen just before, in this same step, so the choice isn't made again
        // while the excuse is being shown.
        if (g_run.excuseVoice) PlayVoice(g_run.excuseVoice);
        return 1u;
      },
      [gain] { return gain != 0 ? 1u : SayLineAfterBreak(g_run.excuseText); },
      [gain] {
        // Tests the stored voice, so voice 0 is played only when an excuse was really spoken.
        if (gain == 0 && g_run.excuseVoice) PlayVoice(0);
        return 1u;
      },
      [gain, &t] { return gain != 0 ? 1u : SayLine(t.nothing); },
      // A gain leaves the pacing on.
      [gain] {
        if (gain == 0) MessagePacingOff();
        return 1u;
      },
  });
}

// A teacher's numbered line with its voice.
uint32_t TeacherLine(uint8_t& step, uint16_t voice, const char* text) {
  return Chain(step, {
      [] { return NewLinePaced(); },
      [voice] { return Voice(voice); },
      [text] { return SayLine(text); },
      [] {
        PlayVoice(0);
        MessagePacingOff();
        return 1u;
      },
  });
}

}  // namespace

uint32_t SayLine(const char* text) {
  // Set on each call, since the text takes several calls and g_msgPtr is shared by the messages.
  g_msgPtr = text;
  return ShowExpandedMessage();
}

uint32_t SayLineAfterBreak(const char* text) {
  // Has a step byte of its own, so it can stand inside a caller's chain. That byte is shared by
  // the callers, so one such line must end before another begins.
  return Chain(g_run.sayBreak, {[] { return NewLine(); }, [text] { return SayLine(text); }});
}

uint32_t R_MS_BUGEI_SRT(uint16_t level) { return Greeting(g_run.bugei, level, true); }
uint32_t R_MS_GAKUM_SRT(uint16_t level) { return Greeting(g_run.gakum, level, false); }

uint32_t MannersGreeting() {
  return Chain(g_run.manners, {
      [] { return NewLinePaced(); },
      [] {
        NpcPortraitWindow(4, 1);
        // The lesson has no levels, so a single bit tells the first visit.
        g_run.firstVisit = TakeFirstVisit(2, 2);
        PlayVoice(g_run.firstVisit ? 302 : 303);
        return 1u;
      },
      [] { return SayLineAfterBreak(g_run.firstVisit ? kMannersFirst : kMannersRepeat); },
      [] { return Voice(0); },
      [] { return AnswerYesPrompt(); },
      [] {
        // The wait is set here and polled in the next step. Setting it in the polling step would
        // start it over on each call, and it would never end.
        SetWaitTicks(40);
        ChangeMusic(1001);
        ClosePortraitWindow();
        return 1u;
      },
      [] { return IsWaitOver() ? 1u : 0u; },
      [] {
        MessagePacingOff();
        return 1u;
      },
  });
}

uint32_t MartialDayOutcome(uint16_t gain) {
  // The excuse voices take four numbers each, one a bracket: 293 to 296 for a child, 297 to 300
  // when grown.
  static const DayTexts t = {B5("今天的成果‥‥"), B5("@&n得到了&k點的經驗值。"),
                             B5("@今天的訓練什麼也沒得到‥"), kMartialExcuses, 293, 297, true};
  return DayOutcome(g_run.martialDay, gain, t);
}

uint32_t StudyDayOutcome(uint16_t gain) {
  static const DayTexts t = {B5("今天的學習成績‥‥"), B5("@&n的智力提升了&0點！"),
                             B5("@並沒有得到任何東西‥‥"), kStudyExcuses, 241, 245, false};
  return DayOutcome(g_run.studyDay, gain, t);
}

uint32_t MannersDayOutcome(uint16_t gain) {
  static const DayTexts t = {B5("這次的學習成果‥‥"), B5("@&n的氣質提升了&0點！"),
                             B5("@好像什麼氣質都沒有學到的樣子‥‥"), kMannersExcuses, 311, 315, false};
  return DayOutcome(g_run.mannersDay, gain, t);
}

uint32_t MartialPeriodSummary(uint16_t gain, uint16_t days) {
  return Chain(g_run.martialSum, {
      [gain, days] {
        g_msgBig = gain;
        g_msgDay = days;
        return NewLinePaced();
      },
      [] { return SayLine(B5("&d天的修行後，&n共得到了&k點的經驗值。")); },
      [] {
        MessagePacingOff();
        return 1u;
      },
  });
}

uint32_t StudyPeriodSummary(uint16_t gain, uint16_t days) {
  // The growth comes as an unsigned difference, so a fall shows as a large number: 65533 is -3 and
  // is told as 3 points lost. No change counts as a rise of 0.
  const bool fell = static_cast<int16_t>(gain) < 0;
  return Chain(g_run.studySum, {
      [gain, days, fell] {
        g_msgNum[0] = fell ? static_cast<uint16_t>(-static_cast<int16_t>(gain)) : gain;
        g_msgDay = days;
        return NewLinePaced();
      },
      [fell] {
        return SayLine(fell ? B5("&d日的研讀後，&n的智力降低了&0點。") : B5("&d日的研讀後，&n的智力提升了&0點。"));
      },
      [] {
        MessagePacingOff();
        return 1u;
      },
  });
}

uint32_t MannersPeriodSummary(uint16_t days, uint16_t elegance) {
  (void)days;
  return Chain(g_run.mannersSum, {
      [] { return NewLinePaced(); },
      [elegance] {
        // Grades 1 to 5 give voices 304 to 308, right after the two greeting voices. Elegance 130
        // has grade 4: voice 307 and the comment at index 3.
        g_run.lineVoice = static_cast<uint16_t>(303 + MannersGrade(elegance));
        g_run.lineText = kMannersComments[MannersGrade(elegance) - 1];
        return Voice(g_run.lineVoice);
      },
      [] { return SayLineAfterBreak(g_run.lineText); },
      [] {
        PlayVoice(0);
        MessagePacingOff();
        return 1u;
      },
  });
}

uint32_t MartialTeacherLine(uint16_t level, uint16_t n) {
  // The script has three levels of seven lines; the limits keep both indexes inside it.
  level = level < 1 ? 1 : (level > 3 ? 3 : level);
  n = n < 1 ? 1 : (n > 7 ? 7 : n);
  static const uint16_t kBase[3] = {267, 276, 285};
  return TeacherLine(g_run.martialLine, static_cast<uint16_t>(kBase[level - 1] + n),
                     kMartialLines[level - 1][n - 1]);
}

uint32_t StudyTeacherLine(uint16_t level, uint16_t n) {
  level = level < 1 ? 1 : (level > 3 ? 3 : level);
  n = n < 1 ? 1 : (n > 6 ? 6 : n);
  static const uint16_t kBase[3] = {218, 226, 234};
  return TeacherLine(g_run.studyLine, static_cast<uint16_t>(kBase[level - 1] + n),
                     kStudyLines[level - 1][n - 1]);
}
