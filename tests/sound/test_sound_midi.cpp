// The MIDI tunes compiled in, and the synthesizer inside the mix.
#include <gtest/gtest.h>

#include "platform/audio.h"
#include "platform/audio_midi.h"
#include "res/midi_tunes.h"
#include "sound_qv1.h"

namespace {

// Checks tune lookup by resource number, the refusal of data that is not MIDI, and the synthesizer
// as heard through a null device's mixer. The synthesizer tests call Open, Load and Play in that
// order, move time on with AdvanceMs and judge the samples gathered in dev.output. They skip
// themselves where the synthesizer cannot open.
TEST(SoundMidiResources, EveryMusicIdHasItsTune) {
  for (uint32_t id = 1; id <= 15; ++id) {
    SCOPED_TRACE(id);
    const uint8_t* data = nullptr;
    size_t size = 0;
    // Ids 1 to 15 map to resources 141 to 155, so 140 and 156 below are the nearest misses on
    // either side.
    ASSERT_TRUE(FindMidiResource(140 + id, data, size));
    std::vector<uint8_t> want = sampledata::MakeMidiTune(id);
    EXPECT_EQ(std::vector<uint8_t>(data, data + size), want);
    EXPECT_TRUE(plat::LooksLikeMidiFile(data, size));
  }
  const uint8_t* data = nullptr;
  size_t size = 0;
  EXPECT_FALSE(FindMidiResource(140, data, size));
  EXPECT_FALSE(FindMidiResource(156, data, size));
}

TEST(SoundMidiResources, OnlyMidiFilesLoad) {
  plat::Mixer mixer;
  // The header chunk is well formed and only the track tag is wrong. The size passed drops the
  // literal's closing zero; the 10-byte load ends inside the header.
  const uint8_t junk[] = "MThd\0\0\0\6\0\0\0\1\0\x60MTrX\0\0\0\0";
  EXPECT_FALSE(mixer.Midi().Load(junk, sizeof junk - 1));
  EXPECT_FALSE(mixer.Midi().Load(junk, 10));
  EXPECT_FALSE(mixer.Midi().Play(true));  // nothing loaded, no synthesizer
}

bool Audible(const std::vector<int16_t>& v) {
  return std::any_of(v.begin(), v.end(), [](int16_t s) { return s != 0; });
}

TEST(SoundMidiSynth, PlaysInTheMixStopsAndLoopsAsTold) {
  plat::NullAudioDevice dev;
  plat::MidiSynth& midi = dev.GetMixer().Midi();
  if (!midi.Open(44100)) GTEST_SKIP() << "no soundfont";
  std::vector<uint8_t> tune = sampledata::MakeMidiTune(4);
  ASSERT_TRUE(midi.Load(tune.data(), tune.size()));
  ASSERT_TRUE(midi.Play(false));
  dev.AdvanceMs(500);
  EXPECT_TRUE(Audible(dev.output));
  // Only 600 ms of the tune will have passed, so the silence must come from the volume and not
  // from its end.
  midi.SetVolume(-10000);
  dev.output.clear();
  dev.AdvanceMs(100);
  EXPECT_FALSE(Audible(dev.output));
  midi.SetVolume(0);
  // Once through (about 7 s), then done; a looping play goes on.
  dev.keep = false;
  dev.AdvanceMs(12000);
  EXPECT_FALSE(midi.IsPlaying());
  ASSERT_TRUE(midi.Play(true));
  dev.AdvanceMs(12000);
  EXPECT_TRUE(midi.IsPlaying());
  midi.Stop();
  dev.keep = true;
  dev.output.clear();
  dev.AdvanceMs(100);
  EXPECT_FALSE(Audible(dev.output));
  EXPECT_FALSE(midi.IsPlaying());
}

// A tune whose output cannot start again after a rest does not start, and
// is not heard once the output comes back; the next play starts.
TEST(SoundMidiSynth, PlayRefusedWhenTheOutputCannotWake) {
  plat::NullAudioDevice dev;
  plat::MidiSynth& midi = dev.GetMixer().Midi();
  if (!midi.Open(44100)) GTEST_SKIP() << "no soundfont";
  ASSERT_TRUE(dev.Open());
  dev.AdvanceMs(1100);
  dev.RestIfIdle();
  // The device has to be resting first, or Play would have nothing to wake and failResume would
  // not matter.
  ASSERT_TRUE(dev.IsResting());
  std::vector<uint8_t> tune = sampledata::MakeMidiTune(4);
  ASSERT_TRUE(midi.Load(tune.data(), tune.size()));
  dev.failResume = true;
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(midi.Play(true));
  ::testing::internal::GetCapturedStderr();
  EXPECT_FALSE(midi.IsPlaying());
  dev.failResume = false;
  dev.output.clear();
  dev.AdvanceMs(500);
  EXPECT_FALSE(Audible(dev.output));
  // There is no second Load: the refused play must leave the tune loaded.
  ASSERT_TRUE(midi.Play(false));
  EXPECT_FALSE(dev.IsResting());
  dev.AdvanceMs(500);
  EXPECT_TRUE(Audible(dev.output));
  midi.Stop();
  dev.Close();
}

}  // namespace
