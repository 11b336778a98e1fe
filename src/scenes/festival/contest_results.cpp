// The beauty contest's results: the vote tables under the plates, the
// prize stage, the four winners' cards with their reputation, and the
// king's ceremony for the queen.
#include "base/run_home.h"
#include "base/timer.h"
#include "gfx/pic_kind.h"
#include "gfx/planes.h"
#include "gfx/wrappers.h"
#include "platform/big5.h"
#include "scenes/festival/contest_votes.h"
#include "scenes/festival/festival.h"
#include "sim/data_area.h"
#include "sim/traits.h"
#include "sound/sound.h"
#include "text/boxed_fields.h"
#include "text/text_groups.h"
#include "text/text_helpers.h"
#include "ui/item_pages.h"
#include "ui/menus.h"
#include "ui/messages.h"
#include "ui/param_list.h"
#include "ui/portraits.h"
#include "ui/stat_list.h"
#include "ui/status_cards.h"

namespace {

constexpr uint16_t kBackdropKind = 68;
// The cell bytes of the three categories and the total, as the table
// takes them in place of a label letter.
constexpr char kCellBytes[4] = {107, 112, 105, 43};
// The score table under a face: 8 columns by 48 rows from (8, 132) of
// the plate; the caption, then the three categories and the total.
constexpr uint16_t kTableColumn = 8, kTableRow = 132, kTableWidth = 8, kTableHeight = 48;
// The labels start a column in, clear of the frame's left edge.
constexpr TABLECOLUMN kTableColumns[kTableColumns] = {
    {2, 0, 1, 1, 0, 0},   {0, 0, 1, 11, 3, 11}, {0, 0, 1, 20, 3, 20}, {0, 0, 1, 29, 3, 29},
    {0, 0, 1, 38, 3, 38}, {0, 0, 0, 0, 0, 0},   {0, 0, 0, 0, 0, 0}};

// By prize (sun, moon, star, queen): the caption menu, the speaker frame,
// the card origin and the small and large panels of picture kind 70.
struct PrizeLook {
  const char* caption;
  uint16_t speaker, column, row, panel, banner;
};
PrizeLook Look(uint16_t prize) {
  switch (prize) {
    case kPrizeSun: return {B5("「太陽神獎」是"), 4, 40, 0, 6, 4};
    case kPrizeMoon: return {B5("「月神獎」是"), 5, 0, 200, 2, 0};
    case kPrizeStar: return {B5("「星神獎」是"), 6, 40, 200, 10, 8};
    default: return {B5("然後「王國小姐」是"), 3, 0, 0, 14, 12};
  }
}

const char* ResultText() { return B5("評審的投票全部結束了。@現在就來揭曉各個獎項的得主！"); }

// A card's rows in drawing order: parameter rows 4 and 5, stat rows 3 and
// 6, parameter rows 6 and 7; each with its line on the card. A stat row
// drawn in a window blacks out its trough two lines above its own, so the
// stat lines lie under the last two parameter lines, which cover it.
struct CardRow {
  bool stat;
  uint16_t row;
  uint16_t line;
};
constexpr CardRow kCardRows[6] = {{false, kParamAge, 0}, {false, kParamBody5, 1}, {true, kElegance, 4},
                                  {true, kCharm, 5},     {false, kParamBody6, 2}, {false, kParamBody7, 3}};
constexpr uint16_t kCardRowStep = 16;
// Right of the face, so that a 20-column row ends inside the card's frame.
constexpr uint16_t kCardRowColumn = 16;

struct Run {
  uint32_t results = 0, award = 0, card = 0;
  uint16_t prize = 0;
  uint16_t cardColumn = 0, cardRow = 0;  // the card's face
};
RunHome<Run> g_run{RunLayer::kGameScenes};

void SetTable(uint16_t column, uint16_t row) {
  const TABLERECT rect{static_cast<uint16_t>(column + kTableColumn),
                       static_cast<uint16_t>(row + kTableRow), kTableWidth, kTableHeight};
  SetTableLayout(&rect, kTableColumns);
}

void DrawTableAt(uint16_t column, uint16_t row, const char* caption, uint16_t shown,
                 const uint16_t votes[4]) {
  SetTable(column, row);
  ShowTableFrame();
  DrawTableCell(0, ' ', caption);
  for (uint16_t c = 0; c < 4; ++c)
    if (shown & (1u << c)) DrawTableCell(static_cast<uint16_t>(c + 1), kCellBytes[c], votes[c]);
}

// The window form of a stat row draws 8 columns right of and 32 rows
// below its origin; the origin is moved so that it lines up with the rest.
constexpr uint16_t kStatRowColumns = 8, kStatRowRows = 32;

void DrawCardRow(uint16_t i) {
  const CardRow& r = kCardRows[i];
  const uint16_t column = static_cast<uint16_t>(g_run.cardColumn + kCardRowColumn);
  const uint16_t row = static_cast<uint16_t>(g_run.cardRow + 84 + kCardRowStep * r.line);
  if (r.stat) {
    g_sceneOrigin = {static_cast<uint16_t>(column - kStatRowColumns),
                     static_cast<uint16_t>(row - kStatRowRows)};
    GetStatRow(r.row, nullptr, nullptr);
    DrawStatRowInWindow();
  } else {
    g_sceneOrigin = {column, row};
    g_paramRow = r.row;
    DrawParamRowInWindow();
  }
}

// The lists show the selected person's rows; the winner's are made theirs
// for the card and the daughter's given back after it.
struct ListRows {
  uint16_t statRows, statCount, paramRows, paramCount, statRow, paramRow;
};
ListRows SaveListRows() {
  return {g_statRows, g_statCount, g_paramRows, g_paramCount, g_statRow, g_paramRow};
}
void RestoreListRows(const ListRows& s) {
  g_statRows = s.statRows;
  g_statCount = s.statCount;
  g_paramRows = s.paramRows;
  g_paramCount = s.paramCount;
  g_statRow = s.statRow;
  g_paramRow = s.paramRow;
}

// The prize board: the four prizes one under the other, each with its
// small panel beside its banner, before the cards come over them.
void DrawPrizeStage() {
  SetFestivalPicIndex(5);
  LoadPicKind(0, 0, 0, 0, kBackdropKind);
  for (uint16_t prize = 0; prize < 4; ++prize) {
    const PrizeLook l = Look(prize);
    const uint16_t row = static_cast<uint16_t>(60 + 80 * prize);
    DrawContestPanelB(4, static_cast<uint16_t>(row + 2), l.panel);
    DrawContestPanelA(26, row, l.banner);
  }
}

}  // namespace

void DrawVoteTable(uint16_t slot, const char* caption, uint16_t shown) {
  if (slot >= kContestSlots) return;
  const PLATEPOS p = ContestPlate(slot);
  const uint16_t votes[4] = {g_contestVotes[0][slot], g_contestVotes[1][slot], g_contestVotes[2][slot],
                             g_contestVotes[3][slot]};
  DrawTableAt(p.column, p.row, caption, shown, votes);
}

void DrawContestCardIcons(uint16_t x, uint16_t y, uint16_t rec) {
  DrawCardIconsAt(x, y, ParamOf(rec, kParamBlood), ParamOf(rec, kParamSign));
}

uint32_t ShowPrizeWinnerCard() {
  const uint16_t prize =
      g_contestPhase >= 1 && g_contestPhase <= 4 ? static_cast<uint16_t>(g_contestPhase - 1) : uint16_t{kPrizeQueen};
  const PrizeLook l = Look(prize);
  const uint16_t slot = g_prizeSlot[prize] < kContestSlots ? g_prizeSlot[prize] : 0;
  const uint16_t rec = g_prizeRecord[prize];
  switch (g_run.card) {
    case 0:
      g_run.cardColumn = static_cast<uint16_t>(l.column + 2);
      g_run.cardRow = static_cast<uint16_t>(l.row + 12);
      OpenSpeakerFrame(l.speaker);
      DrawContestPanelB(static_cast<uint16_t>(l.column + 19), static_cast<uint16_t>(l.row + 12), l.panel);
      g_run.card = 1;
      return 0;
    case 1: {
      g_sceneOrigin = {g_run.cardColumn, g_run.cardRow};
      PrepareNamePlate(g_contestLineUp[slot], 0);
      const uint16_t speaking = g_msgPerson;
      g_msgPerson = rec;
      char name[21] = {};  // at most 20 bytes, cut between characters
      CopyPersonFullName(name, sizeof name);
      g_msgPerson = speaking;
      PutPlateText(l.column + 19, l.row + 56, name);
      if (prize == kPrizeQueen) SetYushoChr(0, name, 1);
      g_run.card = 2;
      return 0;
    }
    case 2:
      DrawContestCardIcons(static_cast<uint16_t>(l.column + 19), static_cast<uint16_t>(l.row + 72), rec);
      g_run.card = 3;
      return 0;
    case 3: case 4: case 5: case 6: case 7: case 8: {
      const ListRows saved = SaveListRows();
      g_statRows = RecWord(rec, kRecStatRows);
      g_statCount = RecWord(rec, kRecStatCount);
      g_paramRows = RecWord(rec, kRecParamRows);
      g_paramCount = RecWord(rec, kRecParamCount);
      DrawCardRow(static_cast<uint16_t>(g_run.card - 3));
      RestoreListRows(saved);
      ++g_run.card;
      return 0;
    }
    case 9:
      DrawNamePlate();
      g_run.card = 10;
      return 0;
    case 10: {
      const uint16_t votes[4] = {g_contestVotes[0][slot], g_contestVotes[1][slot],
                                 g_contestVotes[2][slot], g_contestVotes[3][slot]};
      DrawTableAt(g_run.cardColumn, g_run.cardRow, "total", 0xF, votes);
      g_run.card = 11;
      return 0;
    }
    case 11:
      SetWaitTicks(30);
      g_run.card = 12;
      return 0;
    case 12:
      if (!IsWaitOver()) return 0;
      g_run.card = 13;
      return 0;
    default:
      g_run.card = 0;
      return 1;
  }
}

uint32_t AwardContestPrizes() {
  for (;;) {
    switch (g_run.award) {
      case 0:
        SetFestivalPicIndex(4);
        ClearScreenBlack();
        SetBottomBarRect();
        DrawFestivalScene(25, 164, 0);
        SetWaitTicks(60);
        g_run.award = 1;
        return 0;
      case 1:
        if (!IsWaitOver()) return 0;
        DrawPrizeStage();
        g_run.prize = kPrizeSun;
        g_run.award = 2;
        [[fallthrough]];
      case 2:
        g_contestPhase = static_cast<uint16_t>(g_run.prize + 1);
        if (!SelectMenu(Look(g_run.prize).caption)) return 0;
        g_run.award = 3;
        [[fallthrough]];
      case 3: {
        if (!ShowPrizeWinnerCard()) return 0;
        const uint16_t slot = g_prizeSlot[g_run.prize] < kContestSlots ? g_prizeSlot[g_run.prize] : 0;
        // Reputation kinds 1..4: a tenth of the votes the prize was won with.
        AddReputationByKind(g_prizeRecord[g_run.prize], g_run.prize + 1u,
                            g_contestVotes[g_run.prize][slot]);
        if (++g_run.prize < 4) {
          g_run.award = 2;
          continue;
        }
        g_run.award = 0;
        return 1;
      }
      default:
        g_run.award = 0;
        return 0;
    }
  }
}

uint32_t ShowContestResults() {
  switch (g_run.results) {
    case 0:
      RankContestVotes();
      for (uint16_t slot = 0; slot < kContestSlots; ++slot) DrawVoteTable(slot, "total", 0xF);
      OpenSpeakerFrame(1);
      g_run.results = 1;
      [[fallthrough]];
    case 1:
      if (!Talk(1, ResultText())) return 0;
      g_run.results = 2;
      [[fallthrough]];
    case 2:
      if (!SelectMenu(B5("揭曉各個獎賞"))) return 0;
      CloseSpeakerFrame(1);
      for (TextGroup* g : {&g_plateGroup, &g_tableAGroup, &g_tableDigitGroup, &g_tableNumberGroup,
                           &g_tableWordGroup})
        g->Run(g->clearOp);
      for (TextGroup* g : {&g_statValueGroup, &g_statSubValueGroup, &g_paramNumberGroup,
                           &g_paramValueGroup})
        g->Run(g->allocOp);
      g_run.results = 3;
      [[fallthrough]];
    case 3:
      if (!AwardContestPrizes()) return 0;
      g_run.results = 4;
      [[fallthrough]];
    case 4:
      if (!ConfirmMenu()) return 0;
      g_run.results = 5;
      [[fallthrough]];
    case 5:
      if (!ContestAwardSpeech(g_prizeRecord[kPrizeQueen])) return 0;
      g_run.results = 0;
      return 1;
    default:
      g_run.results = 0;
      return 0;
  }
}
