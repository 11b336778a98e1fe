// Lessons: the period ends with the summary and the promotion tests.
#include "gfx/girl_picture.h"
#include "platform/big5.h"
#include "scenes/battle.h"
#include "scenes/lesson_script.h"
#include "scenes/lesson_shows.h"
#include "scenes/lesson_work.h"
#include "scenes/lessons.h"
#include "scenes/schedule_run.h"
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

// Closes a lesson period: a summary of the gain, then for the martial and study lessons an offer
// of a paid promotion test and one of several endings. EndMartialLessonPeriod and
// EndStudyLessonPeriod are parallel step machines whose endings are short chains run through Part,
// while EndMannersLessonPeriod is a single chain without a test. The tests themselves,
// MartialPromotionMatch and RunPromotionTest, report 0 while running, 1 for passed and 2 for
// failed. Callers repeat a call until it returns nonzero, as all progress is held in static state.
constexpr uint16_t kCertificates = 5;
constexpr uint8_t kMainWindowClear = 9;

// The periods and tests each have a step of their own; inner is the position within whichever
// ending chain Part is running, so two such chains must not be under way together.
struct Steps {
  uint8_t endMartial, endStudy, endManners, test, match;
  uint8_t inner;
} g_s;

uint16_t Rows() { return RecWord(g_daughter, kRecStatRows); }
uint16_t Params() { return RecWord(g_daughter, kRecParamRows); }

// These keep the outcome of the chain's last step, which reports only that it is done, so the code
// after the chain can still tell passed from failed.
uint16_t g_matchResult = 0;
uint16_t g_testResult = 0;
uint16_t g_buyResult = 0;

void CloseLessonWindows() {
  ClosePortraitWindow();
  CloseFaceWindow();
}

// Returns 1 at once so that it can stand as a step in a chain.
uint32_t Music1001() {
  ChangeMusic(1001);
  return 1;
}

// The endings of a period with a promotion, as steps after the menu.
enum : uint8_t {
  // Counting starts at 1 because 0 means the period's end hasn't begun. kEndClose has no case of
  // its own and is handled by default.
  kEndSummary = 1, kEndNoTest, kEndOffer, kEndMenu, kEndGiveUp, kEndShort, kEndTest, kEndLost,
  kEndPassed, kEndRefused, kEndClose,
};

// Runs part until done, then moves step to next.
template <class F>
bool Part(uint8_t& step, uint8_t next, F part) {
  // inner is cleared only when the part is done. Clearing it earlier would restart the chain on
  // each call; not clearing it would let the next ending begin in the middle.
  if (!part()) return false;
  g_s.inner = 0;
  step = next;
  return true;
}

}  // namespace

uint32_t EndMartialLessonPeriod() {
  LESSONWORK& w = g_martialLesson;
  uint8_t& step = g_s.endMartial;
  if (step == 0) {
    // A graduate has no summary or test left: the windows close and the step stays 0.
    if (w.level == kLevelGraduated) {
      CloseLessonWindows();
      return 1;
    }
    // Read once, before the summary, which shows the difference from the start: 120 at the start
    // and 135 now give 15.
    w.endValue = StatWord(Rows(), kExperience, 2);
    step = kEndSummary;
  }
  for (;;) {
    switch (step) {
      case kEndSummary:
        if (!MartialPeriodSummary(static_cast<uint16_t>(w.endValue - w.startValue), g_periodLessonDays))
          return 0;
        NpcPortraitWindow(2, w.level);
        // Has to run before w.promotion is read on the next line.
        EvalMartialPromotion();
        step = w.promotion ? kEndOffer : kEndNoTest;
        break;
      case kEndNoTest:
        if (!Part(step, kEndClose, [] {
              return Chain(g_s.inner, {[] { return MartialTeacherLine(g_martialLesson.level, 7); },
                                       Music1001, [] { return AnswerYesPrompt(); }});
            }))
          return 0;
        break;
      case kEndOffer:
        g_msgBig = w.testFee;
        if (!MartialTeacherLine(w.level, 1)) return 0;
        step = kEndMenu;
        break;
      case kEndMenu:
        if (!SelectMenu(B5("接受試驗,放　　棄"))) return 0;
        // Any choice but the first counts as giving up. Only after acceptance is PayFee called,
        // and a nonzero result from it means she can't pay, so no test takes place.
        if (g_menuResult != 0) {
          step = kEndGiveUp;
        } else if (PayFee(Params(), w.testFee) != 0) {
          step = kEndShort;
        } else {
          step = kEndTest;
        }
        break;
      case kEndShort:
        if (!ShowMessage(B5("@錢不夠唷！！"))) return 0;
        // Lack of money ends with the same words as declining.
        step = kEndGiveUp;
        break;
      case kEndGiveUp:
        if (!Part(step, kEndClose, [] {
              return Chain(g_s.inner, {[] { return MartialTeacherLine(g_martialLesson.level, 3); },
                                       Music1001, [] { return AnswerEllipsisPrompt(); }});
            }))
          return 0;
        break;
      case kEndTest:
        // Part moves on to kEndLost whatever the match brought; a win then overrides that below,
        // before the loop looks at step again.
        if (!Part(step, kEndLost, [] {
              return Chain(g_s.inner, {[] { return MartialTeacherLine(g_martialLesson.level, 2); },
                                       [] { return AnswerYesPrompt(); },
                                       [] {
                                         g_matchResult = static_cast<uint16_t>(MartialPromotionMatch());
                                         // Win and loss are both nonzero, so either ends the
                                         // chain; 0 calls the match again.
                                         return g_matchResult ? 1u : 0u;
                                       }});
            }))
          return 0;
        if (g_matchResult == 1) {
          const LESSONWORK& l = g_martialLesson;
          // The certificate is handed over through BuyItem. A result of 2 means she couldn't take
          // it, and the ending changes although the match was won.
          g_buyResult = static_cast<uint16_t>(BuyItem(g_daughter, l.certRow, kCertificates, l.certIndex));
          step = g_buyResult == 2 ? kEndRefused : kEndPassed;
        }
        break;
      case kEndLost:
        if (!Part(step, kEndClose, [] {
              return Chain(g_s.inner, {[] { return MartialTeacherLine(g_martialLesson.level, 4); },
                                       [] { return AnswerYesPrompt(); }});
            }))
          return 0;
        break;
      case kEndRefused:
        // Opens with the same teacher's line as a pass, then adds the refusal and leaves out
        // RefreshLessonCards, so no new title is set.
        if (!Part(step, kEndClose, [] {
              return Chain(g_s.inner, {[] { return MartialTeacherLine(g_martialLesson.level, 6); },
                                       [] { return WaitClick(); },
                                       [] { return SayLineAfterBreak(kMartialTooMuch); }, Music1001,
                                       [] { return AnswerEllipsisPrompt(); }});
            }))
          return 0;
        break;
      case kEndPassed:
        if (!Part(step, kEndClose, [] {
              return Chain(g_s.inner, {[] { return MartialTeacherLine(g_martialLesson.level, 6); },
                                       [] {
                                         RefreshLessonCards();
                                         return 1u;
                                       },
                                       Music1001, [] { return AnswerYesPrompt(); }});
            }))
          return 0;
        break;
      default:
        CloseLessonWindows();
        // Back to 0 so that the next period starts from its own summary.
        step = 0;
        return 1;
    }
  }
}

// Follows the same steps as the martial ending, but measures intelligence, uses the written test,
// and grants a spell and a title on a pass. The teacher's line numbers differ too: 6 when no test
// is offered and 5 after a pass, against 7 and 6 there.
uint32_t EndStudyLessonPeriod() {
  LESSONWORK& w = g_studyLesson;
  uint8_t& step = g_s.endStudy;
  if (step == 0) {
    if (w.level == kLevelGraduated) {
      CloseLessonWindows();
      return 1;
    }
    w.endValue = StatWord(Rows(), kIntelligence, 2);
    step = kEndSummary;
  }
  for (;;) {
    switch (step) {
      case kEndSummary:
        if (!StudyPeriodSummary(static_cast<uint16_t>(w.endValue - w.startValue), g_periodLessonDays))
          return 0;
        NpcPortraitWindow(3, 1);
        EvalStudyPromotion();
        step = w.promotion ? kEndOffer : kEndNoTest;
        break;
      case kEndNoTest:
        if (!Part(step, kEndClose, [] {
              return Chain(g_s.inner, {[] { return StudyTeacherLine(g_studyLesson.level, 6); },
                                       Music1001, [] { return AnswerYesPrompt(); }});
            }))
          return 0;
        break;
      case kEndOffer:
        g_msgBig = w.testFee;
        if (!StudyTeacherLine(w.level, 1)) return 0;
        step = kEndMenu;
        break;
      case kEndMenu:
        if (!SelectMenu(B5("接受測試,放　　棄"))) return 0;
        if (g_menuResult != 0) {
          step = kEndGiveUp;
        } else if (PayFee(Params(), w.testFee) != 0) {
          step = kEndShort;
        } else {
          step = kEndTest;
        }
        break;
      case kEndShort:
        if (!ShowMessage(B5("@錢不夠了？！！"))) return 0;
        step = kEndGiveUp;
        break;
      case kEndGiveUp:
        if (!Part(step, kEndClose, [] {
              return Chain(g_s.inner, {[] { return StudyTeacherLine(g_studyLesson.level, 3); },
                                       Music1001, [] { return AnswerEllipsisPrompt(); }});
            }))
          return 0;
        break;
      case kEndTest:
        // As in the martial ending, a failed test is the default way out and a pass replaces it
        // below.
        if (!Part(step, kEndLost, [] {
              return Chain(g_s.inner, {[] { return StudyTeacherLine(g_studyLesson.level, 2); },
                                       [] { return AnswerYesPrompt(); },
                                       [] {
                                         g_testResult = static_cast<uint16_t>(RunPromotionTest());
                                         return g_testResult ? 1u : 0u;
                                       }});
            }))
          return 0;
        if (g_testResult == 1) {
          const LESSONWORK& l = g_studyLesson;
          g_buyResult = static_cast<uint16_t>(BuyItem(g_daughter, l.certRow, kCertificates, l.certIndex));
          step = g_buyResult == 2 ? kEndRefused : kEndPassed;
        }
        break;
      case kEndLost:
        // Needs no teacher's line, because RunPromotionTest has already announced the failure.
        if (!Part(step, kEndClose, [] { return AnswerYesPrompt(); })) return 0;
        break;
      case kEndRefused:
        if (!Part(step, kEndClose, [] {
              return Chain(g_s.inner, {[] { return StudyTeacherLine(g_studyLesson.level, 5); },
                                       [] { return WaitClick(); },
                                       [] { return SayLineAfterBreak(kStudyTooMuch); }, Music1001,
                                       [] { return AnswerEllipsisPrompt(); }});
            }))
          return 0;
        break;
      case kEndPassed:
        if (!Part(step, kEndClose, [] {
              return Chain(g_s.inner, {[] { return StudyTeacherLine(g_studyLesson.level, 5); },
                                       Music1001,
                                       [] {
                                         GrantStudySpell();
                                         GrantStudyTitle();
                                         return 1u;
                                       },
                                       [] { return AnswerYesPrompt(); }});
            }))
          return 0;
        break;
      default:
        CloseLessonWindows();
        step = 0;
        return 1;
    }
  }
}

uint32_t EndMannersLessonPeriod() {
  // The steps for the unpaid reminder stay in the list even when it isn't due and then finish at
  // once, so the chain keeps the same length and order on each call.
  return Chain(g_s.endManners, {
      [] {
        NpcPortraitWindow(4, 1);
        return 1u;
      },
      [] { return MannersPeriodSummary(g_periodLessonDays, StatWord(Rows(), kElegance, 1)); },
      Music1001,
      [] {
        // The reminder comes from two unpaid lessons upwards; the same test guards its voice, its
        // text and the closing PlayVoice(0).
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
  // Levels outside 1 to 3 are pulled to the nearest end, which keeps the question index within the
  // six entries used here.
  const uint16_t level = g_studyLesson.level < 1 ? 1 : (g_studyLesson.level > 3 ? 3 : g_studyLesson.level);
  // Each level has two questions in a row: level 1 uses 0 and 1, level 2 uses 2 and 3, level 3
  // uses 4 and 5.
  const uint16_t first = static_cast<uint16_t>(2 * (level - 1));
  // Separate from g_s.inner because this whole test runs as one step of a chain that is using that
  // counter. Nothing here clears it, so said and asked rely on Chain leaving it at 0 when it
  // finishes.
  static uint8_t inner = 0;
  auto said = [](uint16_t voice, const char* text) {
    return Chain(inner, {[voice] {
                           PlayVoice(voice);
                           return 1u;
                         },
                         [text] { return ShowMessage(text); },
                         [] {
                           PlayVoice(0);
                           return 1u;
                         }});
  };
  // Waits for a click before the question, so the heading shown by said can be read first.
  auto asked = [](uint16_t voice, uint16_t q) {
    return Chain(inner, {[] { return WaitPageClick(); },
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
  uint8_t& step = g_s.test;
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
        // Question voices go in pairs by level: 252 and 253 for level 1, 256 and 257 for level 3.
        if (!asked(static_cast<uint16_t>(252 + 2 * (level - 1)), first)) return 0;
        step = 3;
        break;
      case 3:
        if (!SelectMenu(kAnswers[first])) return 0;
        // Cancelling isn't an answer: the loop comes back to this step and opens the same menu
        // again.
        if (g_menuResult == kMenuCancelled) break;
        // One wrong answer fails the test, so the second question is reached only after a right
        // first one.
        step = g_menuResult == kRightAnswers[first] ? 4 : 8;
        // Empties the window for the second heading; after a wrong answer the verdict is added
        // below the question.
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
        // The step is reset only after the verdict has been shown in full, so the next test begins
        // with its first question.
        if (!said(260, B5("合格。@"))) return 0;
        step = 0;
        return 1;
      case 8:
        if (!said(261, B5("不合格。@"))) return 0;
        step = 0;
        return 2;
      default:
        // A step outside the known ones ends the test as failed and resets it.
        step = 0;
        return 2;
    }
  }
}

uint32_t MartialPromotionMatch() {
  const uint16_t level = g_martialLesson.level < 1 ? 1 : (g_martialLesson.level > 3 ? 3 : g_martialLesson.level);
  uint8_t& step = g_s.match;
  // The step serves only to clear the main window's texts once, before the first call of the bout.
  if (step == 0) {
    MainWindowTexts(kMainWindowClear);
    step = 1;
  }
  // The instructors are person records 51 to 53, one per level.
  const uint32_t bout = RunInstructorBout(g_daughterIndex, PersonIndex(50 + level));
  if (bout == 0) return 0;
  // Raised for this one redraw and lowered right after, so that later drawing isn't affected.
  g_girlInstant = 1;
  RedrawMainAfterTrip();
  g_girlInstant = 0;
  // The redraw after the bout replaces the lesson's screen, so the face and the teacher's portrait
  // are put back for the lines that follow.
  ShowFaceWindow(6);
  NpcPortraitWindow(2, level);
  MainWindowTexts(kMainWindowClear);
  step = 0;
  // Any end other than a win becomes 2, so the caller never takes a finished match for a running
  // one.
  return bout == 1 ? 1 : 2;
}

void RefreshLessonCards() {
  const uint16_t level = g_martialLesson.level;
  // Martial titles are 117 to 119 for levels 1 to 3, directly below the study titles 120 to 122.
  // Other levels leave the title alone, but the cards are still redrawn.
  if (level >= kLevelBeginner && level <= kLevelAdvanced) SetTitleFromState(116 + level);
  RedrawStatusCards();
  RedrawIndicators();
}

void GrantStudyTitle() {
  const uint16_t level = g_studyLesson.level;
  if (level >= kLevelBeginner && level <= kLevelAdvanced) SetTitleFromState(119 + level);
  RedrawStatusCards();
  RedrawIndicators();
}

// The level itself is the spell's number, so each study level teaches a different one.
void GrantStudySpell() { LearnSpell(g_daughter, g_studyLesson.level); }
