// A program folder of its own for a test: data/qv1.dat built from the
// given pictures (and masks), the current directory moved into it.
#pragma once

#include <unistd.h>

#include <string>
#include <vector>

#include "picture_archive.h"
#include "sampledata.h"
#include "support/headless_env.h"

namespace qvtest {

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

// The UTF-8 texts of the boxes shown since the last reset.
inline std::vector<std::string> BoxTexts() {
  std::vector<std::string> out;
  for (const auto& b : Host().boxes) out.push_back(b.text);
  return out;
}

}  // namespace qvtest
