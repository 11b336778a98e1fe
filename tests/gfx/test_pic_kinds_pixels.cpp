// Picture kinds drawn for real: fills and frames on the surfaces, and one
// recipe of each family on the sample archive.
#include "gfx/archive.h"
#include "gfx/picture_fixture.h"
#include "gfx/pic_kind.h"
#include "picture_draw.h"
#include "sim/calendar.h"

namespace {

using qvtest::Box4;
using qvtest::BoxTexts;
using qvtest::Corners;
using qvtest::Rgb;

constexpr Rgb kWindow{170, 120, 120};
constexpr Rgb kGround{1, 2, 3};

class KindPixels : public qvtest::ScreenFixture {
 protected:
  static void SetUpTestSuite() {
    root_ = new std::string(qvtest::MakeTempDir("kindsample"));
    sampledata::MakeFolders(*root_);
    ASSERT_TRUE(sampledata::WritePictureSet(*root_));
  }
  static void TearDownTestSuite() {
    delete root_;
    root_ = nullptr;
  }
  // Pixel (x, y) of sample picture n, R G B.
  static Rgb PicturePixel(int n, int x, int y) {
    const sampledata::RgbImage im = sampledata::MakePicture(n);
    const uint8_t* p = &im.rgb[(size_t(y) * im.width + x) * 3];
    return {p[0], p[1], p[2]};
  }
  static std::string* root_;
};
std::string* KindPixels::root_ = nullptr;

TEST_F(KindPixels, ItemCellSnapsWithItsFrame) {
  // Cell (6, 130, 4, 20): screen (60, 215)-(97, 237); a left of 60 keeps
  // the top. From column 7 the same box starts at x 70 and moves to 245.
  LoadPicKind(6, 130, 4, 20, 89);
  EXPECT_EQ(At(kSurfBack, 80, 225), kWindow);
  EXPECT_EQ(At(kSurfBack, 59, 225), (Rgb{0, 0, 0}));
  SetUp();
  LoadPicKind(7, 130, 4, 20, 89);
  EXPECT_EQ(At(kSurfBack, 88, 225), kGround);
  EXPECT_EQ(At(kSurfBack, 88, 255), kWindow);
  EXPECT_EQ(At(kSurfBack, 69, 255), (Rgb{0, 0, 0}));
  // Left 10 moves to 8, the right edge with it.
  SetUp();
  LoadPicKind(1, 10, 4, 20, 89);
  EXPECT_EQ(At(kSurfBack, 7, 80), (Rgb{0, 0, 0}));
  EXPECT_EQ(At(kSurfBack, 37, 80), kWindow);
}

TEST_F(KindPixels, GradedBoxOfFiveSteps) {
  qvtest::InFolder in(*root_);
  // Cell box (10, 100, 20, 100) with bottom offset 40: design
  // (81, 141)-(239, 240), screen (101, 176)-(298, 300).
  LoadPicKind(10, 100, 20, 100, 34);
  // The border covers the outer step on the left; on the right it shows.
  EXPECT_EQ(At(kSurfBack, 295, 240), (Rgb{210, 160, 160}));
  EXPECT_EQ(At(kSurfBack, 294, 240), (Rgb{200, 150, 150}));
  EXPECT_EQ(At(kSurfBack, 104, 240), (Rgb{200, 150, 150}));
  EXPECT_EQ(At(kSurfBack, 106, 240), (Rgb{190, 140, 140}));
  EXPECT_EQ(At(kSurfBack, 108, 240), (Rgb{180, 130, 130}));
  EXPECT_EQ(At(kSurfBack, 200, 240), kWindow);
  EXPECT_EQ(At(kSurfBack, 100, 240), (Rgb{0, 0, 0}));
  // A box too low for the insets: the fills come out empty, the frame stays.
  SetUp();
  LoadPicKind(10, 100, 20, 0, 34);
  EXPECT_EQ(At(kSurfBack, 150, 175), (Rgb{250, 193, 193}));  // bottom pink over the top outline
  EXPECT_EQ(At(kSurfBack, 150, 176), (Rgb{230, 230, 230}));
  EXPECT_EQ(At(kSurfBack, 150, 190), kGround);
}

TEST_F(KindPixels, BarsAndTheirTopLine) {
  // Bar (2, 20, 9, 30): design (16, 61)-(80, 72), screen (20, 76)-(100, 90).
  LoadPicKind(2, 20, 9, 30, 41);
  EXPECT_EQ(At(kSurfBack, 50, 76), (Rgb{0, 0, 0}));
  EXPECT_EQ(At(kSurfBack, 50, 80), (Rgb{190, 130, 130}));
  EXPECT_EQ(At(kSurfBack, 100, 80), kGround);
  const auto bar41 = Copy(kSurfBack);
  SetUp();
  LoadPicKind(2, 20, 9, 30, 46);
  EXPECT_EQ(Copy(kSurfBack), bar41);
}

TEST_F(KindPixels, MessageWindowBoxOnTheSampleArchive) {
  qvtest::InFolder in(*root_);
  // Kind 16 (1, 2, 78, 100): design (9, 43)-(631, 139), screen
  // (11, 53)-(788, 173).
  LoadPicKind(1, 2, 78, 100, 16);
  EXPECT_EQ(At(kSurfBack, 400, 100), kWindow);
  EXPECT_EQ(At(kSurfBack, 10, 100), (Rgb{0, 0, 0}));
  EXPECT_EQ(At(kSurfBack, 9, 100), (Rgb{240, 190, 190}));
  // The top-left corner piece of picture 193 at design (3, 35): a pixel
  // of its left edge.
  const Rgb corner = PicturePixel(193, 5, 15);
  EXPECT_EQ(At(kSurfBack, 3 + 5, 43 + 15), corner);
  EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(KindPixels, MainScreenFrameOnTheSampleArchive) {
  qvtest::InFolder in(*root_);
  LoadPicKind(0, 0, 0, 0, 1);
  EXPECT_EQ(At(kSurfBack, 400, 20), PicturePixel(0, 400, 20));
  EXPECT_EQ(At(kSurfBack, 400, 300), kGround) << "the scene shows through";
  EXPECT_EQ(Corners(Dirty()), (Box4{0, 0, 800, 600}));
  g_calendar.month = 7;
  g_calendar.day = 3;
  LoadPicKind(0, 0, 0, 0, 5);
  EXPECT_EQ(At(kSurfBack, 250, 300), PicturePixel(204, 232, 209));
  EXPECT_EQ(At(kSurfBack, 600, 300), (Rgb{155, 140, 155}));
  EXPECT_EQ(At(kSurfBack, 10, 300), PicturePixel(112, 10, 300));
  EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(KindPixels, OpponentAndVacationOnTheSampleArchive) {
  qvtest::InFolder in(*root_);
  LoadPicKind(0, 0, 2, 0, 62);  // picture 131 through e1_01m
  EXPECT_EQ(At(kSurfBack, 100 + 166, 165 + 182), PicturePixel(131, 166, 182));
  EXPECT_EQ(At(kSurfBack, 100, 165), kGround) << "mask 0 keeps the screen";
  LoadPicKind(8, 7, 0, 0, 51);  // picture 26, x 20 to 780 at (21, 50)
  EXPECT_EQ(At(kSurfBack, 21, 60), PicturePixel(26, 20, 10));
  EXPECT_EQ(At(kSurfBack, 780, 549), PicturePixel(26, 779, 499));
  EXPECT_TRUE(BoxTexts().empty());
}

}  // namespace
