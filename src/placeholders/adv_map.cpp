// Placeholder until the adventure map is built: an empty view.
#include "scenes/adv_map.h"

uint32_t AdvMapOperation(uint32_t operation, int16_t, int16_t) {
  return operation >= kMapSetUp && operation <= kMapCloseChest ? 1 : 0;
}
void GetAdvMapView(uint8_t* view, uint16_t* frame) {
  if (view)
    for (uint16_t i = 0; i < kViewCells; ++i) view[i] = 0;
  if (frame) *frame = 0;
}
