#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/files.h"
#include "support/headless_env.h"

namespace {

void Touch(const std::string& p, const std::string& text = "x") { std::ofstream(p) << text; }

TEST(FileResolver, MatchesEachComponentIgnoringCase) {
  std::string root = qvtest::MakeTempDir("resolve");
  ::mkdir((root + "Data").c_str(), 0755);
  Touch(root + "Data/Window1.com");
  Touch(root + "Data/exact.txt");
  Touch(root + "Data/EXACT.TXT");
  struct Case {
    std::string game, want;
  } cases[] = {
      {root + "data\\window1.COM", root + "Data/Window1.com"},
      {root + "DATA/WINDOW1.COM", root + "Data/Window1.com"},
      {root + "Data/exact.txt", root + "Data/exact.txt"},      // exact match first
      {root + "Data/EXACT.TXT", root + "Data/EXACT.TXT"},
      {root + "data/missing/x.bin", root + "Data/missing/x.bin"},  // rest kept as given
      {root + "Data//exact.txt", root + "Data/exact.txt"},
      {root + "Data/./Window1.com", root + "Data/./Window1.com"},
      {root + "Data/../Data/exact.txt", root + "Data/../Data/exact.txt"},
      {root + "Data\\", root + "Data/"},
      {root + "Data/Window1.com/", root + "Data/Window1.com/"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(plat::ResolvePath(c.game), c.want) << c.game;
    // The stamp with it: of the file named, none for a folder or nothing.
    std::string resolved;
    const auto stamp = plat::ResolveWithStamp(c.game, resolved);
    EXPECT_EQ(resolved, c.want) << c.game;
    EXPECT_EQ(stamp, plat::StampOf(c.want)) << c.game;
  }
}

TEST(FileResolver, ReadsIntoCapacityOrRefuses) {
  std::string root = qvtest::MakeTempDir("read");
  Touch(root + "five", "12345");
  Touch(root + "empty", "");
  uint8_t buf[5] = {9, 9, 9, 9, 9};
  size_t size = 0;
  EXPECT_EQ(plat::ReadFileInto(root + "FIVE", buf, 5, size), plat::ReadResult::Ok);
  EXPECT_EQ(size, 5u);
  uint8_t small[4] = {7, 7, 7, 7};
  EXPECT_EQ(plat::ReadFileInto(root + "five", small, 4, size), plat::ReadResult::TooLarge);
  EXPECT_EQ(small[0], 7);  // nothing copied
  EXPECT_EQ(plat::ReadFileInto(root + "empty", small, 4, size), plat::ReadResult::Ok);
  EXPECT_EQ(size, 0u);
  EXPECT_EQ(plat::ReadFileInto(root + "none", small, 4, size), plat::ReadResult::Missing);
  EXPECT_EQ(plat::ReadFileInto(root + "none/five", small, 4, size), plat::ReadResult::Missing);
  // There but not a file that can be read: told apart from a missing one.
  std::filesystem::create_directory(root + "folder");
  EXPECT_EQ(plat::ReadFileInto(root + "folder", small, 4, size), plat::ReadResult::Unreadable);
  EXPECT_EQ(plat::ReadFileInto(root + "five/x", small, 4, size), plat::ReadResult::Missing);
  // The start of a file reads no further than asked.
  uint8_t two[3] = {7, 7, 7};
  EXPECT_EQ(plat::ReadFileStart(root + "five", two, 2, size), plat::ReadResult::Ok);
  EXPECT_EQ(size, 2u);
  EXPECT_EQ(two[1], '2');
  EXPECT_EQ(two[2], 7);
  EXPECT_EQ(plat::ReadFileStart(root + "empty", two, 2, size), plat::ReadResult::Ok);
  EXPECT_EQ(size, 0u);
}

// Reads each kind of entry in root through every reader; the number of
// readers that gave the wrong answer, each named on stderr.
int ReadEachKind(const std::string& root) {
  struct Case {
    const char* name;
    plat::ReadResult result;
    const char* reason;
  } cases[] = {
      {"five", plat::ReadResult::Ok, ""},
      {"none", plat::ReadResult::Missing, "missing"},
      {"folder", plat::ReadResult::Unreadable, "unreadable: Is a directory"},
      {"fifo", plat::ReadResult::Unreadable, "unreadable: not a regular file"},
      {"zero", plat::ReadResult::Unreadable, "unreadable: not a regular file"},
  };
  int wrong = 0;
  auto check = [&](const char* name, const char* reader, bool ok) {
    if (!ok) std::fprintf(stderr, "%s: %s\n", name, reader);
    wrong += !ok;
  };
  for (const Case& c : cases) {
    const std::string path = root + c.name;
    const bool good = c.result == plat::ReadResult::Ok;
    uint8_t buf[8] = {};
    size_t size = 99;
    check(c.name, "into", plat::ReadFileInto(path, buf, sizeof buf, size) == c.result && size == (good ? 5u : 0u));
    check(c.name, "start", plat::ReadFileStart(path, buf, 2, size) == c.result && size == (good ? 2u : 0u));
    check(c.name, "whole", plat::ReadFile(path).has_value() == good);
    plat::ReadResult opened = plat::ReadResult::Ok;
    std::string reason = "?";
    std::FILE* f = plat::OpenForReading(path, &opened, &reason);
    check(c.name, "open", (f != nullptr) == good && opened == c.result && reason == c.reason);
    if (f) std::fclose(f);
  }
  std::fprintf(stderr, "done\n");
  return wrong;
}

// Only a regular file is read, and none is waited for: a FIFO with no
// writer, a device or a folder in its place is refused at once, with its
// reason. The child's alarm ends an open that waits.
TEST(FileResolver, AnythingButARegularFileIsRefusedAtOnce) {
  namespace fs = std::filesystem;
  const std::string root = qvtest::MakeTempDir("kinds");
  Touch(root + "five", "12345");
  fs::create_directory(root + "folder");
  ASSERT_EQ(::mkfifo((root + "fifo").c_str(), 0644), 0);
  fs::create_symlink("/dev/zero", root + "zero");
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        ::alarm(5);
        std::_Exit(ReadEachKind(root));
      },
      testing::ExitedWithCode(0), "^done\n$");
}

TEST(FileResolver, AtomicWriteReplacesOrKeepsTheOldFile) {
  std::string root = qvtest::MakeTempDir("atomic");
  std::string target = root + "save.bin";
  Touch(target, "old");
  ASSERT_TRUE(plat::WriteFileAtomic(target, "new!", 4));
  EXPECT_EQ(plat::ReadFile(target).value(), (std::vector<uint8_t>{'n', 'e', 'w', '!'}));
  // A folder that cannot take the temporary file: the write fails, the old
  // file stays as it was and no temporary is left behind.
  ::chmod(root.c_str(), 0555);
  bool wrote = plat::WriteFileAtomic(target, "other", 5);
  ::chmod(root.c_str(), 0755);
  if (::geteuid() != 0) {
    EXPECT_FALSE(wrote);
    EXPECT_EQ(plat::ReadFile(target).value().size(), 4u);
  }
  // Writing over a folder fails the rename: the folder is untouched.
  ::mkdir((root + "dir").c_str(), 0755);
  Touch(root + "dir/inside");
  EXPECT_FALSE(plat::WriteFileAtomic(root + "dir", "x", 1));
  EXPECT_TRUE(plat::FileExists(root + "dir/inside"));
  int leftovers = 0;
  for (const auto& e : std::filesystem::directory_iterator(root))
    if (e.path().filename().string()[0] == '.') ++leftovers;
  EXPECT_EQ(leftovers, 0);
}

bool AnyTarget(std::string_view) { return true; }

// A temporary another copy of the game is writing is locked by it: the
// sweep leaves it, through a lock of another process or of another open of
// the same file in this one. One whose writer is gone, or that was never
// locked, goes; a link is never followed, a folder never entered.
TEST(FileResolver, TheSweepRemovesOnlyTemporariesNoWriterHolds) {
  namespace fs = std::filesystem;
  const std::string root = qvtest::MakeTempDir("sweep");
  for (const char* n : {".unlocked.a1B2c3", ".own.Held01", ".other.Held02", ".gone.Dead01"}) Touch(root + n);
  Touch(root + "elsewhere");
  fs::create_symlink(root + "elsewhere", root + ".link.Link01");
  fs::create_directory(root + ".dir.Fold3r");
  // This process's own lock, on an open of its own.
  const int own = ::open((root + ".own.Held01").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(own, 0);
  ASSERT_EQ(::flock(own, LOCK_EX), 0);
  // A child that holds its lock until told, and one that locked and ended.
  int go[2], ready[2];
  ASSERT_EQ(::pipe(go), 0);
  ASSERT_EQ(::pipe(ready), 0);
  const auto lockIn = [&](const char* name, bool stay) {
    const pid_t pid = ::fork();
    if (pid == 0) {
      const int fd = ::open((root + name).c_str(), O_RDONLY);
      const char b = fd >= 0 && ::flock(fd, LOCK_EX) == 0 ? 1 : 0;
      if (!stay) ::_exit(b ? 0 : 1);
      [[maybe_unused]] ssize_t n = ::write(ready[1], &b, 1);
      char x;
      n = ::read(go[0], &x, 1);
      ::_exit(0);
    }
    return pid;
  };
  const pid_t holder = lockIn(".other.Held02", true);
  ASSERT_GT(holder, 0);
  char b = 0;
  ASSERT_EQ(::read(ready[0], &b, 1), 1);
  ASSERT_EQ(b, 1);
  int status = 0;
  const pid_t ended = lockIn(".gone.Dead01", false);
  ASSERT_EQ(::waitpid(ended, &status, 0), ended);
  ASSERT_EQ(status, 0);

  plat::RemoveWriteTemporaries(root, AnyTarget);
  std::vector<std::string> left;
  for (const auto& e : fs::directory_iterator(root)) left.push_back(e.path().filename().string());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{".dir.Fold3r", ".link.Link01", ".other.Held02", ".own.Held01",
                                            "elsewhere"}));

  // Once their writers let go, the next sweep takes them.
  ASSERT_EQ(::write(go[1], &b, 1), 1);
  ASSERT_EQ(::waitpid(holder, &status, 0), holder);
  ::close(own);
  plat::RemoveWriteTemporaries(root, AnyTarget);
  EXPECT_FALSE(fs::exists(root + ".other.Held02"));
  EXPECT_FALSE(fs::exists(root + ".own.Held01"));
  for (int fd : {go[0], go[1], ready[0], ready[1]}) ::close(fd);
}

// Stand-ins for flock. Where flock is carried on byte-range locks (NFS), an
// exclusive lock needs a descriptor open for writing.
int ByteRangeLock(int fd, int operation) {
  if ((operation & LOCK_EX) && (::fcntl(fd, F_GETFL) & O_ACCMODE) == O_RDONLY) {
    errno = EBADF;
    return -1;
  }
  return ::flock(fd, operation);
}
template <int kError>
int RefusedLock(int, int) {
  errno = kError;
  return -1;
}

struct LockStandIn {
  explicit LockStandIn(plat::LockCall call) { plat::SetLockCall(call); }
  ~LockStandIn() { plat::SetLockCall(nullptr); }
};

// On byte-range locks the sweep still tells a held temporary from one whose
// writer is gone. A file system that refuses the lock outright has the sweep
// as one without locks: every temporary goes, and a save writes unguarded.
TEST(FileResolver, TheSweepWhereLocksWorkDifferently) {
  namespace fs = std::filesystem;
  const struct {
    const char* name;
    plat::LockCall lock;
    std::vector<std::string> left;
  } cases[] = {
      {"byte-range", ByteRangeLock, {".held.Held01", "LOMB00.QZT"}},
      {"ENOLCK", RefusedLock<ENOLCK>, {"LOMB00.QZT"}},
      {"EOPNOTSUPP", RefusedLock<EOPNOTSUPP>, {"LOMB00.QZT"}},
      {"EINVAL", RefusedLock<EINVAL>, {"LOMB00.QZT"}},
      {"EBADF", RefusedLock<EBADF>, {"LOMB00.QZT"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string root = qvtest::MakeTempDir(c.name);
    Touch(root + ".dead.Dead01");
    Touch(root + ".held.Held01");
    const int held = ::open((root + ".held.Held01").c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    {
      const LockStandIn standIn(c.lock);
      EXPECT_TRUE(plat::WriteFileAtomic(root + "LOMB00.QZT", "save", 4)) << std::strerror(errno);
      plat::RemoveWriteTemporaries(root, AnyTarget);
    }
    ::close(held);
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(root)) left.push_back(e.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, c.left);
    EXPECT_EQ(plat::ReadFile(root + "LOMB00.QZT"), (std::vector<uint8_t>{'s', 'a', 'v', 'e'}));
  }
}

// The child sweeps as a user the modes bind: a temporary it may not open
// for writing is another user's and stays, though the folder would let it
// go; one it may write goes.
int SweepAsAnotherUser(const std::string& root) {
  if (::geteuid() == 0 && ::setuid(65534) != 0) return 100;
  plat::RemoveWriteTemporaries(root, AnyTarget);
  namespace fs = std::filesystem;
  return (fs::exists(root + ".theirs.Their1") ? 0 : 1) + (fs::exists(root + ".open.Open01") ? 2 : 0);
}

TEST(FileResolver, TheSweepLeavesATemporaryItMayNotWrite) {
  const std::string root = qvtest::MakeTempDir("theirs");
  Touch(root + ".theirs.Their1");
  Touch(root + ".open.Open01");
  ASSERT_EQ(::chmod((root + ".theirs.Their1").c_str(), 0444), 0);
  ASSERT_EQ(::chmod((root + ".open.Open01").c_str(), 0666), 0);
  ASSERT_EQ(::chmod(root.c_str(), 0777), 0);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::_Exit(SweepAsAnotherUser(root)), testing::ExitedWithCode(0), "");
}

// Saves while another copy's start sweeps the folder over and over: every
// save keeps its file, none is left half-made.
TEST(FileResolver, ASaveDuringASweepKeepsItsFile) {
  const std::string root = qvtest::MakeTempDir("racing");
  std::atomic<bool> done{false};
  std::thread sweeper([&] {
    while (!done.load()) plat::RemoveWriteTemporaries(root, AnyTarget);
  });
  int failed = 0;
  std::string why;
  for (int i = 0; i < 100; ++i) {
    const std::string bytes = "save " + std::to_string(i);
    if (!plat::WriteFileAtomic(root + "LOMB00.QZT", bytes.data(), bytes.size())) {
      ++failed;
      why = std::strerror(errno);
    }
  }
  done = true;
  sweeper.join();
  EXPECT_EQ(failed, 0) << why;
  const auto saved = plat::ReadFile(root + "LOMB00.QZT");
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(std::string(saved->begin(), saved->end()), "save 99");
}

TEST(FileResolver, OpticalMountsFromTheMountTable) {
  const char* mounts =
      "/dev/vda / ext4 rw 0 0\n"
      "/dev/sr0 /media/cd\\040rom iso9660 ro 0 0\n"
      "/dev/sr1 /media/dvd udf ro 0 0\n"
      "tmpfs /media/dvd/over tmpfs rw 0 0\n";
  EXPECT_EQ(plat::OpticalMounts(mounts), (std::vector<std::string>{"/media/cd rom", "/media/dvd"}));
  struct Case {
    const char* path;
    bool optical;
  } cases[] = {{"/media/cd rom/game", true}, {"/media/cd romx", false}, {"/media/dvd", true},
               {"/media/dvd/over/x", false}, {"/home/user", false}};
  for (const auto& c : cases) EXPECT_EQ(plat::IsOnOpticalMount(c.path, mounts), c.optical) << c.path;
}

}  // namespace
