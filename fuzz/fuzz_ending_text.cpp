// The ending-text file is outside input, plain or scrambled and packed: its
// load, index and parse, and a run of the player over it, stay inside the
// script area and the line buffers. The first byte picks the form; in the
// packed form the rest is the word-LZ stream itself (scrambled here with
// the key, so the fuzzer reaches the unpacker directly).
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "base/data_files.h"
#include "base/input.h"
#include "base/surfaces.h"
#include "base/timer.h"
#include "base/work_memory.h"
#include "fuzz_support.h"
#include "gfx/blend_kernels.h"
#include "gfx/planar_blits.h"
#include "gfx/planes.h"
#include "gfx/wrappers.h"
#include "image_content.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "scenes/start/prologue.h"
#include "sim/data_area.h"
#include "text/text_groups.h"
#include "text/text_helpers.h"
#include "ui/ending_script.h"
#include "ui/ending_text.h"
#include "ui/reset.h"

namespace {

// A folder of its own for the run, gone when the process exits.
struct RunFolder {
  std::string path = "./";
  bool made = false;
  RunFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "fuzz_ending_XXXXXX").string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (mkdtemp(name.data())) {
      path = std::string(name.data()) + "/";
      made = true;
    }
    mkdir((path + "data").c_str(), 0700);
  }
  ~RunFolder() {
    std::error_code ec;
    if (made) std::filesystem::remove_all(path, ec);
  }
};

const std::string& Folder() {
  static RunFolder root;
  return root.path;
}

// The fades' pixels are not what this target looks at: a scale touches the
// two ends of its bytes alone, so AddressSanitizer still sees that they lie
// inside their surface. Untraced, as the kernels it stands in for are.
__attribute__((no_sanitize("coverage"))) void ScaleEnds(uint8_t* dst, const uint8_t* src, size_t n,
                                                        const ByteScale& scale) {
  if (n == 0) return;
  dst[0] = scale.table[src[0]];
  dst[n - 1] = scale.table[src[n - 1]];
}

void SetUpOnce() {
  FuzzInstallHeadless();
  SetByteScaleCall(ScaleEnds);
  AllocWorkBlocks();
  RelocateWorkRegions();
  ResetPlaneSets();
  PointTextPlanes();
  g_screen = new CScreenSurfaces();
  g_screen->Clear();
  std::vector<uint8_t> image;
  sampledata::BuildWindow1(image);
  std::copy(image.begin(), image.end(), g_dataArea + kImageOffset);
  ParseDataArea();
  SelectPerson(PersonIndex(0));
  SetStoryLineSink(&StoryLinePrinter());
  g_baseDir = Folder();
  // The current directory too: pictures and masks are found through it, and
  // a missing one is looked for in a folder of one file, not wherever the
  // fuzzer was started.
  if (chdir(Folder().c_str()) != 0) __builtin_trap();
  // The player's waits count down on the frame timer's ticks.
  StartFrameTimer();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  FuzzAbsolutePaths(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool once = (SetUpOnce(), true);
  (void)once;
  if (size < 1) return 0;
  std::vector<uint8_t> file;
  if (data[0] & 1) {
    file = {0x01, 0x02};
    for (size_t i = 1; i < size; ++i)
      file.push_back(static_cast<uint8_t>(data[i] + kEndingKey[(i - 1) % 6]));
  } else {
    file.assign(data + 1, data + size);
  }
  const std::string path = Folder() + "data/OCHITEXT.TXT";
  if (FILE* f = std::fopen(path.c_str(), "wb")) {
    std::fwrite(file.data(), 1, file.size(), f);
    std::fclose(f);
  }
  FuzzInstallHeadless();
  LoadEndingScript();
  if (g_script.length > kOchiTextSize) __builtin_trap();
  // Every section parsed to its end.
  for (int table = 0; table < 2; ++table)
    for (uint16_t k = 1; k <= (table ? kEndingSections : kCommonSections); ++k) {
      const uint16_t at = ScriptSectionOffset(table == 0, k);
      if (!at) continue;
      SetScriptLine(at);
      for (int n = 0; n < 40000 && ParseScriptLine() != kLineEnd; ++n) {
        if (std::strlen(g_lineBuf) > kLineBufSize) __builtin_trap();
      }
    }
  // One ending played from its first step with Esc held, for at most 100
  // frames: a sample ending takes about 60 (most of them the fade-out).
  ResetUiState();
  ClearWaitTicks();
  SetWait2Ticks(0);
  SetLineWaitTicks(0);
  NarrationTexts(5);
  g_lastKey = 27;
  g_endingTier = static_cast<uint16_t>(1 + data[0] / 2 % 5);
  g_endingIndex = static_cast<uint16_t>(1 + data[0] / 10 % 30);
  for (int frame = 0; frame < 100 && !RunEndingText(1); ++frame)
    static_cast<plat::VirtualClock&>(plat::GetClock()).AdvanceTicks(1);
  SetStoryLineMute(0);
  return 0;
}
