#include "app/display_mode.h"

#include "base/input.h"
#include "base/run_home.h"
#include "platform/host.h"

namespace {

struct Run {
  uint8_t fullScreen = 0;
};
RunHome<Run> g_run{RunLayer::kApp};

}  // namespace

uint8_t& g_fullScreen = g_run.fullScreen;

// The backend shows the 800 x 600 picture scaled to the screen with its
// aspect kept, in place of a display-mode change; other windows keep their
// places, so nothing of theirs is saved or restored.
uint32_t SetScreenMode(CMainFrame*, uint32_t mode) {
  plat::Host& host = plat::GetHost();
  switch (mode) {
    case 0:
      if (!host.SetFullScreen(true)) return 0;
      g_fullScreen = 1;
      g_menuShown = 1;  // the bar is still there; the pointer decides from here
      return 1;
    case 1:
    case 2:
      host.SetFullScreen(false);
      g_fullScreen = 0;
      g_menuShown = 1;  // the backend shows the bar of a window
      return 1;
    default:
      return 1;
  }
}

uint8_t IsFullScreen() { return g_fullScreen; }
