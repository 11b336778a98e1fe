// Whole-file helpers and the word-LZ unpacker.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

extern std::string g_baseDir;  // program folder, trailing '/'

// g_baseDir + "Data\" + name: where a data file is looked for.
std::string DataFilePath(const char* name);
// Reads DataFilePath(name). 0 on success; 1 when missing (after the
// missing-file message) or when the file does not fit (after ReportError).
uint32_t ReadDataFile(const char* name, uint8_t* buffer, size_t capacity,
                      size_t* length = nullptr);
uint32_t ReadWholeFile(const char* path, uint8_t* buffer, size_t capacity,
                       size_t* length = nullptr);
// Atomic: on failure the old file is untouched. 0 on success, 1 with no
// box (only the stderr line of ReportWriteFailure).
uint32_t WriteWholeFile(const char* path, const void* data, size_t size);
void ReportMissingFile(const char* name);
// One stderr line beside the boxes (which name only the file): the full
// path and why it could not be used ("missing", "unreadable: Is a
// directory", "too large", "invalid").
void ReportReadFailure(const char* path, const char* reason);
// The same for a failed write, with the reason given, else errno's.
void ReportWriteFailure(const char* path, const char* reason = nullptr);

// The packed source, pointed at by every caller before UnpackWords.
extern const uint8_t*& g_celData;
extern size_t& g_celDataSize;

enum class UnpackResult : uint8_t { Ok, InputOverrun, OutputOverrun, BadDistance };
struct UnpackStatus {
  UnpackResult result;
  size_t written;  // bytes written to output
};
// Expands the packed data [in, in + inSize) into output (capacity bytes).
UnpackStatus UnpackWordsFrom(const uint8_t* in, size_t inSize, uint8_t* output,
                             size_t capacity);
// Expands g_celData (g_celDataSize bytes). Returns the bytes written; a
// stream that would leave its bounds stops with ReportError.
size_t UnpackWords(uint8_t* output, size_t capacity);
