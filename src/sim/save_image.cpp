#include <cstring>
#include <string>
#include <vector>

#include "base/data_files.h"
#include "base/work_memory.h"
#include "platform/files.h"
#include "sim/data_area.h"

namespace {

// The data area as it would be with image in place: offsets below the
// image stay zero, as after a fresh load.
std::vector<uint8_t> StagedArea(const uint8_t* image) {
  std::vector<uint8_t> area(kDataAreaSize, 0);
  if (g_dataArea) std::memcpy(area.data(), g_dataArea, kDataAreaSize);
  std::memset(area.data(), 0, kImageOffset);
  std::memcpy(area.data() + kImageOffset, image, kImageSize);
  return area;
}

}  // namespace

uint32_t SaveDataArea(const char* path) {
  if (!g_dataArea) return 2;
  return WriteWholeFile(path, g_dataArea + kImageOffset, kImageSize) == 0 ? 0 : 2;
}

uint32_t CheckSaveImage(const uint8_t* image, size_t size, const char** why) {
  if (size != kImageSize) {
    if (why) *why = size < kImageSize ? "too short" : "too large";
    return 2;
  }
  std::vector<uint8_t> area = StagedArea(image);
  // The validation refuses a missing tag first.
  return ValidateDataArea(DataView(area.data(), area.size()), why) ? 0 : 1;
}

uint32_t LoadSaveAndParse(const char* path) {
  if (!g_dataArea) return 2;
  // One byte of room more than an image, so a longer file shows itself.
  std::vector<uint8_t> file(kImageSize + 1);
  size_t size = 0;
  std::string why;
  const plat::ReadResult read = plat::ReadFileInto(path, file.data(), file.size(), size, &why);
  if (read != plat::ReadResult::Ok) {
    ReportReadFailure(path, why.c_str());
    return 2;
  }
  const char* fault = nullptr;
  uint32_t check = CheckSaveImage(file.data(), size, &fault);
  if (check != 0) {
    ReportReadFailure(path, check == 2 ? fault : ("invalid: " + std::string(fault)).c_str());
    return check;
  }
  std::memset(g_dataArea, 0, kImageOffset);
  std::memcpy(g_dataArea + kImageOffset, file.data(), kImageSize);
  SetEventMemory();
  const uint32_t parsed = ParseDataArea();
  if (parsed != 0) ReportReadFailure(path, "invalid");
  return parsed;
}
