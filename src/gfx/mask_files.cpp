// Reading the ".maa" masks and the tile mask.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <list>
#include <mutex>
#include <new>
#include <string>

#include "base/data_files.h"
#include "base/report.h"
#include "gfx/cross_fades.h"
#include "gfx/girl_picture.h"
#include "platform/files.h"

namespace {

// Up to size bytes into block, then closes f; false when the file fails to
// read, with the reason on stderr. A short file leaves the rest as it was.
bool ReadMaskBytes(const char* path, FILE* f, uint8_t* block, size_t size) {
  size_t got = 0;
  int why = 0;
  while (got < size) {
    errno = 0;
    const size_t n = std::fread(block + got, 1, size - got, f);
    // Saved at once, since the later calls may change errno before the message is built.
    why = errno;
    if (n == 0) break;
    got += n;
  }
  const bool read = !std::ferror(f);
  std::fclose(f);
  if (!read) ReportReadFailure(path, (std::string("unreadable: ") + std::strerror(why ? why : EIO)).c_str());
  return read;
}

// The mask file at resolved open to read, or null with the reason on stderr.
FILE* OpenMask(const char* path, const std::string& resolved) {
  std::string why;
  FILE* f = plat::OpenForReading(resolved, nullptr, &why);
  if (!f) ReportReadFailure(path, why.c_str());
  return f;
}

}  // namespace

// A short file still succeeds, with zeros after its last byte. A failed read clears the block
// again, so the caller never sees half a mask.
bool ReadMaskFile(const char* path, uint8_t* block, size_t size) {
  std::memset(block, 0, size);
  FILE* f = OpenMask(path, plat::ResolvePath(path));
  if (!f) return false;
  if (ReadMaskBytes(path, f, block, size)) return true;
  std::memset(block, 0, size);
  return false;
}

namespace {

// One cached mask, found by resolved path, stamp, width and height together. The list runs from
// most to least recently used, and g_maskLock guards it along with g_keptBytes, the sum of its
// bytes fields.
struct KeptMaskEntry {
  std::string path;
  plat::FileStamp stamp;
  uint32_t width = 0, height = 0;
  std::shared_ptr<const KeptMask> mask;
  size_t bytes = 0;
};
size_t g_keptBytes = 0;
std::mutex g_maskLock;
std::list<KeptMaskEntry> g_kept;

}  // namespace

size_t KeptMaskBytes() {
  std::lock_guard<std::mutex> hold(g_maskLock);
  return g_keptBytes;
}

// Looks in the cache first and reads the file on a miss. The lock is not held during the read, so
// two threads may load the same mask at once; the later one replaces the earlier entry. out stays
// null unless Ok is returned.
MaskRead KeepMaskFile(const char* path, uint32_t width, uint32_t height, std::shared_ptr<const KeptMask>& out) {
  out.reset();
  std::string resolved;
  const auto stamp = plat::ResolveWithStamp(path, resolved);
  if (stamp) {
    std::lock_guard<std::mutex> hold(g_maskLock);
    for (auto it = g_kept.begin(); it != g_kept.end(); ++it) {
      if (it->path != resolved || !(it->stamp == *stamp) || it->width != width || it->height != height) continue;
      // Moves the hit to the front, so eviction from the back takes the least recently used mask.
      g_kept.splice(g_kept.begin(), g_kept, it);
      out = it->mask;
      return MaskRead::Ok;
    }
  }
  auto mask = std::make_shared<KeptMask>();
  const size_t size = size_t{width} * height;
  std::vector<uint8_t> file;
  try {
    file.resize(size);
    mask->rows.resize(size);
    mask->rows3.resize(3 * size);
    mask->weights3.resize(3 * size);
  } catch (const std::bad_alloc&) {
    return MaskRead::NoMemory;
  }
  FILE* f = OpenMask(path, resolved);
  if (!f) return MaskRead::NoFile;
  // Stamped from the open file, not from the path looked up earlier, so the entry describes the
  // file whose bytes are read here.
  const auto read = plat::StampOf(f);
  if (!ReadMaskBytes(path, f, file.data(), size)) return MaskRead::NoFile;
  // The file holds its bottom row first and rows holds the top row first: at height 3, file row 2
  // becomes row 0.
  mask->width = width;
  for (uint32_t y = 0; y < height; ++y)
    std::memcpy(mask->rows.data() + size_t{y} * width, file.data() + size_t{height - 1 - y} * width, width);
  // Each mask byte is repeated for the three colour bytes of its pixel, so pixel 2 fills bytes 6,
  // 7 and 8 of rows3 and weights3.
  for (size_t i = 0; i < size; ++i) {
    const uint8_t m = mask->rows[i], k = static_cast<uint8_t>(MaskWeight(m));
    for (int c = 0; c < 3; ++c) {
      mask->rows3[3 * i + c] = m;
      mask->weights3[3 * i + c] = k;
    }
  }
  out = mask;
  // One byte per pixel in rows and three each in rows3 and weights3. A mask over the whole limit
  // is still handed out but not cached.
  const size_t bytes = 7 * size;
  if (read && bytes <= kKeptMaskBytes) {
    std::lock_guard<std::mutex> hold(g_maskLock);
    // Drops entries of the same file and size, whatever their stamp, so a changed file leaves no
    // stale copy counted.
    for (auto it = g_kept.begin(); it != g_kept.end();) {
      if (it->path == resolved && it->width == width && it->height == height) {
        g_keptBytes -= it->bytes;
        it = g_kept.erase(it);
      } else {
        ++it;
      }
    }
    // Evicting only drops the cache's share; callers that still hold the mask keep it alive.
    while (!g_kept.empty() && g_keptBytes + bytes > kKeptMaskBytes) {
      g_keptBytes -= g_kept.back().bytes;
      g_kept.pop_back();
    }
    g_kept.push_front({resolved, *read, width, height, out, bytes});
    g_keptBytes += bytes;
  }
  return MaskRead::Ok;
}

void GirlMaskPath(char* out, size_t size, uint32_t stage, uint32_t dress) {
  // Stage counts from 1 but the name from 0: stage 1 with dress 2 gives "./data/mk10_02.maa".
  std::snprintf(out, size, "./data/mk1%u_0%u.maa", (stage - 1) % 10, dress % 10);
}

std::unique_ptr<TileMask> LoadTileMask(const char* memoryMessage, const char* fileMessage) {
  std::unique_ptr<TileMask> mask(new (std::nothrow) TileMask);
  if (!mask) {
    ReportError("%s", memoryMessage);
    return nullptr;
  }
  if (!ReadMaskFile("./data/tmask.maa", mask->bytes, kTileMaskBytes)) {
    ReportError("%s", fileMessage);
    return nullptr;
  }
  return mask;
}
