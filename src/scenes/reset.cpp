#include "scenes/reset.h"

#include "base/run_home.h"

#include "scenes/fate/day_of_fate.h"
#include "scenes/lessons_jobs/job_work.h"
#include "scenes/lessons_jobs/jobs.h"
#include "scenes/lessons_jobs/lesson_work.h"
#include "scenes/lessons_jobs/lessons.h"
#include "scenes/training/adv_map_state.h"
#include "scenes/training/battle_state.h"
#include "scenes/training/training_state.h"

void ResetGameScenes() {
  ResetRunHomes(RunLayer::kGameScenes);
  ResetLessonSteps();
  ResetFateDaySteps();
  ResetBattleSteps();
  ResetTrainingSteps();
  ResetAdvMapSteps();
}

void ResetScenesState() {
  ResetRunHomes(RunLayer::kScenes);
  ResetGameScenes();
  // What lessons, jobs, the status menu and the save pages left of a game;
  // a new game's own start keeps these as they are.
  g_martialLesson = g_studyLesson = LESSONWORK{};
  g_mannersLesson = MANNERSWORK{};
}
