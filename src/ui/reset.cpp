#include "ui/reset.h"

#include "ui/ending_text.h"
#include "ui/glyphs.h"
#include "ui/main_screen.h"
#include "ui/menus.h"
#include "ui/message_build.h"
#include "ui/message_lines.h"
#include "ui/message_window.h"
#include "ui/messages.h"
#include "ui/name_keys.h"
#include "ui/portraits.h"

void ResetUiState() {
  ResetMessageSteps();
  ResetMessageBuilderSteps();
  ResetMessageWindowSteps();
  ResetMessageLineSteps();
  ResetMessageAnswerSteps();
  ResetNamingScene();
  ResetTalk();
  ResetGlyphRenderer();
  ResetMenuSteps();
  ResetEndingTextSteps();
  ResetMainScreenSteps();
}
