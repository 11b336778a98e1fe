// The martial tournament's scenes: the opening, the line-up, the rounds
// with the daughter's bouts handed to the battle, and the result.
#include "scenes/festival/tournament.h"

#include <cstdio>
#include <cstring>

#include "base/run_home.h"
#include "base/surfaces.h"
#include "base/timer.h"
#include "gfx/palette.h"
#include "gfx/pic_kind.h"
#include "gfx/planes.h"
#include "gfx/screen_fades.h"
#include "gfx/wrappers.h"
#include "platform/big5.h"
#include "scenes/festival/festival.h"
#include "scenes/festival/tournament_bracket.h"
#include "scenes/scene_steps.h"
#include "sim/data_area.h"
#include "sim/random.h"
#include "sim/traits.h"
#include "sound/sound.h"
#include "text/text_groups.h"
#include "text/text_helpers.h"
#include "text/text_slots.h"
#include "ui/menus.h"
#include "ui/message_window.h"
#include "ui/messages.h"
#include "ui/portraits.h"
#include "ui/windows.h"

namespace {

// Runs the tournament from the opening to the king's speech, with the daughter or with a filler in
// her place. Both public entries go through RunTournament, which shows the opening, draws the
// line-up, plays the rounds and shows the result. RunTournamentRounds asks the bracket for each
// bout, lets RunOtherBout or RunDaughterBout settle it and records the outcome. State stays in
// g_run between calls, and a machine puts its step back to 0 when it finishes. The two entries
// share the inner steps, so only one tournament can be under way at a time.
uint16_t U16(int32_t v) { return static_cast<uint16_t>(v); }

constexpr uint32_t kBracketOverlayBit = 0x100000;
constexpr uint16_t kResultSpeaker = 8;

struct Run {
  uint32_t martialStep = 0;
  uint32_t watchStep = 0;
  uint32_t openingStep = 0;
  uint32_t roundsStep = 0;
  uint32_t otherBoutStep = 0;
  uint32_t flashStep = 0;
  // Blinks still to come for the bout in hand, so the count survives the calls that return 0.
  uint32_t flashesLeft = 0;
  uint32_t daughterBoutStep = 0;
  uint32_t resultStep = 0;
  // Count-prefixed: 24 entrant positions, one per slot.
  uint8_t tournamentLineUp[1 + kBracketSlots]{};
  uint16_t round = 0;
  uint16_t bout = 0;
  uint16_t boutCount = 0;
  uint16_t slotA = 0;
  uint16_t slotB = 0;
  uint16_t recordA = 0;
  uint16_t recordB = 0;
  uint16_t boutResult = 0;
  // 1 outside a tournament she takes part in. RunTournament clears it when she enters and a lost
  // bout sets it again; it also sets the pace of the other bouts.
  uint16_t daughterOut = 1;
  // 1 when she is fighter A, 2 when B, 0 when the bout is between others.
  uint16_t daughterSide = 0;
  uint16_t champion = 0;
  uint16_t runnerUp = 0;
  // champion and runnerUp are person indices; these two hold the records looked up from them,
  // which the award speech and the reputation calls take.
  uint16_t championRec = 0;
  uint16_t runnerUpRec = 0;
  // Kept here and not on the stack because Talk is given the same text again on each call until it
  // is done.
  char resultText[128]{};
  uint32_t fadeStarted = 0;
};
RunHome<Run> g_run{RunLayer::kGameScenes};

// The 23 fighters in drawn order with the daughter (1) or the filler (25)
// put in at a random place.
void DrawLineUp(uint8_t entrant) {
  std::memset(g_run.tournamentLineUp, 0, sizeof g_run.tournamentLineUp);
  uint8_t drawn[kBracketSlots] = {};
  // Draws 23 of the 24 places, which leaves room for InsertAtRandom to add the entrant.
  DrawTournamentLineup(kBracketSlots - 1, drawn);
  InsertAtRandom(drawn, kBracketSlots - 1, entrant);
  // Entry 0 holds the count, 24, and the positions follow at 1 to 24.
  g_run.tournamentLineUp[0] = kBracketSlots;
  std::memcpy(g_run.tournamentLineUp + 1, drawn, kBracketSlots);
}

void DrawSlotBox(uint16_t slot) {
  const int16_t column = static_cast<int16_t>(BracketSlotColumn(slot));
  // Rows are 8 units high, so row 5 puts the box at y 40.
  const int16_t y = static_cast<int16_t>(8 * BracketSlotRow(slot));
  g_winRect = {column, y, 18, 24};
  // Entrant 1 is the daughter, whose box gets a picture of its own. DrawFrameStyleC takes no
  // arguments, so the rectangle has to be set before it.
  if (BracketSlotEntrant(slot) == 1) LoadPicKind(U16(column), U16(y), 18, 24, 59);
  else DrawFrameStyleC();
}

// The backdrop's bracket: boxes, names and lines, with the message texts
// out of the way.
void DrawWholeBracket() {
  MainWindowTexts(8);
  StatusCardTexts(7);
  BracketNameTexts(24);
  // Slots count from 1. The boxes go down before names and lines so that they can't cover them.
  for (uint16_t s = 1; s <= kBracketSlots; ++s) DrawSlotBox(s);
  DrawBracketNames();
  DrawBracketLines();
}

void FreeBracketTexts() {
  BracketNameTexts(25);
  ClearOverlayBit(kBracketOverlayBit);
}

// Before one of her bouts: the texts the battle screen needs.
void TearDownBracket() {
  // RunDaughterBout undoes this after the bout by calling DrawWholeBracket again.
  FreeBracketTexts();
  MainWindowTexts(7);
  StatusCardTexts(6);
  StatValueTexts(16);
  StatSubValueTexts(16);
  CompositeSpriteLayer(0);
}

void InvertSlotBox(uint16_t slot) {
  const uint16_t c = U16(BracketSlotColumn(slot)), r = U16(BracketSlotRow(slot));
  // Here the third and fourth arguments are the far edges, not a size. Column 10, row 5 gives 10,
  // 42, 27, 65: the box's 18 columns and 24 lines, starting two lines below its top.
  LoadPicKind(c, U16(8 * r + 2), U16(c + 17), U16(8 * r + 25), 56);
}

// The two boxes of the bout in hand blink: 1 after the ninth step.
uint32_t FlashBoutPair() {
  // Steps 0 and 1 invert A and B on separate calls; 3, 5 and 7 invert both, with a two-tick wait
  // after each change. That makes four inversions per box, an even number, so both end as they
  // began.
  switch (g_run.flashStep) {
    case 0: InvertSlotBox(g_run.slotA); g_run.flashStep = 1; return 0;
    case 1: InvertSlotBox(g_run.slotB); SetWaitTicks(2); g_run.flashStep = 2; return 0;
    case 3: case 5: case 7:
      InvertSlotBox(g_run.slotA);
      InvertSlotBox(g_run.slotB);
      SetWaitTicks(2);
      ++g_run.flashStep;
      return 0;
    case 2: case 4: case 6:
      if (!IsWaitOver()) return 0;
      ++g_run.flashStep;
      return 0;
    default:
      // The last wait must run out before the step is reset, so the next flash or bout starts with
      // the pair at rest.
      if (!IsWaitOver()) return 0;
      g_run.flashStep = 0;
      return 1;
  }
}

uint32_t RunOtherBout() {
  if (g_run.otherBoutStep == 0) {
    // Bouts blink twice while the daughter is still in the tournament and once when she is out,
    // which shortens the rounds she has no part in.
    g_run.flashesLeft = g_run.daughterOut ? 1 : 2;
    g_run.otherBoutStep = 1;
  }
  while (g_run.flashesLeft) {
    if (!FlashBoutPair()) return 0;
    --g_run.flashesLeft;
  }
  g_run.otherBoutStep = 0;
  // Reached once per bout, after the last blink, so the outcome is drawn a single time. It is 1 or
  // 2, which leaves 0 free to mean still running.
  return OtherBoutResult(g_run.recordA, g_run.recordB);
}

uint32_t RunDaughterBout() {
  switch (g_run.daughterBoutStep) {
    case 0:
      g_run.daughterOut = 0;
      TearDownBracket();
      DrawBattleBackdrop();
      ClearMessageWindow();
      DrawBattleKind61();
      ChangeMusic(14);
      g_run.daughterBoutStep = 1;
      [[fallthrough]];
    default: {
      // On side 1 she is fighter A, so her opponent is B, and the other way round.
      const uint16_t opponent = g_run.daughterSide == 1 ? g_run.recordB : g_run.recordA;
      const uint32_t r = RunTournamentBout(g_daughterIndex, PersonIndex(opponent), g_run.round);
      if (r == 0) return 0;
      // The bout replaced the backdrop, the bracket texts and the music, so all three are brought
      // back before the rounds go on.
      DrawTournamentBackdrop();
      DrawWholeBracket();
      ChangeMusic(12);
      const bool won = r == 1;
      if (!won) g_run.daughterOut = 1;
      g_run.daughterBoutStep = 0;
      const uint32_t aWins = kBoutAWins, bWins = kBoutBWins;
      const bool herSideIsA = g_run.daughterSide == 1;
      // Turns her win or loss into A or B. If she is B and wins, the two flags differ and B wins;
      // if she is B and loses, both are false and A wins.
      return won == herSideIsA ? aWins : bWins;
    }
  }
}

uint32_t RunTournamentRounds() {
  // A break carries on with the next step in the same call; a return hands control back until the
  // next one. The order is 1 start round, 2 fetch bout, 3 or 4 fight, 5 record, 7 pause, 6 end of
  // round.
  for (;;) {
    switch (g_run.roundsStep) {
      case 0:
        g_run.champion = g_run.runnerUp = 0;
        // The bracket must take in the line-up before anything is drawn, since the boxes ask it
        // who stands in each slot.
        TournamentBracket(g_run.tournamentLineUp);
        DrawWholeBracket();
        g_run.round = 1;
        g_run.roundsStep = 1;
        break;
      case 1:
        g_run.boutCount = StartBracketRound(g_run.round);
        g_run.bout = 1;
        // A round without bouts skips straight to its end.
        g_run.roundsStep = g_run.boutCount ? 2 : 6;
        break;
      case 2:
        // Fills the slots that blink and the records that fight; the returned side picks step 4
        // for her bout or 3 for the others.
        g_run.daughterSide = static_cast<uint16_t>(GetBracketBout(g_run.bout, &g_run.slotA, &g_run.slotB, &g_run.recordA, &g_run.recordB));
        g_run.roundsStep = g_run.daughterSide ? 4 : 3;
        break;
      case 3:
      case 4: {
        const uint32_t r = g_run.roundsStep == 3 ? RunOtherBout() : RunDaughterBout();
        if (r == 0) return 0;
        g_run.boutResult = static_cast<uint16_t>(r);
        g_run.roundsStep = 5;
        break;
      }
      case 5:
        RecordBracketResult(g_run.boutResult);
        // The pause after a result is kept only while she is in; step 7 tests the same flag, so it
        // never waits for a timer that wasn't set here.
        if (!g_run.daughterOut) SetWaitTicks(30);
        g_run.roundsStep = 7;
        return 0;
      case 7:
        if (!g_run.daughterOut && !IsWaitOver()) return 0;
        ++g_run.bout;
        // Bouts count from 1: with 8 bouts, number 8 is still played and 9 ends the round.
        g_run.roundsStep = g_run.bout <= g_run.boutCount ? 2 : 6;
        break;
      default:
        // The round limit stops the loop after round 5 even if the bracket names no winners.
        if (GetTournamentWinners(&g_run.champion, &g_run.runnerUp) || g_run.round >= kBracketRounds) {
          g_run.roundsStep = 0;
          return 1;
        }
        ++g_run.round;
        g_run.roundsStep = 1;
        break;
    }
  }
}

uint32_t FadeOut() { return scene::Fade(false, g_run.fadeStarted); }

uint32_t ShowTournamentOpening() {
  switch (g_run.openingStep) {
    case 0:
      SetFestivalPicIndex(2);
      SetWaitTicks(40);
      g_run.openingStep = 1;
      return 0;
    case 1:
      if (!IsWaitOver()) return 0;
      g_run.openingStep = 2;
      [[fallthrough]];
    case 2:
      // The screen is cleared and redrawn only once the fade has finished; until then this step
      // repeats.
      if (!FadeOut()) return 0;
      ClearScreenBlack();
      DrawFestivalScene(25, 164, 0);
      SetWaitTicks(10);
      g_run.openingStep = 3;
      return 0;
    case 3:
      if (!IsWaitOver()) return 0;
      // Comes on top of the 10 ticks set with the drawing, so the scene stands for at least 130.
      SetWaitTicks(120);
      g_run.openingStep = 4;
      return 0;
    case 4:
      if (!IsWaitOver()) return 0;
      g_run.openingStep = 5;
      [[fallthrough]];
    case 5:
      if (!FadeOut()) return 0;
      PutScreenBars();
      SetWaitTicks(120);
      g_run.openingStep = 6;
      return 0;
    default:
      if (!IsWaitOver()) return 0;
      ClearScreenBlack();
      ApplyBasePalette();
      DrawTournamentBackdrop();
      g_run.openingStep = 0;
      return 1;
  }
}

// The full name without the blanks that fill its field.
void AppendFullName(char* out, size_t size, uint16_t rec) {
  // CopyPersonFullName takes no person and works on g_msgPerson, so that is switched for the call
  // and put back for whoever set it.
  const uint16_t saved = g_msgPerson;
  g_msgPerson = rec;
  char name[37] = {};
  CopyPersonFullName(name, sizeof name);
  g_msgPerson = saved;
  // Cuts from the end only, so blanks inside a name stay.
  size_t n = std::strlen(name);
  while (n && name[n - 1] == ' ') name[--n] = 0;
  const size_t len = std::strlen(out);
  // Adds nothing when only the terminator would fit; a longer name is cut to the room left and
  // still terminated.
  if (len + 1 < size) std::snprintf(out + len, size - len, "%s", name);
}

// The tournament with or without the daughter.
uint32_t RunTournament(uint32_t& step, bool with) {
  // step is the caller's own counter. The flag makes three differences: entrant 1 or the filler
  // 25, the starting value of daughterOut, and the extra closing menu.
  switch (step) {
    case 0:
      if (!ShowTournamentOpening()) return 0;
      DrawLineUp(with ? 1 : 25);
      // Must be set before the rounds, which read it for the blinking and the pauses.
      g_run.daughterOut = with ? 0 : 1;
      step = 1;
      return 0;
    case 1:
      if (!RunTournamentRounds()) return 0;
      step = 2;
      return 0;
    case 2:
      if (!SelectMenu(B5("戰鬥已經結束了"))) return 0;
      FreeBracketTexts();
      MainWindowTexts(7);
      CompositeSpriteLayer(0);
      step = 3;
      return 0;
    case 3:
      if (!ShowTournamentResult()) return 0;
      step = with ? 4 : 5;
      return 0;
    case 4:
      if (!SelectMenu(B5("武鬥會已經結束了"))) return 0;
      step = 5;
      [[fallthrough]];
    default:
      // Closes the frame that ShowTournamentResult opened and left open.
      CloseSpeakerFrame(kResultSpeaker);
      step = 0;
      return 1;
  }
}

}  // namespace

uint32_t RunMartialTournament() { return RunTournament(g_run.martialStep, true); }
uint32_t WatchMartialTournament() { return RunTournament(g_run.watchStep, false); }

uint32_t ShowTournamentResult() {
  switch (g_run.resultStep) {
    case 0:
      // Asks the bracket again instead of relying on what the rounds left in g_run.
      GetTournamentWinners(&g_run.champion, &g_run.runnerUp);
      // The voice layer numbers the fighters by their record (1..23).
      SetYushoChr(g_run.champion, nullptr, 0);
      g_run.championRec = GetPersonRecord(PersonIndex(g_run.champion));
      g_run.runnerUpRec = GetPersonRecord(PersonIndex(g_run.runnerUp));
      SelectOpponent(PersonIndex(g_run.champion));
      SetFestivalPicIndex(4);
      ResetPaletteTone();
      ClearScreenBlack();
      SetBottomBarRect();
      DrawFestivalScene(25, 164, 0);
      ApplyBasePalette();
      SetWaitTicks(60);
      g_run.resultStep = 1;
      return 0;
    case 1:
      if (!IsWaitOver()) return 0;
      ClearScreenBlack();
      std::snprintf(g_run.resultText, sizeof g_run.resultText, "%s", B5("冠軍是"));
      AppendFullName(g_run.resultText, sizeof g_run.resultText, g_run.championRec);
      // The limit is the room left less one for the terminator: with 10 bytes used, 128 - 10 - 1 =
      // 117.
      std::strncat(g_run.resultText, "@", sizeof g_run.resultText - std::strlen(g_run.resultText) - 1);
      std::strncat(g_run.resultText, B5("亞軍是"), sizeof g_run.resultText - std::strlen(g_run.resultText) - 1);
      AppendFullName(g_run.resultText, sizeof g_run.resultText, g_run.runnerUpRec);
      std::strncat(g_run.resultText, "@", sizeof g_run.resultText - std::strlen(g_run.resultText) - 1);
      OpenSpeakerFrame(kResultSpeaker);
      g_run.resultStep = 2;
      return 0;
    case 2:
      if (!Talk(kResultSpeaker, g_run.resultText)) return 0;
      g_run.resultStep = 3;
      return 0;
    default:
      if (!TournamentAwardSpeech(g_run.championRec, g_run.runnerUpRec)) return 0;
      // Runs only on the call in which the speech ends, so each reputation is added once, whether
      // or not the daughter is among the two.
      AddReputationByKind(g_run.championRec, 5, 0);
      AddReputationByKind(g_run.runnerUpRec, 6, 0);
      g_run.resultStep = 0;
      return 1;
  }
}

// Points into g_run, not at a copy, so the next DrawLineUp changes what the caller sees.
const uint8_t* TournamentLineUp() { return g_run.tournamentLineUp; }
uint16_t TournamentDaughterOut() { return g_run.daughterOut; }
