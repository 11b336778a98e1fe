// Hit rates and damage ranges that compare two characters. Products and
// sums are taken in 32 bits; a zero denominator gives 0.
#include "sim/data_area.h"
#include "sim/random.h"
#include "sim/records.h"
#include "sim/stat_engine.h"

namespace {

uint32_t Div(uint32_t a, uint32_t b) { return b ? a / b : 0; }
// Results above 65535 stop at 65535 instead of wrapping.
uint16_t U16(uint32_t v) { return static_cast<uint16_t>(v > 0xFFFF ? 0xFFFF : v); }
uint32_t Level(uint16_t rec) { return RecWord(rec, kRecLevel); }

// Both characters' rows into the two working copies.
void LoadPair(uint16_t a, uint16_t b) {
  // A and B read these shared tables, so a function must call LoadPair before its first read, and
  // a later load replaces the values.
  LoadWorkStats(RecWord(a, kRecStatRows));
  LoadWorkStats2(RecWord(b, kRecStatRows));
}
uint32_t A(uint32_t row) { return g_workStats[row][1]; }
uint32_t B(uint32_t row) { return g_workStats2[row][1]; }

// cls is the striking side's blood type class; s and h are the stamina and HP of the side being
// hit. Class 2 with s = 80 adds two rolls on 20, class 4 adds one such roll to a fixed 20.
uint32_t RandomDamage(uint16_t cls, uint32_t s, uint32_t h) {
  switch (cls) {
    case 2:
      return RandomUpTo(s / 4) + RandomUpTo(s / 4);
    case 3: {
      uint32_t q = h >= 40 ? h / 4 : s / 4;
      uint32_t r1 = RandomUpTo(q);
      return q + r1 + RandomUpTo(q);
    }
    case 4:
      return s / 4 + RandomUpTo(s / 4);
    default:
      return RandomUpTo(h / 5);
  }
}

// The roll is capped by base, so a base of 0 gives 0 whatever the class.
uint16_t Shape(uint32_t base, uint16_t cls, uint32_t s, uint32_t h) {
  uint32_t r = RandomDamage(cls, s, h);
  return U16(r < base ? r : base);
}

uint32_t Floor0(int32_t v) { return v < 0 ? 0 : static_cast<uint32_t>(v); }

}  // namespace

uint16_t BattleRateByRow11(uint16_t a, uint16_t b) {
  LoadPair(a, b);
  // Side a's share in percent: values 30 and 10 give 3000 / 40 = 75.
  return U16(Div(A(kBattle11) * 100, B(kBattle11) + A(kBattle11)));
}

void BattleRatesByRow10(uint16_t a, uint16_t b, uint16_t* ra, uint16_t* rb) {
  LoadPair(a, b);
  uint32_t sum = A(kBattle10) + B(kBattle10);
  // Each side gets its share plus 40: values 60 and 40 give 100 and 80, and two zeros give 40
  // each.
  if (ra) *ra = U16(Div(A(kBattle10) * 100, sum) + 40);
  if (rb) *rb = U16(Div(B(kBattle10) * 100, sum) + 40);
}

void BattleConstants(uint16_t, uint16_t, uint16_t* ra, uint16_t* rb) {
  if (ra) *ra = 3;
  if (rb) *rb = 3;
}

uint16_t BattleRateByLevel(uint16_t a, uint16_t b) {
  LoadPair(a, b);
  // The row is weighted by level: 20 at level 3 against 30 at level 1 gives 6000 / 90 = 66.
  uint32_t pa = A(kBattle11) * Level(a), pb = B(kBattle11) * Level(b);
  return U16(Div(pa * 100, pb + pa));
}

void BattleLevelRatios(uint16_t a, uint16_t b, uint16_t* x, uint16_t* y) {
  LoadPair(a, b);
  uint32_t la = Level(a), lb = Level(b);
  if (x) *x = U16(Div(lb * 1000, la * 10 + A(kGrit)));
  if (y) *y = U16(Div(la * 1000, B(kGrit) + lb * 10 + la * 10) / 4);
}

uint16_t BloodTypeClass(uint16_t rec) {
  // The parameter is matched against the state words by value; without a match the class is 1.
  uint16_t blood = ParamOf(rec, kParamBlood);
  if (blood == GetStateWord(104)) return 1;
  if (blood == GetStateWord(106)) return 2;
  if (blood == GetStateWord(105)) return 3;
  if (blood == GetStateWord(107)) return 4;
  return 1;
}

void BattleDamages(uint16_t a, uint16_t b, uint16_t* d1, uint16_t* d2, uint16_t* d3, uint16_t* d4,
                   uint16_t* s1, uint16_t* s2) {
  LoadPair(a, b);
  // d1 and d3 are what b does to a, d2 and d4 what a does to b. Attack 40 plus strength 30 against
  // defence 25 gives a base of 45; the subtraction is signed so that a stronger defence ends at 0.
  uint32_t base1 = Floor0(int32_t(B(kAttack) + B(kStrength)) - int32_t(A(kDefence)));
  uint32_t base2 = Floor0(int32_t(A(kAttack) + A(kStrength)) - int32_t(B(kDefence)));
  uint32_t base3 = Floor0(int32_t(B(kIntelligence) / 2) - int32_t(A(kDefence)));
  uint32_t base4 = Floor0(int32_t(A(kIntelligence) / 2) - int32_t(B(kDefence)));
  uint16_t classA = BloodTypeClass(a), classB = BloodTypeClass(b);
  uint32_t sa = A(kStamina), ha = A(kHp), sb = B(kStamina), hb = B(kHp);
  // All four rolls happen in this order before the pointers are tested, so omitting an output
  // leaves the sequence of rolls unchanged.
  uint16_t r1 = Shape(base1, classB, sa, ha);
  uint16_t r3 = Shape(base3, classB, sa, ha);
  uint16_t r2 = Shape(base2, classA, sb, hb);
  uint16_t r4 = Shape(base4, classA, sb, hb);
  if (d1) *d1 = r1;
  if (d2) *d2 = r2;
  if (d3) *d3 = r3;
  if (d4) *d4 = r4;
  if (s1) *s1 = U16((B(kAttack) + B(kStrength)) * 2);
  if (s2) *s2 = U16((A(kAttack) + A(kStrength)) * 2);
}
