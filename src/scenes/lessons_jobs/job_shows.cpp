// The part-time jobs' presentations: the employer's greeting or refusal,
// the mistakes and the pay.
#include "base/report.h"
#include "base/run_home.h"
#include "gfx/girl_picture.h"
#include "platform/big5.h"
#include "scenes/lessons_jobs/job_script.h"
#include "scenes/lessons_jobs/job_work.h"
#include "scenes/lessons_jobs/jobs.h"
#include "scenes/lessons_jobs/lesson_shows.h"
#include "scenes/month/planner.h"
#include "scenes/said_once.h"
#include "sim/data_area.h"
#include "sim/random.h"
#include "sim/traits.h"
#include "sound/sound.h"
#include "ui/main_screen.h"
#include "ui/message_build.h"
#include "ui/message_window.h"
#include "ui/messages.h"
#include "ui/portraits.h"
#include "ui/windows.h"

using msgbuild::Chain;
using namespace jobscript;

namespace {

// First voice of each job's set. A full set has 17 voices: 0 first greeting, 1 repeat greeting,
// 2-7 and 8-13 mistakes before and after she is grown, 14 and 15 pay, 16 the reaction to a
// delinquent. Jobs 7 and 8 have one run of mistakes and so 11 voices, which is why 421 is followed
// by 432.
constexpr uint16_t kVoiceBase[kJobCount] = {319, 336, 353, 370, 387, 404, 421, 432, 443, 460, 477, 494};

// The presentations return 0 while they wait and are called again, so what must outlast a call is
// kept here. They nest (greeting, start, line break), so each needs its own step counter.
struct Run {
  uint8_t greeting = 0, start = 0, delinquent = 0, mistake = 0, pay = 0, payScene = 0, lineBreak = 0;  // steps
  uint16_t number = 0;  // the job number of the presentation in hand
  uint16_t voice = 0;   // its voice, 0 none
  const char* text = nullptr;
  uint16_t payKind = 1;
};
RunHome<Run> g_run{RunLayer::kGameScenes};

bool ShortVoiceSet(uint16_t number) { return number == 7 || number == 8; }
// The number must be 1..12, as 0 would read before the table; callers get it from a successful
// JobNumberOf.
uint16_t Base(uint16_t number) { return kVoiceBase[number - 1]; }
const char* Script(uint16_t number, uint32_t column) { return kScript[number - 1][column]; }

// Returns 1 so that a Chain step can start a voice and move on without waiting for it.
uint32_t Voice(uint16_t n) {
  PlayVoice(n);
  return 1;
}

// The first-visit bit of job word `number`: true (and set now) on a first visit.
bool TakeFirstVisit(uint16_t number) {
  // One 16-bit word per job, indexed by the number itself: job 3 is at g_jobEvents + 6.
  const uint32_t at = g_jobEvents + 2 * number;
  const uint16_t v = Peek16(at);
  if (v & 2) return false;
  // The word's other bits are kept.
  Poke16(at, static_cast<uint16_t>(v | 2));
  return true;
}

// The voice of mistake m; 0 where the job has none.
uint16_t MistakeVoice(uint16_t number, uint16_t m, bool grown) {
  const uint16_t b = Base(number);
  // Job 8, mistake 2 gives 432 + 1 + 2 = 435, grown or not.
  if (ShortVoiceSet(number)) return number == 7 && m == 2 ? 0 : static_cast<uint16_t>(b + 1 + m);
  // Job 1, mistake 3 gives 319 + 1 + 3 = 323, or 319 + 7 + 3 = 329 once she is grown.
  return static_cast<uint16_t>(b + (grown ? 7 : 1) + m);
}

}  // namespace

// The step counter is shared by all callers, so one line must be finished before another is begun.
// Pass the same text on each call until 1 comes back, as the pointer is not remembered between
// calls.
uint32_t SayLineAfterLineBreak(const char* text) {
  return Chain(g_run.lineBreak, {[] { return ShowLineBreak(); },
                               [text] {
                                 g_msgPtr = text;
                                 return ShowExpandedMessage();
                               }});
}

// Steps: 0 opens the portrait and picks the path, 1 and 2 are the delinquent's reaction and the
// end of a refusal, 3 is the normal greeting, 4 (default) the common end. An accepted delinquent
// goes from 1 to 4, so she skips JobStartPresentation and her first-visit bit stays untouched.
uint32_t JobEmployerGreeting() {
  uint8_t& step = g_run.greeting;
  for (;;) {
    switch (step) {
      case 0: {
        g_job.refused = 0;
        uint16_t portrait = 0;
        // Also fills g_job.portrait, which the last step hands to ShowFaceWindow.
        JobPortraitIndex(nullptr, &portrait);
        NpcPortraitWindow(5, portrait);
        if (RecWord(g_daughter, kRecFlags) & kFlagDelinquent) {
          if (!AcceptsDelinquent(g_job.words[0])) {
            // Turned away: no work and no pay for the whole period.
            g_job.refused = 1;
            g_periodWage = 0;
          }
          step = 1;
        } else {
          step = 3;
        }
        break;
      }
      case 1:
        if (!DelinquentReaction()) return 0;
        if (!g_job.refused) {
          step = 4;
          break;
        }
        PlayHomeMusic();
        step = 2;
        break;
      case 2:
        if (!AnswerEllipsisPrompt()) return 0;
        ClosePortraitWindow();
        step = 0;
        return 1;
      case 3:
        if (!JobStartPresentation(g_job.words[0])) return 0;
        step = 4;
        break;
      default:
        ClosePortraitWindow();
        ChangeMusic(8);
        // Stays open through the working days; JobPayScene closes it.
        ShowFaceWindow(g_job.portrait);
        step = 0;
        return 1;
    }
  }
}

uint32_t JobStartPresentation(uint16_t jobId) {
  if (g_run.start == 0) {
    // An unknown id counts as done, so the caller does not wait on it for good.
    if (!JobNumberOf(jobId, &g_run.number)) return 1;
  }
  return Chain(g_run.start, {
      [] { return NewLinePaced(); },
      [] { return SayLine(Script(g_run.number, kStartNarration)); },
      [] {
        // Taking the bit changes it, so this is done in a step that finishes at once, and the
        // chosen text is kept in g_run for the next step, which may run many times.
        const bool first = TakeFirstVisit(g_run.number);
        g_run.voice = static_cast<uint16_t>(Base(g_run.number) + (first ? 0 : 1));
        g_run.text = Script(g_run.number, first ? kFirstGreeting : kRepeatGreeting);
        return Voice(g_run.voice);
      },
      [] { return SayLineAfterLineBreak(g_run.text); },
      [] { return Voice(0); },
      [] { return AnswerYesPrompt(); },
      [] {
        ChangeMusic(1001);
        return 1u;
      },
      [] { return SayLineAfterLineBreak(Script(g_run.number, kWorkNarration)); },
      [] {
        MessagePacingOff();
        return 1u;
      },
  });
}

uint32_t DelinquentReaction() {
  if (g_run.delinquent == 0) {
    if (!JobNumberOf(g_job.words[0], &g_run.number)) return 1;
  }
  // The voice is the last of the job's set: 370 + 16 = 386 for job 4, 421 + 10 = 431 for job 7.
  return Chain(g_run.delinquent, {
      [] { return NewLinePaced(); },
      [] { return SayLine(Script(g_run.number, kNameLine)); },
      [] { return Voice(static_cast<uint16_t>(Base(g_run.number) + (ShortVoiceSet(g_run.number) ? 10 : 16))); },
      [] { return SayLineAfterLineBreak(kDelinquentLines[g_run.number - 1]); },
      [] {
        PlayVoice(0);
        MessagePacingOff();
        return 1u;
      },
  });
}

uint32_t JobMistake(uint16_t jobId, uint16_t mode) {
  if (g_run.mistake == 0) {
    // Mode 1 skips the presentation; RunJobDay passes 2.
    if (mode == 1) return 1;
    if (!JobNumberOf(jobId, &g_run.number)) return 1;
  }
  return Chain(g_run.mistake, {
      [] { return NewLinePaced(); },
      [] { return SayLine(Script(g_run.number, kMistakeNarration)); },
      [] {
        g_job.mistake = static_cast<uint16_t>(RandomUpTo(6));
        const bool grown = IsGirlGrown() != 0;
        // The key below is 16 * number + mistake. A mistake is at most 6, so the keys of two jobs
        // cannot meet: job 2, mistake 5 gives 37.
        const uint16_t voice = MistakeVoice(g_run.number, g_job.mistake, grown);
        // Each mistake's voice sounds once a period.
        g_run.voice = MarkSaidOnce(static_cast<uint16_t>(16 * g_run.number + g_job.mistake), grown ? 1 : 0) ? voice : 0;
        if (g_run.voice) PlayVoice(g_run.voice);
        return 1u;
      },
      [] { return SayLineAfterLineBreak(Script(g_run.number, kFirstMistake + g_job.mistake - 1)); },
      [] {
        if (g_run.voice) PlayVoice(0);
        MessagePacingOff();
        return 1u;
      },
  });
}

uint32_t R_MS_ARBT_UPD(uint16_t jobId, uint16_t kind, uint16_t wage, uint16_t days) {
  if (g_run.pay == 0) {
    // The wage travels in g_msgMonth and the days in g_msgDay, matching the "&m" and "&d" of the
    // pay lines.
    g_msgMonth = wage;
    g_msgDay = days;
    if (!JobNumberOf(jobId, &g_run.number)) return 1;
    g_run.payKind = kind;
  }
  return Chain(g_run.pay, {
      [] { return NewLinePaced(); },
      [] {
        if (g_run.number < 1 || g_run.number > kJobCount) {
          ReportError("%s", B5("R_MS_ARBT_UPD 錯誤1"));
          g_run.text = nullptr;
          return 1u;
        }
        const uint16_t b = Base(g_run.number);
        const bool mistakes = g_run.payKind == 2;
        // Pay voices follow the mistakes in the set: job 1 after mistakes plays 319 + 14 + 1 =
        // 334, job 7 without any plays 421 + 8 = 429.
        const uint16_t first = ShortVoiceSet(g_run.number) ? 8 : 14;
        g_run.text = Script(g_run.number, mistakes ? kPayMistakes : kPayClean);
        return Voice(static_cast<uint16_t>(b + first + (mistakes ? 1 : 0)));
      },
      [] { return g_run.text ? SayLine(g_run.text) : 1u; },
      [] {
        PlayVoice(0);
        MessagePacingOff();
        return 1u;
      },
  });
}

uint32_t JobPayScene() {
  return Chain(g_run.payScene, {
      [] {
        uint16_t portrait = 0;
        JobPortraitIndex(nullptr, &portrait);
        NpcPortraitWindow(5, portrait);
        g_run.payKind = g_job.mistakes ? 2 : 1;
        // Reputation needs a period without a mistake, and jobs 7 and 8 never give it. The step
        // finishes at once, so it is added a single time.
        if (g_run.payKind == 1 && CheckJobStateWords() != 2) AddReputationByKind(g_daughter, 7, 0);
        return 1u;
      },
      [] { return R_MS_ARBT_UPD(g_job.words[0], g_run.payKind, g_periodWage, g_job.succeeded); },
      [] {
        if (g_job.mistakes == 0) RedrawIndicators();
        return 1u;
      },
      [] { return g_job.mistakes == 0 ? WaitClick() : 1u; },
      [] { return g_job.mistakes == 0 ? AnswerYesPrompt() : AnswerEllipsisPrompt(); },
      [] {
        ClosePortraitWindow();
        CloseFaceWindow();
        return 1u;
      },
  });
}
