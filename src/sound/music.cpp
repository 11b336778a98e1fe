// Music by number, the scenes' music requests and the music fade.
#include "base/timer.h"
#include "res/midi_tunes.h"
#include "sim/data_area.h"
#include "sound/sound.h"
#include "sound/sound_manager.h"

const char* const g_bgmFiles[16] = {
    nullptr,          "./snd/qv01.qv1", "./snd/qv02.qv1", "./snd/qv03.qv1",
    "./snd/qv04.qv1", "./snd/qv05.qv1", "./snd/qv06.qv1", "./snd/qv07.qv1",
    "./snd/qv08.qv1", "./snd/qv09.qv1", "./snd/qv10.qv1", "./snd/qv11.qv1",
    "./snd/qv12.qv1", "./snd/qv13.qv1", "./snd/qv14.qv1", "./snd/qv15.qv1"};

const char* const g_midiNames[16] = {nullptr, "A", "B", "C", "D", "E", "F", "G",
                                     "H",     "I", "J", "K", "L", "M", "N", "O"};

namespace {
constexpr uint32_t kMusicCount = 16;
}

bool PlayMusic(uint32_t id, uint8_t loop, uint32_t source) {
  GetSoundCallSink().MusicCalled(id, loop, source);
  if (id == 0 || id >= kMusicCount) return false;
  bool ok = false;
  if (source == 1) {
    ok = g_soundManager.PlayStream(1, g_bgmFiles[id], loop, 0);
  } else if (source == 2) {
    g_soundManager.SetMidiVolume(-10000);
    StopMusic(2);
    MidiResource res;
    FindMidiResource(140 + id, res.data, res.size);
    ok = g_soundManager.LoadMidiSegment(g_midiNames[id], res) &&
         g_soundManager.PlayMidiSegment(0, loop);
  }
  if (ok) g_musicFadeOn = 0;
  return ok;
}

void StopMusic(uint32_t source) {
  GetSoundCallSink().MusicStopCalled(source);
  if (source == 1) g_soundManager.ReleaseStream(1);
  else if (source == 2) g_soundManager.StopMidi();
}

void StartMusicFade(uint8_t on, uint16_t mode) {
  GetSoundCallSink().MusicFadeCalled(on, mode);
  g_musicFadeOn = on;
  g_musicFadeMode = mode;
}

uint8_t IsFadeActive() { return g_musicFadeOn; }
uint8_t IsMusicFading() { return g_musicFadeOn ? 1 : 0; }

// One step every 200 ms: 25 steps of -4 dB from full volume to silence.
void UpdateMusicFade() {
  g_soundManager.RestDeviceIfIdle();
  if (!g_musicFadeOn) {
    g_streamFadeVolume = 0;
    g_midiFadeVolume = 0;
    return;
  }
  if (!TimeGate(&g_musicFadeTimer, 20)) return;
  int32_t* volume = nullptr;
  if (g_musicFadeMode == 1) {
    g_streamFadeVolume -= 400;
    g_soundManager.SetStreamVolume(1, g_streamFadeVolume);
    volume = &g_streamFadeVolume;
  } else if (g_musicFadeMode == 2) {
    g_midiFadeVolume -= 400;
    g_soundManager.SetMidiVolume(g_midiFadeVolume);
    volume = &g_midiFadeVolume;
  }
  if (volume && *volume < -9999) {
    StopMusic(g_musicFadeMode);
    g_musicFadeOn = 0;
    *volume = 0;
  }
}

bool PlayMusicIfOn(uint32_t id, uint8_t loop) {
  return g_musicOn ? PlayMusic(id, loop, g_musicSource) : false;
}

void StopMusicIfOn() {
  if (g_musicOn) StopMusic(g_musicSource);
}

void FadeOutMusic() {
  if (g_musicOn) StartMusicFade(1, g_musicSource);
}

void SetMusicOn(uint16_t on) { g_musicOn = on; }

void SetMusicSource(uint16_t source) {
  g_musicOn = 1;
  g_musicSource = source;
}

void ChangeMusic(uint32_t id) {
  if (id == 1001) {
    g_curMusic = 1001;
    FadeOutMusic();
    return;
  }
  if (id == 1002) {
    g_curMusic = 1002;
    StopMusicIfOn();
    return;
  }
  if (id == g_curMusic) return;
  g_curMusic = static_cast<uint16_t>(id);
  PlayMusicIfOn(id, id != 15);
}

void PlayHomeMusic() {
  uint16_t flags = g_daughter ? RecWord(g_daughter, kRecFlags) : 0;
  g_homeMusic = (flags & (kFlagIll | kFlagDelinquent)) ? 5 : 3;
  ChangeMusic(g_homeMusic);
}
