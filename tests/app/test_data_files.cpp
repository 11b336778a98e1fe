/*
 * Feeds the word unpacker hand-made and packed streams, then reads and writes data files in fresh
 * temporary folders. UnpackWordsFrom gets its stream as arguments and returns a status, while
 * UnpackWords takes it from the globals g_celData and g_celDataSize and reports a broken one in a
 * message box. The file calls answer 0 for success and 1 for failure. The headless host records
 * the boxes, so tests that count them call ResetHeadless first. The cases that need a changed user
 * or lock call run in a child process or put the call back afterwards.
 */
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/app_globals.h"
#include "base/data_files.h"
#include "platform/files.h"
#include "sampledata.h"
#include "support/headless_env.h"

namespace {

// Each value becomes two bytes, low byte first: 0x0201, 0x0403 gives 1, 2, 3, 4, which the
// odd-distance case below depends on.
std::vector<uint8_t> Words(std::initializer_list<uint16_t> w) {
  std::vector<uint8_t> v;
  for (uint16_t x : w) sampledata::PutU16(v, x);
  return v;
}

// The output is also given for failing streams: it is what was written before the error. The
// capacity is in bytes.
struct UnpackCase {
  const char* name;
  std::vector<uint8_t> packed;
  size_t capacity;
  UnpackResult result;
  std::vector<uint8_t> output;
};

TEST(UnpackWords, TokensAndBounds) {
  // A token below 0x8000 is a count of literal words that follow; one with the top bit set holds a
  // word count in its low bits and is followed by a distance in bytes; 0 ends the stream. So {1,
  // 0xABCD, 0x8005, 2, 0} writes one word, then copies five more from 2 bytes back. With 4 bytes
  // written, {0x8001, 3} copies one word from byte 1, giving 2, 3. A run that does not fit is
  // refused whole: three literals into 4 bytes write nothing.
  const UnpackCase cases[] = {
      {"end only", Words({0}), 16, UnpackResult::Ok, {}},
      {"literals", Words({2, 0x1111, 0x2222, 0}), 16, UnpackResult::Ok, Words({0x1111, 0x2222})},
      {"distance 2 repeats the last word", Words({1, 0xABCD, 0x8005, 2, 0}), 16, UnpackResult::Ok,
       Words({0xABCD, 0xABCD, 0xABCD, 0xABCD, 0xABCD, 0xABCD})},
      {"overlap of two words", Words({2, 1, 2, 0x8003, 4, 0}), 16, UnpackResult::Ok, Words({1, 2, 1, 2, 1})},
      {"count 0 eats its distance", Words({1, 7, 0x8000, 0x7777, 1, 8, 0}), 16, UnpackResult::Ok,
       Words({7, 8})},
      {"odd byte distance", Words({2, 0x0201, 0x0403, 0x8001, 3, 0}), 16, UnpackResult::Ok,
       {1, 2, 3, 4, 2, 3}},
      {"missing end token", Words({1, 5}), 16, UnpackResult::InputOverrun, Words({5})},
      {"literal run past the input", Words({3, 1, 2}), 16, UnpackResult::InputOverrun, {}},
      {"back-reference without distance", Words({1, 1, 0x8001}), 16, UnpackResult::InputOverrun,
       Words({1})},
      {"literals past the output", Words({3, 1, 2, 3, 0}), 4, UnpackResult::OutputOverrun, {}},
      {"copy past the output", Words({1, 9, 0x8004, 2, 0}), 8, UnpackResult::OutputOverrun, Words({9})},
      {"copy from before the start", Words({1, 9, 0x8001, 4, 0}), 16, UnpackResult::BadDistance,
       Words({9})},
      {"empty input", {}, 16, UnpackResult::InputOverrun, {}},
  };
  for (const auto& c : cases) {
    // Four guard bytes lie beyond the capacity the unpacker is told of; the last loop checks that
    // they still hold 0xEE, even for the streams that overrun.
    std::vector<uint8_t> out(c.capacity + 4, 0xEE);
    UnpackStatus s = UnpackWordsFrom(c.packed.data(), c.packed.size(), out.data(), c.capacity);
    EXPECT_EQ(s.result, c.result) << c.name;
    ASSERT_EQ(s.written, c.output.size()) << c.name;
    EXPECT_TRUE(std::equal(c.output.begin(), c.output.end(), out.begin())) << c.name;
    for (size_t i = c.capacity; i < out.size(); ++i) EXPECT_EQ(out[i], 0xEE) << c.name;
  }
}

TEST(UnpackWords, PackerRoundTrip) {
  std::vector<uint8_t> raw;
  // The bytes repeat every 13 and rise by one every 700, so there are long matches to copy as well
  // as breaks in them. The largest value is 12 + 7 = 19.
  for (int i = 0; i < 5000; ++i) raw.push_back(static_cast<uint8_t>((i * 7) % 13 + (i / 700)));
  std::vector<uint8_t> packed = sampledata::PackWords(raw);
  EXPECT_LT(packed.size(), raw.size());
  std::vector<uint8_t> out(raw.size());
  // The stream is handed over by pointer, so packed has to stay alive and unchanged until
  // UnpackWords returns.
  g_celData = packed.data();
  g_celDataSize = packed.size();
  EXPECT_EQ(UnpackWords(out.data(), out.size()), raw.size());
  EXPECT_EQ(out, raw);
}

TEST(UnpackWords, ReportsABrokenStream) {
  qvtest::ResetHeadless();
  // One literal gives 2 bytes, then the copy asks for 40 bytes back, before the start. The call
  // returns the 2 bytes already written, along with one box.
  auto packed = Words({1, 9, 0x8001, 40, 0});
  uint8_t out[8];
  g_celData = packed.data();
  g_celDataSize = packed.size();
  EXPECT_EQ(UnpackWords(out, sizeof out), 2u);
  ASSERT_EQ(qvtest::Host().boxes.size(), 1u);
  EXPECT_NE(qvtest::Host().boxes[0].text.find("UnpackWords"), std::string::npos);
}

TEST(DataFiles, ReadersRefuseWithTheirMessages) {
  qvtest::ResetHeadless();
  std::string root = qvtest::MakeTempDir("data");
  std::filesystem::create_directories(root + "DATA");
  std::ofstream(root + "DATA/small.bin") << "abc";
  std::ofstream(root + "DATA/empty.bin");
  g_baseDir = root;
  uint8_t buf[3];
  // Starts at a value neither file has, so a length that was never stored would be noticed.
  size_t len = 9;
  // The file on disk is small.bin in DATA: the name is found whatever its case, and a file that
  // exactly fills the buffer is accepted.
  EXPECT_EQ(ReadDataFile("SMALL.BIN", buf, sizeof buf, &len), 0u);
  EXPECT_EQ(len, 3u);
  EXPECT_EQ(ReadDataFile("empty.bin", buf, sizeof buf, &len), 0u);
  EXPECT_EQ(len, 0u);
  EXPECT_TRUE(qvtest::Host().boxes.empty());

  EXPECT_EQ(ReadDataFile("gone.bin", buf, sizeof buf), 1u);
  uint8_t tiny[2] = {0, 0};
  // Three bytes do not fit in two. The read is refused rather than cut short, and the first byte
  // of the buffer stays 0.
  EXPECT_EQ(ReadDataFile("small.bin", tiny, sizeof tiny), 1u);
  EXPECT_EQ(tiny[0], 0);
  auto& boxes = qvtest::Host().boxes;
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, "不得了了，光碟上面找不到檔案，檔名是\nfile:gone.bin");
  EXPECT_EQ(boxes[0].kind, plat::BoxKind::ExclamationOk);
  EXPECT_NE(boxes[1].text.find("small.bin"), std::string::npos);
  g_baseDir.clear();
}

// Each kind of data file that is there but cannot be read: the box of a
// missing file and one whole stderr line with its reason. The child reads
// them as a user the modes bind; the FIFO has no writer, so an open that
// waited would meet the alarm. The lines that differ go to stderr.
int ReadUnreadableDataFiles(const std::string& root) {
  namespace fs = std::filesystem;
  ::alarm(5);
  const struct {
    const char* name;
    const char* why;
  } cases[] = {
      {"folder", "Is a directory"},
      {"null", "not a regular file"},  // a link to a device
      {"fifo", "not a regular file"},
      {"locked", "Permission denied"},
  };
  fs::create_directories(root + "Data/folder");
  fs::create_symlink("/dev/null", root + "Data/null");
  // Setup failures return 100 or 101, well clear of the count of wrong cases, which is at most 4.
  if (::mkfifo((root + "Data/fifo").c_str(), 0644) != 0) return 100;
  std::ofstream(root + "Data/locked") << "abc";
  if (::chmod((root + "Data/locked").c_str(), 0) != 0) return 100;
  // Root may read a file whatever its mode, so "locked" would open; the process gives up root for
  // good, which is why this runs in a child.
  if (::geteuid() == 0 && ::setuid(65534) != 0) return 101;
  g_baseDir = root;
  int wrong = 0;
  for (const auto& c : cases) {
    // Clears the boxes of the case before, so that exactly one box can be asked of each file.
    qvtest::ResetHeadless();
    uint8_t buf[8];
    testing::internal::CaptureStderr();
    const uint32_t r = ReadDataFile(c.name, buf, sizeof buf);
    const std::string err = testing::internal::GetCapturedStderr();
    const std::string line = "qv1: " + root + "Data/" + c.name + ": unreadable: " + c.why + "\n";
    const auto& boxes = qvtest::Host().boxes;
    const bool boxed = boxes.size() == 1 && boxes[0].text == std::string("不得了了，光碟上面找不到檔案，檔名是\nfile:") + c.name;
    if (r != 1 || err != line || !boxed) {
      std::fprintf(stderr, "%s: %u, %zu boxes, %s", c.name, r, boxes.size(), err.c_str());
      ++wrong;
    }
  }
  return wrong;
}

TEST(DataFiles, AFileThatCannotBeReadIsToldWithItsReason) {
  const std::string root = qvtest::MakeTempDir("unreadable");
  // The threadsafe style starts the test program anew for the child instead of going on from a
  // bare fork.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Passing needs exit code 0, meaning no wrong case, and an empty stderr. _Exit ends the child
  // without running destructors or exit handlers.
  EXPECT_EXIT(std::_Exit(ReadUnreadableDataFiles(root)), testing::ExitedWithCode(0), "^$");
}

TEST(DataFiles, WholeFileWriteIsAtomicAndSilent) {
  qvtest::ResetHeadless();
  std::string root = qvtest::MakeTempDir("write");
  std::string path = root + "LOMB00.QZT";
  EXPECT_EQ(WriteWholeFile(path.c_str(), "abcd", 4), 0u);
  uint8_t buf[8];
  size_t len = 0;
  EXPECT_EQ(ReadWholeFile(path.c_str(), buf, sizeof buf, &len), 0u);
  EXPECT_EQ(len, 4u);
  // The parent folders do not exist, so the write fails; the caller learns it from the return
  // value alone, with no box.
  std::string bad = root + "no/such/folder/x";
  EXPECT_EQ(WriteWholeFile(bad.c_str(), "x", 1), 1u);
  EXPECT_TRUE(qvtest::Host().boxes.empty());
}

// Another copy's sweep that takes the temporary between its creation and
// its lock, every time.
int SweptBeforeTheLock(int fd, int operation) {
  char link[32], path[4096];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  // readlink adds no terminating zero, so one byte of the buffer is kept back for it.
  const ssize_t n = ::readlink(link, path, sizeof path - 1);
  if (n > 0) {
    path[n] = '\0';
    ::unlink(path);
  }
  // The real lock is still taken, and it succeeds because it belongs to the open descriptor, not
  // to the name. The writer therefore has to find out by itself that its temporary has lost its
  // name.
  return ::flock(fd, operation);
}

TEST(DataFiles, AWriteWhoseTemporariesAreAllSweptSaysSo) {
  const std::string root = qvtest::MakeTempDir("swept");
  const std::string path = root + "LOMB00.QZT";
  std::ofstream(path) << "old";
  plat::SetLockCall(SweptBeforeTheLock);
  testing::internal::CaptureStderr();
  const uint32_t r = WriteWholeFile(path.c_str(), "new", 3);
  const std::string err = testing::internal::GetCapturedStderr();
  // The replaced lock call is shared by the whole process, so it is put back before anything is
  // checked.
  plat::SetLockCall(nullptr);
  EXPECT_EQ(r, 1u);
  EXPECT_EQ(err, "qv1: cannot write " + path +
                     ": each of its 8 temporary files was removed by another copy's start before it was locked\n");
  std::vector<std::string> left;
  for (const auto& e : std::filesystem::directory_iterator(root)) left.push_back(e.path().filename().string());
  // Neither a temporary nor a half-made file may remain, and the target must keep its old contents
  // when the write gives up.
  EXPECT_EQ(left, std::vector<std::string>{"LOMB00.QZT"});
  std::ifstream in(path);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old");
}

}  // namespace
