// The daily and month-end condition of every character: birthdays, level
// rises, growth, illness and delinquency, and the daughter's figure words.
#pragma once

#include <cstdint>

#include "sim/figure.h"

// Step machines, 1 when done.
uint32_t DailyCondition();
uint32_t BirthdayNotice();
uint32_t BirthdayMessage();
uint32_t MonthEndCondition();

// Sets the three figure words from the daughter's record.
void ChooseDaughterPortrait();
// ChooseDaughterPortrait, then the large figure panel in its first or
// second mode.
void UpdateFigurePanel();
void UpdateFigurePanelAlt();
// The figure words anew, for the figure's redraw by the next panel.
void RefreshFigureStage();
