// Stat routines of single scenes: talks, vacations, battle spells.
#include "sim/data_area.h"
#include "sim/records.h"
#include "sim/stat_engine.h"
#include "sim/traits.h"

namespace {

uint16_t Rows(uint16_t rec) { return RecWord(rec, kRecStatRows); }

// Words 1 and 2 change together because NormalizeStatRows copies word 2 over word 1; a change to
// word 1 alone would be lost there.
void Add(uint16_t rec, uint32_t row, uint16_t amount) {
  for (uint32_t w = 1; w <= 2; ++w)
    SetStatWord(Rows(rec), row, w, AddSaturating(StatWord(Rows(rec), row, w), amount));
}

void Sub(uint16_t rec, uint32_t row, uint16_t amount) {
  for (uint32_t w = 1; w <= 2; ++w)
    SetStatWord(Rows(rec), row, w, SubtractFloor(StatWord(Rows(rec), row, w), amount));
}

// Announces one row of the person's stats as they now stand.
void Announce(uint16_t rec, uint16_t row) {
  // The effects here write straight to the data area while ShowStatChanges reads the working copy,
  // so the copy is reloaded first. Call this after the change is stored; it replaces the working
  // stats and the change list.
  LoadWorkStats(Rows(rec));
  ClearChangeList();
  AddChange(row);
  ShowStatChanges();
}

}  // namespace

// Applies one talk of the given kind with strength r. Returns 0 for an unknown kind, otherwise 1
// or 2 by outcome; a delinquent gets 2 for kinds 1 to 3, and only kind 1 then costs grit. Nothing
// is announced here.
uint32_t TalkEffect(uint16_t rec, uint16_t kind, uint16_t r) {
  bool bad = RecWord(rec, kRecFlags) & kFlagDelinquent;
  uint16_t grit = StatOf(rec, kGrit), fatigue = StatOf(rec, kFatigue);
  switch (kind) {
    case 1:
      if (bad) {
        Sub(rec, kGrit, static_cast<uint16_t>(r + 10));
        return 2;
      }
      if (grit < fatigue) {
        // Both words get half of the one value read above, rounded down: 51 becomes 25.
        uint16_t half = fatigue / 2;
        for (uint32_t w = 1; w <= 2; ++w) SetStatWord(Rows(rec), kFatigue, w, half);
        return 1;
      }
      Sub(rec, kGrit, r);
      return 2;
    case 2:
      if (bad) return 2;
      if (grit < fatigue) {
        Add(rec, kFatigue, r);
        return 2;
      }
      Add(rec, kGrit, r);
      return 1;
    case 3:
      if (bad) return 2;
      if (StatOf(rec, kMorality) < fatigue) {
        Sub(rec, kMorality, r);
        return 2;
      }
      Add(rec, kMorality, r);
      return 1;
    case 4:
      Add(rec, kMorality, r);
      return 1;
    case 5:
      if (GetStrongestTrait(rec, 0) == 5) {
        Add(rec, kCharm, r);
        Sub(rec, kMorality, static_cast<uint16_t>(r + 10));
        return 1;
      }
      Sub(rec, kMorality, r);
      return 2;
    case 6:
      if (GetStrongestTrait(rec, 0) == 5) {
        Add(rec, kCharm, static_cast<uint16_t>(r + 10));
        Sub(rec, kMorality, static_cast<uint16_t>(r + 10));
        return 1;
      }
      Sub(rec, kMorality, r);
      Sub(rec, kGrit, static_cast<uint16_t>(r + 10));
      return 2;
    default:
      return 0;
  }
}

void ApplyTwoStatChanges(uint16_t rec, int16_t delta) {
  for (uint32_t w = 1; w <= 2; ++w)
    SetStatWord(Rows(rec), kMorality, w, AddClamped(StatWord(Rows(rec), kMorality, w), delta));
  Announce(rec, kMorality);
}

// Takes the fee and reports two amounts without applying them to the stats. A fee equal to the
// money is accepted; a larger one returns 2 with both amounts 0 and the money untouched.
uint32_t PayVacationFee(uint16_t rows, uint16_t params, uint16_t fee, uint16_t* a, uint16_t* b) {
  uint16_t money = ParamValue(params, kParamMoney);
  if (fee > money) {
    if (a) *a = 0;
    if (b) *b = 0;
    return 2;
  }
  SetParamValue(params, kParamMoney, static_cast<uint16_t>(money - fee));
  uint32_t x = static_cast<uint32_t>(StatWord(rows, kMorality, 1)) * 2 / 10;
  // A fifth of morality held within 2 to 30: 75 gives 15, 5 gives 2 and 200 gives 30.
  if (a) *a = static_cast<uint16_t>(x < 2 ? 2 : x > 30 ? 30 : x);
  if (b) *b = 20;
  return 0;
}

uint32_t NotEnoughMp(uint16_t rec, uint16_t cost) { return StatOf(rec, kMp) < cost ? 1 : 0; }

// Does not refuse a cost that is too high, as Sub stops at zero; NotEnoughMp is the test to make
// beforehand.
void SpendMp(uint16_t rec, uint16_t cost) {
  Sub(rec, kMp, cost);
  Announce(rec, kMp);
}

// Raises word 1 by three tenths, to at least 30: 40 becomes 52, 20 becomes 30. Word 2 keeps the
// old value for RestoreDefence, so an engine call that normalises these rows also ends the raise.
void RaiseDefence(uint16_t rec) {
  uint32_t v = static_cast<uint32_t>(StatOf(rec, kDefence)) * 13 / 10;
  if (v < 30) v = 30;
  if (v > 0x7FFF) v = 0x7FFF;
  SetStatWord(Rows(rec), kDefence, 1, static_cast<uint16_t>(v));
  Announce(rec, kDefence);
}

void RestoreDefence(uint16_t rec) {
  SetStatWord(Rows(rec), kDefence, 1, StatWord(Rows(rec), kDefence, 2));
}

void ChangeHpShown(uint16_t rec, int16_t delta) {
  ChangeHp(rec, delta);
  Announce(rec, kHp);
}

// Share of the first person in percent: 300 against 100 gives 75. Two zeros give 0 instead of a
// division by zero.
uint16_t ExperienceShare(uint16_t a, uint16_t b) {
  uint32_t ea = StatOf(a, kExperience), eb = StatOf(b, kExperience);
  return static_cast<uint16_t>(ea + eb ? ea * 100 / (ea + eb) : 0);
}

// An eighth of elegance weighed against the other's stat: elegance 80 counts as 10, and against 30
// gives 25 percent.
uint16_t BattleRateByElegance(uint16_t a, uint16_t b) {
  uint32_t e = StatOf(a, kElegance) / 8;
  uint32_t whole = StatOf(b, kStat17) + e;
  return static_cast<uint16_t>(whole ? e * 100 / whole : 0);
}

// Only the value 1 turns redraws off; the sink is still told of the changes.
void SetChangeNoticesOff(uint16_t v) { g_changeNoticesOff = v; }
