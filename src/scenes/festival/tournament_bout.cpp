// The daughter's tournament bout: the opponent's picture and speeches
// around a battle of fixed rules (no items, no flight, no cowering).
#include <cstring>

#include "base/run_home.h"
#include "base/surfaces.h"
#include "gfx/girl_picture.h"
#include "gfx/screen_fades.h"
#include "gfx/wrappers.h"
#include "platform/big5.h"
#include "scenes/festival/tournament.h"
#include "scenes/festival/tournament_bracket.h"
#include "scenes/scene_steps.h"
#include "scenes/training/battle.h"
#include "scenes/training/battle_state.h"
#include "sim/data_area.h"
#include "sim/records.h"
#include "sound/sound.h"
#include "text/text_groups.h"
#include "ui/message_window.h"
#include "ui/messages.h"

namespace {

// Plays one bout of the daughter as a step machine: set-up and fade-in, the announcement of the
// opponent, the battle turns, then the closing speech. RunTournamentBout stores the opponent and
// round in g_run on its first call, and the speech helpers look the opponent up from there.
// TournamentBoutSpeech keeps its own step, since it runs as a part of OpeningSpeech as well as on
// its own. The result is 0 while running, then 1 for a win or 2 for a loss, and the step returns
// to 0 for the next bout.
struct Run {
  uint32_t boutStep = 0;
  uint32_t speechStep = 0;
  uint32_t openingSpeechStep = 0;
  uint32_t fadeInStarted = 0;
  uint16_t boutOpponent = 0;
  uint16_t boutRound = 0;
};
RunHome<Run> g_run{RunLayer::kGameScenes};

// Valid only after step 0 of RunTournamentBout has stored the opponent.
uint16_t OpponentRec() { return GetPersonRecord(PersonIndex(g_run.boutOpponent)); }

uint32_t Say(const char* text) { return ShowMessageWait(text); }

// The picture is drawn on the back buffer; the fade brings it up from
// the backup page.
uint32_t FadeInPicture() {
  // The copy belongs to the start of the fade; scene::Fade takes the flag by reference and keeps
  // it from being repeated on later calls.
  if (!g_run.fadeInStarted) {
    // If the screen or either page is absent, only the copy is left out; the fade still runs.
    if (g_screen && g_screen->pixels[kSurfBackup] && g_screen->pixels[kSurfBack])
      CopyScreenRectXY(g_screen->pixels[kSurfBackup], g_screen->pixels[kSurfBack], 0, 0, 800, 600);
  }
  return scene::Fade(true, g_run.fadeInStarted);
}

uint32_t OpponentSays(uint16_t reaction) {
  // ShowReactionWord is told the word but not the speaker, so the person is set before it on each
  // call.
  g_msgPerson = OpponentRec();
  return ShowReactionWord(reaction);
}

uint32_t OpponentName() {
  g_msgPerson = OpponentRec();
  return ShowPersonName();
}

uint32_t OpeningSpeech(uint16_t kind) {
  // The announcement stops short of the name: this chain adds the opponent's own text and then the
  // exclamation mark. Its counter must differ from speechStep, which the first part uses inside
  // it.
  return scene::Chain(g_run.openingSpeechStep,
                      {[kind] { return TournamentBoutSpeech(kind); },
                       [] {
                         g_msgPerson = OpponentRec();
                         return ShowPersonSpeech();
                       },
                       [] { return Say(B5("！")); }});
}

}  // namespace

uint32_t TournamentBoutSpeech(uint16_t kind) {
  using scene::Do;
  switch (kind) {
    case 1:
      return scene::Chain(g_run.speechStep, {[] { return Say(B5("武鬥會開始了！&n的第一個對手是‥‥@")); },
                                         Do([] { MessagePacingOff(); })});
    case 2:
      return scene::Chain(g_run.speechStep, {[] { return Say(B5("下一場，&n的對手是‥‥@")); },
                                         Do([] { MessagePacingOff(); })});
    case 3:
      // After her win the opponent speaks first and the result follows. The quotation is put
      // together from name, opening mark, reaction 2 and closing mark, so the order of these steps
      // is the order on screen.
      return scene::Chain(g_run.speechStep,
                          {Do([] { PlayButohChrVoice(0); }), [] { return NewLine(); }, [] { return OpponentName(); },
                           [] { return Say(B5("「")); }, [] { return OpponentSays(2); },
                           [] { return Say(B5("」")); }, Do([] { PlayVoice(0); }), [] { return WaitClick(); },
                           [] { return Say(B5("@&n贏得了這場比賽！")); }, Do([] { MessagePacingOff(); })});
    case 4:
      // After a loss the result comes first, then the opponent's reaction 1, then her own reply in
      // the voice for her age.
      return scene::Chain(g_run.speechStep,
                          {[] { return Say(B5("@&n輸掉了這場比賽‥‥")); }, [] { return WaitClick(); },
                           Do([] { PlayButohChrVoice(1); }), [] { return NewLine(); }, [] { return OpponentName(); },
                           [] { return Say(B5("「")); }, [] { return OpponentSays(1); },
                           [] { return Say(B5("」")); }, Do([] { PlayVoice(0); }), [] { return WaitClick(); },
                           Do([] { PlayVoice(IsGirlGrown() ? 680 : 679); }),
                           [] { return Say(B5("@&n「‥‥下次一定贏。」")); }, Do([] { PlayVoice(0); }),
                           Do([] { MessagePacingOff(); })});
    default:
      // Pacing is switched off here too, as at the end of the other kinds, so an unknown kind
      // leaves the same state behind.
      MessagePacingOff();
      return 1;
  }
}

uint32_t RunTournamentBout(PersonIndex daughter, PersonIndex opponentIndex, uint16_t round) {
  const uint16_t opponent = opponentIndex.value();
  switch (g_run.boutStep) {
    case 0:
      // Later steps use these copies, so the arguments matter only on the first call.
      g_run.boutOpponent = opponent;
      g_run.boutRound = round;
      // Voices by the fighter's record (1..23), the picture by his entrant
      // position.
      SetButohChr(opponent);
      SetUpBattle(daughter, opponentIndex, 1, 1);
      // Position 1 belongs to the daughter, so a fighter's position is his index plus one: fighter
      // 1 is at 2, fighter 23 at 24.
      DrawTournamentOpponent(0, 0, static_cast<uint16_t>(opponent + 1));
      g_run.boutStep = 1;
      [[fallthrough]];
    case 1:
      if (!FadeInPicture()) return 0;
      OpenBattleCards();
      g_run.boutStep = 2;
      [[fallthrough]];
    case 2:
      if (!RunBattleQueue()) return 0;
      g_run.boutStep = 3;
      [[fallthrough]];
    case 3:
      // Rounds 1 and 2 announce a first opponent, rounds 3 to 5 the next one.
      if (!OpeningSpeech(g_run.boutRound <= 2 ? 1 : 2)) return 0;
      g_run.boutStep = 4;
      [[fallthrough]];
    case 4:
      if (!RunBattleTurns()) return 0;
      g_run.boutStep = 5;
      // Ends the call here, so the click is first asked for on a later one.
      return 0;
    case 5:
      if (!WaitClick()) return 0;
      g_run.boutStep = 6;
      [[fallthrough]];
    case 6:
      if (!TournamentBoutSpeech(g_battle.outcome == kBattleWon ? 3 : 4)) return 0;
      g_run.boutStep = 7;
      [[fallthrough]];
    default: {
      if (!ConfirmMenu()) return 0;
      // The outcome is read once more below, so the refill has to leave g_battle.outcome alone.
      RefillAfterBattle();
      g_run.boutStep = 0;
      // A fixed bout ends won or lost; anything else counts as lost.
      return g_battle.outcome == kBattleWon ? 1u : 2u;
    }
  }
}
