// Lessons: the period ends with the summary and the promotion tests.
#include "base/run_home.h"
#include "gfx/girl_picture.h"
#include "platform/big5.h"
#include "scenes/lessons_jobs/lesson_script.h"
#include "scenes/lessons_jobs/lesson_shows.h"
#include "scenes/lessons_jobs/lesson_work.h"
#include "scenes/lessons_jobs/lessons.h"
#include "scenes/month/schedule_run.h"
#include "scenes/training/battle.h"
#include "sim/data_area.h"
#include "sim/stat_engine.h"
#include "sound/sound.h"
#include "text/text_groups.h"
#include "ui/main_screen.h"
#include "ui/menus.h"
#include "ui/message_build.h"
#include "ui/message_window.h"
#include "ui/messages.h"
#include "ui/portraits.h"
#include "ui/windows.h"

using msgbuild::Chain;
using namespace lessonscript;

namespace {

// Ends a lesson period: the summary tells the growth, and martial arts and study may then offer a
// paid promotion test that gives a certificate when passed. The functions returning uint32_t are
// called again until they return nonzero, with their place kept in g_run between calls. Martial
// arts and study share EndLessonPeriod, which a PeriodEnd table steers, while manners runs a short
// chain without a test. The test is the quiz in RunPromotionTest or the bout in
// MartialPromotionMatch, and both return 0 while running, 1 for a pass and 2 for a fail.
constexpr uint16_t kCertificates = 5;
constexpr uint8_t kMainWindowClear = 9;

struct Run {
  uint8_t endMartial = 0, endStudy = 0, endManners = 0, test = 0, match = 0;  // steps
  // Shared by the parts of EndLessonPeriod, which run one after another. The quiz runs inside such
  // a part, so it counts in testInner: using this byte would overwrite the place of the chain
  // around it.
  uint8_t inner = 0;
  uint8_t testInner = 0;  // the step of a test question's lines
  uint16_t promotionResult = 0;
  uint16_t buyResult = 0;
};
RunHome<Run> g_run{RunLayer::kGameScenes};

uint16_t Rows() { return RecWord(g_daughter, kRecStatRows); }
uint16_t Params() { return RecWord(g_daughter, kRecParamRows); }

void CloseLessonWindows() {
  ClosePortraitWindow();
  CloseFaceWindow();
}

// Returns 1 at once so that the music change can stand as a Chain step.
uint32_t Music1001() {
  ChangeMusic(1001);
  return 1;
}

// The endings of a period with a promotion, as steps after the menu.
enum : uint8_t {
  // Step 0, not listed, means not started. The summary leads to the offer or to no test, and the
  // menu to the test, to giving up or to being short of money, which then joins giving up. The
  // branches meet in kEndClose.
  kEndSummary = 1, kEndNoTest, kEndOffer, kEndMenu, kEndGiveUp, kEndShort, kEndTest, kEndLost,
  kEndPassed, kEndRefused, kEndClose,
};

// Runs part until done, then moves step to next.
template <class F>
bool Part(uint8_t& step, uint8_t next, F part) {
  if (!part()) return false;
  // The next part counts in the same byte, so without this it would begin in the middle of its
  // chain.
  g_run.inner = 0;
  step = next;
  return true;
}

// What the martial and the study period ends do differently.
struct PeriodEnd {
  // A function, so that the tables don't read the lesson references while they are being built:
  // those are defined in another source file and may not be bound yet.
  LESSONWORK& (*work)();  // the lesson's working fields
  uint8_t Run::*step;     // its step
  uint32_t stat;  // the stat whose growth the summary tells
  uint32_t (*summary)(uint16_t gain, uint16_t days);
  uint16_t portrait;
  bool portraitByLevel;  // else the portrait's first picture
  void (*evalPromotion)();
  uint32_t (*teacherLine)(uint16_t level, uint16_t n);
  uint16_t noTestLine, lostLine, passedLine;  // lostLine 0: no line, only the answer
  const char* menu;        // UTF-8
  const char* shortMoney;  // UTF-8
  uint32_t (*promotion)();  // 0 while it runs, 1 passed, 2 failed
  // The address of the script's pointer, read when the line is said and not when the table is
  // built.
  const char* const* tooMuch;
  void (*passedBeforeMusic)();
  void (*passedAfterMusic)();
};

LESSONWORK& MartialWork() { return g_martialLesson; }
LESSONWORK& StudyWork() { return g_studyLesson; }

void GrantStudySpellAndTitle() {
  GrantStudySpell();
  GrantStudyTitle();
}

const PeriodEnd kMartialEnd = {
    MartialWork, &Run::endMartial, kExperience, MartialPeriodSummary, 2, true, EvalMartialPromotion,
    MartialTeacherLine, 7, 4, 6, "接受試驗,放　　棄", "@錢不夠唷！！", MartialPromotionMatch, &kMartialTooMuch,
    RefreshLessonCards, nullptr,
};
const PeriodEnd kStudyEnd = {
    StudyWork, &Run::endStudy, kIntelligence, StudyPeriodSummary, 3, false, EvalStudyPromotion,
    StudyTeacherLine, 6, 0, 5, "接受測試,放　　棄", "@錢不夠了？！！", RunPromotionTest, &kStudyTooMuch,
    nullptr, GrantStudySpellAndTitle,
};

// A part that calls f when there is one.
std::function<uint32_t()> DoIf(void (*f)()) {
  // Captures f by value, since the returned function outlives this call. A null f is simply done.
  return [f] {
    if (f) f();
    return 1u;
  };
}

// Needs level and startValue from the period's start. One call goes through as many steps as it
// can and returns 0 at the first that must wait.
uint32_t EndLessonPeriod(const PeriodEnd& e) {
  LESSONWORK& w = e.work();
  uint8_t& step = g_run.*e.step;
  const auto line = [&e](uint16_t n) { return [&e, n] { return e.teacherLine(e.work().level, n); }; };
  if (step == 0) {
    // A graduate gets neither summary nor test. The step stays 0, so nothing needs resetting.
    if (w.level == kLevelGraduated) {
      CloseLessonWindows();
      return 1;
    }
    // Read once, so the growth told and the promotion threshold rest on the same value.
    w.endValue = StatWord(Rows(), e.stat, 2);
    step = kEndSummary;
  }
  for (;;) {
    switch (step) {
      case kEndSummary:
        // The difference wraps when the stat fell: from 100 to 97 gives 65533, which
        // StudyPeriodSummary reads as -3.
        if (!e.summary(static_cast<uint16_t>(w.endValue - w.startValue), g_periodLessonDays)) return 0;
        NpcPortraitWindow(e.portrait, e.portraitByLevel ? w.level : 1);
        // Sets promotion and testFee from endValue; the next line and the offer depend on them.
        e.evalPromotion();
        step = w.promotion ? kEndOffer : kEndNoTest;
        break;
      case kEndNoTest:
        if (!Part(step, kEndClose, [&] {
              return Chain(g_run.inner, {line(e.noTestLine), Music1001, [] { return AnswerYesPrompt(); }});
            }))
          return 0;
        break;
      case kEndOffer:
        // Set on each call, so the fee is in place whenever the offer's text is expanded.
        g_msgBig = w.testFee;
        if (!e.teacherLine(w.level, 1)) return 0;
        step = kEndMenu;
        break;
      case kEndMenu:
        if (!SelectMenu(plat::Big5Literal(e.menu))) return 0;
        if (g_menuResult != 0) {
          // PayFee runs only after a yes. It takes the fee before the test, and no later step
          // gives it back.
          step = kEndGiveUp;
        } else if (PayFee(Params(), w.testFee) != 0) {
          step = kEndShort;
        } else {
          step = kEndTest;
        }
        break;
      case kEndShort:
        if (!ShowMessage(plat::Big5Literal(e.shortMoney))) return 0;
        step = kEndGiveUp;
        break;
      case kEndGiveUp:
        if (!Part(step, kEndClose, [&] {
              return Chain(g_run.inner, {line(3), Music1001, [] { return AnswerEllipsisPrompt(); }});
            }))
          return 0;
        break;
      case kEndTest:
        // The step goes to kEndLost first; a pass replaces it below.
        if (!Part(step, kEndLost, [&] {
              return Chain(g_run.inner, {line(2), [] { return AnswerYesPrompt(); },
                                       [&e] {
                                         // Kept in g_run because the chain reports only that the
                                         // test is over, not how it went.
                                         g_run.promotionResult = static_cast<uint16_t>(e.promotion());
                                         return g_run.promotionResult ? 1u : 0u;
                                       }});
            }))
          return 0;
        if (g_run.promotionResult == 1) {
          // LevelFrom left the certificate one level above the present one in certIndex. The level
          // field itself stays as it was until the next choice reads the certificates, so the
          // lines and titles after a pass still use the level tested.
          g_run.buyResult = static_cast<uint16_t>(BuyItem(g_daughter, w.certRow, kCertificates, w.certIndex));
          step = g_run.buyResult == 2 ? kEndRefused : kEndPassed;
        }
        break;
      case kEndLost:
        if (!Part(step, kEndClose, [&] {
              if (!e.lostLine) return AnswerYesPrompt();
              return Chain(g_run.inner, {line(e.lostLine), [] { return AnswerYesPrompt(); }});
            }))
          return 0;
        break;
      case kEndRefused:
        // The pass is still told, but the two passed hooks don't run, so this path brings no title
        // or spell.
        if (!Part(step, kEndClose, [&] {
              return Chain(g_run.inner, {line(e.passedLine), [] { return WaitClick(); },
                                       [&e] { return SayLineAfterBreak(*e.tooMuch); }, Music1001,
                                       [] { return AnswerEllipsisPrompt(); }});
            }))
          return 0;
        break;
      case kEndPassed:
        if (!Part(step, kEndClose, [&] {
              return Chain(g_run.inner, {line(e.passedLine), DoIf(e.passedBeforeMusic), Music1001,
                                       DoIf(e.passedAfterMusic), [] { return AnswerYesPrompt(); }});
            }))
          return 0;
        break;
      default:
        CloseLessonWindows();
        // Readies the machine for the next period.
        step = 0;
        return 1;
    }
  }
}

}  // namespace

uint32_t EndMartialLessonPeriod() { return EndLessonPeriod(kMartialEnd); }

uint32_t EndStudyLessonPeriod() { return EndLessonPeriod(kStudyEnd); }

uint32_t EndMannersLessonPeriod() {
  return Chain(g_run.endManners, {
      [] {
        NpcPortraitWindow(4, 1);
        return 1u;
      },
      [] { return MannersPeriodSummary(g_periodLessonDays, StatWord(Rows(), kElegance, 1)); },
      Music1001,
      [] {
        // One unpaid day passes without a word; from two on, the reminder is spoken. The three
        // steps test the same count, so the voice is started and ended together with its line.
        if (g_mannersLesson.unpaid >= 2) PlayVoice(310);
        return 1u;
      },
      [] { return g_mannersLesson.unpaid >= 2 ? SayLineAfterBreak(kMannersReminder) : 1u; },
      [] {
        if (g_mannersLesson.unpaid >= 2) PlayVoice(0);
        return 1u;
      },
      [] { return AnswerYesPrompt(); },
      [] {
        CloseLessonWindows();
        return 1u;
      },
  });
}

uint32_t RunPromotionTest() {
  // The limits keep both questions inside the six of the script: level 3 gives first = 4, so
  // questions 4 and 5.
  const uint16_t level = g_studyLesson.level < 1 ? 1 : (g_studyLesson.level > 3 ? 3 : g_studyLesson.level);
  const uint16_t first = static_cast<uint16_t>(2 * (level - 1));
  auto said = [](uint16_t voice, const char* text) {
    return Chain(g_run.testInner, {[voice] {
                                     PlayVoice(voice);
                                     return 1u;
                                   },
                                   [text] { return ShowMessage(text); },
                                   [] {
                                     PlayVoice(0);
                                     return 1u;
                                   }});
  };
  // Waits for a click first, so the heading can be read before the question comes.
  auto asked = [](uint16_t voice, uint16_t q) {
    return Chain(g_run.testInner, {[] { return WaitPageClick(); },
                                   [voice] {
                                     PlayVoice(voice);
                                     return 1u;
                                   },
                                   [q] { return SayLine(kQuestions[q]); },
                                   [] {
                                     PlayVoice(0);
                                     return 1u;
                                   }});
  };
  uint8_t& step = g_run.test;
  for (;;) {
    switch (step) {
      case 0:
        ClearMessageWindow();
        step = 1;
        [[fallthrough]];
      case 1:
        if (!said(250, B5("升級測驗題目　　　第一題@"))) return 0;
        step = 2;
        break;
      case 2:
        // Voices go in pairs like the questions: level 2 uses 254 for its first and 255 for its
        // second.
        if (!asked(static_cast<uint16_t>(252 + 2 * (level - 1)), first)) return 0;
        step = 3;
        break;
      case 3:
        if (!SelectMenu(kAnswers[first])) return 0;
        // The step stays, so the loop opens the same menu again; a question can't be left
        // unanswered.
        if (g_menuResult == kMenuCancelled) break;
        // A wrong first answer fails the test at once, without the second question.
        step = g_menuResult == kRightAnswers[first] ? 4 : 8;
        if (step == 4) ClearMessageWindow();
        break;
      case 4:
        if (!said(251, B5("第一題通過。　　　第二題@"))) return 0;
        step = 5;
        break;
      case 5:
        if (!asked(static_cast<uint16_t>(253 + 2 * (level - 1)), first + 1)) return 0;
        step = 6;
        break;
      case 6:
        if (!SelectMenu(kAnswers[first + 1])) return 0;
        if (g_menuResult == kMenuCancelled) break;
        step = g_menuResult == kRightAnswers[first + 1] ? 7 : 8;
        break;
      case 7:
        if (!said(260, B5("合格。@"))) return 0;
        step = 0;
        return 1;
      case 8:
        if (!said(261, B5("不合格。@"))) return 0;
        step = 0;
        return 2;
      default:
        step = 0;
        return 2;
    }
  }
}

uint32_t MartialPromotionMatch() {
  const uint16_t level = g_martialLesson.level < 1 ? 1 : (g_martialLesson.level > 3 ? 3 : g_martialLesson.level);
  uint8_t& step = g_run.match;
  // The bout takes many calls; the step makes the window be cleared on the first one only.
  if (step == 0) {
    MainWindowTexts(kMainWindowClear);
    step = 1;
  }
  // The instructors are person records 51 to 53, one per level.
  const uint32_t bout = RunInstructorBout(g_daughterIndex, PersonIndex(50 + level));
  if (bout == 0) return 0;
  // Set for this one redraw and put back at once, so that later drawing isn't affected.
  g_girlInstant = 1;
  RedrawMainAfterTrip();
  g_girlInstant = 0;
  // Brings back the face and the instructor's portrait, which the teacher's lines after the bout
  // are spoken with.
  OpenFaceWindow(6);
  NpcPortraitWindow(2, level);
  MainWindowTexts(kMainWindowClear);
  step = 0;
  // Any ending other than 1 counts as a fail.
  return bout == 1 ? 1 : 2;
}

void RefreshLessonCards() {
  const uint16_t level = g_martialLesson.level;
  // Levels 1 to 3 give state words 117 to 119. Level 4 would reach 120, which is the study title
  // of level 1.
  if (level >= kLevelBeginner && level <= kLevelAdvanced) SetTitleFromState(116 + level);
  RedrawStatusCards();
  RedrawIndicators();
}

void GrantStudyTitle() {
  const uint16_t level = g_studyLesson.level;
  // Levels 1 to 3 give state words 120 to 122, right after the martial ones.
  if (level >= kLevelBeginner && level <= kLevelAdvanced) SetTitleFromState(119 + level);
  RedrawStatusCards();
  RedrawIndicators();
}

// The level tested serves as the spell's number, so a pass at level 2 teaches spell 2.
void GrantStudySpell() { LearnSpell(g_daughter, g_studyLesson.level); }
