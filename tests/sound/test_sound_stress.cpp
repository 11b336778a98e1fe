// Streams started, restarted and released and MIDI played and stopped from
// the main thread while the callback mixes and the worker refills (run
// under ThreadSanitizer too).
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "res/midi_tunes.h"
#include "sound/sound_fixtures.h"
#include "sound/sound_manager.h"
#include "support/headless_env.h"

namespace {

// Works a CSoundManager from the main thread while a second thread pulls frames from the null
// device as an audio callback would. The loop mixes stream starts, volume changes, releases and
// MIDI calls at different periods, so that their combinations vary. Shutdown comes before the
// callback thread is told to quit, so it too runs against live mixing.
TEST(SoundStress, StartAndReleaseAgainstWorkerAndCallback) {
  std::string dir = qvtest::MakeTempDir("stress");
  std::string clip = soundtest::WriteTone(dir, "clip.qv1", {22050, 1, 32}, 0.2, 1);
  std::string music = soundtest::WriteTone(dir, "music.qv1", {44100, 2, 64}, 0.8, 2);
  soundtest::NullDevice nd;
  nd.dev.keep = false;
  CSoundManager m;
  ASSERT_TRUE(m.InitDirectSound());
  bool midi = m.InitDirectMusic() && m.InitMusicLoader(dir.c_str());
  MidiResource tune;
  ASSERT_TRUE(FindMidiResource(143, tune.data, tune.size));
  std::atomic<bool> quit{false};
  std::atomic<uint32_t> mixes{0};
  std::thread callback([&] {
    while (!quit.load()) {
      nd.dev.AdvanceFrames(2205);  // 50 ms each millisecond: fifty times real time
      mixes.fetch_add(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  });
  // Checks in this loop are EXPECT: a failed ASSERT would return with the callback thread still
  // joinable, and destroying such a thread ends the process.
  for (int i = 0; i < 300; ++i) {
    uint32_t ch = static_cast<uint32_t>(i % 2);
    EXPECT_TRUE(m.PlayStream(ch, ch ? music.c_str() : clip.c_str(), i % 3 == 0, -(i % 5) * 100));
    m.SetStreamVolume(1 - ch, -(i % 7) * 300);
    if (i % 11 == 0) m.ReleaseStream(ch);
    (void)m.GetStatus(ch);
    if (midi && i % 10 == 0) {
      EXPECT_TRUE(m.LoadMidiSegment(nullptr, tune));
      EXPECT_TRUE(m.PlayMidiSegment(-(i % 4) * 500, i % 20 == 0));
    } else if (midi && i % 10 == 5) {
      m.StopMidi();
    }
    // Waiting for 20 more mixes keeps the main thread from finishing before the callback has had
    // its turns.
    if (i % 25 == 0) {
      uint32_t seen = mixes.load();
      while (mixes.load() < seen + 20) std::this_thread::yield();
    }
  }
  m.ShutdownDirectSound();
  quit = true;
  callback.join();
  EXPECT_FALSE(m.GetStatus(0).hasBuffer);
  EXPECT_FALSE(m.GetStatus(1).hasBuffer);
}

}  // namespace
