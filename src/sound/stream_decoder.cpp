/*
 * Turns a compressed sound file into PCM bytes, pulled by the caller in pieces of any size.
 * AllocOutputFormat has to come first, then Open, which reads the RIFF layout and ends in Rewind,
 * where the converter and both block buffers are set up. Read then drains what is left of the last
 * converted block and asks ConvertBlock for more until the request is met or the source ends. A
 * failed Rewind closes the file but keeps the output format, so Open can be tried again.
 */
#include "sound/stream_decoder.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>

#include "platform/files.h"
#include "sound/riff_reader.h"

CStreamDecoder::CStreamDecoder() = default;

CStreamDecoder::~CStreamDecoder() { Close(); }

// Releases the output format too, so a later Open fails until AllocOutputFormat has run again.
void CStreamDecoder::Close() {
  converter_.reset();
  if (file_) std::fclose(file_);
  file_ = nullptr;
  output_.reset();
  source_.clear();
  srcBuf_.clear();
  outBuf_.clear();
  left_ = 0;
}

bool CStreamDecoder::AllocOutputFormat() {
  output_.reset(new (std::nothrow) plat::WaveFormatEx);
  return output_ != nullptr;
}

bool CStreamDecoder::Open(const char* path) {
  if (!output_ || !path) return false;
  if (file_) std::fclose(file_);
  converter_.reset();
  std::string real = plat::ResolvePath(path);
  file_ = plat::OpenForReading(real);
  if (!file_) return false;
  if (std::fseek(file_, 0, SEEK_END) != 0) return false;
  long size = std::ftell(file_);
  if (size < 0) return false;
  fileSize_ = static_cast<uint64_t>(size);
  RiffSoundLayout layout;
  if (ReadRiffSoundLayout(file_, fileSize_, layout) != RiffError::None) {
    std::fclose(file_);
    file_ = nullptr;
    return false;
  }
  // Rewind accepts kind 'P' alone, so a file of another form fails in Open even though its layout
  // was read.
  kind_ = layout.form == FourCC("MP3 ") ? 'P' : 'R';
  source_ = std::move(layout.sourceFormat);
  dataOffset_ = layout.dataOffset;
  return Rewind();
}

bool CStreamDecoder::Rewind() {
  // Close would also free output_, so it is moved aside and put back. GetOutputFormat dereferences
  // it and Open requires it.
  auto fail = [this] {
    uint8_t kind = kind_;
    std::unique_ptr<plat::WaveFormatEx> keep = std::move(output_);
    Close();
    output_ = std::move(keep);
    kind_ = kind;
    return false;
  };
  if (kind_ != 'P' || !file_ || !output_) return fail();
  if (std::fseek(file_, static_cast<long>(dataOffset_), SEEK_SET) != 0) return fail();
  // Counts from the latest rewind, so a looped sound starts again at 0.
  delivered_ = 0;
  left_ = 0;
  ended_ = 0;
  // A new converter for each pass keeps nothing buffered from the previous one.
  converter_ = plat::NewSoundConverter();
  plat::WaveFormatEx src = plat::ParseWaveFormat(source_.data());
  *output_ = plat::WaveFormatEx{};
  output_->formatTag = plat::kWaveFormatPcm;
  if (!converter_ || !converter_->Suggest(src, *output_) || !converter_->Open(src, *output_))
    return fail();
  // Room for the PCM of one full source block; ConvertBlock clamps what it returns to this size.
  uint32_t outSize = converter_->OutputSize(kSourceBlock);
  if (outSize == 0) return fail();
  srcBuf_.assign(kSourceBlock, 0);
  outBuf_.assign(outSize, 0);
  return true;
}

uint32_t CStreamDecoder::ConvertBlock() {
  if (ended_ || !converter_) return 0;
  // Goes round again when the converter took the whole block but gave no PCM yet, since a return
  // of 0 would tell Read that the source is over.
  for (;;) {
    size_t n = std::fread(srcBuf_.data(), 1, kSourceBlock, file_);
    uint32_t used = 0, produced = 0;
    if (n == 0) {
      // End of the file: what the converter still holds comes out first.
      if (!converter_->Convert(nullptr, 0, used, outBuf_.data(), OutSize(), produced))
        produced = 0;
      // ended_ stays clear here, so the next call meets the end of the file again and keeps
      // draining until nothing comes out.
      if (produced) return std::min(produced, OutSize());
      ended_ = 1;
      return 0;
    }
    if (!converter_->Convert(srcBuf_.data(), static_cast<uint32_t>(n), used, outBuf_.data(),
                             OutSize(), produced)) {
      ended_ = 1;  // a failed conversion ends the source like its end
      return 0;
    }
    produced = std::min(produced, OutSize());
    // Source bytes the converter left unread are not kept. The PCM made so far still goes out, and
    // the next call returns 0.
    if (used < n) {
      ended_ = 1;
      return produced;
    }
    if (produced) return produced;
  }
}

bool CStreamDecoder::Read(uint32_t n, uint8_t* buffer, uint32_t& got) {
  got = 0;
  if ((kind_ != 'P' && kind_ != 'R') || !converter_) return false;
  // With a 10000-byte block and reads of 4000, the first read leaves left_ 6000 and readPos_ 4000,
  // the second leaves 2000 and 8000. The third takes those 2000 and converts a new block for the
  // rest.
  if (left_) {
    uint32_t take = std::min(n, left_);
    std::memcpy(buffer, outBuf_.data() + readPos_, take);
    readPos_ += take;
    left_ -= take;
    got = take;
  }
  // Entered only once left_ is 0, so ConvertBlock may overwrite outBuf_.
  while (got < n) {
    uint32_t block = ConvertBlock();
    if (block == 0) break;
    uint32_t take = std::min(block, n - got);
    std::memcpy(buffer + got, outBuf_.data(), take);
    got += take;
    left_ = block - take;
    readPos_ = take;
  }
  delivered_ += got;
  return true;
}
