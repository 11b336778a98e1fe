// The picture archive "./data/qv1.dat": a u32 count, a u32 offset a picture
// (counted from the end of that table), then the PNG streams back to back.
// A picture is decoded on demand into a HIBMP held by a DIBCLASS.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

constexpr const char* kPictureArchive = "./data/qv1.dat";
// Larger pictures are refused: nothing the game shows exceeds the screen.
constexpr uint32_t kMaxPictureSide = 4096;

struct HIBMP {
  uint32_t width = 0;
  uint32_t height = 0;
  const uint8_t* pixels = nullptr;  // height rows of Stride(width) bytes; shared once kept
  uint32_t reserved = 0;
  uint8_t* bitmapInfo = nullptr;  // 44 bytes, a BITMAPINFOHEADER
  uint8_t* block40 = nullptr;
};

// Row bytes of a decoded picture: 3 bytes a pixel, rounded up to 4.
inline size_t PictureStride(uint32_t width) {
  return (static_cast<size_t>(width) * 3 + 3) & ~static_cast<size_t>(3);
}

class DIBCLASS {
 public:
  DIBCLASS() = default;
  ~DIBCLASS();
  DIBCLASS(const DIBCLASS&) = delete;
  DIBCLASS& operator=(const DIBCLASS&) = delete;

  // Decodes picture n of the archive at path. order: 0 top row first R G B,
  // 1 bottom row first, 2 top row first B G R, 3 bottom row first B G R.
  // A picture decoded before from the same version of the file is shared,
  // so the pixels are read-only.
  bool GetPNGCHUNKtoHIBMP(const char* path, uint32_t order, int32_t n);
  const HIBMP* GetLPHIBMP() const { return m_bmp.get(); }
  // The same, held: the picture lives on while the holder keeps it.
  std::shared_ptr<const HIBMP> SharedHIBMP() const { return m_bmp; }

 private:
  std::shared_ptr<const HIBMP> m_bmp;
  uint32_t m_status = 0;
};

// The pictures the game shows are numbers 0 to 309.
constexpr uint32_t kPicturesUsed = 310;
enum class ArchiveCheck : uint8_t { Ok, Missing, Unreadable, Invalid };
// The start-up check of the archive at path: it opens, holds every picture
// the game shows, and its table and each picture's start lie inside the
// file. Otherwise reason says why (for stderr).
ArchiveCheck CheckPictureArchive(const char* path, std::string& reason);

// Decoded pictures are kept for later loads of the same picture, order and
// file version, least recently used out beyond this many pixel bytes.
constexpr size_t kKeptPictureBytes = size_t{64} << 20;
size_t KeptPictureBytes();
void ForgetKeptPictures();

// Decodes one PNG stream read from file (at its current position) in the
// given order. Null on any refusal; the file is left open for the caller.
HIBMP* DecodePngStream(FILE* file, uint32_t order);
void FreeHibmp(HIBMP* bmp);

// The three holders of the one-shot drawing routines: a blit's picture or a
// cross-fade's first, a cross-fade's second, the daughter over the landscape.
extern std::unique_ptr<DIBCLASS> (&g_workPic)[3];

// Loads picture n into g_workPic slot 0 (deleting what was there) and
// returns its record; on failure reports "<caller> ..." and clears the slot.
const HIBMP* LoadWorkPicture(const char* caller, int32_t n);
// Deletes the holder in slot 0.
void ReleaseWorkPicture();
// The three working picture holders of the blits and cross-fades.
void FreeWorkPictures();
