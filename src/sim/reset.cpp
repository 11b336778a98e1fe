#include "sim/reset.h"

#include "base/run_home.h"
#include <cstring>

#include "sim/calendar.h"
#include "sim/data_area.h"
#include "sim/figure.h"
#include "sim/random.h"
#include "sim/row_lists.h"
#include "sim/stat_engine.h"
#include "sim/traits.h"

namespace {

void ResetConditionState() {
  g_gritSkip = 0;
  g_illnessChance = 0;
  g_pendingExperience = 0;  // experience a battle won and has not yet counted
  std::memset(g_rankScores, 0, sizeof g_rankScores);
  std::memset(g_rankIndex, 0, sizeof g_rankIndex);
}

void ResetRowLists() {
  g_listDesc = nullptr;
  g_listBase = g_listCount = g_listRowIndex = g_listRow = g_listLevel = 0;
  g_candCount = g_candFound = 0;
  std::memset(g_candRow, 0, sizeof g_candRow);
  std::memset(g_candIndex, 0, sizeof g_candIndex);
  std::memset(g_candCategory, 0, sizeof g_candCategory);
  std::memset(g_candPosition, 0, sizeof g_candPosition);
}

// The days a run has passed and the people it has chosen; a load sets them
// again from the image.
void ResetCalendarAndPersons() {
  g_calendar = g_calendar2 = CalendarSet{};
  g_birthdayMonth = g_birthdayDay = 0;
  g_startYear = g_startMonth = g_startWeekday = g_startDay = 0;
  g_birthYear = g_birthMonth = g_birthDay = g_lastAge = 0;
  g_daughterIndex = g_opponentIndex = PersonIndex();
  g_daughter = g_statRows = g_statCount = g_paramRows = g_paramCount = g_daughterOutfit = 0;
  g_opponent = g_opponentStatRows = g_opponentStatCount = g_opponentParamRows = g_opponentParamCount = 0;
  g_figureStage = 1;
  g_figureOutfit = 0;
  g_figureExpression = 1;
}

// The layout of the image last parsed; the image itself goes with the work
// memory.
void ResetImageLayout() {
  g_dataHeader = g_personTable = g_personCount = g_itemRowTable = g_headerTable4 = 0;
  g_activityRowTable = g_dataDir = g_gridDir = g_stateWords = 0;
  g_currentDateRec = g_startDateRec = 0;
  g_jobEvents = g_lessonEvents = g_castleEvents = 0;
}

}  // namespace

void ResetSimState() {
  ResetRunHomes(RunLayer::kSim);
  ResetStatEngineWork();
  ResetConditionState();
  ResetRowLists();
  ResetCalendarAndPersons();
  ResetImageLayout();
  g_lastMartialLevel = g_lastStudyLevel = 0xFFFF;
  RandomReset();
}
