// Placeholder until the rumours are built.
#include "scenes/rumours.h"

// Returns 1 from each rumour call without choosing or showing a line.
uint32_t RunTownRumour() { return 1; }
uint32_t OfferTownRumour() { return 1; }
uint32_t AskTownReputation() { return 1; }
uint32_t RumourByFame() { return 1; }
uint32_t RumourByStrongestTrait() { return 1; }
uint32_t RumourByWeakestTrait() { return 1; }
uint32_t RumourByCondition() { return 1; }
