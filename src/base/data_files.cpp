/*
 * Reads and writes whole files, reporting failures, and expands word-packed data. The readers meet
 * in ReadInto, which turns each platform result into 0, or into 1 with a message box and a stderr
 * line. To unpack, a caller sets g_celData and g_celDataSize and calls UnpackWords, which leaves
 * the decoding to UnpackWordsFrom and reports a bad stream.
 */
#include "base/data_files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/report.h"
#include "base/run_home.h"
#include "platform/big5.h"
#include "platform/files.h"

std::string g_baseDir;

namespace {

struct Run {
  const uint8_t* celData = nullptr;
  size_t celDataSize = 0;
};
RunHome<Run> g_run{RunLayer::kBase};

}  // namespace

// These names refer into g_run, so the base reset also sets the packed source back to null and 0.
const uint8_t*& g_celData = g_run.celData;
size_t& g_celDataSize = g_run.celDataSize;

namespace {

uint32_t ReadInto(const char* path, const char* shownName, uint8_t* buffer, size_t capacity,
                  size_t* length) {
  size_t size = 0;
  std::string why;
  plat::ReadResult r = plat::ReadFileInto(path, buffer, capacity, size, &why);
  // A caller that passes length gets 0 on failure, never a partial count.
  if (length) *length = r == plat::ReadResult::Ok ? size : 0;
  switch (r) {
    case plat::ReadResult::Ok:
      return 0;
    case plat::ReadResult::Missing:
    case plat::ReadResult::Unreadable:
      ReportMissingFile(shownName);
      ReportReadFailure(path, why.c_str());
      return 1;
    case plat::ReadResult::TooLarge:
      ReportError(B5("檔案太大，無法讀入\nfile:%s"), shownName);
      ReportReadFailure(path, why.c_str());
      return 1;
  }
  return 1;
}

// Low byte first whatever the host's order, and with no need for alignment: bytes 34 12 give
// 0x1234.
uint16_t Word(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

}  // namespace

void ReportMissingFile(const char* name) {
  char buf[512];
  std::snprintf(buf, sizeof buf, B5("不得了了，光碟上面找不到檔案，檔名是\nfile:%s"), name);
  AfxMessageBox(buf, plat::BoxKind::ExclamationOk);
}

void ReportReadFailure(const char* path, const char* reason) {
  std::fprintf(stderr, "qv1: %s: %s\n", plat::FullPath(path).c_str(), reason);
}

void ReportWriteFailure(const char* path, const char* reason) {
  // Taken before FullPath runs, which could change errno.
  const char* why = reason ? reason : std::strerror(errno);
  std::fprintf(stderr, "qv1: cannot write %s: %s\n", plat::FullPath(path).c_str(), why);
}

std::string DataFilePath(const char* name) { return g_baseDir + "Data\\" + name; }

uint32_t ReadDataFile(const char* name, uint8_t* buffer, size_t capacity, size_t* length) {
  std::string path = DataFilePath(name);
  return ReadInto(path.c_str(), name, buffer, capacity, length);
}

uint32_t ReadWholeFile(const char* path, uint8_t* buffer, size_t capacity, size_t* length) {
  return ReadInto(path, path, buffer, capacity, length);
}

uint32_t WriteWholeFile(const char* path, const void* data, size_t size) {
  std::string why;
  if (plat::WriteFileAtomic(path, data, size, &why)) return 0;
  ReportWriteFailure(path, why.c_str());
  return 1;
}

// Each control word picks a case: 0 ends the stream, 1 to 0x7FFF copies that many words from the
// input, and a set top bit repeats n words from d bytes back. For example, the words 0002 A B,
// 8003 0002, 0000 write A B B B B, 10 bytes.
UnpackStatus UnpackWordsFrom(const uint8_t* in, size_t inSize, uint8_t* output, size_t capacity) {
  size_t ip = 0, op = 0;
  for (;;) {
    // ip never passes inSize and op never passes capacity, so these subtractions cannot wrap.
    if (inSize - ip < 2) return {UnpackResult::InputOverrun, op};
    uint16_t t = Word(in + ip);
    ip += 2;
    if (t == 0) return {UnpackResult::Ok, op};
    if (t < 0x8000) {
      size_t bytes = static_cast<size_t>(t) * 2;
      if (inSize - ip < bytes) return {UnpackResult::InputOverrun, op};
      if (capacity - op < bytes) return {UnpackResult::OutputOverrun, op};
      for (size_t k = 0; k < bytes; ++k) output[op + k] = in[ip + k];
      ip += bytes;
      op += bytes;
      continue;
    }
    if (inSize - ip < 2) return {UnpackResult::InputOverrun, op};
    size_t d = Word(in + ip);
    ip += 2;
    size_t n = t & 0x7FFF;
    if (n == 0) continue;
    if (d > op) return {UnpackResult::BadDistance, op};
    if (capacity - op < n * 2) return {UnpackResult::OutputOverrun, op};
    // Word by word, ascending: an overlapping source repeats what was just
    // written (a distance of 2 repeats the last word).
    for (size_t k = 0; k < n; ++k) {
      uint8_t lo = output[op - d], hi = output[op - d + 1];
      output[op] = lo;
      output[op + 1] = hi;
      op += 2;
    }
  }
}

size_t UnpackWords(uint8_t* output, size_t capacity) {
  if (!g_celData) return 0;
  UnpackStatus s = UnpackWordsFrom(g_celData, g_celDataSize, output, capacity);
  if (s.result != UnpackResult::Ok) {
    static const char* const kWhy[] = {"", "input overrun", "output overrun", "bad distance"};
    ReportError("UnpackWords: %s (%zu)", kWhy[static_cast<int>(s.result)], s.written);
  }
  // After an error this is the count up to the fault, so the number alone does not show success.
  return s.written;
}
