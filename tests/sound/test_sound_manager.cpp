// The sound manager's streaming: buffer geometry, clips that end, loops
// without a gap, restarts, volume at mix time, shutdown and no device.
#include <gtest/gtest.h>

#include <chrono>

#include "sound/sound_fixtures.h"
#include "sound/sound_manager.h"
#include "support/headless_env.h"

namespace {

using soundtest::Pump;
const sampledata::Mp3Params kStereo{44100, 2, 128};

TEST(SoundStreamGeometry, ChunksBufferNotificationsAndSilence) {
  const struct {
    plat::PcmFormat f;
    uint32_t chunk, buffer;
    uint8_t silence;
  } cases[] = {
      {{44100, 2, 16}, 88200, 352800, 0},
      {{22050, 1, 16}, 22050, 88200, 0},
      {{22050, 1, 8}, 11025, 44100, 0x80},
      {{11025, 2, 16}, 22048, 88192, 0},  // rounded down to whole frames
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.f.rate * 100 + c.f.bits + c.f.channels);
    StreamGeometry g = GetStreamGeometry(c.f);
    EXPECT_EQ(g.chunkBytes, c.chunk);
    EXPECT_EQ(g.bufferBytes, c.buffer);
    EXPECT_EQ(g.silence, c.silence);
    for (uint32_t k = 0; k < 4; ++k) EXPECT_EQ(g.notify[k], (k + 1) * c.chunk - 1);
  }
  EXPECT_EQ(GetStreamGeometry({44100, 2, 16}).notify[3], 352799u);
}

class SoundManagerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new std::string(qvtest::MakeTempDir("manager"));
    clip_ = new std::string(soundtest::WriteTone(*dir_, "clip.qv1", kStereo, 0.3, 3));
    loop_ = new std::string(soundtest::WriteTone(*dir_, "loop.qv1", kStereo, 0.7, 4));
    mono_ = new std::string(soundtest::WriteTone(*dir_, "mono.qv1", {22050, 1, 32}, 0.4, 5));
  }
  static void TearDownTestSuite() {
    delete dir_;
    delete clip_;
    delete loop_;
    delete mono_;
  }
  void SetUp() override { ASSERT_TRUE(m_.InitDirectSound()); }
  void TearDown() override { m_.ShutdownDirectSound(); }

  static std::string *dir_, *clip_, *loop_, *mono_;
  soundtest::NullDevice nd_;
  CSoundManager m_;
};
std::string *SoundManagerTest::dir_, *SoundManagerTest::clip_, *SoundManagerTest::loop_,
    *SoundManagerTest::mono_;

TEST_F(SoundManagerTest, ClipPlaysItsBytesThenSilenceThenStops) {
  const std::vector<int16_t> pcm = soundtest::Samples(soundtest::DecodeAll(*clip_));
  ASSERT_FALSE(pcm.empty());
  ASSERT_TRUE(m_.PlayStream(0, clip_->c_str(), 0, 0));
  StreamStatus s = m_.GetStatus(0);
  EXPECT_EQ(s.chunkBytes, 88200u);
  EXPECT_EQ(s.sourceEnded, 1);  // all of it went into the prefill
  EXPECT_EQ(s.bytesDelivered, pcm.size() * 2);
  Pump(nd_.dev, m_, 44100 * 5 / 2);
  const std::vector<int16_t>& out = nd_.dev.output;
  ASSERT_GE(out.size(), pcm.size());
  EXPECT_TRUE(std::equal(pcm.begin(), pcm.end(), out.begin()));
  EXPECT_TRUE(std::all_of(out.begin() + static_cast<long>(pcm.size()), out.end(),
                          [](int16_t v) { return v == 0; }));
  s = m_.GetStatus(0);
  EXPECT_EQ(s.stopped, 1);
  EXPECT_FALSE(s.playing);
  EXPECT_TRUE(s.hasBuffer);  // kept until the next start or release
  // Stopped at the first notification after the last real byte.
  EXPECT_GE(s.bytesPlayed, s.bytesDelivered);
  EXPECT_LT(s.bytesPlayed, s.bytesDelivered + s.chunkBytes + 441 * 4);
}

TEST_F(SoundManagerTest, LoopingStreamRepeatsWithoutAGap) {
  const std::vector<int16_t> pcm = soundtest::Samples(soundtest::DecodeAll(*loop_));
  ASSERT_TRUE(m_.PlayStream(1, loop_->c_str(), 1, 0));
  Pump(nd_.dev, m_, 44100 * 5);
  const std::vector<int16_t>& out = nd_.dev.output;
  size_t mismatches = 0;
  for (size_t i = 0; i < out.size(); ++i) mismatches += out[i] != pcm[i % pcm.size()];
  EXPECT_EQ(mismatches, 0u);
  StreamStatus s = m_.GetStatus(1);
  EXPECT_EQ(s.sourceEnded, 0);
  EXPECT_TRUE(s.playing);
}

TEST_F(SoundManagerTest, MonoFileGetsItsOwnGeometryAndIsResampled) {
  ASSERT_TRUE(m_.PlayStream(0, mono_->c_str(), 0, 0));
  EXPECT_EQ(m_.GetStatus(0).chunkBytes, 22050u);
  EXPECT_EQ(m_.GetStatus(0).bufferBytes, 88200u);
  Pump(nd_.dev, m_, 44100 * 2);
  const auto& out = nd_.dev.output;
  EXPECT_TRUE(std::any_of(out.begin(), out.begin() + 44100 * 2 / 5, [](int16_t v) { return v != 0; }));
  EXPECT_EQ(m_.GetStatus(0).stopped, 1);
}

TEST_F(SoundManagerTest, RestartStopsTheOldStreamAndIgnoresItsStaleNotification) {
  ASSERT_TRUE(m_.PlayStream(1, loop_->c_str(), 1, 0));
  Pump(nd_.dev, m_, 44100 * 6 / 10);  // past the first notification
  ASSERT_EQ(m_.GetStatus(1).writeCursor, 88200u);
  ASSERT_TRUE(m_.PlayStream(1, clip_->c_str(), 0, 0));
  StreamStatus s = m_.GetStatus(1);
  EXPECT_EQ(s.starts, 2u);
  EXPECT_EQ(s.path, *clip_);
  EXPECT_EQ(s.loop, 0);
  // The old buffer's notification arrives after the restart.
  m_.Events().Set(2);
  ASSERT_TRUE(m_.WaitWorkerIdle(5000));
  s = m_.GetStatus(1);
  EXPECT_EQ(s.writeCursor, 0u);
  EXPECT_EQ(s.bytesPlayed, 0u);
  nd_.dev.output.clear();
  Pump(nd_.dev, m_, 44100 * 3 / 10);
  const std::vector<int16_t> pcm = soundtest::Samples(soundtest::DecodeAll(*clip_));
  EXPECT_TRUE(std::equal(pcm.begin(), pcm.begin() + 1000, nd_.dev.output.begin()));
}

TEST_F(SoundManagerTest, VolumeChangeShowsInTheNextMix) {
  const std::vector<int16_t> pcm = soundtest::Samples(soundtest::DecodeAll(*loop_));
  ASSERT_TRUE(m_.PlayStream(1, loop_->c_str(), 1, 0));
  Pump(nd_.dev, m_, 4410);
  m_.SetStreamVolume(1, -400);
  nd_.dev.output.clear();
  nd_.dev.AdvanceFrames(441);
  const int64_t gain = plat::VolumeToGain(-400);
  for (size_t i = 0; i < nd_.dev.output.size(); ++i)
    ASSERT_EQ(nd_.dev.output[i], static_cast<int16_t>((pcm[4410 * 2 + i] * gain) >> 16)) << i;
}

TEST_F(SoundManagerTest, ReleaseSilencesAndRefusesBadChannels) {
  ASSERT_TRUE(m_.PlayStream(0, clip_->c_str(), 0, 0));
  m_.ReleaseStream(0);
  EXPECT_FALSE(m_.GetStatus(0).hasBuffer);
  nd_.dev.AdvanceFrames(100);
  EXPECT_TRUE(std::all_of(nd_.dev.output.begin(), nd_.dev.output.end(), [](int16_t v) { return v == 0; }));
  EXPECT_FALSE(m_.PlayStream(2, clip_->c_str(), 0, 0));
  EXPECT_FALSE(m_.PlayStream(0, (*dir_ + "missing.qv1").c_str(), 0, 0));
  EXPECT_FALSE(m_.GetStatus(0).hasBuffer);
  m_.ReleaseStream(1);  // nothing there
  m_.SetStreamVolume(1, -100);
}

TEST_F(SoundManagerTest, ShutdownJoinsTheWorkerPromptly) {
  ASSERT_TRUE(m_.PlayStream(0, clip_->c_str(), 0, 0));
  ASSERT_TRUE(m_.PlayStream(1, loop_->c_str(), 1, 0));
  nd_.dev.AdvanceFrames(44100);
  auto t0 = std::chrono::steady_clock::now();
  m_.ShutdownDirectSound();
  EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(5));  // no hang, even under load
  EXPECT_FALSE(nd_.dev.IsOpen());
  EXPECT_FALSE(m_.IsStarted());
  EXPECT_FALSE(m_.PlayStream(0, clip_->c_str(), 0, 0));
}

// The output rests after a second with nothing playing, never while a clip,
// a silent clip or a tune plays, and is back before the next clip's first
// sample, which plays whole.
TEST_F(SoundManagerTest, OutputRestsWhenQuietAndWakesForTheNextClipWhole) {
  plat::NullAudioDevice& dev = nd_.dev;
  auto restAfter = [&](uint32_t ms) {
    Pump(dev, m_, 44100 * ms / 1000);
    m_.RestDeviceIfIdle();
    return dev.IsResting();
  };
  EXPECT_FALSE(restAfter(900));  // not yet a second of silence
  EXPECT_TRUE(restAfter(200));
  EXPECT_EQ(dev.suspends, 1u);
  dev.output.clear();
  EXPECT_TRUE(restAfter(500));  // its time passes in silence
  EXPECT_EQ(dev.output.size(), 2u * 22050);
  EXPECT_TRUE(std::all_of(dev.output.begin(), dev.output.end(), [](int16_t v) { return v == 0; }));

  const std::vector<int16_t> pcm = soundtest::Samples(soundtest::DecodeAll(*clip_));
  ASSERT_TRUE(m_.PlayStream(0, clip_->c_str(), 0, 0));
  EXPECT_FALSE(dev.IsResting());
  EXPECT_EQ(dev.resumes, 1u);
  dev.output.clear();
  // The clip stops half a second in; the rest comes a second after that.
  EXPECT_FALSE(restAfter(300));
  EXPECT_FALSE(restAfter(500));
  ASSERT_GE(dev.output.size(), pcm.size());
  EXPECT_TRUE(std::equal(pcm.begin(), pcm.end(), dev.output.begin()));
  EXPECT_TRUE(restAfter(800));

  // A looping stream at full silence still counts as playing.
  ASSERT_TRUE(m_.PlayStream(1, loop_->c_str(), 1, -10000));
  EXPECT_FALSE(dev.IsResting());
  EXPECT_FALSE(restAfter(3000));
  m_.ReleaseStream(1);
  EXPECT_FALSE(restAfter(500));
  EXPECT_TRUE(restAfter(600));
  EXPECT_EQ(dev.suspends, 3u);
  EXPECT_EQ(dev.resumes, 2u);
}

// A chunk after the sound data (a tag, padding) changes nothing heard: a
// voice clip plays whole, a tune loops on as it does without it.
TEST_F(SoundManagerTest, BytesAfterTheSoundDataChangeNothingHeard) {
  const sampledata::Mp3Params voice{22050, 1, 32}, music{22050, 2, 48};
  const struct {
    const char* name;
    sampledata::Mp3Params p;
    double seconds;
    size_t tail;
    uint8_t loop;
    uint32_t ms;
  } cases[] = {
      {"voice_2k", voice, 0.8, 2048, 0, 1500},
      {"voice_16k", voice, 0.8, 16384, 0, 1500},
      {"tune_2k", music, 6.0, 2048, 1, 14000},
  };
  auto heard = [&](const std::string& path, uint8_t loop, uint32_t ms) {
    nd_.dev.output.clear();
    EXPECT_TRUE(m_.PlayStream(loop, path.c_str(), loop, 0));
    Pump(nd_.dev, m_, 44100 * ms / 1000);
    m_.ReleaseStream(loop);
    return nd_.dev.output;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<uint8_t> fmt = sampledata::Mp3WaveFormat(c.p);
    const std::vector<uint8_t> mp3 = sampledata::EncodeMp3(soundtest::Tone(c.p, c.seconds, 6), c.p);
    std::string clean = soundtest::WriteFile(
        *dir_, "clean.qv1", sampledata::BuildRiff("MP3 ", {{"WMA ", fmt}, {"kelo", mp3}}));
    std::string tagged = soundtest::WriteFile(
        *dir_, "tagged.qv1",
        sampledata::BuildRiff("MP3 ", {{"WMA ", fmt}, {"kelo", mp3}, {"LIST", std::vector<uint8_t>(c.tail, 0)}}));
    const std::vector<int16_t> want = heard(clean, c.loop, c.ms);
    const bool soundsAtTheEnd =
        std::any_of(want.end() - 4410, want.end(), [](int16_t v) { return v != 0; });
    ASSERT_EQ(soundsAtTheEnd, c.loop != 0);
    EXPECT_TRUE(heard(tagged, c.loop, c.ms) == want);
  }
}

// An output that will not start again after a rest: the clip ends at once
// (one line on stderr for the run of failures) and is not heard when a
// later start succeeds; the next clip tries again and plays whole.
TEST_F(SoundManagerTest, ClipThatCannotWakeTheOutputEndsAtOnce) {
  plat::NullAudioDevice& dev = nd_.dev;
  Pump(dev, m_, 44100 * 11 / 10);
  m_.RestDeviceIfIdle();
  ASSERT_TRUE(dev.IsResting());
  dev.failResume = true;
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(m_.PlayStream(0, clip_->c_str(), 0, 0));
  EXPECT_FALSE(m_.PlayStream(1, loop_->c_str(), 1, 0));
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "audio: the output could not be started again\n");
  for (uint32_t ch = 0; ch < 2; ++ch) {
    EXPECT_FALSE(m_.GetStatus(ch).playing);
    EXPECT_EQ(m_.GetStatus(ch).starts, 0u);
  }
  EXPECT_EQ(dev.resumes, 2u);

  // The output comes back for the next clip only: nothing of the two
  // refused ones plays, then or later.
  dev.failResume = false;
  ASSERT_TRUE(m_.PlayStream(0, mono_->c_str(), 0, 0));
  EXPECT_FALSE(dev.IsResting());
  dev.output.clear();
  Pump(dev, m_, 44100 * 3);
  const std::vector<int16_t>& out = dev.output;
  const size_t heard = static_cast<size_t>(
      std::find_if(out.rbegin(), out.rend(), [](int16_t v) { return v != 0; }).base() -
      out.begin());
  EXPECT_GT(heard, 0u);
  EXPECT_LT(heard, 2 * 44100 / 2);  // the mono clip's 0.4 s and no more
  EXPECT_FALSE(m_.GetStatus(1).playing);

  // A later failure is reported again.
  m_.RestDeviceIfIdle();
  ASSERT_TRUE(dev.IsResting());
  dev.failResume = true;
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(m_.PlayStream(0, clip_->c_str(), 0, 0));
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "audio: the output could not be started again\n");
}

TEST(SoundManagerNoDevice, PlayStreamFailsAndTouchesNothing) {
  soundtest::NullDevice nd;
  nd.dev.failOpen = true;
  CSoundManager m;
  EXPECT_FALSE(m.InitDirectSound());
  EXPECT_FALSE(m.PlayStream(0, "./snd/qv01.qv1", 0, 0));
  EXPECT_FALSE(m.GetStatus(0).hasBuffer);
  EXPECT_EQ(m.GetStatus(0).starts, 0u);
  m.ReleaseStream(0);
  m.SetStreamVolume(0, 0);
  EXPECT_FALSE(m.InitDirectMusic());
  EXPECT_FALSE(m.PlayMidiSegment(0, 1));
  m.ShutdownDirectSound();
}

}  // namespace

namespace {

// Converters whose first instance gives `firstBytes` of a pattern (then
// fails when failAfter is set) and whose later instances, made by each
// rewind, give nothing, or the same when everyRewind is set.
int g_instances = 0;
uint32_t g_firstBytes = 0;
bool g_failAfter = false;
bool g_everyRewind = false;

class OnceConverter : public plat::SoundConverter {
 public:
  OnceConverter() : first_(g_instances++ == 0 || g_everyRewind) {}
  bool Suggest(const plat::WaveFormatEx&, plat::WaveFormatEx& pcm) override {
    pcm = {plat::kWaveFormatPcm, 2, 44100, 176400, 4, 16, 0};
    return true;
  }
  bool Open(const plat::WaveFormatEx&, const plat::WaveFormatEx&) override { return true; }
  uint32_t OutputSize(uint32_t) override { return 40000; }
  bool Convert(const uint8_t*, uint32_t srcLen, uint32_t& used, uint8_t* dst, uint32_t cap,
               uint32_t& produced) override {
    used = srcLen;
    produced = 0;
    if (!first_ || left_ == 0) return !(first_ && g_failAfter);
    produced = std::min(left_, cap);
    for (uint32_t i = 0; i < produced; i += 2) dst[i] = dst[i + 1] = 0x11;
    left_ -= produced;
    return true;
  }
  bool first_;
  uint32_t left_ = g_firstBytes;
};

class SoundManagerScripted : public SoundManagerTest {
 protected:
  void SetUp() override {
    g_instances = 0;
    plat::SetConverterFactory([]() -> std::unique_ptr<plat::SoundConverter> {
      return std::make_unique<OnceConverter>();
    });
    SoundManagerTest::SetUp();
  }
  void TearDown() override {
    SoundManagerTest::TearDown();
    plat::SetConverterFactory(nullptr);
    g_failAfter = false;
    g_everyRewind = false;
  }
  // Frames of output that carry the pattern.
  size_t PatternFrames() {
    size_t n = 0;
    for (size_t i = 0; i < nd_.dev.output.size(); i += 2) n += nd_.dev.output[i] == 0x1111;
    return n;
  }
};

TEST_F(SoundManagerScripted, LoopWhoseRewindYieldsNothingPlaysEverythingThenStops) {
  g_firstBytes = 88200 * 3;  // three of the four prefilled chunks
  ASSERT_TRUE(m_.PlayStream(1, loop_->c_str(), 1, 0));
  Pump(nd_.dev, m_, 44100 * 4);
  EXPECT_EQ(PatternFrames(), g_firstBytes / 4);
  StreamStatus s = m_.GetStatus(1);
  EXPECT_EQ(s.sourceEnded, 1);
  EXPECT_EQ(s.stopped, 1);
  EXPECT_EQ(s.bytesDelivered, g_firstBytes);
}

// A conversion that fails at the end of the sound ends the pass like the
// end of the file: a loop rewinds and plays on without a gap; a clip plays
// what came before and stops.
TEST_F(SoundManagerScripted, FailedConversionEndsThePassAndTheLoopRewinds) {
  g_firstBytes = 88200 * 5 + 4000;  // more than the prefill: the failure comes in a refill
  g_failAfter = true;
  g_everyRewind = true;
  ASSERT_TRUE(m_.PlayStream(1, loop_->c_str(), 1, 0));
  Pump(nd_.dev, m_, 44100 * 8);
  EXPECT_GE(g_instances, 3);  // a rewind at the end of each pass
  EXPECT_EQ(PatternFrames(), nd_.dev.output.size() / 2);
  StreamStatus s = m_.GetStatus(1);
  EXPECT_EQ(s.stopped, 0);
  EXPECT_TRUE(s.playing);

  m_.ReleaseStream(1);
  nd_.dev.output.clear();
  ASSERT_TRUE(m_.PlayStream(0, clip_->c_str(), 0, 0));
  Pump(nd_.dev, m_, 44100 * 4);
  EXPECT_EQ(PatternFrames(), g_firstBytes / 4);
  EXPECT_EQ(m_.GetStatus(0).stopped, 1);
}

}  // namespace
