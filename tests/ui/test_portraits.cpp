#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "gfx/pic_kind.h"
#include "gfx/wrappers.h"
#include "platform/big5.h"
#include "sim/data_area.h"
#include "ui/menu_fixture.h"
#include "ui/message_window.h"
#include "ui/messages.h"
#include "ui/panel_fixture.h"
#include "ui/param_list.h"
#include "ui/portraits.h"
#include "ui/printed_name.h"
#include "ui/windows.h"

namespace {

// The pictures the kinds asked for, as "picture:left of the source".
std::vector<std::string>& Drawn() {
  static std::vector<std::string> drawn;
  return drawn;
}

void RecordPictures() {
  Drawn().clear();
  g_picKindCalls.directPng = [](int32_t n, int32_t, int32_t, int32_t, int32_t) {
    Drawn().push_back(std::to_string(n));
    return true;
  };
  auto part = [](int32_t n, int32_t, int32_t, int32_t, int32_t, int32_t l, int32_t, int32_t, int32_t) {
    Drawn().push_back(std::to_string(n) + ":" + std::to_string(l));
    return true;
  };
  g_picKindCalls.directPngS = part;
  g_picKindCalls.cDirectPngS = part;
}

// A known screen with the main message window, driven on virtual time.
class SpeechFrames : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    MainWindowTexts(7);
    g_mainWinOrigin = {};
    SelectMessageContext(0);
    InitMainMessageWindow();
    g_typewriterOn = 0;
    SetTalkWaitTicks(0);
    g_talkClickHold = 0;
    picture_.assign(Surf(kSurfBack), Surf(kSurfBack) + kSurfaceBytes);
  }
  static size_t Shown() {
    size_t n = 0;
    for (int i = 0; i < 7; ++i)
      for (const char* p = MainWindowTexts(static_cast<uint8_t>(i)); p && *p; ++p) n += *p != ' ';
    return n;
  }
  static std::string Line(int i) {
    std::string s = MainWindowTexts(static_cast<uint8_t>(i));
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
  }
  // Talk until it reports 1, a few calls a tick; the ticks at which each
  // new byte showed.
  std::vector<uint32_t> RunTalk(uint16_t speaker, const char* text, uint32_t limit = 2000) {
    std::vector<uint32_t> appear;
    size_t last = Shown();
    for (uint32_t tick = 0; tick < limit; ++tick) {
      for (int call = 0; call < 4; ++call) {
        const uint32_t done = Talk(speaker, text);
        for (size_t n = Shown(); last < n; ++last) appear.push_back(tick);
        if (done) return appear;
      }
      OnTimerTick();
    }
    ADD_FAILURE() << "Talk still running after " << limit << " ticks";
    return appear;
  }
};

TEST_F(SpeechFrames, TalkTypesTheSpeechInItsFrameThenTheScreenComesBack) {
  struct Case {
    uint16_t speaker;
    bool restored;
  } const cases[] = {{0, true}, {1, true}, {2, true}, {5, true}, {3, false}, {8, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.speaker);
    TearDown();
    SetUp();
    OpenSpeakerFrame(c.speaker);
    // Speaker 5's area begins left of the screen and its text area ends
    // below it: what lies on the screen is saved, down to the text's end.
    EXPECT_EQ(g_saveBufSlots[1].pixels != nullptr, c.restored);
    Paint();
    EXPECT_GT(Changed(), 0);
    const char* text = B5("你好，今天天氣很好。");
    const std::vector<uint32_t> appear = RunTalk(c.speaker, text);
    EXPECT_EQ(Line(0), text);
    // Ten characters, one by one, with the comma's and the stop's pauses.
    ASSERT_EQ(appear.size(), 20u);
    EXPECT_GE(appear.back() - appear.front(), 5u * 7 + 20);
    EXPECT_EQ(g_msgContext, 0);
    EXPECT_EQ(g_typewriterOn, 0);
    Paint();
    CloseSpeakerFrame(c.speaker);
    Paint();
    EXPECT_EQ(Changed() == 0, c.restored);
    EXPECT_EQ(Line(0), c.restored ? "" : text);
  }
}

TEST_F(SpeechFrames, AHeldTalkWaitsForAClickAfterItsText) {
  OpenSpeakerFrame(8);
  g_talkClickHold = 1;
  const char* text = B5("嗯。");
  uint32_t done = 0;
  for (int tick = 0; tick < 300 && !done; ++tick) {
    done = Talk(8, text);
    OnTimerTick();
  }
  EXPECT_EQ(done, 0u);
  EXPECT_EQ(Line(0), text);
  g_leftButton = 1;
  for (int tick = 0; tick < 60 && !done; ++tick) {
    done = Talk(8, text);
    if (tick == 5) g_leftButton = 0;
    OnTimerTick();
  }
  EXPECT_EQ(done, 1u);
  EXPECT_EQ(g_talkClickHold, 0);
  EXPECT_EQ(g_msgContext, 0);
}

class FaceWindows : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    saved_ = g_picKindCalls;
    RecordPictures();
    g_faceWindowMark = 0;
  }
  void TearDown() override {
    g_picKindCalls = saved_;
    ScreenFixture::TearDown();
  }
  static bool FaceOpen() { return g_saveBufSlots[kWinFace].pixels != nullptr; }
  PicKindCalls saved_{};
};

TEST_F(FaceWindows, AHiddenFaceComesBackWithThePictureItsMarkNames) {
  struct Case {
    const char* name;
    std::function<void()> open;
    uint16_t mark;
    std::vector<std::string> reopened;
  } const cases[] = {
      {"none", [] {}, 0, {}},
      {"sequence 5", [] { ShowFaceWindow(5); }, 5, {"33"}},
      {"event 1", [] { OpenFaceWindow(1); }, 101, {"55"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.open();
    CloseFaceIfOpen();
    EXPECT_FALSE(FaceOpen());
    EXPECT_EQ(g_faceWindowMark, c.mark);
    Drawn().clear();
    ReopenFaceWindow();
    EXPECT_EQ(FaceOpen(), c.mark != 0);
    EXPECT_EQ(Drawn(), c.reopened);
    CloseFaceWindow();
    EXPECT_EQ(g_faceWindowMark, 0);
  }
  // The untracked and rumour windows leave the mark alone.
  ShowFaceWindow(3);
  HideFaceWindow();
  OpenFaceWindowUntracked(5);
  EXPECT_EQ(g_faceWindowMark, 0);
  CloseFaceIfOpen();
  EXPECT_TRUE(FaceOpen());
  CloseFaceWindow();
  Drawn().clear();
  OpenRumourWindow();
  EXPECT_EQ(Drawn(), std::vector<std::string>{"56"});
  EXPECT_EQ(g_faceWindowMark, 0);
  CloseRumourWindow();
  EXPECT_FALSE(FaceOpen());
  for (const auto& b : qvtest::Host().boxes) ADD_FAILURE() << b.text;
}

TEST_F(FaceWindows, TownspeoplePortraitsAreHeldToTheirLists) {
  struct Case {
    uint16_t person, expression;
    std::string drawn;
  } const cases[] = {
      {9, 0, "118:480"},  // person 7's first portrait, 28
      {0, 0, "117:0"},    // person 1's first, 1
      {1, 9, "117:480"},  // past the list: its last, 6
      {2, 4, "118:0"},    // 7
      {5, 12, "120:480"}, // 23
      {3, 2, "118:288"},  // the list of one: 10
  };
  for (const Case& c : cases) {
    Drawn().clear();
    NpcPortraitWindow(c.person, c.expression);
    EXPECT_EQ(Drawn(), std::vector<std::string>{c.drawn}) << c.person << "/" << c.expression;
    ClosePortraitWindow();
    EXPECT_EQ(Changed(), 0) << c.person << "/" << c.expression;
  }
  Drawn().clear();
  g_stagePair = 1;
  OpenInstructorPortrait();
  DrawInstructorFace(2);
  OpenCastlePortrait(12);
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"116:0", "119:0"}));
  ClosePortraitWindow();
}

class NamePlates : public PanelFixture {
 protected:
  void SetUp() override {
    PanelFixture::SetUp();
    PlateTexts(10);
    saved_ = g_picKindCalls;
    RecordPictures();
  }
  void TearDown() override {
    g_picKindCalls = saved_;
    PanelFixture::TearDown();
  }
  static std::string PlateAt(int32_t column, int32_t row) {
    for (int i = 0; i < 10; ++i) {
      const TEXTSLOT t = Slot(0x1000001 + static_cast<TextSlotId>(i));
      if (g_plateGroup.At(i) && static_cast<int32_t>(t.x) == PutX(column) &&
          static_cast<int32_t>(t.y) == PutY(row))
        return plat::Big5ToUtf8(g_plateGroup.At(i));
    }
    return "-";
  }
  PicKindCalls saved_{};
};

TEST_F(NamePlates, AnEntrantBecomesTheOpponentWithHerFaceAndName) {
  struct Case {
    uint16_t entrant, mode, person, face;
  } const cases[] = {
      {0, 1, 18, 25},
      {2, 1, 34, 1},
      {18, 1, 50, 17},
      {19, 1, 50, 17},  // above 18: entrant 18
      {2, 0, 34, 1},    // mode 0: the face alone
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entrant);
    TearDown();
    SetUp();
    g_sceneOrigin = {16, 20};
    g_msgPerson = g_daughter;
    ShowNamePlate(c.entrant, c.mode);
    const uint16_t person = GetPersonRecord(PersonIndex(c.person));
    EXPECT_EQ(g_opponent, person);
    EXPECT_EQ(g_facePicIndex, c.face);
    EXPECT_EQ(Drawn(), std::vector<std::string>{std::to_string(164 + c.face)});
    // Her name as her card shows it: given name, middle dot, family name.
    // Built by hand from the record's texts, an oracle apart from
    // PrintedFullName, which prints through the game's own copy: a wrong
    // order there fails here.
    const std::string name = plat::Big5ToUtf8(std::string(AreaText(RecWord(person, kRecGivenName))) + B5("‧") +
                                              AreaText(RecWord(person, kRecFamilyName)));
    EXPECT_EQ(PlateAt(16, 200), c.mode ? name : "-");
    EXPECT_EQ(g_msgPerson, g_daughter);
  }
}

// Every contestant of the cast reads whole on her plate.
TEST_F(NamePlates, EachContestantsWholeNameStandsOnHerPlate) {
  g_sceneOrigin = {16, 20};
  for (uint16_t entrant = 2; entrant <= 18; ++entrant) {
    SCOPED_TRACE(entrant);
    ShowNamePlate(entrant, 1);
    EXPECT_EQ(PlateAt(16, 200), plat::Big5ToUtf8(PrintedFullName(g_opponent)));
  }
}

TEST_F(NamePlates, ALongNameIsCutOnAWholeCharacter) {
  // "x" and seven characters: fourteen bytes would split the seventh.
  const std::string given = std::string("x") + B5("一二三四五六七");
  const uint32_t at = 30100;
  std::memcpy(g_dataArea + at, given.c_str(), given.size() + 1);
  SetRecWord(Girl(), kRecGivenName, static_cast<uint16_t>(at));
  g_sceneOrigin = {0, 0};
  ShowNamePlate(1, 1);
  EXPECT_EQ(PlateAt(0, 180), "x一二三四五六");
}

}  // namespace
