// The battle: set-up, the command menus, the turns, blows, spells, flight
// and the outcomes. Each routine queues its steps; the queue runs one frame
// at a time, so draws happen in the order the routines decide them.
#include "scenes/training/battle.h"

#include <deque>
#include <functional>

#include "base/run_home.h"
#include "base/timer.h"
#include "gfx/girl_picture.h"
#include "gfx/palette.h"
#include "gfx/planar_blits.h"
#include "gfx/screen_fades.h"
#include "gfx/wrappers.h"
#include "platform/big5.h"
#include "scenes/status/status_menu.h"
#include "scenes/training/battle_state.h"
#include "sim/data_area.h"
#include "sim/random.h"
#include "sim/records.h"
#include "sim/stat_engine.h"
#include "sim/traits.h"
#include "sound/sound.h"
#include "text/text_groups.h"
#include "ui/layouts.h"
#include "ui/menus.h"
#include "ui/message_window.h"
#include "ui/messages.h"
#include "ui/stat_list.h"
#include "ui/status_cards.h"
#include "ui/windows.h"

namespace {

using Step = std::function<uint32_t()>;

// The steps hold no pointer to where they are in a routine, so each function polled once a frame
// keeps its place here: encounterStep, boutStep and levelStep name the case to resume at, and 0
// means the next call starts afresh.
struct Run {
  BATTLE battle = {};
  std::deque<Step> queue;
  // Index at which the next Do puts its step: 0 while nothing runs, and from 1 upwards while the
  // front step runs.
  size_t insert = 0;
  uint16_t encounterStep = 0;
  uint16_t boutStep = 0;
  uint16_t levelStep = 0;
};
RunHome<Run> g_run{RunLayer::kGameScenes};

// Queues s after the steps the running step has queued so far.
void Do(Step s) {
  g_run.queue.insert(g_run.queue.begin() + static_cast<std::ptrdiff_t>(g_run.insert++), std::move(s));
}

// Runs queued steps until one waits; 1 when the queue is empty.
uint32_t RunQueue() {
  while (!g_run.queue.empty()) {
    // New steps go just behind the running one, whose slot is still at the front, and ahead of the
    // older ones. If A runs with B waiting behind it and queues C and D, the order becomes C, D,
    // B. A branch can therefore add its texts without disturbing what its caller queued after it.
    g_run.insert = 1;
    // A waiting step queues nothing, so it goes back to the front as it is.
    Step s = std::move(g_run.queue.front());
    // The step was moved out first because Do inserts into the deque while it runs, which would
    // invalidate a reference to the front element.
    if (!s()) {
      g_run.queue.front() = std::move(s);
      return 0;
    }
    g_run.queue.pop_front();
  }
  // Steps queued from outside a running step must start at the head of the empty queue.
  g_run.insert = 0;
  return 1;
}

// Only the pointer is stored, so the text must outlive the queue; pass literals, not local
// buffers.
void Say(const char* text) {
  Do([text] { return ShowMessage(text); });
}
void Line() {
  Do([] { return NewLine(); });
}
void Name(uint16_t rec) {
  // The person is set again on each frame the step waits, in the same call that shows the name.
  Do([rec] {
    g_msgPerson = rec;
    return ShowPersonName();
  });
}
// Runs f as one step that never waits. Code that depends on the result of earlier steps, such as
// the outcome after a blow, has to sit inside a Now: outside it, the value is read while the steps
// are still being queued.
void Now(std::function<void()> f) {
  Do([f] {
    f();
    return uint32_t{1};
  });
}
void Ticks(uint32_t n) {
  // The started flag lives in the queued closure and survives a wait because RunQueue moves the
  // same step back to the front. The clock starts when the step is reached, not when it is queued.
  Do([n, started = false]() mutable {
    if (!started) {
      SetWaitTicks(n);
      started = true;
    }
    return IsWaitOver() ? 1u : 0u;
  });
}
void Click() {
  Do([] { return WaitPageClick(); });
}
void Voice(uint32_t child, uint32_t grown) {
  // Her age is asked when the step runs, and the clip stays latched until VoiceDone.
  Now([child, grown] { PlayVoice(IsGirlGrown() ? grown : child); });
}
// Frees the voice latch once the voiced text has been paged.
void VoiceDone() {
  Now([] { PlayVoice(0); });
}

bool PercentTest(uint16_t rate) { return RandomPercent() <= rate; }

PersonIndex Her() { return PersonIndex(g_battle.daughter); }
PersonIndex Foe() { return PersonIndex(g_battle.opponent); }
uint16_t HerRec() { return GetPersonRecord(Her()); }
uint16_t FoeRec() { return GetPersonRecord(Foe()); }

// The changed combatant's card becomes current, so its notices and its
// redraw go to its own record.
void MakeCurrent(bool opponent) {
  RestoreLayout(opponent ? 6 : 5);
  g_cardIndex = (opponent ? Foe() : Her()).value();
}

}  // namespace

// An alias into g_run, so SetUpBattle has to reset the battle by assigning to it in place.
BATTLE& g_battle = g_run.battle;

uint32_t RunBattleQueue() { return RunQueue(); }

// Maps a state word's index to a spell number: 48 to 50 become her spells 1 to 3, 110 to 115
// become the opponent's 4 to 9. Index 49 gives 2 and index 113 gives 7; an unknown word or any
// other index gives 0, no spell.
uint16_t SpellNumber(uint16_t text) {
  uint16_t index = 0;
  if (!FindStateWord(text, &index)) return 0;
  if (index >= 48 && index <= 50) return static_cast<uint16_t>(index - 47);
  if (index >= 110 && index <= 115) return static_cast<uint16_t>(index - 106);
  return 0;
}

// k counts from 1. The first entry is the third word of the list: k = 1 reads at byte offset 4. No
// list, or a k outside 1 to the spell count, gives 0.
uint16_t SpellOf(uint16_t rec, uint16_t k) {
  const uint16_t list = RecWord(rec, kRecSpells);
  if (!list || k < 1 || k > GetSpellCount(rec)) return 0;
  return SpellNumber(Peek16(list + 2u * (k + 1)));
}

// Fills the percentages the strikes, spells and flight are tested against. It has to run before
// any of them: SetUpBattle leaves the rates zeroed, and the opening menu can already lead to a
// flight or a blow.
void PrepareBattleRates() {
  BATTLE& b = g_battle;
  const uint16_t her = HerRec(), foe = FoeRec();
  b.firstStrike = BattleRateByRow11(her, foe);
  BattleRatesByRow10(her, foe, &b.herHit, &b.foeHit);
  BattleConstants(her, foe, &b.herCritical, &b.foeCritical);
  b.flight = BattleRateByLevel(her, foe);
  BattleLevelRatios(her, foe, &b.herCower, &b.foeFlee);
}

// The her fields are what she deals, the foe fields what she suffers. Defence enters into these,
// so they are worked out again at the start of each turn and right after a shield is raised.
void RecomputeDamages() {
  BATTLE& b = g_battle;
  BattleDamages(HerRec(), FoeRec(), &b.foeBlow, &b.herBlow, &b.foeMagic, &b.herMagic, &b.foeCriticalBlow,
                &b.herCriticalBlow);
}

// Resets everything for a new fight. fixedA skips her cowering test and takes items and flight off
// her menu; fixedB skips the opponent's fleeing test. Call it from outside the queue: it clears
// the queue, and RunQueue still pops the front once a running step returns.
void SetUpBattle(PersonIndex daughter, PersonIndex opponent, uint16_t fixedA, uint16_t fixedB) {
  BATTLE& b = g_battle;
  b = BATTLE{};
  b.daughter = daughter.value();
  b.opponent = opponent.value();
  b.fixedA = fixedA;
  b.fixedB = fixedB;
  // Well above the threshold of 20 at which the hit effects change, until the first blow stores
  // real HP.
  b.herEffectHp = b.foeEffectHp = 999;
  b.outcome = kBattleGoesOn;
  g_run.queue.clear();
  g_run.insert = 0;
  // Encounters and sparring free these at their end; the cards need them.
  StatValueTexts(16);
  StatSubValueTexts(16);
  SelectPerson(daughter);
  SelectOpponent(opponent);
  FillFromMaximum(HerRec());
}

// Queues her card, then the opponent's, and fills in rows 10 to 15 one at a time with 4 ticks
// after each, so the two cards take at least 48 ticks.
void OpenBattleCards() {
  for (int side = 0; side < 2; ++side) {
    Now([side] { OpenLayout(side ? 6 : 5, side ? Foe() : Her()); });
    for (uint16_t row = 10; row <= 15; ++row) {
      Now([row] {
        const char* t = nullptr;
        uint16_t v = 0;
        GetStatRow(row, &t, &v);
        RefreshStatRow();
      });
      Ticks(4);
    }
  }
}

// Hit effects.
void OpponentHitEffect() {
  // Read while queuing, so this must be called from a step that runs after HitOpponent's loss
  // step, as DaughterStrike does. Above 20 HP the picture is tinted, at 20 or less it flashes
  // through solid pages.
  const uint16_t hp = g_battle.foeEffectHp;
  if (hp > 20) {
    Ticks(4);
    Now([] {
      SetPaletteTone(PaletteTone{0, 100, 100, 80});
      ApplyPaletteToneGroups(0);
      ApplyPaletteToneGroups(1);
    });
    Ticks(4);
    Now([] {
      ResetPaletteTone();
      ApplyPaletteGroups(0);
      ShowSolidPage(4);
    });
  } else {
    Now([] { ShowSolidPage(0); });
    Ticks(4);
    Now([] { ShowSolidPage(4); });
    Do([] { return StepFlashWhite(); });
  }
}

// Subtracting 45 until x is at most 45 keeps 45 itself, unlike a remainder: 90 becomes 45 and then
// 47, while 200 becomes 20 and then 22. The capped form limits x to 34 and y to 300.
void PlaceCrack(uint16_t part, bool capped) {
  uint32_t x = RandomUpTo200();
  while (x > 45) x -= 45;
  x += 2;
  uint32_t y = RandomUpTo(150) + 160;
  if (capped) {
    if (x > 34) x = 34;
    if (y > 300) y = 300;
  }
  DrawBattleKind65(static_cast<uint16_t>(x), static_cast<uint16_t>(y), part);
}

void DaughterHitEffect() {
  Now([] { SetPaletteHsv(0, 100, 100); });
  Do([] { return StepFlashColour(); });
  // Cracks belong to low HP only; above 20 the colour flash is the whole effect.
  if (g_battle.herEffectHp > 20) return;
  Ticks(4);
  Now([] { ApplyPaletteGroups(0); });
  // The crack is drawn one step a frame from the start of the second wait
  // and ends with its last part, over or not; the blow counts only in a
  // frame that finds the wait over.
  Do([step = 0u, started = false, counted = false]() mutable {
    // Runs for five frames, steps 0 to 4. Step 0 draws part 0 only when exactly six blows have
    // been counted before; steps 1 to 4 draw parts 2, 4, 6 and 8. If the 4 ticks outlast these
    // frames, the blow is not counted.
    if (!started) {
      SetWaitTicks(4);
      started = true;
    }
    if (step == 0) {
      if (g_battle.blows == 6) PlaceCrack(0, true);
    } else {
      PlaceCrack(static_cast<uint16_t>(2 * step), false);
    }
    if (!counted && IsWaitOver()) {
      ++g_battle.blows;
      counted = true;
    }
    return step++ < 4 ? 0u : 1u;
  });
}

// The hit sounds play even with voices off, but never without a device.
void HitSound(uint32_t clip, const char* word) {
  // The whole step repeats each frame until the word is shown, calling PlayVoice with the same
  // clip again; the latch is freed only after the last of these frames.
  Do([clip, word] {
    if (!g_soundInitPending) {
      SetVoiceOn(1);
      PlayVoice(clip);
      SetVoiceOn(0);
      SetVoiceOn(g_noSound);
    }
    if (!ShowMessage(word)) return 0u;
    if (!g_soundInitPending) PlayVoice(0);
    return 1u;
  });
}

// The card's HP is the record's HP word; during a battle it follows the
// battle HP, so the card counts down with the stat box.
void RedrawCardHp(bool opponent) {
  const uint16_t rec = opponent ? FoeRec() : HerRec();
  // The battle HP must be copied before the card is drawn, or the card would show the HP from
  // before the change.
  SetRecWord(rec, kRecStamina, StatOf(rec, kHp));
  MakeCurrent(opponent);
  DrawCurrentCard();
}

// Queues the damage text first and the loss after it. The outcome is known only once that last
// step has run, so callers test it in a Now queued after this call.
void HitOpponent(uint16_t damage) {
  Now([] { MakeCurrent(true); });
  Line();
  Name(FoeRec());
  Say(B5("受到"));
  Do([damage] { return ShowNumberWide(damage); });
  Say(B5("點的傷害！"));
  Now([damage] {
    uint16_t hp = 0;
    LoseHp(FoeRec(), damage, &hp);
    g_battle.foeEffectHp = hp;
    g_battle.outcome = hp > 0 ? kBattleGoesOn : kBattleWon;
    RedrawCardHp(true);
  });
}

// The mirror of HitOpponent: at 0 HP the battle is lost, and herEffectHp then steers
// DaughterHitEffect.
void HitDaughter(uint16_t damage) {
  Now([] { MakeCurrent(false); });
  Line();
  Name(HerRec());
  Say(B5("受到"));
  Do([damage] { return ShowNumberWide(damage); });
  Say(B5("點的傷害！"));
  Now([damage] {
    uint16_t hp = 0;
    LoseHp(HerRec(), damage, &hp);
    g_battle.herEffectHp = hp;
    g_battle.outcome = hp > 0 ? kBattleGoesOn : kBattleLost;
    RedrawCardHp(false);
  });
}

// Draws, in this order, whether she cowers, hits and lands a critical blow; each failed or
// decisive test ends the strike, so later draws are not taken. Cowering sets kBattleRanAway, which
// RunBlowExchange turns into a flight attempt rather than the end of the battle.
void DaughterStrike() {
  BATTLE& b = g_battle;
  if (!b.fixedA && PercentTest(b.herCower)) {
    Voice(533, 539);
    Say(B5("@「不要啦！」嚇得退縮"));
    Name(HerRec());
    Now([] { g_battle.outcome = kBattleRanAway; });
    Click();
    VoiceDone();
    return;
  }
  Line();
  Name(HerRec());
  Say(B5("的攻擊‥‥@"));
  // Every draw is taken now; the texts follow.
  if (!PercentTest(b.herHit)) {
    Line();
    Name(FoeRec());
    Say(B5("反擊了！"));
    Now([] { g_battle.outcome = kBattleGoesOn; });
    return;
  }
  const bool critical = PercentTest(b.herCritical);
  if (critical) {
    Line();
    Name(HerRec());
    Say(B5("全力的一擊！"));
  }
  HitOpponent(critical ? b.herCriticalBlow : b.herBlow);
  // HitOpponent's loss step has run by now, so the outcome tells a winning blow, which gets a
  // text, from one that gets the sound and the hit effect.
  Now([] {
    if (g_battle.outcome == kBattleWon) {
      Say(B5("@贏了！！！！！"));
      return;
    }
    HitSound(839, B5("@碰！！！！"));
    OpponentHitEffect();
    Now([] { g_battle.outcome = kBattleGoesOn; });
  });
}

// Built like DaughterStrike, but when the opponent flees the outcome stands and the battle ends;
// no flight test follows.
void OpponentStrike() {
  BATTLE& b = g_battle;
  if (!b.fixedB && PercentTest(b.foeFlee)) {
    Line();
    Name(FoeRec());
    Say(B5("逃走了！"));
    Now([] { g_battle.outcome = kBattleRanAway; });
    return;
  }
  Line();
  Name(FoeRec());
  Say(B5("的攻擊‥‥"));
  if (!PercentTest(b.foeHit)) {
    Line();
    Name(FoeRec());
    Say(B5("的攻擊被擋住了！"));
    Now([] { g_battle.outcome = kBattleGoesOn; });
    return;
  }
  const bool critical = PercentTest(b.foeCritical);
  if (critical) Say(B5("痛恨的一擊！"));
  HitDaughter(critical ? b.foeCriticalBlow : b.foeBlow);
  Now([] {
    if (g_battle.outcome == kBattleLost) {
      Line();
      Name(HerRec());
      Say(B5("被擊中了，致命的一擊！！"));
      return;
    }
    HitSound(838, B5("@咚！！！！"));
    DaughterHitEffect();
    Now([] { g_battle.outcome = kBattleGoesOn; });
  });
}

void SpellFlash() {
  Now([] { SetPaletteHsv(60, 50, 100); });
  Do([] { return StepFlashColour(); });
}

void Heal(bool opponent) {
  // Drawn while queuing so that the HP added and the number shown are the same: a draw of 12 heals
  // 21 HP.
  const uint16_t amount = static_cast<uint16_t>(RandomUpTo(20) + 9);
  Now([opponent, amount] {
    MakeCurrent(opponent);
    SpendMp(opponent ? FoeRec() : HerRec(), 5);
    ChangeHpShown(opponent ? FoeRec() : HerRec(), static_cast<int16_t>(amount));
    RedrawCardHp(opponent);
  });
  Say(B5("@用魔法把‥‥"));
  Name(opponent ? FoeRec() : HerRec());
  Say(B5("的ＨＰ"));
  Do([amount] { return ShowNumberWide(amount); });
  Say(B5("回復了"));
}

// Marks the spell as used by its caster, which keeps it from being chosen again, and recomputes
// the damages at once. An opponent who acts after her in the same turn therefore already strikes
// against the raised defence.
void Shield(bool opponent) {
  Now([opponent] {
    MakeCurrent(opponent);
    SpendMp(opponent ? FoeRec() : HerRec(), 15);
    RaiseDefence(opponent ? FoeRec() : HerRec());
    (opponent ? g_battle.foeShieldUsed : g_battle.herDefenceUsed) = 1;
    RecomputeDamages();
    DrawCurrentCard();
  });
}

// Takes the same cowering test as a strike, but the spells themselves have no hit or critical
// test: once cast, the attack spell deals herMagic.
void DaughterSpell() {
  BATTLE& b = g_battle;
  if (!b.fixedA && PercentTest(b.herCower)) {
    Voice(533, 539);
    Say(B5("@「不要啦！」嚇得退縮了。"));
    Now([] { g_battle.outcome = kBattleRanAway; });
    Click();
    VoiceDone();
    return;
  }
  SpellFlash();
  switch (b.herSpell) {
    case 1:
      Line();
      Name(HerRec());
      Voice(534, 540);
      Say(B5("的攻擊魔法@「喝──！」"));
      VoiceDone();
      Now([] {
        MakeCurrent(false);
        SpendMp(HerRec(), 20);
      });
      HitOpponent(b.herMagic);
      Now([] {
        if (g_battle.outcome == kBattleWon) Say(B5("贏了～！"));
      });
      break;
    case 2:
      Shield(false);
      Line();
      Name(HerRec());
      Say(B5("的裝甲強度提升了！"));
      break;
    case 3:
      Heal(false);
      break;
    default:
      break;
  }
}

// Spells 4 to 6 and 9 are attacks that differ only in their text and deal foeMagic without a hit
// test; 7 shields and 8 heals.
void OpponentSpell() {
  BATTLE& b = g_battle;
  if (!b.fixedB && PercentTest(b.foeFlee)) {
    Line();
    Name(FoeRec());
    Say(B5("逃走了。"));
    Now([] { g_battle.outcome = kBattleRanAway; });
    return;
  }
  SpellFlash();
  static const char* const kAttacks[] = {B5("針刺攻擊！！！"), B5("用火燄攻擊！！！"), B5("用魔法彈攻擊！！！")};
  const uint16_t s = b.foeSpell;
  if (s == 7) {
    Shield(true);
    Name(FoeRec());
    Say(B5("有防護罩保護著。"));
  } else if (s == 8) {
    // Valid for 4 to 6 only, which index the three texts from 0; 9 has its own text and must not
    // reach the table.
    Heal(true);
  } else if ((s >= 4 && s <= 6) || s == 9) {
    Line();
    Name(FoeRec());
    Say(s == 9 ? B5("閃電術的攻擊！！！") : kAttacks[s - 4]);
    Now([] {
      MakeCurrent(true);
      SpendMp(FoeRec(), 20);
    });
    HitDaughter(b.foeMagic);
    Now([] {
      if (g_battle.outcome != kBattleLost) return;
      Name(HerRec());
      Say(B5("被擊中了，致命一擊！！"));
    });
  }
}

// Used for the check before casting. The spending itself is written out in the spell routines (20,
// 15 and 5), so a changed cost has to be changed in both places.
uint16_t SpellCost(uint16_t spell) {
  switch (spell) {
    case 1: case 4: case 5: case 6: case 9: return 20;
    case 2: case 7: return 15;
    case 3: case 8: return 5;
    default: return 0;
  }
}

// Leaves foeSpell 0, a plain strike, when the opponent has no spells, the draw is over 50, the
// list entry is no known spell, the shield is already up or MP falls short.
void ChooseOpponentSpell() {
  BATTLE& b = g_battle;
  const uint16_t count = GetSpellCount(FoeRec());
  b.foeSpell = 0;
  if (count == 0 || RandomPercent() > 50) return;
  const uint16_t spell = SpellOf(FoeRec(), static_cast<uint16_t>(RandomUpTo(count)));
  if (spell == 7 && b.foeShieldUsed) return;
  if (spell && NotEnoughMp(FoeRec(), SpellCost(spell))) {
    Name(FoeRec());
    Say(B5("因為ＭＰ不足而苦惱。"));
    return;
  }
  b.foeSpell = spell;
}

void OpponentAction() {
  Now([] {
    ChooseOpponentSpell();
    // Queued as a further step so that it follows the text about missing MP; the strike's or
    // spell's draws are taken only after that text.
    Now([] {
      if (g_battle.foeSpell) OpponentSpell();
      else OpponentStrike();
    });
  });
}

void DaughterAction() {
  Now([] {
    if (g_battle.herSpell) DaughterSpell();
    else DaughterStrike();
  });
}

// Both branches set the outcome anew, because a flight after cowering starts with it already at
// kBattleRanAway. A failed attempt must give kBattleGoesOn, or RunFlightThenOpponent would skip
// the opponent's turn.
void RunFlight() {
  Line();
  Name(HerRec());
  Voice(535, 541);
  Say(B5("突然失去了勇氣，"));
  Name(HerRec());
  Say(B5("開始逃跑！！！"));
  Click();
  VoiceDone();
  Now([] {
    if (PercentTest(g_battle.flight)) {
      Say(B5("@逃出成功。那敵人好像背了很重的東西耶‥‥"));
      Now([] { g_battle.outcome = kBattleRanAway; });
    } else {
      Say(B5("@但是被敵人圍住了，跑不掉！！！"));
      Now([] { g_battle.outcome = kBattleGoesOn; });
    }
  });
}

void RunFlightThenOpponent() {
  RunFlight();
  Now([] {
    if (g_battle.outcome == kBattleGoesOn) OpponentAction();
  });
}

// Decides who acts first and lets the second act only if the first left the battle open. Her
// cowering leads to a flight attempt: if she went first, a failed one still gives the opponent a
// turn; if second, the opponent has already acted and the turn ends.
void RunBlowExchange() {
  if (PercentTest(g_battle.firstStrike)) {
    DaughterAction();
    Now([] {
      if (g_battle.outcome == kBattleWon) return;
      if (g_battle.outcome == kBattleRanAway) RunFlightThenOpponent();
      else OpponentAction();
    });
  } else {
    OpponentAction();
    Now([] {
      if (g_battle.outcome != kBattleGoesOn) return;
      DaughterAction();
      Now([] {
        if (g_battle.outcome == kBattleRanAway) RunFlight();
      });
    });
  }
}

// Her spell menu; done with herSpell 0 on a cancel.
void ChooseSpell(bool askAgainOnCancel) {
  Do([] {
    SpellsToMenu(HerRec());
    return RunMenu();
  });
  Now([askAgainOnCancel] {
    BATTLE& b = g_battle;
    b.herSpell = 0;
    if (g_menuResult == kMenuCancelled) {
      if (askAgainOnCancel) ChooseSpell(true);
      return;
    }
    // The menu counts from 0 and SpellOf from 1.
    const uint16_t spell = SpellOf(HerRec(), static_cast<uint16_t>(g_menuResult + 1));
    if (spell == 2 && b.herDefenceUsed) {
      Say(B5("@已經使用了防禦魔法‥‥"));
      ChooseSpell(askAgainOnCancel);
      return;
    }
    if (spell == 0 || NotEnoughMp(HerRec(), SpellCost(spell))) {
      Say(B5("@ＭＰ不夠！！！"));
      ChooseSpell(askAgainOnCancel);
      return;
    }
    b.herSpell = spell;
  });
}

// The command for item i of the menu shown; 0 for an index past it.
uint16_t CommandOfItem(bool spells, bool fixedA, uint16_t item) {
  static const uint16_t kFull[] = {1, 2, 3, 4}, kFixed[] = {1, 2}, kPlain[] = {1, 3, 4}, kAlone[] = {1};
  const uint16_t* table = spells ? (fixedA ? kFixed : kFull) : (fixedA ? kAlone : kPlain);
  const uint16_t n = spells ? (fixedA ? 2 : 4) : (fixedA ? 1 : 3);
  return item < n ? table[item] : 0;
}

void ChooseBattleCommand() {
  Do([] { return ShowBattleMessage(); });
  Do([] {
    const bool spells = GetSpellCount(HerRec()) > 0;
    const char* menu = spells ? (g_battle.fixedA ? B5("攻　　擊,魔　　法") : B5("攻　　擊,魔　　法,使用道具,逃　　走"))
                              : (g_battle.fixedA ? B5("攻　　擊") : B5("攻　　擊,使用道具,逃　　走"));
    return SelectMenu(menu);
  });
  Now([] {
    const uint16_t command = g_menuResult == kMenuCancelled
                                 ? 0
                                 : CommandOfItem(GetSpellCount(HerRec()) > 0, g_battle.fixedA, g_menuResult);
    // A cancel is no way out of the turn; the question is simply put again.
    if (command == 0) {
      Say(B5("@該怎麼辦！！！！！"));
      ChooseBattleCommand();
      return;
    }
    g_battle.command = command;
  });
}

// Everything sits in a step because the command is known only when ChooseBattleCommand's steps
// have run. Cancelling the spell menu, or using the item page, queues no opponent action here;
// with the outcome still open, QueueTurn goes on to the next turn.
void RunBattleTurn() {
  Now([] {
    BATTLE& b = g_battle;
    ++b.turn;
    b.herSpell = b.foeSpell = 0;
    b.outcome = kBattleGoesOn;
    switch (b.command) {
      case 1:
        RunBlowExchange();
        break;
      case 2:
        ChooseSpell(false);
        Now([] {
          if (g_battle.herSpell) RunBlowExchange();
        });
        break;
      case 3:
        Do([] { return UseBattleItemPage(); });
        Now([] { MakeCurrent(false); });
        break;
      default:
        RunFlightThenOpponent();
        break;
    }
  });
}

// Also a defence raised in an earlier battle that ended in flight.
void RestoreBothDefences() {
  RestoreDefence(HerRec());
  RestoreDefence(FoeRec());
}

// One turn from command to verdict. The next turn is queued from the last step of this one, so the
// queue does not grow with the length of the battle and the call does not nest.
void QueueTurn() {
  Now([] { RecomputeDamages(); });
  ChooseBattleCommand();
  RunBattleTurn();
  Now([] {
    switch (g_battle.outcome) {
      case kBattleWon:
        Line();
        Name(FoeRec());
        Say(B5("被打倒了！！！"));
        Now(RestoreBothDefences);
        break;
      case kBattleLost:
        Line();
        Name(HerRec());
        Say(B5("輸了‥‥"));
        Now(RestoreBothDefences);
        break;
      case kBattleRanAway:
      case kBattleLeft:
        // Cleared, not freed: the message window goes on showing the trip.
        Now([] { MainWindowTexts(g_mainWindowGroup.clearOp); });
        break;
      default:
        QueueTurn();
        break;
    }
  });
}

// Each card's star-sign icon, over the blood-type icon that shares its
// place.
void DrawBattleCardIcons() {
  for (int side = 0; side < 2; ++side) {
    const PANELLAYOUT& l = g_panelLayouts[side ? 6 : 5];
    // The sign's icon number; a card without one is left as it is. cardY is scaled by 8 and cardX
    // is not: a cardY of 10 puts the icon at y 105.
    uint16_t n = 0;
    if (GetCardIcon(ParamOf(side ? FoeRec() : HerRec(), kParamSign), &n))
      DrawStatusCardKind14(static_cast<uint16_t>(l.cardX + 22), static_cast<uint16_t>(8 * l.cardY + 25), n);
  }
}

// Must run as a queued step, as RunBattleTurns does it, so that the first turn lands behind it in
// the queue.
void BeginBattleTurns() {
  BATTLE& b = g_battle;
  b.herSpell = b.foeSpell = 0;
  b.herDefenceUsed = b.foeShieldUsed = 0;
  DrawBattleCardIcons();
  b.turn = 0;
  PrepareBattleRates();
  QueueTurn();
}

// Polled once a frame; gives 1 when the battle is over, with the result in g_battle.outcome. The
// queue must be drained before the first call, otherwise the leftover steps run and the turns
// never begin.
uint32_t RunBattleTurns() {
  if (g_run.queue.empty() && !g_battle.turnsRunning) {
    g_battle.turnsRunning = 1;
    Now(BeginBattleTurns);
  }
  if (!RunQueue()) return 0;
  g_battle.turnsRunning = 0;
  return 1;
}

// Talk succeeds when the draw does not exceed the rate, and both part. A refusal hands the
// opponent an action before the first turn, which can itself decide the battle.
void RunBattleTalk() {
  BATTLE& b = g_battle;
  b.talk = BattleRateByElegance(HerRec(), FoeRec());
  const bool refused = RandomPercent() > b.talk;
  Do([refused] {
    g_msgPerson = FoeRec();
    return ShowReactionWord(refused ? 1 : 2);
  });
  if (refused) OpponentAction();
  else Now([] { g_battle.outcome = kBattleLeft; });
}

void OpponentLeaves() {
  Name(FoeRec());
  Say(B5("已經離開了！！"));
  Now([] { g_battle.outcome = kBattleLeft; });
}

// Item 1 is magic; the attack item and a cancel both mean a plain blow, marked by herSpell 0.
void ChooseHideAttack() {
  Do([] { return SelectMenu(B5("攻　　擊,魔　　法")); });
  Now([] {
    if (g_menuResult != 1) {
      g_battle.herSpell = 0;
      return;
    }
    // A cancel in the spell menu brings back this menu.
    ChooseSpell(false);
    Now([] {
      if (!g_battle.herSpell) ChooseHideAttack();
    });
  });
}

// A draw over 50 means she is seen, and the battle starts normally. Otherwise she may stay hidden,
// which ends the encounter, or step out and act once unanswered. If she cowers then, the opponent
// leaves instead of her having to flee.
void RunBattleHide() {
  if (RandomPercent() > 50) {
    Name(FoeRec());
    Say(B5("看到人了！！！"));
    Now([] { g_battle.outcome = kBattleGoesOn; });
    return;
  }
  Name(FoeRec());
  Do([] { return ShowRegarding(); });
  Name(HerRec());
  Say(B5("沒發現到有人"));
  Do([] { return ShowBattleMessage(); });
  Do([] { return SelectMenu(B5("現身不躲了,繼續躲起來")); });
  Now([] {
    if (g_menuResult != 0) {
      OpponentLeaves();
      return;
    }
    g_battle.herSpell = 0;
    if (GetSpellCount(HerRec()) > 0) ChooseHideAttack();
    Now([] {
      RecomputeDamages();
      DaughterAction();
      Now([] {
        if (g_battle.outcome == kBattleRanAway) OpponentLeaves();
      });
    });
  });
}

// The choice before the first turn, polled until it gives 1. Fighting, like a cancel, queues
// nothing, so the outcome stays at kBattleGoesOn from SetUpBattle and the caller moves on to the
// turns. The rates must have been prepared beforehand.
uint32_t StartBattle() {
  if (g_run.queue.empty() && !g_battle.startRunning) {
    g_battle.startRunning = 1;
    Do([] { return SelectMenu(B5("戰　　鬥,說　　話,躲藏起來,逃　　走")); });
    Now([] {
      // Talking, hiding and fleeing can all lead to a blow before QueueTurn first computes the
      // damages.
      RecomputeDamages();
      switch (g_menuResult) {
        case 1: RunBattleTalk(); break;
        case 2: RunBattleHide(); break;
        case 3: RunFlightThenOpponent(); break;
        default: break;
      }
    });
  }
  if (!RunQueue()) return 0;
  g_battle.startRunning = 0;
  return 1;
}

namespace {

// A decided battle has restored both defences already; one that ended in
// flight keeps them raised.
void EndBattleScene() {
  CloseStandardWindow(kWinBattle);
  RefillAfterBattle();
}

}  // namespace

// The calls with 17 free what SetUpBattle's calls with 16 set up. Both records are then refilled,
// so neither carries wounds into a later battle, and it relies on g_battle still naming both
// combatants.
void RefillAfterBattle() {
  StatValueTexts(17);
  StatSubValueTexts(17);
  FillFromMaximum(FoeRec());
  FillFromMaximum(HerRec());
  RefreshDerivedValues(FoeRec());
  RefreshDerivedValues(HerRec());
}

// Takes the spoils at once but only queues their texts, so the caller has to run the queue
// afterwards. click receives the experience gained, and a gain of no money gets no line.
void TakeVictorySpoils(uint16_t* click) {
  uint16_t money = 0, experience = 0;
  TakeBattleSpoils(HerRec(), FoeRec(), &money, &experience);
  // Tallied for the trip's summary, which adds it once more at the trip's end.
  AddExperience(HerRec(), experience, nullptr, nullptr);
  g_battle.spoilMoney = money;
  g_battle.spoilExperience = experience;
  if (click) *click = experience;
  Do([experience] { return ShowExpGained(experience); });
  if (money) Do([money] { return ShowAmountGained(money); });
  Now([] {
    MakeCurrent(false);
    DrawCurrentCard();
  });
}

// Gives 0 while the encounter runs, 2 when she lost and 1 for every other ending. click is set to
// 0 at the end and replaced by the experience only after a victory.
uint32_t StartMushaEncounter(PersonIndex daughter, PersonIndex enemyIndex, uint16_t* click) {
  switch (g_run.encounterStep) {
    case 0: {
      const uint16_t enemy = enemyIndex.value();
      SetUpBattle(daughter, enemyIndex, 0, 0);
      OpenStandardWindow(kWinBattle);
      ClearMessageWindow();
      ChangeMusic(1001);
      Say(B5("遇到了什麼‥‥？@"));
      Now([enemy] {
        // Enemies count from 24: person 24 draws record 1 and person 30 record 7; a lower number
        // falls back to record 1.
        const uint16_t record = static_cast<uint16_t>(enemy >= 24 ? enemy - 23 : 1);
        DrawAdventureEnemy(0, 0, record);
      });
      OpenBattleCards();
      Now([] {
        ChangeMusic(14);
        g_battle.herSpell = g_battle.foeSpell = 0;
        g_battle.turn = 0;
        PrepareBattleRates();
      });
      Name(HerRec());
      // Each of the ten enemies 24 to 33 has its own clips, four numbers apart: enemy 27 gives k =
      // 3 and so clip 554 for the child and 555 for the grown girl. Others use the first pair.
      const uint16_t k = static_cast<uint16_t>(enemy >= 24 && enemy <= 33 ? enemy - 24 : 0);
      Voice(542u + 4u * k, 543u + 4u * k);
      Say(B5("「"));
      Name(GetPersonRecord(enemyIndex));
      Say(B5("」"));
      Now([] { PlayVoice(0); });
      Say(B5("！"));
      g_run.encounterStep = 1;
      [[fallthrough]];
    }
    case 1:
      if (!RunQueue()) return 0;
      g_run.encounterStep = 2;
      [[fallthrough]];
    case 2:
      if (!StartBattle()) return 0;
      // Talk, hiding or flight may have settled the matter, in which case the turns are skipped.
      // Either way the next case starts a frame later.
      g_run.encounterStep = g_battle.outcome == kBattleGoesOn ? 3 : 4;
      return 0;
    case 3:
      if (!RunBattleTurns()) return 0;
      g_run.encounterStep = 4;
      [[fallthrough]];
    case 4:
      ChangeMusic(1001);
      g_run.encounterStep = 5;
      [[fallthrough]];
    case 5:
      if (!ConfirmMenu()) return 0;
      EndBattleScene();
      if (click) *click = 0;
      // The queue is empty here, so the spoils' steps start at its head and the last case runs
      // them to the end.
      if (g_battle.outcome == kBattleWon) TakeVictorySpoils(click);
      g_run.encounterStep = 6;
      [[fallthrough]];
    default:
      if (!RunQueue()) return 0;
      g_run.encounterStep = 0;
      return g_battle.outcome == kBattleLost ? 2 : 1;
  }
}

// A bout with both sides fixed: nobody cowers or flees, and the menu offers no items or flight.
// There is no opening menu and there are no spoils.
uint32_t RunInstructorBout(PersonIndex daughter, PersonIndex instructorIndex) {
  const uint16_t instructor = instructorIndex.value();
  switch (g_run.boutStep) {
    case 0:
      SetUpBattle(daughter, instructorIndex, 1, 1);
      DrawBattleBackdrop();
      ClearMessageWindow();
      DrawBattleKind61();
      DrawInstructorPicture(0, 0, static_cast<uint16_t>(instructor >= 51 ? instructor - 50 : 1));
      OpenBattleCards();
      g_run.boutStep = 1;
      [[fallthrough]];
    case 1:
      if (!RunQueue()) return 0;
      g_run.boutStep = 2;
      [[fallthrough]];
    case 2:
      if (!RunBattleTurns()) return 0;
      g_run.boutStep = 3;
      [[fallthrough]];
    default:
      if (!ConfirmMenu()) return 0;
      EndBattleScene();
      g_run.boutStep = 0;
      // The outcome's number less one, so renumbering the outcomes would change what callers
      // receive.
      return g_battle.outcome - 1u;
  }
}

// Anyone but the daughter is checked silently in one call. For her, 0 means call again next frame:
// CheckLevel runs only in the first step, so waiting on the texts does not check her level twice.
uint32_t CheckDaughterLevel(PersonIndex person) {
  const uint16_t rec = GetPersonRecord(person);
  if (person != g_daughterIndex) {
    CheckLevel(rec);
    return 1;
  }
  switch (g_run.levelStep) {
    case 0:
      if (!CheckLevel(rec)) return 1;
      g_run.levelStep = 1;
      [[fallthrough]];
    case 1:
      if (!NewLine()) return 0;
      g_msgPerson = rec;
      g_run.levelStep = 2;
      [[fallthrough]];
    case 2:
      if (!ShowPersonName()) return 0;
      g_run.levelStep = 3;
      [[fallthrough]];
    case 3:
      if (!ShowMessage(B5("的等級上升了！"))) return 0;
      SetWaitTicks(10);
      g_run.levelStep = 4;
      [[fallthrough]];
    default:
      if (!IsWaitOver()) return 0;
      // Derived values follow the new level only after the text and its 10 ticks, so a caller that
      // stops polling early leaves them stale and levelStep in mid-course.
      RefreshDerivedValues(rec);
      g_run.levelStep = 0;
      return 1;
  }
}
