#include "scenes/reset.h"

#include "scenes/game_cycle.h"
#include "scenes/month_end.h"
#include "scenes/planner.h"
#include "scenes/rest.h"
#include "scenes/save_load.h"
#include "scenes/schedule_run.h"
#include "scenes/schedule_trips.h"
#include "scenes/status_menu.h"
#include "scenes/title.h"

void ResetGameScenes() {
  ResetPlannerSteps();
  ResetScheduleRunSteps();
  ResetTripSteps();
  ResetRestSteps();
  ResetVacationSteps();
  ResetConditionSteps();
  ResetStatusMenuSteps();
  ResetDressSteps();
  ResetSaveLoadSteps();
}

void ResetScenesState() {
  ResetTitleSteps();
  ResetCycleSteps();
  ResetGameScenes();
}
