/*
 * Decodes numbered PNG pictures out of one archive file and shares the results through a bounded
 * list guarded by a mutex. A DIBCLASS load first looks its key up in that list; on a miss it opens
 * the archive, seeks through the offset table and hands the stream to DecodePngStream, which
 * copies libpng's rows into an HIBMP in the asked order. The finished record goes to both the
 * holder and the list, and is freed when its last owner lets go. LoadWorkPicture wraps this for
 * working slot 0. CheckPictureArchive walks the same layout without decoding.
 */
#include "gfx/archive.h"

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <list>
#include <mutex>
#include <new>
#include <string>
#include <utility>

#include "base/report.h"
#include "base/run_home.h"
#include "gfx/blend_kernels.h"
#include "platform/big5.h"
#include "platform/files.h"
#include "platform/host.h"

namespace {

struct Run {
  std::unique_ptr<DIBCLASS> workPic[3];
};
RunHome<Run> g_run{RunLayer::kGfx};

}  // namespace

// A reference to the array inside g_run, not a second set of holders.
std::unique_ptr<DIBCLASS> (&g_workPic)[3] = g_run.workPic;

namespace {

// Builds the value low byte first, whatever the host's byte order: 36 01 00 00 (hex) gives 310.
// False on a short read or an error; the caller tells them apart with ferror.
bool ReadU32(FILE* f, uint32_t& out) {
  uint8_t b[4];
  if (std::fread(b, 1, 4, f) != 4) return false;
  out = b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<uint32_t>(b[3]) << 24);
  return true;
}

void Box(const char* caption, const char* text) {
  // The host's boxes carry the program's title; the caption leads the text.
  ReportError("%s\n%s", plat::Big5Literal(caption), plat::Big5Literal(text));
}

// Everything a decode allocates, kept outside the frame that calls setjmp
// so that a longjmp from libpng leaves it intact for the cleanup.
struct DecodeJob {
  uint32_t width = 0;
  uint32_t height = 0;
  png_bytep* rows = nullptr;
};

// Quiet handlers: a damaged stream is an ordinary refusal.
void PngError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
// Replaces libpng's default handler, which prints to stderr; decoding goes on after a warning.
void PngWarning(png_structp, png_const_charp) {}

bool ReadImage(png_structp png, png_infop info, DecodeJob* job) {
  // A libpng error in any call below comes back here with a nonzero value. Rows allocated by then
  // stay reachable through job, and the caller frees them.
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_info(png, info);
  png_uint_32 w = 0, h = 0;
  int depth = 0, colour = 0, interlace = 0;
  png_get_IHDR(png, info, &w, &h, &depth, &colour, &interlace, nullptr, nullptr);
  // Lets through 8 bits x 3 channels. No transforms are requested, so palette, gray, alpha and
  // 16-bit pictures are refused rather than converted.
  if (depth * png_get_channels(png, info) != 24) return false;
  if (w == 0 || h == 0 || w > kMaxPictureSide || h > kMaxPictureSide) return false;
  // Has to come before png_read_update_info; png_read_image then runs every interlace pass over
  // the same rows.
  if (interlace != PNG_INTERLACE_NONE) png_set_interlace_handling(png);
  png_read_update_info(png, info);
  size_t rowBytes = png_get_rowbytes(png, info);
  if (rowBytes != static_cast<size_t>(w) * 3) return false;
  // Zeroed, so that FreeRows can walk the whole array after a row allocation fails halfway: the
  // unset entries are null, which free accepts.
  job->rows = static_cast<png_bytep*>(std::calloc(h, sizeof(png_bytep)));
  if (!job->rows) return false;
  job->height = h;
  for (png_uint_32 y = 0; y < h; ++y) {
    job->rows[y] = static_cast<png_bytep>(std::malloc(rowBytes));
    if (!job->rows[y]) return false;
  }
  job->width = w;
  png_read_image(png, job->rows);
  // Reads on to the end of the stream, so an error after the last row also refuses the picture.
  png_read_end(png, nullptr);
  return true;
}

void FreeRows(DecodeJob& job) {
  if (!job.rows) return;
  for (uint32_t y = 0; y < job.height; ++y) std::free(job.rows[y]);
  std::free(job.rows);
  job.rows = nullptr;
}

// Writes little-endian fields into a block that must arrive zeroed: the bytes not set here keep
// the 0 from calloc. The height is stored positive for every row order.
void FillBitmapInfo(uint8_t* p, uint32_t w, uint32_t h) {
  auto put32 = [p](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[at + i] = static_cast<uint8_t>(v >> (8 * i));
  };
  put32(0, 44);
  put32(4, w);
  put32(8, h);
  p[12] = 1;   // planes
  p[14] = 24;  // bit count
}

// The kept pictures: one entry a picture, order and file version, the most
// recently used first.
struct KeptKey {
  plat::FileStamp file;
  int32_t n = 0;
  uint32_t order = 0;
  bool operator==(const KeptKey&) const = default;
};
struct Kept {
  KeptKey key;
  // Shared with the DIBCLASS holders: dropping an entry leaves a picture alive while a holder
  // still has it.
  std::shared_ptr<const HIBMP> bmp;
  size_t bytes = 0;
};
struct Keep {
  std::mutex lock;
  std::list<Kept> entries;
  // The sum of the entries' bytes; each change to the list adjusts it under the same lock.
  size_t bytes = 0;
};
Keep& TheKeep() {
  static Keep keep;
  return keep;
}

std::shared_ptr<const HIBMP> FindKept(const KeptKey& key) {
  Keep& k = TheKeep();
  std::lock_guard<std::mutex> hold(k.lock);
  for (auto it = k.entries.begin(); it != k.entries.end(); ++it) {
    if (!(it->key == key)) continue;
    // Moves the node itself, so the iterator stays valid for the return below.
    k.entries.splice(k.entries.begin(), k.entries, it);
    return it->bmp;
  }
  return nullptr;
}

// Puts a picture at the front, after removing entries it replaces and then the least recently used
// ones until it fits. A 640 x 480 picture counts 921600 bytes, so 72 of them fit in the 64 MiB.
void AddKept(const KeptKey& key, std::shared_ptr<const HIBMP> bmp) {
  const size_t bytes = PictureStride(bmp->width) * bmp->height;
  // Such a picture would make the loop below empty the list and still not fit.
  if (bytes > kKeptPictureBytes) return;
  Keep& k = TheKeep();
  std::lock_guard<std::mutex> hold(k.lock);
  // Older versions of the same picture are never asked for again.
  for (auto it = k.entries.begin(); it != k.entries.end();) {
    // The version is left out of the test, so an entry with the very same key goes too. Two
    // threads that decoded the same picture at once therefore leave one entry, not two.
    const bool stale = it->key.n == key.n && it->key.order == key.order &&
                       it->key.file.device == key.file.device && it->key.file.inode == key.file.inode;
    if (!stale) {
      ++it;
      continue;
    }
    k.bytes -= it->bytes;
    it = k.entries.erase(it);
  }
  while (!k.entries.empty() && k.bytes + bytes > kKeptPictureBytes) {
    k.bytes -= k.entries.back().bytes;
    k.entries.pop_back();
  }
  k.entries.push_front(Kept{key, std::move(bmp), bytes});
  k.bytes += bytes;
}

}  // namespace

size_t KeptPictureBytes() {
  Keep& k = TheKeep();
  std::lock_guard<std::mutex> hold(k.lock);
  return k.bytes;
}

// Drops the list's own references; pictures still held elsewhere stay valid.
void ForgetKeptPictures() {
  Keep& k = TheKeep();
  std::lock_guard<std::mutex> hold(k.lock);
  k.entries.clear();
  k.bytes = 0;
}

// Accepts a partly built record, since free ignores null members. The record came from new and its
// blocks from calloc, hence the two ways of freeing.
void FreeHibmp(HIBMP* bmp) {
  if (!bmp) return;
  std::free(const_cast<uint8_t*>(bmp->pixels));
  std::free(bmp->bitmapInfo);
  std::free(bmp->block40);
  delete bmp;
}

HIBMP* DecodePngStream(FILE* file, uint32_t order) {
  if (order > 3) return nullptr;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, PngError, PngWarning);
  if (!png) return nullptr;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return nullptr;
  }
  // Makes libpng itself refuse oversized headers, before any row is allocated.
  png_set_user_limits(png, kMaxPictureSide, kMaxPictureSide);
  png_init_io(png, file);
  DecodeJob job;
  bool ok = ReadImage(png, info, &job);
  png_destroy_read_struct(&png, &info, nullptr);
  if (!ok) {
    FreeRows(job);
    return nullptr;
  }

  HIBMP* bmp = new (std::nothrow) HIBMP;
  // Rows are padded to 4 bytes: width 5 takes 15 bytes of pixels and a stride of 16. The padding
  // stays 0 from calloc.
  const size_t stride = PictureStride(job.width);
  // Filled here, then read-only in the record.
  uint8_t* pixels = static_cast<uint8_t*>(std::calloc(job.height, stride));
  if (bmp) {
    bmp->width = job.width;
    bmp->height = job.height;
    bmp->block40 = static_cast<uint8_t*>(std::calloc(1, 40));
    bmp->bitmapInfo = static_cast<uint8_t*>(std::calloc(1, 44));
    bmp->pixels = pixels;
  }
  if (!bmp || !bmp->block40 || !bmp->bitmapInfo || !pixels) {
    // Once the record exists it owns pixels, so FreeHibmp frees them; without a record they must
    // be freed here.
    if (bmp) {
      FreeHibmp(bmp);
    } else {
      std::free(pixels);
    }
    FreeRows(job);
    return nullptr;
  }
  FillBitmapInfo(bmp->bitmapInfo, job.width, job.height);
  const bool bottomUp = order == 1 || order == 3;
  const bool swap = order >= 2;
  for (uint32_t y = 0; y < job.height; ++y) {
    const uint8_t* src = job.rows[y];
    // With height 3 and bottom row first, source row 0 lands in row 2 and source row 2 in row 0.
    uint8_t* dst = pixels + stride * (bottomUp ? job.height - 1 - y : y);
    if (!swap) {
      std::memcpy(dst, src, static_cast<size_t>(job.width) * 3);
      continue;
    }
    SwapRow(dst, src, job.width);
  }
  FreeRows(job);
  return bmp;
}

ArchiveCheck CheckPictureArchive(const char* path, std::string& reason) {
  const std::string resolved = plat::ResolvePath(path);
  plat::ReadResult opened;
  FILE* f = plat::OpenForReading(resolved, &opened, &reason);
  if (!f) return opened == plat::ReadResult::Missing ? ArchiveCheck::Missing : ArchiveCheck::Unreadable;
  const auto stamp = plat::StampOf(f);
  // Without a stamp the size counts as 0, and the table test below refuses the archive.
  const uint64_t size = stamp ? stamp->size : 0;
  char why[160] = "";
  uint32_t count = 0;
  ArchiveCheck result = ArchiveCheck::Invalid;
  if (!ReadU32(f, count)) {
    if (std::ferror(f)) {
      std::snprintf(why, sizeof why, "unreadable: %s", std::strerror(errno));
      result = ArchiveCheck::Unreadable;
    } else {
      std::snprintf(why, sizeof why, "invalid: %llu bytes, too short for the picture count",
                    static_cast<unsigned long long>(size));
    }
  } else if (count < kPicturesUsed) {
    std::snprintf(why, sizeof why, "invalid: it holds %u pictures; the game shows %u", count, kPicturesUsed);
  } else if (const uint64_t tableEnd = 4 + 4 * uint64_t{count}; tableEnd > size) {
    std::snprintf(why, sizeof why, "invalid: cut short: %llu bytes, the table of %u pictures needs %llu",
                  static_cast<unsigned long long>(size), count, static_cast<unsigned long long>(tableEnd));
  } else {
    result = ArchiveCheck::Ok;
    // The offsets follow the count directly, so plain successive reads walk the table with no
    // seek.
    for (uint32_t n = 0; n < count; ++n) {
      uint32_t offset = 0;
      if (!ReadU32(f, offset)) {
        std::snprintf(why, sizeof why, "unreadable: the table could not be read");
        result = ArchiveCheck::Unreadable;
        break;
      }
      // Each stream starts with the 8-byte PNG signature.
      if (const uint64_t start = tableEnd + offset; start + 8 > size) {
        std::snprintf(why, sizeof why, "invalid: cut short: picture %u starts at byte %llu of %llu", n,
                      static_cast<unsigned long long>(start), static_cast<unsigned long long>(size));
        result = ArchiveCheck::Invalid;
        break;
      }
    }
  }
  std::fclose(f);
  // On Ok this is the empty text, which clears whatever reason held before.
  reason = why;
  return result;
}

DIBCLASS::~DIBCLASS() {
  m_bmp.reset();
  m_status = 0;
}

bool DIBCLASS::GetPNGCHUNKtoHIBMP(const char* path, uint32_t order, int32_t n) {
  // A holder takes one picture in its life; load another through a new DIBCLASS.
  if (m_bmp) {
    Box("總共２次讀取ERROR", "檔案即將寫入");
    return false;
  }
  std::string resolved;
  // Only a successful decode is kept, so a refusal is met again each time.
  if (const auto stamp = plat::ResolveWithStamp(path, resolved)) {
    if ((m_bmp = FindKept({*stamp, n, order}))) return true;
  }
  FILE* f = plat::OpenForReading(resolved);
  if (!f) return false;
  uint32_t count = 0;
  if (!ReadU32(f, count)) {
    std::fclose(f);
    return false;
  }
  // The sign is tested first, because the cast would turn a negative n into a large number.
  if (n < 0 || static_cast<uint32_t>(n) >= count) {
    Box("指定 ERROR", "檔案數目超過");
    std::fclose(f);
    return false;
  }
  uint32_t offset = 0;
  const long tableEnd = 4 + 4 * static_cast<long>(count);
  // For picture 2 of 310 the entry is read at byte 12; an offset of 100 then puts the stream at
  // 1244 + 100 = 1344.
  bool ok = std::fseek(f, 4 + 4 * static_cast<long>(n), SEEK_SET) == 0 && ReadU32(f, offset) &&
            std::fseek(f, tableEnd + static_cast<long>(offset), SEEK_SET) == 0;
  if (ok) {
    // Stamped from the open file rather than reusing the earlier stamp, so that the key describes
    // the file these pixels were read from.
    const auto stamp = plat::StampOf(f);
    if (HIBMP* bmp = DecodePngStream(f, order)) {
      // The record needs FreeHibmp; a plain delete would leak its three blocks.
      m_bmp = std::shared_ptr<const HIBMP>(bmp, [](const HIBMP* b) { FreeHibmp(const_cast<HIBMP*>(b)); });
      if (stamp) AddKept({*stamp, n, order}, m_bmp);
    }
  }
  std::fclose(f);
  return m_bmp != nullptr;
}

// The returned record belongs to slot 0: use it before the next load or ReleaseWorkPicture, and
// don't free it. The order is 0, so callers get the top row first in R G B.
const HIBMP* LoadWorkPicture(const char* caller, int32_t n) {
  ReleaseWorkPicture();
  g_workPic[0].reset(new (std::nothrow) DIBCLASS);
  if (!g_workPic[0]) {
    ReportError("%s %s", caller, B5("DIBCLASS確保失敗"));
    return nullptr;
  }
  const char* failure = nullptr;
  const HIBMP* bmp = nullptr;
  if (!g_workPic[0]->GetPNGCHUNKtoHIBMP(kPictureArchive, 0, n)) {
    failure = "GetPNGCHUNKtoHIBMP失敗";
  } else if (!(bmp = g_workPic[0]->GetLPHIBMP())) {
    failure = "GetLPHIBMP失敗";
  }
  if (failure) {
    ReportError("%s %s", caller, plat::Big5Literal(failure));
    ReleaseWorkPicture();
  }
  return bmp;
}

void ReleaseWorkPicture() { g_workPic[0].reset(); }

// The holders go first, then the list's references, so pictures with no other owner are freed
// here.
void FreeWorkPictures() {
  for (std::unique_ptr<DIBCLASS>& p : g_workPic) p.reset();
  ForgetKeptPictures();
}
