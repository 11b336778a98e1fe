/*
 * Puts packed cels into the four drawing planes by copy, OR or AND, and can dissolve one in over
 * eight steps. A put unpacks into the shared scratch memory, writes the rectangle of g_celRect in
 * row or column order, and then reports the change. The puts take no arguments, so rectangle,
 * stride, draw mode and plane masks have to be set beforehand. The dissolve pumps events between
 * its steps, so events are handled while the cel is only partly drawn. A solid page and the story
 * line flag are kept here as well.
 */
#include "gfx/planar_blits.h"

#include <cstring>

#include "base/data_files.h"
#include "base/pump.h"
#include "base/run_home.h"
#include "base/surfaces.h"
#include "base/timer.h"
#include "base/work_memory.h"
#include "gfx/cels.h"
#include "gfx/planes.h"

namespace {

struct Run {
  uint16_t celDrawMode = 0;
  // A set bit leaves its plane out, while in the two select masks below a set bit takes the plane
  // in; the defaults thus reach all four planes.
  uint8_t planeSkipMask = 0;
  uint8_t orPlaneSelect = 15;
  uint8_t andPlaneSelect = 15;
  uint16_t dissolveMask = 0;
  uint16_t dissolveStepDelay = 4;
  uint8_t showSolidPage = 0;
  uint8_t storyLineMute = 0;
};
RunHome<Run> g_run{RunLayer::kGfx};

enum class Op { Copy, Or, And };

// A negative size counts as 0. Cast straight to 16 bits, -1 would become 65535.
uint16_t Width() { return static_cast<uint16_t>(g_celRect[2] > 0 ? g_celRect[2] : 0); }
uint16_t Height() { return static_cast<uint16_t>(g_celRect[3] > 0 ? g_celRect[3] : 0); }
size_t Block() { return static_cast<size_t>(Width()) * Height(); }

bool Fits(const uint8_t* plane) {
  return PlaneRectFits(plane, g_celRect[0], g_celRect[1], g_celRect[2], g_celRect[3],
                       g_planeStride);
}

void Combine(uint8_t& d, uint8_t s, Op op) {
  if (op == Op::Copy) d = s;
  else if (op == Op::Or) d = static_cast<uint8_t>(d | s);
  else d = static_cast<uint8_t>(d & s);
}

// One block into one plane, in row order or (columns) column order; the
// source is advanced past the block either way.
const uint8_t* BlockInto(uint8_t* plane, const uint8_t* src, Op op, bool columns) {
  const uint16_t w = Width(), h = Height();
  if (Fits(plane)) {
    uint8_t* base = CelRectAddress(plane);
    // In column order the source runs down each column: for a block 2 wide and 3 high, bytes 0 to
    // 2 fill the left column and 3 to 5 the right one.
    for (uint16_t a = 0; a < (columns ? w : h); ++a)
      for (uint16_t b = 0; b < (columns ? h : w); ++b) {
        const size_t r = columns ? b : a, c = columns ? a : b;
        Combine(base[r * g_planeStride + c], *src++, op);
      }
    return src;
  }
  // A block that does not fit its plane is passed over whole, so the next plane still starts at
  // its own data.
  return src + Block();
}

void Report() { NotifyPlaneChange(g_celRect[0], g_celRect[1], Width(), Height(), 15); }

// The scratch data of a packed put, or null when its blocks would not fit.
const uint8_t* Unpack(size_t blocks) {
  // blocks is how many planes' worth of data the put reads: 80 x 100 with 4 blocks needs 32000
  // bytes of scratch. An empty rectangle also gives null, and nothing is unpacked then. The result
  // points into g_scratch, so it lasts only until that is written again.
  if (!g_scratch || Block() == 0 || Block() * blocks > kScratchSize) return nullptr;
  UnpackWords(g_scratch, kScratchSize);
  return g_scratch;
}

bool Columns() { return g_celDrawMode & 1; }

// The bits pushed out on the right return on the left: 0x7F becomes 0xDF.
uint8_t RotateRight2(uint8_t m) { return static_cast<uint8_t>((m >> 2) | (m << 6)); }

}  // namespace

uint16_t& g_celDrawMode = g_run.celDrawMode;
uint8_t& g_planeSkipMask = g_run.planeSkipMask;
uint8_t& g_orPlaneSelect = g_run.orPlaneSelect;
uint8_t& g_andPlaneSelect = g_run.andPlaneSelect;
uint16_t& g_dissolveMask = g_run.dissolveMask;
uint16_t& g_dissolveStepDelay = g_run.dissolveStepDelay;
uint8_t& g_showSolidPage = g_run.showSolidPage;

void SetCelDrawMode(uint16_t mode) { g_celDrawMode = mode; }

void SetPlaneStride(uint16_t n) {
  g_planeStride = n;
  // Kept in step with the stride, so the stride should be set through here and not alone.
  g_planeStrideMinus1 = static_cast<uint16_t>(n - 1);
}

void PutPackedCel() {
  const uint8_t* src = Unpack(4);
  if (!src) return;
  // Only column mode can dissolve. DissolveCel heeds the skip mask and reports each step itself,
  // hence the early return.
  if (Columns() && g_celMaskMode) {
    DissolveCel(src, Block() * 4);
    return;
  }
  for (int p = 0; p < 4; ++p) {
    if ((g_planeSkipMask >> p) & 1) {
      // The data holds a block for a skipped plane too, so it has to be stepped over.
      src += Block();
      continue;
    }
    src = Columns() ? CopyColumnsToPlane(g_drawPlanes.plane[p], src)
                    : BlockInto(g_drawPlanes.plane[p], src, Op::Copy, false);
  }
  Report();
}

void OrPackedCel() {
  const uint8_t* src = Unpack(4);
  if (!src) return;
  // The source moves on only for a selected plane, unlike in PutPackedCel: with a mask of 5,
  // planes 0 and 2 take the first and second blocks.
  for (int p = 0; p < 4; ++p)
    if ((g_orPlaneSelect >> p) & 1) src = BlockInto(g_drawPlanes.plane[p], src, Op::Or, Columns());
  Report();
}

void OrPackedCelAll() {
  const uint8_t* src = Unpack(1);
  if (!src) return;
  // The same single block goes into each selected plane, so the returned pointer is dropped. The
  // order is by rows whatever the draw mode says.
  for (int p = 0; p < 4; ++p)
    if ((g_orPlaneSelect >> p) & 1) BlockInto(g_drawPlanes.plane[p], src, Op::Or, false);
  Report();
}

void AndPackedCel() {
  const uint8_t* src = Unpack(1);
  if (!src) return;
  // One block for all selected planes, as in OrPackedCelAll, but here the draw mode decides the
  // order.
  for (int p = 0; p < 4; ++p)
    if ((g_andPlaneSelect >> p) & 1) BlockInto(g_drawPlanes.plane[p], src, Op::And, Columns());
  Report();
}

const uint8_t* CopyColumnsToPlane(uint8_t* plane, const uint8_t* source) {
  return BlockInto(plane, source, Op::Copy, true);
}

void DissolveCelStep(const uint8_t* data, uint8_t mask) {
  const uint16_t w = Width(), h = Height();
  const bool columns = Columns();
  g_dissolveMask = mask;
  const uint8_t* src = data;
  // The source advances in the loop header, so a plane left by continue still uses up its block.
  for (int p = 0; p < 4; ++p, src += Block()) {
    uint8_t* plane = g_drawPlanes.plane[p];
    if (((g_planeSkipMask >> p) & 1) || !Fits(plane)) continue;
    uint8_t* base = CelRectAddress(plane);
    // Starts again for each plane, so all four change the same pixels in one step.
    uint8_t m = mask;
    const uint8_t* s = src;
    for (uint16_t a = 0; a < (columns ? w : h); ++a) {
      for (uint16_t b = 0; b < (columns ? h : w); ++b) {
        const size_t r = columns ? b : a, c = columns ? a : b;
        uint8_t& d = base[r * g_planeStride + c];
        // Set mask bits keep the old pixel and clear bits take the new one: mask 0xEF with source
        // 0xFF over 0 gives 0x10. Each mask has one clear bit, so a step changes at most one pixel
        // in eight.
        d = static_cast<uint8_t>((*s++ & ~m) | (d & m));
        // Turned after each byte in column order but after each row in row order, so neighbouring
        // places change at different steps.
        if (columns) m = RotateRight2(m);
      }
      if (!columns) m = RotateRight2(m);
    }
  }
  Report();
}

void DissolveCel(const uint8_t* data, size_t size) {
  static constexpr uint8_t kMasks[8] = {0x7F, 0xBF, 0xDF, 0xEF, 0xF7, 0xFB, 0xFD, 0xFE};
  if (!data || Block() == 0 || Block() * 4 > size) return;
  // Makes the first wait return at once and only load the delay; the pauses begin after the second
  // step.
  g_waitTicks = 0;
  // The index runs 3, 6, 1, 4, 7, 2, 5, 0. As 3 and 8 share no factor, each mask comes up once,
  // and after eight steps every bit has been taken from the source.
  for (int step = 0, index = 3; step < 8; ++step, index = (index + 3) % 8) {
    DissolveCelStep(data, kMasks[index]);
    WaitDissolveStep();
  }
}

void WaitDissolveStep() {
  // Nothing in this loop lowers the count; it pumps events until the count reads 0. On quitting it
  // returns without loading the delay, and DissolveCel still draws its remaining steps.
  while (g_waitTicks.load() != 0) {
    if (QuitPending()) return;
    if (!PumpEvents(true)) return;
  }
  g_waitTicks = g_dissolveStepDelay;
}

void ShowSolidPage(uint8_t n) {
  static constexpr uint8_t kColours[4][3] = {{0, 0, 0}, {230, 230, 230}, {240, 240, 100}, {240, 0, 0}};
  // Set before the surface is checked, so the flag is on even when nothing could be filled. Only n
  // = 4 turns it off again, after marking the whole screen for redrawing; a larger n just leaves
  // it on.
  g_showSolidPage = 1;
  if (n < 4) {
    if (!g_screen || !g_screen->pixels[kSurfBackup]) return;
    const RECT whole{};
    FillRect(g_screen->pixels[kSurfBackup], &whole, kColours[n][0], kColours[n][1], kColours[n][2]);
  } else if (n == 4) {
    const RECT whole{0, 0, kScreenW, kScreenH};
    AddDirtyRect(nullptr, &whole);
    g_showSolidPage = 0;
  }
}

// Picture kind 17 clears this flag once its picture is put.
void SetStoryLineMute(uint8_t flag) { g_run.storyLineMute = flag; }
uint8_t IsStoryLineMuted() { return g_run.storyLineMute; }
