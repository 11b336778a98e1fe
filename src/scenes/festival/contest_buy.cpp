// Secretly buying votes for the daughter, 10 gold a vote from her money.
#include <cstdio>
#include <cstring>

#include "base/run_home.h"
#include "platform/big5.h"
#include "scenes/festival/contest_votes.h"
#include "sim/data_area.h"
#include "sim/traits.h"
#include "text/text_helpers.h"
#include "ui/menus.h"
#include "ui/portraits.h"

namespace {

// Runs the dialogue in which the player picks a number of votes and the daughter pays for them out
// of her own money. BuyVotes drives two inner step machines, first the choice and then the
// payment, and is called again until it returns 1. The choice reaches the payment through
// g_run.votesAsked, and the outcome is left in g_boughtVotes, which stays 0 unless money was
// spent.
constexpr uint16_t kVotePrice = 10;
// Indexed by the menu result, so its order must match the list in ChooseVotesToBuy; entry 0 is the
// refusal and is never looked up.
constexpr uint16_t kVoteCounts[12] = {0, 1, 10, 50, 100, 200, 300, 400, 500, 800, 900, 1000};

struct Run {
  uint32_t buyStep = 0;
  uint32_t chooseStep = 0;
  uint32_t payStep = 0;
  uint16_t votesAsked = 0;
  uint16_t votesAffordable = 0;
  char buyText[96]{};
};
RunHome<Run> g_run{RunLayer::kGameScenes};

// 0 while running; 1 with g_run.votesAsked chosen, 2 when she gives up.
uint32_t ChooseVotesToBuy() {
  switch (g_run.chooseStep) {
    case 0:
      if (!SelectMenu(B5("不要收買‥‥,收買１個人,收買１０個人,收買５０個人,收買１００個人,"
                         "收買２００個人,收買３００個人,收買４００個人,５００人！,８００人！！,"
                         "９００人！！！,１０００人！！！！")))
        return 0;
      // Refusing, cancelling and results past the table lead to the question whether to give up,
      // which keeps the index below within 1 to 11.
      if (g_menuResult == 0 || g_menuResult == kMenuCancelled || g_menuResult >= 12) {
        g_run.chooseStep = 1;
        return 0;
      }
      g_run.votesAsked = kVoteCounts[g_menuResult];
      g_run.chooseStep = 0;
      return 1;
    default:
      if (!SelectMenu(B5("放棄好了～,還是繼續！"))) return 0;
      if (g_menuResult == 1) {
        g_run.chooseStep = 0;
        return 0;
      }
      g_run.chooseStep = 0;
      return 2;
  }
}

uint32_t PayForVotes() {
  switch (g_run.payStep) {
    case 0: {
      const uint16_t money = GetMoney(g_daughter);
      const uint32_t price = uint32_t{g_run.votesAsked} * kVotePrice;
      if (money < kVotePrice) {
        std::snprintf(g_run.buyText, sizeof g_run.buyText, "%s", B5("妳身上已經沒有錢可以收買評審了。"));
        OpenSpeakerFrame(2);
        g_run.payStep = 1;
        return 0;
      }
      // A price equal to her money also goes on to the offer below: with 1000 gold, 100 votes are
      // confirmed once more, while 1001 gold pays at once.
      if (price < money) {
        SpendMoney(g_daughter, static_cast<uint16_t>(price));
        g_boughtVotes = g_run.votesAsked;
        return 1;
      }
      // Rounded down: with 1005 gold and 200 votes asked, 100 votes are offered for 1000 gold and
      // 5 stay with her.
      g_run.votesAffordable = static_cast<uint16_t>(money / kVotePrice);
      char count[16] = {};
      NumberToWide(g_run.votesAffordable, count, sizeof count);
      TrimLeadingSpaces(count);
      std::snprintf(g_run.buyText, sizeof g_run.buyText, "%s%s%s", B5("妳的錢最多所能夠收買的人數是@"),
                    count, B5("人。"));
      OpenSpeakerFrame(2);
      g_run.payStep = 3;
      return 0;
    }
    case 1:
      if (!Talk(2, g_run.buyText)) return 0;
      g_run.payStep = 2;
      return 0;
    case 2:
      if (!SelectMenu(B5("了解了‥‥"))) return 0;
      CloseSpeakerFrame(2);
      g_run.payStep = 0;
      return 1;
    case 3:
      if (!Talk(2, g_run.buyText)) return 0;
      g_run.payStep = 4;
      return 0;
    default:
      if (!SelectMenu(B5("使用所有的錢,放棄收買評審"))) return 0;
      // Any other answer, cancelling included, buys nothing and leaves the 0 set by BuyVotes.
      if (g_menuResult == 0) {
        SpendMoney(g_daughter, static_cast<uint16_t>(g_run.votesAffordable * kVotePrice));
        g_boughtVotes = g_run.votesAffordable;
      }
      CloseSpeakerFrame(2);
      g_run.payStep = 0;
      return 1;
  }
}

}  // namespace

uint32_t BuyVotes() {
  switch (g_run.buyStep) {
    case 0:
      g_boughtVotes = 0;
      g_run.buyStep = 1;
      [[fallthrough]];
    case 1:
      switch (ChooseVotesToBuy()) {
        case 0:
          return 0;
        case 2:
          g_run.buyStep = 0;
          return 1;
        default:
          g_run.buyStep = 2;
          return 0;
      }
    default:
      if (!PayForVotes()) return 0;
      g_run.buyStep = 0;
      return 1;
  }
}
