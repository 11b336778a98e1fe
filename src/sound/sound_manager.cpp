#include "sound/sound_manager.h"

#include <algorithm>
#include <cstring>

#include "sound/sound.h"

CSoundManager g_soundManager;

StreamGeometry GetStreamGeometry(const plat::PcmFormat& f) {
  StreamGeometry g{};
  uint32_t align = f.BlockAlign();
  g.chunkBytes = f.rate * align * 2 / 4;
  if (align) g.chunkBytes -= g.chunkBytes % align;
  g.bufferBytes = 4 * g.chunkBytes;
  for (uint32_t k = 0; k < 4; ++k) g.notify[k] = (k + 1) * g.chunkBytes - 1;
  g.silence = f.bits == 8 ? 0x80 : 0;
  return g;
}

CSoundManager::CSoundManager() = default;

CSoundManager::~CSoundManager() {
  ShutdownDirectSound();
  ShutdownDirectMusic();
}

bool CSoundManager::InitDirectSound() {
  if (started_) return true;
  plat::AudioDevice& dev = plat::GetAudioDevice();
  if (!dev.Open()) return false;
  device_ = &dev;
  waitList_.Reset(0);
  worker_ = std::thread([this] { StreamThreadLoop(); });
  started_ = true;
  return true;
}

void CSoundManager::ShutdownDirectSound() {
  if (!started_) return;
  ReleaseStream(0);
  ReleaseStream(1);
  waitList_.Set(0);
  if (worker_.joinable()) worker_.join();
  ShutdownDirectMusic();
  device_->Close();
  device_ = nullptr;
  started_ = false;
}

bool CSoundManager::CreateChannelBuffer(STREAMCHANNEL& c, const plat::PcmFormat& f) {
  StreamGeometry g = GetStreamGeometry(f);
  if (g.chunkBytes == 0) return false;
  c.buffer = device_->GetMixer().CreateBuffer(f, g.bufferBytes);
  if (!c.buffer) return false;
  c.chunkBytes = g.chunkBytes;
  c.bufferBytes = g.bufferBytes;
  std::copy(std::begin(g.notify), std::end(g.notify), c.notify);
  c.buffer->SetNotify(std::vector<uint32_t>(std::begin(g.notify), std::end(g.notify)), &waitList_,
                      static_cast<int>(&c - channels_) + 1);
  return true;
}

bool CSoundManager::PlayStream(uint32_t ch, const char* path, uint8_t loop, int32_t volume) {
  if (ch >= 2 || !started_) return false;
  SetStreamVolume(ch, -10000);
  ReleaseStream(ch);
  auto decoder = std::make_unique<CStreamDecoder>();
  if (!decoder->AllocOutputFormat() || !decoder->Open(path)) return false;
  const plat::WaveFormatEx& w = decoder->GetOutputFormat();
  plat::PcmFormat f{w.samplesPerSec, w.channels, w.bitsPerSample};

  std::lock_guard<std::mutex> lock(streamMutex_);
  STREAMCHANNEL& c = channels_[ch];
  c.decoder = std::move(decoder);
  if (!CreateChannelBuffer(c, f)) {
    c.decoder.reset();
    return false;
  }
  c.loop = loop;
  c.sourceEnded = c.stopped = 0;
  c.writeCursor = c.lastPlayCursor = 0;
  c.bytesPlayed = c.bytesDelivered = 0;
  c.buffer->SetPosition(0);
  c.staging.assign(c.bufferBytes, 0);
  FillStreamChunk(c, c.staging.data(), c.bufferBytes);
  c.buffer->Write(0, c.staging.data(), c.bufferBytes);
  c.buffer->SetVolume(volume);
  // An output that cannot start again leaves the buffer stopped, never to
  // be played by a later start.
  if (!c.buffer->Play()) return false;
  c.path = path;
  ++c.starts;
  GetSoundCallSink().StreamStarted(ch, path);
  return true;
}

void CSoundManager::ReleaseStream(uint32_t ch) {
  if (ch >= 2) return;
  std::lock_guard<std::mutex> lock(streamMutex_);
  STREAMCHANNEL& c = channels_[ch];
  if (c.buffer) {
    c.buffer->Stop();
    c.buffer->SetPosition(0);
    device_->GetMixer().DestroyBuffer(c.buffer);  // the mixer is not inside it now
    c.buffer = nullptr;
  }
  c.decoder.reset();
}

void CSoundManager::SetStreamVolume(uint32_t ch, int32_t volume) {
  if (ch >= 2) return;
  std::lock_guard<std::mutex> lock(streamMutex_);
  if (channels_[ch].buffer) channels_[ch].buffer->SetVolume(volume);
}

void CSoundManager::FillStreamChunk(STREAMCHANNEL& c, uint8_t* dst, uint32_t n) {
  const plat::WaveFormatEx& w = c.decoder->GetOutputFormat();
  const uint8_t silence = w.bitsPerSample == 8 ? 0x80 : 0;
  uint32_t filled = 0;
  if (!c.sourceEnded) {
    uint32_t got = 0;
    bool ok = c.decoder->Read(n, dst, got);
    filled = got;
    c.bytesDelivered += got;
    // A looping source is rewound until the chunk is full; one whose
    // rewind yields nothing (or fails) ends like a clip.
    while (ok && filled < n && c.loop) {
      if (!c.decoder->Rewind()) {
        ok = false;
        break;
      }
      ok = c.decoder->Read(n - filled, dst + filled, got);
      filled += got;
      c.bytesDelivered += got;
      if (got == 0) break;
    }
    if (filled < n) c.sourceEnded = 1;
  }
  std::memset(dst + filled, silence, n - filled);
}

StreamStatus CSoundManager::GetStatus(uint32_t ch) {
  StreamStatus s;
  if (ch >= 2) return s;
  std::lock_guard<std::mutex> lock(streamMutex_);
  const STREAMCHANNEL& c = channels_[ch];
  s.hasBuffer = c.buffer != nullptr;
  s.playing = c.buffer && c.buffer->IsPlaying();
  s.loop = c.loop;
  s.sourceEnded = c.sourceEnded;
  s.stopped = c.stopped;
  s.chunkBytes = c.chunkBytes;
  s.bufferBytes = c.bufferBytes;
  s.writeCursor = c.writeCursor;
  s.bytesPlayed = c.bytesPlayed;
  s.bytesDelivered = c.bytesDelivered;
  s.path = c.path;
  s.starts = c.starts;
  return s;
}

void CSoundManager::StreamThreadLoop() {
  for (;;) {
    int i = waitList_.WaitAny();
    if (i == 0) return;
    RefillChannel(static_cast<uint32_t>(i - 1));
  }
}

// Refills the chunk that has just finished playing, one behind the play
// cursor; stops the buffer once everything delivered has been played.
void CSoundManager::RefillChannel(uint32_t ch) {
  std::lock_guard<std::mutex> lock(streamMutex_);
  waitList_.Reset(static_cast<int>(ch) + 1);
  STREAMCHANNEL& c = channels_[ch];
  if (!c.buffer || c.stopped) return;
  uint32_t pc = c.buffer->Position();
  // The prefilled buffer is still in its first chunk (or this is a stale
  // notification of a stream that was just restarted).
  if (c.writeCursor == 0 && pc < c.chunkBytes) return;
  uint32_t dist = pc > c.lastPlayCursor   ? pc - c.lastPlayCursor
                  : pc < c.lastPlayCursor ? pc + c.bufferBytes - c.lastPlayCursor
                                          : c.bufferBytes;
  c.bytesPlayed += dist;
  c.lastPlayCursor = pc;
  if (c.sourceEnded && c.bytesPlayed >= c.bytesDelivered) {
    c.buffer->Stop();
    c.stopped = 1;
    return;
  }
  FillStreamChunk(c, c.staging.data(), c.chunkBytes);
  c.buffer->Write(c.writeCursor, c.staging.data(), c.chunkBytes);
  c.writeCursor = (c.writeCursor + c.chunkBytes) % c.bufferBytes;
}
