// data/qv1.dat with the 310 sample pictures, and the blend, window and tile
// masks beside it.
#include <cstdio>

#include "picture_archive.h"
#include "picture_draw.h"
#include "picture_table.h"
#include "sampledata.h"

namespace sampledata {

namespace {

// Placeholders compress well; a fast level keeps the build quick.
constexpr int kZlibLevel = 3;

// Each write stands to the left of &&, so it still runs after an earlier one has failed, while a
// single failure makes the result false.
bool WriteMasks(const std::string& data) {
  bool ok = WriteBytes(data + "bgmask.maa", WindowMask(true));
  ok = WriteBytes(data + "bgmask2.maa", WindowMask(false)) && ok;
  // One 600 x 500 outline serves the 32 files mk10_01.maa to mk17_04.maa.
  const std::vector<uint8_t> outline = FigureMask(600, 500);
  for (int stage = 0; stage < 8; ++stage)
    for (int dress = 1; dress <= 4; ++dress) {
      char name[32];
      std::snprintf(name, sizeof name, "mk1%d_0%d.maa", stage, dress);
      ok = WriteBytes(data + name, outline) && ok;
    }
  const std::vector<uint8_t> battle = FigureMask(332, 325);
  // Files per group, numbered from 1: e1_01m to e1_23m, e2_01m to e2_10m, e3_01m to e3_03m.
  const int groupSize[3] = {23, 10, 3};
  for (int group = 0; group < 3; ++group)
    for (int k = 1; k <= groupSize[group]; ++k) {
      char name[32];
      std::snprintf(name, sizeof name, "e%d_%02dm.maa", group + 1, k);
      ok = WriteBytes(data + name, battle) && ok;
    }
  return WriteBytes(data + "tmask.maa", TileMask()) && ok;
}

}  // namespace

// Streams are pushed in picture order, so a stream's index is its picture number. One failed
// encoding drops the whole set, since skipping it would shift the later numbers.
std::vector<uint8_t> BuildSampleArchive() {
  std::vector<std::vector<uint8_t>> streams;
  streams.reserve(kPictureCount);
  for (int n = 0; n < kPictureCount; ++n) {
    streams.push_back(EncodePng(MakePicture(n), PngForm::Rgb, kZlibLevel));
    if (streams.back().empty()) {
      std::fprintf(stderr, "picture %d could not be encoded\n", n);
      return {};
    }
  }
  return BuildArchive(streams);
}

bool WritePictureSet(const std::string& root) {
  const std::string data = root + "data/";
  const std::vector<uint8_t> archive = BuildSampleArchive();
  // An empty archive is not written as qv1.dat; the masks are written in either case.
  bool ok = !archive.empty() && WriteBytes(data + "qv1.dat", archive);
  return WriteMasks(data) && ok;
}

}  // namespace sampledata
