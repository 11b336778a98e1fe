// Interim: declarations owned by another area.
#pragma once

#include <cstdint>

struct PlaneSet {
  uint8_t* plane[4];
};

extern PlaneSet g_drawPlanes;
extern PlaneSet g_copySrcPlanes;
extern PlaneSet g_copyDstPlanes;
extern uint8_t* g_copySrcPlane;
extern uint8_t* g_copyDstPlane;
extern PlaneSet g_meshPlanes;

PlaneSet BasePlanes();
void ResetPlaneSets();
