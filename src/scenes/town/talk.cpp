// Talks with the daughter, once a calendar month: kind, strict, or a
// lecture with its follow-up.
#include "scenes/town/talk.h"

#include "base/run_home.h"
#include "gfx/girl_picture.h"
#include "platform/big5.h"
#include "scenes/scene_steps.h"
#include "sim/data_area.h"
#include "sim/traits.h"
#include "sound/sound.h"
#include "text/text_helpers.h"
#include "ui/menus.h"
#include "ui/message_window.h"
#include "ui/messages.h"

namespace {

// Tested in the flags RunTalk reads at the start. When set, it decides her answer before the
// talk's result is looked at.
constexpr uint16_t kDelinquent = 0x2000;

// Progress kept between calls, since a step that returns 0 is entered again later. The machines
// nest, RunTalk over one way of talking over an opening or an answer, so each level needs its own
// counter. The openings can share openingStep, and the answers lineStep, because only one of each
// runs at a time.
struct Run {
  uint32_t talkStep = 0;
  uint32_t wayStep = 0;
  uint32_t followStep = 0;
  uint32_t openingStep = 0;
  uint32_t lineStep = 0;
  uint16_t talkFlags = 0;
  uint16_t talkTrait = 0;
  uint32_t talkResult = 0;
  uint16_t talkWay = 0;
  // The follow-up's own result: the lecture's decides whether it runs.
  uint32_t followResult = 0;
};
RunHome<Run> g_run{RunLayer::kGameScenes};

uint16_t Grown(uint16_t child, uint16_t grown) { return IsGirlGrown() ? grown : child; }
bool Delinquent() { return (g_run.talkFlags & kDelinquent) != 0; }

// Her answer: the voice starts, the line is printed, the voice released.
uint32_t Answer(uint16_t child, uint16_t grown, const char* text) {
  // The caller picks the voices and text afresh on every call, so the flags and results it chooses
  // by must not change until this chain is done.
  return scene::Chain(g_run.lineStep, {scene::Do([=] { PlayVoice(Grown(child, grown)); }),
                                   [text] { return ShowMessageWait(text); }, scene::Do([] { PlayVoice(0); })});
}

// A trait index outside the table falls back to entry 0 rather than reading past the end.
const char* TraitText(const char* const (&table)[7]) { return table[g_run.talkTrait < 7 ? g_run.talkTrait : 0]; }

}  // namespace

uint32_t KindTalkOpening() {
  // Indexed by talkTrait, in the same order as kComplaint in LectureOpening: trait 1 is praised
  // here as great strength and scolded there as showing off like a tomboy. Reorder both tables
  // together.
  static const char* const kAdjective[7] = {
      B5("身體健康"), B5("力氣很大"), B5("聰明伶俐"), B5("舉止優雅"),
      B5("很有毅力"), B5("可愛迷人"), B5("品行端正"),
  };
  // One spoken sentence printed in pieces, because her name and the trait text vary. The quote
  // opened in the first piece is closed in the last, so the order matters.
  return scene::Chain(g_run.openingStep, {[] { return ShowMessageWait(B5("@父親「")); },
                                      [] { return ShowDaughterName(); },
                                      [] { return ShowMessageWait(B5("，妳真是個")); },
                                      [] { return ShowMessageWait(TraitText(kAdjective)); },
                                      [] { return ShowMessageWait(B5("的好孩子，爸爸很為妳高興。」")); }});
}

uint32_t ShowStrictTalkOpening() {
  return scene::Chain(g_run.openingStep, {[] { return ShowMessageWait(B5("@父親「")); },
                                      [] { return ShowDaughterName(); },
                                      [] { return ShowMessageWait(B5("，是不是太鬆懈了？要更認真一點。」")); }});
}

uint32_t LectureOpening() {
  static const char* const kComplaint[7] = {
      B5("整天跑來跑去，靜不下來。"), B5("只知道逞強，像個野丫頭。"),
      B5("只會讀書，不幫家裡的忙。"),     B5("只顧打扮，太愛慕虛榮了。"),
      B5("脾氣太倔強，不聽人說話。"),     B5("老是在意別人的眼光。"),
      B5("規矩雖好，卻太死板了。"),
  };
  return scene::Chain(g_run.openingStep, {[] { return ShowMessageWait(B5("@父親「")); },
                                      [] { return ShowDaughterName(); },
                                      [] { return ShowMessageWait(B5("，妳聽好，")); },
                                      [] { return ShowMessageWait(TraitText(kComplaint)); },
                                      [] { return ShowMessageWait(B5("這樣下去可不行。」")); }});
}

// The effect is applied in a step of its own before she answers, because both the answer and the
// closing line are chosen by the stored talkResult.
uint32_t RunKindTalk() {
  return scene::Chain(g_run.wayStep, {[] { return KindTalkOpening(); }, [] { return WaitPauseStep(); },
                                  scene::Do([] { g_run.talkResult = ApplyTalkEffect(1); }),
                                  [] {
                                    if (Delinquent())
                                      return Answer(16, 17, B5("@「又來了，好煩喔。@別管我啦！」"));
                                    if (g_run.talkResult == 1) return Answer(12, 13, B5("@「謝謝爸爸！」"));
                                    return Answer(14, 15, B5("@「嗯‥‥是嗎。」"));
                                  },
                                  [] {
                                    if (Delinquent()) return ShowMessageWait(B5("@毅力降低了。"));
                                    if (g_run.talkResult == 1) return ShowMessageWait(B5("@疲勞減輕了。"));
                                    return ShowMessageWait(B5("@毅力減低了。"));
                                  }});
}

uint32_t RunStrictTalk() {
  return scene::Chain(g_run.wayStep, {[] { return ShowStrictTalkOpening(); }, [] { return WaitPauseStep(); },
                                  scene::Do([] { g_run.talkResult = ApplyTalkEffect(2); }),
                                  [] {
                                    if (Delinquent()) return Answer(22, 23, B5("@「哼！」"));
                                    if (g_run.talkResult == 1) return Answer(18, 19, B5("@「我會更努力的。」"));
                                    return Answer(20, 21, B5("@「我已經很努力了‥‥@爸爸都不懂。」"));
                                  },
                                  [] {
                                    // Returning 1 finishes the step without a message, so a
                                    // delinquent daughter's answer is the last line of this talk.
                                    if (Delinquent()) return 1u;
                                    if (g_run.talkResult == 1) return ShowMessageWait(B5("@毅力增加了"));
                                    return ShowMessageWait(B5("@疲勞更增加了。"));
                                  }});
}

// Runs like the other two ways but has one more step: the follow-up menu opens only when she is
// not delinquent and the effect returned something other than 1. Otherwise that step counts as
// done at once.
uint32_t RunLecture() {
  return scene::Chain(g_run.wayStep, {[] { return LectureOpening(); }, [] { return WaitPauseStep(); },
                                  scene::Do([] { g_run.talkResult = ApplyTalkEffect(3); }),
                                  [] {
                                    if (Delinquent()) return Answer(28, 29, B5("@「關你什麼事！」"));
                                    if (g_run.talkResult == 1) return Answer(24, 25, B5("@「對不起，我知道錯了。」"));
                                    return Answer(26, 27, B5("@「我又沒有做錯什麼！」"));
                                  },
                                  [] {
                                    if (Delinquent()) return 1u;
                                    if (g_run.talkResult == 1) return ShowMessageWait(B5("@道德觀念提升了。"));
                                    return ShowMessageWait(B5("@道德觀念低落了。"));
                                  },
                                  [] { return Delinquent() || g_run.talkResult == 1 ? 1u : LectureFollowUp(); }});
}

// Returns 0 while a menu, message or pause is still running and keeps followStep, so the next call
// resumes in the same case. Finished steps run on within one call. Each ending sets followStep
// back to 0, ready for the next lecture.
uint32_t LectureFollowUp() {
  for (;;) {
    switch (g_run.followStep) {
      case 0:
        if (!SelectMenu(B5("就說到這裡,繼續說教,責　　　打"))) return 0;
        // Menu rows count from 0: row 1 goes on lecturing from step 1, row 2 leads to the
        // punishment at step 5, and any other result ends the talk.
        if (g_menuResult == 1) {
          g_run.followStep = 1;
        } else if (g_menuResult == 2) {
          g_run.followStep = 5;
        } else {
          g_run.followStep = 0;
          return 1;
        }
        break;
      case 1:
        if (!ShowMessageWait(B5("@父親「記住，做人最重要的就是‥‥」"))) return 0;
        g_run.followStep = 2;
        break;
      case 2:
        if (!WaitPauseStep()) return 0;
        // Reached only once the pause is over, and the step moves on straight after, so the effect
        // is applied once. Its result is not needed, as this branch has a single outcome.
        ApplyTalkEffect(4);
        g_run.followStep = 3;
        break;
      case 3:
        if (!Answer(30, 31, B5("@「唉‥‥」"))) return 0;
        g_run.followStep = 4;
        break;
      case 4:
        if (!ShowMessageWait(B5("@道德觀念提升。"))) return 0;
        g_run.followStep = 0;
        return 1;
      case 5:
        if (!ShowMessageWait(B5("@父親「不聽話的孩子，就要受罰！」"))) return 0;
        g_run.followStep = 6;
        break;
      case 6:
        if (!WaitPauseStep()) return 0;
        g_run.followResult = ApplyTalkEffect(5);
        // Result 1 leads through her answer in step 7 to the closing line in step 8; any other
        // result goes through 9 and 10 to the second menu in step 11.
        g_run.followStep = g_run.followResult == 1 ? 7 : 9;
        break;
      case 7:
        if (!Answer(32, 33, B5("@「嗚‥‥好痛！」"))) return 0;
        g_run.followStep = 8;
        break;
      // Shared ending of both punishments: step 7 arrives here as 8, step 13 as 15.
      case 8:
      case 15:
        if (!ShowMessageWait(B5("@魅力增加了。"))) return 0;
        g_run.followStep = 0;
        return 1;
      case 9:
        if (!Answer(34, 35, B5("@「不要打了，求求你！」"))) return 0;
        g_run.followStep = 10;
        break;
      case 10:
        if (!ShowMessageWait(B5("@道德觀念降低了。"))) return 0;
        g_run.followStep = 11;
        break;
      case 11:
        if (!SelectMenu(B5("到此為止,繼續責打"))) return 0;
        // Only row 1 carries on with the punishment; row 0 or any other result ends the follow-up.
        if (g_menuResult != 1) {
          g_run.followStep = 0;
          return 1;
        }
        g_run.followStep = 12;
        break;
      case 12:
        if (!ShowMessageWait(B5("@父親「還不知道錯嗎！」"))) return 0;
        // The return above keeps this from running while the message is still up. Result 1 goes to
        // step 13 and then 15, any other to 16 and then 17.
        g_run.followResult = ApplyTalkEffect(6);
        g_run.followStep = g_run.followResult == 1 ? 13 : 16;
        break;
      case 13:
        if (!Answer(36, 37, B5("@「我知道錯了‥‥」"))) return 0;
        g_run.followStep = 15;
        break;
      case 16:
        if (!Answer(38, 39, B5("@「我最討厭爸爸了！」"))) return 0;
        g_run.followStep = 17;
        break;
      case 17:
        if (!ShowMessageWait(B5("@道德及毅力都降低了。"))) return 0;
        g_run.followStep = 0;
        return 1;
      default:
        g_run.followStep = 0;
        return 1;
    }
  }
}

uint32_t RunTalk() {
  for (;;) {
    switch (g_run.talkStep) {
      case 0:
        // A guard answer of 2 ends the talk before the window or the message hold is touched, so
        // nothing has to be undone and talkStep stays 0.
        if (MonthlyOnceGuard(2) == 2) return 1;
        SelectPerson(g_daughterIndex);
        ClearMessageWindow();
        g_run.talkStep = 1;
        break;
      case 1:
        if (!ShowMessageWait(B5("偶而親子間的談話也是必要的。"))) return 0;
        // The hold set here is released in the last step. Every path from here on has to pass
        // through that step, so don't return 1 from a step in between.
        SetMessageHold(1);
        // Flags and trait are read once and kept, so the opening, the answer and the closing line
        // all work from her state before ApplyTalkEffect is called.
        g_run.talkFlags = GetSetPersonFlags(g_daughter, 0, 0);
        g_run.talkTrait = GetStrongestTrait(g_daughter, 0);
        g_run.talkStep = 2;
        break;
      case 2:
        if (!SelectMenu(B5("親切的談話,嚴肅的說話,說　　　教"))) return 0;
        // Results above 2 match none of the three rows. They skip the talk and go straight to the
        // closing step, which also keeps talkWay within kWays.
        if (g_menuResult > 2) {
          MonthlyOnceGuard(1);
          g_run.talkStep = 5;
        } else {
          g_run.talkWay = g_menuResult;
          g_run.talkStep = 3;
        }
        break;
      case 3: {
        // Same order as the menu rows in step 2, since the row number is the index: 0 kind, 1
        // strict, 2 lecture.
        static uint32_t (*const kWays[3])() = {RunKindTalk, RunStrictTalk, RunLecture};
        if (!kWays[g_run.talkWay]()) return 0;
        g_run.talkStep = 4;
        break;
      }
      case 4:
        if (!SelectMenu(B5("嗯‥‥"))) return 0;
        g_run.talkStep = 5;
        break;
      // Step 5, the common end: clears the window, releases the hold and rewinds the machine for
      // the next talk.
      default:
        ClearMessageWindow();
        SetMessageHold(0);
        g_run.talkStep = 0;
        return 1;
    }
  }
}
