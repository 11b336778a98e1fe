// The day of fate: the daughter's record decides her ending (reputation the
// tier, her strongest basic stat the ending within it), then the ending is
// told and the staff roll follows.
#include "scenes/fate/day_of_fate.h"

#include "base/run_home.h"
#include "platform/big5.h"
#include "sim/data_area.h"
#include "sim/stat_engine.h"
#include "sim/traits.h"
#include "text/text_groups.h"
#include "ui/message_window.h"
#include "ui/messages.h"

namespace {

struct Run {
  uint32_t fateDayStep = 0;
  uint32_t playFateDayStep = 0;
  // The tier routines leave their choice here for GradeEnding.
  uint16_t chosenEnding = 0;
};
RunHome<Run> g_run{RunLayer::kGameScenes};

uint16_t CurrentStat(uint32_t row) { return StatWord(g_engineStatRows, row, 1); }

// Endings of a tier of seven by trait: stamina, strength, intelligence
// (plain), intelligence (magic), elegance, charm, morality follow the first.
void ChooseWithinTier(uint16_t first) {
  const uint16_t person = g_enginePerson, rows = g_engineStatRows, params = g_engineParamRows;
  const uint16_t trait = GetStrongestTrait(person, 1);
  g_enginePerson = person;
  g_engineStatRows = rows;
  g_engineParamRows = params;
  uint16_t offset = 0;
  switch (trait) {
    case 0: offset = 0; break;
    case 1: offset = 1; break;
    case 2: offset = CheckEndingCondition() ? 3 : 2; break;
    case 3: offset = 4; break;
    case 5: offset = 5; break;
    default: offset = 6; break;  // morality; grit is left out by the search
  }
  g_run.chosenEnding = static_cast<uint16_t>(first + offset);
}

}  // namespace

void ChooseEndingTier1() { g_run.chosenEnding = CurrentStat(kReputation) >= 1200 ? 1 : 2; }
void ChooseEndingTier2() { ChooseWithinTier(3); }
void ChooseEndingTier3() { ChooseWithinTier(10); }
void ChooseEndingTier4() { ChooseWithinTier(17); }
void ChooseEndingTier5() { ChooseWithinTier(24); }

uint32_t CheckEndingCondition() {
  if ((CurrentStat(kExperience) >> 1) < CurrentStat(kIntelligence)) return 0;
  return GetSpellCount(g_enginePerson) >= 3 ? 1 : 0;
}

uint16_t GradeEnding(uint16_t person, uint16_t* ending) {
  g_enginePerson = person;
  GetPersonTables(person, &g_engineStatRows, &g_engineParamRows, nullptr);
  const uint16_t r = CurrentStat(kReputation);
  uint16_t tier = 5;
  if (r >= 800) tier = 1;
  else if (r >= 400) tier = 2;
  else if (r >= 100) tier = 3;
  else if (r >= 50) tier = 4;
  switch (tier) {
    case 1: ChooseEndingTier1(); break;
    case 2: ChooseEndingTier2(); break;
    case 3: ChooseEndingTier3(); break;
    case 4: ChooseEndingTier4(); break;
    default: ChooseEndingTier5(); break;
  }
  if (ending) *ending = g_run.chosenEnding;
  return tier;
}

void GradeDaughter() { g_endingTier = GradeEnding(g_daughter, &g_endingIndex); }

uint32_t PlayFateDay() {
  switch (g_run.playFateDayStep) {
    case 0:
      ClearMessageWindow();
      g_run.playFateDayStep = 1;
      [[fallthrough]];
    case 1:
      if (!ShowMessage(B5("命運之日‥‥"))) return 0;
      NarrationTexts(5);
      g_run.playFateDayStep = 2;
      return 0;
    case 2:
      if (!RunEndingText(0)) return 0;
      g_run.playFateDayStep = 0;
      return 1;
    default:
      g_run.playFateDayStep = 0;
      return 0;
  }
}

uint32_t RunFateDay() {
  if (g_run.fateDayStep == 0) {
    GradeDaughter();
    g_run.fateDayStep = 1;
  }
  if (!PlayFateDay()) return 0;
  g_run.fateDayStep = 0;
  return 1;
}
