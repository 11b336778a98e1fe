#include "scenes/reset.h"

#include "scenes/adv_map_state.h"
#include "scenes/battle_state.h"
#include "scenes/castle.h"
#include "scenes/contest_votes.h"
#include "scenes/day_of_fate.h"
#include "scenes/festival.h"
#include "scenes/game_cycle.h"
#include "scenes/jobs.h"
#include "scenes/lessons.h"
#include "scenes/month_end.h"
#include "scenes/planner.h"
#include "scenes/prologue.h"
#include "scenes/rest.h"
#include "scenes/rumours.h"
#include "scenes/save_load.h"
#include "scenes/schedule_run.h"
#include "scenes/schedule_trips.h"
#include "scenes/shop.h"
#include "scenes/status_menu.h"
#include "scenes/talk.h"
#include "scenes/title.h"
#include "scenes/tournament.h"
#include "scenes/training_state.h"

void ResetGameScenes() {
  ResetPlannerSteps();
  ResetScheduleRunSteps();
  ResetTripSteps();
  ResetRestSteps();
  ResetVacationSteps();
  ResetConditionSteps();
  ResetStatusMenuSteps();
  ResetSaveLoadSteps();
  ResetShopSteps();
  ResetTalkSteps();
  ResetRumourSteps();
  ResetCastleSteps();
  ResetContestSteps();
  ResetLessonSteps();
  ResetJobSteps();
  ResetPrologueSteps();
  ResetStoryLineSteps();
  ResetFateDaySteps();
  ResetBattleSteps();
  ResetTrainingSteps();
  ResetAdvMapSteps();
  ResetTournamentSteps();
  ResetFestivalSteps();
}

void ResetScenesState() {
  ResetPlannerFields();
  ResetScheduleRunFields();
  ResetTitleSteps();
  ResetCycleSteps();
  ResetGameScenes();
}
