// The one-choice answers, the day notice and the reputation message.
#include "base/run_home.h"
#include "gfx/girl_picture.h"
#include "platform/big5.h"
#include "sim/calendar.h"
#include "sim/data_area.h"
#include "sim/traits.h"
#include "sound/sound.h"
#include "ui/main_screen.h"
#include "ui/message_build.h"
#include "ui/message_window.h"
#include "text/text_helpers.h"

using namespace msgbuild;

namespace {

// A counter of 0 means not started; other values say where a call that returned 0 must resume.
// Finishing sets the counter back to 0, so the message can be shown again.
struct Run {
  uint8_t notice = 0, reputation = 0, answer = 0, hello = 0;  // steps
  // Kept between calls because the printer resumes by its position in the text; the bytes must
  // stay the same until the notice is done.
  char noticeBuf[256] = {};
  uint16_t repBefore = 0, repAfter = 0;
};
RunHome<Run> g_run{RunLayer::kUi};

uint32_t Grown(uint32_t child, uint32_t grown) { return IsGirlGrown() ? grown : child; }

}  // namespace

uint32_t ShowDayNotice() {
  if (g_run.notice == 0) {
    g_run.noticeBuf[0] = '\0';
    const CalendarSet& c = g_calendar;
    if (c.weekday == 0) AppendText(g_run.noticeBuf, B5("@今天是禮拜天。"));
    // At most one of these four is added, the first that holds, while the Sunday line stands
    // apart. The leap day and birthday words have no "@", so after the Sunday line they run on in
    // the same line.
    if (c.newYear) AppendText(g_run.noticeBuf, B5("@新年到了。"));
    else if (c.feb29) AppendText(g_run.noticeBuf, B5("潤日"));
    else if (c.dec24) AppendText(g_run.noticeBuf, B5("@聖誕夜"));
    else if (c.birthday) AppendText(g_run.noticeBuf, B5("生日"));
    if (!g_run.noticeBuf[0]) return 1;
    g_run.notice = 1;
  }
  if (!ShowMessage(g_run.noticeBuf)) return 0;
  g_run.notice = 0;
  return 1;
}

uint32_t ShowReputationChange(uint16_t n) {
  if (g_run.reputation == 0) {
    // Applied at step 0 alone, so the calls that resume the printing do not add n again.
    AddReputation(g_daughter, n, &g_run.repBefore, &g_run.repAfter);
    if (g_run.repBefore == g_run.repAfter) return 1;
    g_run.reputation = 1;
  }
  // The stored counter is the chain's step plus one, which keeps 0 for a change not yet applied.
  // Waiting in the name part, step 1 is stored as 2 and read back as 1.
  uint8_t step = static_cast<uint8_t>(g_run.reputation - 1);
  const uint32_t done = Chain(step, {[] { return ShowLineBreak(); },
                                     [] {
                                       g_msgPerson = g_daughter;
                                       return ShowPersonName();
                                     },
                                     [] { return ShowMessage(B5("的評價")); },
                                     [] {
                                       return ShowMessage(g_run.repAfter > g_run.repBefore ? B5("提升了！！！")
                                                                                   : B5("下降了！！！"));
                                     }});
  if (!done) {
    g_run.reputation = static_cast<uint8_t>(step + 1);
    return 0;
  }
  DrawIndicators();
  g_run.reputation = 0;
  return 1;
}

uint32_t ReplyMurmur() { return OneChoice(B5("嗯‧‧‧")); }
uint32_t ReplyEllipsis() { return OneChoice(B5("‧‧‧‧")); }
uint32_t ReplyCannot() { return OneChoice(B5("好吧‥‥")); }
uint32_t ReplyYes() { return OneChoice(B5("好的")); }
uint32_t ReplyNothingLeft() { return OneChoice(B5("什麼都沒有了")); }

uint32_t AnswerYesPrompt() {
  return Chain(g_run.answer, {[] { return WaitPageClick(); },
                            [] {
                              // Returning 1 moves the chain on, so PlayVoice is not called again
                              // while the menu waits.
                              PlayVoice(Grown(155, 156));
                              return 1u;
                            },
                            [] { return ReplyYes(); },
                            [] {
                              PlayVoice(0);
                              return 1u;
                            }});
}

// Shares its counter with AnswerYesPrompt, so one must finish before the other is called, or it
// would start at the other's step.
uint32_t AnswerEllipsisPrompt() {
  return Chain(g_run.answer, {[] { return WaitPageClick(); }, [] { return ReplyEllipsis(); }});
}

uint32_t ShowHelloLine() {
  return Chain(g_run.hello, {[] {
                             PlayVoice(Grown(116, 117));
                             return 1u;
                           },
                           [] { return OneChoice(B5("您好")); },
                           [] {
                             PlayVoice(0);
                             return 1u;
                           }});
}

// Unlike OneChoice this does not look at g_menuResult, so the caller has to read the choice there.
uint32_t ConfirmMenu() { return SelectMenu(B5("這樣可以嗎？")); }
