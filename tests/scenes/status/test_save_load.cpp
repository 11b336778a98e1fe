#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/big5.h"
#include "sampledata.h"
#include "scenes/reset.h"
#include "scenes/status/save_load.h"
#include "scenes/status/status_menu.h"
#include "scenes/scene_fixture.h"
#include "sim/calendar.h"
#include "ui/windows.h"

namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const std::string& path, const std::vector<uint8_t>& bytes) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<std::streamsize>(bytes.size()));
}

class SaveLoadTest : public SceneFixture {
 protected:
  uint16_t Money() const { return ParamOf(g_daughter, kParamMoney); }
  void SetMoney(uint16_t v) { SetParamOf(g_daughter, kParamMoney, v); }
  // The slot screen in mode (0 save, 1 load) with a click on slot (c, r).
  uint32_t SaveLoadOnSlot(uint32_t mode, int c, int r) {
    auto step = [mode] { return RunSaveLoad(mode); };
    PointAtSlot(c, r);
    if (uint32_t done = Frames(step, 3)) return done;
    return Click(step);
  }
};

TEST_F(SaveLoadTest, SlotTwentyEightIsSavedAsItsImageAndLoadsBack) {
  SetMoney(1234);
  ASSERT_EQ(SaveLoadOnSlot(0, 7, 2), 1u);
  EXPECT_STREQ(CurrentSaveFileName(), "LOMB27.QZT");
  const std::vector<uint8_t> saved = ReadAll(SaveFile("LOMB27.QZT"));
  ASSERT_EQ(saved.size(), kImageSize);
  EXPECT_EQ(saved, Image());
  EXPECT_EQ(g_gameLoaded, 0);

  SetMoney(7);
  AdvanceCurrentDate();
  ASSERT_EQ(SaveLoadOnSlot(1, 7, 2), 1u);
  EXPECT_EQ(g_gameLoaded, 1);
  EXPECT_EQ(Image(), saved);
  EXPECT_EQ(Money(), 1234);
  EXPECT_EQ(g_saveSlots[27], 1);
  EXPECT_EQ(Boxes().find("無法存檔"), std::string::npos);
}

TEST_F(SaveLoadTest, LoadScreenIgnoresEmptySlotsAndARightClickCancelsBoth) {
  auto load = [] { return RunSaveLoad(1); };
  PointAtSlot(3, 1);
  Frames(load, 3);
  EXPECT_EQ(Click(load), 0u) << "an empty slot cannot be loaded";
  EXPECT_EQ(RightClick(load), 1u);
  ResetGameScenes();
  auto save = [] { return RunSaveLoad(0); };
  Frames(save, 3);
  EXPECT_EQ(RightClick(save), 1u);
  EXPECT_TRUE(fs::is_empty(g_baseDir + "Save")) << "a cancel touches no file";
}

// The slots' key-green ground tints the picture under the window, in the
// first slot and the last alike: none of it comes from an older picture.
TEST_F(SaveLoadTest, TheSlotScreensGroundTintsThePictureUnderTheWholeWindow) {
  sampledata::MakeFolders(g_baseDir);
  ASSERT_TRUE(sampledata::WritePictureSet(g_baseDir));
  const fs::path cwd = fs::current_path();
  fs::current_path(g_baseDir);
  RECT all{};
  FillRect(g_screen->pixels[kSurfBack], &all, 60, 60, 200);
  FillRect(g_screen->pixels[kSurfBackup], &all, 200, 0, 0);
  OpenStandardWindow(kWinSaveLoad);
  auto save = [] { return RunSaveLoad(0); };
  ASSERT_EQ(Frames(save, 2), 0u);
  // A slot's icon corner, key green in the sheet: half the picture plus 127
  // (the green byte plus 0 for some icons).
  auto tinted = [](int x, int y) {
    const uint8_t* p = g_screen->pixels[kSurfBack] + PixelOffset(x, y);
    return p[2] == 157 && (p[1] == 157 || p[1] == 30) && p[0] == 227;
  };
  for (auto [c, r] : {std::pair{0, 0}, {9, 0}, {0, 3}, {9, 3}})
    EXPECT_TRUE(tinted(180 + 40 * c, 340 + 40 * r)) << "slot " << r * 10 + c + 1;
  EXPECT_EQ(RightClick(save), 1u);
  CloseStandardWindow(kWinSaveLoad);
  fs::current_path(cwd);
}

TEST_F(SaveLoadTest, OpeningTheSlotScreenCreatesTheSaveFolderWithEverySlotEmpty) {
  ScanSaveSlots();
  EXPECT_TRUE(fs::is_directory(g_baseDir + "Save"));
  for (uint16_t s : g_saveSlots) EXPECT_EQ(s, 0);
  WriteAll(SaveFile("LOMB39.QZT"), Image());
  ScanSaveSlots();
  EXPECT_EQ(g_saveSlots[3 * 10 + 9], 1);
}

TEST_F(SaveLoadTest, SavingOverAFileReplacesIt) {
  WriteAll(SaveFile("LOMB00.QZT"), std::vector<uint8_t>(100, 0xAA));
  ASSERT_EQ(SaveLoadOnSlot(0, 0, 0), 1u);
  EXPECT_EQ(ReadAll(SaveFile("LOMB00.QZT")), Image());
}

// A refused file changes nothing in the running game, and one stderr line
// gives the file and the reason.
TEST_F(SaveLoadTest, FilesThatAreNoWholeSoundImageAreRefused) {
  std::vector<uint8_t> noTag = Image();
  for (size_t i = 0; i + kTagLength <= noTag.size(); ++i)
    if (std::memcmp(noTag.data() + i, kDataTag, kTagLength) == 0) noTag[i] = 'X';
  std::vector<uint8_t> badDate = Image();
  const uint16_t dateAt = g_currentDateRec;
  badDate[dateAt - kImageOffset + 5] = '9';  // month 9x
  badDate[dateAt - kImageOffset + 6] = '9';
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    uint32_t result;
    const char* reason;
  } cases[] = {
      {"truncated", [&] { auto v = Image(); v.pop_back(); return v; }(), 2, "too short"},
      {"one byte too long", [&] { auto v = Image(); v.push_back(0); return v; }(), 2, "too large"},
      {"far too long", [&] { auto v = Image(); v.resize(2 * v.size()); return v; }(), 2, "too large"},
      {"empty", {}, 2, "too short"},
      {"no tag", noTag, 1, "invalid: no tag"},
      {"an impossible date", badDate, 1, "invalid: current date"},
  };
  SetMoney(4321);
  const std::vector<uint8_t> before = area_;
  const auto load = [&](const char* what, const char* name, uint32_t result, const std::string& reason) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(LoadFromSlot(name), result) << what;
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "qv1: " + SaveFile(name) + ": " + reason + "\n") << what;
    EXPECT_EQ(g_gameLoaded, 0) << what;
    EXPECT_TRUE(area_ == before) << what << " changed the data area";
  };
  for (const Case& c : cases) {
    WriteAll(SaveFile("LOMB11.QZT"), c.bytes);
    load(c.what, "LOMB11.QZT", c.result, c.reason);
  }
  load("missing", "LOMB12.QZT", 2, "missing");
  fs::create_directory(SaveFile("LOMB13.QZT"));
  load("a folder", "LOMB13.QZT", 2, "unreadable: Is a directory");
}

TEST_F(SaveLoadTest, AFailedSaveReturnsTwoAndNamesTheFile) {
  // A plain file where the folder should be: nothing can be written.
  WriteAll(g_baseDir + "Save", {1, 2, 3});
  // Each failed save and load is told in a box of its own, the same slot's
  // again as well: the player must not leave believing the game was kept.
  auto told = [](const char* what) {
    size_t n = 0;
    for (const auto& b : qvtest::Host().boxes) n += b.text == std::string(what) + "Save\\LOMB27.QZT";
    return n;
  };
  for (size_t i = 1; i <= 2; ++i) {
    ASSERT_EQ(SaveLoadOnSlot(0, 7, 2), 2u);
    EXPECT_EQ(told("無法存檔："), i) << Boxes();
  }
  EXPECT_EQ(ReadAll(g_baseDir + "Save"), (std::vector<uint8_t>{1, 2, 3}));
  fs::remove(g_baseDir + "Save");
  WriteAll(SaveFile("LOMB27.QZT"), std::vector<uint8_t>(100, 0xAA));
  for (size_t i = 1; i <= 2; ++i) {
    ASSERT_EQ(SaveLoadOnSlot(1, 7, 2), 2u);
    EXPECT_EQ(told("無法讀入："), i) << Boxes();
  }
}

// Where the Save folder cannot be made, the save's line gives that reason,
// not the temporary file's nor mkdir's "File exists" for a link in its
// place. The read-only program folder binds only a user the mode binds: as
// root the child becomes one.
int SaveWhereTheFolderCannotBeMade(void (*make)(const std::string& save)) {
  ::chmod(g_baseDir.c_str(), 0755);  // an earlier child's mode stays on the folder
  fs::remove_all(g_baseDir + "Save");
  make(g_baseDir + "Save");
  if (::geteuid() == 0 && ::setuid(65534) != 0) return 4;
  return SaveToSlot("LOMB27.QZT") == 2 ? 0 : 5;
}

TEST_F(SaveLoadTest, ASaveWhereItsFolderCannotBeMadeGivesThatReason) {
  const struct {
    const char* name;
    void (*make)(const std::string& save);
    const char* reason;
  } cases[] = {
      {"a read-only program folder", [](const std::string&) { ::chmod(g_baseDir.c_str(), 0555); },
       "Permission denied"},
      {"a link to itself", [](const std::string& save) { fs::create_symlink("Save", save); },
       "Too many levels of symbolic links"},
      {"a link to nothing", [](const std::string& save) { fs::create_symlink("Gone", save); },
       "No such file or directory"},
      {"a plain file", [](const std::string& save) { std::ofstream(save) << "x"; }, "Not a directory"},
  };
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EXIT(std::_Exit(SaveWhereTheFolderCannotBeMade(c.make)), testing::ExitedWithCode(0),
                std::string("^qv1: cannot write /.*/Save/LOMB27\\.QZT: ") + c.reason + "\n$");
  }
}

// The status menu's entries: the save entry saves and the load entry loads.
TEST_F(SaveLoadTest, TheSaveEntrySavesAndTheLoadEntryLoads) {
  SetMoney(555);
  PointAtSlot(7, 2, 40);  // the slot screen runs on the full planes
  Run([] { return SaveEntry(); });
  ASSERT_EQ(ReadAll(SaveFile("LOMB27.QZT")), Image());
  EXPECT_EQ(g_gameLoaded, 0);

  SetMoney(1);
  uint32_t result = 0;
  Run([&result] { return result = LoadEntry(); });
  EXPECT_EQ(result, 2u);
  EXPECT_EQ(g_gameLoaded, 1);
  EXPECT_EQ(Money(), 555);
}

}  // namespace
