// The lines of rest and vacation: by fatigue class 1..4 or place 1..4 and
// game-year bracket 0..3.
#pragma once

#include <cstdint>

const char* RestLine(bool start, uint16_t fatigueClass, uint16_t bracket);
const char* RestPocketMoneyNarration();
// version 0 normal, 1 ill, 2 delinquent.
const char* DepartureLine(uint16_t place, uint16_t bracket, uint16_t version);
const char* ReturnLine(uint16_t place, uint16_t bracket);
