// The compressed-sound decoder: which files open, byte-exact reads in any
// piece size, rewinding, and conversions that stop early or fail.
#include <gtest/gtest.h>

#include <cstring>
#include <deque>

#include "platform/audio_convert.h"
#include "sound/sound_fixtures.h"
#include "sound/stream_decoder.h"
#include "support/headless_env.h"

using sampledata::BuildRiff;
using sampledata::Mp3Params;
using sampledata::RiffPart;

namespace {

// Wraps an encoded tone in RIFF files and checks which of them CStreamDecoder opens, that the
// bytes read do not depend on piece size or rewinding, and how a stream ends when conversion stops
// short or fails. The first fixture makes the tone and files once for its suite; the second
// derives from it and replaces the converter with one that follows g_script. A decoder needs
// AllocOutputFormat, then Open, before Read or Rewind.
const Mp3Params kStereo{44100, 2, 128};

struct LayoutCase {
  const char* name;
  // A plain function pointer, so the lambdas in the table cannot capture; they get the format
  // bytes and the MP3 data as arguments.
  std::vector<uint8_t> (*make)(const std::vector<uint8_t>& fmt, const std::vector<uint8_t>& mp3);
  bool opens;
};

// Takes its own copy, so the caller's format stays unchanged, and writes the low byte first:
// Le16(f, 16, 13) sets byte 16 to 13 and byte 17 to 0. Both at and at + 1 must lie inside the
// vector.
std::vector<uint8_t> Le16(std::vector<uint8_t> v, size_t at, uint16_t x) {
  v[at] = static_cast<uint8_t>(x);
  v[at + 1] = static_cast<uint8_t>(x >> 8);
  return v;
}

const LayoutCase kLayouts[] = {
    {"valid", [](auto& f, auto& m) { return BuildRiff("MP3 ", {{"WMA ", f}, {"kelo", m}}); }, true},
    {"not_riff",
     [](auto& f, auto& m) {
       auto v = BuildRiff("MP3 ", {{"WMA ", f}, {"kelo", m}});
       std::memcpy(v.data(), "RIFX", 4);
       return v;
     },
     false},
    {"form_rmp3", [](auto& f, auto& m) { return BuildRiff("RMP3", {{"WMA ", f}, {"kelo", m}}); }, false},
    {"form_wave", [](auto& f, auto& m) { return BuildRiff("WAVE", {{"WMA ", f}, {"kelo", m}}); }, false},
    {"wma_not_first",
     [](auto& f, auto& m) { return BuildRiff("MP3 ", {{"note", {1, 2}}, {"WMA ", f}, {"kelo", m}}); },
     false},
    {"no_kelo", [](auto& f, auto& m) { return BuildRiff("MP3 ", {{"WMA ", f}, {"data", m}}); }, false},
    {"wma_4_bytes_no_rate",
     [](auto& f, auto& m) {
       // Four bytes hold just the format tag and the channel count; the sample rate would start at
       // byte 4.
       return BuildRiff("MP3 ", {{"WMA ", {f.begin(), f.begin() + 4}}, {"kelo", m}});
     },
     false},
    {"wma_16_bytes",
     [](auto& f, auto& m) {
       // Sixteen bytes end just before the extra-size field, which may be left out.
       return BuildRiff("MP3 ", {{"WMA ", {f.begin(), f.begin() + 16}}, {"kelo", m}});
     },
     true},
    {"extra_bytes_past_chunk",
     [](auto& f, auto& m) { return BuildRiff("MP3 ", {{"WMA ", Le16(f, 16, 13)}, {"kelo", m}}); },
     false},
    {"wma_size_past_file",
     [](auto& f, auto& m) {
       auto v = BuildRiff("MP3 ", {{"WMA ", f}});
       // Offset 16 is the low byte of the first chunk's length: 12 bytes of RIFF header, then the
       // 4-byte tag.
       v[16] = 0xF0;  // chunk size far beyond the end
       return v;
     },
     false},
    {"odd_chunk_before_kelo",
     [](auto& f, auto& m) {
       // RIFF pads an odd chunk to an even length, so a reader must step 4 bytes over this 3-byte
       // body to find "kelo".
       return BuildRiff("MP3 ", {{"WMA ", f}, {"note", {7, 7, 7}}, {"kelo", m}});
     },
     true},
    {"chunk_after_kelo",
     [](auto& f, auto& m) {
       return BuildRiff("MP3 ", {{"WMA ", f}, {"kelo", m}, {"tail", std::vector<uint8_t>(64, 0)}});
     },
     true},
    {"header_only", [](auto&, auto&) { return std::vector<uint8_t>{'R', 'I', 'F', 'F', 4, 0, 0, 0}; }, false},
    {"empty", [](auto&, auto&) { return std::vector<uint8_t>{}; }, false},
};

// The derived scripted fixture inherits the static set-up, so it runs once for each of the two
// suites, and each tear-down frees what the next set-up allocates again.
class StreamDecoderTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The folder comes first because both files are written into it, and mp3_ must exist before
    // valid_ wraps it.
    dir_ = new std::string(qvtest::MakeTempDir("decoder"));
    mp3_ = new std::vector<uint8_t>(sampledata::EncodeMp3(soundtest::Tone(kStereo, 0.6, 1), kStereo));
    long_ = new std::string(soundtest::WriteTone(*dir_, "long.qv1", kStereo, 2.5, 2));
    valid_ = new std::string(soundtest::WriteFile(
        *dir_, "valid.qv1", BuildRiff("MP3 ", {{"WMA ", sampledata::Mp3WaveFormat(kStereo)}, {"kelo", *mp3_}})));
  }
  static void TearDownTestSuite() {
    delete dir_;
    delete mp3_;
    delete valid_;
    delete long_;
  }
  static std::string* dir_;
  static std::vector<uint8_t>* mp3_;
  static std::string* valid_;
  static std::string* long_;  // three source blocks
};
std::string* StreamDecoderTest::long_;
std::string* StreamDecoderTest::dir_;
std::vector<uint8_t>* StreamDecoderTest::mp3_;
std::string* StreamDecoderTest::valid_;

TEST_F(StreamDecoderTest, LayoutsThatOpenAndThatAreRefused) {
  const std::vector<uint8_t> whole = soundtest::DecodeAll(*valid_);
  // A stereo 16-bit frame is 4 bytes, so this asks for more than 88200 bytes, half a second of the
  // 0.6 s tone.
  ASSERT_GT(whole.size(), 44100u * 4 / 2);
  for (const LayoutCase& c : kLayouts) {
    SCOPED_TRACE(c.name);
    std::string path = soundtest::WriteFile(*dir_, std::string(c.name) + ".qv1",
                                            c.make(sampledata::Mp3WaveFormat(kStereo), *mp3_));
    CStreamDecoder d;
    ASSERT_TRUE(d.AllocOutputFormat());
    EXPECT_EQ(d.Open(path.c_str()), c.opens);
    if (!c.opens) continue;
    EXPECT_EQ(d.Kind(), 'P');
    EXPECT_EQ(d.GetOutputFormat().formatTag, plat::kWaveFormatPcm);
    EXPECT_EQ(d.GetOutputFormat().samplesPerSec, 44100u);
    EXPECT_EQ(d.GetOutputFormat().channels, 2);
    EXPECT_EQ(d.GetOutputFormat().bitsPerSample, 16);
    std::vector<uint8_t> pcm = soundtest::DecodeAll(path);
    // Bytes after "kelo" go to the converter too; the music itself is intact.
    ASSERT_GE(pcm.size(), whole.size());
    EXPECT_TRUE(std::equal(whole.begin(), whole.end(), pcm.begin()));
  }
}

TEST_F(StreamDecoderTest, ShortFormatChunkIsZeroFilledTo18Bytes) {
  auto fmt = sampledata::Mp3WaveFormat(kStereo);
  std::string path = soundtest::WriteFile(
      *dir_, "short.qv1", BuildRiff("MP3 ", {{"WMA ", {fmt.begin(), fmt.begin() + 16}}, {"kelo", *mp3_}}));
  CStreamDecoder d;
  ASSERT_TRUE(d.AllocOutputFormat());
  ASSERT_TRUE(d.Open(path.c_str()));
  // The chunk supplies 16 bytes; the last two are the extra-size field, and zero there means that
  // no extra bytes follow.
  ASSERT_EQ(d.SourceFormat().size(), 18u);
  EXPECT_EQ(d.SourceFormat()[16], 0);
  EXPECT_EQ(d.SourceFormat()[17], 0);
}

TEST_F(StreamDecoderTest, OpenNeedsTheOutputFormatAndAFile) {
  CStreamDecoder d;
  EXPECT_FALSE(d.Open(valid_->c_str()));  // no AllocOutputFormat
  ASSERT_TRUE(d.AllocOutputFormat());
  EXPECT_FALSE(d.Open((*dir_ + "missing.qv1").c_str()));
  uint8_t b[4];
  // Starts at 9 so that the zero below shows the failed Read wrote it.
  uint32_t got = 9;
  EXPECT_FALSE(d.Read(4, b, got));
  EXPECT_EQ(got, 0u);
}

TEST_F(StreamDecoderTest, AnyPieceSizeGivesTheSameBytes) {
  const std::vector<uint8_t> whole = soundtest::DecodeAll(*valid_);
  // 1, 7 and 4095 are not multiples of the 4-byte frame, so these reads cut through samples.
  for (uint32_t piece : {1u, 7u, 4095u, 100000u}) {
    SCOPED_TRACE(piece);
    CStreamDecoder d;
    ASSERT_TRUE(d.AllocOutputFormat());
    ASSERT_TRUE(d.Open(valid_->c_str()));
    std::vector<uint8_t> all, buf(piece);
    uint32_t got = 0;
    // A short read marks the end. When the length is a multiple of the piece, as with 1, one more
    // read returns 0 bytes and ends the loop.
    do {
      ASSERT_TRUE(d.Read(piece, buf.data(), got));
      all.insert(all.end(), buf.begin(), buf.begin() + got);
    } while (got == piece);
    EXPECT_EQ(all, whole);
    EXPECT_EQ(d.Delivered(), whole.size());
  }
}

TEST_F(StreamDecoderTest, RewindRepeatsTheStream) {
  CStreamDecoder d;
  ASSERT_TRUE(d.AllocOutputFormat());
  ASSERT_TRUE(d.Open(valid_->c_str()));
  // One mebibyte is meant to exceed the whole stream, so a single Read reaches its end; the
  // ASSERT_LT confirms it.
  std::vector<uint8_t> first(1 << 20), second(1 << 20);
  uint32_t a = 0, b = 0;
  ASSERT_TRUE(d.Read(static_cast<uint32_t>(first.size()), first.data(), a));
  ASSERT_LT(a, first.size());
  ASSERT_TRUE(d.Rewind());
  EXPECT_EQ(d.Delivered(), 0u);
  // Rewinding mid-stream as well as at the end.
  ASSERT_TRUE(d.Read(1000, second.data(), b));
  // Decoded bytes still held after the 1000-byte read must be dropped here, or they would come out
  // ahead of the start.
  ASSERT_TRUE(d.Rewind());
  ASSERT_TRUE(d.Read(static_cast<uint32_t>(second.size()), second.data(), b));
  EXPECT_EQ(a, b);
  EXPECT_TRUE(std::equal(first.begin(), first.begin() + a, second.begin()));
}

// Tags and padding after the MPEG frames (bytes the decoder gives up on)
// cost none of the sound before them.
TEST_F(StreamDecoderTest, BytesAfterTheSoundDataCostNothingOfIt) {
  const std::vector<uint8_t> fmt = sampledata::Mp3WaveFormat(kStereo);
  const std::vector<uint8_t> clean = soundtest::DecodeAll(*valid_);
  ASSERT_FALSE(clean.empty());
  std::vector<uint8_t> noise(16384);
  uint32_t x = 1;
  // A fixed seed gives the same noise on each run. The product wraps at 32 bits and the top byte
  // is taken, since the low bits of such a generator repeat quickly; the first byte is 65.
  for (uint8_t& b : noise) b = static_cast<uint8_t>((x = x * 1103515245 + 12345) >> 24);
  std::string text;
  while (text.size() < 2048) text += "TAG our own tune, padded ";
  const struct {
    const char* name;
    std::vector<uint8_t> tail;
  } cases[] = {
      {"zeros_2k", std::vector<uint8_t>(2048, 0)},
      {"noise_16k", noise},
      {"text_2k", std::vector<uint8_t>(text.begin(), text.begin() + 2048)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string path = soundtest::WriteFile(
        *dir_, std::string(c.name) + ".qv1",
        BuildRiff("MP3 ", {{"WMA ", fmt}, {"kelo", *mp3_}, {"LIST", c.tail}}));
    // Full equality, unlike the prefix match in the layout test: these tails may neither shorten
    // the music nor add to it.
    EXPECT_EQ(soundtest::DecodeAll(path), clean);
  }
}

// A converter that plays back a script: per call, the source bytes it uses
// (-1 all of them), the PCM bytes it makes, or a failure.
struct ScriptStep {
  int used;
  uint32_t produced;
  bool ok = true;
};
// Global because the factory takes no arguments, so a test has no other way to hand its steps to
// the converter.
std::deque<ScriptStep> g_script;

// The PCM it makes is a running count modulo 256, so a byte's value tells its place in the stream.
class ScriptedConverter : public plat::SoundConverter {
 public:
  bool Suggest(const plat::WaveFormatEx&, plat::WaveFormatEx& pcm) override {
    pcm.formatTag = plat::kWaveFormatPcm;
    pcm.channels = 1;
    pcm.samplesPerSec = 22050;
    pcm.bitsPerSample = 16;
    pcm.blockAlign = 2;
    pcm.avgBytesPerSec = 44100;
    return true;
  }
  bool Open(const plat::WaveFormatEx&, const plat::WaveFormatEx&) override { return true; }
  uint32_t OutputSize(uint32_t) override { return 1000; }
  bool Convert(const uint8_t*, uint32_t srcLen, uint32_t& used, uint8_t* dst, uint32_t cap,
               uint32_t& produced) override {
    // Defaults for an empty script: all the source is used, no sound is made and the call
    // succeeds.
    used = srcLen;
    produced = 0;
    if (g_script.empty()) return true;
    ScriptStep s = g_script.front();
    g_script.pop_front();
    if (s.used >= 0) used = std::min<uint32_t>(srcLen, static_cast<uint32_t>(s.used));
    // Set before ok is returned, so a failing step reports its byte counts too.
    produced = std::min(s.produced, cap);
    for (uint32_t i = 0; i < produced; ++i) dst[i] = static_cast<uint8_t>(serial_++);
    return s.ok;
  }
  uint32_t serial_ = 0;
};

class StreamDecoderScripted : public StreamDecoderTest {
 protected:
  void SetUp() override {
    plat::SetConverterFactory([]() -> std::unique_ptr<plat::SoundConverter> {
      return std::make_unique<ScriptedConverter>();
    });
  }
  // Drops the factory and any steps left over, so that neither reaches the next test.
  void TearDown() override {
    plat::SetConverterFactory(nullptr);
    g_script.clear();
  }
};

TEST_F(StreamDecoderScripted, ConversionThatStopsShortEndsTheStream) {
  // The first step uses its whole block and makes 1000 bytes. The second uses at most 100 source
  // bytes and makes 300, which ends the stream; the third would add 1000 more if it were ever
  // reached.
  g_script = {{-1, 1000}, {100, 300}, {-1, 1000}};
  CStreamDecoder d;
  ASSERT_TRUE(d.AllocOutputFormat());
  ASSERT_TRUE(d.Open(long_->c_str()));
  std::vector<uint8_t> buf(5000);
  uint32_t got = 0;
  ASSERT_TRUE(d.Read(600, buf.data(), got));
  EXPECT_EQ(got, 600u);
  // The remainder of the first block is kept byte-exact for the next read.
  ASSERT_TRUE(d.Read(5000, buf.data(), got));
  // The first read took 600 of the 1000 bytes, so 400 remain, followed by the 300 of the short
  // step.
  EXPECT_EQ(got, 400u + 300u);
  EXPECT_EQ(buf[0], 600 % 256);
  EXPECT_EQ(buf[399], 999 % 256);
  EXPECT_EQ(buf[400], 1000 % 256);
  // Reading past the end still succeeds, with 0 bytes; the total stays 600 + 700 = 1300.
  ASSERT_TRUE(d.Read(5000, buf.data(), got));
  EXPECT_EQ(got, 0u);
  EXPECT_EQ(d.Delivered(), 1300u);
}

TEST_F(StreamDecoderScripted, FailedConversionEndsTheSourceAndKeepsWhatCameBefore) {
  // The second step fails without making any bytes. The third must wait in the script until the
  // rewind, where it supplies the 500 bytes asked for.
  g_script = {{-1, 1000}, {-1, 0, false}, {-1, 1000}};
  CStreamDecoder d;
  ASSERT_TRUE(d.AllocOutputFormat());
  ASSERT_TRUE(d.Open(long_->c_str()));
  std::vector<uint8_t> buf(5000);
  uint32_t got = 0;
  // The caller sees a failed conversion as an ordinary end: Read returns true with the 1000 bytes
  // made before it.
  EXPECT_TRUE(d.Read(5000, buf.data(), got));
  EXPECT_EQ(got, 1000u);
  EXPECT_EQ(buf[999], 999 % 256);
  EXPECT_TRUE(d.Read(5000, buf.data(), got));
  EXPECT_EQ(got, 0u);
  // A rewind starts it again.
  ASSERT_TRUE(d.Rewind());
  EXPECT_TRUE(d.Read(500, buf.data(), got));
  EXPECT_EQ(got, 500u);
}

}  // namespace
