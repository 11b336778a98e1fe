// The parts of a training day: the walk on the adventure map with its
// signposts and chests, the colouring of the night, and the encounter that
// ends each part.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/input.h"
#include "base/run_home.h"
#include "base/timer.h"
#include "gfx/palette.h"
#include "gfx/pic_kind.h"
#include "gfx/resident_sets.h"
#include "gfx/wrappers.h"
#include "platform/big5.h"
#include "scenes/month/schedule_run.h"
#include "scenes/training/adv_map.h"
#include "scenes/training/battle.h"
#include "scenes/training/training.h"
#include "scenes/training/training_state.h"
#include "scenes/training/training_texts.h"
#include "sim/data_area.h"
#include "sim/random.h"
#include "sim/row_lists.h"
#include "sim/stat_engine.h"
#include "sim/traits.h"
#include "sound/sound.h"
#include "text/boxed_fields.h"
#include "text/text_groups.h"
#include "text/text_slots.h"
#include "ui/blink_cue.h"
#include "ui/main_screen.h"
#include "ui/message_build.h"
#include "ui/message_window.h"
#include "ui/messages.h"

using msgbuild::Chain;

namespace {

// Plays one day as a day part and a night part, each a timed walk followed by a possible
// encounter. RunMushaPart reads the input, hands single steps to the map and lets RunMushaWalkStep
// act on what she met: a region, the gate, a signpost or a chest. When the time is up it rolls the
// encounter and runs the battle. The results go to g_musha, where wentHome and outcome tell the
// caller whether the trip goes on. The machines nest, so each has its own step in g_run.
constexpr uint32_t kPartTicks = 420;
// While a direction is held, a new step starts at most once in this many ticks.
constexpr uint32_t kStepTicks = 8;
constexpr uint32_t kMapLabelBit = 0x800000;
// The daughter's place on the map, in design pixels.
constexpr int32_t kHerX = 232, kHerY = 272;

// Rows are the regions 1..3, columns the day and night part.
constexpr uint16_t kRegionPercent[3][2] = {{40, 60}, {80, 90}, {80, 100}};
constexpr uint16_t kRegion1Day[] = {1, 3, 4, 6};
constexpr uint16_t kRegion1Night[] = {1, 3, 4, 5, 6};
constexpr uint16_t kRegion2Day[] = {1, 2, 3, 4, 5, 6, 9};
constexpr uint16_t kRegion2Night[] = {1, 2, 3, 4, 5, 6, 7, 9};
constexpr uint16_t kRegion3[] = {2, 3, 5, 6, 7, 8, 9, 10};
struct EnemyList {
  const uint16_t* enemies;
  uint16_t count;
};
// The counts are written by hand and must follow the length of each list. Region 3 has the same
// enemies day and night.
constexpr EnemyList kEnemyLists[3][2] = {
    {{kRegion1Day, 4}, {kRegion1Night, 5}},
    {{kRegion2Day, 7}, {kRegion2Night, 8}},
    {{kRegion3, 8}, {kRegion3, 8}},
};

// The treasures: the state word naming each one's item row, and its icon.
constexpr uint16_t kTreasureWords[kTreasures] = {41, 42, 44, 46, 47};
constexpr uint16_t kTreasureIcons[kTreasures] = {15, 16, 18, 20, 21};
// Used both to find the item row and to add it to her inventory.
constexpr uint16_t kTreasureCategory = 4;


struct Run {
  uint8_t day = 0, part = 0, walk = 0, object = 0, board = 0, encounter = 0, intro = 0;  // steps
  uint8_t sub = 0;
  uint16_t taken = 0;
  // The experience a won battle gave; nonzero makes the encounter wait for a click.
  uint16_t click = 0;
  int16_t stepDx = 0, stepDy = 0;
  // The map's answer for the step, kept because a signpost or chest needs it over many calls: the
  // code in the high word, the object's number in the low word.
  uint32_t walkResult = 0;
};
RunHome<Run> g_run{RunLayer::kGameScenes};

void StartMapColouring(bool night) {
  // The timer drives the morph to its end; left unfinished it would hold
  // every later wait on it (the result sheet on the day of fate).
  StartPaletteMorph(night ? 0 : 1, night ? 1 : 0);
  EnablePaletteMorphTick();
  MushaAll(0, 0, 0, 5, 0);
  SetEffectSlot(1, night ? 4 : 3);
}

void EnterRegion(uint16_t code) {
  // Sets register and label together; the register then chooses the encounter table and the
  // nightfall text.
  g_musha.region = code;
  SetRegionLabel(code);
}

// The cell code a redraw reports: a region she stepped into, or the gate.
void TakeRedrawCode(uint32_t result, bool gate) {
  // 0x00020000 has code 2 and enters region 2. The gate counts only if the caller asks for it, so
  // the redraw after a battle cannot send her home.
  const uint16_t code = static_cast<uint16_t>(result >> 16);
  if (code >= 1 && code <= 3) EnterRegion(code);
  else if (gate && code == 5) g_musha.wentHome = 1;
}

void OpenBoard() {
  LoadPicKind(13, 72, 28, 60, 58);
  MapLabelTexts(2);
}

void CloseBoard() {
  MapLabelTexts(3);
  ClearOverlayBit(kMapLabelBit);
}

// The board's click: the buttons let go first, then a click on the cue.
uint32_t BoardClick(uint8_t& step) {
  // She walks with the left button held, and that same press would otherwise close the board the
  // moment it opened.
  if (step == 1) {
    if (g_leftButton || g_rightButton) return 0;
    step = 2;
  }
  if (!BlinkCueStep(25, 126)) return 0;
  CloseBoard();
  step = 0;
  return 1;
}

// One walk step on the map and what it found; 1 when done.
uint32_t RunWalk() {
  // The map may need several calls for a step, so the direction was copied to stepDx and stepDy
  // and later input cannot bend it.
  if (g_run.walk == 1) {
    const uint32_t r = AdvMapOperation(kMapWalk, g_run.stepDx, g_run.stepDy);
    if (!r) return 0;
    g_run.walkResult = r;
    g_run.walk = 2;
  }
  if (!RunMushaWalkStep(g_run.walkResult)) return 0;
  g_run.walk = 0;
  return 1;
}

uint32_t RunMushaPart(bool night) {
  switch (g_run.part) {
    case 0:
      if (night) {
        g_musha.dayNight = 2;
        StartMapColouring(true);
      } else {
        // Every day starts in daylight, whatever the trip before ended in.
        g_musha.dayNight = 1;
      }
      // The long wait limits the whole part, the short one spaces the steps.
      SetLineWaitTicks(kPartTicks);
      SetWait2Ticks(kStepTicks);
      g_run.walk = 0;
      g_run.part = 1;
      [[fallthrough]];
    case 1:
      // A step under way is finished before the time is looked at, so the end of a part never cuts
      // off a step or an open board.
      if (g_run.walk) {
        if (!RunWalk()) return 0;
        // Reaching the gate ends the part at once, without an encounter.
        if (g_musha.wentHome) {
          g_run.part = 0;
          return 1;
        }
      }
      if (!IsLineWaitOver()) {
        ReadWalkInput();
        if (g_musha.moving && IsWait2Over()) {
          SetWait2Ticks(kStepTicks);
          g_run.stepDx = g_musha.dx;
          g_run.stepDy = g_musha.dy;
          g_run.walk = 1;
          // A step can finish within this very call. walk is then 0 again and the check above
          // would be skipped next time, so the gate must be tested here too.
          if (RunWalk() && g_musha.wentHome) {
            g_run.part = 0;
            return 1;
          }
        }
        return 0;
      }
      // Rolled once; the step moves on before the encounter runs, so repeated calls do not roll
      // again.
      RollMushaEncounter();
      g_run.part = 2;
      [[fallthrough]];
    case 2:
      if (!RunMushaEncounterStep()) return 0;
      // After a defeat the map's music, the night's gain and the return to daylight are all
      // skipped.
      if (g_musha.outcome == kTripGoesOn) {
        ChangeMusic(10);
        if (night) {
          MushaNightGain();
          StartMapColouring(false);
        }
      }
      g_run.part = 0;
      return 1;
    default:
      g_run.part = 0;
      return 0;
  }
}

}  // namespace

uint16_t MushaEncounterPercent(uint16_t region, uint16_t part) {
  return kRegionPercent[std::clamp<uint16_t>(region, 1, 3) - 1][std::clamp<uint16_t>(part, 1, 2) - 1];
}

const uint16_t* MushaEnemyList(uint16_t region, uint16_t part, uint16_t* count) {
  // The list returned belongs to the static table and is not the caller's to free; count may be
  // null.
  const EnemyList& l = kEnemyLists[std::clamp<uint16_t>(region, 1, 3) - 1][std::clamp<uint16_t>(part, 1, 2) - 1];
  if (count) *count = l.count;
  return l.enemies;
}

void RollMushaEncounter() {
  // Cleared first, so a part without an encounter leaves no enemy of an earlier one behind.
  g_musha.encounter = 0;
  g_musha.enemy = 0;
  g_musha.enemyRec = 0;
  g_musha.percent = MushaEncounterPercent(g_musha.region, g_musha.dayNight);
  if (RandomUpTo(100) >= g_musha.percent) return;
  uint16_t count = 0;
  const uint16_t* list = MushaEnemyList(g_musha.region, g_musha.dayNight, &count);
  // The random number counts from 1, hence the at - 1 below.
  const uint32_t at = RandomUpTo(count);
  g_musha.encounter = 1;
  g_musha.enemy = list[at - 1];
  // Enemies 1..10 are the persons 24..33: enemy 6 is person 29.
  g_musha.enemyRec = static_cast<uint16_t>(23 + g_musha.enemy);
}

uint32_t RunMushaDayAndNight() {
  switch (g_run.day) {
    case 0:
      if (!Chain(g_run.sub, {[] { return ShowMessage(B5("@武者修行")); },
                             [] { return ShowNumberWide(g_musha.dayNumber); },
                             [] { return ShowMessage(B5("日")); }}))
        return 0;
      g_run.day = 1;
      [[fallthrough]];
    case 1:
      if (!RunMushaDay()) return 0;
      // A homecoming or a defeat by day drops the night. After the night no test is needed, as the
      // caller reads the same registers.
      if (g_musha.wentHome || g_musha.outcome != kTripGoesOn) {
        g_run.day = 0;
        return 1;
      }
      g_run.day = 2;
      [[fallthrough]];
    case 2:
      if (!ShowMushaNightIntro()) return 0;
      g_run.day = 3;
      [[fallthrough]];
    case 3:
      if (!RunMushaNight()) return 0;
      g_run.day = 0;
      return 1;
    default:
      g_run.day = 0;
      return 0;
  }
}

uint32_t RunMushaDay() { return RunMushaPart(false); }
uint32_t RunMushaNight() { return RunMushaPart(true); }

uint32_t ShowMushaNightIntro() {
  if (g_run.intro == 0) {
    // Fetched once and kept in g_msgText while the message runs. Kind 2 is the last of a region's
    // three texts, index 5 for region 2.
    g_msgText = NightfallText(g_musha.region, 2);
    g_run.intro = 1;
  }
  if (!ShowMessage(g_msgText)) return 0;
  g_run.intro = 0;
  return 1;
}

uint32_t RunMushaEncounterStep() {
  switch (g_run.encounter) {
    case 0:
      // No encounter counts as a part survived.
      if (!g_musha.encounter) {
        g_musha.outcome = kTripGoesOn;
        return 1;
      }
      // Lifted for the battle, so that its stat changes show, and restored afterwards if she is
      // ill.
      EndStatRedrawSuppression();
      g_run.click = 0;
      g_run.encounter = 1;
      [[fallthrough]];
    case 1: {
      const uint32_t r =
          StartMushaEncounter(g_daughterIndex, PersonIndex(g_musha.enemyRec), &g_run.click);
      if (!r) return 0;
      // The battle's 1 and 2 are the same numbers as kTripGoesOn and kTripLost, so the result is
      // stored as it is.
      g_musha.outcome = static_cast<uint16_t>(r);
      SuppressStatRedrawIfIll();
      TakeRedrawCode(AdvMapOperation(kMapRedraw, 0, 0), false);
      if (!g_run.click) break;
      g_run.encounter = 2;
      [[fallthrough]];
    }
    case 2:
      if (!WaitPageClick()) return 0;
      break;
    default:
      break;
  }
  g_run.encounter = 0;
  return 1;
}

void ReadWalkInput() {
  int16_t mdx = 0, mdy = 0;
  if (g_leftButton) {
    const int32_t x = g_mouseX - kHerX, y = g_mouseY - kHerY;
    if (x != 0 || y != 0) {
      // The angle from her place to the mouse, brought to 0..360, with y growing downwards as the
      // direction tables expect.
      double angle = std::atan2(static_cast<double>(y), static_cast<double>(x)) * 180.0 / std::numbers::pi;
      if (angle < 0) angle += 360.0;
      static constexpr int8_t kDx[8] = {1, 1, 0, -1, -1, -1, 0, 1};
      static constexpr int8_t kDy[8] = {0, 1, 1, 1, 0, -1, -1, -1};
      // Half a sector is added so that each direction lies in the middle of its 45 degrees. 45
      // gives 67.5 / 45 = 1, right and down; 350 gives 8, which the remainder turns back to 0,
      // right.
      const int sector = static_cast<int>((angle + 22.5) / 45.0) % 8;
      mdx = kDx[sector];
      mdy = kDy[sector];
    }
  }
  g_musha.mouseDx = mdx;
  g_musha.mouseDy = mdy;
  // Bits 0 to 3 are left, right, up and down, and opposite keys cancel out. Keys 0b0110 give 1 and
  // -1, right and up. The keys win over the mouse unless they come to no direction.
  const int16_t kdx = static_cast<int16_t>(((g_dirKeys >> 1) & 1) - (g_dirKeys & 1));
  const int16_t kdy = static_cast<int16_t>(((g_dirKeys >> 3) & 1) - ((g_dirKeys >> 2) & 1));
  if (kdx || kdy) {
    g_musha.dx = kdx;
    g_musha.dy = kdy;
  } else {
    g_musha.dx = mdx;
    g_musha.dy = mdy;
  }
  g_musha.moving = (g_leftButton || (g_dirKeys & 0xF)) ? 1 : 0;
}

// Must be called with the same result until it returns 1: a signpost or chest first sets object
// and returns 0, and its board runs on the later calls.
uint32_t RunMushaWalkStep(uint32_t result) {
  const uint16_t code = static_cast<uint16_t>(result >> 16);
  const uint16_t number = static_cast<uint16_t>(result & 0xFFFF);
  switch (g_run.object) {
    case 0:
      switch (code) {
        case 1: case 2: case 3: EnterRegion(code); return 1;
        case 5: g_musha.wentHome = 1; return 1;
        case kMapSignpost:
          g_musha.found = 1;
          g_run.object = 1;
          return 0;
        case kMapChest:
          g_musha.found = 2;
          AdvMapOperation(kMapOpenChest, 0, 0);
          g_run.object = 2;
          return 0;
        default: return 1;
      }
    case 1:
      if (!ShowSignpost(number)) return 0;
      break;
    case 2: {
      const uint32_t r = OpenTreasure(number);
      if (!r) return 0;
      // A treasure she could not take has its chest closed again.
      if (r == 2) AdvMapOperation(kMapCloseChest, 0, 0);
      break;
    }
    default:
      break;
  }
  // The redraw after a board also reports the gate, unlike the one after a battle.
  TakeRedrawCode(AdvMapOperation(kMapRedraw, 0, 0), true);
  g_run.object = 0;
  return 1;
}

uint32_t ShowSignpost(uint16_t n) {
  if (g_run.board == 0) {
    OpenBoard();
    PutMapLabel(15, 84, SignpostLine(n, 0));
    const char* second = SignpostLine(n, 1);
    if (second[0]) PutMapLabel(15, 104, second);
    g_run.board = 1;
  }
  return BoardClick(g_run.board);
}

uint32_t TakeTreasure(uint16_t n) {
  if (n < 1 || n > kTreasures) return 0;
  uint16_t index = 0;
  if (!FindItemByStateWord(kTreasureWords[n - 1], kTreasureCategory, &index, nullptr)) return 0;
  // AddInventoryItem answers 0 on success, which is turned into 1 for taken.
  return AddInventoryItem(g_daughter, kTreasureCategory, index) == 0 ? 1 : 0;
}

uint32_t OpenTreasure(uint16_t n) {
  if (g_run.board == 0) {
    OpenBoard();
    DrawItemIcon(15, 87, kTreasureIcons[std::clamp<uint16_t>(n, 1, kTreasures) - 1]);
    PutMapLabel(20, 84, TreasureName(n));
    // Taken while the board is being drawn, as the second line depends on the result. It happens
    // in step 0 only, so waiting for the click cannot add the item again.
    g_run.taken = static_cast<uint16_t>(TakeTreasure(n));
    PutMapLabel(15, 104, g_run.taken ? B5("到手了。") : B5("已經沒辦法帶了。"));
    g_run.board = 1;
  }
  if (!BoardClick(g_run.board)) return 0;
  // Both answers are nonzero, because 0 means that the board is still open.
  return g_run.taken ? 1 : 2;
}

void MushaNightGain() {
  // The reputation gained for a night equals the region's number, so a night in region 3 gives 3.
  AddReputation(g_daughter, g_musha.region, nullptr, nullptr);
  TrainingDayGain(g_daughter);
}
