#include "ui/reset.h"

#include "base/run_home.h"
#include <cstring>

#include "ui/ending_text.h"
#include "ui/glyphs.h"
#include "ui/item_pages.h"
#include "ui/main_screen.h"
#include "ui/menus.h"
#include "ui/messages.h"
#include "ui/name_entry.h"
#include "ui/name_keys.h"
#include "ui/param_list.h"
#include "ui/portraits.h"
#include "ui/schedule_grid.h"
#include "ui/scroll_text.h"
#include "ui/stat_list.h"
#include "ui/status_cards.h"
#include "ui/windows.h"

void ResetUiState() {
  ResetRunHomes(RunLayer::kUi);
  ResetMessageSteps();  // with the builders, the window, its lines and the glyphs
  ResetNamingScene();
  ResetTalk();
  ResetMenuSteps();
  ResetEndingTextSteps();
  ResetScrollingText();
  ResetMainScreenSteps();
  g_mainCommand = g_litRegion = kCmdNone;
  g_mainCommandAction = kHoverNone;
  // The names, the ending and the places of lists and windows a game chose.
  std::memset(g_familyName, 0, sizeof g_familyName);
  std::memset(g_girlName, 0, sizeof g_girlName);
  g_familyNameLength = g_girlNameLength = 0;
  g_skipSetup = 0;
  g_endingTier = g_endingIndex = 0;
  g_msgPerson = g_msgRecord = 0;
  g_typewriterOn = g_paceCopy = g_paceClass = 0;
  g_gameYear = 1;
  g_textColour = 15;
  g_faceWindowMark = 0;
  g_talkClickHold = 0;
  g_cardIndex = 0;
  g_winRect = WINRECT{};
  g_openWindowId = 0;
  g_fmtNumber = g_fmtStyle = 0;
  g_paramRow = g_statRow = 0;
  g_sceneOrigin = SCENEORIGIN{};
  g_gridColumn = 6;
  g_gridCellValue = 0;
  g_itemPanelPosition = 0;
}
