#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <new>
#include <sstream>

#include "platform/big5.h"

namespace plat {
namespace {

// Case folding for names: ASCII letters only, never the trail byte of a
// Big5 pair (trail bytes can look like letters).
std::string FoldName(std::string_view s) {
  std::string out(s);
  for (size_t i = 0; i < out.size(); ++i) {
    auto b = static_cast<uint8_t>(out[i]);
    if (IsBig5Lead(b)) {
      ++i;
    } else if (b >= 'A' && b <= 'Z') {
      out[i] = static_cast<char>(b - 'A' + 'a');
    }
  }
  return out;
}

bool Exists(const std::string& p) {
  struct stat st{};
  return ::lstat(p.c_str(), &st) == 0;
}

std::string Join(const std::string& dir, std::string_view name) {
  if (dir.empty()) return std::string(name);
  if (dir.back() == '/') return dir + std::string(name);
  return dir + "/" + std::string(name);
}

// The entry of dir whose name matches name case-insensitively.
bool FindFolded(const std::string& dir, std::string_view name, std::string& found) {
  DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
  if (!d) return false;
  std::string want = FoldName(name);
  bool ok = false;
  while (dirent* e = ::readdir(d)) {
    if (FoldName(e->d_name) == want) {
      found = e->d_name;
      ok = true;
      break;
    }
  }
  ::closedir(d);
  return ok;
}

std::string Unescape(std::string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 3 < s.size()) {
      int v = 0;
      bool octal = true;
      for (int k = 1; k <= 3; ++k) {
        if (s[i + k] < '0' || s[i + k] > '7') {
          octal = false;
          break;
        }
        v = v * 8 + (s[i + k] - '0');
      }
      if (octal) {
        out += static_cast<char>(v);
        i += 3;
        continue;
      }
    }
    out += s[i];
  }
  return out;
}

struct Mount {
  std::string point, type;
};

std::vector<Mount> ParseMounts(std::string_view text) {
  std::vector<Mount> out;
  std::istringstream in{std::string(text)};
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream f(line);
    std::string dev, point, type;
    if (f >> dev >> point >> type) out.push_back({Unescape(point), type});
  }
  return out;
}

std::string ReadMounts() {
  std::ifstream f("/proc/self/mounts");
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

bool IsOptical(const std::string& type) { return type == "iso9660" || type == "udf"; }

}  // namespace

namespace {
// With checked false, the path normalised alone: what the resolution gives
// whenever the whole path exists as written.
std::string Resolve(std::string_view gamePath, bool checked) {
  std::string p(gamePath);
  for (char& c : p)
    if (c == '\\') c = '/';
  std::string cur = (!p.empty() && p[0] == '/') ? "/" : "";
  size_t i = 0;
  bool missing = !checked;
  while (i <= p.size()) {
    size_t j = p.find('/', i);
    if (j == std::string::npos) j = p.size();
    std::string_view comp(p.data() + i, j - i);
    i = j + 1;
    if (comp.empty()) {
      if (j == p.size()) break;
      continue;
    }
    if (missing || comp == "." || comp == "..") {
      cur = Join(cur, comp);
      continue;
    }
    std::string exact = Join(cur, comp);
    std::string found;
    if (Exists(exact)) {
      cur = exact;
    } else if (FindFolded(cur, comp, found)) {
      cur = Join(cur, found);
    } else {
      cur = exact;
      missing = true;
    }
  }
  if (!p.empty() && p.back() == '/' && (cur.empty() || cur.back() != '/')) cur += '/';
  return cur;
}
}  // namespace

// A path that exists as written needs one stat, not one a component.
std::string ResolvePath(std::string_view gamePath) {
  std::string plain = Resolve(gamePath, false);
  struct stat st{};
  if (::stat(plain.c_str(), &st) == 0) return plain;
  return Resolve(gamePath, true);
}

bool FileExists(std::string_view gamePath) {
  struct stat st{};
  return ::stat(ResolvePath(gamePath).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

namespace {
FileStamp StampFrom(const struct stat& st) {
  FileStamp s;
  s.device = static_cast<uint64_t>(st.st_dev);
  s.inode = static_cast<uint64_t>(st.st_ino);
  s.size = static_cast<uint64_t>(st.st_size);
  s.modifiedNs = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  s.changedNs = static_cast<int64_t>(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
  return s;
}
}  // namespace

std::optional<FileStamp> StampOf(const std::string& resolvedPath) {
  struct stat st{};
  if (::stat(resolvedPath.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return StampFrom(st);
}

std::optional<FileStamp> ResolveWithStamp(std::string_view gamePath, std::string& resolved) {
  resolved = Resolve(gamePath, false);
  struct stat st{};
  if (::stat(resolved.c_str(), &st) != 0) {
    resolved = Resolve(gamePath, true);
    return StampOf(resolved);
  }
  if (!S_ISREG(st.st_mode)) return std::nullopt;
  return StampFrom(st);
}

std::optional<FileStamp> StampOf(std::FILE* open) {
  struct stat st{};
  if (!open || ::fstat(fileno(open), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return StampFrom(st);
}

namespace {

// A descriptor of the regular file at path, or -1 with result and reason;
// length receives the file's length as it was opened.
int OpenRegular(const std::string& path, ReadResult& result, std::string& reason, size_t* length = nullptr) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) {
    const bool missing = errno == ENOENT || errno == ENOTDIR;
    result = missing ? ReadResult::Missing : ReadResult::Unreadable;
    reason = missing ? "missing" : std::string("unreadable: ") + std::strerror(errno);
    return -1;
  }
  struct stat st{};
  const bool stated = ::fstat(fd, &st) == 0;
  if (!stated || !S_ISREG(st.st_mode)) {
    const char* why = !stated ? std::strerror(errno)
                      : S_ISDIR(st.st_mode) ? std::strerror(EISDIR)
                                            : "not a regular file";
    ::close(fd);
    result = ReadResult::Unreadable;
    reason = std::string("unreadable: ") + why;
    return -1;
  }
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  if (length) *length = static_cast<size_t>(st.st_size);
  result = ReadResult::Ok;
  return fd;
}

// Reads up to want bytes and closes fd; size receives how many it gave (0
// on a read error, with errno the read's). A file that got shorter
// meanwhile gives what it still holds.
ReadResult ReadAndClose(int fd, uint8_t* dst, size_t want, size_t& size) {
  size_t got = 0;
  bool ok = true;
  while (got < want) {
    ssize_t n = ::read(fd, dst + got, want - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ok = false;
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  const int why = errno;  // the read's, for the message
  ::close(fd);
  errno = why;
  size = ok ? got : 0;
  return ok ? ReadResult::Ok : ReadResult::Unreadable;
}

}  // namespace

namespace {
StreamCall g_stream = nullptr;
}  // namespace

void SetStreamCall(StreamCall call) { g_stream = call; }

std::FILE* OpenForReading(const std::string& resolvedPath, ReadResult* result, std::string* reason) {
  ReadResult r;
  std::string why;
  int fd = OpenRegular(resolvedPath, r, why);
  std::FILE* f = fd < 0 ? nullptr : g_stream ? g_stream(fd) : ::fdopen(fd, "rb");
  if (fd >= 0 && !f) {
    why = std::string("unreadable: ") + std::strerror(errno);
    r = ReadResult::Unreadable;
    ::close(fd);
  }
  if (result) *result = r;
  if (reason) *reason = f ? std::string() : why;
  return f;
}

ReadResult ReadFileInto(std::string_view gamePath, uint8_t* dst, size_t capacity, size_t& size,
                        std::string* reason) {
  size = 0;
  ReadResult r;
  std::string why;
  int fd = OpenRegular(ResolvePath(gamePath), r, why, &size);
  if (fd < 0) {
    if (reason) *reason = why;
    return r;
  }
  if (size > capacity) {
    ::close(fd);
    if (reason) *reason = "too large";
    return ReadResult::TooLarge;
  }
  r = ReadAndClose(fd, dst, size, size);
  if (r != ReadResult::Ok && reason) *reason = std::string("unreadable: ") + std::strerror(errno);
  return r;
}

ReadResult ReadFileStart(std::string_view gamePath, uint8_t* dst, size_t capacity, size_t& size) {
  size = 0;
  ReadResult r;
  std::string why;
  int fd = OpenRegular(ResolvePath(gamePath), r, why);
  if (fd < 0) return r;
  return ReadAndClose(fd, dst, capacity, size);
}

std::optional<std::vector<uint8_t>> ReadFile(std::string_view gamePath) {
  ReadResult r;
  std::string why;
  size_t length = 0;
  int fd = OpenRegular(ResolvePath(gamePath), r, why, &length);
  if (fd < 0) return std::nullopt;
  // The length the file had when opened, no more: one that grows as it is
  // read never ends the read.
  std::vector<uint8_t> bytes;
  try {
    bytes.resize(length);
  } catch (const std::bad_alloc&) {
    ::close(fd);
    return std::nullopt;
  }
  size_t got = 0;
  if (ReadAndClose(fd, bytes.data(), bytes.size(), got) != ReadResult::Ok) return std::nullopt;
  bytes.resize(got);
  return bytes;
}

namespace {
WriteObserver g_writeObserver = nullptr;
void* g_writeContext = nullptr;
}  // namespace

void SetWriteObserver(WriteObserver observer, void* context) {
  g_writeObserver = observer;
  g_writeContext = context;
}

namespace {

LockCall g_lock = nullptr;

int Lock(int fd, int operation) { return g_lock ? g_lock(fd, operation) : ::flock(fd, operation); }

// What flock says on a file system that keeps no such locks, or that
// carries them on byte-range locks and refuses this descriptor (NFS wants
// an exclusive lock's descriptor open for writing).
bool LocksUnsupported(int error) {
  return error == ENOLCK || error == EOPNOTSUPP || error == EINVAL || error == EBADF;
}

constexpr int kTemporaryTries = 8;

// A new temporary from the template, locked for as long as fd stays open:
// the start's sweep of another copy of the game removes only temporaries it
// can lock. One that a sweep unlinked between the creation and the lock is
// made again.
int MakeLockedTemporary(const std::string& tmpl, std::vector<char>& name) {
  for (int attempt = 0; attempt < kTemporaryTries; ++attempt) {
    name.assign(tmpl.begin(), tmpl.end());
    name.push_back('\0');
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return -1;
    int locked;
    while ((locked = Lock(fd, LOCK_EX)) != 0 && errno == EINTR) {
    }
    // A file system without locks: written as before, unguarded.
    if (locked != 0 && !LocksUnsupported(errno)) {
      const int why = errno;
      ::unlink(name.data());
      ::close(fd);
      errno = why;
      return -1;
    }
    struct stat st{};
    if (::fstat(fd, &st) == 0 && st.st_nlink > 0) return fd;
    ::close(fd);
  }
  errno = EAGAIN;
  return -1;
}

}  // namespace

void SetLockCall(LockCall call) { g_lock = call; }

bool WriteFileAtomic(std::string_view gamePath, const void* data, size_t size, std::string* reason) {
  std::string target = ResolvePath(gamePath);
  size_t slash = target.rfind('/');
  std::string dir = slash == std::string::npos ? "." : target.substr(0, slash + 1);
  std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
  std::vector<char> buf;
  int fd = MakeLockedTemporary(Join(dir, "." + name + ".XXXXXX"), buf);
  if (fd < 0) {
    if (reason) {
      *reason = errno == EAGAIN ? "each of its " + std::to_string(kTemporaryTries) +
                                      " temporary files was removed by another copy's start before it was locked"
                                : std::strerror(errno);
    }
    return false;
  }
  const auto* p = static_cast<const uint8_t*>(data);
  size_t done = 0;
  bool ok = true;
  while (done < size) {
    ssize_t n = ::write(fd, p + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) { ok = false; break; }
    done += static_cast<size_t>(n);
  }
  ok = ok && ::fchmod(fd, 0644) == 0 && ::fsync(fd) == 0;
  // Renamed while still locked: closing first would let a sweep take it.
  if (ok) ok = ::rename(buf.data(), target.c_str()) == 0;
  if (!ok) {
    int why = errno;
    ::unlink(buf.data());
    ::close(fd);
    errno = why;
    if (reason) *reason = std::strerror(why);
    return false;
  }
  ::close(fd);
  int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  if (g_writeObserver) g_writeObserver(g_writeContext, target, data, size);
  return true;
}

namespace {

// Removes the temporary at path when no writer holds it: a regular file
// (never a link followed) that can be locked at once. Unlinked under the
// lock, which its writer needs before it may rename it. Opened for writing,
// as a lock carried on byte-range locks needs; one this user may not write
// (another user's) is not ours to remove.
void RemoveUnheldTemporary(const std::string& path) {
  struct stat named{};
  if (::lstat(path.c_str(), &named) != 0 || !S_ISREG(named.st_mode)) return;
  const int fd = ::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return;
  struct stat opened{};
  const bool same = ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_dev == named.st_dev &&
                    opened.st_ino == named.st_ino;
  // Only a held lock keeps the file; a file system without locks has the
  // sweep as before.
  if (same && (Lock(fd, LOCK_EX | LOCK_NB) == 0 || LocksUnsupported(errno))) {
    // Its writer may have renamed it before the lock came free.
    struct stat now{};
    if (::lstat(path.c_str(), &now) == 0 && now.st_dev == opened.st_dev && now.st_ino == opened.st_ino)
      ::unlink(path.c_str());
  }
  ::close(fd);
}

}  // namespace

void RemoveWriteTemporaries(std::string_view folder, bool (*ours)(std::string_view target)) {
  const std::string dir = ResolvePath(folder);
  DIR* d = ::opendir(dir.c_str());
  if (!d) return;
  constexpr size_t kSuffix = 7;  // "." and mkstemp's six characters
  while (const dirent* e = ::readdir(d)) {
    const std::string_view name = e->d_name;
    if (name.size() < 2 + kSuffix || name[0] != '.' || name[name.size() - kSuffix] != '.') continue;
    bool tail = true;
    for (size_t i = name.size() - kSuffix + 1; i < name.size(); ++i) {
      const char c = name[i];
      tail = tail && ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'));
    }
    if (!tail || !ours(name.substr(1, name.size() - 1 - kSuffix))) continue;
    RemoveUnheldTemporary(Join(dir, std::string(name)));
  }
  ::closedir(d);
}

std::string FullPath(std::string_view gamePath) {
  std::string p = ResolvePath(gamePath);
  if (!p.empty() && p[0] == '/') return p;
  char cwd[PATH_MAX + 1];
  if (!::getcwd(cwd, sizeof cwd)) return p;
  std::string dir = cwd;
  if (p.rfind("./", 0) == 0) p.erase(0, 2);
  return dir + (dir.back() == '/' ? "" : "/") + p;
}

bool MakeDirectory(std::string_view gamePath) {
  std::string p = ResolvePath(gamePath);
  if (::mkdir(p.c_str(), 0755) == 0) return true;
  const int why = errno;
  struct stat st{};
  if (::stat(p.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return true;
    errno = ENOTDIR;
    return false;
  }
  // mkdir's reason, not the stat's; but a name that exists and cannot be
  // followed (a link in a loop or to nothing) is told by the stat.
  if (why != EEXIST) errno = why;
  return false;
}

std::string ExecutableDir() {
  char buf[PATH_MAX + 1];
  ssize_t n = ::readlink("/proc/self/exe", buf, PATH_MAX);
  if (n <= 0) return "./";
  std::string p(buf, static_cast<size_t>(n));
  size_t slash = p.rfind('/');
  return slash == std::string::npos ? "./" : p.substr(0, slash + 1);
}

bool IsOnOpticalMount(std::string_view path, std::string_view mountsText) {
  std::string p(path);
  char real[PATH_MAX + 1];
  if (::realpath(p.c_str(), real)) p = real;
  const std::vector<Mount> mounts = ParseMounts(mountsText);
  const Mount* best = nullptr;
  for (const auto& m : mounts) {
    const std::string& mp = m.point;
    bool under = p == mp || mp == "/" ||
                 (p.size() > mp.size() && p.compare(0, mp.size(), mp) == 0 && p[mp.size()] == '/');
    // Later lines mount over earlier ones at the same point.
    if (under && (!best || mp.size() >= best->point.size())) best = &m;
  }
  return best && IsOptical(best->type);
}

bool IsOnOpticalMount(std::string_view path) { return IsOnOpticalMount(path, ReadMounts()); }

std::vector<std::string> OpticalMounts(std::string_view mountsText) {
  std::vector<std::string> out;
  for (const auto& m : ParseMounts(mountsText))
    if (IsOptical(m.type)) out.push_back(m.point);
  return out;
}

std::vector<std::string> OpticalMounts() { return OpticalMounts(ReadMounts()); }

}  // namespace plat
