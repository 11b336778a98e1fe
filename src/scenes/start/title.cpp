/*
 * Runs the start of play as step machines that are called again and again and answer 0 until they
 * are done. RunTitle asks for the music source, then for a new game or a load, and hands over to
 * RunNewGame or RunTitleLoad. Its step and that of RunNewGame are kept in g_keptRun, so a call
 * resumes where the last one stopped.
 */
#include "scenes/start/title.h"

#include "base/run_home.h"
#include "base/surfaces.h"
#include "gfx/planes.h"
#include "platform/big5.h"
#include "scenes/reset.h"
#include "scenes/start/prologue.h"
#include "scenes/status/save_load.h"
#include "sim/data_area.h"
#include "sim/random.h"
#include "sound/sound.h"
#include "text/text_groups.h"
#include "ui/menus.h"

namespace {

// The title and the new game run on while a new game begins.
struct KeptRun {
  uint32_t titleStep = 0;
  uint32_t newGameStep = 0;
};
RunHome<KeptRun> g_keptRun{RunLayer::kScenes};

void TitleHook() {}

}  // namespace

uint32_t& g_titleStep = g_keptRun.titleStep;
uint32_t& g_newGameStep = g_keptRun.newGameStep;

uint32_t RunTitle() {
  // Step 6 marks a finished title. The next call turns it into 0, so coming back to the title
  // starts again with the music question.
  if (g_titleStep == 6) g_titleStep = 0;
  switch (g_titleStep) {
    case 0:
      TitleHook();
      RandomReset();
      g_titleStep = 1;
      [[fallthrough]];
    case 1:
      if (!ChooseMusicSource()) return 0;
      g_titleStep = 2;
      return 0;
    case 2:
      if (!SelectMenu(B5("遊戲開始,載入進度"))) return 0;
      if (g_menuResult == kMenuCancelled) {
        g_titleStep = 1;
        return 0;
      }
      RandomReset();
      // Entry 1 is the load; the other entry starts a new game.
      g_titleStep = g_menuResult == 1 ? 5 : 3;
      return 0;
    case 3:
      SelectFullPlanes();
      // The naming keyboard, the blood type and the birthday draw into the
      // new-game group, which the birthday page releases at the end.
      NewGameTexts(kNewGameTextsAlloc);
      g_titleStep = 4;
      [[fallthrough]];
    case 4:
      if (!RunNewGame()) return 0;
      SelectVisiblePlanes();
      g_titleStep = 6;
      return 1;
    case 5: {
      const uint32_t r = RunTitleLoad();
      if (r == 0) return 0;
      if (r == 2) {
        g_titleStep = 6;
        return 2;
      }
      TitleHook();
      g_titleStep = 2;
      return 0;
    }
    default:
      g_titleStep = 0;
      return 0;
  }
}

uint32_t ChooseMusicSource() {
  if (!SelectMenu(B5("ＰＣＭ音源,ＭＩＤＩ音源,音樂ＯＦＦ"))) return 0;
  switch (g_menuResult) {
    case 0:
    case 1:
      if (g_noSound) {
        SetMusicOn(0);
      } else {
        // Entries 0 and 1 become sources 1 and 2. With g_noSound set, either one just turns the
        // music off, and the question still counts as answered.
        SetMusicSource(g_menuResult == 0 ? 1 : 2);
      }
      return 1;
    case 2:
      SetMusicOn(0);
      return 1;
    default:
      return 0;  // cancelled: asked again
  }
}

uint32_t RunNewGame() {
  switch (g_newGameStep) {
    case 0:
      if (!RunNamingBackdrop(0)) return 0;
      g_newGameStep = 1;
      return 0;
    case 1:
      // A skipped page answers 2 here, or 3 for the birthday, so skipping moves on just as a
      // choice does.
      if (!BloodTypeStep()) return 0;
      NewGameTexts(7);
      g_newGameStep = 2;
      return 0;
    default:
      if (!BirthdayStep()) return 0;
      // Age, star sign and the calendar follow the new birthday.
      ParseDataArea();
      NewGameTexts(11);
      if (g_screen && g_screen->overlayFlags) *g_screen->overlayFlags = 0;
      ResetGameScenes();
      g_newGameStep = 0;
      return 1;
  }
}
