// The date panel of the main screen.
#pragma once

#include <cstdint>

void DrawCalendarPanel();
void RedrawCalendar();
void ReloadDateAndRedraw();
void DrawCalendarSeason();

// Makes the day steps that show the panel draw this one.
void InstallCalendarPanel();
