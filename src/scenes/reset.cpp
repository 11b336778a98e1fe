#include "scenes/reset.h"

#include "base/run_home.h"

#include "scenes/festival/contest_votes.h"
#include "scenes/festival/festival.h"
#include "scenes/festival/tournament.h"
#include "scenes/lessons_jobs/job_work.h"
#include "scenes/lessons_jobs/jobs.h"
#include "scenes/month/game_cycle.h"
#include "scenes/month/month_end.h"
#include "scenes/month/planner.h"
#include "scenes/month/rest.h"
#include "scenes/month/schedule_run.h"
#include "scenes/month/schedule_trips.h"
#include "scenes/start/prologue.h"
#include "scenes/start/title.h"
#include "scenes/status/save_load.h"
#include "scenes/status/status_menu.h"
#include "scenes/town/castle.h"
#include "scenes/town/rumours.h"
#include "scenes/town/shop.h"
#include "scenes/town/talk.h"

void ResetGameScenes() {
  ResetRunHomes(RunLayer::kGameScenes);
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
  ResetPrologueSteps();
  ResetStoryLineSteps();
  ResetTournamentSteps();
  ResetFestivalSteps();
}

void ResetScenesState() {
  ResetRunHomes(RunLayer::kScenes);
  ResetPlannerFields();
  ResetScheduleRunFields();
  ResetTitleSteps();
  ResetCycleSteps();
  ResetGameScenes();
  // What the status menu and the save pages left of a game;
  // a new game's own start keeps these as they are.
  g_equipSlot = g_removeEntry = 0;
  g_gameLoaded = 0;
  g_saveLoadMode = 0;
  for (uint16_t& slot : g_saveSlots) slot = 0;
  g_storyNames = StoryNames{};
}
