// Castle audiences: six officials, from the guard to the king, each
// admitting her from an elegance level on.
#pragma once

#include <cstdint>

constexpr uint16_t kOfficials = 6;
// CastleAudience results.
enum : uint32_t { kAudienceRefused = 1, kAudienceAdmitted = 2, kAudienceGaveUp = 3 };

// The daughter's condition flags during a visit.
extern uint16_t& g_castleFlags;
// The audience level, fixed for the whole visit.
extern uint16_t& g_audienceLevel;

uint32_t VisitCastle();
uint32_t CastleDeparture();
// official 1..6; 0 while running, then a result above.
uint32_t CastleAudience(uint16_t official, uint16_t level);
uint32_t MeetGuard(uint16_t level);
uint32_t MeetGuardCaptain(uint16_t level);
uint32_t MeetAttendant(uint16_t level);
uint32_t MeetChamberlain(uint16_t level);
uint32_t MeetQueen(uint16_t level);
uint32_t MeetKing(uint16_t level);
// SelectMenu's step result; the choice is in g_menuResult.
uint32_t AskMenuChoice(const char* text);
