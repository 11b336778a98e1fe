/*
 * Runs the top-level flow as a state machine. Each RunFrame call takes the flow command and the
 * sound key, then StepState does one step of the current state through the function table
 * g_frameCallees. A step that has not finished leaves g_frameState alone and is called again in
 * the next frame. States 0 to 6 go from setup through title, prologue and main screen to the game
 * cycle, then back to the title; 12 to 15 are the ending viewer.
 */
#include "app/frame.h"

#include <cstring>

#include "app/app_globals.h"
#include "app/main_frame.h"
#include "app/work_setup.h"
#include "base/input.h"
#include "base/pump.h"
#include "base/run_home.h"
#include "base/surfaces.h"
#include "base/timer.h"
#include "base/work_memory.h"
#include "gfx/girl_picture.h"
#include "gfx/palette.h"
#include "gfx/pic_kind.h"
#include "gfx/planes.h"
#include "gfx/resident_sets.h"
#include "gfx/screen_fades.h"
#include "platform/big5.h"
#include "platform/host.h"
#include "scenes/month/game_cycle.h"
#include "scenes/start/prologue.h"
#include "scenes/start/title.h"
#include "scenes/status/save_load.h"
#include "sim/data_area.h"
#include "sim/random.h"
#include "sound/sound.h"
#include "text/text_groups.h"
#include "ui/ending_text.h"
#include "ui/main_screen.h"
#include "ui/menus.h"
#include "ui/name_entry.h"

namespace {

// State 0 is the setup state, so a fresh record begins with InitGame.
struct Run {
  uint32_t frameState = 0;
  CMainFrame* mainHwnd = nullptr;
  uint8_t endingSingle = 0;
};
RunHome<Run> g_run{RunLayer::kApp};

}  // namespace

uint32_t& g_frameState = g_run.frameState;
CMainFrame*& g_mainHwnd = g_run.mainHwnd;
uint8_t& g_endingSingle = g_run.endingSingle;

FrameCallees DefaultFrameCallees() {
  // The order must match the fields of FrameCallees: several entries share a signature, so a
  // swapped pair would still compile.
  return {RunTitle,  RunPrologue,  BuildMainScreen, RunGameCycle, SelectMenu,
          RunEndingText, FadeOutScreen, FadeInScreen, GirlClothAll, MushaAll,
          EndPicAll, DimPictureBox, LoadPicKind};
}
FrameCallees g_frameCallees = DefaultFrameCallees();

const char* EndingStartMenu() { return B5("單一職業選擇,職業連續展示"); }
// Entries stand in tier order, because state 13 takes the picked index plus one as the tier.
const char* EndingTierMenu() { return B5("特別職業,特級職業,上級職業,中級職業,下級職業"); }

// Each tier's endings in ending order, by the titles of our ending texts.
const char* EndingMenu(uint16_t tier) {
  switch (tier) {
    case 1: return B5("女王,王妃");
    case 2: return B5("騎士團長,將軍,宮廷學者,宮廷魔法師,貴族夫人,名伶,修道院長");
    case 3: return B5("騎士,傭兵隊長,學者,魔法師,宮廷女官,歌手,修女");
    case 4: return B5("農場主人,賞金獵人,村裡的老師,占卜師,禮儀老師,舞孃,護士");
    // Seven endings and a way back: the eighth entry gives result 7, which state 14 treats as a
    // cancel.
    default: return B5("農婦,伐木工,書記,江湖術士,女僕,酒館女侍,家庭主婦,返回");
  }
}

namespace {

const FrameCallees& C() { return g_frameCallees; }

// State 5: the first set effect slot runs; nonzero while it still runs.
bool StepEffects() {
  // The order is a priority. Slots after the first set one are not looked at in this frame, and
  // once that effect reports 0 the game cycle runs in the same frame.
  static const uint8_t kOrder[] = {8, 7, 2, 3, 4, 5, 6};
  for (uint8_t slot : kOrder) {
    if (!GetEffectSlot(slot)) continue;
    uint32_t running = 0;
    switch (slot) {
      case 8: running = C().fadeOutScreen(1); break;
      case 7: running = C().fadeInScreen(1); break;
      case 2: running = C().girlClothAll(0, 3, 0); break;
      case 3: running = C().mushaAll(0, 0, 0, 6, 0); break;
      case 4: running = C().mushaAll(0, 0, 0, 7, 0); break;
      case 5: running = C().endPicAll(0, 0, 0, 800, 600, 2); break;
      case 6: running = C().dimPictureBox(); break;
    }
    return running != 0;
  }
  return false;
}


// No usable new-game data: the loader has said why; the game ends cleanly
// instead of running on tables it never found.
void EndWithoutGameData() {
  g_exitStatus = 1;
  // State 0 and RunFrame test this flag, so no later step of the flow runs.
  g_quitting = 1;
  StopFrameTimer();
  plat::GetHost().PostQuit();
}

// First index of each tier, less one.
uint16_t TierBase(uint16_t tier) {
  // Running totals of the tier sizes 2, 7, 7, 7 and 7; entry 0 only fills the place of a tier that
  // does not exist.
  static const uint16_t kBase[] = {0, 0, 2, 9, 16, 23};
  return tier <= 5 ? kBase[tier] : 0;
}

// The ending viewer's pictures reveal as in the game: while effect slot 5
// is set its step runs and the viewer waits.
bool StepEndingPicture() {
  return GetEffectSlot(5) && C().endPicAll(0, 0, 0, 800, 600, 2) != 0;
}

void StepState() {
  if (g_frameState >= 12 && g_frameState <= 15 && StepEndingPicture()) return;
  switch (g_frameState) {
    case 0:
      InitGame();
      // After a failed load the state stays 0 and no text groups are allocated.
      if (g_quitting) return;
      g_frameState = 1;
      AllocFrameTextGroups();
      if (g_screen) FillRect(g_screen->pixels[kSurfSprite], TempRect(0, 0, 0, 0), 0, 255, 0);
      break;
    case 1: {
      // While the fade in slot 8 still runs, the title is not stepped.
      if (GetEffectSlot(8) && C().fadeOutScreen(1)) return;
      uint32_t r = C().runTitle();
      if (r == 0) return;
      // Result 2 passes over the prologue; for other nonzero results g_skipSetup does the same,
      // once, as it is cleared here.
      if (r == 2) {
        g_frameState = 3;
      } else if (g_skipSetup) {
        g_skipSetup = 0;
        g_frameState = 3;
      } else {
        g_frameState = 2;
      }
      break;
    }
    case 2:
      if (GetEffectSlot(0)) {
        C().loadPicKind(4, 0, 0, 0, 97);
      } else if (GetEffectSlot(1)) {
        C().loadPicKind(2, 0, 0, 0, 22);
      }
      if (C().runPrologue()) g_frameState = 3;
      break;
    case 3:
      // Done once on entry: state 4 may take many frames to build the screen and must not reset
      // the plane sets each time.
      ResetPlaneSets();
      g_frameState = 4;
      [[fallthrough]];
    case 4:
      if (C().buildMainScreen()) g_frameState = 5;
      break;
    case 5:
      if (StepEffects()) return;
      if (C().runGameCycle()) g_frameState = 6;
      break;
    case 6:
      if (!g_leftButton && !g_rightButton) return;
      StaffRollTexts(71);
      C().fadeOutScreen(3);
      FadeOutMusic();
      // The next game starts from fresh new-game data, loaded before the title can run again.
      if (LoadNewGameData() != 0) {
        EndWithoutGameData();
        return;
      }
      g_gameLoaded = 0;
      StartFrameTimer();  // the ending ran on the 20 ms tick
      g_frameState = 1;
      break;
    case 12:
      if (!C().selectMenu(EndingStartMenu())) return;
      NarrationTexts(5);
      // A cancelled menu keeps the state, so the menu is asked again in the next frame.
      if (g_menuResult == 0xFFFF) return;
      // The series starts at the last ending, 30 in tier 5, and counts down; a single choice
      // overwrites both values in states 13 and 14.
      g_endingTier = 5;
      g_endingIndex = 30;
      g_endingSingle = g_menuResult == 0 ? 1 : 0;
      g_frameState = g_menuResult == 0 ? 13 : 15;
      break;
    case 13:
      if (!C().selectMenu(EndingTierMenu())) return;
      if (g_menuResult == 0xFFFF || g_menuResult > 4) return;
      g_endingTier = static_cast<uint16_t>(g_menuResult + 1);
      g_frameState = 14;
      break;
    case 14: {
      if (!C().selectMenu(EndingMenu(g_endingTier))) return;
      uint16_t count = g_endingTier == 1 ? 2 : 7;
      if (g_menuResult == 0xFFFF || g_menuResult >= count) {
        g_frameState = 13;  // cancelled, or "返回" of the last tier
        break;
      }
      // Endings are numbered from 1 across the tiers: the third entry of tier 3 has result 2, so 2
      // + 1 + 9 = 12.
      g_endingIndex = static_cast<uint16_t>(g_menuResult + 1 + TierBase(g_endingTier));
      g_frameState = 15;
      break;
    }
    case 15:
      if (!C().runEndingText(1)) return;
      StartFrameTimer();
      ClearScreenBlack();
      ResetPlaneSets();
      if (g_endingSingle) {
        g_frameState = 13;
        break;
      }
      --g_endingIndex;
      // Each case is the last ending of the next tier up: going from 24 to 23 leaves tier 5 for
      // tier 4.
      switch (g_endingIndex) {
        case 23: g_endingTier = 4; break;
        case 16: g_endingTier = 3; break;
        case 9: g_endingTier = 2; break;
        case 2: g_endingTier = 1; break;
        default: break;
      }
      // StepState has no case for 16, so the finished series does nothing more until the state is
      // set anew.
      if (g_endingIndex == 0) g_frameState = 16;
      break;
    default:
      break;
  }
}

}  // namespace

void AllocFrameTextGroups() {
  MenuItemTexts(20);
  StatusCardTexts(6);
  ParamValueTexts(5);
  StatSubValueTexts(16);
  ParamNumberTexts(16);
  ParamLabelTexts(3);
  ParamTitleText(1);
  StatValueTexts(16);
  MainWindowTexts(7);
}

void RunFrame(CMainFrame* frame) {
  g_mainHwnd = frame;
  if (g_quitting) return;
  RECT dirty;
  AddDirtyRect(&dirty, TempRect(0, 0, 0, 0));
  UpdateMusicFade();
  // The command is used up here, so the viewer is entered once, from whatever state was current.
  if (g_flowCommand == '2') {
    g_flowCommand = '0';
    g_frameState = 12;
  }
  if (g_ctrlDown == 1 && g_vDown == 1) {
    // Both flags are cleared so that a held Ctrl+V toggles once and not in every frame.
    g_ctrlDown = 0;
    g_vDown = 0;
    g_noSound ^= 1;
    SetVoiceOn(g_noSound);
  }
  // Copied after the flow command and before the step, so the comparison below sees only what
  // StepState changed.
  const uint32_t state = g_frameState;
  uint8_t slots[sizeof g_effectSlots];
  std::memcpy(slots, g_effectSlots, sizeof slots);
  StepState();
  // A new state or an effect that started or ended goes on in the next
  // frame without waiting for a tick.
  if (g_frameState != state || std::memcmp(slots, g_effectSlots, sizeof slots) != 0) NoteFrameMoved();
  if (g_quitting) return;
  AddDirtyRect(&dirty, nullptr);
  InvalidateMainRect(dirty);
}

void InitGame() {
  g_screen = new CScreenSurfaces();
  g_screen->Clear();
  RandomReset();
  ClearPlanes();
  ApplyBasePalette();
  // The menu sinks, palette hooks and frame timer are set up only once the data has loaded.
  if (LoadNewGameData() != 0) {
    EndWithoutGameData();
    return;
  }
  ResetMenuPosition();
  InstallPaletteHooks();
  SetMenuItemList(&MenuItemListSink());
  SetStoryLineSink(&StoryLinePrinter());
  StartFrameTimer();
}
