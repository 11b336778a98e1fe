// Start-up, shutdown and the voice switch.
#include "base/timer.h"
#include "sound/sound.h"
#include "sound/sound_manager.h"

uint8_t g_noSound = 0;
uint8_t g_soundInitPending = 1;
uint8_t g_voiceOn = 0;
uint8_t g_voiceLatch = 0;
uint16_t g_musicOn = 0;
uint16_t g_musicSource = 2;
uint16_t g_curMusic = 0;
uint16_t g_homeMusic = 0;
uint8_t g_musicFadeOn = 0;
uint16_t g_musicFadeMode = 0;
int32_t g_streamFadeVolume = 0;
int32_t g_midiFadeVolume = 0;
uint32_t g_musicFadeTimer = 0;
uint16_t g_yushoChr = 0;
uint16_t g_butohChr = 0;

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
