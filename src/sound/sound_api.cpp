// Start-up, shutdown and the voice switch.
#include "base/run_home.h"
#include "base/timer.h"
#include "sound/sound.h"
#include "sound/sound_manager.h"

uint8_t g_noSound = 0;
uint8_t g_soundInitPending = 1;

namespace {

struct Run {
  uint8_t voiceOn = 0;
  uint8_t voiceLatch = 0;
  uint16_t musicOn = 0;
  uint16_t musicSource = 2;
  uint16_t curMusic = 0;
  uint16_t homeMusic = 0;
  uint8_t musicFadeOn = 0;
  uint16_t musicFadeMode = 0;
  int32_t streamFadeVolume = 0;
  int32_t midiFadeVolume = 0;
  uint32_t musicFadeTimer = 0;
  uint16_t yushoChr = 0;
  uint16_t butohChr = 0;
};
RunHome<Run> g_run{RunLayer::kSound};

}  // namespace

uint8_t& g_voiceOn = g_run.voiceOn;
uint8_t& g_voiceLatch = g_run.voiceLatch;
uint16_t& g_musicOn = g_run.musicOn;
uint16_t& g_musicSource = g_run.musicSource;
uint16_t& g_curMusic = g_run.curMusic;
uint16_t& g_homeMusic = g_run.homeMusic;
uint8_t& g_musicFadeOn = g_run.musicFadeOn;
uint16_t& g_musicFadeMode = g_run.musicFadeMode;
int32_t& g_streamFadeVolume = g_run.streamFadeVolume;
int32_t& g_midiFadeVolume = g_run.midiFadeVolume;
uint32_t& g_musicFadeTimer = g_run.musicFadeTimer;
uint16_t& g_yushoChr = g_run.yushoChr;
uint16_t& g_butohChr = g_run.butohChr;

namespace {
class SoundVoiceClip : public VoiceClipSink {
 public:
  bool VoiceFinished() override { return IsVoiceFinished(); }
};
SoundVoiceClip g_voiceClip;

class NoSoundCalls : public SoundCallSink {
 public:
  void VoiceCalled(uint32_t) override {}
  void MusicCalled(uint32_t, uint8_t, uint32_t) override {}
  void MusicStopCalled(uint32_t) override {}
  void MusicFadeCalled(uint8_t, uint16_t) override {}
};
NoSoundCalls g_noSoundCalls;
SoundCallSink* g_soundCalls = &g_noSoundCalls;
}  // namespace

void SetSoundCallSink(SoundCallSink* sink) { g_soundCalls = sink ? sink : &g_noSoundCalls; }
SoundCallSink& GetSoundCallSink() { return *g_soundCalls; }

// The device decides; MIDI may be missing (no soundfont) and the streams
// still play.
bool InitSound() {
  if (!g_soundInitPending) return true;
  if (!g_soundManager.InitDirectSound()) return false;
  if (g_soundManager.InitDirectMusic()) g_soundManager.InitMusicLoader(nullptr);
  g_soundInitPending = 0;
  SetVoiceClipSink(&g_voiceClip);
  return true;
}

void ShutdownSound() {
  g_soundManager.ShutdownDirectSound();
  g_soundInitPending = 1;
}

bool IsVoiceFinished() { return true; }
void SetVoiceOn(uint8_t on) { g_voiceOn = on; }
uint8_t IsVoiceOn() { return g_voiceOn; }
