// A program folder of its own for a test: data/qv1.dat built from the
// given pictures (and masks), the current directory moved into it.
#pragma once

#include <unistd.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "base/surfaces.h"

#include "picture_archive.h"
#include "sampledata.h"
#include "support/headless_env.h"

namespace qvtest {

// Moves the current directory into root for its lifetime.
class InFolder {
 public:
  explicit InFolder(const std::string& root) {
    char* cwd = getcwd(nullptr, 0);
    old_ = cwd ? cwd : ".";
    free(cwd);
    if (chdir(root.c_str()) != 0) ADD_FAILURE() << "chdir " << root;
  }
  ~InFolder() {
    if (chdir(old_.c_str()) != 0) ADD_FAILURE() << "chdir back";
  }

 private:
  std::string old_;
};

class PictureFolder {
 public:
  explicit PictureFolder(const std::vector<std::vector<uint8_t>>& streams,
                         const std::string& name = "pictures") {
    root_ = MakeTempDir(name);
    sampledata::MakeFolders(root_);
    sampledata::WriteBytes(root_ + "data/qv1.dat", sampledata::BuildArchive(streams));
    char* cwd = getcwd(nullptr, 0);
    old_ = cwd ? cwd : ".";
    free(cwd);
    if (chdir(root_.c_str()) != 0) ADD_FAILURE() << "chdir " << root_;
  }
  ~PictureFolder() {
    if (chdir(old_.c_str()) != 0) ADD_FAILURE() << "chdir back";
  }
  const std::string& Root() const { return root_; }
  std::string Archive() const { return root_ + "data/qv1.dat"; }
  void WriteFile(const std::string& rel, const std::vector<uint8_t>& bytes) const {
    sampledata::WriteBytes(root_ + rel, bytes);
  }

 private:
  std::string root_, old_;
};

// A picture of one colour.
inline sampledata::RgbImage Plain(uint32_t w, uint32_t h, uint8_t r, uint8_t g, uint8_t b) {
  sampledata::RgbImage im(w, h);
  im.Fill(0, 0, w, h, r, g, b);
  return im;
}

inline std::vector<uint8_t> Png(const sampledata::RgbImage& im,
                                sampledata::PngForm form = sampledata::PngForm::Rgb) {
  return sampledata::EncodePng(im, form);
}

// Streams 0 to the highest key: the given pictures, a 4 x 1 filler elsewhere.
inline std::vector<std::vector<uint8_t>> Numbered(
    const std::map<int, sampledata::RgbImage>& pictures) {
  const std::vector<uint8_t> filler = Png(Plain(4, 1, 9, 9, 9));
  std::vector<std::vector<uint8_t>> out(pictures.rbegin()->first + 1, filler);
  for (const auto& [n, im] : pictures) out[n] = Png(im);
  return out;
}

// Fresh surfaces, every one filled with one colour; nothing marked.
class ScreenFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetHeadless();
    if (!g_screen) g_screen = new CScreenSurfaces;
    for (int i = 1; i < 5; ++i) FillSurface(i, 1, 2, 3);
    g_dirtyRect = DirtyRect{800, 600, 0, 0, 0};
    g_spriteUnion = RECT{};
    g_bevelRect = RECT{};
  }
  static void FillSurface(int i, uint8_t r, uint8_t g, uint8_t b) {
    uint8_t* p = g_screen->pixels[i];
    for (size_t o = 0; o < kSurfaceBytes; o += 3) {
      p[o] = b; p[o + 1] = g; p[o + 2] = r;
    }
  }
  // Pixel (x, y) of a surface as R, G, B.
  static std::array<uint8_t, 3> At(int surface, int x, int y) {
    const uint8_t* p = g_screen->pixels[surface] + PixelOffset(x, y);
    return {p[2], p[1], p[0]};
  }
  static std::vector<uint8_t> Copy(int surface) {
    const uint8_t* p = g_screen->pixels[surface];
    return {p, p + kSurfaceBytes};
  }
  static RECT Dirty() {
    return g_dirtyRect.set ? RECT{g_dirtyRect.left, g_dirtyRect.top, g_dirtyRect.right,
                                  g_dirtyRect.bottom}
                           : RECT{};
  }
};

using Rgb = std::array<uint8_t, 3>;

using Box4 = std::array<int32_t, 4>;
inline Box4 Corners(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }

// The UTF-8 texts of the boxes shown since the last reset.
inline std::vector<std::string> BoxTexts() {
  std::vector<std::string> out;
  for (const auto& b : Host().boxes) out.push_back(b.text);
  return out;
}

}  // namespace qvtest
