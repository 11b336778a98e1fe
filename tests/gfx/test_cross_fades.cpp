#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "base/surfaces.h"
#include "base/timer.h"
#include "gfx/archive.h"
#include "gfx/blend_kernels.h"
#include "gfx/cross_fades.h"
#include "gfx/girl_picture.h"
#include "gfx/pic_kind.h"
#include "gfx/reset.h"
#include "picture_fixture.h"
#include "platform/files.h"
#include "sim/calendar.h"
#include "text/text_slots.h"

using qvtest::Box4;
using qvtest::Corners;
using qvtest::BoxTexts;
using qvtest::Numbered;
using qvtest::PictureFolder;
using qvtest::Plain;
using qvtest::Png;
using qvtest::Rgb;
using sampledata::RgbImage;

namespace {

class CrossFadeTest : public qvtest::ScreenFixture {
 protected:
  void TearDown() override {
    g_girlStage = 0;
    g_girlseason = 1;
    g_girlcondi = 1;
  }
};

TEST(SeasonFade, WeightClampsTheStep) {
  EXPECT_EQ(SeasonFadeWeight(0), SeasonFadeWeight(1));
  EXPECT_EQ(SeasonFadeWeight(28), 1.0f);
  EXPECT_EQ(SeasonFadeWeight(31), 1.0f);
  EXPECT_EQ(SeasonFadeWeight(15), 15 * (1.0f / 30.0f));
}

TEST_F(CrossFadeTest, IventSeaMixBlendsInDoubleFromASingleWeight) {
  RgbImage a = Plain(260, 180, 10, 3, 200);
  // Wider than the area: its rows are further apart than a's.
  RgbImage b = Plain(263, 180, 40, 3, 0);
  for (uint32_t y = 0; y < 180; ++y)
    for (uint32_t x = 260; x < 263; ++x) b.Set(x, y, 99, 99, 99);
  a.Set(259, 179, 0, 0, 0);
  b.Set(259, 179, 255, 255, 255);
  PictureFolder folder(Numbered({{42, a}, {43, b}}));
  struct Case {
    uint32_t step;
    Rgb topLeft;
    Rgb bottomRight;
  };
  // Step 1: t = 1/30 in single precision, a little above a thirtieth:
  // (10, 40) gives 11 and a channel the same in both pictures stays.
  const Case cases[] = {{0, {11, 3, 193}, {8, 8, 8}},
                        {1, {11, 3, 193}, {8, 8, 8}},
                        {15, {25, 3, 100}, {127, 127, 127}},
                        {28, {40, 3, 0}, {255, 255, 255}},
                        {31, {40, 3, 0}, {255, 255, 255}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    g_dirtyRect = DirtyRect{800, 600, 0, 0, 0};
    ASSERT_TRUE(IventSeaMix(42, 43, c.step));
    EXPECT_EQ(At(kSurfBack, 30, 338), c.topLeft);
    EXPECT_EQ(At(kSurfBack, 289, 517), c.bottomRight);
    EXPECT_EQ(At(kSurfBack, 29, 338), (Rgb{1, 2, 3}));
    EXPECT_EQ(At(kSurfBack, 290, 517), (Rgb{1, 2, 3}));
    EXPECT_EQ(Corners(Dirty()), (Box4{30, 338, 290, 518}));
  }
  for (const std::unique_ptr<DIBCLASS>& h : g_workPic) EXPECT_EQ(h, nullptr);
}

// A channel both pictures share comes out unchanged on every day of the
// fade, from the event picture, the landscape window and the window that
// a redraw of her figure puts back.
TEST_F(CrossFadeTest, SeasonFadesKeepASharedChannel) {
  std::map<int, RgbImage> pictures;
  for (int n : {42, 43}) pictures[n] = Plain(260, 180, static_cast<uint8_t>(n), 3, 15);
  for (int n : {203, 208}) pictures[n] = Plain(500, 420, static_cast<uint8_t>(n), 3, 15);
  pictures[209] = Plain(600, 500, 250, 250, 250);
  PictureFolder folder(Numbered(pictures));
  folder.WriteFile("data/bgmask2.maa", std::vector<uint8_t>(500 * 420, 0));
  folder.WriteFile("data/mk10_01.maa", std::vector<uint8_t>(600 * 500, 0));  // she is left out
  g_calendar.month = 3;
  for (uint16_t day = 1; day <= 31; ++day) {
    SCOPED_TRACE(day);
    FillSurface(kSurfBack, 1, 2, 3);
    ASSERT_TRUE(IventSeaMix(42, 43, day));
    EXPECT_EQ(At(kSurfBack, 100, 400)[1], 3);
    EXPECT_EQ(At(kSurfBack, 100, 400)[2], 15);
    ASSERT_TRUE(LandScapeMix(208, 203, day, 0));
    EXPECT_EQ(At(kSurfBack, 300, 300)[1], 3);
    EXPECT_EQ(At(kSurfBack, 300, 300)[2], 15);
    g_calendar.day = day;
    FillSurface(kSurfBack, 1, 2, 3);
    GirlBackBuf(1);
    GirlBackBuf(4);
    ASSERT_EQ(GirlClothInstant(209, 11), 1);
    EXPECT_EQ(At(kSurfBack, 300, 300)[1], 3);
    EXPECT_EQ(At(kSurfBack, 300, 300)[2], 15);
  }
  GirlBackBuf(2);
  EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(CrossFadeTest, IventSeaMixRefusesASmallPicture) {
  PictureFolder folder(Numbered({{42, Plain(260, 180, 1, 1, 1)}, {43, Plain(256, 180, 1, 1, 1)}}));
  const auto before = Copy(kSurfBack);
  EXPECT_FALSE(IventSeaMix(42, 43, 5));
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"IventSeaMix GetLPHIBMP失敗"});
  EXPECT_EQ(Copy(kSurfBack), before);
  for (const std::unique_ptr<DIBCLASS>& h : g_workPic) EXPECT_EQ(h, nullptr);
}

// A mask's path as its stderr line gives it.
std::string MaskPath(const char* name) { return std::filesystem::current_path().string() + "/data/" + name; }

// A file of one name that fails mid-file, as on a file server gone away:
// its first four bytes read, then every read fails with ESTALE. Other files
// read as they are.
struct FailingFile {
  int fd;
  size_t left;
};
const char* g_failingName = "";
ssize_t ReadUntilItFails(void* cookie, char* buf, size_t n) {
  auto* f = static_cast<FailingFile*>(cookie);
  if (f->left == 0) {
    errno = ESTALE;
    return -1;
  }
  const ssize_t got = ::read(f->fd, buf, std::min(n, f->left));
  if (got > 0) f->left -= static_cast<size_t>(got);
  return got;
}
int CloseFailing(void* cookie) {
  auto* f = static_cast<FailingFile*>(cookie);
  const int r = ::close(f->fd);
  delete f;
  return r;
}
std::FILE* FailingStream(int fd) {
  char link[32], path[4096];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  const ssize_t n = ::readlink(link, path, sizeof path - 1);
  const std::string name = n > 0 ? std::filesystem::path(std::string(path, n)).filename().string() : "";
  if (name != g_failingName) return ::fdopen(fd, "rb");
  return ::fopencookie(new FailingFile{fd, 4}, "rb", {ReadUntilItFails, nullptr, nullptr, CloseFailing});
}
struct FailingDisc {
  explicit FailingDisc(const char* name) {
    g_failingName = name;
    plat::SetStreamCall(FailingStream);
  }
  ~FailingDisc() { plat::SetStreamCall(nullptr); }
};

// Landscapes 203 to 208 in distinct reds; the daughter's picture 209 white.
class LandscapeTest : public CrossFadeTest {
 protected:
  void SetUp() override {
    CrossFadeTest::SetUp();
    std::map<int, RgbImage> pictures;
    for (int n = 203; n <= 208; ++n) pictures[n] = Plain(500, 420, static_cast<uint8_t>(20 * (n - 200)), 0, 0);
    pictures[209] = Plain(600, 500, 250, 250, 250);
    folder_ = std::make_unique<PictureFolder>(Numbered(pictures));
    std::vector<uint8_t> bg(500 * 420, 0);
    // bgmask keeps the landscape's top-left pixel (its file row is the last).
    bg[419 * 500 + 0] = 1;
    folder_->WriteFile("data/bgmask.maa", bg);
    folder_->WriteFile("data/bgmask2.maa", std::vector<uint8_t>(500 * 420, 0));
    // Her outline: the bottom row of her picture (file row 0) at 255, 254,
    // 26, 25 from her column 100 on.
    std::vector<uint8_t> outline(600 * 500, 0);
    const uint8_t values[] = {255, 254, 26, 25};
    for (int i = 0; i < 4; ++i) outline[100 + i] = values[i];
    outline[99] = 255;  // left of the laid-over columns
    folder_->WriteFile("data/mk10_01.maa", outline);
    g_calendar.day = 15;
  }
  std::unique_ptr<PictureFolder> folder_;
};

TEST_F(LandscapeTest, HalfWayOverTheWholeWindow) {
  ASSERT_TRUE(LandScapeMix(204, 205, 15, 0));
  // 80 and 100 at t = 0.5.
  EXPECT_EQ(At(kSurfBack, 18, 91), (Rgb{90, 0, 0}));
  EXPECT_EQ(At(kSurfBack, 517, 510), (Rgb{90, 0, 0}));
  EXPECT_EQ(At(kSurfBack, 17, 91), (Rgb{1, 2, 3}));
  EXPECT_EQ(At(kSurfBack, 518, 510), (Rgb{1, 2, 3}));
  EXPECT_EQ(Corners(Dirty()), (Box4{18, 91, 518, 511}));
  EXPECT_EQ(*g_screen->drawnFlag, 1);
}

TEST_F(LandscapeTest, WindowMaskAndTheDaughterOverIt) {
  g_girlStage = 1;
  ASSERT_TRUE(LandScapeMix(204, 205, 15, 2));
  EXPECT_EQ(At(kSurfBack, 18, 91), (Rgb{1, 2, 3})) << "bgmask keeps this pixel";
  EXPECT_EQ(At(kSurfBack, 19, 91), (Rgb{90, 0, 0}));
  // Her bottom row is screen row 550, beyond the landscape: nothing there.
  EXPECT_EQ(At(kSurfBack, 132, 550), (Rgb{1, 2, 3}));
  for (const std::unique_ptr<DIBCLASS>& h : g_workPic) EXPECT_EQ(h, nullptr);
}

TEST_F(LandscapeTest, DaughterBlendsThroughHerOutline) {
  // Her rows 40 to 459 lie over the landscape: put the outline on row 459
  // (file row 40), which is landscape row 419, screen row 510.
  std::vector<uint8_t> outline(600 * 500, 0);
  const uint8_t values[] = {255, 254, 26, 25};
  for (int i = 0; i < 4; ++i) outline[40 * 600 + 100 + i] = values[i];
  outline[40 * 600 + 99] = 255;
  folder_->WriteFile("data/mk10_01.maa", outline);
  g_girlStage = 1;
  ASSERT_TRUE(LandScapeMix(204, 204, 15, 1));
  const uint8_t land = 80;
  struct Probe {
    int x;
    Rgb rgb;
  };
  const Probe probes[] = {{132, {250, 250, 250}},
                          {133, {(250 * 9 + land) / 10, 225, 225}},
                          {134, {(250 + land * 9) / 10, 25, 25}},
                          {135, {land, 0, 0}},
                          {131, {land, 0, 0}}};
  for (const Probe& p : probes) {
    SCOPED_TRACE(p.x);
    EXPECT_EQ(At(kSurfBack, p.x, 510), p.rgb);
  }
}

// Her fade over its days: a later day goes on from what it holds; a new
// pair, or a day gone back to, reads the pictures anew, rewritten or not.
TEST_F(LandscapeTest, DaughterFadeReadsItsPicturesAnewOnANewFade) {
  // Her column 100 whole on her row 459: landscape row 419, screen row 510.
  std::vector<uint8_t> outline(600 * 500, 0);
  outline[40 * 600 + 100] = 255;
  folder_->WriteFile("data/mk10_01.maa", outline);
  g_girlStage = 1;
  const auto fade = [](int from, int to, int day) {
    return static_cast<uint8_t>(SeasonFadeByte(static_cast<uint8_t>(from), static_cast<uint8_t>(to),
                                               SeasonFadeWeight(day)));
  };
  struct Day {
    uint16_t from, to, day;
    bool rewrite;  // the pictures' file written anew first
    Rgb land, her;
  };
  const Day days[] = {{204, 205, 10, false, {fade(80, 100, 10), 0, 0}, {250, 250, 250}},
                      {204, 205, 20, false, {fade(80, 100, 20), 0, 0}, {250, 250, 250}},
                      {206, 207, 20, false, {fade(120, 140, 20), 0, 0}, {250, 250, 250}},
                      {206, 207, 5, true, {fade(30, 60, 5), 7, 0}, {10, 50, 90}},
                      {206, 207, 6, false, {fade(30, 60, 6), 7, 0}, {10, 50, 90}}};
  for (const Day& d : days) {
    SCOPED_TRACE(testing::Message() << d.from << " to " << d.to << " day " << d.day);
    if (d.rewrite) {
      std::map<int, RgbImage> pictures;
      for (int n = 203; n <= 208; ++n) pictures[n] = Plain(500, 420, static_cast<uint8_t>(30 * (n - 205)), 7, 0);
      pictures[209] = Plain(600, 500, 10, 50, 90);
      folder_->WriteFile("data/qv1.dat", sampledata::BuildArchive(Numbered(pictures)));
    }
    FillSurface(kSurfBack, 1, 2, 3);
    ASSERT_TRUE(LandScapeMix(d.from, d.to, d.day, 1));
    EXPECT_EQ(At(kSurfBack, 300, 300), d.land);
    EXPECT_EQ(At(kSurfBack, 132, 510), d.her);
    EXPECT_EQ(At(kSurfBack, 133, 510), d.land);
  }
}

// Fades that take turns between the two window masks, with her and
// without, give what each gives worked alone.
TEST_F(LandscapeTest, FadesTakingTurnsOverMasksGiveWhatEachGivesAlone) {
  std::vector<uint8_t> outline(600 * 500, 0);
  const uint8_t values[] = {255, 254, 26, 25};
  for (int row : {40, 200})
    for (int i = 0; i < 4; ++i) outline[row * 600 + 100 + i] = values[i];
  folder_->WriteFile("data/mk10_01.maa", outline);
  struct Call {
    uint8_t mode, stage;
    uint16_t day;
  };
  const Call calls[] = {{2, 1, 9}, {1, 1, 9}, {2, 0, 9}, {1, 0, 9}, {1, 1, 10}, {2, 1, 9}, {1, 0, 9}, {2, 0, 12}};
  std::vector<std::vector<uint8_t>> alone;
  for (const Call& c : calls) {
    ForgetSeasonFades();
    g_girlStage = c.stage;
    FillSurface(kSurfBack, 1, 2, 3);
    ASSERT_TRUE(LandScapeMix(204, 206, c.day, c.mode));
    alone.push_back(Copy(kSurfBack));
  }
  ForgetSeasonFades();
  for (int round = 0; round < 2; ++round)
    for (size_t i = 0; i < std::size(calls); ++i) {
      SCOPED_TRACE(testing::Message() << "round " << round << " call " << i);
      g_girlStage = calls[i].stage;
      FillSurface(kSurfBack, 1, 2, 3);
      ASSERT_TRUE(LandScapeMix(204, 206, calls[i].day, calls[i].mode));
      EXPECT_TRUE(Copy(kSurfBack) == alone[i]);
    }
}

TEST_F(LandscapeTest, RememberedPairAndRefusals) {
  const auto untouched = Copy(kSurfBack);
  EXPECT_TRUE(LandScapeMix(206, 207, 254, 0));
  EXPECT_EQ(Copy(kSurfBack), untouched);
  EXPECT_FALSE(g_dirtyRect.set);
  g_calendar.day = 28;
  ASSERT_TRUE(LandScapeMix(0, 0, 255, 0));
  EXPECT_EQ(At(kSurfBack, 18, 91), (Rgb{140, 0, 0})) << "207 whole from the 28th";

  FillSurface(kSurfBack, 1, 2, 3);
  g_dirtyRect = DirtyRect{800, 600, 0, 0, 0};
  const auto before = Copy(kSurfBack);
  EXPECT_FALSE(LandScapeMix(202, 203, 5, 0));
  EXPECT_FALSE(LandScapeMix(203, 204, 0, 0));
  EXPECT_FALSE(LandScapeMix(203, 204, 32, 0));
  EXPECT_EQ(Copy(kSurfBack), before);
  EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(LandscapeTest, MissingMasksFailCleanly) {
  std::remove("data/bgmask.maa");
  const auto before = Copy(kSurfBack);
  EXPECT_FALSE(LandScapeMix(204, 205, 15, 2));
  std::remove("data/mk10_01.maa");
  g_girlStage = 1;
  testing::internal::CaptureStderr();
  EXPECT_FALSE(LandScapeMix(204, 205, 15, 1));
  // One box for the text; its repeat goes to stderr, after the file's line.
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "qv1: " + MaskPath("mk10_01.maa") + ": missing\nqv1: LandScapeMix mask開啟失敗\n");
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"LandScapeMix mask開啟失敗"}));
  EXPECT_EQ(Copy(kSurfBack), before);
  for (const std::unique_ptr<DIBCLASS>& h : g_workPic) EXPECT_EQ(h, nullptr);
}

// A folder opens on this system but gives no bytes: in place of a mask it
// is told as a mask that cannot be opened, not drawn as an empty one.
TEST_F(LandscapeTest, AFolderInPlaceOfAMaskIsToldAsOneThatDoesNotOpen) {
  std::remove("data/bgmask.maa");
  std::filesystem::create_directory("data/bgmask.maa");
  const auto before = Copy(kSurfBack);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(LandScapeMix(204, 205, 15, 2));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "qv1: " + MaskPath("bgmask.maa") + ": unreadable: Is a directory\n");
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"LandScapeMix mask開啟失敗"}));
  EXPECT_EQ(Copy(kSurfBack), before);
}

TEST_F(LandscapeTest, AMaskWhoseReadFailsIsToldWithTheReadsReason) {
  const auto before = Copy(kSurfBack);
  FailingDisc disc("bgmask.maa");
  testing::internal::CaptureStderr();
  EXPECT_FALSE(LandScapeMix(204, 205, 15, 2));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "qv1: " + MaskPath("bgmask.maa") + ": unreadable: Stale file handle\n");
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"LandScapeMix mask開啟失敗"}));
  EXPECT_EQ(Copy(kSurfBack), before);
  for (const std::unique_ptr<DIBCLASS>& h : g_workPic) EXPECT_EQ(h, nullptr);
}

TEST_F(LandscapeTest, KeptMasksFollowTheFile) {
  ASSERT_TRUE(LandScapeMix(204, 205, 15, 2));
  EXPECT_EQ(At(kSurfBack, 18, 91), (Rgb{1, 2, 3})) << "bgmask keeps this pixel";
  // The same size, other bytes: read again.
  folder_->WriteFile("data/bgmask.maa", std::vector<uint8_t>(500 * 420, 0));
  ASSERT_TRUE(LandScapeMix(204, 205, 15, 2));
  EXPECT_EQ(At(kSurfBack, 18, 91), (Rgb{90, 0, 0}));
  // A mask gone is missed at every call.
  std::remove("data/bgmask.maa");
  testing::internal::CaptureStderr();
  EXPECT_FALSE(LandScapeMix(204, 205, 15, 2));
  EXPECT_FALSE(LandScapeMix(204, 205, 15, 2));
  const std::string gone = "qv1: " + MaskPath("bgmask.maa") + ": missing\n";
  EXPECT_EQ(testing::internal::GetCapturedStderr(), gone + gone + "qv1: LandScapeMix mask開啟失敗\n");
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"LandScapeMix mask開啟失敗"}));
}

TEST(MaskFile, ShortLongAndMissingFiles) {
  PictureFolder folder({Png(Plain(4, 1, 0, 0, 0))});
  folder.WriteFile("data/short.maa", {7, 7, 7});
  folder.WriteFile("data/long.maa", std::vector<uint8_t>(20, 9));
  std::vector<uint8_t> block(8, 0xEE);
  EXPECT_TRUE(ReadMaskFile("./data/short.maa", block.data(), block.size()));
  EXPECT_EQ(block, (std::vector<uint8_t>{7, 7, 7, 0, 0, 0, 0, 0}));
  std::vector<uint8_t> guarded(12, 0xEE);
  EXPECT_TRUE(ReadMaskFile("./data/long.maa", guarded.data(), 8));
  EXPECT_EQ(guarded, (std::vector<uint8_t>{9, 9, 9, 9, 9, 9, 9, 9, 0xEE, 0xEE, 0xEE, 0xEE}));
  // One that cannot be read leaves zeros, also over the bytes a read gave
  // before it failed, and names itself on stderr.
  std::filesystem::create_directory("data/folder.maa");
  const struct {
    const char* name;
    const char* reason;
  } unread[] = {{"none.maa", "missing"},
                {"folder.maa", "unreadable: Is a directory"},
                {"long.maa", "unreadable: Stale file handle"}};
  FailingDisc disc("long.maa");
  for (const auto& c : unread) {
    block.assign(8, 0xEE);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(ReadMaskFile(("./data/" + std::string(c.name)).c_str(), block.data(), block.size())) << c.name;
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "qv1: " + MaskPath(c.name) + ": " + c.reason + "\n");
    EXPECT_EQ(block, std::vector<uint8_t>(8, 0)) << c.name;
  }
}

// A mask larger than the whole keep is read but not kept, and what was
// kept stays.
TEST(MaskFile, AMaskBeyondTheKeepIsNotKept) {
  PictureFolder folder({Png(Plain(4, 1, 0, 0, 0))});
  folder.WriteFile("data/small.maa", {1, 2, 3, 4, 5, 6, 7, 8});
  std::shared_ptr<const KeptMask> small, again, large;
  ASSERT_EQ(KeepMaskFile("./data/small.maa", 4, 2, small), MaskRead::Ok);
  const size_t before = KeptMaskBytes();
  constexpr uint32_t kW = 2400, kH = 2000;  // seven times its 4.8 MB is beyond the keep
  std::vector<uint8_t> bytes(size_t{kW} * kH, 0);
  bytes[0] = 200;  // the bottom row's first byte
  folder.WriteFile("data/large.maa", bytes);
  ASSERT_EQ(KeepMaskFile("./data/large.maa", kW, kH, large), MaskRead::Ok);
  EXPECT_EQ(large->Row(kH - 1)[0], 200);
  EXPECT_EQ(large->Weights3(kH - 1)[2], MaskWeight(200));
  EXPECT_LE(KeptMaskBytes(), kKeptMaskBytes);
  EXPECT_EQ(KeptMaskBytes(), before);
  ASSERT_EQ(KeepMaskFile("./data/small.maa", 4, 2, again), MaskRead::Ok);
  EXPECT_EQ(again, small) << "the small mask was put out for one never kept";
}

TEST(MaskFile, WeightsOfTheBlendRule) {
  const int cases[][2] = {{255, 10}, {254, 9}, {128, 5}, {26, 1}, {25, 0}, {0, 0}};
  for (const auto& c : cases) EXPECT_EQ(MaskWeight(static_cast<uint8_t>(c[0])), c[1]) << c[0];
}

TEST_F(CrossFadeTest, ColChgNfTakes22CallsAndCompounds) {
  PictureFolder folder(Numbered({{74, Plain(532, 327, 200, 100, 0)}}));
  FillSurface(kSurfBack, 0, 0, 250);
  FillSurface(kSurfBackup, 9, 9, 9);
  PutSlot(1, 0, 0, 0, 0, 0, 0, 5, 0, 0);
  for (int call = 1; call <= 21; ++call) {
    ColChgNf(0);
    ASSERT_NE(At(kSurfBack, 130, 200), (Rgb{200, 100, 0})) << "whole too early, call " << call;
  }
  ColChgNf(0);
  EXPECT_EQ(At(kSurfBack, 130, 200), (Rgb{200, 100, 0}));
  EXPECT_EQ(At(kSurfBack, 659, 526), (Rgb{200, 100, 0}));
  EXPECT_EQ(At(kSurfBack, 660, 526), (Rgb{0, 0, 250})) << "the last two columns are left";
  EXPECT_EQ(At(kSurfBackup, 130, 200), (Rgb{200, 100, 0})) << "copied at the end";
  EXPECT_EQ(At(kSurfBackup, 0, 0), (Rgb{0, 0, 250}));
  TEXTSLOT t{};
  GetMyText(&t, 1);
  EXPECT_EQ((Rgb{t.faceR, t.faceG, t.faceB}), (Rgb{50, 40, 15}));
  EXPECT_EQ((Rgb{t.shadowR, t.shadowG, t.shadowB}), (Rgb{255, 120, 240}));
  EXPECT_EQ(Corners(Dirty()), (Box4{130, 200, 662, 527}));
  // The next call starts again at a = 1: the screen stays as it is.
  FillSurface(kSurfBack, 0, 0, 250);
  ColChgNf(0);
  EXPECT_EQ(At(kSurfBack, 130, 200), (Rgb{0, 0, 250}));
  ColChgNf(1);
}

TEST_F(CrossFadeTest, PulsingFades) {
  PictureFolder folder(Numbered({{27, Plain(800, 600, 0, 0, 200)}, {28, Plain(800, 600, 100, 0, 0)}}));
  EXPECT_EQ(ColChgOp5(2), 0);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"ColChgOp5 未LOAD"});
  ASSERT_EQ(ColChgOp5(1), 1);
  EXPECT_EQ(At(kSurfBackup, 0, 0), (Rgb{0, 0, 200}));
  EXPECT_EQ(ColChgOp5(1), 0);
  EXPECT_EQ(BoxTexts().back(), "ColChgOp5 DIBCLASS２重確保");
  SetEffectSlot(1, 1);
  g_dirtyRect = DirtyRect{800, 600, 0, 0, 0};
  EXPECT_EQ(ColChgOp5(2), 1);
  // Both ends of the area are blended and marked.
  EXPECT_EQ(At(kSurfBack, 100, 200), (Rgb{100, 0, 0}));
  EXPECT_EQ(At(kSurfBack, 660, 460), (Rgb{100, 0, 0}));
  EXPECT_EQ(At(kSurfBack, 661, 460), (Rgb{1, 2, 3}));
  EXPECT_EQ(At(kSurfBack, 99, 200), (Rgb{1, 2, 3}));
  EXPECT_EQ(Corners(Dirty()), (Box4{100, 200, 661, 461}));
  // Step 1 set (w28, w27) = (0.75, 0.25) for the next draw.
  EXPECT_EQ(ColChgOp5(2), 1);
  EXPECT_EQ(At(kSurfBack, 400, 300), (Rgb{75, 0, 50}));
  // A frame before the next gate draws the same blend again, over what
  // was put there meanwhile.
  FillSurface(kSurfBack, 1, 2, 3);
  EXPECT_EQ(ColChgOp5(2), 1);
  EXPECT_EQ(At(kSurfBack, 400, 300), (Rgb{75, 0, 50}));
  EXPECT_EQ(At(kSurfBack, 660, 460), (Rgb{75, 0, 50}));
  EXPECT_EQ(At(kSurfBack, 661, 460), (Rgb{1, 2, 3}));
  // Thirteen gates of 150 ms end it and clear its slot; the first passed
  // at once (no step was taken before).
  int steps = 0;
  while (GetEffectSlot(1) && steps < 100) {
    qvtest::Clock().AdvanceMs(150);
    ColChgOp5(2);
    ++steps;
  }
  EXPECT_EQ(steps, 12);
  EXPECT_EQ(ColChgOp5(2), 0) << "unloaded at step 13";
  EXPECT_EQ(ColChgOp5(3), 0);
}

// Every frame of a pulse shows the blend of its step's weights over the
// whole area, whatever was drawn there since: the weights go down to
// picture 27, back up and down again, each but the first for two frames
// (the second passes the gate to the next step).
TEST_F(CrossFadeTest, EveryPulseFrameShowsItsStepsBlend) {
  RgbImage from(800, 600), to(800, 600);
  for (uint32_t y = 0; y < 600; ++y)
    for (uint32_t x = 0; x < 800; ++x) {
      from.Set(x, y, static_cast<uint8_t>(x ^ y), static_cast<uint8_t>(x * 3 + y), static_cast<uint8_t>(y * 5 + x / 3));
      to.Set(x, y, static_cast<uint8_t>(x + y * 7), static_cast<uint8_t>(255 - x), static_cast<uint8_t>(x * y));
    }
  PictureFolder folder(Numbered({{27, to}, {28, from}}));
  ASSERT_EQ(ColChgOp5(1), 1);
  SetEffectSlot(1, 1);
  // Picture 28's quarters, frame by frame.
  const uint16_t quarters[13] = {4, 3, 2, 1, 0, 1, 2, 3, 4, 3, 2, 1, 0};
  for (int frame = 0; frame < 13; ++frame) {
    const uint16_t q = quarters[frame];
    for (int again = 0; again < (frame ? 2 : 1); ++again) {
      FillSurface(kSurfBack, 1, 2, 3);
      if (again) qvtest::Clock().AdvanceMs(150);
      ASSERT_EQ(ColChgOp5(2), 1);
      for (int y = 200; y <= 460; ++y)
        for (int x = 100; x <= 660; ++x) {
          const uint8_t* a = from.At(x, y);
          const uint8_t* b = to.At(x, y);
          const Rgb want{QuarterBlendByte(a[0], b[0], q, 4 - q), QuarterBlendByte(a[1], b[1], q, 4 - q),
                         QuarterBlendByte(a[2], b[2], q, 4 - q)};
          ASSERT_EQ(At(kSurfBack, x, y), want) << "frame " << frame << (again ? " again" : "") << " at " << x << ", " << y;
        }
    }
  }
  EXPECT_EQ(GetEffectSlot(1), 0) << "ended with its last step";
  ColChgOp5(3);
}

// A new run starts the fades as the first did: the pulses unloaded at
// their first weights, the season fades reading the pictures anew.
TEST_F(CrossFadeTest, RunResetStartsTheFadesAgain) {
  PictureFolder folder(Numbered({{27, Plain(800, 600, 0, 0, 200)},
                                 {28, Plain(800, 600, 100, 0, 0)},
                                 {42, Plain(260, 180, 10, 10, 10)},
                                 {43, Plain(260, 180, 40, 40, 40)},
                                 {59, Plain(552, 300, 0, 50, 0)},
                                 {60, Plain(552, 300, 0, 0, 50)}}));
  ASSERT_EQ(ColChgOp5(1), 1);
  SetEffectSlot(1, 1);
  ColChgOp5(2);
  ColChgOp5(2);
  ASSERT_EQ(At(kSurfBack, 400, 300), (Rgb{75, 0, 50}));
  ColChgOp2(1);
  ASSERT_TRUE(IventSeaMix(42, 43, 15));
  ASSERT_EQ(At(kSurfBack, 30, 338), (Rgb{25, 25, 25}));
  folder.WriteFile("data/qv1.dat", sampledata::BuildArchive(Numbered({{42, Plain(260, 180, 100, 100, 100)},
                                                                      {43, Plain(260, 180, 200, 200, 200)}})));

  ResetGfxState();
  FillSurface(kSurfBack, 1, 2, 3);
  ColChgOp2(4);
  EXPECT_EQ(At(kSurfBack, 400, 300), (Rgb{1, 2, 3})) << "the other pulse's pictures are gone";
  folder.WriteFile("data/qv1.dat", sampledata::BuildArchive(Numbered({{27, Plain(800, 600, 0, 0, 200)},
                                                                      {28, Plain(800, 600, 100, 0, 0)}})));
  ASSERT_EQ(ColChgOp5(1), 1);
  EXPECT_TRUE(BoxTexts().empty());
  SetEffectSlot(1, 1);
  ColChgOp5(2);
  EXPECT_EQ(At(kSurfBack, 400, 300), (Rgb{100, 0, 0})) << "picture 28 whole at the start";
  // A later day after the reset: the rewritten pictures.
  folder.WriteFile("data/qv1.dat", sampledata::BuildArchive(Numbered({{42, Plain(260, 180, 100, 100, 100)},
                                                                      {43, Plain(260, 180, 200, 200, 200)}})));
  ASSERT_TRUE(IventSeaMix(42, 43, 16));
  EXPECT_EQ(At(kSurfBack, 30, 338), (Rgb{153, 153, 153}));
  ColChgOp5(3);
}

}  // namespace
