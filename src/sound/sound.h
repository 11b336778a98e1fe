// The flat sound API: start-up, voice clips by number, music by number with
// fades, the scenes' music requests, the festival's contestant voices and
// the sound switches.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// 1 when sound failed to start (or was switched off): music stays off.
extern uint8_t g_noSound;
extern uint8_t g_soundInitPending;
extern uint8_t& g_voiceOn;
extern uint8_t& g_voiceLatch;
extern uint16_t& g_musicOn;
extern uint16_t& g_musicSource;  // 1 stream files, 2 MIDI resources
extern uint16_t& g_curMusic;
extern uint16_t& g_homeMusic;
extern uint8_t& g_musicFadeOn;
extern uint16_t& g_musicFadeMode;
extern int32_t& g_streamFadeVolume;
extern int32_t& g_midiFadeVolume;
extern uint32_t& g_musicFadeTimer;
extern uint16_t& g_yushoChr;
extern uint16_t& g_butohChr;


extern const char* const g_bgmFiles[16];
extern const char* const g_midiNames[16];
const std::string& VoiceFile(uint32_t n);  // "" outside 0..839

bool InitSound();
void ShutdownSound();

void PlayVoice(uint32_t n);
// Looks for the clip under "QV" at the root of each mounted CD-ROM file
// system; out is cleared first and left empty when none has it.
void FindVoiceOnCdrom(const char* path, std::string& out);
void FindVoiceInMounts(const std::vector<std::string>& mounts, const char* path, std::string& out);
bool IsVoiceFinished();
void SetVoiceOn(uint8_t on);
uint8_t IsVoiceOn();

bool PlayMusic(uint32_t id, uint8_t loop, uint32_t source);
void StopMusic(uint32_t source);
void StartMusicFade(uint8_t on, uint16_t mode);
uint8_t IsFadeActive();
uint8_t IsMusicFading();
void UpdateMusicFade();
void ChangeMusic(uint32_t id);
void PlayHomeMusic();
bool PlayMusicIfOn(uint32_t id, uint8_t loop);
void StopMusicIfOn();
void FadeOutMusic();
void SetMusicOn(uint16_t on);
void SetMusicSource(uint16_t source);

// The calls the game makes into the voice and music API, as they come (the
// arguments as given, before any switch or latch decides): replays record
// them. By default nothing listens; nullptr restores that.
class SoundCallSink {
 public:
  virtual ~SoundCallSink() = default;
  virtual void VoiceCalled(uint32_t n) = 0;
  virtual void MusicCalled(uint32_t id, uint8_t loop, uint32_t source) = 0;
  virtual void MusicStopCalled(uint32_t source) = 0;
  virtual void MusicFadeCalled(uint8_t on, uint16_t mode) = 0;
  // A stream the sound manager has started (channel 0 a voice clip, 1
  // music): what plays, after every switch and latch.
  virtual void StreamStarted(uint32_t /*channel*/, const char* /*path*/) {}
};
void SetSoundCallSink(SoundCallSink* sink);
SoundCallSink& GetSoundCallSink();

void SetYushoChr(uint16_t index, const char* name, uint32_t mode);
void PlayYushoVoice(uint32_t variant);
void SetButohChr(uint16_t i);
void PlayButohChrVoice(uint32_t variant);
