// Rest at home: pocket money paid out day by day, which takes fatigue and
// some morality away at the price of the money.
#include "scenes/month/rest.h"

#include "base/run_home.h"
#include "platform/big5.h"
#include "scenes/month/planner.h"
#include "scenes/month/rest_texts.h"
#include "sim/data_area.h"
#include "sim/stat_engine.h"
#include "sim/traits.h"
#include "sound/sound.h"
#include "ui/message_build.h"
#include "ui/message_window.h"
#include "ui/messages.h"
#include "ui/portraits.h"

using msgbuild::Chain;

namespace {

// The last two are results of SpendPocketMoney. Either one makes the remaining days of the period
// pass without payment.
enum : uint16_t { kRestGoing = 0, kRestRecovered = 1, kRestShort = 2 };

struct Run {
  uint16_t pocketMoney = 0;  // the sum of the period
  uint16_t left = 0;         // still to pay
  uint16_t share = 0;        // per day
  uint16_t stop = kRestGoing;
  uint8_t choose = 0, notice = 0, start = 0, day = 0, end = 0, scene = 0;
  // The chains of StartRestPeriod, RunRestDay and RestScene share this position, so it is set to 0
  // before a chain begins. A value left by another chain would start the new one in the middle.
  uint8_t sub = 0;
  uint16_t sceneMode = 1;
};
RunHome<Run> g_run{RunLayer::kGameScenes};

// Rounds up so that the days together cover the sum: 100 over 3 days gives (100 + 2) / 3 = 34,
// paid as 34, 34 and 32. With no days the whole sum is one share, which also avoids dividing by
// zero.
uint16_t ShareOf(uint16_t money) {
  if (g_periodDays == 0) return money;
  return static_cast<uint16_t>((money + g_periodDays - 1u) / g_periodDays);
}

// The sum comes from the fatigue and the period length at the time of the call, so the planned
// amount and the one taken at the period's start can differ.
uint16_t PocketMoneyNow() { return GetFatigue(g_statRows, g_periodDays, nullptr); }

}  // namespace

// Called again until it returns 1; the step in g_run.choose remembers where to go on. The cost
// stays 0 until the notice has been shown in full, and then takes the sum that the notice
// displayed.
uint32_t ChooseRest() {
  switch (g_run.choose) {
    case 0:
      g_periodCode = kActRest;
      g_run.choose = 1;
      [[fallthrough]];
    case 1:
      if (!ShowMessage(B5("@"))) return 0;
      g_periodActivity = GetStateWord(0);
      g_periodVariant = 0;
      g_periodWage = 0;
      g_periodCost = 0;
      g_run.choose = 2;
      [[fallthrough]];
    case 2:
      if (!RestPocketMoneyNotice()) return 0;
      g_periodCost = g_run.pocketMoney;
      g_run.share = ShareOf(g_run.pocketMoney);
      g_planCancelled = 0;
      g_run.choose = 0;
      return 1;
    default:
      g_run.choose = 0;
      return 0;
  }
}

uint32_t RestPocketMoneyNotice() {
  // The sum is fixed on the first call, so the number shown cannot change while the messages wait.
  if (g_run.notice == 0) {
    g_run.pocketMoney = PocketMoneyNow();
    g_run.left = g_run.pocketMoney;
    g_run.notice = 1;
  }
  // The chain position is stored one higher, keeping 0 free to mean not begun: position 2 is kept
  // as 3.
  uint8_t step = static_cast<uint8_t>(g_run.notice - 1);
  const uint32_t done = Chain(step, {[] { return ShowMessage(B5("零用錢")); },
                                     [] { return ShowNumber(g_run.pocketMoney); },
                                     [] { return ShowMessage(B5("，休息是必要的。")); }});
  if (!done) {
    g_run.notice = static_cast<uint8_t>(step + 1);
    return 0;
  }
  g_run.stop = kRestGoing;
  g_run.notice = 0;
  return 1;
}

uint32_t StartRestPeriod() {
  switch (g_run.start) {
    case 0:
      if (!RestScene(1)) return 0;
      // The planned sum is replaced by one for the present fatigue, and the period's cost follows
      // it. EndActivityPeriod later writes that cost back into the table.
      g_run.pocketMoney = PocketMoneyNow();
      g_run.left = g_run.pocketMoney;
      g_run.share = ShareOf(g_run.pocketMoney);
      g_periodCost = g_run.pocketMoney;
      g_run.stop = kRestGoing;
      // RestScene has just used the same chain position, so it is cleared for the messages of the
      // next step.
      g_run.sub = 0;
      g_run.start = 1;
      [[fallthrough]];
    case 1: {
      const uint32_t done =
          g_run.pocketMoney == 0
              ? ShowMessage(B5("@完全不疲勞了。"))
              : Chain(g_run.sub, {[] { return ShowLineBreak(); },
                                [] { return ShowNumber(g_run.pocketMoney); },
                                [] { return ShowMessage(B5("全部恢復。")); }});
      if (!done) return 0;
      OpenFaceWindow(9);
      g_run.start = 0;
      return 1;
    }
    default:
      g_run.start = 0;
      return 0;
  }
}

uint32_t RunRestDay() {
  switch (g_run.day) {
    case 0:
      // Once she has recovered or the money has run out, the rest of the period's days end here,
      // with no message and no payment.
      if (g_run.stop != kRestGoing) return 1;
      // Caps the last payment at what is left, as rounding up can make the shares exceed the sum:
      // with 100 over 3 days, the third day finds 32 left and pays 32 instead of 34.
      if (g_run.left < g_run.share) g_run.share = g_run.left;
      g_run.sub = 0;
      g_run.day = 1;
      [[fallthrough]];
    case 1:
      if (!Chain(g_run.sub, {[] { return ShowMessage(B5("「")); },
                           [] { return ShowStateText(kActRest); },
                           [] { return ShowMessage(B5("」")); }}))
        return 0;
      // Payment is made after the chain has finished, and the step changes right afterwards.
      // Repeated calls while a message is waiting therefore do not charge the day twice.
      g_run.stop = static_cast<uint16_t>(SpendPocketMoney(g_statRows, g_paramRows, g_run.share));
      if (g_run.stop != kRestShort) {
        g_run.left = static_cast<uint16_t>(g_run.left - g_run.share);
        g_run.day = 0;
        return 1;
      }
      // The refused share comes off the shown cost.
      g_periodCost = g_periodCost > g_run.share ? static_cast<uint16_t>(g_periodCost - g_run.share) : 0;
      g_run.day = 2;
      [[fallthrough]];
    case 2:
      if (!ShowMessage(B5("@錢不夠！？"))) return 0;
      g_run.day = 0;
      return 1;
    default:
      g_run.day = 0;
      return 0;
  }
}

uint32_t EndRestPeriod() {
  if (!RestScene(2)) return 0;
  // Closes the face window that StartRestPeriod opened, once the closing scene is over.
  CloseFaceWindow();
  return 1;
}

uint32_t RestScene(uint16_t mode) {
  switch (g_run.scene) {
    case 0: {
      // The mode is taken only on the first call; later calls go on with the stored one, whatever
      // they pass.
      g_run.sceneMode = mode;
      OpenMessagePaced();
      uint16_t cls = FatigueClass(g_daughter);
      // Class and bracket are limited here because the voice number is computed from them too, not
      // just the table lookup in RestLine.
      cls = cls < 1 ? 1 : cls > 4 ? 4 : cls;
      uint16_t bracket = GameYearBracket();
      if (bracket > 3) bracket = 3;
      g_msgPtr = RestLine(g_run.sceneMode == 1, cls, bracket);
      // Sixteen consecutive voices serve each mode, four per bracket. Class 3 in bracket 2 plays
      // 582 + 8 + 2 = 592 at the start and 598 + 8 + 2 = 608 at the end.
      PlayVoice((g_run.sceneMode == 1 ? 582u : 598u) + 4u * bracket + (cls - 1u));
      g_run.scene = 1;
      [[fallthrough]];
    }
    case 1:
      if (!ShowExpandedMessage()) return 0;
      PlayVoice(0);
      g_run.sub = 0;
      // Only the start scene goes through the pocket money narration; the end scene goes straight
      // to the reply.
      g_run.scene = g_run.sceneMode == 1 ? 2 : 3;
      return 0;
    case 2:
      if (!Chain(g_run.sub, {[] { return ShowLineBreak(); }, [] { return ShowDaughterName(); },
                           [] { return ShowMessage(RestPocketMoneyNarration()); }}))
        return 0;
      g_run.scene = 3;
      [[fallthrough]];
    case 3:
      if (!ReplyEllipsis()) return 0;
      MessagePacingOff();
      g_run.scene = 0;
      return 1;
    default:
      g_run.scene = 0;
      return 0;
  }
}
