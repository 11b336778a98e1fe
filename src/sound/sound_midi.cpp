// The MIDI side of the sound manager, on the device's synthesizer.
#include <unistd.h>

#include <climits>

#include "base/report.h"
#include "platform/audio_midi.h"
#include "platform/files.h"
#include "sound/sound_manager.h"

namespace {
plat::MidiSynth* Synth(plat::AudioDevice* d) { return d ? &d->GetMixer().Midi() : nullptr; }
}  // namespace

// A missing soundfont leaves MIDI unavailable; streams still play.
bool CSoundManager::InitDirectMusic() {
  // The device must already be started, and a segment still marked as loaded blocks a second
  // opening.
  if (!started_ || midiOpen_ || segmentLoaded_) return false;
  plat::Mixer& mixer = device_->GetMixer();
  midiOpen_ = mixer.Midi().Open(mixer.OutputRate());
  return midiOpen_;
}

bool CSoundManager::InitMusicLoader(const char* folder) {
  if (!midiOpen_) return false;
  if (folder) {
    loaderFolder_ = folder;
  } else {
    char buf[PATH_MAX];
    if (!::getcwd(buf, sizeof buf)) {
      ReportErrorUtf8("failed get currenct");
      return false;
    }
    loaderFolder_ = buf;
  }
  // LoadMidiSegment joins folder and file name by plain concatenation, so "bgm" has to become
  // "bgm/". An empty folder stays empty, since a lone slash would point at the root directory.
  if (!loaderFolder_.empty() && loaderFolder_.back() != '/') loaderFolder_ += '/';
  loaderReady_ = true;
  return true;
}

bool CSoundManager::LoadMidiSegment(const char* fileName, MidiResource resource) {
  if (!midiOpen_ || !loaderReady_) return false;
  plat::MidiSynth& midi = *Synth(device_);
  bool ok;
  // Resource bytes win over the file name. Without either, bytes stays empty and the load counts
  // as failed.
  if (resource.data) {
    ok = midi.Load(resource.data, resource.size);
  } else {
    auto bytes = fileName ? plat::ReadFile(loaderFolder_ + fileName) : std::nullopt;
    ok = bytes && midi.Load(bytes->data(), bytes->size());
  }
  if (!ok) {
    ReportErrorUtf8("①みЭ失敗");
    return false;
  }
  segmentLoaded_ = true;
  return true;
}

bool CSoundManager::PlayMidiSegment(int32_t volume, uint8_t loop) {
  if (!midiOpen_ || !segmentLoaded_) return false;
  // The volume is set before the start so that the first notes do not sound at the previous level.
  SetMidiVolume(volume);
  return Synth(device_)->Play(loop != 0);
}

// Stopping also drops the segment, so LoadMidiSegment must succeed again before the next
// PlayMidiSegment.
void CSoundManager::StopMidi() {
  if (!midiOpen_) return;
  Synth(device_)->Stop();
  UnloadMidiSegment();
}

void CSoundManager::UnloadMidiSegment() {
  if (!midiOpen_ || !segmentLoaded_) return;
  Synth(device_)->Unload();
  segmentLoaded_ = false;
}

void CSoundManager::SetMidiVolume(int32_t volume) {
  if (midiOpen_) Synth(device_)->SetVolume(volume);
}

bool CSoundManager::IsMidiPlaying() const { return midiOpen_ && Synth(device_)->IsPlaying(); }

void CSoundManager::ShutdownDirectMusic() {
  if (!midiOpen_) return;
  SetMidiVolume(-10000);
  Synth(device_)->Stop();
  // Has to run while midiOpen_ is still set, because UnloadMidiSegment returns early otherwise and
  // segmentLoaded_ would then block the next InitDirectMusic.
  UnloadMidiSegment();
  Synth(device_)->Close();
  midiOpen_ = false;
  // The folder must be given again through InitMusicLoader after a reopening.
  loaderReady_ = false;
}
