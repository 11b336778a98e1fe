// Files the way the game names them: "\" and "/" both separate, and every
// component matches case-insensitively what exists (an exact match first).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// The path as it exists on disk, or the normalised path when some
// component does not exist yet (its case kept as given).
std::string ResolvePath(std::string_view gamePath);

bool FileExists(std::string_view gamePath);

// One version of a file on disk: a file replaced or rewritten gets another
// stamp (its size or one of its times changes).
struct FileStamp {
  uint64_t device = 0, inode = 0, size = 0;
  int64_t modifiedNs = 0, changedNs = 0;
  bool operator==(const FileStamp&) const = default;
};
// The stamp of a path as ResolvePath gives it, or of an open file.
std::optional<FileStamp> StampOf(const std::string& resolvedPath);
std::optional<FileStamp> StampOf(std::FILE* open);
// ResolvePath into resolved and the stamp of what it names, in one stat
// where the path exists as written.
std::optional<FileStamp> ResolveWithStamp(std::string_view gamePath, std::string& resolved);

// ResolvePath made absolute against the current directory (for messages).
std::string FullPath(std::string_view gamePath);

// Unreadable: it exists but cannot be opened or read (no permission, a
// folder, a FIFO or a device, an I/O error).
enum class ReadResult : uint8_t { Ok, Missing, TooLarge, Unreadable };
// Every read opens without blocking and takes only a regular file: a FIFO
// or a device in its place could stall the open or never end.
// Reads the whole file into dst; a file larger than capacity is refused and
// nothing is copied. size receives the file's length; reason, when given,
// why it was missing or unreadable, as OpenForReading gives it, or "too large".
ReadResult ReadFileInto(std::string_view gamePath, uint8_t* dst,
                        size_t capacity, size_t& size, std::string* reason = nullptr);
// Reads at most capacity bytes from the start of the file; size receives
// how many it gave.
ReadResult ReadFileStart(std::string_view gamePath, uint8_t* dst,
                         size_t capacity, size_t& size);
std::optional<std::vector<uint8_t>> ReadFile(std::string_view gamePath);
// The file at a path as ResolvePath gives it, open to read ("rb"); null
// when it cannot be, with Missing or Unreadable in result and the reason
// for a message in reason ("missing", "unreadable: Is a directory").
std::FILE* OpenForReading(const std::string& resolvedPath, ReadResult* result = nullptr,
                          std::string* reason = nullptr);

// The call that opens the stream OpenForReading reads a file through, given
// the open descriptor; null (the default) calls fdopen(fd, "rb"). Tests put
// one whose reads fail in its place.
using StreamCall = std::FILE* (*)(int fd);
void SetStreamCall(StreamCall call);

// Atomic write: a temporary file in the same folder, flushed and synced,
// then renamed over the target. The temporary is flock()ed from its
// creation to the rename. On failure the old file is untouched, errno
// tells why and reason, when given, says it for a message: errno's text,
// or (errno EAGAIN) that every temporary it made was removed before it
// could be locked.
bool WriteFileAtomic(std::string_view gamePath, const void* data, size_t size, std::string* reason = nullptr);

// The call that locks the temporaries, with flock's parameters; null (the
// default) calls flock. Tests put a file system's way of locking in its place.
using LockCall = int (*)(int fd, int operation);
void SetLockCall(LockCall call);

// Told of every WriteFileAtomic that succeeded, on the writing thread: the
// path as ResolvePath gave it and the bytes. One observer; null removes it.
using WriteObserver = void (*)(void* context, const std::string& path, const void* data, size_t size);
void SetWriteObserver(WriteObserver observer, void* context);

// Removes what WriteFileAtomic leaves behind when the process dies in a
// write: regular files "." + target + "." + six letters or digits in folder,
// for the targets that `ours` accepts, that no writer holds locked (another
// copy of the game may be writing one). Nothing else is touched.
void RemoveWriteTemporaries(std::string_view folder, bool (*ours)(std::string_view target));

// True when the folder exists afterwards; else errno tells why (ENOTDIR
// for a file of that name, ELOOP for a link in a loop).
bool MakeDirectory(std::string_view gamePath);

// The folder of the running executable, with a trailing '/'.
std::string ExecutableDir();

// True when path lies on an iso9660 or udf mount (a CD-ROM).
bool IsOnOpticalMount(std::string_view path, std::string_view mountsText);
bool IsOnOpticalMount(std::string_view path);
// Mount points of iso9660 and udf file systems, from /proc/self/mounts text.
std::vector<std::string> OpticalMounts(std::string_view mountsText);
std::vector<std::string> OpticalMounts();

}  // namespace plat
