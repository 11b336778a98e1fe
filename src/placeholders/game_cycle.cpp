// Placeholder until the game cycle is built: the main screen stays.
#include "scenes/game_cycle.h"

// Holds the step and result words of the cycle and answers its calls with constants. RunMainScreen
// reports kMainRunMonth through g_mainResult, RunStatusCommand clears g_commandOutcome, and
// RunGameCycle returns 0 where the other steps return 1.
uint32_t g_cycleState = 0;
uint32_t g_mainScreenStep = 0;
uint32_t g_mainCommandStep = 0;
uint32_t g_monthStep = 0;
uint32_t g_noticeStep = 0;
uint16_t g_mainResult = 0;
uint16_t g_noticeIndex = 0;
uint16_t g_lastCommand = 0;
uint16_t g_commandOutcome = 0;
uint8_t g_flowCommand = '0';

uint32_t RunGameCycle() { return 0; }
uint32_t RunMainScreen() {
  g_mainResult = kMainRunMonth;
  return 1;
}
uint32_t RunMainCommand() { return 1; }
uint32_t RunStatusCommand() {
  g_commandOutcome = 0;
  return 1;
}
uint32_t RunMonth() { return 1; }
void GetCalendarNotice() {}
uint32_t ShowCalendarNotice() { return 1; }
uint32_t RunFateDayStub() { return 1; }
