#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "app/app_globals.h"
#include "app/display_mode.h"
#include "app/frame.h"
#include "app/main_frame.h"
#include "app/shell.h"
#include "base/pump.h"
#include "base/surfaces.h"
#include "base/timer.h"
#include "base/work_memory.h"
#include "platform/big5.h"
#include "platform/files.h"
#include "platform/signals.h"
#include "picture_archive.h"
#include "scenes/status/save_load.h"
#include "sampledata.h"
#include "support/headless_env.h"

namespace {

// Each case is a small tree under its own folder: the executable's folder
// and, when given, a "data" entry (a folder, or a plain file when it ends
// in '!').
TEST(ProgramFolder, CutBeforeReleaseOnlyWhereTheDataIs) {
  namespace fs = std::filesystem;
  struct Case {
    const char* exeDir;
    const char* data;  // nullptr: none
    const char* folder;
  } cases[] = {
      {"opt/Game/", nullptr, "opt/Game/"},
      {"opt/Game/Release/bin/", "opt/Game/data", "opt/Game/"},
      {"opt/Game/RELEASE/", "opt/Game/Data", "opt/Game/"},
      {"home/A/release/x/Release/", "home/A/DATA", "home/A/"},
      // A copy installed under a folder that merely is named release.
      {"home/B/release/game/", nullptr, "home/B/release/game/"},
      {"home/C/release/game/", "home/C/release/game/data", "home/C/release/game/"},
      {"home/D/release/x/Release/", "home/D/release/x/data", "home/D/release/x/"},
      {"home/E/release/", "home/E/data!", "home/E/release/"},
      {"opt/ReleaseNotes/", "opt/data", "opt/ReleaseNotes/"},
      {"opt/prerelease/", "opt/data", "opt/prerelease/"},
      {"opt/MixedCase/Dir", nullptr, "opt/MixedCase/Dir/"},
  };
  int n = 0;
  for (const auto& c : cases) {
    std::string root = qvtest::MakeTempDir("tree" + std::to_string(n++));
    fs::create_directories(root + c.exeDir);
    if (c.data) {
      std::string data = c.data;
      if (data.back() == '!') {
        data.pop_back();
        std::ofstream(root + data) << "x";
      } else {
        fs::create_directories(root + data);
      }
    }
    EXPECT_EQ(ProgramFolder(root + c.exeDir), root + c.folder) << c.exeDir;
  }
}

std::vector<std::string> BoxTexts() {
  std::vector<std::string> out;
  for (const auto& b : qvtest::Host().boxes) out.push_back(b.text);
  return out;
}

// A picture archive of the 310 pictures the game shows, each side x side
// of noise (so that the streams do not pack small).
std::vector<uint8_t> ArchiveOf(uint32_t side) {
  std::vector<std::vector<uint8_t>> streams;
  uint32_t seed = 1;
  for (int n = 0; n < 310; ++n) {
    sampledata::RgbImage im(side, side);
    for (uint8_t& b : im.rgb) b = static_cast<uint8_t>((seed = seed * 1103515245u + 12345u) >> 24);
    streams.push_back(sampledata::EncodePng(im));
  }
  return sampledata::BuildArchive(streams);
}

// For a death test's child that meets a FIFO or an endless file: an open
// that waits is ended by the alarm, and a read without end by the memory
// limit (where no sanitizer holds the address space), not by the machine.
void BoundTheChild() {
  ::alarm(5);
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
  const rlimit limit{rlim_t{2} << 30, rlim_t{2} << 30};
  ::setrlimit(RLIMIT_AS, &limit);
#endif
}

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qvtest::ResetHeadless();
    dir_ = qvtest::MakeTempDir("shell");
    char buf[4096];
    old_ = ::getcwd(buf, sizeof buf);
    ASSERT_EQ(::chdir(dir_.c_str()), 0);
    // The start looks at the archive before anything else.
    static const std::vector<uint8_t> archive = ArchiveOf(4);
    std::filesystem::create_directory(dir_ + "data");
    ASSERT_TRUE(sampledata::WriteBytes(dir_ + "data/qv1.dat", archive));
    g_cursorOption = 0;
    g_cursor = kNoCursor;
    g_quitting = 0;
    g_quitReceived = false;
    g_fullScreen = 0;
  }
  void TearDown() override {
    ASSERT_EQ(::chdir(old_.c_str()), 0);
    g_quitting = 0;
    g_quitReceived = false;
  }
  std::string dir_, old_;
};

TEST_F(ShellTest, OptionsByteAndCursor) {
  struct Case {
    const char* name;
    std::vector<uint8_t> file;  // empty name: no file at all
    bool exists;
    uint8_t option;
    plat::CursorKind cursor;
  } cases[] = {
      {"missing", {}, false, 0, plat::CursorKind::Program},
      {"empty", {}, true, 0, plat::CursorKind::Program},
      {"zero", {0}, true, 0, plat::CursorKind::Program},
      {"one", {1}, true, 1, plat::CursorKind::Arrow},
      {"other", {7, 1}, true, 7, plat::CursorKind::Arrow},
  };
  for (const auto& c : cases) {
    std::filesystem::remove_all("Save");
    if (c.exists) {
      std::filesystem::create_directory("Save");
      std::ofstream f("Save/OPT.QZT", std::ios::binary);
      f.write(reinterpret_cast<const char*>(c.file.data()), static_cast<std::streamsize>(c.file.size()));
    }
    g_cursorOption = ReadOptionsByte();
    EXPECT_EQ(g_cursorOption, c.option) << c.name;
    EXPECT_TRUE(LoadGameCursor()) << c.name;
    EXPECT_EQ(qvtest::Host().cursor, c.cursor) << c.name;
  }
  // The cursor command flips to 0 from any other value and writes the byte,
  // making the folder when no save made it yet.
  std::filesystem::remove_all("Save");
  ToggleCursorOption();
  EXPECT_EQ(g_cursorOption, 0);
  EXPECT_EQ(plat::ReadFile("./Save/OPT.QZT").value(), std::vector<uint8_t>{0});
  ToggleCursorOption();
  EXPECT_EQ(g_cursorOption, 1);
  EXPECT_EQ(plat::ReadFile("./Save/OPT.QZT").value(), std::vector<uint8_t>{1});
  EXPECT_EQ(qvtest::Host().cursor, plat::CursorKind::Arrow);
}

// Whatever stands in for the options file, the byte is its first byte or
// 0, and nothing past it is read: a folder, a FIFO with no writer, a link
// to an endless device, a file of 4 GB. The wrong answers are named.
int ReadHostileOptionsFiles() {
  namespace fs = std::filesystem;
  BoundTheChild();
  struct Case {
    const char* name;
    void (*make)(const char* path);
    uint8_t option;
  } cases[] = {
      {"a folder", [](const char* p) { fs::create_directory(p); }, 0},
      {"a FIFO", [](const char* p) { ::mkfifo(p, 0644); }, 0},
      {"a link to /dev/zero", [](const char* p) { fs::create_symlink("/dev/zero", p); }, 0},
      {"4 GB from a byte 1", [](const char* p) {
         std::ofstream(p) << '\1';
         fs::resize_file(p, uintmax_t{4} << 30);
       }, 1},
  };
  int wrong = 0;
  for (const auto& c : cases) {
    fs::remove_all("Save");
    fs::create_directory("Save");
    c.make("Save/OPT.QZT");
    const uint8_t got = ReadOptionsByte();
    if (got != c.option) std::fprintf(stderr, "%s: %d\n", c.name, got);
    wrong += got != c.option;
  }
  fs::remove_all("Save");
  std::fprintf(stderr, "done\n");
  return wrong;
}

TEST_F(ShellTest, AnOptionsFileIsReadNoFurtherThanItsByte) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::_Exit(ReadHostileOptionsFiles()), testing::ExitedWithCode(0), "^done\n$");
}

TEST_F(ShellTest, MenuTextsFollowTheState) {
  EXPECT_EQ(plat::Big5ToUtf8(MenuItemText(plat::kCmdScreenMode)), "全螢幕模式(&F)");
  EXPECT_EQ(plat::Big5ToUtf8(MenuItemText(plat::kCmdCursor)), "預設值 開啟(&C)");
  OnCommand(plat::kCmdScreenMode);
  EXPECT_TRUE(qvtest::Host().fullScreen);
  EXPECT_EQ(plat::Big5ToUtf8(MenuItemText(plat::kCmdScreenMode)), "視窗模式(&W)");
  OnCommand(plat::kCmdScreenMode);
  EXPECT_FALSE(qvtest::Host().fullScreen);
  EXPECT_EQ(IsFullScreen(), 0);
  g_cursorOption = 1;
  EXPECT_EQ(plat::Big5ToUtf8(MenuItemText(plat::kCmdCursor)), "預設值 關閉(&C)");
  EXPECT_TRUE(MenuItemText(plat::kCmdAppAbout).empty());
  OnCommand(plat::kCmdAppAbout);
  EXPECT_EQ(qvtest::Host().aboutShown, 1);
  qvtest::Host().refuseFullScreen = true;
  EXPECT_EQ(SetScreenMode(nullptr, 0), 0u);
  EXPECT_EQ(IsFullScreen(), 0);
  EXPECT_EQ(SetScreenMode(nullptr, 7), 1u);
}

TEST_F(ShellTest, StartUpChecks) {
  CGameApp app;
  qvtest::Host().bitsPerPixel = 8;
  EXPECT_FALSE(app.InitInstance());
  ASSERT_EQ(qvtest::Host().boxes.size(), 1u);
  EXPECT_EQ(qvtest::Host().boxes[0].text,
            "目前的螢幕顯示無法對應高彩(High Color)模式。\n請立即變更您的螢幕畫面顯示模式。");
  EXPECT_TRUE(qvtest::Host().hidden);
  EXPECT_TRUE(CheckStartDrive());  // the test folder is no CD-ROM
}

// A picture archive the game cannot show from ends the start before the
// window shows: one box naming the file, one stderr line with the path and
// the reason, and no box from any picture.
TEST_F(ShellTest, ADamagedPictureArchiveEndsTheStart) {
  namespace fs = std::filesystem;
  const std::vector<uint8_t> good = ArchiveOf(48);  // about 3 MB
  ASSERT_GT(good.size(), size_t{256} << 10);
  const std::string kMissing = "不得了了，光碟上面找不到檔案，檔名是\nfile:qv1.dat";
  const std::string kInvalid = "qv1.dat 的資料不正確，無法開始遊戲。";
  struct Case {
    const char* name;
    std::function<void(std::vector<uint8_t>&)> damage;  // null: no file
    const std::string& box;
    std::string reason;
  } cases[] = {
      {"missing", nullptr, kMissing, "missing"},
      {"empty", [](auto& a) { a.clear(); }, kInvalid, "invalid: 0 bytes, too short for the picture count"},
      {"cut to 6 bytes", [](auto& a) { a.resize(6); }, kInvalid,
       "invalid: cut short: 6 bytes, the table of 310 pictures needs 1244"},
      {"half", [](auto& a) { a.resize(a.size() / 2); }, kInvalid, "invalid: cut short: picture "},
      {"first 64 KB zeroed", [](auto& a) { std::fill(a.begin(), a.begin() + 65536, 0); }, kInvalid,
       "invalid: it holds 0 pictures; the game shows 310"},
      {"309 pictures", [](auto& a) { a[0] = 53; }, kInvalid, "invalid: it holds 309 pictures; the game shows 310"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    qvtest::ResetHeadless();
    std::vector<uint8_t> bytes = good;
    fs::remove(dir_ + "data/qv1.dat");
    if (c.damage) {
      c.damage(bytes);
      ASSERT_TRUE(sampledata::WriteBytes(dir_ + "data/qv1.dat", bytes));
    }
    CGameApp app;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(app.InitInstance());
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err.rfind("qv1: " + dir_ + "data/qv1.dat: " + c.reason, 0), 0u) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{c.box});
    EXPECT_EQ(g_mainFrame, nullptr);
    EXPECT_TRUE(qvtest::Host().hidden);
  }
  // A folder in its place is there but cannot be read: the damaged-data box.
  qvtest::ResetHeadless();
  fs::remove(dir_ + "data/qv1.dat");
  fs::create_directory(dir_ + "data/qv1.dat");
  testing::internal::CaptureStderr();
  EXPECT_FALSE(CGameApp().InitInstance());
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "qv1: " + dir_ + "data/qv1.dat: unreadable: Is a directory\n");
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{kInvalid});
}

// The start with a FIFO in place of the archive or the new-game data: the
// file's box and its line at once, where an open would wait for a writer.
int StartWithAFifo(const std::string& dir, const char* file) {
  BoundTheChild();
  std::filesystem::remove(dir + "data/" + file);
  if (::mkfifo((dir + "data/" + file).c_str(), 0644) != 0) return 3;
  g_frameState = 0;
  CGameApp app;
  if (!app.InitInstance()) return BoxTexts() == std::vector<std::string>{"qv1.dat 的資料不正確，無法開始遊戲。"} ? 10 : 4;
  g_baseDir = dir;
  if (app.Run() != 1) return 5;
  for (const auto& b : qvtest::Host().boxes)
    if (b.text == "不得了了，光碟上面找不到檔案，檔名是\nfile:Window1.com") return 11;
  return 6;
}

TEST_F(ShellTest, AFifoInPlaceOfTheDataEndsTheStartAtOnce) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::_Exit(StartWithAFifo(dir_, "qv1.dat")), testing::ExitedWithCode(10),
              "^qv1: /.*/data/qv1\\.dat: unreadable: not a regular file\n$");
  EXPECT_EXIT(std::_Exit(StartWithAFifo(dir_, "Window1.com")), testing::ExitedWithCode(11),
              "(^|\n)qv1: /[^\n]*/data/Window1\\.com: unreadable: not a regular file\n");
}

TEST_F(ShellTest, CloseQuestion) {
  CMainFrame frame;
  qvtest::Host().ShowWindow();
  qvtest::Host().answers = {plat::BoxAnswer::No};
  frame.OnClose();
  EXPECT_EQ(g_quitting.load(), 0);
  EXPECT_FALSE(qvtest::Host().quitPosted);
  EXPECT_FALSE(qvtest::Host().hidden);
  ASSERT_EQ(qvtest::Host().boxes.size(), 1u);
  EXPECT_EQ(qvtest::Host().boxes[0].text, "要結束遊戲嗎？");
  EXPECT_EQ(qvtest::Host().boxes[0].kind, plat::BoxKind::YesNo);

  qvtest::Host().answers = {plat::BoxAnswer::Yes};
  frame.OnClose();
  EXPECT_EQ(g_quitting.load(), 1);
  EXPECT_TRUE(qvtest::Host().quitPosted);
  EXPECT_TRUE(qvtest::Host().hidden);
}

// A close confirmed while a pumped wait runs ends the wait, and the quit
// still reaches the main loop.
CMainFrame* g_testFrame = nullptr;
void Handle(const plat::Event& e) { g_testFrame->Dispatch(e); }

TEST_F(ShellTest, QuitEndsAPumpedWait) {
  CMainFrame frame;
  g_testFrame = &frame;
  SetEventHandler(Handle);
  StartFrameTimer();
  plat::Event close;
  close.type = plat::EventType::Close;
  qvtest::Host().Push(close);
  qvtest::Host().answers = {plat::BoxAnswer::Yes};
  SetWaitTicks(1000);  // no tick will come: only the quit can end it
  PumpUntilWaitOver();
  EXPECT_EQ(g_quitting.load(), 1);
  EXPECT_FALSE(IsWaitOver());
  EXPECT_TRUE(QuitPending());
  EXPECT_FALSE(qvtest::Clock().Running());  // the close stopped the timer
  // The main loop sees the quit.
  while (PumpEvents()) {
  }
  EXPECT_TRUE(g_quitReceived);
  ClearWaitTicks();
  SetEventHandler(nullptr);
}

}  // namespace

namespace {

int g_titleCalls = 0;
// A title that sits in a pumped wait the timer never ends.
uint32_t TitleInAPumpedWait() {
  ++g_titleCalls;
  SetWaitTicks(100000);
  PumpUntilWaitOver();
  return 0;
}

TEST_F(ShellTest, RunEndsWhenTheCloseComesDuringAPumpedWait) {
  ASSERT_TRUE(sampledata::MakeFolders(dir_));
  ASSERT_TRUE(sampledata::WriteDataImage(dir_));
  g_frameCallees.runTitle = TitleInAPumpedWait;
  plat::Event close;
  close.type = plat::EventType::Close;
  qvtest::Host().PushAfterIdle(3, close);
  qvtest::Host().answers = {plat::BoxAnswer::Yes};
  g_frameState = 0;
  CGameApp app;
  ASSERT_TRUE(app.InitInstance());
  g_baseDir = dir_;
  EXPECT_EQ(app.Run(), 0);
  EXPECT_GE(g_titleCalls, 1);
  EXPECT_EQ(g_screen, nullptr);    // released after the loop
  EXPECT_EQ(g_workMem, nullptr);
  EXPECT_FALSE(qvtest::Clock().Running());
  g_frameCallees = DefaultFrameCallees();
  ClearWaitTicks();
  g_frameState = 0;
}

}  // namespace

namespace {

TEST_F(ShellTest, RunEndsCleanlyWithoutNewGameData) {
  g_titleCalls = 0;
  g_frameCallees.runTitle = TitleInAPumpedWait;
  g_frameState = 0;
  CGameApp app;
  ASSERT_TRUE(app.InitInstance());
  g_baseDir = dir_;  // the data folder holds only the pictures
  testing::internal::CaptureStderr();
  EXPECT_EQ(app.Run(), 1);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(g_titleCalls, 0);
  bool told = false;
  for (const auto& b : qvtest::Host().boxes)
    told = told || b.text == "不得了了，光碟上面找不到檔案，檔名是\nfile:Window1.com";
  EXPECT_TRUE(told);
  EXPECT_NE(err.find(dir_ + "data/Window1.com: missing\n"), std::string::npos) << err;
  EXPECT_EQ(g_screen, nullptr);
  g_frameCallees = DefaultFrameCallees();
  g_frameState = 0;
  g_exitStatus = 0;
}

// A save killed in its write leaves a temporary beside its slot file; a
// start removes those of the game's own files and leaves everything else,
// and the one another copy of the game holds locked while it writes it.
TEST_F(ShellTest, AStartRemovesTheTemporariesOfKilledSaves) {
  namespace fs = std::filesystem;
  fs::create_directories("Save/.LOMB02.QZT.Fold3r");
  const std::vector<std::string> gone = {".LOMB01.QZT.a1B2c3", ".lomb73.qzt.ZZZZZZ", ".OPT.QZT.Ab3dE9"};
  const std::vector<std::string> kept = {
      ".LOMB02.QZT.Fold3r",  // a folder
      ".LOMB05.QZT.Held01",  // being written
      ".LOMB01.QZT.abc", ".LOMB01.QZT.ab_de1", ".LOMBA1.QZT.abcdef", ".LOMB011.QZT.abcdef",
      ".notes.txt.ABCDEF", "LOMB01.QZT", "OPT.QZT", "keep.txt"};
  for (const auto& names : {gone, kept})
    for (const auto& n : names)
      if (!fs::exists("Save/" + n)) std::ofstream("Save/" + n) << "x";
  const int writer = ::open("Save/.LOMB05.QZT.Held01", O_RDONLY | O_CLOEXEC);
  ASSERT_EQ(::flock(writer, LOCK_EX), 0);
  g_frameState = 0;
  CGameApp app;
  ASSERT_TRUE(app.InitInstance());
  g_baseDir = dir_;  // no new-game data: the run ends at once
  testing::internal::CaptureStderr();
  EXPECT_EQ(app.Run(), 1);
  testing::internal::GetCapturedStderr();
  std::vector<std::string> left;
  for (const auto& e : fs::directory_iterator("Save")) left.push_back(e.path().filename().string());
  std::sort(left.begin(), left.end());
  std::vector<std::string> want = kept;
  std::sort(want.begin(), want.end());
  EXPECT_EQ(left, want);
  ::close(writer);
  g_frameState = 0;
  g_exitStatus = 0;
}

// Every way the new-game data can fail ends the run with status 1, the
// system's box and one stderr line with the full path and the reason.
TEST_F(ShellTest, BadNewGameDataEndsWithAReason) {
  namespace fs = std::filesystem;
  struct Case {
    const char* name;
    void (*make)(const std::string& data);
    const char* reason;
    const char* box;
  } cases[] = {
      {"missing", [](const std::string&) {}, "missing", "檔名是\nfile:Window1.com"},
      {"a folder", [](const std::string& d) { fs::create_directory(d + "Window1.com"); },
       "unreadable: Is a directory", "檔名是\nfile:Window1.com"},
      {"a link to a device", [](const std::string& d) { fs::create_symlink("/dev/null", d + "Window1.com"); },
       "unreadable: not a regular file", "檔名是\nfile:Window1.com"},
      {"too large",
       [](const std::string& d) { std::ofstream(d + "Window1.com") << std::string(40000, 'x'); },
       "too large", "檔案太大"},
      {"invalid",
       [](const std::string& d) { std::ofstream(d + "Window1.com") << std::string(1000, '\0'); },
       "invalid", "Window1.com 的資料不正確"},
  };
  for (const auto& c : cases) {
    qvtest::ResetHeadless();
    std::string root = qvtest::MakeTempDir(c.name);
    fs::create_directory(root + "data");
    c.make(root + "data/");
    g_quitting = 0;
    g_quitReceived = false;
    g_frameState = 0;
    CGameApp app;
    ASSERT_TRUE(app.InitInstance());
    g_baseDir = root;
    testing::internal::CaptureStderr();
    EXPECT_EQ(app.Run(), 1) << c.name;
    std::string err = testing::internal::GetCapturedStderr();
    const std::string line = "qv1: " + root + "data/Window1.com: " + c.reason + "\n";
    EXPECT_TRUE(err.rfind(line, 0) == 0 || err.find("\n" + line) != std::string::npos) << c.name << ": " << err;
    bool boxed = false;
    for (const auto& b : qvtest::Host().boxes) boxed = boxed || b.text.find(c.box) != std::string::npos;
    EXPECT_TRUE(boxed) << c.name;
    g_exitStatus = 0;
  }
  g_frameState = 0;
}

TEST_F(ShellTest, FailedOptionsWriteIsToldOnStderr) {
  std::ofstream("Save") << "not a folder";
  testing::internal::CaptureStderr();
  ToggleCursorOption();
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(g_cursorOption, 1);  // the choice holds for this run
  EXPECT_TRUE(qvtest::Host().boxes.empty());
  EXPECT_NE(err.find("cannot write " + dir_ + "Save/OPT.QZT: "), std::string::npos) << err;
}

// Under a file-size limit a save and the options byte fail with their
// lines and keep their old files, and the game goes on: no SIGXFSZ ends it.
// The child starts as the game does, then writes a save cut short by the
// limit, then the options byte at a limit of nothing. The limit binds the
// file the death test keeps stderr in as well: the lines wait in a pipe
// until it is lifted.
int WriteUnderAFileSizeLimit(const std::string& dir) {
  namespace fs = std::filesystem;
  // As a fresh process has it, whatever an earlier start here left.
  ::signal(SIGXFSZ, SIG_DFL);
  fs::create_directory(dir + "Save");
  const std::vector<uint8_t> oldSave(64, 0xAB), oldOption{1};
  if (!sampledata::WriteBytes(dir + "Save/LOMB27.QZT", oldSave) ||
      !sampledata::WriteBytes(dir + "Save/OPT.QZT", oldOption))
    return 3;
  CGameApp app;
  if (!app.InitInstance()) return 4;
  g_baseDir = dir;
  app.Start();
  int lines[2];
  rlimit was{};
  if (::pipe(lines) != 0 || ::getrlimit(RLIMIT_FSIZE, &was) != 0) return 5;
  const int err = ::dup(2);
  ::dup2(lines[1], 2);
  for (const rlim_t limit : {rlim_t{1000}, rlim_t{0}}) {
    const rlimit r{limit, was.rlim_max};
    if (::setrlimit(RLIMIT_FSIZE, &r) != 0) return 6;
    if (limit != 0 && SaveToSlot("LOMB27.QZT") != 2) return 7;
    if (limit == 0) ToggleCursorOption();
  }
  ::setrlimit(RLIMIT_FSIZE, &was);
  ::dup2(err, 2);
  ::close(lines[1]);
  char buf[4096];
  for (ssize_t n; (n = ::read(lines[0], buf, sizeof buf)) > 0;) std::fwrite(buf, 1, static_cast<size_t>(n), stderr);
  if (plat::ReadFile(dir + "Save/LOMB27.QZT") != oldSave || plat::ReadFile(dir + "Save/OPT.QZT") != oldOption)
    return 8;
  if (std::distance(fs::directory_iterator(dir + "Save"), fs::directory_iterator()) != 2) return 9;
  return 0;
}

TEST_F(ShellTest, WritesPastTheFileSizeLimitFailWithTheirReason) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::_Exit(WriteUnderAFileSizeLimit(dir_)), testing::ExitedWithCode(0),
              "^qv1: cannot write /[^\n]*/Save/LOMB27\\.QZT: File too large\n"
              "qv1: cannot write /[^\n]*/Save/OPT\\.QZT: File too large\n$");
}

// A program folder the player may not write to: the line gives mkdir's
// reason, not the missing folder's. The child, which cannot remove what it
// made, made it among this process's folders, which the run removes: a
// temporary folder of the test's own holds nothing else afterwards.
TEST_F(ShellTest, OptionsWriteInAReadOnlyFolderGivesTheRealReason) {
  qvtest::PrivateTempDir tmp;
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        if (::chmod(".", 0555) != 0) std::_Exit(3);
        // Root writes anywhere: the child becomes a user the mode binds.
        if (::geteuid() == 0 && ::setuid(65534) != 0) std::_Exit(4);
        ToggleCursorOption();
        std::_Exit(0);
      },
      testing::ExitedWithCode(0), "cannot write /.*/Save/OPT\\.QZT: Permission denied\n");
  // This process's own folder goes at its exit.
  EXPECT_EQ(tmp.Left("qvtest-" + std::to_string(::getpid())), std::vector<std::string>{});
}

// A test that ends before Left(), as a failed assertion does, still puts
// TMPDIR back for the tests that follow it in the process.
std::optional<std::string> Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::optional<std::string>(v) : std::nullopt;
}

TEST(PrivateTempDir, TmpdirComesBackWhenATestEndsEarly) {
  namespace fs = std::filesystem;
  const std::optional<std::string> before = Env("TMPDIR");
  const fs::path root = fs::temp_directory_path();
  for (const bool set : {true, false}) {
    SCOPED_TRACE(set ? "TMPDIR set" : "TMPDIR unset");
    if (set) {
      ::setenv("TMPDIR", root.c_str(), 1);
    } else {
      ::unsetenv("TMPDIR");
    }
    const std::optional<std::string> outside = Env("TMPDIR");
    std::optional<std::string> inside;
    [&] {
      qvtest::PrivateTempDir tmp;
      inside = Env("TMPDIR");
      ASSERT_NE(inside, outside);
    }();
    EXPECT_EQ(Env("TMPDIR"), outside);
    EXPECT_EQ(Env("QV_TMP_PROBE"), std::nullopt);
    // Made under /tmp while TMPDIR named another root: the run's clean-up
    // looks only there.
    if (inside && fs::temp_directory_path() != root)
      fs::remove_all(fs::path(*inside).parent_path().parent_path());
  }
  if (before) {
    ::setenv("TMPDIR", before->c_str(), 1);
  } else {
    ::unsetenv("TMPDIR");
  }
}

// SIGINT and SIGTERM end the game as a confirmed close does, without the
// question, and the status tells which signal it was.
int g_signalToSend = 0;
uint32_t TitleThatGetsASignal() {
  ++g_titleCalls;
  if (g_titleCalls == 1) {
    ::kill(::getpid(), g_signalToSend);
    while (plat::QuitSignal() == 0) ::usleep(100);
  }
  SetWaitTicks(100000);
  PumpUntilWaitOver();
  return 0;
}

TEST_F(ShellTest, SignalsEndTheRunWithTheirStatus) {
  struct Case {
    int sig;
    int status;
  } cases[] = {{SIGINT, 130}, {SIGTERM, 143}};
  ASSERT_TRUE(sampledata::MakeFolders(dir_));
  ASSERT_TRUE(sampledata::WriteDataImage(dir_));
  ASSERT_TRUE(sampledata::WritePictureSet(dir_));  // the resident sets load at start
  plat::InstallQuitSignals();
  for (const auto& c : cases) {
    qvtest::ResetHeadless();
    plat::ClearQuitSignal();
    g_quitting = 0;
    g_quitReceived = false;
    g_titleCalls = 0;
    g_signalToSend = c.sig;
    g_frameCallees.runTitle = TitleThatGetsASignal;
    g_frameState = 0;
    CGameApp app;
    ASSERT_TRUE(app.InitInstance());
    g_baseDir = dir_;
    EXPECT_EQ(app.Run(), c.status) << c.sig;
    EXPECT_EQ(g_titleCalls, 1) << c.sig;  // the wait ended at once
    EXPECT_TRUE(qvtest::Host().boxes.empty()) << c.sig;  // no question
    EXPECT_TRUE(qvtest::Host().hidden);
    EXPECT_EQ(g_screen, nullptr);
    EXPECT_EQ(g_workMem, nullptr);
    EXPECT_FALSE(qvtest::Clock().Running());
  }
  plat::ClearQuitSignal();
  ::signal(SIGINT, SIG_DFL);
  ::signal(SIGTERM, SIG_DFL);
  g_frameCallees = DefaultFrameCallees();
  ClearWaitTicks();
  g_frameState = 0;
}

// A second signal while the first is acted on ends the process at once.
TEST(QuitSignals, ASecondSignalEndsTheProcess) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        plat::InstallQuitSignals();
        ::raise(SIGTERM);
        if (plat::QuitSignal() != SIGTERM) std::_Exit(3);
        ::raise(SIGTERM);
        std::_Exit(4);
      },
      testing::KilledBySignal(SIGTERM), "");
}

}  // namespace
