#include "scenes/said_once.h"

#include "scenes/month/schedule_run.h"

bool MarkSaidOnce(uint16_t key, uint16_t grown) {
  constexpr uint32_t kPlaces = kSaidOnceMarks / 3;
  for (uint32_t i = 0; i < kPlaces; ++i) {
    const uint16_t* m = &g_saidOnce[3 * i];
    if (m[2] && m[0] == key && m[1] == grown) return false;
  }
  for (uint32_t i = 0; i < kPlaces; ++i) {
    uint16_t* m = &g_saidOnce[3 * i];
    if (m[2]) continue;
    m[0] = key;
    m[1] = grown;
    m[2] = 1;
    return true;
  }
  // Every place taken: the voice still sounds, as an unmarked line would.
  return true;
}
