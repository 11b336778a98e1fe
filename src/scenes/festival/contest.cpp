// The beauty contest's scene: the opening, the ten contestants on their
// plates, and the judging of the three categories with the forecasts and
// the vote buying when the daughter takes part.
#include "scenes/festival/contest.h"

#include <array>

#include "base/run_home.h"
#include "base/timer.h"
#include "gfx/palette.h"
#include "gfx/pic_kind.h"
#include "gfx/planes.h"
#include "gfx/screen_fades.h"
#include "gfx/wrappers.h"
#include "platform/big5.h"
#include "scenes/festival/contest_votes.h"
#include "scenes/scene_steps.h"
#include "sim/data_area.h"
#include "sim/random.h"
#include "text/text_groups.h"
#include "text/text_slots.h"
#include "ui/menus.h"
#include "ui/messages.h"
#include "ui/param_list.h"
#include "ui/portraits.h"
#include "ui/windows.h"

namespace {

constexpr uint16_t kDaughterEntrant = 1;
constexpr uint16_t kBackdropKind = 68;
// The category panels of picture kind 70, by category 1..3.
constexpr uint16_t kCategoryPanels[3] = {6, 2, 10};

// Our own lines for the hostess.
const char* WelcomeText() {
  return B5("歡迎來到王國小姐選美會！@一千位評審將在三個項目中各投一票，"
            "得票最多的小姐就是今年的王國小姐。");
}
const char* PresentationText(uint16_t category) {
  switch (category) {
    case 1: return B5("首先是「太陽神獎」。@評審們要看的是小姐們的氣質。");
    case 2: return B5("接下來是「月神獎」。@評審們要看的是小姐們的身材。");
    default: return B5("最後是「星神獎」。@評審們要看的是小姐們的魅力。");
  }
}

// Step counters of the nested step machines; each returns to 0 when its machine finishes, ready
// for the next contest. RunBeautyContest and WatchBeautyContest share run, so one must finish
// before the other starts.
struct Run {
  uint32_t run = 0, opening = 0, judging = 0, fade = 0;
  uint16_t category = 1;
  bool withDaughter = true;
};
RunHome<Run> g_run{RunLayer::kGameScenes};

uint32_t FadeOut() { return scene::Fade(false, g_run.fade); }

// The groups live in the text layer's home, whose names are references.
std::array<TextGroup*, 5> ContestGroups() {
  return {&g_plateGroup, &g_tableAGroup, &g_tableDigitGroup, &g_tableNumberGroup, &g_tableWordGroup};
}
constexpr uint32_t kContestBits[] = {0x1000000, 0x2000000, 0x4000000, 0x8000000, 0x10000000};

void AllocContestTexts() {
  for (TextGroup* g : ContestGroups()) g->Run(g->allocOp);
}

// Undoes AllocContestTexts, which the opening's last step calls; both contest machines run this as
// they end.
void FreeContestTexts() {
  for (TextGroup* g : ContestGroups()) g->Run(g->freeOp);
  for (uint32_t bit : kContestBits) ClearOverlayBit(bit);
}

// The category's votes and its column on every plate.
void JudgeCategory(uint16_t category) {
  // DistributeVotes takes no category, so the phase has to be set before it is called.
  g_contestPhase = category;
  for (uint16_t slot = 0; slot < kContestSlots; ++slot) DrawVoteTable(slot, "point", g_shownCategories);
  DistributeVotes();
  // One bit a category: judging category 2 after 1 turns the mask from 1 into 3. The tables are
  // drawn with the old mask before the votes and with the new one after them.
  g_shownCategories = static_cast<uint16_t>(g_shownCategories | (1u << (category - 1)));
  for (uint16_t slot = 0; slot < kContestSlots; ++slot) DrawVoteTable(slot, "point", g_shownCategories);
}

}  // namespace

// Two rows of five plates, 16 columns apart: slot 7 is at column 32, row 200. A slot out of range
// gets the first plate's place.
PLATEPOS ContestPlate(uint16_t slot) {
  if (slot >= kContestSlots) slot = 0;
  return {static_cast<uint16_t>(16 * (slot % 5)), static_cast<uint16_t>(slot < 5 ? 0 : 200)};
}

void LineUpContestants(bool withDaughter) {
  uint8_t lineUp[kContestSlots + 1] = {};
  if (withDaughter) {
    // One place is held back from the draw, then the daughter is put in among the others at
    // random.
    DrawContestLineup(kContestSlots - 1, lineUp);
    InsertAtRandom(lineUp, kContestSlots - 1, kDaughterEntrant);
  } else {
    DrawContestLineup(kContestSlots, lineUp);
  }
  // Stays 0 when she is absent, and 0 is a real slot too, so it means something only in a contest
  // with her.
  g_contestDaughterSlot = 0;
  for (uint16_t i = 0; i < kContestSlots; ++i) {
    // Fewer distinct draws than slots leave zeros; entrant 0 stands in.
    g_contestLineUp[i] = lineUp[i];
    if (withDaughter && lineUp[i] == kDaughterEntrant) g_contestDaughterSlot = i;
  }
}

// Needs the line-up from LineUpContestants. In the loop the origin is set before the plate is
// shown, and g_opponent is read only after it; keep that order.
void SetUpContestants() {
  for (uint16_t slot = 0; slot < kContestSlots; ++slot) {
    const PLATEPOS p = ContestPlate(slot);
    g_sceneOrigin = {p.column, p.row};
    ShowNamePlate(g_contestLineUp[slot], 1);
    CopyContestValues(slot, g_opponent);
  }
}

// Call repeatedly until it returns 1. Waits and fades have steps of their own, so a call that
// comes too early returns 0 and the drawing of a finished step is not repeated.
uint32_t ShowContestOpening() {
  switch (g_run.opening) {
    case 0:
      SetFestivalPicIndex(3);
      SetWaitTicks(40);
      g_run.opening = 1;
      return 0;
    case 1:
      if (!IsWaitOver()) return 0;
      g_run.opening = 2;
      [[fallthrough]];
    case 2:
      if (!FadeOut()) return 0;
      ClearScreenBlack();
      DrawFestivalScene(25, 164, 0);
      SetWaitTicks(10);
      g_run.opening = 3;
      return 0;
    case 3:
      if (!IsWaitOver()) return 0;
      SetWaitTicks(120);
      g_run.opening = 4;
      return 0;
    case 4:
      if (!IsWaitOver()) return 0;
      g_run.opening = 5;
      [[fallthrough]];
    case 5:
      if (!FadeOut()) return 0;
      PutScreenBars();
      DrawWindowPieces();
      LoadPicKind(0, 0, 0, 0, kBackdropKind);
      ApplyBasePalette();
      SetWaitTicks(60);
      g_run.opening = 6;
      return 0;
    default:
      if (!IsWaitOver()) return 0;
      // The last step prepares the judging: text groups first, then cleared categories and bought
      // votes, and the line-up before the plates that show it.
      AllocContestTexts();
      g_shownCategories = 0;
      g_boughtVotes = 0;
      LineUpContestants(g_run.withDaughter);
      SetUpContestants();
      g_run.opening = 0;
      return 1;
  }
}

// Steps 0 to 3 are the welcome. With the daughter, steps 4 to 11 and 13 run once for each
// category; without her, step 12 judges all three. Both ways end in step 14, the results. The loop
// lets a jump to another step go on within the same call.
uint32_t RunContestJudging() {
  for (;;) {
    switch (g_run.judging) {
      case 0:
        SetFestivalPicIndex(5);
        g_run.judging = 1;
        [[fallthrough]];
      case 1:
        if (!ConfirmMenu()) return 0;
        OpenSpeakerFrame(0);
        g_run.judging = 2;
        [[fallthrough]];
      case 2:
        if (!Talk(0, WelcomeText())) return 0;
        g_run.judging = 3;
        [[fallthrough]];
      case 3:
        if (!ConfirmMenu()) return 0;
        CloseSpeakerFrame(0);
        g_run.category = 1;
        g_run.judging = g_run.withDaughter ? 4 : 12;
        continue;
      case 4:
        // Cleared for every category, so votes bought for one do not carry over to the next.
        g_boughtVotes = 0;
        g_contestPhase = g_run.category;
        OpenSpeakerFrame(0);
        DrawContestPanelA(17, 160, kCategoryPanels[g_run.category - 1]);
        SetWaitTicks(20);
        g_run.judging = 5;
        return 0;
      case 5:
        if (!IsWaitOver()) return 0;
        g_run.judging = 6;
        [[fallthrough]];
      case 6:
        if (!Talk(0, PresentationText(g_run.category))) return 0;
        g_run.judging = 7;
        [[fallthrough]];
      case 7:
        if (!SelectMenu(B5("預測名次"))) return 0;
        // The forecast's frame saves the screen in the same slot: this
        // one is closed first so that closing that one restores the plates.
        CloseSpeakerFrame(0);
        g_run.judging = 8;
        [[fallthrough]];
      case 8:
        if (!ShowContestForecast()) return 0;
        g_run.judging = 9;
        [[fallthrough]];
      case 9:
        if (!SelectMenu(B5("開始投票,秘密買票"))) return 0;
        // The step stays at 9, so the next call puts the same question again; the player has to
        // pick one of the two entries.
        if (g_menuResult == kMenuCancelled || g_menuResult > 1) return 0;  // asked again
        // Entry 0 starts the vote at once; entry 1 goes through BuyVotes first and then on to the
        // same judging step.
        g_run.judging = g_menuResult == 1 ? 10 : 11;
        continue;
      case 10:
        if (!BuyVotes()) return 0;
        g_run.judging = 11;
        [[fallthrough]];
      case 11:
        JudgeCategory(g_run.category);
        g_run.judging = 13;
        continue;
      case 12:
        // Without her: the three categories at once, nothing bought.
        g_boughtVotes = 0;
        for (uint16_t c = 1; c <= 3; ++c) JudgeCategory(c);
        g_run.judging = 14;
        continue;
      case 13:
        if (!ConfirmMenu()) return 0;
        // Leaves category at 4 after the last round; step 3 sets it back to 1 for the next
        // contest.
        if (++g_run.category <= 3) {
          g_run.judging = 4;
          continue;
        }
        g_run.judging = 14;
        [[fallthrough]];
      case 14:
        if (!ShowContestResults()) return 0;
        g_run.judging = 0;
        return 1;
      default:
        g_run.judging = 0;
        return 0;
    }
  }
}

uint32_t RunBeautyContest() {
  switch (g_run.run) {
    case 0:
      // Set before the opening runs, which reads it for the line-up; the judging reads it again to
      // choose its path.
      g_run.withDaughter = true;
      g_run.run = 1;
      [[fallthrough]];
    case 1:
      if (!ShowContestOpening()) return 0;
      g_run.run = 2;
      [[fallthrough]];
    case 2:
      if (!RunContestJudging()) return 0;
      g_run.run = 3;
      [[fallthrough]];
    default:
      // The text groups are freed only once this closing message is answered, so they last as long
      // as it is shown.
      if (!SelectMenu(B5("王國小姐選美已經結束了"))) return 0;
      FreeContestTexts();
      g_run.run = 0;
      return 1;
  }
}

// The same opening and judging with the daughter left out. There is no closing message: the texts
// are freed in the very call in which the judging ends.
uint32_t WatchBeautyContest() {
  switch (g_run.run) {
    case 0:
      g_run.withDaughter = false;
      g_run.run = 1;
      [[fallthrough]];
    case 1:
      if (!ShowContestOpening()) return 0;
      g_run.run = 2;
      [[fallthrough]];
    default:
      if (!RunContestJudging()) return 0;
      FreeContestTexts();
      g_run.run = 0;
      return 1;
  }
}
