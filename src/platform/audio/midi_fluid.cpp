// MIDI through FluidSynth: the player runs on the synthesizer's sample
// clock, so rendering inside the mixer drives it.
#include <fluidsynth.h>

#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/audio_midi.h"

// FluidSynth built with OpenMP loads a soundfont's samples in a parallel
// region; its pool then spins on every core long after the load. The
// samples come out the same on one thread. Null where no OpenMP runtime
// is loaded.
extern "C" {
// Plays one MIDI file held in memory through FluidSynth. Open builds the synthesizer with the
// first soundfont that loads, Load keeps a copy of the file, Play makes a new player for it, and
// the mixer then pulls samples with Render. The mixer calls Render and HasPlayer with its lock
// already held; the other methods that touch the handles take that lock themselves.
int omp_get_max_threads() __attribute__((weak));
void omp_set_num_threads(int) __attribute__((weak));
}

namespace plat {

struct MidiSynth::Impl {
  fluid_settings_t* settings = nullptr;
  fluid_synth_t* synth = nullptr;
  fluid_player_t* player = nullptr;  // under the mixer's lock
};

bool LooksLikeMidiFile(const uint8_t* d, size_t n) {
  // 22 bytes hold an 8-byte chunk header, the 6-byte MThd body and a track's own 8-byte header.
  // This check also keeps the subtraction below from wrapping.
  if (n < 22 || std::memcmp(d, "MThd", 4) != 0) return false;
  // MIDI lengths are big-endian: 00 00 00 06 gives 6.
  uint32_t len = (uint32_t{d[4]} << 24) | (d[5] << 16) | (d[6] << 8) | d[7];
  // Leaves room for the track header after the body: with n at 22, len can be 6 at most.
  if (len < 6 || len > n - 8 - 8) return false;
  return std::memcmp(d + 8 + len, "MTrk", 4) == 0;
}

MidiSynth::MidiSynth(std::mutex& mixLock) : mixLock_(mixLock), impl_(std::make_unique<Impl>()) {}

MidiSynth::~MidiSynth() { Close(); }

std::vector<std::string> MidiSynth::SoundfontCandidates(const std::string& fluidDefault) {
  std::vector<std::string> v;
  // The library's own default is tried before the fixed paths.
  if (!fluidDefault.empty()) v.push_back(fluidDefault);
  for (const char* p : {"/usr/share/sounds/sf2/default-GM.sf2", "/usr/share/sounds/sf2/TimGM6mb.sf2",
                        "/usr/share/sounds/sf2/FluidR3_GM.sf2"})
    v.push_back(p);
  return v;
}

namespace {
void QuietLog(int, const char*, void*) {}

// OpenMP regions started while it lives run on the calling thread alone.
class OneOpenMpThread {
 public:
  OneOpenMpThread() {
    // Weak symbols are null when no OpenMP runtime is loaded, and was_ then stays 0, so the
    // destructor calls nothing.
    if (!omp_get_max_threads || !omp_set_num_threads) return;
    was_ = omp_get_max_threads();
    omp_set_num_threads(1);
  }
  ~OneOpenMpThread() {
    if (was_ > 0) omp_set_num_threads(was_);
  }
  OneOpenMpThread(const OneOpenMpThread&) = delete;
  OneOpenMpThread& operator=(const OneOpenMpThread&) = delete;

 private:
  int was_ = 0;
};
}  // namespace

bool MidiSynth::Open(uint32_t rate) {
  if (IsOpen()) return true;
  fluid_set_log_function(FLUID_WARN, QuietLog, nullptr);
  fluid_set_log_function(FLUID_INFO, QuietLog, nullptr);
  fluid_set_log_function(FLUID_DBG, QuietLog, nullptr);
  fluid_settings_t* s = new_fluid_settings();
  if (!s) return false;
  fluid_settings_setnum(s, "synth.sample-rate", static_cast<double>(rate));
  fluid_settings_setnum(s, "synth.gain", 0.5);
  char* def = nullptr;
  std::string fluidDefault;
  if (fluid_settings_dupstr(s, "synth.default-soundfont", &def) == FLUID_OK && def) {
    fluidDefault = def;
    fluid_free(def);
  }
  fluid_synth_t* synth = new_fluid_synth(s);
  if (!synth) {
    delete_fluid_settings(s);
    return false;
  }
  bool loaded = false;
  for (const std::string& path : SoundfontCandidates(fluidDefault)) {
    // With an error code the check reports a bad path as false instead of throwing.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) continue;
    // Lives for one pass of the loop, so the thread count is restored after each attempt, even on
    // break.
    const OneOpenMpThread oneThread;
    if (fluid_synth_sfload(synth, path.c_str(), 1) != FLUID_FAILED) {
      loaded = true;
      break;
    }
  }
  if (!loaded) {
    std::fprintf(stderr,
                 "MIDI music is unavailable: no General MIDI soundfont found "
                 "(install the package timgm6mb-soundfont)\n");
    delete_fluid_synth(synth);
    delete_fluid_settings(s);
    return false;
  }
  // Loading ran without the lock, so the mixing thread never waited for the soundfont; only the
  // finished handles are handed over under it.
  std::lock_guard<std::mutex> lock(mixLock_);
  impl_->settings = s;
  impl_->synth = synth;
  return true;
}

bool MidiSynth::IsOpen() const {
  std::lock_guard<std::mutex> lock(mixLock_);
  return impl_->synth != nullptr;
}

void MidiSynth::Close() {
  fluid_synth_t* synth;
  fluid_settings_t* settings;
  {
    std::lock_guard<std::mutex> lock(mixLock_);
    // The player goes before the synthesizer it plays on.
    if (impl_->player) {
      fluid_player_stop(impl_->player);
      delete_fluid_player(impl_->player);
      impl_->player = nullptr;
    }
    synth = impl_->synth;
    settings = impl_->settings;
    // Once these are null, Render returns false, so the slow deletes can run after the lock is
    // released.
    impl_->synth = nullptr;
    impl_->settings = nullptr;
  }
  if (synth) delete_fluid_synth(synth);
  if (settings) delete_fluid_settings(settings);
}

bool MidiSynth::Load(const uint8_t* data, size_t size) {
  if (!data || !LooksLikeMidiFile(data, size)) return false;
  song_.assign(data, data + size);
  return true;
}

bool MidiSynth::Play(bool loop) {
  if (song_.empty()) return false;
  // Must run before the lock is taken: waking the output may wait for an old device to close, and
  // that device's callback may itself be waiting for the mixer's lock.
  if (startHook_ && !startHook_()) return false;
  std::lock_guard<std::mutex> lock(mixLock_);
  if (!impl_->synth) return false;
  // A second Play replaces the running player, so the tune starts again from the top.
  if (impl_->player) {
    fluid_player_stop(impl_->player);
    delete_fluid_player(impl_->player);
  }
  impl_->player = new_fluid_player(impl_->synth);
  if (!impl_->player) return false;
  // The player copies the song's bytes, so a later Load or Unload does not disturb it. A loop
  // count of -1 repeats without end, 1 plays once.
  if (fluid_player_add_mem(impl_->player, song_.data(), song_.size()) != FLUID_OK ||
      fluid_player_set_loop(impl_->player, loop ? -1 : 1) != FLUID_OK ||
      fluid_player_play(impl_->player) != FLUID_OK) {
    delete_fluid_player(impl_->player);
    impl_->player = nullptr;
    return false;
  }
  return true;
}

void MidiSynth::Stop() {
  std::lock_guard<std::mutex> lock(mixLock_);
  if (impl_->player) {
    fluid_player_stop(impl_->player);
    delete_fluid_player(impl_->player);
    impl_->player = nullptr;
  }
  // Deleting the player leaves sounding notes behind; channel -1 cuts them on all channels.
  if (impl_->synth) fluid_synth_all_sounds_off(impl_->synth, -1);
}

void MidiSynth::Unload() { song_.clear(); }

bool MidiSynth::IsPlaying() const {
  std::lock_guard<std::mutex> lock(mixLock_);
  return impl_->player && fluid_player_get_status(impl_->player) == FLUID_PLAYER_PLAYING;
}

// Takes no lock, unlike IsPlaying: the caller holds it already, and locking a std::mutex twice on
// one thread is not allowed.
bool MidiSynth::HasPlayer() const {
  return impl_->player && fluid_player_get_status(impl_->player) == FLUID_PLAYER_PLAYING;
}

// A tune that has ended renders until its last notes have died away.
bool MidiSynth::Render(int16_t* stereo, uint32_t frames) {
  if (!impl_->synth || !impl_->player) return false;
  if (!HasPlayer() && fluid_synth_get_active_voice_count(impl_->synth) == 0) return false;
  // Left goes to samples 0, 2, 4 and right to 1, 3, 5, so stereo needs room for frames x 2
  // samples.
  fluid_synth_write_s16(impl_->synth, static_cast<int>(frames), stereo, 0, 2, stereo, 1, 2);
  return true;
}

}  // namespace plat
