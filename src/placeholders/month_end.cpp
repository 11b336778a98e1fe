// Placeholder until the daily and month-end condition is built.
#include "scenes/month_end.h"

uint32_t DailyCondition() { return 1; }
uint32_t BirthdayNotice() { return 1; }
uint32_t BirthdayMessage() { return 1; }
uint32_t MonthEndCondition() { return 1; }
void ChooseDaughterPortrait() {}
void UpdateFigurePanel() {}
void UpdateFigurePanelAlt() {}
