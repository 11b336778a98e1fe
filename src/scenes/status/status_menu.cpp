/*
 * Runs the status menu: equipping, using items, changing dress, saving and loading. RunStatusMenu
 * is called repeatedly, and its step picks the command that is carried on until it reports that it
 * is done. The item commands set g_equipSlot, let ListSlotItems build the candidate list for it,
 * and then use the menu answer as an index into the g_cand arrays. So the slot must be set before
 * listing, and the list must stay unchanged until the choice has been handled. Steps are kept in
 * g_run, and ResetStatusMenuSteps clears them together with those of the dress menu.
 */
#include "scenes/status/status_menu.h"

#include "base/run_home.h"
#include "gfx/girl_picture.h"
#include "platform/big5.h"
#include "scenes/month/game_cycle.h"
#include "scenes/status/save_load.h"
#include "scenes/town/shop.h"
#include "sim/data_area.h"
#include "sim/records.h"
#include "sim/row_lists.h"
#include "sim/stat_engine.h"
#include "sound/sound.h"
#include "text/text_groups.h"
#include "ui/layouts.h"
#include "ui/main_screen.h"
#include "ui/menus.h"
#include "ui/message_window.h"
#include "ui/messages.h"
#include "ui/stat_list.h"
#include "ui/status_cards.h"
#include "ui/windows.h"

namespace {

struct Run {
  uint8_t voicePlayed = 0;
  uint32_t statusStep = 0;
  // One step for each of the weapon, helmet and armour commands, indexed by slot.
  uint32_t equipCommandStep[3] = {};
  uint32_t equipSlotStep = 0;
  uint32_t listStep = 0;
  uint32_t useItemStep = 0;
  uint32_t battleItemStep = 0;
  uint32_t saveEntryStep = 0;
  uint32_t loadEntryStep = 0;
  uint16_t equipWindowOpen = 0;
};
RunHome<Run> g_run{RunLayer::kGameScenes};

// What the menu left of a game, which a new game's start keeps.
struct KeptRun {
  // 0 weapon, 1 helmet, 2 armour; 4 is the category of the items to be used.
  uint16_t equipSlot = 0;
  uint16_t removeEntry = 0;
};
RunHome<KeptRun> g_keptRun{RunLayer::kScenes};

void OpenDaughterCard() {
  OpenStandardWindow(kWinStatus);
  RefreshDerivedValues(g_daughter);
  g_cardIndex = g_daughterIndex.value();
  OpenEquipLayout();
}

// The empty-list reply: her voice once, the one-entry answer, the voice
// released.
uint32_t SayNothingToChoose(uint32_t childVoice, uint32_t grownVoice) {
  // This is called again until the reply is answered, so the flag keeps the voice from starting
  // anew on each call. It is cleared at the end for the next empty list.
  if (!g_voicePlayed) {
    PlayVoice(IsGirlGrown() ? grownVoice : childVoice);
    g_voicePlayed = 1;
  }
  if (!ReplyNothingLeft()) return 0;
  PlayVoice(0);
  g_voicePlayed = 0;
  return 1;
}

// Takes off what the slot holds and, for an item, puts the chosen one on.
void HandleEquipChoice(uint16_t choice) {
  if (choice == g_removeEntry) {
    UnequipItem(g_daughter, g_equipSlot, g_itemRowTable, 0, g_statRows, g_paramRows);
  } else {
    // The old item comes off before the new one goes on, so the slot does not count two items at
    // once.
    UnequipItem(g_daughter, g_equipSlot, g_itemRowTable, 1, g_statRows, g_paramRows);
    EquipItem(g_daughter, g_equipSlot, g_candIndex[choice], g_candRow[choice], g_statRows, g_paramRows);
  }
  RedrawEquipPanel();
}

void ReleaseItemPageTexts() {
  ItemCellTexts(40);
  ItemNumberTexts(40);
}

// The leave entry comes right after the remove entry, so whatever is greater than g_removeEntry
// leaves.
bool LeavesEquipMenu(uint16_t choice) { return choice == kMenuCancelled || choice > g_removeEntry; }

// Shows the heading once and then runs the equip page for the slot. The slot must be 0 to 2, as it
// indexes both the headings and the steps.
uint32_t EquipCommand(uint16_t slot) {
  static const char* const kHeads[3] = {B5("@武器"), B5("@頭盔"), B5("@鎧甲")};
  uint32_t& step = g_run.equipCommandStep[slot];
  if (step == 0) {
    if (!ShowMessage(kHeads[slot])) return 0;
    // Set before RunEquipSlot, which lists the items of this slot.
    g_equipSlot = slot;
    step = 1;
  }
  if (!RunEquipSlot()) return 0;
  step = 0;
  return 1;
}

// The step is passed by reference, so saving and loading each keep their own place. Answers 0
// while running, 1 when done without a load, and 2 when a game was loaded.
uint32_t SaveOrLoadEntry(uint32_t& step, const char* text, uint16_t mode) {
  switch (step) {
    case 0:
      ClearMessageWindow();
      step = 1;
      [[fallthrough]];
    case 1:
      if (!ShowMessage(text)) return 0;
      // RunSaveLoadWindow reads this mode on each of its calls, so it is set before the first one.
      g_saveLoadMode = mode;
      step = 2;
      return 0;
    default: {
      const uint32_t r = RunMenuSaveLoad();
      if (r == 0) return 0;
      step = 0;
      return r;
    }
  }
}

}  // namespace

uint16_t& g_equipSlot = g_keptRun.equipSlot;
uint16_t& g_removeEntry = g_keptRun.removeEntry;
uint8_t& g_voicePlayed = g_run.voicePlayed;

uint32_t ListSlotItems() {
  if (g_run.listStep == 0) {
    if (!ShowMessage(B5("是，"))) return 0;
    g_run.listStep = 1;
  }
  // Order matters: the candidates for g_equipSlot are collected first, then their table rows are
  // looked up, and then the rows are shown.
  ListCarriedItemsOfCategory(g_daughter, g_equipSlot);
  ResolveCandidateRows();
  ShowCarriedRows();
  g_run.listStep = 0;
  return 1;
}

uint32_t RunEquipSlot() {
  switch (g_run.equipSlotStep) {
    case 0:
      OpenStandardWindow(kWinItemPage);
      OpenStandardWindow(kWinShop);
      g_run.equipSlotStep = 1;
      [[fallthrough]];
    case 1:
      if (!ListSlotItems()) return 0;
      // An empty list goes to the spoken reply, since there would be nothing to put in a menu.
      g_run.equipSlotStep = g_candCount == 0 ? 2 : 3;
      return 0;
    case 2:
      if (!SayNothingToChoose(8, 9)) return 0;
      // The windows would otherwise stay over the main screen.
      CloseStandardWindow(kWinShop);
      CloseStandardWindow(kWinItemPage);
      g_run.equipSlotStep = 0;
      return 1;
    case 3:
      if (!ShowMessage(B5("@想要裝備那一項？"))) return 0;
      ScanCandidateList(0);
      AddMenuItem(GetStateText(86));
      AddMenuItem(B5("離開"));
      // The candidates take entries 0 to g_candCount - 1, so the remove entry added after them has
      // the index g_candCount and the leave entry the one after that.
      g_removeEntry = g_candCount;
      g_run.equipSlotStep = 4;
      return 0;
    case 4:
      if (!RunMenu()) return 0;
      // Closed before the answer is looked at, so leaving and choosing both take the list windows
      // down.
      CloseStandardWindow(kWinShop);
      CloseStandardWindow(kWinItemPage);
      if (LeavesEquipMenu(g_menuResult)) {
        g_run.equipSlotStep = 7;
        return 0;
      }
      OpenStandardWindow(kWinItemUse);
      g_run.equipWindowOpen = 1;
      OpenLayout(7, g_daughterIndex);
      g_statRow = 0;
      HandleEquipChoice(g_menuResult);
      g_run.equipSlotStep = 6;
      return 0;
    // The same menu goes on after a choice, so the player can try one item after another against
    // the panel. The candidate list is not rebuilt in between, and the indices stay valid.
    case 6:
      if (!RunMenu()) return 0;
      if (LeavesEquipMenu(g_menuResult)) {
        g_run.equipSlotStep = 7;
        return 0;
      }
      HandleEquipChoice(g_menuResult);
      return 0;
    default:
      // Step 7 can come straight from the first menu, before the item-use window was opened; the
      // flag tells the two cases apart.
      if (g_run.equipWindowOpen) CloseStandardWindow(kWinItemUse);
      g_run.equipWindowOpen = 0;
      g_run.equipSlotStep = 0;
      return 1;
  }
}

uint32_t UseItem() {
  switch (g_run.useItemStep) {
    case 0:
      if (!ShowMessage(B5("@道具"))) return 0;
      OpenStandardWindow(kWinItemPage);
      OpenStandardWindow(kWinShop);
      // ListSlotItems reads this, so it has to be set before step 1.
      g_equipSlot = 4;
      g_run.useItemStep = 1;
      [[fallthrough]];
    case 1:
      if (!ListSlotItems()) return 0;
      g_run.useItemStep = g_candCount == 0 ? 2 : 3;
      return 0;
    case 2:
      if (!SayNothingToChoose(10, 11)) return 0;
      CloseStandardWindow(kWinShop);
      CloseStandardWindow(kWinItemPage);
      g_run.useItemStep = 0;
      return 1;
    case 3:
      if (!ShowMessage(B5("@要使用那一項呢？"))) return 0;
      ScanCandidateList(0);
      g_run.useItemStep = 4;
      return 0;
    default: {
      if (!RunMenu()) return 0;
      CloseStandardWindow(kWinShop);
      CloseStandardWindow(kWinItemPage);
      g_run.useItemStep = 0;
      const uint16_t i = g_menuResult;
      // There is no remove entry in this menu. A cancel or an index past the candidates ends the
      // command with nothing used.
      if (i == kMenuCancelled || i >= g_candCount) return 1;
      OpenStandardWindow(kWinStatus);
      OpenEquipLayout();
      ApplyItemEffect(g_daughter, g_statRows, g_paramRows, g_candRow[i]);
      // One item is used per visit. The command ends here, and the next visit builds a new list,
      // so positions from before the removal are not used again.
      RemoveInventoryItem(g_daughter, g_candPosition[i]);
      return 1;
    }
  }
}

// Works like UseItem but on the two status windows: the empty list gets no voice, the page's texts
// are released before the windows close, and no daughter card is opened afterwards.
uint32_t UseBattleItemPage() {
  switch (g_run.battleItemStep) {
    case 0:
      if (!ShowMessage(B5("@道具"))) return 0;
      OpenStandardWindow(kWinStatusLower);
      OpenStandardWindow(kWinStatusPage);
      g_equipSlot = 4;
      g_run.battleItemStep = 1;
      [[fallthrough]];
    case 1:
      if (!ListSlotItems()) return 0;
      g_run.battleItemStep = g_candCount == 0 ? 2 : 3;
      return 0;
    case 2:
      if (!ReplyNothingLeft()) return 0;
      ReleaseItemPageTexts();
      CloseStandardWindow(kWinStatusPage);
      CloseStandardWindow(kWinStatusLower);
      g_run.battleItemStep = 0;
      return 1;
    case 3:
      if (!ShowMessage(B5("@隨便使用哪一個都行嗎？"))) return 0;
      ScanCandidateList(0);
      g_run.battleItemStep = 4;
      return 0;
    default: {
      if (!RunMenu()) return 0;
      ReleaseItemPageTexts();
      CloseStandardWindow(kWinStatusPage);
      CloseStandardWindow(kWinStatusLower);
      g_run.battleItemStep = 0;
      const uint16_t i = g_menuResult;
      if (i == kMenuCancelled || i >= g_candCount) return 1;
      ApplyItemEffect(g_daughter, g_statRows, g_paramRows, g_candRow[i]);
      RemoveInventoryItem(g_daughter, g_candPosition[i]);
      return 1;
    }
  }
}

// Mode 2 saves because RunSaveLoadWindow takes just mode 1 for a load.
uint32_t SaveEntry() { return SaveOrLoadEntry(g_run.saveEntryStep, B5("存檔中"), 2); }
uint32_t LoadEntry() { return SaveOrLoadEntry(g_run.loadEntryStep, B5("讀檔中"), 1); }

// Answers 0 while running, 1 when the player leaves, and 2 when a game was loaded. A finished
// command goes back to step 2, so the menu returns without the opening message.
uint32_t RunStatusMenu() {
  switch (g_run.statusStep) {
    case 0:
      ClearMessageWindow();
      g_run.statusStep = 1;
      [[fallthrough]];
    case 1:
      if (!ShowMessage(B5("嗯，這孩子現在的狀況‥‥"))) return 0;
      OpenDaughterCard();
      g_run.statusStep = 2;
      return 0;
    case 2:
      if (!SelectMenu(B5("武器裝備,頭盔裝備,鎧甲裝備,使用道具,換　　裝,存　　檔,讀　　檔,離　　開")))
        return 0;
      CloseStandardWindow(kWinStatus);
      // Entries 0 to 6 map to steps 3 to 9: entry 4, the change of dress, gives step 7. Entry 7
      // leaves through step 10, which the default case handles.
      g_run.statusStep = g_menuResult <= 6 ? 3 + g_menuResult : 10;
      return 0;
    case 3:
    case 4:
    case 5:
      if (EquipCommand(static_cast<uint16_t>(g_run.statusStep - 3))) g_run.statusStep = 2;
      return 0;
    case 6:
      if (UseItem()) g_run.statusStep = 2;
      return 0;
    case 7:
      if (ChangeDress()) {
        g_run.statusStep = 2;
      } else if (g_flowCommand != '0') {
        // The flow leaves for the festival or the ending viewer: the next
        // visit starts afresh instead of obeying the old choice again.
        ResetDressSteps();
        g_run.statusStep = 0;
      }
      return 0;
    case 8:
      if (SaveEntry()) g_run.statusStep = 2;
      return 0;
    case 9: {
      const uint32_t r = LoadEntry();
      if (r == 0) return 0;
      // After a load the step goes back to 0, so the loaded game's first visit begins with the
      // opening message. A cancelled or refused load gives 1 and returns to the menu.
      if (r == 2) {
        g_run.statusStep = 0;
        return 2;
      }
      g_run.statusStep = 2;
      return 0;
    }
    default:
      ClearMessageWindow();
      g_run.statusStep = 0;
      return 1;
  }
}

// Puts this menu and the dress menu back to their first steps. The values in g_keptRun are left as
// they are.
void ResetStatusMenuSteps() {
  g_run = Run{};
  ResetDressSteps();
}
