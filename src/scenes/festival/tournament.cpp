// The martial tournament's scenes: the opening, the line-up, the rounds
// with the daughter's bouts handed to the battle, and the result.
#include "scenes/festival/tournament.h"

#include <cstdio>
#include <cstring>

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

uint16_t U16(int32_t v) { return static_cast<uint16_t>(v); }

constexpr uint32_t kBracketOverlayBit = 0x100000;
constexpr uint16_t kResultSpeaker = 8;

uint32_t g_martialStep = 0;
uint32_t g_watchStep = 0;
uint32_t g_openingStep = 0;
uint32_t g_roundsStep = 0;
uint32_t g_otherBoutStep = 0;
uint32_t g_flashStep = 0;
uint32_t g_flashesLeft = 0;
uint32_t g_daughterBoutStep = 0;
uint32_t g_resultStep = 0;

// Count-prefixed: 24 entrant positions, one per slot.
uint8_t g_tournamentLineUp[1 + kBracketSlots];
uint16_t g_round = 0;
uint16_t g_bout = 0;
uint16_t g_boutCount = 0;
uint16_t g_slotA = 0, g_slotB = 0, g_recordA = 0, g_recordB = 0;
uint16_t g_boutResult = 0;
uint16_t g_daughterOut = 1;
uint16_t g_daughterSide = 0;
uint16_t g_champion = 0, g_runnerUp = 0;
uint16_t g_championRec = 0, g_runnerUpRec = 0;
char g_resultText[128];

// The 23 fighters in drawn order with the daughter (1) or the filler (25)
// put in at a random place.
void DrawLineUp(uint8_t entrant) {
  std::memset(g_tournamentLineUp, 0, sizeof g_tournamentLineUp);
  uint8_t drawn[kBracketSlots] = {};
  DrawTournamentLineup(kBracketSlots - 1, drawn);
  InsertAtRandom(drawn, kBracketSlots - 1, entrant);
  g_tournamentLineUp[0] = kBracketSlots;
  std::memcpy(g_tournamentLineUp + 1, drawn, kBracketSlots);
}

void DrawSlotBox(uint16_t slot) {
  const int16_t column = static_cast<int16_t>(BracketSlotColumn(slot));
  const int16_t y = static_cast<int16_t>(8 * BracketSlotRow(slot));
  g_winRect = {column, y, 18, 24};
  if (BracketSlotEntrant(slot) == 1) LoadPicKind(U16(column), U16(y), 18, 24, 59);
  else DrawFrameStyleC();
}

// The backdrop's bracket: boxes, names and lines, with the message texts
// out of the way.
void DrawWholeBracket() {
  MainWindowTexts(8);
  StatusCardTexts(7);
  BracketNameTexts(24);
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
  FreeBracketTexts();
  MainWindowTexts(7);
  StatusCardTexts(6);
  StatValueTexts(16);
  StatSubValueTexts(16);
  CompositeSpriteLayer(0);
}

void InvertSlotBox(uint16_t slot) {
  const uint16_t c = U16(BracketSlotColumn(slot)), r = U16(BracketSlotRow(slot));
  LoadPicKind(c, U16(8 * r + 2), U16(c + 17), U16(8 * r + 25), 56);
}

// The two boxes of the bout in hand blink: 1 after the ninth step.
uint32_t FlashBoutPair() {
  switch (g_flashStep) {
    case 0: InvertSlotBox(g_slotA); g_flashStep = 1; return 0;
    case 1: InvertSlotBox(g_slotB); SetWaitTicks(2); g_flashStep = 2; return 0;
    case 3: case 5: case 7:
      InvertSlotBox(g_slotA);
      InvertSlotBox(g_slotB);
      SetWaitTicks(2);
      ++g_flashStep;
      return 0;
    case 2: case 4: case 6:
      if (!IsWaitOver()) return 0;
      ++g_flashStep;
      return 0;
    default:
      if (!IsWaitOver()) return 0;
      g_flashStep = 0;
      return 1;
  }
}

uint32_t RunOtherBout() {
  if (g_otherBoutStep == 0) {
    g_flashesLeft = g_daughterOut ? 1 : 2;
    g_otherBoutStep = 1;
  }
  while (g_flashesLeft) {
    if (!FlashBoutPair()) return 0;
    --g_flashesLeft;
  }
  g_otherBoutStep = 0;
  return OtherBoutResult(g_recordA, g_recordB);
}

uint32_t RunDaughterBout() {
  switch (g_daughterBoutStep) {
    case 0:
      g_daughterOut = 0;
      TearDownBracket();
      DrawBattleBackdrop();
      ClearMessageWindow();
      DrawBattleKind61();
      ChangeMusic(14);
      g_daughterBoutStep = 1;
      [[fallthrough]];
    default: {
      const uint16_t opponent = g_daughterSide == 1 ? g_recordB : g_recordA;
      const uint32_t r = RunTournamentBout(g_daughterIndex, PersonIndex(opponent), g_round);
      if (r == 0) return 0;
      DrawTournamentBackdrop();
      DrawWholeBracket();
      ChangeMusic(12);
      const bool won = r == 1;
      if (!won) g_daughterOut = 1;
      g_daughterBoutStep = 0;
      const uint32_t aWins = kBoutAWins, bWins = kBoutBWins;
      const bool herSideIsA = g_daughterSide == 1;
      return won == herSideIsA ? aWins : bWins;
    }
  }
}

uint32_t RunTournamentRounds() {
  for (;;) {
    switch (g_roundsStep) {
      case 0:
        g_champion = g_runnerUp = 0;
        TournamentBracket(g_tournamentLineUp);
        DrawWholeBracket();
        g_round = 1;
        g_roundsStep = 1;
        break;
      case 1:
        g_boutCount = StartBracketRound(g_round);
        g_bout = 1;
        g_roundsStep = g_boutCount ? 2 : 6;
        break;
      case 2:
        g_daughterSide = static_cast<uint16_t>(GetBracketBout(g_bout, &g_slotA, &g_slotB, &g_recordA, &g_recordB));
        g_roundsStep = g_daughterSide ? 4 : 3;
        break;
      case 3:
      case 4: {
        const uint32_t r = g_roundsStep == 3 ? RunOtherBout() : RunDaughterBout();
        if (r == 0) return 0;
        g_boutResult = static_cast<uint16_t>(r);
        g_roundsStep = 5;
        break;
      }
      case 5:
        RecordBracketResult(g_boutResult);
        if (!g_daughterOut) SetWaitTicks(30);
        g_roundsStep = 7;
        return 0;
      case 7:
        if (!g_daughterOut && !IsWaitOver()) return 0;
        ++g_bout;
        g_roundsStep = g_bout <= g_boutCount ? 2 : 6;
        break;
      default:
        if (GetTournamentWinners(&g_champion, &g_runnerUp) || g_round >= kBracketRounds) {
          g_roundsStep = 0;
          return 1;
        }
        ++g_round;
        g_roundsStep = 1;
        break;
    }
  }
}

uint32_t g_fadeStarted = 0;

uint32_t FadeOut() { return scene::Fade(false, g_fadeStarted); }

uint32_t ShowTournamentOpening() {
  switch (g_openingStep) {
    case 0:
      SetFestivalPicIndex(2);
      SetWaitTicks(40);
      g_openingStep = 1;
      return 0;
    case 1:
      if (!IsWaitOver()) return 0;
      g_openingStep = 2;
      [[fallthrough]];
    case 2:
      if (!FadeOut()) return 0;
      ClearScreenBlack();
      DrawFestivalScene(25, 164, 0);
      SetWaitTicks(10);
      g_openingStep = 3;
      return 0;
    case 3:
      if (!IsWaitOver()) return 0;
      SetWaitTicks(120);
      g_openingStep = 4;
      return 0;
    case 4:
      if (!IsWaitOver()) return 0;
      g_openingStep = 5;
      [[fallthrough]];
    case 5:
      if (!FadeOut()) return 0;
      PutScreenBars();
      SetWaitTicks(120);
      g_openingStep = 6;
      return 0;
    default:
      if (!IsWaitOver()) return 0;
      ClearScreenBlack();
      ApplyBasePalette();
      DrawTournamentBackdrop();
      g_openingStep = 0;
      return 1;
  }
}

// The full name without the blanks that fill its field.
void AppendFullName(char* out, size_t size, uint16_t rec) {
  const uint16_t saved = g_msgPerson;
  g_msgPerson = rec;
  char name[37] = {};
  CopyPersonFullName(name, sizeof name);
  g_msgPerson = saved;
  size_t n = std::strlen(name);
  while (n && name[n - 1] == ' ') name[--n] = 0;
  const size_t len = std::strlen(out);
  if (len + 1 < size) std::snprintf(out + len, size - len, "%s", name);
}

// The tournament with or without the daughter.
uint32_t RunTournament(uint32_t& step, bool with) {
  switch (step) {
    case 0:
      if (!ShowTournamentOpening()) return 0;
      DrawLineUp(with ? 1 : 25);
      g_daughterOut = with ? 0 : 1;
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
      CloseSpeakerFrame(kResultSpeaker);
      step = 0;
      return 1;
  }
}

}  // namespace

uint32_t RunMartialTournament() { return RunTournament(g_martialStep, true); }
uint32_t WatchMartialTournament() { return RunTournament(g_watchStep, false); }

uint32_t ShowTournamentResult() {
  switch (g_resultStep) {
    case 0:
      GetTournamentWinners(&g_champion, &g_runnerUp);
      // The voice layer numbers the fighters by their record (1..23).
      SetYushoChr(g_champion, nullptr, 0);
      g_championRec = GetPersonRecord(PersonIndex(g_champion));
      g_runnerUpRec = GetPersonRecord(PersonIndex(g_runnerUp));
      SelectOpponent(PersonIndex(g_champion));
      SetFestivalPicIndex(4);
      ResetPaletteTone();
      ClearScreenBlack();
      SetBottomBarRect();
      DrawFestivalScene(25, 164, 0);
      ApplyBasePalette();
      SetWaitTicks(60);
      g_resultStep = 1;
      return 0;
    case 1:
      if (!IsWaitOver()) return 0;
      ClearScreenBlack();
      std::snprintf(g_resultText, sizeof g_resultText, "%s", B5("冠軍是"));
      AppendFullName(g_resultText, sizeof g_resultText, g_championRec);
      std::strncat(g_resultText, "@", sizeof g_resultText - std::strlen(g_resultText) - 1);
      std::strncat(g_resultText, B5("亞軍是"), sizeof g_resultText - std::strlen(g_resultText) - 1);
      AppendFullName(g_resultText, sizeof g_resultText, g_runnerUpRec);
      std::strncat(g_resultText, "@", sizeof g_resultText - std::strlen(g_resultText) - 1);
      OpenSpeakerFrame(kResultSpeaker);
      g_resultStep = 2;
      return 0;
    case 2:
      if (!Talk(kResultSpeaker, g_resultText)) return 0;
      g_resultStep = 3;
      return 0;
    default:
      if (!TournamentAwardSpeech(g_championRec, g_runnerUpRec)) return 0;
      AddReputationByKind(g_championRec, 5, 0);
      AddReputationByKind(g_runnerUpRec, 6, 0);
      g_resultStep = 0;
      return 1;
  }
}

const uint8_t* TournamentLineUp() { return g_tournamentLineUp; }
uint16_t TournamentDaughterOut() { return g_daughterOut; }

void ResetTournamentSteps() {
  g_martialStep = g_watchStep = g_openingStep = g_roundsStep = 0;
  g_otherBoutStep = g_flashStep = g_flashesLeft = g_daughterBoutStep = g_resultStep = 0;
  g_fadeStarted = 0;
  std::memset(g_tournamentLineUp, 0, sizeof g_tournamentLineUp);
  g_round = g_bout = g_boutCount = 0;
  g_slotA = g_slotB = g_recordA = g_recordB = 0;
  g_boutResult = 0;
  g_daughterOut = 1;
  g_daughterSide = 0;
  g_champion = g_runnerUp = 0;
  g_championRec = g_runnerUpRec = 0;
  g_resultText[0] = '\0';
  ResetTournamentBoutSteps();
  ResetBracket();
}
