// CSoundManager: the output device with two streaming channels (0 voice
// clips, 1 stream music) kept filled by a worker thread, and MIDI music.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio.h"
#include "sound/stream_decoder.h"

struct STREAMCHANNEL {
  std::unique_ptr<CStreamDecoder> decoder;
  plat::SoundBuffer* buffer = nullptr;
  uint32_t notify[4] = {};
  uint32_t chunkBytes = 0;   // half a second, whole frames
  uint32_t bufferBytes = 0;  // four chunks
  uint8_t loop = 0;
  uint8_t sourceEnded = 0;
  uint8_t stopped = 0;
  uint32_t writeCursor = 0;
  uint32_t lastPlayCursor = 0;
  uint64_t bytesPlayed = 0;
  // Every byte the decoder handed out since the start, over all rewinds.
  uint64_t bytesDelivered = 0;
  std::vector<uint8_t> staging;
  // What was started last, for the record.
  std::string path;
  uint32_t starts = 0;
};

// A channel's state as a test or a caller sees it.
struct StreamStatus {
  bool hasBuffer = false;
  bool playing = false;
  uint8_t loop = 0, sourceEnded = 0, stopped = 0;
  uint32_t chunkBytes = 0, bufferBytes = 0, writeCursor = 0;
  uint64_t bytesPlayed = 0, bytesDelivered = 0;
  std::string path;
  uint32_t starts = 0;
};

struct StreamGeometry {
  uint32_t chunkBytes;
  uint32_t bufferBytes;
  uint32_t notify[4];
  uint8_t silence;
};
StreamGeometry GetStreamGeometry(const plat::PcmFormat& f);

// The resource bytes of a MIDI segment (null when there is none).
struct MidiResource {
  const uint8_t* data = nullptr;
  size_t size = 0;
};

class CSoundManager {
 public:
  CSoundManager();
  virtual ~CSoundManager();
  virtual void ShutdownDirectSound();

  bool InitDirectSound();
  bool PlayStream(uint32_t ch, const char* path, uint8_t loop, int32_t volume);
  void ReleaseStream(uint32_t ch);
  void SetStreamVolume(uint32_t ch, int32_t volume);
  bool IsStarted() const { return started_; }

  bool InitDirectMusic();
  bool InitMusicLoader(const char* folder);
  bool LoadMidiSegment(const char* fileName, MidiResource resource);
  bool PlayMidiSegment(int32_t volume, uint8_t loop);
  void StopMidi();
  void UnloadMidiSegment();
  void SetMidiVolume(int32_t volume);
  void ShutdownDirectMusic();
  bool IsMidiPlaying() const;

  StreamStatus GetStatus(uint32_t ch);
  // Once a frame: lets the output rest while nothing sounds.
  void RestDeviceIfIdle() {
    if (started_ && device_) device_->RestIfIdle();
  }
  // True once the worker has handled every notification so far.
  bool WaitWorkerIdle(uint32_t timeoutMs) { return waitList_.WaitIdle(timeoutMs); }
  // The worker's events: 0 quit, 1 + channel the notifications.
  plat::WaitList& Events() { return waitList_; }

 private:
  bool CreateChannelBuffer(STREAMCHANNEL& c, const plat::PcmFormat& f);
  void FillStreamChunk(STREAMCHANNEL& c, uint8_t* dst, uint32_t n);
  void StreamThreadLoop();
  void RefillChannel(uint32_t ch);

  plat::AudioDevice* device_ = nullptr;
  STREAMCHANNEL channels_[2];
  std::mutex streamMutex_;
  std::thread worker_;
  // 0 quit, 1 and 2 the channels' notifications.
  plat::WaitList waitList_{3};
  bool started_ = false;
  bool midiOpen_ = false;
  std::string loaderFolder_;
  bool loaderReady_ = false;
  bool segmentLoaded_ = false;
};

extern CSoundManager g_soundManager;
