// CStreamDecoder: PCM bytes on request from a compressed-sound file
// (RIFF form "MP3 " with a "WMA " source format and "kelo" MPEG data).
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "platform/audio_convert.h"

class CStreamDecoder {
 public:
  static constexpr uint32_t kSourceBlock = 16384;

  CStreamDecoder();
  virtual ~CStreamDecoder();
  virtual void Close();

  bool AllocOutputFormat();
  bool Open(const char* path);
  // (Re)starts conversion at the data; also used to loop.
  bool Rewind();
  // Up to n bytes; got below n means the source ended (at its end or at a
  // failed conversion). False when nothing is open.
  bool Read(uint32_t n, uint8_t* buffer, uint32_t& got);
  const plat::WaveFormatEx& GetOutputFormat() const { return *output_; }
  uint8_t Kind() const { return kind_; }
  uint32_t Delivered() const { return delivered_; }
  const std::vector<uint8_t>& SourceFormat() const { return source_; }

 private:
  // PCM bytes of the next block into outBuf_; 0 at the end or on failure.
  uint32_t ConvertBlock();
  uint32_t OutSize() const { return static_cast<uint32_t>(outBuf_.size()); }

  std::FILE* file_ = nullptr;
  uint64_t fileSize_ = 0;
  uint8_t kind_ = 0;
  std::unique_ptr<plat::WaveFormatEx> output_;
  std::vector<uint8_t> source_;
  uint32_t dataOffset_ = 0;
  uint8_t ended_ = 0;
  std::unique_ptr<plat::SoundConverter> converter_;
  std::vector<uint8_t> srcBuf_;
  std::vector<uint8_t> outBuf_;
  uint32_t left_ = 0;
  uint32_t readPos_ = 0;
  uint32_t delivered_ = 0;
};
