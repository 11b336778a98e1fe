// Our scripts' lines as the message window wraps them (line_watch.h says
// what a line may not be). Each line is said from where its scene says it,
// on a window of its own, or the scene is played and every line it shows is
// read; with the sample daughter's name and numbers of the widths the
// scenes print.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/big5.h"
#include "scenes/line_watch.h"
#include "scenes/festival/festival.h"
#include "scenes/festival/tournament.h"
#include "scenes/lessons_jobs/activity_fixture.h"
#include "scenes/lessons_jobs/job_script.h"
#include "scenes/lessons_jobs/job_work.h"
#include "scenes/lessons_jobs/jobs.h"
#include "scenes/lessons_jobs/lesson_script.h"
#include "scenes/lessons_jobs/lesson_work.h"
#include "scenes/lessons_jobs/lessons.h"
#include "scenes/month/planner.h"
#include "scenes/month/rest.h"
#include "scenes/month/rest_texts.h"
#include "scenes/month/schedule_run.h"
#include "scenes/reset.h"
#include "scenes/status/status_menu.h"
#include "scenes/town/castle.h"
#include "scenes/town/rumours.h"
#include "scenes/town/shop.h"
#include "scenes/town/talk.h"
#include "scenes/training/training_texts.h"
#include "sim/calendar.h"
#include "sim/row_lists.h"
#include "sim/traits.h"
#include "ui/message_window.h"
#include "ui/messages.h"
#include "ui/portraits.h"

namespace {

class LineWrapTest : public ActivityFixture {
 protected:
  // Marks in the pieces said: the window is cleared, or redrawn, there.
  static constexpr char kClear[] = "(clear)";
  static constexpr char kRedraw[] = "(redraw)";
  // Says the pieces one after the other on a cleared window, each expanded
  // as the scenes expand their lines; every page wait is clicked through.
  void Say(const std::vector<const char*>& pieces) { Said(pieces).Expect(); }
  // The lines of the pieces said on a cleared window.
  linewatch::Wrapped Said(const std::vector<const char*>& pieces) {
    ClearMessageWindow();
    linewatch::Watch watch;
    for (const char* piece : pieces)
      if (piece == kClear) {
        ClearMessageWindow();
      } else if (piece == kRedraw) {
        RedrawMessageWindow();
      } else if (!Drive([piece] { return ShowMessageWait(piece); })) {
        ADD_FAILURE() << "not said whole: " << plat::Big5ToUtf8(piece);
        break;
      }
    return watch.Finish();
  }
  // Plays a scene on a cleared window, its menus answered from answers,
  // and reads every line it shows (givenShort: texts whose given wording
  // leaves their last line short).
  void Play(const std::function<uint32_t()>& step, std::deque<uint16_t> answers = {},
            std::vector<std::string> givenShort = {}) {
    MainWindowTexts(9);
    ClearMessageWindow();
    linewatch::Watch watch(std::move(givenShort));
    ASSERT_NE(Drive(step, std::move(answers)), 0u);
    watch.Finish().Expect();
  }
  // The town's scenes speak of the daughter, person 0.
  void InTown() {
    g_daughter = GetPersonRecord(PersonIndex(0));
    SelectPerson(PersonIndex(0));
    ResetGameScenes();
  }
  // Each text alone, from the start of a line.
  void SayEach(const std::vector<const char*>& texts) {
    for (const char* t : texts) {
      SCOPED_TRACE(plat::Big5ToUtf8(t));
      Say({t});
    }
  }
};

// The test fee of each level (its offer names it), and days left in a
// period of the widths they print in.
const uint16_t kTestFees[3] = {50, 100, 200};
const uint16_t kDaysLeft[] = {3, 10};

// The check itself: the window cuts a number at a full line's end, in
// full-width digits or ASCII ones, and a number that starts a line whole.
TEST_F(LineWrapTest, ANumberCutAtALinesEndIsCaught) {
  const struct {
    const char* text;
    const char* split;  // the line that goes on with the number
  } cases[] = {
      {B5("「妳的實力已經足夠了。要接受升級試驗嗎？費用是５０元。」"), "０元。」"},
      {B5("一二三四五六七八九十一12345"), "2345"},
      {B5("「妳的實力已經足夠了。要不要接受升級試驗？費用是５０元。」"), ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(plat::Big5ToUtf8(c.text));
    EXPECT_EQ(Said({c.text}).split, c.split);
  }
}

// The check itself, through its assertion: a speech that runs on after
// narration or after another speech, that narration introduces, or whose
// speaker's name a wrap cuts from its 「, is caught, on every page; a speech
// after a break of the text's own, and a name or title quoted inside a
// sentence, are not.
TEST_F(LineWrapTest, ASpeechThatDoesNotStartItsLineIsCaught) {
  const struct {
    std::vector<const char*> pieces;
    const char* unstarted;  // the line the speech does not start
  } cases[] = {
      // Castle speeches without a break before them: the guard's name cut
      // from his 「, his second speech after his first, the king's name cut.
      {{B5("城門前站著一位衛兵。"), B5("衛兵「站住！這裡是王城，小姑娘有什麼事？」")}, "「站住！這裡是王城，小姑"},
      {{B5("城門前站著一位衛兵。"), B5("衛兵「又是妳啊。」"), B5("衛兵「說過了，不行就是不行。」")},
       "「又是妳啊。」衛兵「說過"},
      {{B5("大廳的王座上坐著國王。"), B5("國王「抬起頭，讓朕看看。」")}, "王「抬起頭，讓朕看看。」"},
      // After a stop on its line, its first line holding no mark yet.
      {{B5("她點點頭。接著母親說「我們走吧。」")}, "她點點頭。接著母親說「我"},
      // Introduced by narration on its line: with no stop before it, and a
      // speech that holds no stop itself.
      {{B5("她小聲地說「我不去。」")}, "她小聲地說「我不去。」"},
      {{B5("她點點頭。母親說「走吧」")}, "她點點頭。母親說「走吧」"},
      // A full line wrapped into the speech's line: ending on a name, and on
      // a stop.
      {{B5("城門前站著的衛兵望著小雪"), B5("衛兵「站住！」")}, "衛兵「站住！」"},
      {{B5("城門前有一位高大的衛兵。"), B5("衛兵「站住！」")}, "衛兵「站住！」"},
      // On a page after a clear, in a row that showed the same line on the
      // page before, where the speech started its line.
      {{B5("城門前站著一位衛兵。@衛兵「站住！」"), kClear, B5("城門前站著的衛兵望著小雪"), B5("衛兵「站住！」")},
       "衛兵「站住！」"},
      // On the last line before a clear, and before a redraw.
      {{B5("城門前站著的衛兵望著小雪"), B5("衛兵「站住！」"), kClear, B5("天色暗了下來。")}, "衛兵「站住！」"},
      {{B5("城門前站著的衛兵望著小雪"), B5("衛兵「站住！」"), kRedraw, B5("天色暗了下來。")}, "衛兵「站住！」"},
      // Introduced by a word of saying, or of the way it is said.
      {{B5("門口的衛兵大叫「站住！」")}, "門口的衛兵大叫「站住！」"},
      {{B5("母親回頭笑著「走吧。」")}, "母親回頭笑著「走吧。」"},
      // The same, each speech from a line's start, after "@": under a line
      // that is not full, and under a full one that ends on a name.
      {{B5("城門前站著一位衛兵。"), B5("@衛兵「站住！這裡是王城，小姑娘有什麼事？」"),
        B5("@衛兵「這樣子還不能進城，回去吧。」")},
       ""},
      {{B5("大廳的王座上坐著國王。"), B5("@國王「抬起頭來，讓朕好好看看妳。」")}, ""},
      {{B5("城門前站著的衛兵望著小雪"), B5("@衛兵「站住！」")}, ""},
      {{B5("城門前站著的衛兵望著小雪@衛兵「站住！」")}, ""},
      // A speaker whose name ends like a word of saying.
      {{B5("城門前站著一位衛兵。"), B5("@小道「站住！」")}, ""},
      // Names and titles in a sentence, after a stop, and cut by a wrap.
      {{B5("首先是「太陽神獎」。@評審們要看的是小姐們的氣質。")}, ""},
      {{B5("初級教官：「馬丁‧福特」")}, ""},
      {{B5("好。今天要學的課程是「武藝‧初級」。")}, ""},
      {{B5("「"), B5("農場"), B5("」"), B5("的工作已經結束了。")}, ""},
      // After words that only end like words of saying.
      {{B5("她讀完了小說「三劍客」。")}, ""},
      {{B5("大家都知道「花冠」最難得。")}, ""},
      // A title cut by a wrap on the window's last line, read after the
      // window has scrolled: the line it runs on into decides, not the top
      // line, whose quote follows a pause.
      {{B5("今年的收穫祭來了很多人。"), B5("@人們說，「花冠」最難得。"), B5("@天氣很好。"), B5("@音樂響起。"),
        B5("@大家都在跳舞。"), B5("@評審走上台。"), B5("@她得了獎，獎的名字是「太陽神獎」。")},
       ""},
      // A question under a heading that fills its line.
      {{B5("第一題通過。　　　第二題@"), B5("「三角形內角和是幾度？」")}, ""},
      {{B5("聽聽街上的人們"), B5("小雪"), B5("給的評價如何‥‥"), B5("@路人「唉呀，"), B5("那孩子是誰？從沒聽說過。」")},
       ""},
  };
  for (const auto& c : cases) {
    std::string said;
    for (const char* piece : c.pieces) said += plat::Big5ToUtf8(piece) + " ";
    SCOPED_TRACE(said);
    const linewatch::Wrapped read = Said(c.pieces);
    EXPECT_EQ(read.Unstarted(), c.unstarted) << "the window shows:\n" << read.shown;
    if (*c.unstarted)
      EXPECT_NONFATAL_FAILURE(read.ExpectSpeechesStartTheirLines(), "a speech does not start its line");
    else
      read.ExpectSpeechesStartTheirLines();
  }
}

// A watch made inside another, as Said makes one, leaves the outer one
// reading the lines printed after it.
TEST_F(LineWrapTest, AWatchInsideAnotherHandsTheWindowBack) {
  ClearMessageWindow();
  linewatch::Watch outer;
  Said({B5("天色暗了下來。")});
  ASSERT_TRUE(Drive([] { return ShowMessageWait(B5("@她小聲地說「我不去。」@母親嘆了一口氣。")); }));
  EXPECT_EQ(outer.Finish().Unstarted(), "她小聲地說「我不去。」");
}

// Each line is read once, whichever window shows it: the main window keeps
// its line while a speaker talks, and a scene may open the speech window
// and print in it before the speaker talks there (their lines of one
// length).
TEST_F(LineWrapTest, EachLineIsReadOnceAroundASpeechWindow) {
  const auto show = [this](const char* text) { return Drive([text] { return ShowMessageWait(text); }) != 0; };
  const auto talk = [this](const char* text) { return Drive([text] { return Talk(0, text); }) != 0; };
  ClearMessageWindow();
  linewatch::Watch watch;
  ASSERT_TRUE(show(B5("主持人走上台。")));
  ASSERT_TRUE(talk(B5("各位，歡迎光臨！")));
  OpenSpeechWindow();
  ASSERT_TRUE(show(B5("請大家多多指教！")));
  ASSERT_TRUE(talk(B5("比賽就要開始了！")));
  ClearMessageWindow();
  EXPECT_EQ(watch.Finish().shown, "主持人走上台。\n各位，歡迎光臨！\n請大家多多指教！\n比賽就要開始了！\n");
}

TEST_F(LineWrapTest, TheTeachersLines) {
  using namespace lessonscript;
  std::vector<const char*> texts;
  const auto add = [&texts](const char* const* t, size_t n) { texts.insert(texts.end(), t, t + n); };
  add(kMartialFirst, 4), add(kMartialRepeat, 4), add(kMartialClosing, 4), add(kMartialExcuses, 4);
  add(&kMartialTooMuch, 1);
  add(kStudyFirst, 4), add(kStudyRepeat, 4), add(kStudyClosing, 4), add(kStudyExcuses, 4);
  add(&kStudyTooMuch, 1);
  add(&kMannersFirst, 1), add(&kMannersRepeat, 1), add(kMannersExcuses, 4), add(kMannersComments, 5);
  add(&kMannersReminder, 1);
  // A question stands alone while its answers are chosen.
  add(kQuestions, kQuestionCount);
  SayEach(texts);
  for (uint16_t level = 1; level <= 3; ++level) {
    SCOPED_TRACE(level);
    g_msgBig = kTestFees[level - 1];
    texts.clear();
    add(kMartialLines[level - 1], 7), add(kStudyLines[level - 1], 6);
    SayEach(texts);
  }
}

// The study test prints its verdict on the line of the question last asked.
TEST_F(LineWrapTest, TheStudyTestsQuestionsWithTheVerdict) {
  using namespace lessonscript;
  for (uint16_t level = 1; level <= 3; ++level) {
    const uint16_t first = static_cast<uint16_t>(2 * (level - 1));
    const uint16_t right1 = kRightAnswers[first], right2 = kRightAnswers[first + 1];
    const auto wrong = [](uint16_t right) { return static_cast<uint16_t>(right == 0 ? 1 : 0); };
    const std::deque<uint16_t> paths[] = {{right1, right2}, {right1, wrong(right2)}, {wrong(right1)}};
    for (const std::deque<uint16_t>& answers : paths) {
      SCOPED_TRACE(testing::Message() << "level " << level << ", " << answers.size() << " answers");
      g_studyLesson.level = level;
      Play(RunPromotionTest, answers);
    }
  }
}

TEST_F(LineWrapTest, TheEmployersLines) {
  using namespace jobscript;
  std::vector<const char*> texts;
  for (const auto& row : kScript)
    for (uint32_t column = kStartNarration; column < kColumns; ++column) texts.push_back(row[column]);
  for (const char* t : kDelinquentLines) texts.push_back(t);
  // Days of a period and the wage they earn: one digit and two, two and
  // three, and two and three.
  const uint16_t pays[][2] = {{1, 10}, {9, 153}, {11, 187}};
  for (const auto& pay : pays) {
    SCOPED_TRACE(testing::Message() << pay[0] << " days, " << pay[1]);
    g_msgDay = pay[0];
    g_msgMonth = pay[1];
    SayEach(texts);
  }
}

TEST_F(LineWrapTest, TheTrainingLines) {
  // The departure remark and the way home follow her name.
  for (uint16_t level = 1; level <= 5; ++level) {
    SCOPED_TRACE(level);
    Say({B5("&n"), DepartureRemark(level)});
  }
  for (const char* home : {CameHomeLine(), FledHomeLine()}) {
    SCOPED_TRACE(plat::Big5ToUtf8(home));
    Say({B5("&n"), home});
  }
  std::vector<const char*> texts = {DepartureNarration()};
  for (uint16_t cls = 1; cls <= 3; ++cls) texts.push_back(DefeatRemark(cls));
  for (uint16_t region = 1; region <= 3; ++region)
    for (uint16_t kind = 0; kind <= 2; ++kind) texts.push_back(NightfallText(region, kind));
  SayEach(texts);
  // The days left before the rest of the period is idled away.
  for (uint16_t days : kDaysLeft) {
    SCOPED_TRACE(days);
    g_msgDay = days;
    Say({B5("預定行程所剩下的"), B5("&d"), IdledAtHomeLine()});
  }
}

TEST_F(LineWrapTest, TheRestAndVacationLines) {
  std::vector<const char*> texts;
  for (uint16_t bracket = 0; bracket <= 3; ++bracket) {
    for (uint16_t n = 1; n <= 4; ++n) {
      texts.push_back(RestLine(true, n, bracket));
      texts.push_back(RestLine(false, n, bracket));
      texts.push_back(ReturnLine(n, bracket));
      for (uint16_t version = 0; version <= 2; ++version) texts.push_back(DepartureLine(n, bracket, version));
    }
  }
  SayEach(texts);
}

// Her refusal to go out undressed, through the dress menu: leave, then a
// dress, then leave again.
TEST_F(LineWrapTest, TheDressMenusRefusal) {
  SetRecWord(g_daughter, kRecOutfit, 0);
  Play(ChangeDress, {4, 0, 4});
  EXPECT_EQ(RecWord(g_daughter, kRecOutfit), 1);
}

// The sample set's names in the lines that show them: every job chosen in
// the planner (its wage line) and at its period's end, every vacation place
// with its fee, every lesson level in a day's heading after dates of each
// width.
TEST_F(LineWrapTest, EachJobsNameAsTheJobIsChosenAndEnds) {
  SetParamOf(g_daughter, kParamAge, 17);  // every job open
  for (uint16_t i = 0; i < RowTableCount(g_activityRowTable, 0); ++i) {
    SCOPED_TRACE(i + 1);
    Play(ChooseJob, {i});
    ASSERT_EQ(g_periodVariant, i);
    g_job.refused = 0;
    g_job.mistakes = 0;
    Play(EndJobPeriod);
  }
}

TEST_F(LineWrapTest, EachVacationPlaceWithItsFee) {
  std::set<uint16_t> places;
  // From the new game's 31 March: days into spring, summer, autumn and winter.
  for (uint32_t days : {1u, 100u, 190u, 280u}) {
    SCOPED_TRACE(testing::Message() << days << " days on");
    g_periodStartDay = days;
    Play(ChooseVacation);
    places.insert(g_periodVariant);
    // The fee stands whole on one line.
    bool whole = false;
    std::string shown;
    for (const std::string& line : Lines()) {
      whole |= line.find(B5("＄１００")) != std::string::npos;
      shown += plat::Big5ToUtf8(line) + "\n";
    }
    EXPECT_TRUE(whole) << "the window shows:\n" << shown;
  }
  EXPECT_EQ(places, (std::set<uint16_t>{1, 2, 3, 4}));
}

TEST_F(LineWrapTest, EachLessonLevelInADaysHeading) {
  // Dates of 10, 11 and 12 bytes: "4月9日(三)", "4月10日(三)", "12月31日(三)".
  const uint16_t dates[][2] = {{4, 9}, {4, 10}, {12, 31}};
  for (char code : {kActMartial, kActStudy}) {
    for (uint16_t level = 1; level <= 3; ++level) {
      for (const auto& date : dates) {
        SCOPED_TRACE(testing::Message() << code << " level " << level << ", " << date[0] << "/" << date[1]);
        g_periodCode = code;
        code == kActMartial ? ChooseMartialLesson() : ChooseStudyLesson();
        g_periodActivity = GetStateWord(71 + level);  // as the period's row holds it
        SetParamOf(g_daughter, kParamMoney, 1000);
        g_calendar.month = date[0];
        g_calendar.day = date[1];
        g_calendar.weekday = 3;
        g_calendar.holiday = 0;
        bool dated = false;
        Play([&dated, code]() -> uint32_t {
          if (!dated) {
            dated = ShowDayDate() != 0;
            return 0;
          }
          return code == kActMartial ? RunMartialLessonDay() : RunStudyLessonDay();
        });
      }
    }
  }
}

// Each official's lines, first heard and heard again, for every level of
// audience: the visit ends at the first who refuses her.
TEST_F(LineWrapTest, TheCastleLines) {
  InTown();
  const uint16_t elegance[] = {39, 40, 60, 120, 240, 400, 600};
  for (uint16_t level = 0; level <= 6; ++level) {
    for (uint16_t k = 1; k <= kOfficials; ++k) Poke16(g_castleEvents + 2 * (k - 1), 0);
    SetStat(kElegance, elegance[level]);
    ASSERT_EQ(GetAudienceLevel(g_daughter), level);
    for (const char* visit : {"first visit", "again"}) {
      SCOPED_TRACE(testing::Message() << "level " << level << ", " << visit);
      Play(VisitCastle);
    }
  }
  // Her answer as she sets off, by her condition and the years.
  for (uint16_t flags : {0, 0x1000, 0x2000}) {
    for (uint16_t bracket = 0; bracket <= 3; ++bracket) {
      SCOPED_TRACE(testing::Message() << "flags " << flags << ", bracket " << bracket);
      GetSetPersonFlags(g_daughter, 1, flags);
      g_calendar.year = static_cast<uint16_t>(g_startYear + 2 * bracket);
      g_calendar.month = 6;
      Play(CastleDeparture);
    }
  }
}

// The shopkeeper's lines through a visit: the weapons, a weapon's note, its
// price asked twice, turned down, then bought, and the way out; and leaving
// at once.
TEST_F(LineWrapTest, TheShopkeepersLines) {
  InTown();
  SetItems({});
  SetMoney(9999);
  const uint16_t cancel = kMenuCancelled;
  for (const std::deque<uint16_t>& answers :
       {std::deque<uint16_t>{0, 0, 0, 2, 2, 1, 0, 0, cancel, 6}, std::deque<uint16_t>{2}}) {
    SCOPED_TRACE(answers.size());
    Play(RunShop, answers);
    EXPECT_EQ(left_, 0u);
  }
}

// Every fame class once, each trait strongest once and weakest once, and
// the delinquency and illness lines.
TEST_F(LineWrapTest, TheRumours) {
  InTown();
  const uint32_t traits[6] = {kStamina, kStrength, kIntelligence, kElegance, kCharm, kMorality};
  const uint16_t reputation[7] = {0, 10, 20, 40, 60, 80, 100};
  for (uint16_t i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    for (uint32_t row : traits) SetStat(row, 50);
    SetStat(traits[i % 6], 900);
    SetStat(traits[(i + 1) % 6], 1);
    SetStat(kReputation, reputation[i]);
    GetSetPersonFlags(g_daughter, 1, i == 5 ? 0x2000 : i == 6 ? 0x1000 : 0);
    Play(RunTownRumour);
  }
}

// Each way of talking with each of her outcomes, the openings for every
// strongest trait, and the lecture's follow-ups.
TEST_F(LineWrapTest, TheTalks) {
  InTown();
  enum : uint16_t { kKind, kStrict, kLecture };
  struct Case {
    uint16_t way;
    uint32_t strongest;  // the opening's trait
    uint16_t flags, grit, morality;
    std::deque<uint16_t> answers;  // after the way: the follow-up menus
  };
  std::vector<Case> cases = {
      {kStrict, kStamina, 0, 100, 50, {}},     // she promises
      {kStrict, kStamina, 0, 1, 50, {}},       // she complains
      {kStrict, kStamina, 0x2000, 1, 50, {}},  // she snubs him
      {kKind, kStamina, 0x2000, 1, 50, {}},
      {kLecture, kStamina, 0x2000, 1, 1, {}},
      {kLecture, kMorality, 0, 1, 900, {}},  // she apologises
      // Morality below her fatigue: the lecture goes badly.
      {kLecture, kStamina, 0, 1, 1, {0}},
      {kLecture, kStrength, 0, 1, 1, {1}},
      {kLecture, kIntelligence, 0, 1, 1, {2, 0}},
      {kLecture, kElegance, 0, 1, 1, {2, 1}},
      {kLecture, kCharm, 0, 1, 1, {2}},
      {kLecture, kGrit, 0, 900, 1, {0}},
  };
  for (uint32_t trait : {kStamina, kStrength, kIntelligence, kElegance, kCharm, kMorality})
    cases.push_back({kKind, trait, 0, 1, 50, {}});  // thanked
  cases.push_back({kKind, kGrit, 0, 900, 50, {}});  // grit above fatigue: her reply
  uint16_t month = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "way " << c.way << ", trait " << c.strongest << ", flags " << c.flags
                                    << ", answers " << c.answers.size());
    for (uint32_t row : {kStamina, kStrength, kIntelligence, kElegance, kCharm}) SetStat(row, 10);
    SetStat(kGrit, c.grit);
    SetStat(kMorality, c.morality);
    SetStat(kFatigue, 50);
    SetStat(c.strongest, 950);
    GetSetPersonFlags(g_daughter, 1, c.flags);
    g_calendar.month = static_cast<uint16_t>(++month % 12 + 1);
    MonthlyOnceGuard(1);
    std::deque<uint16_t> answers = c.answers;
    answers.push_front(c.way);
    // The opening narration's given wording ends its second line short,
    // the father's speech starting the next.
    Play(RunTalk, answers, {B5("偶而親子間的談話也是必要的。")});
  }
}

TEST_F(LineWrapTest, ThePlannersRemarks) {
  // A game year of each pair of remark tables.
  for (uint16_t year : {1, 3, 4, 6}) {
    g_calendar.year = static_cast<uint16_t>(g_startYear + year - 1);
    g_calendar.month = 6;
    for (uint16_t mode : {1, 2}) {
      for (uint16_t activity = 0; activity < 7; ++activity) {
        SCOPED_TRACE(testing::Message() << "year " << year << ", mode " << mode << ", activity " << activity);
        Play([mode, activity] { return ActivityRemark(mode, activity); });
      }
    }
    Play(LessonMenuRemark);
  }
}

// The tournament's words before and after a bout, in the main window.
TEST_F(LineWrapTest, TheTournamentsBoutSpeeches) {
  for (uint16_t kind = 1; kind <= 4; ++kind) {
    SCOPED_TRACE(kind);
    ResetGameScenes();
    Play([kind] { return TournamentBoutSpeech(kind); });
  }
}

// The king's award speeches and the thanks, in his window of 20 bytes a
// line: each other girl or the daughter wins the contest; each fighter or
// the daughter wins the tournament, or she is second.
TEST_F(LineWrapTest, TheKingsAwardSpeeches) {
  g_daughter = GetPersonRecord(PersonIndex(0));
  SelectPerson(PersonIndex(0));
  const uint16_t fighter = GetPersonRecord(PersonIndex(1));
  std::vector<std::pair<std::string, std::function<uint32_t()>>> speeches = {
      {"she wins the contest", [] { return ContestAwardSpeech(g_daughter); }},
      {"she is champion", [fighter] { return TournamentAwardSpeech(g_daughter, fighter); }},
      {"she is second", [fighter] { return TournamentAwardSpeech(fighter, g_daughter); }},
  };
  for (uint32_t i = 34; i <= 50; ++i) {
    const uint16_t girl = GetPersonRecord(PersonIndex(i));
    speeches.push_back({"contestant " + std::to_string(i), [girl] { return ContestAwardSpeech(girl); }});
  }
  for (uint32_t i = 1; i <= 23; ++i) {
    const uint16_t other = GetPersonRecord(PersonIndex(i));
    speeches.push_back({"fighter " + std::to_string(i), [other] { return TournamentAwardSpeech(other, g_daughter + 1u); }});
  }
  for (const auto& [who, speech] : speeches) {
    SCOPED_TRACE(who);
    ResetGameScenes();
    Play(speech);
  }
}

}  // namespace
