// Castle audiences: the departure, then the officials one by one as far as
// her audience level reaches.
#include "scenes/town/castle.h"

#include "base/run_home.h"
#include "gfx/girl_picture.h"
#include "platform/big5.h"
#include "scenes/scene_steps.h"
#include "scenes/town/castle_lines.h"
#include "sim/data_area.h"
#include "sim/traits.h"
#include "sound/sound.h"
#include "text/text_groups.h"
#include "ui/menus.h"
#include "ui/message_window.h"
#include "ui/messages.h"
#include "ui/portraits.h"
#include "ui/windows.h"

namespace {

// No case label uses 100, so a machine holding this value is at rest. The next call sees it, does
// the opening work once and moves to step 0.
constexpr uint32_t kIdle = 100;
constexpr uint16_t kReputationGain[kOfficials] = {8, 8, 8, 8, 8, 8};

// The functions here return 0 while a message or menu is still waiting and are called again later,
// so whatever must outlive a call is kept in this struct instead of in locals.
struct Run {
  uint16_t castleFlags = 0;
  uint16_t audienceLevel = 0;
  uint32_t visitStep = 0;
  uint32_t departureStep = kIdle;
  uint32_t audienceStep = kIdle;
  uint32_t audienceResult = 1;
  uint32_t officialStep[kOfficials] = {kIdle, kIdle, kIdle, kIdle, kIdle, kIdle};
  // Shared by VoicedLine and VoicedMenu. One line or menu must run to its end before the next
  // begins, or the second would start in the middle of the first one's steps.
  uint32_t voicedStep = 0;
  uint16_t official = 1;  // the official being met in a visit
  uint16_t level = 0;
  castle::DEPARTURE answer{};
  uint32_t kingStep = 0;  // the king's admission, inside an audience
  bool firstTime = false;  // the audience's line is the first of its kind
};
RunHome<Run> g_run{RunLayer::kGameScenes};

// A voice of the pair by her age: a child's, a grown daughter's.
uint16_t Grown(const uint16_t (&voices)[2]) { return voices[IsGirlGrown() ? 1 : 0]; }

// The voice starts as the line begins and is released once it has been
// paged through.
uint32_t VoicedLine(uint16_t voice, const char* text) {
  return scene::Chain(g_run.voicedStep, {scene::Do([voice] { PlayVoice(voice); }),
                                     [text] { return ShowMessageWait(text); }, scene::Do([] { PlayVoice(0); })});
}

// Same pattern as VoicedLine, with a menu in the middle: her answer's voice runs while the entry
// waits to be picked and is released after the pick.
uint32_t VoicedMenu(uint16_t voice, const char* entry) {
  return scene::Chain(g_run.voicedStep, {scene::Do([voice] { PlayVoice(voice); }),
                                     [entry] { return SelectMenu(entry); }, scene::Do([] { PlayVoice(0); })});
}

// The king's first admission and admitted-again greeting.
uint32_t KingAdmits(uint32_t& step, bool first) {
  const castle::OFFICIAL& o = castle::Official(kOfficials);
  const castle::KING& king = castle::King();
  if (first)
    return scene::Chain(step, {[&o] { return VoicedLine(o.voices[4], o.firstAdmission); },
                               [] { return ShowPersonFamilyName(); },
                               [&king] { return ShowMessageWait(king.admissionEnd); },
                               [] { return WaitClick(); },
                               scene::Do([&king] { PlayVoice(Grown(king.admissionAnswer)); }),
                               [] { return ReplyYes(); },
                               scene::Do([] { PlayVoice(0); }),
                               [&king] { return VoicedLine(king.furtherVoice, king.further); },
                               [] { return WaitClick(); },
                               [&king] { return VoicedMenu(Grown(king.furtherAnswer), B5("好的！")); },
                               [] { return ShowReputationChange(kReputationGain[kOfficials - 1]); }});
  return scene::Chain(step, {[&o] { return VoicedLine(o.voices[5], o.admittedAgain); },
                             [] { return ShowDaughterName(); },
                             [&king] { return ShowMessageWait(king.greetingEnd); },
                             [&king] { return VoicedMenu(Grown(king.greetingAnswer), B5("託福！")); }});
}

// Official k's audience: 0 while running, then its result.
uint32_t Audience(uint16_t k, uint16_t level) {
  uint32_t& sub = g_run.kingStep;
  bool& first = g_run.firstTime;
  uint32_t& step = g_run.officialStep[k - 1];
  const castle::OFFICIAL& o = castle::Official(k);
  if (step == kIdle) {
    step = 0;
    // The level is taken once at the start, so a different argument on a later call of the same
    // audience has no effect.
    g_run.level = level;
  }
  for (;;) {
    switch (step) {
      case 0:
        if (k >= 2) MainWindowTexts(9);
        step = 1;
        break;
      case 1:
        if (!ShowMessageWait(o.arrival)) return 0;
        step = 2;
        break;
      case 2:
        if (!AskMenuChoice(o.menu)) return 0;
        // The menu can end the visit at the first official alone; for the others the answer is not
        // looked at. This exit comes before the portrait is opened, which is why CastleAudience
        // skips closing the framed window for this result.
        if (k == 1 && g_menuResult != 0) {
          step = kIdle;
          return kAudienceGaveUp;
        }
        OpenCastlePortrait(k);
        // The bit must be read before it is set, otherwise the first-time lines would not be
        // reached. The answer is kept in the run state because step 3 is entered again while its
        // line waits.
        first = !(castle::MemoryWord(k) & castle::kMet);
        castle::SetMemoryBits(k, castle::kMet);
        step = 3;
        break;
      case 3:
        if (!VoicedLine(first ? o.voices[0] : o.voices[1], first ? o.firstMeeting : o.metAgain)) return 0;
        step = 4;
        break;
      case 4:
        if (!WaitClick()) return 0;
        step = 5;
        break;
      case 5:
        if (!SayHello()) return 0;
        // An official admits her when the level is at least his number: with level 3, officials 1
        // to 3 admit her and 4 refuses. From here on first no longer speaks of the meeting but of
        // the admission or refusal, each with its own memory bit.
        if (g_run.level >= k) {
          first = !(castle::MemoryWord(k) & castle::kAdmitted);
          castle::SetMemoryBits(k, castle::kAdmitted);
          step = k == 6 ? 8 : 6;
        } else {
          first = !(castle::MemoryWord(k) & castle::kRefused);
          castle::SetMemoryBits(k, castle::kRefused);
          step = 10;
        }
        // KingAdmits counts in this step, so it has to start from 0 for each audience.
        sub = 0;
        break;
      case 6:  // admitted
        if (!VoicedLine(first ? o.voices[4] : o.voices[5], first ? o.firstAdmission : o.admittedAgain)) return 0;
        // The reputation step is passed through on a first admission and skipped on later ones, so
        // the gain of 8 comes once per official for as long as his memory bit stays set.
        step = first ? 7 : 9;
        break;
      case 7:
        if (!ShowReputationChange(kReputationGain[k - 1])) return 0;
        step = 9;
        break;
      case 8:  // the king admits her
        if (!KingAdmits(sub, first)) return 0;
        step = kIdle;
        return kAudienceAdmitted;
      case 9:
        if (!ReplyEllipsis()) return 0;
        step = kIdle;
        return kAudienceAdmitted;
      case 10:  // refused
        if (!VoicedLine(first ? o.voices[2] : o.voices[3], first ? o.firstRefusal : o.refusedAgain)) return 0;
        step = 11;
        break;
      case 11:
        if (!(k == 6 ? ReplyEllipsis() : ReplyCannot())) return 0;
        step = kIdle;
        return kAudienceRefused;
      // A step without a case ends the audience as a refusal and leaves the machine idle, so the
      // loop cannot spin on it.
      default:
        step = kIdle;
        return kAudienceRefused;
    }
  }
}

}  // namespace

// These names refer to the run state itself, so a change through either one is a change to the
// running visit.
uint16_t& g_castleFlags = g_run.castleFlags;
uint16_t& g_audienceLevel = g_run.audienceLevel;

uint32_t AskMenuChoice(const char* text) { return SelectMenu(text); }

// Each of these fixes the official's number. They all return 0 while running and then an audience
// result.
uint32_t MeetGuard(uint16_t level) { return Audience(1, level); }
uint32_t MeetGuardCaptain(uint16_t level) { return Audience(2, level); }
uint32_t MeetAttendant(uint16_t level) { return Audience(3, level); }
uint32_t MeetChamberlain(uint16_t level) { return Audience(4, level); }
uint32_t MeetQueen(uint16_t level) { return Audience(5, level); }
uint32_t MeetKing(uint16_t level) { return Audience(6, level); }

// The message window is opened on the first call and closed with the result. The caller must pass
// the same official until a nonzero result comes back, since the table is indexed afresh on each
// call.
uint32_t CastleAudience(uint16_t official, uint16_t level) {
  static uint32_t (*const kMeet[kOfficials])(uint16_t) = {MeetGuard,       MeetGuardCaptain, MeetAttendant,
                                                          MeetChamberlain, MeetQueen,        MeetKing};
  if (g_run.audienceStep == kIdle) {
    g_run.audienceResult = kAudienceRefused;
    OpenMessagePaced();
    // The range is checked before the step leaves kIdle. An official of 0 would otherwise index
    // before the table and 7 past its end; both close the window just opened and count as refused.
    if (official == 0 || official > kOfficials) {
      CloseMessagePaced();
      return kAudienceRefused;
    }
    g_run.audienceStep = 0;
  }
  const uint32_t r = kMeet[official - 1](level);
  if (r == 0) return 0;
  g_run.audienceResult = r;
  if (r != kAudienceGaveUp) CloseFramedWindow();
  CloseMessagePaced();
  g_run.audienceStep = kIdle;
  return r;
}

// The stages fall through to one another, so a single call can pass several of them if nothing has
// to wait. The result is 1 once her answer has been paged through.
uint32_t CastleDeparture() {
  if (g_run.departureStep == kIdle) {
    ClearMessageWindow();
    OpenMessagePaced();
    g_run.departureStep = 0;
  }
  if (g_run.departureStep == 0) {
    if (!ShowMessageWait(B5("去王城拜見大人們吧！"))) return 0;
    // Her answer is chosen after the prompt is finished and just once, because the step moves on
    // in the same call. An answer with voice 0 is shown in silence.
    g_run.answer = castle::DepartureAnswer(GetSetPersonFlags(g_daughter, 0, 0), GameYearBracket());
    if (g_run.answer.voice) PlayVoice(g_run.answer.voice);
    g_msgPtr = g_run.answer.text;
    g_run.departureStep = 1;
  }
  if (!ShowExpandedMessage()) return 0;
  PlayVoice(0);
  MessagePacingOff();
  g_run.departureStep = kIdle;
  return 1;
}

// Runs departure, music change, audiences, storing of progress and return home as steps 0 to 4.
// The officials are met in rising order until one refuses, she gives up at the guard, or the king
// has admitted her.
uint32_t VisitCastle() {
  for (;;) {
    switch (g_run.visitStep) {
      case 0:
        if (!CastleDeparture()) return 0;
        ChangeMusic(1001);
        g_run.visitStep = 1;
        break;
      case 1:
        // The next music and the face window wait until the fade is over.
        if (IsMusicFading()) return 0;
        OpenFaceWindow(1);
        ChangeMusic(6);
        g_castleFlags = GetSetPersonFlags(g_daughter, 0, 0);
        g_audienceLevel = GetAudienceLevel(g_daughter);
        g_castleFlags &= static_cast<uint16_t>(~castle::ProgressBit(1));
        g_run.official = 1;
        g_run.visitStep = 2;
        break;
      case 2: {
        const uint32_t r = CastleAudience(g_run.official, g_audienceLevel);
        if (r == 0) return 0;
        // Giving up jumps past step 3, so the flags changed in g_castleFlags are not written back
        // to her.
        if (r == kAudienceGaveUp) {
          g_run.visitStep = 4;
          break;
        }
        if (r == kAudienceAdmitted) {
          // An admission sets that official's bit and clears the next one's, which his own
          // admission must then set. With level 2, bits 1 and 2 end up set (0x6) and bit 3 clear;
          // bits 4 to 6 stay as they were read.
          g_castleFlags |= castle::ProgressBit(g_run.official);
          if (g_run.official < kOfficials) {
            g_castleFlags &= static_cast<uint16_t>(~castle::ProgressBit(g_run.official + 1));
            ++g_run.official;
            break;
          }
        }
        g_run.visitStep = 3;
        break;
      }
      case 3: {
        // Only the progress bits change; the other flags are as she has them now.
        const uint16_t now = GetSetPersonFlags(g_daughter, 0, 0);
        // With current flags 0x2006 and visit flags 0x000E, the first half gives 0x2000, the
        // second 0x0E, and 0x200E is stored.
        const uint16_t merged = static_cast<uint16_t>((now & ~castle::kProgressMask) | (g_castleFlags & castle::kProgressMask));
        GetSetPersonFlags(g_daughter, 1, merged);
        g_run.visitStep = 4;
        break;
      }
      // Step 4 lands here. The step returns to 0 so that the next visit begins with the departure.
      default:
        CloseFaceWindow();
        PlayHomeMusic();
        g_run.visitStep = 0;
        return 1;
    }
  }
}
