#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/audio.h"
#include "platform/audio_midi.h"

namespace plat {

int32_t VolumeToGain(int32_t volume) {
  if (volume >= 0) return 65536;
  if (volume <= -10000) return 0;
  return static_cast<int32_t>(std::lround(65536.0 * std::pow(10.0, volume / 2000.0)));
}

SoundBuffer::SoundBuffer(Mixer& mixer, const PcmFormat& f, uint32_t bytes)
    : mixer_(mixer), format_(f), data_(bytes, f.bits == 8 ? 0x80 : 0) {}

void SoundBuffer::Write(uint32_t offset, const uint8_t* src, uint32_t n) {
  std::lock_guard<std::mutex> lock(mixer_.Lock());
  if (offset >= data_.size()) return;
  n = std::min<uint32_t>(n, Size() - offset);
  std::memcpy(data_.data() + offset, src, n);
}

bool SoundBuffer::Play() {
  if (!mixer_.SourceStarting()) return false;
  std::lock_guard<std::mutex> lock(mixer_.Lock());
  playing_ = true;
  return true;
}

void SoundBuffer::Stop() {
  std::lock_guard<std::mutex> lock(mixer_.Lock());
  playing_ = false;
}

bool SoundBuffer::IsPlaying() const {
  std::lock_guard<std::mutex> lock(mixer_.Lock());
  return playing_;
}

uint32_t SoundBuffer::Position() const {
  std::lock_guard<std::mutex> lock(mixer_.Lock());
  return pos_;
}

void SoundBuffer::SetPosition(uint32_t offset) {
  std::lock_guard<std::mutex> lock(mixer_.Lock());
  uint32_t align = std::max<uint32_t>(format_.BlockAlign(), 1);
  pos_ = offset < Size() ? offset - offset % align : 0;
  frac_ = 0;
}

void SoundBuffer::SetVolume(int32_t volume) {
  int32_t g = VolumeToGain(volume);
  std::lock_guard<std::mutex> lock(mixer_.Lock());
  gain_ = g;
}

void SoundBuffer::SetNotify(const std::vector<uint32_t>& offsets, WaitList* list, int index) {
  std::lock_guard<std::mutex> lock(mixer_.Lock());
  notify_ = offsets;
  list_ = list;
  index_ = index;
}

Mixer::Mixer() : midi_(std::make_unique<MidiSynth>(m_)) {
  midi_->SetStartHook([this] { return SourceStarting(); });
}
Mixer::~Mixer() { midi_->Close(); }

void Mixer::SetOutputFormat(uint32_t rate, uint16_t channels) {
  std::lock_guard<std::mutex> lock(m_);
  rate_ = rate ? rate : 44100;
  channels_ = channels ? channels : 2;
}

SoundBuffer* Mixer::CreateBuffer(const PcmFormat& f, uint32_t bytes) {
  if ((f.bits != 8 && f.bits != 16) || f.channels < 1 || f.channels > 2 || f.rate == 0 ||
      bytes == 0 || bytes % f.BlockAlign() != 0)
    return nullptr;
  std::unique_ptr<SoundBuffer> b(new SoundBuffer(*this, f, bytes));
  SoundBuffer* raw = b.get();
  std::lock_guard<std::mutex> lock(m_);
  buffers_.push_back(std::move(b));
  return raw;
}

void Mixer::DestroyBuffer(SoundBuffer* b) {
  std::unique_ptr<SoundBuffer> gone;
  std::lock_guard<std::mutex> lock(m_);
  for (auto it = buffers_.begin(); it != buffers_.end(); ++it)
    if (it->get() == b) {
      gone = std::move(*it);
      buffers_.erase(it);
      break;
    }
}

namespace {

inline int32_t SampleAt(const uint8_t* p, uint16_t bits) {
  if (bits == 8) return (static_cast<int32_t>(p[0]) - 128) << 8;
  return static_cast<int16_t>(static_cast<uint16_t>(p[0] | (p[1] << 8)));
}

// A buffer at the device's rate on a whole frame: every frame is its own,
// one a mixed frame, in runs up to the buffer's end. The same sums and
// notifications as MixResampled, which would take this path with no
// fraction to add.
template <uint16_t Bits, bool Stereo>
void MixSameRate(const uint8_t* data, uint32_t size, uint32_t& pos, int64_t gain,
                 const std::vector<uint32_t>& notify, WaitList* list, int index, int32_t* acc,
                 uint32_t frames) {
  constexpr uint32_t kBytes = Bits / 8;
  constexpr uint32_t kAlign = kBytes * (Stereo ? 2 : 1);
  while (frames > 0) {
    const uint32_t run = std::min(frames, (size - pos) / kAlign);
    const uint8_t* p = data + pos;
    for (uint32_t i = 0; i < run; ++i, p += kAlign, acc += 2) {
      const int32_t l = SampleAt(p, Bits);
      const int32_t r = Stereo ? SampleAt(p + kBytes, Bits) : l;
      acc[0] += static_cast<int32_t>((l * gain) >> 16);
      acc[1] += static_cast<int32_t>((r * gain) >> 16);
    }
    const uint32_t end = pos + run * kAlign;
    if (list)
      for (uint32_t off : notify)
        if (off >= pos && off < end) list->Set(index);
    pos = end >= size ? 0 : end;
    frames -= run;
  }
}

// Any buffer: each mixed frame is the current frame moved toward the next
// by the 16-bit fraction (no fraction moves it by nothing). Where a mixed
// frame reads follows from the fraction alone, so the frames go in runs
// whose current frame stays before the buffer's last (whose next is the
// first), and the frames a run consumed notify together, as in MixSameRate.
template <uint16_t Bits, bool Stereo>
void MixResampled(const uint8_t* data, uint32_t size, uint32_t& pos, uint64_t& frac, uint64_t step,
                  int64_t gain, const std::vector<uint32_t>& notify, WaitList* list, int index, int32_t* acc,
                  uint32_t frames) {
  constexpr uint32_t kBytes = Bits / 8;
  constexpr uint32_t kAlign = kBytes * (Stereo ? 2 : 1);
  constexpr uint64_t kFraction = (uint64_t{1} << 32) - 1;
  const uint32_t count = size / kAlign;
  const auto mix = [gain](const uint8_t* cur, const uint8_t* nxt, uint64_t at, int32_t* out) {
    const auto t = static_cast<int64_t>((at & kFraction) >> 16);
    const int32_t l0 = SampleAt(cur, Bits), l1 = SampleAt(nxt, Bits);
    const int32_t r0 = Stereo ? SampleAt(cur + kBytes, Bits) : l0, r1 = Stereo ? SampleAt(nxt + kBytes, Bits) : l1;
    const int32_t l = l0 + static_cast<int32_t>(((l1 - l0) * t) >> 16);
    const int32_t r = r0 + static_cast<int32_t>(((r1 - r0) * t) >> 16);
    out[0] += static_cast<int32_t>((l * gain) >> 16);
    out[1] += static_cast<int32_t>((r * gain) >> 16);
  };
  while (frames > 0) {
    const uint32_t first = pos / kAlign;
    uint32_t run = 1;
    uint64_t at = frac;
    if (first + 1 < count) {
      // The mixed frames i with frac + i step short of the last frame.
      const uint64_t room = (static_cast<uint64_t>(count - 1 - first) << 32) - frac;
      const uint64_t fit = room / step + (room % step != 0);
      run = fit < frames ? static_cast<uint32_t>(fit) : frames;
      const uint8_t* base = data + pos;
      for (uint32_t i = 0; i < run; ++i, at += step) {
        const uint8_t* cur = base + (at >> 32) * kAlign;
        mix(cur, cur + kAlign, at, acc + 2 * i);
      }
    } else {
      mix(data + pos, data, at, acc);
      at += step;
    }
    const uint64_t consumed = at >> 32;
    frac = at & kFraction;
    if (list && consumed > 0)
      for (uint32_t off : notify) {
        if (off >= size) continue;
        const uint32_t frame = off / kAlign;
        const uint32_t ahead = frame >= first ? frame - first : frame + count - first;
        if (ahead < consumed) list->Set(index);
      }
    pos = static_cast<uint32_t>((first + consumed % count) % count) * kAlign;
    acc += 2 * static_cast<size_t>(run);
    frames -= run;
  }
}

}  // namespace

// Linear interpolation between the current frame and the next; a frame is
// consumed (and its notifications fire) when the position moves past it.
// Buffers hold 8 or 16 bits on one or two channels, each with a loop of its
// own.
void Mixer::MixBuffer(SoundBuffer& b, int32_t* acc, uint32_t frames) {
  const uint32_t size = b.Size();
  const uint8_t* data = b.data_.data();
  const uint64_t step = (static_cast<uint64_t>(b.format_.rate) << 32) / rate_;
  const int64_t gain = b.gain_;
  const bool stereo = b.format_.channels == 2;
  const bool wide = b.format_.bits == 16;
  if (step == uint64_t{1} << 32 && b.frac_ == 0) {
    auto same = wide ? (stereo ? MixSameRate<16, true> : MixSameRate<16, false>)
                     : (stereo ? MixSameRate<8, true> : MixSameRate<8, false>);
    same(data, size, b.pos_, gain, b.notify_, b.list_, b.index_, acc, frames);
    return;
  }
  auto any = wide ? (stereo ? MixResampled<16, true> : MixResampled<16, false>)
                  : (stereo ? MixResampled<8, true> : MixResampled<8, false>);
  any(data, size, b.pos_, b.frac_, step, gain, b.notify_, b.list_, b.index_, acc, frames);
}

bool Mixer::HasActiveSource() {
  std::lock_guard<std::mutex> lock(m_);
  for (auto& b : buffers_)
    if (b->playing_) return true;
  return midi_->HasPlayer();
}

bool Mixer::Mix(int16_t* out, uint32_t frames) {
  std::lock_guard<std::mutex> lock(m_);
  acc_.assign(static_cast<size_t>(frames) * 2, 0);
  bool sounded = false;
  // A silent buffer still moves, so its notifications go on.
  for (auto& b : buffers_)
    if (b->playing_) {
      MixBuffer(*b, acc_.data(), frames);
      sounded = true;
    }
  midiBuf_.resize(static_cast<size_t>(frames) * 2);
  if (midi_->Render(midiBuf_.data(), frames)) {
    sounded = true;
    int64_t g = VolumeToGain(midi_->Volume());
    for (size_t i = 0; i < midiBuf_.size(); ++i)
      acc_[i] += static_cast<int32_t>((midiBuf_[i] * g) >> 16);
  }
  if (channels_ == 2) {
    for (size_t i = 0; i < acc_.size(); ++i) out[i] = static_cast<int16_t>(std::clamp(acc_[i], -32768, 32767));
    return sounded;
  }
  for (uint32_t i = 0; i < frames; ++i) {
    int32_t l = std::clamp(acc_[2 * i], -32768, 32767);
    int32_t r = std::clamp(acc_[2 * i + 1], -32768, 32767);
    int16_t* o = out + static_cast<size_t>(i) * channels_;
    if (channels_ == 1) {
      o[0] = static_cast<int16_t>((l + r) / 2);
    } else {
      o[0] = static_cast<int16_t>(l);
      o[1] = static_cast<int16_t>(r);
      for (uint16_t c = 2; c < channels_; ++c) o[c] = 0;
    }
  }
  return sounded;
}

}  // namespace plat
