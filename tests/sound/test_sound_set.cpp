// The sample sound set: every tune and every clip of the voice table, each
// a file the decoder plays.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "sampledata.h"
#include "sound/sound.h"
#include "sound/sound_fixtures.h"
#include "support/headless_env.h"

namespace {

TEST(SoundSampleSet, WritesEveryTuneAndClipAndTheyDecode) {
  std::string root = qvtest::MakeTempDir("set");
  ASSERT_TRUE(sampledata::MakeFolders(root));
  ASSERT_TRUE(sampledata::WriteSoundSet(root));
  size_t total = 0;
  for (uint32_t id = 1; id <= 15; ++id) {
    std::string path = root + std::string(g_bgmFiles[id]).substr(2);
    total += std::filesystem::file_size(path);
    EXPECT_GT(soundtest::DecodeAll(path).size(), 22050u * 4 * 3) << path;  // seconds of music
  }
  std::set<std::vector<uint8_t>> clips;
  for (uint32_t n = 0; n < 840; ++n) {
    std::string path = root + VoiceFile(n).substr(2);
    ASSERT_TRUE(std::filesystem::exists(path)) << path;
    total += std::filesystem::file_size(path);
    if (n % 97 == 0 || n >= 838) {
      std::vector<uint8_t> pcm = soundtest::DecodeAll(path);
      EXPECT_GT(pcm.size(), 22050u * 2 / 5) << path;
      clips.insert(pcm);
    }
  }
  EXPECT_EQ(clips.size(), 11u);  // distinct clips
  EXPECT_LT(total, 4u << 20);
}

}  // namespace
