// The cel engine: lists of plane rectangles kept in the 19 cel banks of the
// work memory, and the cel registers the planar blits read.
#pragma once

#include <cstddef>
#include <cstdint>

// Record layout, all words little-endian: kind, x, y, width, height,
// payload size, then the payload. Kind 0 ends a list (only its word).
enum : uint16_t { kCelEnd = 0, kCelPlain = 1, kCelPacked = 2, kCelPackedData = 3 };
constexpr size_t kCelHeader = 12;

extern int16_t (&g_celRect)[4];  // x (bytes), y (rows), width (bytes), height (rows)
// The cel data pointer and payload size are g_celData / g_celDataSize of the
// word-LZ unpacker (app/data_files.h).
extern uint16_t& g_celCaptureSize;
extern uint8_t*& g_celCaptureEnd;
extern uint16_t& g_celPutMode;   // kind-2 puts: 0 plain, 1 OR by plane, 2 OR one block
extern uint16_t& g_celMaskMode;  // 1: plain puts dissolve

extern uint8_t*& g_celListStart;
extern uint8_t*& g_celListEnd;
extern uint8_t*& g_celCursor;

void SelectCelBank(uint16_t bank);
uint32_t GetCelBankRange(uint16_t bank, uint8_t** start, uint8_t** end);
void ClearCelList();
uint32_t CaptureCel(int16_t x, int16_t y, uint16_t width, uint16_t height);
// Walks are bounded by the bank: a list without an end record, or a record
// that runs past the bank, ends there (result 1).
uint32_t FindCel(int32_t n, uint8_t** record, uint32_t* index);
uint32_t FindCelStrict(int32_t n, uint8_t** record, uint32_t* index);
uint32_t RestoreCel(int32_t n);
uint32_t PutCelAt(int32_t n, int16_t x, int16_t y);
uint32_t PutCelOffset(int32_t n);
void TruncateCelList(int32_t n);
uint32_t LoadCelRect(int32_t n);
uint32_t DrawAndCel(int32_t n);
uint32_t UnpackCel(int32_t n, uint8_t* destination, size_t capacity);
void SetCelPutMode(uint16_t mode);
void SetCelMaskMode(int32_t on);
