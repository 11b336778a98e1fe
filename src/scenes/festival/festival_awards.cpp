// The king's award ceremony that closes the tournament and the beauty
// contest: his speech to the winner, the thanks, and for the tournament's
// runner-up, when she is the daughter, his consolation.
#include "base/run_home.h"
#include "base/surfaces.h"
#include "gfx/girl_picture.h"
#include "platform/big5.h"
#include "scenes/festival/festival.h"
#include "scenes/scene_steps.h"
#include "sim/data_area.h"
#include "sound/sound.h"
#include "text/text_groups.h"
#include "ui/message_window.h"
#include "ui/messages.h"
#include "ui/param_list.h"
#include "ui/portraits.h"

namespace {

// Plays the king's award speech as nested step machines. ContestAwardSpeech or
// TournamentAwardSpeech sets the mode, RunAwardCeremony stores the winner and runner-up and opens
// the windows, ChooseAwardSpeech turns mode and records into a speech kind, and KingAwardSpeech
// speaks it. Progress lives in g_run, so a caller repeats the same call until it returns 1.
// RunAwardCeremony doesn't set the mode itself, so it depends on one of the two entry functions
// having done so.
constexpr uint16_t kKingSpeaker = 7;
enum : uint32_t { kModeTournament = 1, kModeContest = 2 };

// The machines run inside one another, so each needs its own counter: an outer one stays at its
// step while the inner one returns 0.
struct Run {
  uint32_t contestAwardStep = 0;
  uint32_t tournamentAwardStep = 0;
  uint32_t ceremonyStep = 0;
  uint32_t chooseStep = 0;
  uint32_t kingStep = 0;
  uint16_t winner = 0;
  uint16_t runnerUp = 0;
  uint32_t mode = 0;
  uint16_t speechKind = 0;
};
RunHome<Run> g_run{RunLayer::kGameScenes};

// Asked anew whenever a speech list is built: Grown(812, 813) gives 812 for the child and 813 once
// she is grown.
uint16_t Grown(uint16_t child, uint16_t grown) { return IsGirlGrown() ? grown : child; }

// "&t" names the current opponent: the winner.
void MakeWinnerTheOpponent() {
  // The winner comes as a record but SelectOpponent wants a person index, hence the search. The
  // first match ends it; without a match the opponent stays as it was.
  for (uint16_t i = 0; i < g_personCount; ++i)
    if (GetPersonRecord(PersonIndex(i)) == g_run.winner) {
      SelectOpponent(PersonIndex(i));
      return;
    }
}

// The king's lines wrap at 20 bytes and a comma never follows a full
// line, so no comma comes right after a name; each speaker starts a line.
std::function<uint32_t()> Say(const char* text) {
  // The closure keeps the pointer, not a copy, so the text must still exist when the step runs.
  return [text] { return ShowMessageWait(text); };
}
std::function<uint32_t()> Voice(uint32_t n) {
  return scene::Do([n] { PlayVoice(n); });
}
std::function<uint32_t()> Click() {
  return [] { return WaitClick(); };
}

}  // namespace

uint32_t ContestAwardSpeech(uint16_t winner) {
  // The mode has to be in place before RunAwardCeremony reaches ChooseAwardSpeech in this same
  // call.
  if (g_run.contestAwardStep == 0) {
    g_run.mode = kModeContest;
    g_run.contestAwardStep = 1;
  }
  if (!RunAwardCeremony(winner, 0)) return 0;
  CompositeSpriteLayer(0);
  StatValueTexts(17);
  StatSubValueTexts(17);
  ParamNumberTexts(17);
  ParamValueTexts(6);
  g_run.contestAwardStep = 0;
  return 1;
}

uint32_t TournamentAwardSpeech(uint16_t champion, uint16_t runnerUp) {
  if (g_run.tournamentAwardStep == 0) {
    g_run.mode = kModeTournament;
    g_run.tournamentAwardStep = 1;
  }
  if (!RunAwardCeremony(champion, runnerUp)) return 0;
  CompositeSpriteLayer(0);
  g_run.tournamentAwardStep = 0;
  return 1;
}

uint32_t RunAwardCeremony(uint16_t winner, uint16_t runnerUp) {
  switch (g_run.ceremonyStep) {
    case 0:
      // The arguments count only on this first call; later steps read the stored records.
      g_run.winner = winner;
      g_run.runnerUp = runnerUp;
      // Needs g_run.winner from above and must precede the speech, whose kinds 1 and 3 name the
      // winner through "&t".
      MakeWinnerTheOpponent();
      OpenSpeakerFrame(kKingSpeaker);
      g_sceneOrigin = {23, 119};
      DrawFestivalPortrait();
      OpenSpeechWindow();
      g_run.ceremonyStep = 1;
      [[fallthrough]];
    case 1:
      if (!ChooseAwardSpeech()) return 0;
      CloseSpeechWindow();
      g_run.ceremonyStep = 2;
      return 0;
    default:
      if (!ConfirmMenu()) return 0;
      CloseSpeakerFrame(kKingSpeaker);
      g_run.ceremonyStep = 0;
      return 1;
  }
}

uint32_t ChooseAwardSpeech() {
  if (g_run.chooseStep == 0) {
    // The winner is tested first. In the tournament the daughter gets 4 as champion and 5 as
    // runner-up, and 3 is for strangers; in the contest she gets 2, anyone else 1.
    if (g_run.mode == kModeTournament)
      g_run.speechKind = g_run.winner == g_daughter ? 4 : g_run.runnerUp == g_daughter ? 5 : 3;
    else
      g_run.speechKind = g_run.winner == g_daughter ? 2 : 1;
    g_run.chooseStep = 1;
  }
  if (!KingAwardSpeech(g_run.speechKind)) return 0;
  g_run.chooseStep = 0;
  return 1;
}

uint32_t KingAwardSpeech(uint16_t kind) {
  using scene::Do;
  // All kinds share kingStep, so one speech must finish before another kind is started.
  switch (kind) {
    case 1:
      return scene::Chain(g_run.kingStep, {Say(B5("國王「今年的王國小姐是&t！恭喜妳。」")), Click(),
                                       Say(B5("@&t「謝謝陛下！我真是太高興了！」"))});
    case 2:
      return scene::Chain(g_run.kingStep, {Voice(811), Say(B5("國王「今年的王國小姐是&n！美麗動人啊。」")),
                                       Voice(0), Click(), Voice(Grown(812, 813)),
                                       Say(B5("@&n「謝謝陛下！我好高興！」")), Voice(0)});
    case 3:
      return scene::Chain(g_run.kingStep, {Do([] { PlayYushoVoice(0); }), Say(B5("國王「武鬥會的冠軍是&t！表現得很好。」")),
                                       Voice(0), Click(), Do([] { PlayYushoVoice(2); }),
                                       Say(B5("@&t「多謝陛下誇獎！」")), Voice(0)});
    case 4:
      return scene::Chain(g_run.kingStep, {Voice(681), Say(B5("國王「今年武鬥會的冠軍是&n！了不起。」")),
                                       Voice(0), Click(), Voice(Grown(682, 683)),
                                       Say(B5("@&n「謝謝陛下！我會繼續努力的！」")), Voice(0)});
    case 5:
      return scene::Chain(g_run.kingStep, {Voice(684), Say(B5("國王「&n只差一步。明年再加油吧。」")),
                                       Voice(0)});
    default:
      // An unknown kind counts as finished at once, so the ceremony closes instead of waiting
      // forever.
      return 1;
  }
}
