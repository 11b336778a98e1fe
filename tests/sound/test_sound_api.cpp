// The flat sound API over the sample set: the voice latch and switch, the
// voice table's numbers, music requests, fades and the festival voices.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "base/work_memory.h"
#include "platform/big5.h"
#include "platform/files.h"
#include "sampledata.h"
#include "sim/data_area.h"
#include "sound/sound.h"
#include "sound/sound_fixtures.h"
#include "sound/sound_manager.h"
#include "sound/voice_table.h"
#include "support/headless_env.h"
#include "support/sound_calls.h"

namespace {

// Drives the flat sound calls against generated clips and tunes on a null output device, and
// checks what they did through the manager's stream status, the sound globals and the message
// boxes shown. The fixture writes the sample set once for the suite; each test then resets the
// globals, enters that folder and starts sound, since the calls keep their state in globals that
// outlive a test. Channel 0 carries the voice and channel 1 the streamed music. The remaining
// tests look at path tables and mount lookup, which need no output, or at a device that fails to
// open.
class SoundApiTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The clips these tests play, and every tune.
    root_ = new std::string(qvtest::MakeTempDir("soundset"));
    ASSERT_TRUE(sampledata::MakeFolders(*root_));
    const sampledata::Mp3Params voice{22050, 1, 32}, music{22050, 2, 48};
    // After 10 the number jumps to 680, so only clips 1 to 10 and 680 to 813 exist on disk. A test
    // that plays a number between them must add it here. Taking substr(2) drops the leading "./"
    // so that the path can be joined to the root.
    for (uint32_t n = 1; n <= 813; n = n == 10 ? 680 : n + 1)
      soundtest::WriteFile(*root_, VoiceFile(n).substr(2),
                           sampledata::MakeQv1(sampledata::RenderVoiceClip(n, voice), voice));
    for (uint32_t id = 1; id <= 15; ++id)
      soundtest::WriteFile(*root_, std::string(g_bgmFiles[id]).substr(2),
                           sampledata::MakeQv1(sampledata::RenderTune(id, music), music));
  }
  static void TearDownTestSuite() { delete root_; }

  // The globals are set before InitSound, so a test starts from voices off, music off and no fade
  // whatever ran before it. The folder must be current because the sound paths are relative, such
  // as "./voice/A005.qv1".
  void SetUp() override {
    qvtest::ResetHeadless();
    old_ = std::filesystem::current_path();
    std::filesystem::current_path(*root_);
    g_soundInitPending = 1;
    g_voiceOn = g_voiceLatch = 0;
    g_musicOn = 0;
    g_musicSource = 2;
    g_curMusic = g_homeMusic = 0;
    g_musicFadeOn = 0;
    g_streamFadeVolume = g_midiFadeVolume = 0;
    g_musicFadeTimer = 0;
    ASSERT_TRUE(InitSound());
  }
  // Sound is shut down first, while nd_ still exists: members are destroyed only after TearDown
  // returns.
  void TearDown() override {
    ShutdownSound();
    std::filesystem::current_path(old_);
  }
  StreamStatus Voice() { return g_soundManager.GetStatus(0); }
  StreamStatus Music() { return g_soundManager.GetStatus(1); }
  std::string LastBox() {
    auto& boxes = qvtest::Host().boxes;
    return boxes.empty() ? "" : boxes.back().text;
  }

  static std::string* root_;
  std::filesystem::path old_;
  soundtest::NullDevice nd_;
};
std::string* SoundApiTest::root_;

// A clip takes the latch, so the second PlayVoice(5) is dropped; PlayVoice(0) releases it and the
// same number plays again. Starts are compared with a base because the manager's count is not
// reset between tests.
TEST_F(SoundApiTest, VoiceLatchPlaysOneClipPerText) {
  SetVoiceOn(1);
  uint32_t base = Voice().starts;
  PlayVoice(5);
  PlayVoice(5);
  EXPECT_EQ(Voice().starts, base + 1);
  EXPECT_EQ(Voice().path, "./voice/A005.qv1");
  PlayVoice(0);
  PlayVoice(5);
  EXPECT_EQ(Voice().starts, base + 2);
  EXPECT_EQ(g_voiceLatch, 1);
}

// The latch is taken even when the switch keeps the clip from playing. Turning voices on in the
// middle of a text therefore starts nothing until PlayVoice(0) releases it.
TEST_F(SoundApiTest, VoicesOffStillTakeTheLatch) {
  SetVoiceOn(0);
  uint32_t base = Voice().starts;
  PlayVoice(5);
  EXPECT_EQ(g_voiceLatch, 1);
  SetVoiceOn(1);
  PlayVoice(6);  // refused: the latch is still held
  EXPECT_EQ(Voice().starts, base);
  PlayVoice(0);
  PlayVoice(6);
  EXPECT_EQ(Voice().starts, base + 1);
}

// The last voice is 839, so 840 is the first number refused, and a refused number leaves the latch
// free. Tunes run from 1 to 15. In the last call tune 3 is valid, so it is the source, 3, that is
// refused.
TEST_F(SoundApiTest, NumbersOutsideTheTableAreRefused) {
  SetVoiceOn(1);
  PlayVoice(840);
  EXPECT_EQ(g_voiceLatch, 0);
  EXPECT_EQ(VoiceFile(840), "");
  EXPECT_FALSE(PlayMusic(0, 1, 1));
  EXPECT_FALSE(PlayMusic(16, 1, 1));
  EXPECT_FALSE(PlayMusic(3, 1, 3));
  EXPECT_FALSE(Music().hasBuffer);
}

TEST_F(SoundApiTest, MissingVoiceFilePlaysNothing) {
  std::filesystem::rename("voice/A003.qv1", "A003.qv1");
  SetVoiceOn(1);
  uint32_t base = Voice().starts;
  PlayVoice(3);
  // The file goes back at once because the suite shares one sample set.
  std::filesystem::rename("A003.qv1", "voice/A003.qv1");
  EXPECT_EQ(Voice().starts, base);
  EXPECT_EQ(g_voiceLatch, 1);
  std::string out = "stale";
  FindVoiceOnCdrom("./voice/none.qv1", out);
  EXPECT_EQ(out, "");
}

TEST(SoundVoiceCdrom, LooksUnderQvOfEachMountInOrder) {
  std::string a = qvtest::MakeTempDir("cd1"), b = qvtest::MakeTempDir("cd2");
  std::filesystem::create_directories(b + "qv/VOICE");
  soundtest::WriteFile(b, "qv/VOICE/a001.QV1", {1});
  std::string out = "stale";
  // The first mount holds no such file, so the search has to go on to the second. That one is
  // passed without its trailing slash, and its file name differs in case from the one asked for.
  // The miss further down must clear the result left by this hit.
  FindVoiceInMounts({a, b.substr(0, b.size() - 1)}, "./voice/A001.qv1", out);
  EXPECT_EQ(plat::ResolvePath(out), b + "qv/VOICE/a001.QV1");
  FindVoiceInMounts({a, b}, "./voice/A002.qv1", out);
  EXPECT_EQ(out, "");
}

TEST(SoundVoiceTable, NumbersLandWhereTheScenesExpectThem) {
  const struct {
    uint32_t n;
    const char* file;
  } cases[] = {
      {0, "test"},    {1, "A001"},    {5, "A005"},    {6, "B001A"},   {7, "B001B"},   {12, "C001A"},
      {39, "C014B"},  {40, "D001"},   {103, "E001a"}, {114, "E012a"}, {115, "E013"},  {160, "F001A"},
      {197, "F013C"}, {216, "F021D"}, {217, "G001"},  {266, "H001"},  {302, "I001"},  {319, "J001"},
      {510, "J132"},  {511, "K001A"}, {515, "K005A"}, {516, "K001B"}, {520, "K005B"}, {533, "K018A"},
      {539, "K018B"}, {541, "K020B"}, {581, "K050"},  {582, "L001A"}, {614, "M001A"}, {679, "N001A"},
      {681, "N002"},  {684, "N004"},  {685, "N005"},  {776, "N096"},  {777, "O001"},  {812, "O036A"}, {813, "O036B"},
      {814, "P001B"}, {837, "P024"},  {838, "SE11"},  {839, "SE12"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    EXPECT_EQ(VoiceFile(c.n), std::string("./voice/") + c.file + ".qv1");
  }
  // The battle's call of enemy records 24..33, and the grown daughter's.
  for (uint32_t r = 24; r <= 33; ++r) {
    SCOPED_TRACE(r);
    // Each record owns four numbers, the first two being this pair: record 24 gives 542 and 543,
    // record 33 gives 578 and 579. The first 12 characters are "./voice/" and a four-character
    // clip name, so the two paths may differ only in the letter after them.
    std::string a = VoiceFile(542 + 4 * (r - 24)), b = VoiceFile(543 + 4 * (r - 24));
    ASSERT_EQ(a.size(), b.size());
    EXPECT_EQ(a.substr(0, 12), b.substr(0, 12));
    EXPECT_EQ(a.substr(12), "A.qv1");
    EXPECT_EQ(b.substr(12), "B.qv1");
  }
}

TEST(SoundVoiceTable, GroupsStartWhereTheirNumbersSayAndNoPathRepeats) {
  std::vector<std::string> all = ExpandVoiceTable();
  ASSERT_EQ(all.size(), static_cast<size_t>(kVoiceCount));
  for (const VoiceGroup& g : kVoiceGroups) {
    SCOPED_TRACE(g.name);
    std::vector<std::string> one;
    ExpandVoiceGroup(g, one);
    EXPECT_EQ(static_cast<int>(one.size()), g.count);
    EXPECT_EQ(all[static_cast<size_t>(g.first)], one.front());
  }
  // Sorting puts equal paths side by side, where adjacent_find sees them. It has to come after the
  // loop above, which indexes the table by voice number.
  std::sort(all.begin(), all.end());
  EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end());
}

TEST_F(SoundApiTest, ChangeMusicStartsEachRequestOnce) {
  // This also turns the music on: SetUp leaves g_musicOn at 0, yet the requests below play without
  // a call to SetMusicOn.
  SetMusicSource(1);
  const uint32_t base = Music().starts;  // the manager counts over the whole run
  ChangeMusic(3);
  ChangeMusic(3);
  EXPECT_EQ(Music().starts, base + 1);
  EXPECT_EQ(Music().path, "./snd/qv03.qv1");
  EXPECT_EQ(Music().loop, 1);
  // 1001 asks for a fade and takes the place of 3 as the current request, so the next
  // ChangeMusic(3) counts as new: it starts the tune again and cancels the fade.
  ChangeMusic(1001);
  EXPECT_EQ(g_musicFadeOn, 1);
  ChangeMusic(3);
  EXPECT_EQ(Music().starts, base + 2);
  EXPECT_EQ(g_musicFadeOn, 0);
  ChangeMusic(15);
  EXPECT_EQ(Music().path, "./snd/qv15.qv1");
  EXPECT_EQ(Music().loop, 0);  // the ending text's music plays once
  ChangeMusic(1002);
  EXPECT_FALSE(Music().hasBuffer);
  EXPECT_EQ(g_curMusic, 1002);
}

TEST_F(SoundApiTest, MusicOffStillRecordsTheRequest) {
  SetMusicSource(1);
  // This must follow SetMusicSource, which switches the music on.
  SetMusicOn(0);
  ChangeMusic(6);
  EXPECT_EQ(g_curMusic, 6);
  EXPECT_FALSE(Music().hasBuffer);
  SetMusicOn(1);
  // Switching music back on does not start the recorded tune, and asking for the same number again
  // is dropped as a repeat. Only a different number brings sound.
  ChangeMusic(6);  // already requested
  EXPECT_FALSE(Music().hasBuffer);
  ChangeMusic(7);
  EXPECT_TRUE(Music().hasBuffer);
}

TEST_F(SoundApiTest, HomeMusicFollowsHerCondition) {
  SetMusicSource(1);
  const struct {
    uint16_t flags;
    uint16_t music;
  } cases[] = {{0, 3}, {0x1000, 5}, {0x2000, 5}, {0x8000, 3}};
  std::vector<uint8_t> area(kDataAreaSize);
  uint8_t* oldArea = g_dataArea;
  uint16_t oldDaughter = g_daughter;
  // The records are read and written through g_dataArea, so it is switched before SetRecWord is
  // used. The checks in the loop are EXPECTs, which do not return early; the old pointer is thus
  // put back before the local area is freed.
  g_dataArea = area.data();
  g_daughter = 0x400;
  for (auto c : cases) {
    SetRecWord(g_daughter, kRecFlags, c.flags);
    PlayHomeMusic();
    EXPECT_EQ(g_homeMusic, c.music);
    EXPECT_EQ(g_curMusic, c.music);
  }
  g_dataArea = oldArea;
  g_daughter = oldDaughter;
}

// Steps the fade as the frame loop does, 200 ms apart.
int FadeSteps(int maxSteps) {
  int steps = 0;
  // The clock moves after each update, so the 200 ms gate is open again for the next one. The
  // count includes the step that ends the fade; maxSteps stops the loop if the fade does not end.
  while (g_musicFadeOn && steps < maxSteps) {
    UpdateMusicFade();
    ++steps;
    qvtest::Clock().AdvanceMs(200);
  }
  return steps;
}

// Each step lowers the volume by 400, so 25 steps reach -10000, which is silence. One step is made
// by hand and 24 by FadeSteps. At the end the stream is released and the fade volume returns to 0.
TEST_F(SoundApiTest, StreamFadeTakesTwentyFiveSteps) {
  SetMusicSource(1);
  ChangeMusic(3);
  FadeOutMusic();
  EXPECT_EQ(IsMusicFading(), 1);
  UpdateMusicFade();
  EXPECT_EQ(g_streamFadeVolume, -400);
  UpdateMusicFade();  // the gate holds within 200 ms
  EXPECT_EQ(g_streamFadeVolume, -400);
  // The step reaches the output at the next mix.
  nd_.dev.output.clear();
  nd_.dev.AdvanceFrames(4410);
  int32_t peak = 0;
  for (int16_t v : nd_.dev.output) peak = std::max<int32_t>(peak, std::abs(v));
  qvtest::Clock().AdvanceMs(200);
  EXPECT_EQ(FadeSteps(100), 24);
  EXPECT_EQ(IsFadeActive(), 0);
  EXPECT_EQ(g_streamFadeVolume, 0);
  EXPECT_FALSE(Music().hasBuffer);
  EXPECT_GT(peak, 0);
  // At -400 the gain is 41350 / 65536, about 0.631, so even a full-scale sample stays under 0.64.
  EXPECT_LT(peak, 32767 * 0.64);
}

TEST_F(SoundApiTest, NewPieceCancelsTheFade) {
  SetMusicSource(1);
  ChangeMusic(3);
  ChangeMusic(1001);
  EXPECT_EQ(FadeSteps(3), 3);
  ChangeMusic(7);
  EXPECT_EQ(IsFadeActive(), 0);
  // Thirty steps are more than the 25 of a whole fade, so a fade still running would have released
  // the new piece by the end.
  for (int i = 0; i < 30; ++i) {
    qvtest::Clock().AdvanceMs(200);
    UpdateMusicFade();
  }
  EXPECT_EQ(g_streamFadeVolume, 0);
  EXPECT_TRUE(Music().hasBuffer);
  EXPECT_EQ(Music().path, "./snd/qv07.qv1");
}

TEST_F(SoundApiTest, MidiMusicPlaysAndFades) {
  if (!g_soundManager.InitMusicLoader(nullptr)) GTEST_SKIP() << "no soundfont";
  SetMusicSource(2);
  ChangeMusic(3);
  EXPECT_TRUE(g_soundManager.IsMidiPlaying());
  nd_.dev.output.clear();
  nd_.dev.AdvanceMs(1000);
  EXPECT_TRUE(std::any_of(nd_.dev.output.begin(), nd_.dev.output.end(), [](int16_t v) { return v != 0; }));
  FadeOutMusic();
  EXPECT_EQ(FadeSteps(100), 25);
  EXPECT_FALSE(g_soundManager.IsMidiPlaying());
  EXPECT_EQ(g_midiFadeVolume, 0);
}

// One row of either festival table: a nonzero voice is the number whose file must play, and 0
// means that the box must show the error text.
struct ContestCase {
  uint32_t variant;
  uint16_t who;
  uint32_t voice;     // 0: an error instead
  const char* error;  // the box text
};

// With variants 0 and 2 entrants run from 1 to 23 and their voices lie four apart: entrant 23 of
// variant 0 is 687 + 4 * 22 = 775. With variants 1 and 3 they run from 1 to 17, two apart: 777 + 2
// * 16 = 809. The butoh voices fill the other two numbers of each group of four, so entrant 1 has
// 685 and 686 there.
TEST_F(SoundApiTest, FestivalVoicesAndTheirRanges) {
  const ContestCase yusho[] = {
      {0, 1, 687, nullptr},  {0, 23, 775, nullptr}, {2, 1, 688, nullptr}, {2, 23, 776, nullptr},
      {1, 1, 777, nullptr},  {1, 17, 809, nullptr}, {3, 1, 778, nullptr}, {3, 17, 810, nullptr},
      {0, 0, 0, "PlayYushoVoice error1"}, {0, 24, 0, "PlayYushoVoice error1"},
      {2, 24, 0, "PlayYushoVoice error3 (24)"}, {1, 18, 0, "PlayYushoVoice error2"},
      {3, 0, 0, "PlayYushoVoice error4"},
  };
  SetVoiceOn(1);
  for (const ContestCase& c : yusho) {
    SCOPED_TRACE(testing::Message() << c.variant << "/" << c.who);
    // Releases the latch the previous row took; otherwise this row's clip would be dropped and the
    // status would still show the old path.
    PlayVoice(0);
    size_t boxes = qvtest::Host().boxes.size();
    SetYushoChr(c.who, nullptr, 0);
    PlayYushoVoice(c.variant);
    if (c.voice) {
      EXPECT_EQ(Voice().path, VoiceFile(c.voice));
      EXPECT_EQ(qvtest::Host().boxes.size(), boxes);
    } else {
      EXPECT_EQ(LastBox(), c.error);
    }
  }
  const ContestCase butoh[] = {
      {0, 1, 686, nullptr}, {1, 1, 685, nullptr}, {0, 23, 774, nullptr}, {1, 23, 773, nullptr},
      {0, 0, 0, "PlayButohChrVoice　error1"}, {1, 24, 0, "PlayButohChrVoice　error2"},
  };
  for (const ContestCase& c : butoh) {
    SCOPED_TRACE(testing::Message() << c.variant << "/" << c.who);
    PlayVoice(0);
    SetButohChr(c.who);
    PlayButohChrVoice(c.variant);
    if (c.voice) {
      EXPECT_EQ(Voice().path, VoiceFile(c.voice));
    }
    else EXPECT_EQ(LastBox(), c.error);
  }
}

// Persons 34.. with given names; the contest's entrant i is person 33 + i.
struct CastArea {
  // Names are packed from 0x2000 with their terminators and each record stores the 16-bit offset
  // of its own: "Ann" lies at 0x2000 and the next name at 0x2004. The rest of the area is zero, so
  // a person without a given name has offset 0 and reads as an empty string.
  CastArea(const std::vector<const char*>& names) : area(kDataAreaSize) {
    oldArea = g_dataArea;
    oldTable = g_personTable;
    g_dataArea = area.data();
    g_personTable = 0x100;
    uint16_t text = 0x2000;
    for (size_t i = 0; i < names.size(); ++i) {
      SetRecWord(GetPersonRecord(PersonIndex(34 + static_cast<uint32_t>(i))), kRecGivenName, text);
      std::memcpy(area.data() + text, names[i], std::strlen(names[i]) + 1);
      text = static_cast<uint16_t>(text + std::strlen(names[i]) + 1);
    }
  }
  // Runs before the members are destroyed, so the globals stop pointing into area before it is
  // freed.
  ~CastArea() {
    g_dataArea = oldArea;
    g_personTable = oldTable;
  }
  std::vector<uint8_t> area;
  uint8_t* oldArea;
  uint16_t oldTable;
};

TEST_F(SoundApiTest, QueenIsFoundByName) {
  CastArea cast({"Ann", "Bea", "Al", ""});
  SetYushoChr(0, "Bea Moon", 1);
  EXPECT_EQ(g_yushoChr, 2);
  SetYushoChr(0, "Alice", 1);  // compared over the entrant's own length
  EXPECT_EQ(g_yushoChr, 3);
  // No match gives 18, one past the 17 entrants, which PlayYushoVoice then reports as out of
  // range. The empty fourth name must be passed over: compared over its own length of zero it
  // would match anything.
  SetYushoChr(0, "Nobody", 1);
  EXPECT_EQ(g_yushoChr, 18);
  PlayYushoVoice(1);
  EXPECT_EQ(LastBox(), "PlayYushoVoice error2");
}

// Stands outside the fixture, whose SetUp requires InitSound to succeed. A failed start leaves
// g_soundInitPending at 1. Voices are switched on so that the switch is not what keeps the clip
// from playing, and the globals are put back at the end for later tests.
TEST(SoundApiNoDevice, InitFailsAndNothingPlays) {
  qvtest::ResetHeadless();
  soundtest::NullDevice nd;
  nd.dev.failOpen = true;
  g_soundInitPending = 1;
  EXPECT_FALSE(InitSound());
  EXPECT_EQ(g_soundInitPending, 1);
  SetVoiceOn(1);
  g_voiceLatch = 0;
  PlayVoice(5);
  EXPECT_FALSE(PlayMusic(3, 1, 1));
  EXPECT_FALSE(PlayMusic(3, 1, 2));
  UpdateMusicFade();
  ShutdownSound();
  SetVoiceOn(0);
  g_voiceLatch = 0;
}

// The recorder sees every call as the game makes it, also those that a
// switch or the latch then drops, and those made on the game's behalf.
TEST_F(SoundApiTest, CallsReachTheInstalledRecorder) {
  qvtest::SoundCallLog log;
  SetSoundCallSink(&log);
  PlayVoice(5);
  PlayVoice(6);  // latched: asked for, not played
  PlayVoice(0);
  ChangeMusic(3);  // music is off: no call reaches PlayMusic
  SetMusicSource(1);
  // A new number is needed: 3 was recorded as the current request while the music was off, so
  // asking for it again would be dropped.
  ChangeMusic(4);
  FadeOutMusic();
  StopMusic(2);
  // The sink is removed while the log still exists, and the voice call after it must leave no
  // entry.
  SetSoundCallSink(nullptr);
  PlayVoice(7);
  EXPECT_EQ(log.calls, (std::vector<std::string>{"voice 5", "voice 6", "voice 0",
                                                 "music 4 loop 1 source 1", "fade 1 mode 1",
                                                 "stop 2"}));
}

}  // namespace
