// The daughter's figure words, read by the picture and panel code and set by
// the daily and month-end condition.
#pragma once

#include <cstdint>

// Stage 1..8, outfit (record word 15), expression 1 normal, 2 ill,
// 3 delinquent.
extern uint16_t& g_figureStage;
extern uint16_t& g_figureOutfit;
extern uint16_t& g_figureExpression;
