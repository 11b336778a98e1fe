// Decorated window frames.
#include "gfx/frames.h"
#include "gfx/picture_fixture.h"

namespace {

using qvtest::Box4;
using qvtest::Corners;
using qvtest::Numbered;
using qvtest::PictureFolder;
using qvtest::Rgb;
using sampledata::RgbImage;

constexpr Rgb kBlack{0, 0, 0}, kPink{250, 193, 193}, kLight{230, 230, 230}, kMid{200, 200, 200};
constexpr Rgb kRose{240, 190, 190}, kYellow{220, 220, 100}, kGrey{180, 180, 180};
constexpr Rgb kGround{1, 2, 3};
// The pieces differ in red alone, so a single probed pixel tells which piece landed there.
const Rgb kPiece[4] = {{10, 0, 0}, {20, 0, 0}, {30, 0, 0}, {40, 0, 0}};

// Picture 193: four 30 x 30 corner pieces of their own colours.
RgbImage CornerStrip() {
  RgbImage im(120, 30);
  // Piece i fills columns 30i to 30i + 29; piece 2, for example, covers 60 to 89.
  for (int i = 0; i < 4; ++i) im.Fill(30 * i, 0, 30 * i + 30, 30, kPiece[i][0], 0, 0);
  return im;
}

struct Probe {
  int x, y;
  Rgb colour;
};

class FrameTest : public qvtest::ScreenFixture {
 protected:
  // Uses EXPECT, not ASSERT, so one wrong pixel does not hide the others, and the message names
  // the point.
  void ExpectProbes(int surface, const std::vector<Probe>& probes) {
    for (const Probe& p : probes) {
      EXPECT_EQ(At(surface, p.x, p.y), p.colour) << "at (" << p.x << ", " << p.y << ")";
    }
  }
};

TEST_F(FrameTest, BorderOnlyStyle) {
  DrawFrameBoxPx(100, 100, 300, 200, 1);
  // l 100, t 100, r 300, b 200; ranges end one before their second value,
  // so the outline's right column and bottom row stop short of the corners.
  ExpectProbes(kSurfBack, {
      {99, 150, kBlack},   {301, 150, kBlack},  {150, 99, kBlack},  {150, 201, kBlack},
      {99, 99, kBlack},    {300, 99, kBlack},   {301, 99, kGround}, {301, 200, kGround},
      {102, 150, kPink},   {300, 150, kPink},   {150, 102, kPink},  {150, 200, kPink},
      {100, 150, kLight},  {101, 150, kMid},    {298, 150, kLight}, {299, 150, kMid},
      {150, 100, kLight},  {150, 101, kMid},    {150, 198, kLight}, {150, 199, kMid},
      {100, 199, kGround}, {150, 150, kGround}, {98, 150, kGround},
  });
  EXPECT_EQ(At(kSurfBackground, 99, 150), kGround);
  const auto styleOne = Copy(kSurfBack);
  // Puts the ground colour back first; otherwise style 3 would be drawn over style 1 and pixels it
  // left out would still match.
  SetUp();
  DrawFrameBoxPx(100, 100, 300, 200, 3);
  EXPECT_EQ(Copy(kSurfBack), styleOne) << "unknown styles draw the border only";
}

TEST_F(FrameTest, OuterBorderAndCornersOfStyleFive) {
  // Style 5 takes its corners from picture 193, so the folder must be in place before the drawing
  // and stay until the test ends.
  PictureFolder folder(Numbered({{193, CornerStrip()}}));
  DrawFrameBoxPx(100, 100, 300, 200, 5);
  // The 30 x 30 pieces start at (90, 90), (90, 179), (281, 90) and (281, 179), in strip order 0 to
  // 3. The last one therefore ends at (281 + 29, 179 + 29) = (310, 208), and (311, 209) is ground
  // again.
  ExpectProbes(kSurfBack, {
      {98, 150, kRose},    {302, 150, kRose},   {150, 98, kRose},    {150, 202, kRose},
      {97, 150, kYellow},  {303, 150, kYellow}, {150, 97, kYellow},  {150, 203, kBlack},
      {96, 150, kBlack},   {304, 150, kBlack},  {150, 96, kBlack},
      {90, 90, kPiece[0]}, {281, 90, kPiece[2]}, {90, 179, kPiece[1]}, {281, 179, kPiece[3]},
      {310, 208, kPiece[3]}, {311, 209, kGround},
  });
  // The design twin: corners at design (L - 6, T - 8) and (R - 16, B - 17).
  SetUp();
  // Design units are 1.25 pixels: 80 becomes 100 and 240 becomes 300. The first corner, at design
  // 80 - 6 = 74, falls on 92.5 and is probed at 92, two pixels right of the box drawn in pixels.
  DrawFrameBox(80, 80, 240, 160, 5);  // screen 100, 100, 300, 200
  ExpectProbes(kSurfBack, {{92, 90, kPiece[0]}, {280, 179, kPiece[3]}, {98, 150, kRose}});
}

TEST_F(FrameTest, GridOfStyleTwoFollowsTheUnits) {
  // Here the bar offsets count as pixels: the first bar starts at 100 + 53 = 153, so 154 is grey,
  // and 156 is already past its end.
  DrawFrameBoxPx(100, 100, 600, 300, 2);
  ExpectProbes(kSurfBack, {{154, 150, kGrey}, {156, 150, kGround}, {300, 124, kGround},
                           {300, 123, kGrey}, {540, 150, kGround}, {539, 150, kGrey},
                           {595, 150, kGrey}, {597, 150, kGround}});
  SetUp();
  DrawFrameBox(80, 80, 560, 300, 2);  // design units: the bars scale with the box
  // Design column L + 53 to L + 56 is screen 166 to 170.
  ExpectProbes(kSurfBack, {{167, 200, kGrey}, {171, 200, kGround}, {300, 129, kGrey}});
}

TEST_F(FrameTest, BevelBoxStoresItsRectangle) {
  // The stored rectangle is wider than the one passed in: one pixel more at the left and top, two
  // at the right and bottom, so 200 becomes 202 and 150 becomes 152.
  DrawBevelBox(100, 100, 200, 150);
  EXPECT_EQ(Corners(g_bevelRect), (Box4{99, 99, 202, 152}));
  EXPECT_EQ(At(kSurfBackground, 99, 120), kBlack);
  EXPECT_EQ(At(kSurfBackground, 102, 120), kPink);
  EXPECT_EQ(At(kSurfBack, 99, 120), kGround) << "nothing goes to the back buffer";
}

TEST_F(FrameTest, SpriteFrameReplacesTheUnion) {
  PictureFolder folder(Numbered({{193, CornerStrip()}}));
  // Starts from the whole screen, because merging would leave it unchanged; a smaller result
  // proves the old rectangle was replaced. The box is screen (100, 100, 300, 200), and the
  // expected corners lie 24 pixels outside it on all sides.
  g_spriteUnion = RECT{0, 0, 800, 600};
  DrawSpriteFrameBox(80, 80, 240, 160, 5);
  EXPECT_EQ(Corners(g_spriteUnion), (Box4{76, 76, 324, 224}));
  EXPECT_EQ(At(kSurfSprite, 99, 150), kBlack);
  EXPECT_EQ(At(kSurfSprite, 90, 90), kPiece[0]);  // design (72, 72)
  EXPECT_EQ(At(kSurfBack, 99, 150), kGround);
}

}  // namespace
