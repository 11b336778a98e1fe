#include "ui/reset.h"

#include "ui/ending_text.h"
#include "ui/main_screen.h"
#include "ui/menus.h"
#include "ui/messages.h"
#include "ui/name_keys.h"
#include "ui/portraits.h"
#include "ui/scroll_text.h"

void ResetUiState() {
  ResetMessageSteps();  // with the builders, the window, its lines and the glyphs
  ResetNamingScene();
  ResetTalk();
  ResetMenuSteps();
  ResetEndingTextSteps();
  ResetScrollingText();
  ResetMainScreenSteps();
}
