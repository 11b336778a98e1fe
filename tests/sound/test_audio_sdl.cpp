// The SDL device, on SDL's dummy driver: it opens, its callback runs the
// mixer in real time, it rests without holding up the frame, and it closes.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/audio.h"

namespace {

// Opens the device on SDL's dummy driver.
bool OpenDummy(plat::AudioDevice& dev) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  const bool opened = dev.Open();
  ::unsetenv("SDL_AUDIODRIVER");
  return opened;
}

TEST(AudioSdlDevice, DummyDriverRunsTheMixer) {
  plat::SetAudioDevice(&plat::SdlAudioDevice());
  plat::AudioDevice& dev = plat::GetAudioDevice();
  if (!OpenDummy(dev)) GTEST_SKIP() << "SDL has no dummy audio driver here";
  EXPECT_TRUE(dev.IsOpen());
  plat::SoundBuffer* b = dev.GetMixer().CreateBuffer({44100, 2, 16}, 352800);
  ASSERT_NE(b, nullptr);
  b->Play();
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  while (b->Position() == 0 && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_GT(b->Position(), 0u);
  dev.GetMixer().DestroyBuffer(b);
  dev.Close();
  EXPECT_FALSE(dev.IsOpen());
}

// A quiet output rests (its close runs off the frame's thread); a clip
// after the rest opens the output again and plays.
TEST(AudioSdlDevice, AfterARestTheNextClipOpensTheOutputAndPlays) {
  plat::SetAudioDevice(&plat::SdlAudioDevice());
  plat::AudioDevice& dev = plat::GetAudioDevice();
  if (!OpenDummy(dev)) GTEST_SKIP() << "SDL has no dummy audio driver here";
  using Clock = std::chrono::steady_clock;
  auto until = Clock::now() + std::chrono::seconds(10);
  while (!dev.IsResting() && Clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    dev.RestIfIdle();
  }
  ASSERT_TRUE(dev.IsResting());

  plat::SoundBuffer* b = dev.GetMixer().CreateBuffer({44100, 2, 16}, 352800);
  ASSERT_NE(b, nullptr);
  EXPECT_TRUE(b->Play());
  EXPECT_FALSE(dev.IsResting());
  until = Clock::now() + std::chrono::seconds(3);
  while (b->Position() == 0 && Clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_GT(b->Position(), 0u);
  dev.GetMixer().DestroyBuffer(b);
  dev.Close();
  EXPECT_FALSE(dev.IsOpen());
}

}  // namespace
