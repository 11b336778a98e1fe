// The four-plane image: plane sets, the plane rectangle registers and the
// box, line, mesh and rectangle-copy operations on it. Nothing of it reaches
// the screen (every change goes to the plane-change hook, which does
// nothing), but its registers, sets and the mouse-cell offset are read
// elsewhere.
#pragma once

#include <cstddef>
#include <cstdint>

struct PlaneSet {
  uint8_t* plane[4];
};

extern PlaneSet& g_drawPlanes;     // the cel blits
extern PlaneSet& g_copySrcPlanes;  // plane copies
extern PlaneSet& g_copyDstPlanes;  // plane copies, lines and bars
extern uint8_t*& g_copySrcPlane;   // the one-plane copy
extern uint8_t*& g_copyDstPlane;
extern PlaneSet& g_meshPlanes;     // mesh and inversion
extern PlaneSet& g_activePlanes;   // SelectFullPlanes / SelectVisiblePlanes
extern PlaneSet& g_textPlanes;     // plane text

// x, y, width, height, destination x, destination y for the copies;
// x1, y1, x2, y2 for the mesh, the inversion, the line and the bar.
extern int16_t (&g_planeRect)[6];
extern uint16_t& g_planeColour;  // bit p: plane p receives ones
extern uint16_t& g_planeStride;  // row length of the cel blits
extern uint16_t& g_planeStrideMinus1;

PlaneSet BasePlanes();
PlaneSet VisiblePlanes();

// Points every set and single pointer at the visible planes.
void ResetPlaneSets();
void PointTextPlanes();
void ClearPlanes();
void SelectFullPlanes();
void SelectVisiblePlanes();
void ClearScreenBlack();

void CopyPlaneRectBetween(const PlaneSet& source, const PlaneSet& destination, int16_t x, int16_t y,
                          int16_t width, int16_t height, int16_t destX, int16_t destY);
void CopyPlaneRect();
void CopyOnePlaneRect();
void MeshFillBox(uint16_t x, uint16_t y, uint16_t width, uint16_t heightKind, uint16_t flag,
                 uint8_t colour);
void MeshFillRect(uint8_t colour);
void InvertPlaneRect(uint8_t planeBits);
void PlaneHLine(uint16_t rows);
void PlaneFillBox(uint16_t thickness);

// Rectangle copies between g_drawPlanes and memory at the cel registers.
// The capture writes at destination (which becomes the cel data pointer) and
// is refused (1) when its size is 0, exceeds capacity or the rectangle lies
// outside the planes.
uint32_t CaptureCelRect(uint8_t* destination, size_t capacity);
void RestoreCelRect();
void CopyMemoryToPlanes(const uint8_t* source);
uint8_t* CopyRowsFromPlane(const uint8_t* plane, uint8_t* memory, uint16_t width, uint16_t height,
                           uint16_t stride);
const uint8_t* CopyRowsToPlane(uint8_t* plane, const uint8_t* memory, uint16_t width,
                               uint16_t height, uint16_t stride);

// True when width x height bytes at (x, y) of plane, rows stride bytes
// apart, lie inside the plane that pointer belongs to. Every plane write and
// read goes through it, so a rectangle outside touches nothing.
bool PlaneRectFits(const uint8_t* plane, int32_t x, int32_t y, int32_t width, int32_t height,
                   int32_t stride = 80);
// The cel rectangle's first byte in plane, rows g_planeStride apart.
uint8_t* CelRectAddress(uint8_t* plane);
