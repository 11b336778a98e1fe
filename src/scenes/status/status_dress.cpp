// The status menu's change of dress, with the extended menu's music room.
#include <cstdio>

#include "base/run_home.h"
#include "platform/big5.h"
#include "scenes/month/game_cycle.h"
#include "scenes/month/month_end.h"
#include "scenes/status/status_menu.h"
#include "sim/data_area.h"
#include "sim/stat_engine.h"
#include "sound/sound.h"
#include "text/text_helpers.h"
#include "ui/layouts.h"
#include "ui/menus.h"
#include "ui/messages.h"
#include "ui/status_cards.h"
#include "ui/windows.h"

namespace {

// dressStep belongs to ChangeDress and wearStep to WearDress, which runs inside step 4 of the
// former. dressChoice keeps the menu answer, because g_menuResult may be overwritten by the music
// room's own menu.
struct Run {
  uint32_t dressStep = 0;
  uint16_t dressChoice = 0;
  uint32_t wearStep = 0;
};
RunHome<Run> g_run{RunLayer::kGameScenes};

// Titles of the fifteen pieces, as the music room lists them: each piece by
// the scene that plays it, in the words the game shows for that scene. No
// scene plays piece 4; it is the town's.
const char* MusicRoomItems() {
  static const char* items = B5(
      "離開,01 序曲,02 新的生活,03 我們的家,04 城鎮,05 陰霾的日子,06 王城,07 課程,08 打工,"
      "09 渡假,10 武者修行,11 收穫祭,12 武鬥會,13 王國小姐選美會,14 戰鬥,15 結局,音樂淡出");
  return items;
}

// Leaving: she will not go out undressed, so the menu is asked again.
constexpr uint32_t kStepLeave = 20;
constexpr uint32_t kStepRefuse = 21;

}  // namespace

// Changes the daughter's outfit, or says that she already wears it. Step 0 branches: steps 1 to 3
// show the three parts of the refusal, steps 4 and 5 the change. Call it with the same dress until
// it answers 1.
uint32_t WearDress(uint16_t dress) {
  switch (g_run.wearStep) {
    case 0:
      g_msgPerson = g_daughter;
      if (RecWord(g_daughter, kRecOutfit) == dress) {
        g_run.wearStep = 1;
        return 0;
      }
      g_run.wearStep = 4;
      return 0;
    case 1:
      if (!ShowMessage(B5("@已經是"))) return 0;
      g_run.wearStep = 2;
      return 0;
    case 2:
      if (!ShowNextListText()) return 0;
      g_run.wearStep = 3;
      return 0;
    case 3:
      if (!ShowSysMenuText()) return 0;
      g_run.wearStep = 0;
      return 1;
    case 4:
      if (!ShowMessage(B5("@換裝中。"))) return 0;
      // The outfit is kept in two places, and both are set before the figure is redrawn.
      g_daughterOutfit = dress;
      SetRecWord(g_daughter, kRecOutfit, dress);
      UpdateFigurePanel();
      g_run.wearStep = 5;
      return 0;
    default:
      if (!ShowMessage(B5("@換好裝了。"))) return 0;
      g_run.wearStep = 0;
      return 1;
  }
}

// Answers 1 when the player leaves or cancels. Picking a piece or the fade-out answers 0, so the
// list comes up again and several pieces can be heard in one visit.
uint32_t RunMusicRoom() {
  if (!SelectMenu(MusicRoomItems())) return 0;
  const uint16_t choice = g_menuResult;
  if (choice == kMenuCancelled || choice == 0) {
    ChangeMusic(1002);
    return 1;
  }
  if (choice == 16) {
    FadeOutMusic();
    return 0;
  }
  PlayMusicIfOn(choice, 1);
  g_curMusic = choice;
  return 0;
}

uint32_t ChangeDress() {
  switch (g_run.dressStep) {
    case 0:
      if (!ShowMessage(B5("@換裝"))) return 0;
      g_run.dressStep = 1;
      return 0;
    case 1:
      if (!ShowMessage(B5("@同意"))) return 0;
      // Command 1 opens the longer menu, anything else the short one. In both, entries 0 to 3 are
      // the dresses and 4 leaves, so step 4 serves either.
      g_run.dressStep = KeyToMenuCommand() == 1 ? 2 : 3;
      return 0;
    case 2:
      if (!SelectMenu(B5("春　　服,夏　　服,秋　　服,冬　　服,離　　開,音　　樂,收 穫 祭,結局字幕,"
                         "切換音效,提領現金")))
        return 0;
      g_run.dressChoice = g_menuResult;
      g_run.dressStep = 4;
      return 0;
    case 3:
      if (!SelectMenu(B5("春服,夏服,秋服,冬服,離開"))) return 0;
      g_run.dressChoice = g_menuResult;
      g_run.dressStep = 4;
      return 0;
    case 4:
      switch (g_run.dressChoice) {
        case 0: case 1: case 2: case 3:
          // Outfits count from 1, since 0 in the record means undressed: entry 2, the autumn
          // dress, is outfit 3.
          if (!WearDress(static_cast<uint16_t>(g_run.dressChoice + 1))) return 0;
          g_run.dressStep = 1;
          return 0;
        case 5:
          if (!RunMusicRoom()) return 0;
          PlayHomeMusic();
          g_run.dressStep = 1;
          return 0;
        case 6:
          // The step stays at 4 and the answer is 0. RunStatusMenu sees the changed g_flowCommand
          // and resets the steps.
          g_flowCommand = '1';
          return 0;
        case 7:
          g_flowCommand = '2';
          return 0;
        case 8:
          g_noSound ^= 1;
          break;
        case 9:
          AddThousandGold();
          // The card is left open here; RunStatusMenu closes it after the next choice in its menu.
          OpenStandardWindow(kWinStatus);
          g_cardIndex = g_daughterIndex.value();
          OpenEquipLayout();
          break;
        default:
          break;
      }
      g_run.dressStep = kStepLeave;
      [[fallthrough]];
    case kStepLeave:
      // Leaving, a cancel, the sound switch and the money all end here. With outfit 0 she refuses,
      // and the question is put again from step 1.
      if (RecWord(g_daughter, kRecOutfit) != 0) {
        g_run.dressStep = 0;
        return 1;
      }
      g_run.dressStep = kStepRefuse;
      [[fallthrough]];
    default:
      if (!ShowMessage(B5("@不要！不穿衣服怎能出門！"))) return 0;
      g_run.dressStep = 1;
      return 0;
  }
}

void ResetDressSteps() { g_run = Run{}; }
