// The main screen's build and redraw machines, the status cards of its
// layout and the season's palette.
#include "ui/main_screen.h"

#include "base/run_home.h"
#include "base/timer.h"
#include "gfx/palette.h"
#include "gfx/screen_fades.h"
#include "gfx/wrappers.h"
#include "sim/calendar.h"
#include "sim/sinks.h"
#include "sound/sound.h"
#include "ui/calendar_panel.h"
#include "ui/layouts.h"
#include "ui/message_window.h"
#include "ui/messages.h"
#include "ui/status_cards.h"

namespace {

// Builds and redraws the main screen in steps, one call per frame, with each machine returning 0
// until its palette morph has finished. BuildMainScreen fades the old screen and music out itself;
// FadeToMainScreen fades out and then hands over to RedrawMainScreen, whose own step counter it
// shares with direct callers. Each machine resets its step on returning 1, so the next call starts
// afresh, and one abandoned midway resumes where it stopped. The season's palette comes from the
// calendar date.
constexpr uint32_t kMainLayout = 3;
constexpr uint32_t kInfoLayout = 4;
constexpr uint32_t kFadeOutSlot = 8;

struct Run {
  uint32_t buildStep = 0;
  uint32_t redrawStep = 0;
  uint32_t fadeToStep = 0;
};
RunHome<Run> g_run{RunLayer::kUi};

struct SeasonChoice {
  uint16_t from, to, step;
};

// The palette groups by the day of the year d; December from the 25th
// (the 24th too in mode 0) is winter again.
SeasonChoice SeasonFor(uint16_t d, uint16_t day, uint16_t mode) {
  struct Band {
    uint16_t last, from, to, base;  // base 0: no morph step
  };
  static constexpr Band kBands[] = {
      {59, 9, 9, 0},   {79, 9, 4, 59},  {151, 4, 4, 0},  {171, 4, 5, 151}, {243, 5, 5, 0},
      {263, 5, 6, 243}, {273, 6, 6, 0}, {293, 6, 7, 273}, {303, 7, 7, 0},  {323, 7, 8, 303},
      {346, 8, 8, 0},
  };
  for (const Band& b : kBands)
    if (d <= b.last) return {b.from, b.to, static_cast<uint16_t>(b.base ? d - b.base : 0)};
  if (day < 24 || (day == 24 && mode == 1)) return {8, 8, 0};
  return {9, 9, 0};
}

class DefaultFigurePanel : public FigurePanelSink {
 public:
  void UpdateFigurePanel() override {
    GetPortraitChoiceSink().ChooseDaughterPortrait();
    DrawFigurePanel();
  }
  void UpdateFigurePanelAlt() override {
    GetPortraitChoiceSink().ChooseDaughterPortrait();
    DrawFigurePanelAlt();
  }
};

DefaultFigurePanel g_defaultFigurePanel;
FigurePanelSink* g_figurePanel = &g_defaultFigurePanel;

}  // namespace

void SetFigurePanelSink(FigurePanelSink* sink) {
  // The sink is kept by pointer and not owned, so it must outlive its use here. Falling back to
  // the default keeps g_figurePanel non-null, which GetFigurePanelSink relies on.
  g_figurePanel = sink ? sink : &g_defaultFigurePanel;
}
FigurePanelSink& GetFigurePanelSink() { return *g_figurePanel; }

void ChooseSeasonPalette(uint16_t mode) {
  const uint16_t d = DayOfYear(), day = g_calendar.day;
  // The 24th of December in mode 1 has its own sequence, from group 8 to 9 and then 9 alone, and
  // is the one case that clears the message window.
  if (mode == 1 && d > 346 && day == 24) {
    StartPaletteMorphEx(8, 9, 0, 2);
    StartPaletteMorphEx(9, 9, 0, 0);
    ApplyBasePalette();
    ClearMessageWindow();
    return;
  }
  const SeasonChoice c = SeasonFor(d, day, mode);
  StartPaletteMorphEx(c.from, c.to, 0, c.step);
  if (mode == 1) ApplyBasePalette();
}

void DrawSeasonBackdropFull() { ChooseSeasonPalette(1); }

uint32_t BuildMainScreen() {
  switch (g_run.buildStep) {
    case 0:
      FadeOutMusic();
      PrepareFadeOut();
      g_run.buildStep = 1;
      return 0;
    case 1:
      if (!StepFadeOut()) return 0;
      ResetPaletteTone();
      // The landscape goes down first, as the panels that follow are drawn over it.
      DrawMainPanelBase();
      DrawMainBackdrop();
      PutScreenBars();
      RedrawCalendar();
      ReloadDateAndRedraw();
      RedrawHoverRegions();
      RedrawMessageWindow();
      OpenLayout(kMainLayout, PersonIndex(0));
      RedrawIndicators();
      ChooseSeasonPalette(0);
      StartPaletteFadeFromColour();
      FadeInScreen(3);
      EnablePaletteMorphTick();
      PlayHomeMusic();
      GetFigurePanelSink().UpdateFigurePanelAlt();
      g_run.buildStep = 2;
      return 0;
    default:
      // The earliest possible 1 comes on the third call: one to prepare, one to draw, one to find
      // the morph done.
      if (!IsPaletteMorphDone()) return 0;
      g_run.buildStep = 0;
      return 1;
  }
}

uint32_t RedrawMainScreen() {
  if (g_run.redrawStep == 0) {
    ResetPaletteTone();
    ChooseSeasonPalette(0);
    DrawMainPanelBase();
    DrawMainBackdrop();
    StartPaletteFadeFromColour();
    EnablePaletteMorphTick();
    RedrawCalendar();
    RedrawMessageWindow();
    OpenLayout(kMainLayout, PersonIndex(0));
    GetFigurePanelSink().UpdateFigurePanel();
    RedrawHoverRegions();
    RedrawIndicators();
    FadeInScreen(3);
    g_run.redrawStep = 1;
    return 0;
  }
  if (!IsPaletteMorphDone()) return 0;
  g_run.redrawStep = 0;
  return 1;
}

uint32_t FadeToMainScreen() {
  switch (g_run.fadeToStep) {
    case 0:
      SetPaletteMorphDelay(3);
      StartPaletteFadeToColour();
      FadeOutScreen(3);
      EnablePaletteMorphTick();
      g_run.fadeToStep = 1;
      return 0;
    case 1:
      // Waits for the fade-out's effect slot to empty before RedrawMainScreen starts drawing.
      if (GetEffectSlot(kFadeOutSlot) != 0) return 0;
      g_run.fadeToStep = 2;
      return 0;
    default:
      if (!RedrawMainScreen()) return 0;
      g_run.fadeToStep = 0;
      return 1;
  }
}

void RedrawStatusCards() {
  RestoreLayout(kMainLayout);
  // RestoreLayout has just loaded the card remembered for the main layout; person 0 is wanted
  // whatever that was.
  g_cardIndex = 0;
  DrawCurrentCard();
  // Leaves the info layout current, with its own card back in g_cardIndex and its own stat-list
  // scroll.
  RestoreLayout(kInfoLayout);
}
