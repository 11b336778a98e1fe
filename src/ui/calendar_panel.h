// The date panel of the main screen.
#pragma once

#include <cstdint>

void DrawCalendarPanel();
void RedrawCalendar();
void ReloadDateAndRedraw();
void DrawCalendarSeason();
// The year as plane text, installed by the plane-text layer.
extern void (*g_calendarYearText)(uint16_t year);

// Makes the day steps that show the panel draw this one.
void InstallCalendarPanel();
