// Placeholder until the castle audiences are built: every official refuses.
#include "scenes/castle.h"

#include "ui/menus.h"

// Visits and audiences return 1 at once and leave both of these words alone.
uint16_t g_castleFlags = 0;
uint16_t g_audienceLevel = 0;

uint32_t VisitCastle() { return 1; }
uint32_t CastleDeparture() { return 1; }
uint32_t CastleAudience(uint16_t, uint16_t) { return 1; }
uint32_t MeetGuard(uint16_t) { return 1; }
uint32_t MeetGuardCaptain(uint16_t) { return 1; }
uint32_t MeetAttendant(uint16_t) { return 1; }
uint32_t MeetChamberlain(uint16_t) { return 1; }
uint32_t MeetQueen(uint16_t) { return 1; }
uint32_t MeetKing(uint16_t) { return 1; }
// Stores the cancelled result as well as returning, so that a caller reading g_menuResult does not
// see an earlier menu's choice.
uint32_t AskMenuChoice(const char*) {
  g_menuResult = kMenuCancelled;
  return 1;
}
