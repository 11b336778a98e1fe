// Interim: declarations owned by another area.
#pragma once

#include <cstdint>

struct PlaneSet {
  uint8_t* plane[4];
};

extern PlaneSet g_textPlanes;
extern PlaneSet g_meshPlanes;
extern PlaneSet g_copySrcPlanes;
extern PlaneSet g_copyDstPlanes;
extern int16_t g_planeRect[6];

void CopyPlaneRect();
void MeshFillRect(uint8_t colour);
