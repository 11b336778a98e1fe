// The picture archive reader and PNG decoder.
#include <cstring>
#include <type_traits>

#include "gfx/archive.h"
#include "gfx/picture_fixture.h"

namespace {

using sampledata::PngForm;
using sampledata::RgbImage;
using qvtest::BoxTexts;
using qvtest::PictureFolder;
using qvtest::Plain;
using qvtest::Png;

// Distinct bytes everywhere, so that misplaced rows or pixels show.
RgbImage Gradient(uint32_t w, uint32_t h) {
  RgbImage im(w, h);
  // Red is x, so it tells apart up to 256 columns. Green wraps (y = 7 gives 281, stored as 25) but
  // repeats only after 32 rows, enough for the 19 used here.
  for (uint32_t y = 0; y < h; ++y)
    for (uint32_t x = 0; x < w; ++x)
      im.Set(x, y, static_cast<uint8_t>(x), static_cast<uint8_t>(y * 40 + 1),
             static_cast<uint8_t>(x * 7 + y));
  return im;
}

class ArchiveTest : public ::testing::Test {
 protected:
  // Clears the recorded boxes, so that BoxTexts holds only what the test itself caused.
  void SetUp() override { qvtest::ResetHeadless(); }
};

TEST_F(ArchiveTest, ThreePictureArchive) {
  const RgbImage wide = Gradient(250, 2);
  const RgbImage twin = Gradient(36, 19);
  PictureFolder folder({Png(wide), Png(twin, PngForm::RgbInterlaced), Png(twin, PngForm::Palette)});

  DIBCLASS first;
  ASSERT_TRUE(first.GetPNGCHUNKtoHIBMP(folder.Archive().c_str(), 0, 0));
  const HIBMP* bmp = first.GetLPHIBMP();
  ASSERT_NE(bmp, nullptr);
  EXPECT_EQ(bmp->width, 250u);
  EXPECT_EQ(bmp->height, 2u);
  // Rows are padded to a multiple of four bytes: 250 pixels take 750, rounded up to 752, and the
  // two spare bytes must be zero.
  ASSERT_EQ(PictureStride(250), 752u);
  for (uint32_t y = 0; y < 2; ++y) {
    const uint8_t* row = bmp->pixels + 752 * y;
    EXPECT_EQ(std::memcmp(row, &wide.rgb[750 * y], 750), 0) << "row " << y;
    EXPECT_EQ(row[750], 0) << "row " << y;
    EXPECT_EQ(row[751], 0) << "row " << y;
  }
  // Bitmap-info header: size 44, width, positive height, one plane, 24 bits.
  const uint8_t* info = bmp->bitmapInfo;
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info[0], 44);
  // The width is little-endian; 250 fits the low byte, so info[5] must be 0.
  EXPECT_EQ(info[4] | info[5] << 8, 250);
  EXPECT_EQ(info[8], 2);
  EXPECT_EQ(info[12], 1);
  EXPECT_EQ(info[14], 24);

  // Interlacing must leave no trace: the rows come out as in the source picture. A row of 36
  // pixels is 108 bytes, already a multiple of four, so it has no padding.
  DIBCLASS interlaced;
  ASSERT_TRUE(interlaced.GetPNGCHUNKtoHIBMP(folder.Archive().c_str(), 0, 1));
  const HIBMP* i = interlaced.GetLPHIBMP();
  ASSERT_EQ(i->width, 36u);
  ASSERT_EQ(i->height, 19u);
  for (uint32_t y = 0; y < 19; ++y)
    EXPECT_EQ(std::memcmp(i->pixels + PictureStride(36) * y, &twin.rgb[108 * y], 108), 0);

  // An unsupported PNG form is refused without a box, unlike a picture number out of range.
  DIBCLASS palette;
  EXPECT_FALSE(palette.GetPNGCHUNKtoHIBMP(folder.Archive().c_str(), 0, 2));
  EXPECT_EQ(palette.GetLPHIBMP(), nullptr);
  EXPECT_TRUE(BoxTexts().empty());
}

// One load that must fail. For the cases with a picture in the archive, n is also its index in the
// test's streams, so the two lists must keep the same order.
struct Refusal {
  const char* name;
  int32_t n;       // picture asked for
  bool missing;    // no archive file at all
  const char* box; // the box shown, or null for silence
};

TEST_F(ArchiveTest, RefusalsLeaveTheHolderEmpty) {
  const RgbImage im = Gradient(8, 8);
  std::vector<uint8_t> truncated = Png(im);
  truncated.resize(truncated.size() / 2);
  std::vector<uint8_t> garbage(64, 0x5A);
  const RgbImage huge = Plain(4100, 1, 9, 9, 9);
  const std::vector<std::vector<uint8_t>> streams = {
      Png(im, PngForm::Grey), Png(im, PngForm::Rgba), Png(im, PngForm::Rgb16),
      Png(huge), garbage, truncated,  // last: nothing follows, the stream ends early
  };
  // The archive holds six pictures, so 0 to 5 are valid and 6 is the first number past the end.
  const Refusal cases[] = {
      {"negative number", -1, false, "指定 ERROR\n檔案數目超過"},
      {"number equal to the count", 6, false, "指定 ERROR\n檔案數目超過"},
      {"grey", 0, false, nullptr},
      {"rgba", 1, false, nullptr},
      {"16-bit rgb", 2, false, nullptr},
      {"wider than 4096", 3, false, nullptr},
      {"not a png", 4, false, nullptr},
      {"truncated stream", 5, false, nullptr},
      {"missing archive", 0, true, nullptr},
  };
  PictureFolder folder(streams);
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.name);
    // Reset for each case, because the first two expect the same box and the second must show its
    // own.
    qvtest::ResetHeadless();
    const std::string path = c.missing ? folder.Root() + "data/none.dat" : folder.Archive();
    DIBCLASS holder;
    EXPECT_FALSE(holder.GetPNGCHUNKtoHIBMP(path.c_str(), 0, c.n));
    EXPECT_EQ(holder.GetLPHIBMP(), nullptr);
    if (c.box) {
      EXPECT_EQ(BoxTexts(), std::vector<std::string>{c.box});
    } else {
      EXPECT_TRUE(BoxTexts().empty());
    }
  }
}

TEST_F(ArchiveTest, TruncatedTableIsRefused) {
  PictureFolder folder({Png(Gradient(4, 4))});
  // A count of 5 with one offset: the table runs past the end of the file.
  folder.WriteFile("data/qv1.dat", {5, 0, 0, 0, 0, 0, 0, 0});
  // The eight bytes are the count, 5, and a single offset, 0. Picture 3 is below the count, so the
  // number alone does not rule it out; the load has to fail on the table's length.
  DIBCLASS holder;
  EXPECT_FALSE(holder.GetPNGCHUNKtoHIBMP(folder.Archive().c_str(), 0, 3));
  EXPECT_EQ(holder.GetLPHIBMP(), nullptr);
}

// Bit 0 of the order turns the rows upside down and bit 1 swaps red and blue. Order 3 does both:
// block row 0 is the picture's bottom row 7 8 9, 10 11 12, stored as 9 8 7, 12 11 10.
TEST_F(ArchiveTest, RowOrders) {
  RgbImage im(2, 2);
  im.Set(0, 0, 1, 2, 3);
  im.Set(1, 0, 4, 5, 6);
  im.Set(0, 1, 7, 8, 9);
  im.Set(1, 1, 10, 11, 12);
  PictureFolder folder({Png(im)});
  struct Order {
    uint32_t order;
    uint8_t rows[2][6];  // the first 6 bytes of block rows 0 and 1
  };
  const Order orders[] = {
      {0, {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}}},
      {1, {{7, 8, 9, 10, 11, 12}, {1, 2, 3, 4, 5, 6}}},
      {2, {{3, 2, 1, 6, 5, 4}, {9, 8, 7, 12, 11, 10}}},
      {3, {{9, 8, 7, 12, 11, 10}, {3, 2, 1, 6, 5, 4}}},
  };
  for (const Order& o : orders) {
    SCOPED_TRACE(o.order);
    DIBCLASS holder;
    ASSERT_TRUE(holder.GetPNGCHUNKtoHIBMP(folder.Archive().c_str(), o.order, 0));
    const uint8_t* p = holder.GetLPHIBMP()->pixels;
    // Two pixels take 6 bytes, padded to 8, hence the step of 8 between rows.
    for (int r = 0; r < 2; ++r) {
      EXPECT_EQ(std::memcmp(p + 8 * r, o.rows[r], 6), 0) << "row " << r;
      EXPECT_EQ(p[8 * r + 6] | p[8 * r + 7], 0) << "padding of row " << r;
    }
  }
  // An unknown order is refused rather than leaving a blank picture.
  DIBCLASS holder;
  EXPECT_FALSE(holder.GetPNGCHUNKtoHIBMP(folder.Archive().c_str(), 4, 0));
  EXPECT_EQ(holder.GetLPHIBMP(), nullptr);
}

// A holder takes one picture in its life. The second load returns false and shows a box, but the
// first picture stays readable, with its width of 4 and red of 10.
TEST_F(ArchiveTest, SecondLoadKeepsTheFirstPicture) {
  PictureFolder folder({Png(Plain(4, 1, 10, 20, 30)), Png(Plain(8, 2, 90, 90, 90))});
  DIBCLASS holder;
  ASSERT_TRUE(holder.GetPNGCHUNKtoHIBMP(folder.Archive().c_str(), 0, 0));
  EXPECT_FALSE(holder.GetPNGCHUNKtoHIBMP(folder.Archive().c_str(), 0, 1));
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"總共２次讀取ERROR\n檔案即將寫入"});
  ASSERT_NE(holder.GetLPHIBMP(), nullptr);
  EXPECT_EQ(holder.GetLPHIBMP()->width, 4u);
  EXPECT_EQ(holder.GetLPHIBMP()->pixels[0], 10);
}

TEST_F(ArchiveTest, KeptPicturesFollowTheFile) {
  PictureFolder folder({Png(Plain(4, 1, 10, 20, 30)), Png(Gradient(4, 4), PngForm::Palette)});
  // A relative path works because PictureFolder has moved the current directory into its root.
  const char* archive = "./data/qv1.dat";
  DIBCLASS first, again, swapped;
  ASSERT_TRUE(first.GetPNGCHUNKtoHIBMP(archive, 0, 0));
  ASSERT_TRUE(again.GetPNGCHUNKtoHIBMP(archive, 0, 0));
  // Compares the pointers, not the bytes: both holders must share one block of pixels.
  EXPECT_EQ(again.GetLPHIBMP()->pixels, first.GetLPHIBMP()->pixels) << "decoded once";
  ASSERT_TRUE(swapped.GetPNGCHUNKtoHIBMP(archive, 2, 0));
  EXPECT_EQ(swapped.GetLPHIBMP()->pixels[0], 30) << "another order is its own picture";

  // Refusals are not kept: each load meets them again.
  for (int attempt = 0; attempt < 2; ++attempt) {
    SCOPED_TRACE(attempt);
    qvtest::ResetHeadless();
    DIBCLASS palette, past;
    EXPECT_FALSE(palette.GetPNGCHUNKtoHIBMP(archive, 0, 1));
    EXPECT_TRUE(BoxTexts().empty());
    EXPECT_FALSE(past.GetPNGCHUNKtoHIBMP(archive, 0, 2));
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"指定 ERROR\n檔案數目超過"});
  }

  // The file rewritten in place: read again; a holder keeps what it had.
  folder.WriteFile("data/qv1.dat", sampledata::BuildArchive({Png(Plain(4, 1, 50, 60, 70))}));
  // The path and number are those of the first load, so a keep that went by these alone would give
  // the old red, 10, instead of 50.
  DIBCLASS rewritten;
  ASSERT_TRUE(rewritten.GetPNGCHUNKtoHIBMP(archive, 0, 0));
  EXPECT_EQ(rewritten.GetLPHIBMP()->pixels[0], 50);
  EXPECT_EQ(first.GetLPHIBMP()->pixels[0], 10);
  ForgetKeptPictures();
  EXPECT_EQ(KeptPictureBytes(), 0u);
  EXPECT_EQ(first.GetLPHIBMP()->pixels[2], 30) << "the holder's picture outlives the keep";
}

// Every later load of a picture shares the kept pixels: nothing may write
// into them.
static_assert(std::is_const_v<std::remove_pointer_t<decltype(HIBMP::pixels)>>);

TEST_F(ArchiveTest, KeptPicturesStayWithinTheirBound) {
  // Three pictures of 24 MB each: the first goes out when the third comes.
  constexpr uint32_t kW = 4096, kH = 2048;
  // 4096 x 2048 x 3 is 25,165,824 bytes, with no padding as 12,288 is a multiple of four. The
  // width is also the widest accepted.
  PictureFolder folder({Png(Plain(kW, kH, 1, 1, 1)), Png(Plain(kW, kH, 2, 2, 2)), Png(Plain(kW, kH, 3, 3, 3))});
  // Pictures kept by earlier tests would count towards the total, so start from none.
  ForgetKeptPictures();
  // After each load the keep holds 0, then 0 and 1, then 1 and 2, then 2 and 0: the last load has
  // to decode picture 0 again.
  for (int32_t n : {0, 1, 2, 0}) {
    SCOPED_TRACE(n);
    DIBCLASS holder;
    ASSERT_TRUE(holder.GetPNGCHUNKtoHIBMP("./data/qv1.dat", 0, n));
    const HIBMP* bmp = holder.GetLPHIBMP();
    // The last pixel of the last row, whose red is n + 1, shows that the picture is the right one
    // and was decoded to its end.
    EXPECT_EQ(bmp->pixels[PictureStride(kW) * (kH - 1) + 3 * (kW - 1)], n + 1);
    EXPECT_LE(KeptPictureBytes(), kKeptPictureBytes);
  }
  EXPECT_EQ(KeptPictureBytes(), 2 * PictureStride(kW) * kH);
  ForgetKeptPictures();
}

// Two boxes come from one failure: first the archive reader's reason, then LoadWorkPicture's,
// which begins with the caller's name passed in.
TEST_F(ArchiveTest, WorkPictureReportsItsCaller) {
  PictureFolder folder({Png(Plain(4, 1, 1, 1, 1))});
  EXPECT_NE(LoadWorkPicture("DirectPng", 0), nullptr);
  EXPECT_NE(g_workPic[0], nullptr);
  EXPECT_EQ(LoadWorkPicture("DirectPng", 1), nullptr);
  // A failed load empties the slot, so the picture loaded before cannot be drawn in place of the
  // missing one.
  EXPECT_EQ(g_workPic[0], nullptr);
  const std::vector<std::string> expected = {"指定 ERROR\n檔案數目超過",
                                             "DirectPng GetPNGCHUNKtoHIBMP失敗"};
  EXPECT_EQ(BoxTexts(), expected);
  // The same faults again, as every later drawing of that picture meets
  // them: told on stderr, with no more boxes.
  testing::internal::CaptureStderr();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(LoadWorkPicture("DirectPng", 1), nullptr);
  std::string again;
  // On stderr each message is one line: the box's line break becomes a space and "qv1: " goes in
  // front.
  for (int i = 0; i < 3; ++i) again += "qv1: 指定 ERROR 檔案數目超過\nqv1: DirectPng GetPNGCHUNKtoHIBMP失敗\n";
  EXPECT_EQ(testing::internal::GetCapturedStderr(), again);
  EXPECT_EQ(BoxTexts(), expected);
  FreeWorkPictures();
}

}  // namespace
