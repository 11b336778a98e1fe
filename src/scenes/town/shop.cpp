// The town shop: a word with the shopkeeper, buying by category, looking
// at what she carries and selling it.
#include "scenes/town/shop.h"

#include "base/run_home.h"
#include "platform/big5.h"
#include "scenes/scene_steps.h"
#include "scenes/town/shop_voices.h"
#include "sim/data_area.h"
#include "sim/row_lists.h"
#include "sim/stat_engine.h"
#include "sound/sound.h"
#include "ui/item_pages.h"
#include "ui/layouts.h"
#include "ui/main_screen.h"
#include "ui/menus.h"
#include "ui/message_window.h"
#include "ui/messages.h"
#include "ui/portraits.h"
#include "ui/status_cards.h"
#include "ui/windows.h"

namespace {

// The numbers skip 3, so they are not fit as indexes into a table of four.
enum : uint16_t { kWeapons = 0, kHelmets = 1, kArmour = 2, kItems = 4 };

// One step per machine, as the machines nest: RunShop calls a category, which calls the buying
// loop, which calls the detail dialogue. lineStep is shared by all spoken lines, so one line must
// finish before another starts.
struct Run {
  uint32_t shopStep = 0;
  uint32_t categoryStep = 0;
  uint32_t buyStep = 0;
  uint32_t detailStep = 0;
  uint32_t carriedStep = 0;
  uint32_t sellStep = 0;
  uint32_t lineStep = 0;
  uint16_t shopCategory = 0;
  uint16_t menuPos = 0;
  uint16_t itemRow = 0;
  // A flag and not an amount: 1 once the price of the item in hand has been told.
  uint16_t priceAsked = 0;
  uint16_t salePrice = 0;
  uint16_t soldSomething = 0;
  uint16_t menuChoice = 0;
  // BuyItem's result, kept because the answering line can take several calls: 0 gives the thanks,
  // 1 the line about too little money, anything else the line about carrying.
  uint32_t buyResult = 0;
  bool carriedRowsShown = false;
};
RunHome<Run> g_run{RunLayer::kGameScenes};

void OpenShopWindows() {
  OpenStandardWindow(kWinItemPage);
  OpenStandardWindow(kWinShop);
}
// Closes in the reverse order of opening.
void CloseShopWindows() {
  CloseStandardWindow(kWinShop);
  CloseStandardWindow(kWinItemPage);
}

// A line with its voice: started, printed, released.
uint32_t Voiced(uint16_t voice, const char* text) {
  return scene::Chain(g_run.lineStep, {scene::Do([voice] {
                                     if (voice) PlayVoice(voice);
                                   }),
                                   [text] { return ShowMessageWait(text); }, scene::Do([] { PlayVoice(0); })});
}

// The same with the message hold on around it.
uint32_t HeldVoiced(uint16_t voice, const char* text) {
  // The hold is set while the line is at its first step and stays on across the calls that return
  // 0; it is taken off when the line is done.
  if (g_run.lineStep == 0) SetMessageHold(1);
  if (!Voiced(voice, text)) return 0;
  SetMessageHold(0);
  return 1;
}

// A menu over the candidates; a list with no rows answers as a cancel, as
// a menu without items would never return.
uint32_t RunCandidateMenu() {
  if (g_candCount == 0) {
    g_menuResult = kMenuCancelled;
    return 1;
  }
  return RunMenu();
}

// The first word of a record leads to its name. Row 0 stands for no record and gives an empty
// name.
const char* ItemName(uint16_t row) { return row ? AreaText(Peek16(row)) : ""; }

// The category is stored after the greeting and before ShopBuyLoop, which reads it from the run
// state to list and buy.
uint32_t Category(uint16_t voice, const char* line, uint16_t category) {
  for (;;) {
    switch (g_run.categoryStep) {
      case 0:
        ClearMessageWindow();
        g_run.categoryStep = 1;
        break;
      case 1:
        if (!Voiced(voice, line)) return 0;
        g_run.shopCategory = category;
        g_run.categoryStep = 2;
        break;
      default:
        if (!ShopBuyLoop()) return 0;
        g_run.categoryStep = 0;
        return 1;
    }
  }
}

}  // namespace

// Needs shopCategory to be set. The list must be filled before it is scanned.
void ListShopCategory() {
  ListItemCategory(g_run.shopCategory);
  ScanCandidateList(0);
}

// Every candidate row in the panel grid, the p-th at column p / 5, row
// p mod 5.
void ShowItemRows() {
  ResetItemPanel();
  SelectItemPage(g_run.shopCategory);
  for (uint16_t p = 0; p < g_candCount && p < kMaxCandidates; ++p) {
    // OpenItemRow is not given a position, so this has to be set before each call. Position 7 is
    // column 1, row 2.
    g_itemPanelPosition = p;
    OpenItemRow(g_run.shopCategory, g_candIndex[p]);
  }
}

// Unlike a shop category, what she carries can be of mixed kinds, so the page is selected anew for
// each candidate.
void ShowCarriedRows() {
  ResetItemPanel();
  for (uint16_t p = 0; p < g_candCount && p < kMaxCandidates; ++p) {
    SelectItemPage(g_candCategory[p]);
    g_itemPanelPosition = p;
    OpenItemRow(g_candCategory[p], g_candIndex[p]);
  }
}

uint32_t SayNothingCarried() { return ShowMessageWait(B5("什麼都沒有帶。")); }

uint32_t ShowCarriedList() {
  if (g_candCount == 0) return SayNothingCarried();
  // The function is called again while the message waits, and the flag keeps the rows from being
  // opened each time. It is cleared at the end so that the next look draws them afresh.
  if (!g_run.carriedRowsShown) ShowCarriedRows();
  g_run.carriedRowsShown = true;
  if (!ShowMessageWait(B5("攜帶的物品有‥‥"))) return 0;
  g_run.carriedRowsShown = false;
  return 1;
}

// The four ways in differ in voice, greeting and category. They share one step, so one must finish
// before another is entered.
uint32_t ShopWeapons() { return Category(43, B5("店主「這裡的武器都是上等貨喔。」"), kWeapons); }
uint32_t ShopItems() { return Category(72, B5("店主「日用的道具都有。」"), kItems); }
uint32_t ShopHelmets() { return Category(45, B5("店主「頭盔能保護頭部。」"), kHelmets); }
uint32_t ShopArmour() { return Category(46, B5("店主「鎧甲要挑合身的。」"), kArmour); }

// Steps 1 to 4 form the round of listing, choosing, talking and buying, and lead back to 1 after a
// purchase, a failed purchase or a refusal. Leaving the list goes through 6, which closes the
// windows opened in step 0.
uint32_t ShopBuyLoop() {
  for (;;) {
    switch (g_run.buyStep) {
      case 0:
        OpenShopWindows();
        g_run.buyStep = 1;
        break;
      case 1:
        // The list is built again for every round, after the talk about an item as well as after a
        // purchase.
        ListShopCategory();
        ShowItemRows();
        g_run.buyStep = 2;
        break;
      case 2:
        if (!RunCandidateMenu()) return 0;
        // An index beyond the list is treated like a cancel, which keeps the reads of g_candRow
        // and g_candIndex below within the listed entries.
        if (g_menuResult == kMenuCancelled || g_menuResult >= g_candCount) {
          g_run.buyStep = 6;
          break;
        }
        g_run.menuPos = g_menuResult;
        g_run.itemRow = g_candRow[g_run.menuPos];
        g_run.buyStep = 3;
        break;
      case 3: {
        const uint32_t r = ItemDetailDialogue();
        if (r == 0) return 0;
        if (r == 2) {
          g_run.buyStep = 1;
          break;
        }
        // The step moves to 4 in this same call, so BuyItem runs once per agreement. The card is
        // drawn again just when the purchase succeeded.
        g_run.buyResult = BuyItem(g_daughter, g_run.itemRow, g_run.shopCategory, g_candIndex[g_run.menuPos]);
        if (g_run.buyResult == 0) DrawCurrentCard();
        g_run.buyStep = 4;
        break;
      }
      case 4: {
        uint32_t done = 0;
        if (g_run.buyResult == 0) {
          done = Voiced(94, B5("@店主「謝謝惠顧！」"));
        } else if (g_run.buyResult == 1) {
          done = Voiced(98, B5("@錢好像不夠唷！！"));
        } else {
          done = ShowMessageWait(B5("@並沒有帶很多"));
        }
        if (!done) return 0;
        g_run.buyStep = 1;
        break;
      }
      case 6:
        if (!Voiced(97, B5("@還要做什麼呢？"))) return 0;
        CloseShopWindows();
        g_run.buyStep = 0;
        return 1;
      default:
        g_run.buyStep = 0;
        return 1;
    }
  }
}

// Returns 0 while running, 1 when she takes the item and 2 when she does not. Step 4 is the menu
// that the price question keeps coming back to.
uint32_t ItemDetailDialogue() {
  for (;;) {
    switch (g_run.detailStep) {
      case 0:
        ClearMessageWindow();
        // The record functions further down take their item from g_msgRecord. The flag is cleared
        // here so that each item's price can be told once.
        g_msgRecord = g_run.itemRow;
        g_run.priceAsked = 0;
        g_run.detailStep = 1;
        break;
      case 1:
        if (!ShowMessageWait(B5("哪一個‥‥@「"))) return 0;
        g_run.detailStep = 2;
        break;
      case 2:
        if (!ShowRecordNote()) return 0;
        g_run.detailStep = 3;
        break;
      case 3:
        if (!ShowMessageWait(B5("。」啊～"))) return 0;
        g_run.detailStep = 4;
        break;
      case 4:
        // Entry 0 agrees and entry 2 asks the price; entry 1 and a cancel both go to step 9, the
        // refusal.
        if (!SelectMenu(B5("感覺很中意,不　喜　歡,多少錢呢？"))) return 0;
        if (g_menuResult == 0) {
          g_run.detailStep = 0;
          return 1;
        }
        ClearMessageWindow();
        if (g_menuResult == 2) {
          // The first question goes through 6 and 7, which tell the price; a second one for the
          // same item goes to 5, the shopkeeper's complaint. The voice starts here and not in step
          // 6, because step 6 is entered again while the number is being shown.
          g_run.detailStep = g_run.priceAsked ? 5 : 6;
          if (!g_run.priceAsked) PlayVoice(ShopVoiceByName(ItemName(g_run.itemRow), false));
        } else {
          g_run.detailStep = 9;
        }
        break;
      case 5:
        if (!Voiced(95, B5("店主「光看不買，@真傷腦筋。」"))) return 0;
        g_run.detailStep = 4;
        break;
      case 6:
        g_msgRecord = g_run.itemRow;
        if (!ShowShopRecordNumber()) return 0;
        PlayVoice(0);
        g_run.detailStep = 7;
        break;
      case 7:
        if (!ShowMessageWait(B5("就可以了。"))) return 0;
        g_run.priceAsked = 1;
        g_run.detailStep = 4;
        break;
      default:
        if (!Voiced(96, B5("店主「那就算了吧。」"))) return 0;
        g_run.detailStep = 0;
        return 2;
    }
  }
}

// Fills and resolves the list once in step 0, then shows it. The closing menu's answer is not
// looked at: any result closes the windows.
uint32_t ShopCarried() {
  for (;;) {
    switch (g_run.carriedStep) {
      case 0:
        OpenShopWindows();
        ClearMessageWindow();
        ListCarriedItems(g_daughter);
        ResolveCandidateRows();
        g_run.carriedStep = 1;
        break;
      case 1:
        if (!ShowCarriedList()) return 0;
        g_run.carriedStep = 2;
        break;
      // This is step 2; the step goes back to 0 so the windows open again next time.
      default:
        if (!SelectMenu(B5("這樣就行了嗎？"))) return 0;
        CloseShopWindows();
        g_run.carriedStep = 0;
        return 1;
    }
  }
}

void SellSelected() {
  uint16_t cat = 0, index = 0;
  // The candidate's place in her inventory. A menu position past the table falls back to entry 0.
  const uint16_t position = g_candPosition[g_run.menuPos < kMaxCandidates ? g_run.menuPos : 0];
  // The order of the two tests matters: IsCarriedTwice is handed cat and index by address, and
  // IsEquipped then uses them. With a second copy carried, the worn item stays on; with a single
  // copy it must come off before it leaves the inventory.
  if (IsCarriedTwice(g_daughter, position, &cat, &index) != 1 && IsEquipped(g_daughter, cat, index)) {
    OpenLayout(9, g_daughterIndex);
    const uint16_t equip = RecWord(g_daughter, kRecEquip);
    // Each slot takes four bytes, the category word and then the index word, so slot 2 is read at
    // equip + 8 and equip + 10. Both words must match, as an index by itself does not tell the
    // category.
    for (uint32_t slot = 0; slot < 3; ++slot)
      if (Peek16(equip + 4 * slot) == cat && Peek16(equip + 4 * slot + 2) == index)
        UnequipItem(g_daughter, slot, g_itemRowTable, 0, g_statRows, g_paramRows);
    RefreshEquipPanel();
  }
  RemoveInventoryItem(g_daughter, position);
}

// Steps 1 to 3 list and choose, 4 turns down an item without a price, 5 to 10 make the offer, 11
// follows a refusal and 12 to 13 the sale. An empty list ends through 20 and 21, a cancel through
// 30.
uint32_t SellItems() {
  for (;;) {
    switch (g_run.sellStep) {
      case 0:
        ClearMessageWindow();
        g_run.soldSomething = 0;
        g_run.sellStep = 1;
        break;
      case 1:
        OpenShopWindows();
        ListCarriedItems(g_daughter);
        ResolveCandidateRows();
        ShowCarriedRows();
        // After a sale control comes back here, so selling the last item ends in step 20 too.
        if (g_candCount == 0) {
          g_run.sellStep = 20;
          break;
        }
        // Set as soon as there is something to sell, before any sale. It still tells the two
        // endings apart, because step 1 is reached a second time just after a sale.
        g_run.soldSomething = 1;
        g_run.sellStep = 2;
        break;
      case 2:
        if (!Voiced(47, B5("哪一個要賣呢"))) return 0;
        // Listed and scanned again before each choice, since steps 4 and 11 return here without
        // passing step 1.
        ListCarriedItems(g_daughter);
        ResolveCandidateRows();
        ScanCandidateList(0);
        g_run.sellStep = 3;
        break;
      case 3:
        if (!RunCandidateMenu()) return 0;
        if (g_menuResult == kMenuCancelled || g_menuResult >= g_candCount) {
          g_run.sellStep = 30;
          break;
        }
        g_run.menuPos = g_menuResult;
        g_run.itemRow = g_candRow[g_run.menuPos];
        g_msgRecord = g_run.itemRow;
        ClearMessageWindow();
        g_run.salePrice = GetSellPrice(g_run.itemRow);
        // A price of 0 means the shop does not buy the item; she is told so and may choose
        // another.
        g_run.sellStep = g_run.salePrice == 0 ? 4 : 5;
        break;
      case 4:
        if (!Voiced(69, B5("我不清楚這東西的價值喔。"))) return 0;
        g_run.sellStep = 2;
        break;
      case 5:
        // Has a step to itself so that the voice starts once, while step 6 may be entered many
        // times until the name is shown.
        PlayVoice(ShopVoiceByName(ItemName(g_run.itemRow), true));
        g_run.sellStep = 6;
        break;
      case 6:
        if (!ShowRecordName()) return 0;
        PlayVoice(0);
        g_run.sellStep = 7;
        break;
      case 7:
        if (!ShowMessageWait(B5("那麼，價錢是@"))) return 0;
        g_run.sellStep = 8;
        break;
      case 8:
        if (!ShowRecordValue()) return 0;
        g_run.sellStep = 9;
        break;
      case 9:
        if (!ShowMessageWait(B5("的話，我就買‥‥"))) return 0;
        g_run.sellStep = 10;
        break;
      case 10:
        if (!SelectMenu(B5("賣　　出,放　　棄"))) return 0;
        // 0 sells, 1 keeps the item and goes back to choosing, and a cancel ends the selling
        // altogether.
        if (g_menuResult == 0) {
          ClearMessageWindow();
          g_run.sellStep = 12;
        } else if (g_menuResult == 1) {
          ClearMessageWindow();
          g_run.sellStep = 11;
        } else {
          g_run.sellStep = 30;
        }
        break;
      case 11:
        if (!Voiced(71, B5("其他的東西呢‥‥"))) return 0;
        g_run.sellStep = 2;
        break;
      case 12:
        if (!ShowRecordName()) return 0;
        g_run.sellStep = 13;
        break;
      case 13:
        if (!Voiced(70, B5("，買下來了。"))) return 0;
        // Reached once per sale, when the line is done. It relies on menuPos and the candidate
        // list still being those of the choice in step 3; the list is rebuilt afterwards in step
        // 1, which also reopens the windows closed here.
        SellSelected();
        AddMoney(g_paramRows, g_run.salePrice);
        DrawCurrentCard();
        CloseShopWindows();
        g_run.sellStep = 1;
        break;
      case 20:
        if (!ShowMessageWait(g_run.soldSomething ? B5("@這樣的話，攜帶東西就都沒了。") : B5("什麼都沒有帶。"))) return 0;
        g_run.sellStep = 21;
        break;
      case 21:
        if (!SelectMenu(B5("可以嗎？"))) return 0;
        g_run.sellStep = 30;
        break;
      // Step 30 ends here and closes the windows that step 1 opened, also when the list was empty.
      default:
        CloseShopWindows();
        g_run.sellStep = 0;
        return 1;
    }
  }
}

// Steps 0 to 5 are the arrival, 6 and 7 alternate between the main menu and the chosen business,
// and 8 and 9 are the farewell.
uint32_t RunShop() {
  for (;;) {
    switch (g_run.shopStep) {
      case 0:
        SelectPerson(g_daughterIndex);
        ClearMessageWindow();
        g_run.shopStep = 1;
        break;
      case 1:
        if (!ShowMessageWait(B5("要到街上去買東西嗎？"))) return 0;
        OpenFaceWindowUntracked(5);
        g_run.shopStep = 2;
        break;
      case 2:
        if (!Voiced(40, B5("@店主「歡迎光臨！」"))) return 0;
        g_run.shopStep = 3;
        break;
      case 3:
        if (!SelectMenu(B5("讓我看看商品,午安,搞錯了！！"))) return 0;
        ClearMessageWindow();
        // Entry 2 leaves with a remark from the shopkeeper and a cancel leaves without one;
        // entries 0 and 1 both go on to the same welcome.
        g_run.shopStep = g_menuResult == 2 ? 4 : g_menuResult == kMenuCancelled ? 9 : 5;
        break;
      case 4:
        if (!HeldVoiced(102, B5("店主「咦？這就要走了？」"))) return 0;
        g_run.shopStep = 9;
        break;
      case 5:
        if (!Voiced(41, B5("店主「哎呀，這不是那位有名的大人嗎？@"
                           "今天帶女兒一起來啊。@"
                           "是要替令嬡買東西嗎？」"))) return 0;
        g_run.shopStep = 6;
        break;
      case 6:
        if (!SelectMenu(B5("想看武器,想看道具,想看頭盔,想看鎧甲,攜帶物品,賣　　出,回　　去"))) return 0;
        // The choice is copied because the menus inside the chosen business overwrite
        // g_menuResult, while step 7 needs it on each call.
        g_run.menuChoice = g_menuResult;
        // Entries 0 to 5 have a function in the table of step 7. Anything higher leaves the shop,
        // which also keeps the index within the table.
        if (g_run.menuChoice <= 5) {
          g_run.shopStep = 7;
        } else {
          ClearMessageWindow();
          g_run.shopStep = 8;
        }
        break;
      case 7: {
        // Must stay in the order of the menu text above: weapons, items, helmets, armour, carried
        // goods, selling. Entry 2, for example, opens the helmets although their category number
        // is 1.
        static uint32_t (*const kWays[6])() = {ShopWeapons, ShopItems, ShopHelmets,
                                               ShopArmour,  ShopCarried, SellItems};
        if (!kWays[g_run.menuChoice]()) return 0;
        g_run.shopStep = 6;
        break;
      }
      case 8:
        if (!HeldVoiced(99, B5("店主「謝謝光臨，@歡迎再來！」"))) return 0;
        g_run.shopStep = 9;
        break;
      // Step 9 ends here, closing the shopkeeper's face window from step 1 and setting the step
      // back for the next visit.
      default:
        CloseStandardWindow(kWinFace);
        g_run.shopStep = 0;
        return 1;
    }
  }
}
