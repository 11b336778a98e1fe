// The town's rumours about the daughter: fame, strongest and weakest
// trait, and her condition.
#pragma once

#include <cstdint>

// Step machines, 1 when done.
uint32_t RunTownRumour();
uint32_t OfferTownRumour();
uint32_t AskTownReputation();
uint32_t RumourByFame();
uint32_t RumourByStrongestTrait();
uint32_t RumourByWeakestTrait();
uint32_t RumourByCondition();
