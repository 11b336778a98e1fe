// The game cycle: the main screen with its six commands, the month, the
// harvest festival and the day of fate, and the calendar notices.
#pragma once

#include <cstdint>

// Step words of the machines below.
extern uint32_t& g_cycleState;
extern uint32_t& g_mainScreenStep;
extern uint32_t& g_mainCommandStep;
extern uint32_t& g_monthStep;
extern uint32_t& g_noticeStep;

// What the last RunMainScreen ended with.
enum : uint16_t { kMainRunMonth = 1, kMainLoaded = 2, kMainFateDay = 98 };
extern uint16_t& g_mainResult;
// The calendar notice 0..5 chosen by GetCalendarNotice.
extern uint16_t& g_noticeIndex;
// The command that has just finished; cleared once a frame passes without
// a pending click, so that one held click starts one command.
extern uint16_t& g_lastCommand;
// The status menu's outcome: 1 when a game was loaded.
extern uint16_t& g_commandOutcome;
// '2' asks the frame dispatcher for the ending viewer; set by the extended
// dress menu.
extern uint8_t& g_flowCommand;

// 1 once, when the day of fate has finished; else 0.
uint32_t RunGameCycle();
uint32_t RunMainScreen();
uint32_t RunMainCommand();
// The status menu; a nonzero r is kept as r - 1 in g_commandOutcome.
uint32_t RunStatusCommand();
uint32_t RunMonth();
void GetCalendarNotice();
uint32_t ShowCalendarNotice();
uint32_t RunFateDayStub();
