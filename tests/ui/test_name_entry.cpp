// The naming scene on the headless backend: the mouse scripted through the
// frame's handlers, the dialogs answered from the host's script, the sample
// pictures and the sample data area underneath.
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/main_frame.h"
#include "base/input.h"
#include "base/mouse_cells.h"
#include "base/pump.h"
#include "base/surfaces.h"
#include "base/timer.h"
#include "base/work_memory.h"
#include "image_content.h"
#include "platform/big5.h"
#include "sampledata.h"
#include "sim/data_area.h"
#include "support/headless_env.h"
#include "text/text_groups.h"
#include "text/text_slots.h"
#include "ui/name_entry.h"
#include "ui/name_entry_state.h"
#include "ui/name_keys.h"

namespace {

plat::Event Ev(plat::EventType type, int32_t x, int32_t y, uint32_t key = 0) {
  plat::Event e;
  e.type = type;
  e.x = x;
  e.y = y;
  e.key = key;
  return e;
}

constexpr uint16_t kNone = 0xFFFF;
CMainFrame* g_frame = nullptr;

// The key a character of the keyboard sits on (column by column, 5 a column).
uint16_t KeyOf(int screenRow, int screenColumn) {
  return static_cast<uint16_t>(5 * screenColumn + screenRow + 1);
}
const uint16_t kKeyA = KeyOf(0, 0), kKeyB = KeyOf(0, 1), kKeyC = KeyOf(0, 2), kKeyMi = KeyOf(4, 5);
constexpr uint16_t kAccept = 61, kDelete = 62, kChinese = 65;

std::string Text(const char* p, size_t n) { return std::string(p, n); }
std::string Utf8(const std::string& big5) { return plat::Big5ToUtf8(big5); }

class Naming : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    root_ = new std::string(qvtest::MakeTempDir("naming"));
    sampledata::MakeFolders(*root_);
    ASSERT_TRUE(sampledata::WritePictureSet(*root_));
  }
  static void TearDownTestSuite() {
    delete root_;
    root_ = nullptr;
  }

  void SetUp() override {
    qvtest::ResetHeadless();
    char* cwd = getcwd(nullptr, 0);
    oldDir_ = cwd ? cwd : ".";
    free(cwd);
    ASSERT_EQ(chdir(root_->c_str()), 0);
    qvtest::NewScreenSurfaces();
    std::memset(g_textSlots, 0, sizeof g_textSlots);
    FreeAllTextGroups();
    NewGameTexts(6);
    savedArea_ = g_dataArea;
    g_dataArea = area_.data();
    std::vector<uint8_t> image;
    ASSERT_TRUE(sampledata::BuildWindow1(image));
    std::memcpy(area_.data() + kImageOffset, image.data(), image.size());
    ASSERT_EQ(ParseDataArea(), 0u);
    g_skipSetup = 0;
    g_familyName[0] = g_girlName[0] = '\0';
    ClearHeldInput();
    g_lastChar = 0;
    SetMouseCellOffset(0, static_cast<uint16_t>(-40));  // the title's full planes
    g_frame = &frame_;
    SetEventHandler([](const plat::Event& e) { g_frame->Dispatch(e); });
  }
  void TearDown() override {
    SetEventHandler(nullptr);
    SetMouseCellOffset(0, 0);
    FreeAllTextGroups();
    g_dataArea = savedArea_;
    g_screen->Release();
    delete g_screen;
    g_screen = nullptr;
    EXPECT_EQ(chdir(oldDir_.c_str()), 0);
  }

  // One frame: the waiting input, the scene, one timer tick (and the
  // paint that follows a frame, when asked for).
  uint32_t Frame() {
    PumpEvents();
    const uint32_t r = NamingScene(mode_);
    OnTimerTick();
    if (paint_) frame_.OnPaint({0, 0, 800, 600});
    return r;
  }
  uint32_t Frames(int n) {
    uint32_t r = 0;
    for (int i = 0; i < n && r == 0; ++i) r = Frame();
    return r;
  }
  std::string Message() const {
    const int i = NewGameBufferIndex(10);
    return Utf8(Text(g_newGameGroup.At(i), strnlen(g_newGameGroup.At(i), g_newGameGroup.SizeOf(i))));
  }
  // Runs until message line n shows and the keyboard has seen no button.
  void WaitForMessage(const std::string& start) {
    for (int i = 0; i < 400 && Message().rfind(start, 0) != 0; ++i) ASSERT_EQ(Frame(), 0u);
    ASSERT_EQ(Message().rfind(start, 0), 0u) << Message();
    ASSERT_EQ(Frames(3), 0u);
  }
  void ToFamilyName() { WaitForMessage("family name"); }
  void ToGirlName() { WaitForMessage("girl's name"); }

  // Client pixels of a design position (the frame scales by 0.8).
  static int32_t Client(int32_t design) {
    int32_t c = design * 5 / 4;
    while (c * 4 / 5 < design) ++c;
    return c;
  }
  // The pointer onto mouse cell (column, row) of the naming screen.
  void Point(int32_t column, int32_t row) {
    qvtest::Host().Push(Ev(plat::EventType::MouseMove, Client(8 * column), Client(row + 40)));
  }
  void PointAt(uint16_t k) {
    const NameKeyBox b = NameKeyBoxOf(k);
    Point(b.column + 1, b.row + 5);
  }
  uint32_t Click(uint16_t k) {
    PointAt(k);
    uint32_t r = Frame();
    qvtest::Host().Push(Ev(plat::EventType::LButtonDown, 0, 0));
    r = r ? r : Frame();
    qvtest::Host().Push(Ev(plat::EventType::LButtonUp, 0, 0));
    return r ? r : Frame();
  }
  uint32_t Type(std::initializer_list<uint16_t> keys) {
    uint32_t r = 0;
    for (uint16_t k : keys)
      if (!r) r = Click(k);
    return r;
  }
  std::string Entry() const { return Text(g_nameEntry.text, g_nameEntry.length); }
  std::string RecordText(uint32_t word) const { return AreaText(RecWord(g_daughter, word)); }
  std::string Highlight() const {
    const int i = NewGameBufferIndex(8);
    return Text(g_newGameGroup.At(i), strnlen(g_newGameGroup.At(i), g_newGameGroup.SizeOf(i)));
  }

  static std::string* root_;
  CMainFrame frame_;
  std::vector<uint8_t> area_ = std::vector<uint8_t>(kDataAreaSize);
  uint8_t* savedArea_ = nullptr;
  std::string oldDir_;
  uint32_t mode_ = 0;
  bool paint_ = false;
};
std::string* Naming::root_ = nullptr;

TEST(NameKeys, HitTestReactsShortOfTheRightColumnAndTheBottomRow) {
  struct Case {
    uint16_t column, row, key;
  } cases[] = {
      {17, 225, 1},  {19, 243, 1},  {20, 225, kNone}, {17, 244, kNone}, {16, 225, kNone},
      {17, 224, kNone}, {21, 245, 7}, {61, 305, 60}, {63, 323, 60}, {64, 305, kNone},
      {65, 305, kNone}, {17, 325, 61}, {23, 343, 61}, {24, 325, kNone}, {25, 330, 62},
      {33, 325, kNone}, {39, 330, kNone}, {41, 325, kNone}, {49, 325, 65}, {55, 343, 65},
      {56, 325, kNone}, {57, 325, kNone}, {10, 330, kNone}, {100, 400, kNone},
  };
  for (const Case& c : cases) EXPECT_EQ(FindNameKey(c.column, c.row), c.key) << c.column << "," << c.row;
}

TEST(NameKeys, LabelsInKeyOrderWithTheKanaPairs) {
  EXPECT_EQ(Utf8(NameKeyLabel(1)), "Ａ");
  EXPECT_EQ(Utf8(NameKeyLabel(2)), "Ｍ");  // down the first column
  EXPECT_EQ(Utf8(NameKeyLabel(6)), "Ｂ");
  EXPECT_EQ(Utf8(NameKeyLabel(60)), "％");
  EXPECT_EQ(std::string(NameKeyLabel(kKeyMi)), "\xC6\xE3");
  EXPECT_EQ(std::string(NameKeyLabel(63)), "\xC7\xBD\xC7\xBD");
  EXPECT_EQ(std::string(NameKeyLabel(64)), "\xC7\xBD\xC7\xBD");
  EXPECT_EQ(Utf8(NameKeyLabel(61)) + Utf8(NameKeyLabel(62)) + Utf8(NameKeyLabel(65)), "設定取消中文");
}

TEST_F(Naming, BothNamesOnTheKeyboardWithDeleteAndTheRightButton) {
  ToFamilyName();
  // Every label is in the keyboard rows, the kana pairs among them.
  EXPECT_EQ(Text(NewGameTexts(4) + 20, 2), "\xC6\xE3");
  EXPECT_EQ(Text(NewGameTexts(5) + 16, 12), "\xC7\xBD\xC7\xBD    \xC7\xBD\xC7\xBD");
  EXPECT_EQ(Type({kKeyA, kKeyMi, kKeyB, kKeyC}), 0u);
  EXPECT_EQ(Utf8(Entry()), "ＡみＢ") << "a full entry ignores further keys";
  EXPECT_EQ(Type({kDelete}), 0u);
  EXPECT_EQ(Utf8(Entry()), "Ａみ");
  EXPECT_EQ(Type({kAccept}), 0u);
  EXPECT_EQ(std::string(g_familyName), "\xA2\xCF\xC6\xE3");
  EXPECT_EQ(g_familyNameLength, 4);
  EXPECT_EQ(RecordText(kRecFamilyName), g_familyName);

  ToGirlName();
  EXPECT_EQ(Type({kKeyC, kKeyB, kKeyA}), 0u);
  // The right button deletes on every frame it stays down: two frames, two.
  qvtest::Host().Push(Ev(plat::EventType::RButtonDown, 0, 0));
  EXPECT_EQ(Frames(2), 0u);
  qvtest::Host().Push(Ev(plat::EventType::RButtonUp, 0, 0));
  EXPECT_EQ(Frame(), 0u);
  EXPECT_EQ(Utf8(Entry()), "Ｃ");
  EXPECT_EQ(Type({kKeyMi}), 0u);
  EXPECT_EQ(Type({kAccept}), kNamingDone);
  EXPECT_EQ(Utf8(g_girlName), "Ｃみ");
  EXPECT_EQ(g_girlNameLength, 4);
  EXPECT_EQ(RecordText(kRecGivenName), g_girlName);
  EXPECT_EQ(g_skipSetup, 0);
  EXPECT_TRUE(qvtest::Host().boxes.empty());
}

TEST_F(Naming, RightButtonOnAnEmptyEntryAndTheUnlabelledKeys) {
  ToFamilyName();
  qvtest::Host().Push(Ev(plat::EventType::RButtonDown, 0, 0));
  EXPECT_EQ(Frames(2), 0u);
  qvtest::Host().Push(Ev(plat::EventType::RButtonUp, 0, 0));
  EXPECT_EQ(Frame(), 0u);
  EXPECT_EQ(g_nameEntry.length, 0);
  // Pointing lights a key; keys 63 and 64 light none and take no press.
  PointAt(kKeyA);
  EXPECT_EQ(Frame(), 0u);
  EXPECT_EQ(Utf8(Highlight()), "Ａ");
  for (uint16_t k : {63, 64}) {
    PointAt(k);
    EXPECT_EQ(Frame(), 0u);
    EXPECT_EQ(Highlight().find_first_not_of(' '), std::string::npos) << k;
    EXPECT_EQ(Click(k), 0u);
  }
  // A press in a key's fourth column hits nothing.
  const NameKeyBox a = NameKeyBoxOf(kKeyA);
  Point(a.column + 3, a.row + 5);
  EXPECT_EQ(Frame(), 0u);
  qvtest::Host().Push(Ev(plat::EventType::LButtonDown, 0, 0));
  EXPECT_EQ(Frame(), 0u);
  qvtest::Host().Push(Ev(plat::EventType::LButtonUp, 0, 0));
  EXPECT_EQ(Frame(), 0u);
  EXPECT_EQ(g_nameEntry.length, 0);
}

TEST_F(Naming, EmptyAndReservedNamesAreRefusedAndCleared) {
  ToFamilyName();
  EXPECT_EQ(Type({kAccept}), 0u);
  EXPECT_EQ(Message().rfind("這裡需要輸入你的名字", 0), 0u);
  // The reserved name through the dialog, as a player could type it.
  qvtest::Host().textAnswers.push_back("中文輸");
  EXPECT_EQ(Type({kChinese}), 0u);
  EXPECT_EQ(Frames(4), 0u);
  EXPECT_EQ(Utf8(Entry()), "中文輸");
  EXPECT_EQ(Type({kAccept}), 0u);
  EXPECT_EQ(Message().rfind("　　　‧‧‧‧‧‧", 0), 0u);
  EXPECT_EQ(g_nameEntry.length, 0);
  EXPECT_EQ(g_familyName[0], '\0');
  // The entry goes on: a valid name is taken.
  EXPECT_EQ(Type({kKeyB, kAccept}), 0u);
  EXPECT_EQ(Utf8(g_familyName), "Ｂ");
}

// Paint burns each message into the picture: the message line shown must
// be the naming picture with only the current message on it, however many
// came before.
TEST_F(Naming, EachMessageReplacesTheOneBefore) {
  paint_ = true;
  constexpr int32_t kLeft = 130, kTop = 265, kRight = 662, kBottom = 305;
  auto expectOnlyTheCurrentMessage = [this](const char* when) {
    auto line = [] {
      std::vector<uint8_t> px;
      const uint8_t* shown = qvtest::Host().shown.data();
      for (int32_t y = kTop; y < kBottom; ++y)
        px.insert(px.end(), shown + PixelOffset(kLeft, y), shown + PixelOffset(kRight, y));
      return px;
    };
    const std::vector<uint8_t> seen = line();
    CopyScreenRectXY(g_screen->pixels[kSurfBack], g_screen->pixels[kSurfBackup], kLeft, kTop, kRight, kBottom);
    frame_.OnPaint({0, 0, 800, 600});
    EXPECT_TRUE(seen == line()) << when << ": " << Message();
  };
  ToFamilyName();
  expectOnlyTheCurrentMessage("family name");
  EXPECT_EQ(Type({kAccept}), 0u);
  expectOnlyTheCurrentMessage("empty name");
  EXPECT_EQ(Type({kKeyA, kAccept}), 0u);
  ToGirlName();
  expectOnlyTheCurrentMessage("girl's name");
}

TEST_F(Naming, PlusDuringTheGivenNameSkipsWithResultThree) {
  ToFamilyName();
  frame_.OnChar('+');  // held during the family name: nothing
  EXPECT_EQ(Type({kKeyA}), 0u);
  EXPECT_EQ(g_skipSetup, 0);
  EXPECT_EQ(Type({kAccept}), 0u);
  const std::string sampleGiven = RecordText(kRecGivenName);
  g_lastChar = 0;
  ToGirlName();
  EXPECT_EQ(Type({kKeyB}), 0u);
  qvtest::Host().Push(Ev(plat::EventType::Char, 0, 0, '+'));
  EXPECT_EQ(Frames(2), kNamingSkipped);
  EXPECT_EQ(g_skipSetup, 1);
  EXPECT_EQ(Utf8(g_familyName), "Ａ");
  EXPECT_EQ(RecordText(kRecGivenName), sampleGiven);
  // The next new game names from the family name again.
  g_skipSetup = 0;
  g_lastChar = 0;
  ToFamilyName();
}

TEST_F(Naming, DialogsRefuseCutAndCancel) {
  plat::HeadlessHost& host = qvtest::Host();
  ToFamilyName();
  // Cancel keeps the keyboard's entry.
  EXPECT_EQ(Type({kKeyA}), 0u);
  host.textAnswers.push_back(std::nullopt);
  EXPECT_EQ(Type({kChinese}), 0u);
  EXPECT_EQ(Utf8(Entry()), "Ａ");
  ASSERT_EQ(host.textDialogs.size(), 1u);
  EXPECT_EQ(host.textDialogs[0].caption, "請輸入3字內的全形\n,或6個字內的半形字.");
  EXPECT_EQ(host.textDialogs[0].label, "請輸入最多三個全形字");
  EXPECT_EQ(host.textDialogs[0].text, "Ａ");
  // A character with no Big5 form is refused and the dialog stays; five
  // half-width bytes then take no character from the keyboard.
  host.textAnswers.push_back("ab\xF0\x9F\x98\x80");
  host.textAnswers.push_back("abcde");
  EXPECT_EQ(Type({kChinese}), 0u);
  EXPECT_EQ(Frames(4), 0u);
  ASSERT_EQ(host.boxes.size(), 1u);
  EXPECT_EQ(host.boxes[0].text, "有無法使用的字，請重新輸入。");
  EXPECT_EQ(Entry(), "abcde");
  EXPECT_EQ(Type({kKeyB}), 0u);
  EXPECT_EQ(Entry(), "abcde");
  // Delete takes one whole character, here a half-width one.
  EXPECT_EQ(Type({kDelete}), 0u);
  EXPECT_EQ(Entry(), "abcd");
  EXPECT_EQ(Type({kAccept}), 0u);
  EXPECT_EQ(std::string(g_familyName), "abcd");

  // Nine bytes for the given name: the cut keeps whole characters.
  ToGirlName();
  host.textAnswers.push_back("a王小明美");
  EXPECT_EQ(Type({kChinese}), 0u);
  EXPECT_EQ(Frames(4), 0u);
  EXPECT_EQ(host.textDialogs.back().caption, "請輸入最多四個全形字");
  EXPECT_EQ(Entry(), B5("a王小明")) << "never half a pair";
  EXPECT_EQ(Type({kAccept}), kNamingDone);
  EXPECT_EQ(Utf8(g_girlName), "a王小明");
  EXPECT_EQ(g_girlNameLength, 7);
  EXPECT_EQ(Utf8(RecordText(kRecGivenName)), "a王小明");
}

// A delete takes the character off the screen where it was drawn: a
// dialog's text is put whole from the first cell, narrower than the cells.
TEST_F(Naming, ADeleteAfterTheDialogLeavesTheFieldAsTheShorterNameShows) {
  plat::HeadlessHost& host = qvtest::Host();
  paint_ = true;
  ToFamilyName();
  auto field = [&host] {
    std::vector<uint8_t> px;
    for (int32_t y = 236; y < 264; ++y)
      px.insert(px.end(), host.shown.data() + PixelOffset(300, y), host.shown.data() + PixelOffset(506, y));
    return px;
  };
  auto dialog = [&](const std::string& text) {
    host.textAnswers.push_back(text);
    ASSERT_EQ(Type({kChinese}), 0u);
    ASSERT_EQ(Frames(4), 0u);
  };
  struct Case {
    const char* typed;
    std::vector<uint16_t> keys;
    int deletes;
    const char* shorter;
  } const cases[] = {
      {"林小明", {}, 1, "林小"},
      {"林小明", {}, 3, ""},
      {"abcd", {}, 1, "abc"},
      {"ab", {}, 1, "a"},
      {"林", {kKeyA}, 1, "林"},
      {"林", {kKeyA}, 2, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + " less " + std::to_string(c.deletes));
    dialog(c.shorter);
    const std::vector<uint8_t> want = field();
    dialog(c.typed);
    for (uint16_t k : c.keys) ASSERT_EQ(Type({k}), 0u);
    for (int i = 0; i < c.deletes; ++i) ASSERT_EQ(Type({kDelete}), 0u);
    ASSERT_EQ(Utf8(Entry()), c.shorter);
    EXPECT_EQ(Frames(2), 0u);
    EXPECT_TRUE(field() == want);
  }
}

TEST_F(Naming, ACommitStaysInsideTheRecordTextsRoom) {
  // The given-name text followed, after one NUL, by a byte of something else.
  const uint16_t at = RecWord(g_daughter, kRecGivenName);
  const DataView area = DataAreaView();
  area.Put8(at, 'A');
  area.Put8(at + 1, 'B');
  area.Put8(at + 2, 0);
  area.Put8(at + 3, 'Z');
  const std::string name = B5("王小明");
  std::memcpy(g_nameEntry.text, name.data(), name.size());
  g_nameEntry.length = static_cast<uint16_t>(name.size());
  CommitGirlName();
  EXPECT_EQ(std::string(g_girlName), name);
  EXPECT_EQ(Utf8(RecordText(kRecGivenName)), "王");
  EXPECT_EQ(area.U8(at + 3), 'Z');
}

TEST_F(Naming, AfterBothNamesModeOneRestartsAtTheGivenName) {
  mode_ = 1;
  ToFamilyName();
  EXPECT_EQ(Type({kKeyA, kAccept}), 0u);
  ToGirlName();
  EXPECT_EQ(Type({kKeyB, kAccept}), kNamingDone);
  NewGameTexts(6);
  ToGirlName();
  EXPECT_EQ(Type({kKeyC, kAccept}), kNamingDone);
  EXPECT_EQ(Utf8(g_familyName), "Ａ");
  EXPECT_EQ(Utf8(g_girlName), "Ｃ");
}

}  // namespace
