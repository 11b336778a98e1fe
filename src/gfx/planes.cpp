/*
 * Keeps the plane pointers and rectangle registers of a four-plane image and draws straight into
 * plane memory. Callers fill a plane set and g_planeRect, then call a copy, mesh, inversion, line
 * or bar function, which takes its rectangle from those shared registers, checks it against the
 * planes and reports the changed area. The cel functions at the end work from g_celRect,
 * g_planeStride and g_drawPlanes instead: a capture packs the four planes one after another into
 * memory, and a restore writes such data back.
 */
#include "gfx/planes.h"

#include <cstring>
#include <utility>

#include "base/data_files.h"
#include "base/mouse_cells.h"
#include "base/run_home.h"
#include "base/surfaces.h"
#include "base/work_memory.h"
#include "gfx/cels.h"
#include "gfx/pic_kind.h"
#include "gfx/planar_blits.h"

namespace {

struct Run {
  PlaneSet drawPlanes{};
  PlaneSet copySrcPlanes{};
  PlaneSet copyDstPlanes{};
  uint8_t* copySrcPlane = nullptr;
  uint8_t* copyDstPlane = nullptr;
  PlaneSet meshPlanes{};
  PlaneSet activePlanes{};
  PlaneSet textPlanes{};
  int16_t planeRect[6] = {};
  uint16_t planeColour = 0;
  uint16_t planeStride = 80;
  uint16_t planeStrideMinus1 = 79;
};
RunHome<Run> g_run{RunLayer::kGfx};

}  // namespace

PlaneSet& g_drawPlanes = g_run.drawPlanes;
PlaneSet& g_copySrcPlanes = g_run.copySrcPlanes;
PlaneSet& g_copyDstPlanes = g_run.copyDstPlanes;
uint8_t*& g_copySrcPlane = g_run.copySrcPlane;
uint8_t*& g_copyDstPlane = g_run.copyDstPlane;
PlaneSet& g_meshPlanes = g_run.meshPlanes;
PlaneSet& g_activePlanes = g_run.activePlanes;
PlaneSet& g_textPlanes = g_run.textPlanes;
int16_t (&g_planeRect)[6] = g_run.planeRect;
uint16_t& g_planeColour = g_run.planeColour;
uint16_t& g_planeStride = g_run.planeStride;
uint16_t& g_planeStrideMinus1 = g_run.planeStrideMinus1;

namespace {

constexpr int32_t kRow = 80;

// Bytes from p to the end of the plane it lies in; 0 outside the block.
size_t PlaneRoom(const uint8_t* p) {
  const uint8_t* const block = g_planeBlock.get();
  if (!block || !p || p < block || p >= block + kPlaneBlockSize) return 0;
  const size_t at = static_cast<size_t>(p - block);
  // Planes lie back to back, so the division finds the plane and the next plane's start is the
  // limit. A pointer 100 bytes into the third plane gives 3 * kPlaneSize - (2 * kPlaneSize + 100)
  // = kPlaneSize - 100.
  return (at / kPlaneSize + 1) * kPlaneSize - at;
}

void Report(int32_t x, int32_t y, int32_t width, int32_t height) {
  NotifyPlaneChange(x, y, width, height, 15);
}

// A box given by both ends (bytes and rows, ends included), or false.
bool BoxOf(int32_t& x, int32_t& y, int32_t& width, int32_t& height) {
  x = g_planeRect[0];
  y = g_planeRect[1];
  // Both ends count: x1 = 3 and x2 = 5 give 3 bytes. Reversed ends are refused here, while
  // PlaneHLine and PlaneFillBox swap theirs.
  width = g_planeRect[2] - x + 1;
  height = g_planeRect[3] - y + 1;
  return width > 0 && height > 0;
}

// Plane p of a line or bar: a masked byte keeps what the mask leaves out.
void PutMasked(uint8_t* b, uint8_t mask, int p) {
  *b = static_cast<uint8_t>((*b & ~mask) | ((g_planeColour >> p) & 1 ? mask : 0));
}

}  // namespace

bool PlaneRectFits(const uint8_t* plane, int32_t x, int32_t y, int32_t width, int32_t height,
                   int32_t stride) {
  if (x < 0 || y < 0 || width <= 0 || height <= 0 || stride <= 0 || x + width > stride)
    return false;
  // Bytes needed from plane up to the end of the last row: x = 10, y = 2, 4 x 3 bytes at stride 80
  // need 4 * 80 + 14 = 334. A null plane has no room, so it fails here.
  const int64_t last = static_cast<int64_t>(y + height - 1) * stride + x + width;
  return last <= static_cast<int64_t>(PlaneRoom(plane));
}

PlaneSet BasePlanes() { return {{g_planeBase[0], g_planeBase[1], g_planeBase[2], g_planeBase[3]}}; }

PlaneSet VisiblePlanes() {
  return {{g_planeVisible[0], g_planeVisible[1], g_planeVisible[2], g_planeVisible[3]}};
}

void ResetPlaneSets() {
  // The sets hold copies of the pointers, so they do not follow a later change of g_planeVisible
  // until this runs again. g_textPlanes and g_activePlanes are left to their own functions.
  g_drawPlanes = g_copyDstPlanes = g_copySrcPlanes = g_meshPlanes = VisiblePlanes();
  g_copySrcPlane = g_copyDstPlane = g_planeVisible[0];
}

void PointTextPlanes() { g_textPlanes = VisiblePlanes(); }

void ClearPlanes() {
  for (uint8_t* p : g_planeBase)
    if (p) std::memset(p, 0, 480 * kRow);
  Report(0, 0, kRow, 480);
}

void SelectFullPlanes() {
  g_activePlanes = BasePlanes();
  SetMouseCellOffset(0, static_cast<uint16_t>(-40));
}

void SelectVisiblePlanes() {
  g_activePlanes = VisiblePlanes();
  SetMouseCellOffset(0, 0);
}

void ClearScreenBlack() { LoadPicKind(0, 0, 0, 0, 54); }

void CopyPlaneRectBetween(const PlaneSet& source, const PlaneSet& destination, int16_t x, int16_t y,
                          int16_t width, int16_t height, int16_t destX, int16_t destY) {
  // The arguments go through the shared registers and stay there afterwards, replacing whatever
  // sets and rectangle a caller had prepared.
  g_copySrcPlanes = source;
  g_copyDstPlanes = destination;
  const int16_t r[6] = {x, y, width, height, destX, destY};
  std::memcpy(g_planeRect, r, sizeof r);
  CopyPlaneRect();
}

namespace {

void CopyOne(const uint8_t* src, uint8_t* dst) {
  const int32_t x = g_planeRect[0], y = g_planeRect[1], w = g_planeRect[2], h = g_planeRect[3];
  const int32_t dx = g_planeRect[4], dy = g_planeRect[5];
  // Source and destination must both fit; otherwise this plane is left alone and the other planes
  // are still copied.
  if (!PlaneRectFits(src, x, y, w, h) || !PlaneRectFits(dst, dx, dy, w, h)) return;
  for (int32_t r = 0; r < h; ++r)
    std::memmove(dst + (dy + r) * kRow + dx, src + (y + r) * kRow + x, static_cast<size_t>(w));
}

}  // namespace

void CopyPlaneRect() {
  if (g_planeRect[2] == 0 || g_planeRect[3] == 0) return;
  for (int p = 0; p < 4; ++p) CopyOne(g_copySrcPlanes.plane[p], g_copyDstPlanes.plane[p]);
  Report(g_planeRect[4], g_planeRect[5], g_planeRect[2], g_planeRect[3]);
}

void CopyOnePlaneRect() {
  if (g_planeRect[2] == 0 || g_planeRect[3] == 0) return;
  CopyOne(g_copySrcPlane, g_copyDstPlane);
  Report(g_planeRect[4], g_planeRect[5], g_planeRect[2], g_planeRect[3]);
}

void MeshFillBox(uint16_t x, uint16_t y, uint16_t width, uint16_t heightKind, uint16_t,
                 uint8_t colour) {
  if (width == 0) return;
  uint16_t height = heightKind;
  // Five codes stand for fixed heights, and any other value is the height itself. Code 1 also
  // doubles the width: x = 10, width 4 becomes bytes 10 to 17 over 32 rows.
  switch (heightKind) {
    case 0: height = 16; break;
    case 1:
      height = 32;
      width = static_cast<uint16_t>(width * 2);
      break;
    case 2: height = 24; break;
    case 3: height = 32; break;
    case 10: height = 8; break;
    default: break;
  }
  g_planeRect[0] = static_cast<int16_t>(x);
  g_planeRect[1] = static_cast<int16_t>(y);
  // MeshFillRect takes inclusive ends, hence the - 1.
  g_planeRect[2] = static_cast<int16_t>(x + width - 1);
  g_planeRect[3] = static_cast<int16_t>(y + height - 1);
  MeshFillRect(colour);
}

void MeshFillRect(uint8_t colour) {
  int32_t x, y, w, h;
  if (!BoxOf(x, y, w, h)) return;
  for (int p = 0; p < 4; ++p) {
    uint8_t* plane = g_meshPlanes.plane[p];
    if (!PlaneRectFits(plane, x, y, w, h)) continue;
    // A lit plane gains every second pixel and an unlit plane loses every second one, so half of
    // the old picture shows through. With y = 101 the first row uses 0xAA in lit planes and 0x55
    // in unlit ones.
    const bool lit = (colour >> p) & 1;
    for (int32_t r = 0; r < h; ++r) {
      // OR follows the parity of the plane row; AND starts at 0x55 on the box's first row.
      const uint8_t pattern = lit ? ((y + r) % 2 == 0 ? 0x55 : 0xAA) : (r % 2 == 0 ? 0x55 : 0xAA);
      uint8_t* row = plane + (y + r) * kRow + x;
      for (int32_t i = 0; i < w; ++i) row[i] = lit ? row[i] | pattern : row[i] & pattern;
    }
  }
  Report(x, y, w, h);
}

// Inverting the same box with the same planeBits twice brings the old picture back. Coordinates
// are bytes across and rows down, ends included.
void InvertPlaneRect(uint8_t planeBits) {
  int32_t x, y, w, h;
  if (!BoxOf(x, y, w, h)) return;
  for (int p = 0; p < 4; ++p) {
    uint8_t* plane = g_meshPlanes.plane[p];
    if (!((planeBits >> p) & 1) || !PlaneRectFits(plane, x, y, w, h)) continue;
    for (int32_t r = 0; r < h; ++r) {
      uint8_t* row = plane + (y + r) * kRow + x;
      for (int32_t i = 0; i < w; ++i) row[i] = static_cast<uint8_t>(~row[i]);
    }
  }
  Report(x, y, w, h);
}

// Here x1 and x2 are pixels, not bytes, and x2 itself is not drawn. The line runs rows deep from
// y1; the y2 register is not used.
void PlaneHLine(uint16_t rows) {
  int32_t x1 = g_planeRect[0], x2 = g_planeRect[2];
  const int32_t y1 = g_planeRect[1];
  if (rows == 0) return;
  if (x2 < x1) std::swap(x1, x2);
  if (x1 < 0) return;
  const uint8_t left = static_cast<uint8_t>(0xFF >> (x1 % 8));
  // x1 = 3, x2 = 13 gives left 0x1F and right 0xF8, that is pixels 3 to 12. A right mask of 0
  // means the line ends exactly on a byte boundary.
  const uint8_t right = x2 % 8 == 0 ? 0 : static_cast<uint8_t>(0xFF00 >> ((x2 - 1) % 8 + 1));
  const int32_t c1 = x1 / 8, c2 = x2 / 8;
  // With no right mask byte c2 is not written, so it must not count in the fit check: x1 = 0, x2 =
  // 640 has c2 = 80, beyond the row, yet fills just bytes 0 to 79.
  const int32_t last = c1 == c2 ? c1 : (right ? c2 : c2 - 1);
  if (last < c1) return;  // x1 == x2 on a byte boundary
  for (int p = 0; p < 4; ++p) {
    uint8_t* plane = g_copyDstPlanes.plane[p];
    if (!PlaneRectFits(plane, c1, y1, last - c1 + 1, rows)) continue;
    for (int32_t r = 0; r < rows; ++r) {
      uint8_t* row = plane + (y1 + r) * kRow;
      if (c1 == c2) {
        // Both ends share one byte, so the masks are combined: x1 = 2, x2 = 5 gives 0x3F & 0xF8 =
        // 0x38, pixels 2 to 4.
        PutMasked(row + c1, static_cast<uint8_t>(left & right), p);
        continue;
      }
      PutMasked(row + c1, left, p);
      const uint8_t whole = (g_planeColour >> p) & 1 ? 0xFF : 0x00;
      for (int32_t c = c1 + 1; c < c2; ++c) row[c] = whole;
      if (right) PutMasked(row + c2, right, p);
    }
  }
  Report(c1, y1, c2 - c1 + 1, rows);
}

// Draws a vertical bar from pixel x1, at most 8 pixels wide, over rows y1 to y2 with both
// included. The x2 register is not used.
void PlaneFillBox(uint16_t thickness) {
  if (thickness == 0) return;
  const int32_t x1 = g_planeRect[0];
  int32_t y1 = g_planeRect[1], y2 = g_planeRect[3];
  if (y2 < y1) std::swap(y1, y2);
  if (x1 < 0) return;
  const uint16_t t = thickness > 8 ? 8 : thickness;
  // The bar is built as a 16-bit mask because it may straddle two bytes: thickness 3 gives 0xE000,
  // and at x1 % 8 = 6 that becomes 0x0380, high 0x03 and low 0x80.
  const uint16_t mask = static_cast<uint16_t>((0xFFFF0000u >> t) & 0xFFFF) >> (x1 % 8);
  const uint8_t high = static_cast<uint8_t>(mask >> 8), low = static_cast<uint8_t>(mask);
  // In the last byte of a row the overhang is dropped, since column 80 would be the start of the
  // next row.
  const int32_t c = x1 / 8, w = low && c + 1 < kRow ? 2 : 1;
  const int32_t h = y2 - y1 + 1;
  for (int p = 0; p < 4; ++p) {
    uint8_t* plane = g_copyDstPlanes.plane[p];
    if (!PlaneRectFits(plane, c, y1, w, h)) continue;
    for (int32_t r = 0; r < h; ++r) {
      uint8_t* row = plane + (y1 + r) * kRow + c;
      PutMasked(row, high, p);
      if (w == 2) PutMasked(row + 1, low, p);
    }
  }
  Report(c, y1, w, h);
}

// Makes no bounds check of its own. Memory rows are packed while plane rows lie stride apart, and
// the returned end lets the caller append the next plane.
uint8_t* CopyRowsFromPlane(const uint8_t* plane, uint8_t* memory, uint16_t width, uint16_t height,
                           uint16_t stride) {
  for (uint16_t r = 0; r < height; ++r, memory += width)
    std::memcpy(memory, plane + static_cast<size_t>(r) * stride, width);
  return memory;
}

const uint8_t* CopyRowsToPlane(uint8_t* plane, const uint8_t* memory, uint16_t width,
                               uint16_t height, uint16_t stride) {
  for (uint16_t r = 0; r < height; ++r, memory += width)
    std::memcpy(plane + static_cast<size_t>(r) * stride, memory, width);
  return memory;
}

namespace {

bool CelRectFitsDrawPlanes() {
  for (uint8_t* p : g_drawPlanes.plane)
    if (!PlaneRectFits(p, g_celRect[0], g_celRect[1], g_celRect[2], g_celRect[3], g_planeStride))
      return false;
  return true;
}

}  // namespace

// Call it after CelRectFitsDrawPlanes has passed: a negative coordinate would turn into a huge
// offset in the casts.
uint8_t* CelRectAddress(uint8_t* plane) {
  return plane + static_cast<size_t>(g_celRect[1]) * g_planeStride +
         static_cast<size_t>(g_celRect[0]);
}

uint32_t CaptureCelRect(uint8_t* destination, size_t capacity) {
  const uint32_t size = static_cast<uint32_t>(g_celRect[2] > 0 ? g_celRect[2] : 0) *
                        static_cast<uint32_t>(g_celRect[3] > 0 ? g_celRect[3] : 0) * 4;
  // Stored before the checks, so a refused capture still changes it, cut to 16 bits: 80 x 205 x 4
  // = 65600 leaves 64. The data pointer and end pointer change on success alone.
  g_celCaptureSize = static_cast<uint16_t>(size);
  if (size == 0 || size > 0xFFFF || size > capacity || !CelRectFitsDrawPlanes()) return 1;
  uint8_t* out = destination;
  for (uint8_t* p : g_drawPlanes.plane)
    out = CopyRowsFromPlane(CelRectAddress(p), out, static_cast<uint16_t>(g_celRect[2]),
                            static_cast<uint16_t>(g_celRect[3]), g_planeStride);
  g_celData = destination;
  g_celCaptureEnd = out;
  return 0;
}

void CopyMemoryToPlanes(const uint8_t* source) {
  if (!CelRectFitsDrawPlanes()) return;
  const uint16_t w = static_cast<uint16_t>(g_celRect[2]), h = static_cast<uint16_t>(g_celRect[3]);
  for (int p = 0; p < 4; ++p) {
    if ((g_planeSkipMask >> p) & 1) {
      // The data holds all four planes, so a skipped one must still be stepped over or the later
      // planes would draw the wrong bytes.
      source += static_cast<size_t>(w) * h;
      continue;
    }
    source = CopyRowsToPlane(CelRectAddress(g_drawPlanes.plane[p]), source, w, h, g_planeStride);
  }
  Report(g_celRect[0], g_celRect[1], w, h);
}

void RestoreCelRect() {
  const size_t need = static_cast<size_t>(g_celRect[2] > 0 ? g_celRect[2] : 0) *
                      static_cast<size_t>(g_celRect[3] > 0 ? g_celRect[3] : 0) * 4;
  // A payload shorter than its rectangle draws nothing.
  if (need == 0 || !g_celData || need > g_celDataSize) return;
  if (g_celMaskMode) {
    DissolveCel(g_celData, g_celDataSize);
    return;
  }
  CopyMemoryToPlanes(g_celData);
}
