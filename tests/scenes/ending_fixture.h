// Work memory, a screen, the sample data image and an ending-text file of
// the test's own in a program folder, with the picture calls recorded; the
// players run frame by frame on virtual time.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/data_files.h"
#include "base/input.h"
#include "base/surfaces.h"
#include "base/timer.h"
#include "base/work_memory.h"
#include "gfx/kind_recorder.h"
#include "gfx/picture_fixture.h"
#include "gfx/planar_blits.h"
#include "gfx/planes.h"
#include "gfx/wrappers.h"
#include "image_content.h"
#include "platform/big5.h"
#include "sampledata.h"
#include "scenes/start/prologue.h"
#include "sim/data_area.h"
#include "support/headless_env.h"
#include "text/text_groups.h"
#include "text/text_slots.h"
#include "text/text_helpers.h"
#include "ui/ending_text.h"
#include "ui/scroll_text.h"

namespace qvtest {

// Not Big5Literal: that one keeps its result by the text's address.
inline std::string B5s(const char* utf8) { return plat::Utf8ToBig5(utf8).value_or("?"); }

class EndingFixture : public ::testing::Test {
 protected:
  // The sample pictures and masks, written once: the frames and wipes
  // read them.
  static void SetUpTestSuite() {
    if (Root().empty()) {
      Root() = MakeTempDir("endingsample");
      sampledata::MakeFolders(Root());
      ASSERT_TRUE(sampledata::WritePictureSet(Root()));
    }
  }
  static std::string& Root() {
    static std::string root;
    return root;
  }
  void SetUp() override {
    ResetHeadless();
    ASSERT_TRUE(AllocWorkBlocks());
    RelocateWorkRegions();
    ResetPlaneSets();
    PointTextPlanes();
    qvtest::NewScreenSurfaces();
    g_screen->Clear();
    std::memset(g_textSlots, 0, sizeof g_textSlots);
    FreeAllTextGroups();
    NarrationTexts(5);
    LoadImage(nullptr);
    root_ = Root();
    in_ = std::make_unique<InFolder>(root_);
    g_baseDir = root_;
    InstallRecorders();
    SetStoryLineSink(&StoryLinePrinter());
    SelectLinePacing(1);
    g_lastKey = 0;
    g_scrollLineCount = 0;
    StartFrameTimer();
  }
  void TearDown() override {
    g_lastKey = 0;
    SetStoryLineMute(0);
    StopFrameTimer();
    RestoreCalls();
    SetStoryLineSink(nullptr);
    FreeAllTextGroups();
    g_baseDir.clear();
    in_.reset();
    g_screen->Release();
    delete g_screen;
    g_screen = nullptr;
    ClearWaitTicks();
    SetWait2Ticks(0);
    SetLineWaitTicks(0);
    FreeWorkBlocks();
    // The plane sets pointed into the blocks: the next test must not draw there.
    ResetPlaneSets();
    PointTextPlanes();
  }

  // The sample image, or one laid out from content, as a new game's data.
  void LoadImage(const sampledata::ImageContent* content) {
    std::vector<uint8_t> image;
    ASSERT_TRUE(content ? sampledata::BuildImage(*content, image) : sampledata::BuildWindow1(image));
    std::memcpy(g_dataArea + kImageOffset, image.data(), image.size());
    ASSERT_EQ(ParseDataArea(), 0u);
    SelectPerson(PersonIndex(0));
  }
  void WriteScript(const std::string& bytes) {
    std::ofstream(root_ + "data/OCHITEXT.TXT", std::ios::binary) << bytes;
  }
  // UTF-8 lines with CR LF, as Big5.
  static std::string Script(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += B5s(l.c_str()) + "\r\n";
    return out;
  }

  struct Shown {
    uint32_t tick;
    int line;          // narration buffer
    std::string text;  // UTF-8
  };
  struct Trace {
    uint32_t ticks = 0;
    std::vector<Shown> shown;
  };
  static std::string Narration(int i) {
    std::string s = g_narrationGroup.At(i) ? g_narrationGroup.At(i) : "";
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
  }
  // One call a frame, then one tick; every new narration text is noted.
  Trace Run(const std::function<uint32_t()>& step, uint32_t limit = 20000) {
    Trace t;
    std::string last[5];
    while (t.ticks < limit) {
      const uint32_t done = step();
      for (int i = 0; i < 5; ++i) {
        const std::string now = Narration(i);
        if (now != last[i] && !now.empty()) t.shown.push_back({t.ticks, i, plat::Big5ToUtf8(now)});
        last[i] = now;
      }
      if (done) return t;
      Clock().AdvanceTicks(1);
      ++t.ticks;
    }
    ADD_FAILURE() << "still running after " << limit << " ticks";
    return t;
  }
  Trace RunEnding(uint16_t tier, uint16_t ending, uint32_t argument = 1) {
    g_endingTier = tier;
    g_endingIndex = ending;
    return Run([argument] { return RunEndingText(argument); });
  }
  static std::vector<std::string> Texts(const Trace& t) {
    std::vector<std::string> out;
    for (const Shown& s : t.shown) out.push_back(s.text);
    return out;
  }
  static const Shown* Find(const Trace& t, const std::string& text) {
    for (const Shown& s : t.shown)
      if (s.text == text) return &s;
    return nullptr;
  }
  static std::string Boxes() {
    std::string all;
    for (const auto& b : Host().boxes) all += b.text + "\n";
    return all;
  }
  static size_t BoxesWith(const std::string& what) {
    size_t n = 0;
    for (const auto& b : Host().boxes) n += b.text.find(what) != std::string::npos;
    return n;
  }

  std::string root_;
  std::unique_ptr<InFolder> in_;
};

}  // namespace qvtest
