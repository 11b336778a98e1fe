#include <vector>

#include "gfx/plane_text.h"
#include "gfx/planar_fixture.h"
#include "platform/host.h"
#include "sampledata.h"

namespace {

using Planes = qvtest::PlanarFixture;

void Ends(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  g_planeRect[0] = x1;
  g_planeRect[1] = y1;
  g_planeRect[2] = x2;
  g_planeRect[3] = y2;
}

TEST_F(Planes, HorizontalBands) {
  struct Case {
    int16_t x1, x2;
    std::vector<uint8_t> row0;  // bytes 0.. of the first row
  } cases[] = {
      {3, 5, {0x18, 0x00}},
      {0, 16, {0xFF, 0xFF, 0x00}},
      {5, 5, {0x00}},
      {16, 0, {0xFF, 0xFF, 0x00}},  // swapped ends
      {6, 12, {0x03, 0xF0}},
  };
  for (const auto& c : cases) {
    for (int p = 0; p < 4; ++p) std::memset(g_planeVisible[p], 0, 80 * 4);
    g_planeColour = 0x5;  // planes 0 and 2 take ones
    Ends(c.x1, 1, c.x2, 0);
    PlaneHLine(2);
    for (size_t i = 0; i < c.row0.size(); ++i) {
      EXPECT_EQ(V(0, i, 1), c.row0[i]) << c.x1 << "," << c.x2 << " byte " << i;
      EXPECT_EQ(V(2, i, 2), c.row0[i]) << c.x1 << "," << c.x2 << " byte " << i;
      EXPECT_EQ(V(1, i, 1), 0);
    }
    EXPECT_EQ(V(0, 0, 3), 0);  // two rows only
  }
  // A cleared plane loses the band's pixels only.
  std::memset(g_planeVisible[1], 0xFF, 80);
  g_planeColour = 0;
  Ends(3, 0, 5, 0);
  PlaneHLine(1);
  EXPECT_EQ(V(1, 0, 0), 0xE7);
}

TEST_F(Planes, VerticalBarAndMesh) {
  g_planeColour = 0x1;
  Ends(6, 10, 0, 12);
  PlaneFillBox(3);
  for (int r = 10; r <= 12; ++r) {
    EXPECT_EQ(V(0, 0, r), 0x03) << r;
    EXPECT_EQ(V(0, 1, r), 0x80) << r;
  }
  EXPECT_EQ(V(0, 0, 13), 0);

  for (int p = 0; p < 4; ++p) std::memset(g_planeVisible[p], 0xFF, 80 * 60);
  MeshFillBox(2, 7, 4, 1, 0, 0x1);  // kind 1: 32 rows, twice the width
  EXPECT_EQ(g_planeRect[2], 9);
  EXPECT_EQ(g_planeRect[3], 38);
  // OR planes keep what was set; AND planes start at 0x55 on the first row.
  EXPECT_EQ(V(0, 2, 7), 0xFF);
  EXPECT_EQ(V(1, 2, 7), 0x55);
  EXPECT_EQ(V(1, 9, 8), 0xAA);
  EXPECT_EQ(V(1, 10, 8), 0xFF);
  EXPECT_EQ(V(1, 2, 39), 0xFF);
  for (int p = 0; p < 4; ++p) std::memset(g_planeVisible[p], 0, 80 * 60);
  MeshFillBox(0, 7, 1, 10, 0, 0x1);  // kind 10: 8 rows; OR follows the row's parity
  EXPECT_EQ(V(0, 0, 7), 0xAA);
  EXPECT_EQ(V(0, 0, 8), 0x55);
  EXPECT_EQ(V(0, 0, 15), 0x00);
  Ends(0, 7, 0, 7);
  InvertPlaneRect(0x3);
  EXPECT_EQ(V(0, 0, 7), 0x55);
  EXPECT_EQ(V(1, 0, 7), 0xFF);
  EXPECT_EQ(V(2, 0, 7), 0x00);
}

TEST_F(Planes, CopiesStayInsideThePlane) {
  for (int p = 0; p < 4; ++p) g_planeBase[p][5 * 80 + 3] = static_cast<uint8_t>(p + 1);
  CopyPlaneRectBetween(BasePlanes(), VisiblePlanes(), 3, 5, 1, 1, 70, 2);
  for (int p = 0; p < 4; ++p) EXPECT_EQ(V(p, 70, 2), p + 1);
  // Outside the plane, nothing is copied at all rather than wrapped.
  struct Case {
    int16_t x, y, w, h, dx, dy;
  } outside[] = {
      {79, 0, 2, 1, 0, 0},   // past the row's end
      {0, 0, 1, 1, 79, 0},   // fits
      {0, 0, 1, 20, 0, 500},  // below the last row
      {0, 500, 1, 20, 0, 0},
      {-1, 0, 1, 1, 0, 0},
      {0, 0, 4, 1, 78, 0},
  };
  std::vector<uint8_t> before(g_planeBlock.get(), g_planeBlock.get() + kPlaneBlockSize);
  for (const auto& c : outside) {
    CopyPlaneRectBetween(BasePlanes(), BasePlanes(), c.x, c.y, c.w, c.h, c.dx, c.dy);
    if (c.dx == 79 && c.w == 1) {
      EXPECT_EQ(g_planeBase[0][79], g_planeBase[0][0]);
      before.assign(g_planeBlock.get(), g_planeBlock.get() + kPlaneBlockSize);
      continue;
    }
    EXPECT_TRUE(std::equal(before.begin(), before.end(), g_planeBlock.get())) << c.x << "," << c.y;
  }
  g_planeColour = 0xF;
  g_copyDstPlanes = BasePlanes();
  Ends(0, 510, 640, 0);
  PlaneHLine(5);  // rows 510 to 514: the last plane would run off its end
  EXPECT_TRUE(std::equal(before.begin(), before.end(), g_planeBlock.get()));
  Ends(636, 0, 0, 511);
  PlaneFillBox(8);  // byte 79 has no right neighbour: one byte wide
  EXPECT_EQ(g_planeBase[3][511 * 80 + 79], 0x0F);
  g_celRect[0] = 0;
  g_celRect[1] = 0;
  g_celRect[2] = 1;
  g_celRect[3] = 0;
  uint8_t buf[8];
  EXPECT_EQ(CaptureCelRect(buf, sizeof buf), 1u);  // height 0
  g_celRect[3] = 3;
  EXPECT_EQ(CaptureCelRect(buf, sizeof buf), 1u);  // 12 bytes do not fit in 8
}

TEST_F(Planes, PlaneSetsAndClearing) {
  std::memset(g_planeBlock.get(), 0x77, kPlaneBlockSize);
  ClearPlanes();
  EXPECT_EQ(g_planeBase[3][480 * 80 - 1], 0);
  EXPECT_EQ(g_planeBase[3][480 * 80], 0x77);  // rows from 480 are kept
  g_drawPlanes = BasePlanes();
  ResetPlaneSets();
  EXPECT_EQ(g_drawPlanes.plane[2], g_planeVisible[2]);
  EXPECT_EQ(g_meshPlanes.plane[3], g_planeVisible[3]);
  EXPECT_EQ(g_copySrcPlane, g_planeVisible[0]);
  SelectFullPlanes();
  EXPECT_EQ(g_activePlanes.plane[1], g_planeBase[1]);
  SelectVisiblePlanes();
  EXPECT_EQ(g_activePlanes.plane[1], g_planeVisible[1]);
}

using Blits = qvtest::PlanarFixture;

// A kind-2 record of 2 x 2 bytes whose four blocks hold 0x11.., 0x22..,
// 0x33.., 0x44.. and is put at (4, 6).
void PackedQuad(uint16_t kind = kCelPacked) {
  std::vector<uint8_t> raw;
  for (uint8_t b : {0x11, 0x22, 0x33, 0x44})
    for (int i = 0; i < 4; ++i) raw.push_back(static_cast<uint8_t>(b + i));
  SelectCelBank(5);
  ClearCelList();
  qvtest::PlanarFixture::AddRecord(kind, 4, 6, 2, 2, sampledata::PackWords(raw));
}

TEST_F(Blits, PlaneSkipAndSelections) {
  PackedQuad();
  g_planeSkipMask = 0x05;
  EXPECT_EQ(RestoreCel(0), 0u);
  EXPECT_EQ(V(0, 4, 6), 0);
  EXPECT_EQ(V(1, 4, 6), 0x22);
  EXPECT_EQ(V(1, 5, 7), 0x25);
  EXPECT_EQ(V(2, 4, 6), 0);
  EXPECT_EQ(V(3, 4, 6), 0x44);
  g_planeSkipMask = 0;

  for (int p = 0; p < 4; ++p) std::memset(g_planeVisible[p], 0x80, 80 * 10);
  g_orPlaneSelect = 0x0A;
  SetCelPutMode(1);
  RestoreCel(0);
  EXPECT_EQ(V(0, 4, 6), 0x80);
  EXPECT_EQ(V(1, 4, 6), 0x91);  // first block into plane 1
  EXPECT_EQ(V(3, 4, 6), 0xA2);  // second block into plane 3

  SetCelPutMode(2);
  g_orPlaneSelect = 0x04;
  RestoreCel(0);
  EXPECT_EQ(V(2, 5, 6), 0x92);  // the one block, row by row

  // Column order: the unpacked bytes run down each column first.
  SetCelPutMode(0);
  SetCelDrawMode(1);
  PutCelAt(0, 20, 6);
  EXPECT_EQ(V(0, 20, 7), 0x12);
  EXPECT_EQ(V(0, 21, 6), 0x13);
}

TEST_F(Blits, AndPutOfPackedData) {
  PackedQuad(kCelPackedData);
  for (int p = 0; p < 4; ++p) std::memset(g_planeVisible[p], 0xFF, 80 * 10);
  g_andPlaneSelect = 0;
  g_celRect[0] = 1;
  g_celRect[1] = 1;
  DrawAndCel(0);  // selects every plane
  for (int p = 0; p < 4; ++p) EXPECT_EQ(V(p, 2, 2), 0x14) << p;
  EXPECT_EQ(g_andPlaneSelect, 15);
}

TEST_F(Blits, FirstDissolveStepBitOrder) {
  g_celRect[0] = 0;
  g_celRect[1] = 0;
  g_celRect[2] = 1;
  g_celRect[3] = 5;
  const std::vector<uint8_t> ones(20, 0xFF);
  const uint8_t expect[5] = {0x10, 0x04, 0x01, 0x40, 0x10};
  for (int columns = 0; columns < 2; ++columns) {
    for (int p = 0; p < 4; ++p) std::memset(g_planeVisible[p], 0, 80 * 5);
    SetCelDrawMode(static_cast<uint16_t>(columns));
    DissolveCelStep(ones.data(), 0xEF);  // the first step's mask
    for (int r = 0; r < 5; ++r) EXPECT_EQ(V(2, 0, r), expect[r]) << columns << " row " << r;
  }
}

TEST_F(Blits, DissolveLeavesOnQuitAndDrawsEveryPixel) {
  // No tick ever comes: only the quit can end the waits.
  plat::Event quit;
  quit.type = plat::EventType::Quit;
  qvtest::Host().PushAfterIdle(3, quit);
  SelectCelBank(6);
  ClearCelList();
  std::vector<uint8_t> payload(3 * 2 * 4);
  for (size_t i = 0; i < payload.size(); ++i) payload[i] = static_cast<uint8_t>(0x35 * (i + 1));
  AddRecord(kCelPlain, 10, 20, 3, 2, payload);
  SetCelMaskMode(1);
  g_planeSkipMask = 0x2;
  std::memset(g_planeVisible[1], 0x5A, 80 * 30);
  EXPECT_EQ(RestoreCel(0), 0u);
  EXPECT_TRUE(g_quitReceived);
  EXPECT_EQ(V(0, 10, 20), payload[0]);
  EXPECT_EQ(V(0, 12, 21), payload[5]);
  EXPECT_EQ(V(1, 10, 20), 0x5A);  // skipped
  EXPECT_EQ(V(3, 12, 21), payload[23]);
}

TEST_F(Blits, TickWaitStartsTheNextDelay) {
  g_waitTicks = 0;
  WaitDissolveStep();
  EXPECT_EQ(g_waitTicks.load(), 4u);
  g_quitReceived = true;
  g_waitTicks = 1000;
  WaitDissolveStep();  // leaves at once, the counter untouched
  EXPECT_EQ(g_waitTicks.load(), 1000u);
}

TEST_F(Blits, StoryLineMute) {
  SetStoryLineMute(1);
  EXPECT_EQ(IsStoryLineMuted(), 1);
  SetStoryLineMute(0);
  EXPECT_EQ(IsStoryLineMuted(), 0);
}

using PlaneText = qvtest::PlanarFixture;

TEST_F(PlaneText, DigitsSpacesAndColours) {
  PointTextPlanes();
  std::memset(g_planeVisible[1], 0xFF, 80 * 120);
  SetPlaneTextColour(0x1);
  PutPlaneText("1 2", 10, 100);
  const uint8_t* one = PlaneGlyph12('1');
  const uint8_t* two = PlaneGlyph12('2');
  for (int r = 0; r < 12; ++r) {
    EXPECT_EQ(g_planeVisible[0][8010 + 80 * r], one[r]) << r;
    EXPECT_EQ(g_planeVisible[0][8012 + 80 * r], two[r]) << r;
    EXPECT_EQ(g_planeVisible[1][8010 + 80 * r], static_cast<uint8_t>(~one[r])) << r;
    EXPECT_EQ(g_planeVisible[0][8011 + 80 * r], 0) << r;     // the space
    EXPECT_EQ(g_planeVisible[1][8011 + 80 * r], 0xFF) << r;  // is not drawn
  }
  EXPECT_EQ(g_planeVisible[0][8010 + 80 * 12], 0);
  // A code without a glyph draws blank; inverse text ignores the colour.
  PutPlaneText("A", 20, 0);
  for (int p = 0; p < 4; ++p) EXPECT_EQ(g_planeVisible[p][20], p == 1 ? 0xFF : 0);
  PutPlaneTextInverse("A1", 30, 0);
  for (int p = 0; p < 4; ++p) {
    EXPECT_EQ(g_planeVisible[p][30], 0xFF);
    EXPECT_EQ(g_planeVisible[p][31 + 80 * 3], static_cast<uint8_t>(~one[3]));
  }
  // The 8-dot font draws spaces too, into the visible planes.
  PutPlaneText8(" 5", 0, 200);
  EXPECT_EQ(g_planeVisible[1][200 * 80], 0);
  EXPECT_EQ(g_planeVisible[0][200 * 80 + 1], PlaneGlyph8('5')[0]);
  // Past the plane's last row nothing is written.
  std::vector<uint8_t> before(g_planeBlock.get(), g_planeBlock.get() + kPlaneBlockSize);
  g_textPlanes = BasePlanes();
  PutPlaneText("88", 79, 505);
  PutPlaneText8("88", 0, 510);
  EXPECT_TRUE(std::equal(before.begin(), before.end(), g_planeBlock.get()));
}

}  // namespace
