#include "app/scene_hooks.h"

#include "scenes/month/month_end.h"
#include "ui/main_screen.h"

namespace {

// The main screen's figure panel through the month-end condition's
// portrait choice.
class MonthEndFigurePanel : public FigurePanelSink {
 public:
  void UpdateFigurePanel() override { ::UpdateFigurePanel(); }
  void UpdateFigurePanelAlt() override { ::UpdateFigurePanelAlt(); }
};

MonthEndFigurePanel g_monthEndFigurePanel;

}  // namespace

void InstallSceneHooks() { SetFigurePanelSink(&g_monthEndFigurePanel); }
