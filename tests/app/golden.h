// Golden pictures: an 800 x 600 bottom-up BGR picture compared exactly with
// a PNG under tests/data/golden/. QV_UPDATE_GOLDEN=1 writes the PNGs anew
// (look at them before committing).
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "gfx/archive.h"
#include "picture_archive.h"
#include "sampledata.h"

namespace qvtest {

inline std::string GoldenPath(const std::string& name) {
  return std::string(QV_TEST_DATA_DIR) + "/golden/" + name + ".png";
}

// The area (x0, y0)-(x1, y1) of the picture, compared or written.
inline void ExpectGolden(const std::string& name, const uint8_t* bgrBottomUp, int x0 = 0, int y0 = 0,
                         int x1 = 800, int y1 = 600) {
  const int w = x1 - x0, h = y1 - y0;
  sampledata::RgbImage im(static_cast<uint32_t>(w), static_cast<uint32_t>(h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // The source holds its bottom row first, 800 pixels of 3 bytes with no padding, so screen
      // row y + y0 is stored row 599 - (y + y0). With y0 = 40, the area's first row starts at byte
      // 559 * 800 * 3 = 1341600.
      const uint8_t* p = bgrBottomUp + ((599 - (y + y0)) * 800 + (x + x0)) * 3;
      // The source bytes run blue, green, red while Set takes red first, hence the reversed
      // indexes.
      im.Set(static_cast<uint32_t>(x), static_cast<uint32_t>(y), p[2], p[1], p[0]);
    }
  const std::string path = GoldenPath(name);
  const char* update = std::getenv("QV_UPDATE_GOLDEN");
  // Only the first character counts, so "10" switches writing on as well. The early return means
  // that a run which writes pictures compares none of them.
  if (update && *update == '1') {
    ASSERT_TRUE(sampledata::WriteBytes(path, sampledata::EncodePng(im, sampledata::PngForm::Rgb, 9)));
    return;
  }
  FILE* f = std::fopen(path.c_str(), "rb");
  ASSERT_NE(f, nullptr) << "missing " << path << " (run with QV_UPDATE_GOLDEN=1)";
  HIBMP* bmp = DecodePngStream(f, 0);
  // Closed before the check on bmp, because a failing ASSERT returns from this function at once
  // and would leave the file open.
  std::fclose(f);
  ASSERT_NE(bmp, nullptr) << path;
  ASSERT_EQ(bmp->width, static_cast<uint32_t>(w));
  ASSERT_EQ(bmp->height, static_cast<uint32_t>(h));
  int differ = 0, firstX = -1, firstY = -1;
  const size_t stride = PictureStride(bmp->width);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Decoded rows are stepped by PictureStride, not by width * 3, so row padding cannot shift
      // the comparison. Row y of the decoded picture is matched with row y of im, the area's top
      // row being 0 in both.
      const uint8_t* g = bmp->pixels + stride * y + x * 3;
      const uint8_t* m = im.At(static_cast<uint32_t>(x), static_cast<uint32_t>(y));
      if (g[0] != m[0] || g[1] != m[1] || g[2] != m[2]) {
        // The post-increment makes this true for the first mismatch only; adding x0 and y0 turns
        // it back into a position in the whole picture.
        if (!differ++) firstX = x + x0, firstY = y + y0;
      }
    }
  FreeHibmp(bmp);
  EXPECT_EQ(differ, 0) << name << ": first difference at (" << firstX << ", " << firstY << ")";
}

}  // namespace qvtest
