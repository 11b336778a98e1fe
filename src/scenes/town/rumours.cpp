// The town's rumours: four passers-by on her fame, strongest and weakest
// trait and her condition.
#include "scenes/town/rumours.h"

#include "base/run_home.h"
#include "platform/big5.h"
#include "scenes/town/castle.h"
#include "scenes/town/rumour_lines.h"
#include "scenes/scene_steps.h"
#include "sim/data_area.h"
#include "sim/random.h"
#include "sim/traits.h"
#include "sound/sound.h"
#include "ui/message_window.h"
#include "ui/menus.h"
#include "ui/messages.h"
#include "ui/portraits.h"

namespace {

// Bits of the daughter's flags, tested by RumourByCondition.
constexpr uint16_t kDelinquent = 0x2000;
constexpr uint16_t kIll = 0x1000;

// Each chain has a step of its own because they nest: the offer runs inside the town step, the
// asking inside the offer, and each rumour inside the asking.
struct Run {
  uint32_t townStep = 0;
  uint32_t offerStep = 0;
  uint32_t askStep = 0;
  uint32_t fameStep = 0;
  uint32_t strongStep = 0;
  uint32_t weakStep = 0;
  uint32_t conditionStep = 0;
  uint32_t conditionLineStep = 0;
  uint16_t rumourFlags = 0;
  bool asking = false;
  // Each rumour's draw, 0 until drawn; kept until its line is printed.
  uint32_t fameDraw = 0;
  uint32_t strongDraw = 0;
  uint32_t weakDraw = 0;
  uint32_t conditionDraw = 0;
  uint16_t fameClass = 1;  // the fame line in hand
  uint16_t strongTrait = 0, weakTrait = 0;
};
RunHome<Run> g_run{RunLayer::kGameScenes};

// The first call rolls and later calls return the same number until the caller sets r back to 0. A
// roll of 0 is stored as 1, so it shares the result of a roll of 1.
uint32_t Draw(uint32_t& r) {
  if (r == 0) r = RandomPercent();
  if (r == 0) r = 1;  // 0 marks "not drawn"
  return r;
}

// The voice starts, the line is printed, the voice is released.
uint32_t VoicedLine(uint32_t& step, uint32_t& draw, const rumour::VOICESET& v, const char* line) {
  return scene::Chain(step, {scene::Do([&] { PlayVoice(scene::VoiceByDraw(v.voices, v.count, Draw(draw))); }),
                             [line] { return ShowMessageWait(line); },
                             scene::Do([&] {
                               PlayVoice(0);
                               draw = 0;
                             })});
}

}  // namespace

// The daughter is selected before the offer begins.
uint32_t RunTownRumour() {
  return scene::Chain(g_run.townStep, {scene::Do([] { SelectPerson(g_daughterIndex); }),
                                   [] { return OfferTownRumour(); }});
}

// The menu's first entry, 0, leads to the asking; the second entry or a cancel makes that step
// finish at once, and the closing step runs either way.
uint32_t OfferTownRumour() {
  return scene::Chain(
      g_run.offerStep,
      {scene::Do([] { OpenMessagePaced(); }),
       [] { return ShowMessageWait(B5("世間的評價也不可忽視，到街上打聽人們對這孩子的風評吧！")); },
       [] {
         if (!AskMenuChoice(B5("好的,放棄"))) return 0u;
         g_run.asking = g_menuResult == 0;  // the rumours' own menus change g_menuResult
         return 1u;
       },
       [] { return g_run.asking ? AskTownReputation() : 1u; },
       scene::Do([] {
         MessagePacingOff();
         ClearMessageWindow();
       })});
}

// Her flags are read once, before the first rumour, and RumourByCondition works from that copy.
// The first three rumours are each followed by a murmur here; the fourth brings its own reply,
// since it may have nothing to say.
uint32_t AskTownReputation() {
  return scene::Chain(g_run.askStep, {scene::Do([] {
                                    MessagePacingOn();
                                    ClearMessageWindow();
                                  }),
                                  [] { return ShowMessageWait(B5("聽聽街上的人們")); },
                                  [] { return ShowDaughterName(); },
                                  [] { return ShowMessageWait(B5("給的評價如何‥‥")); },
                                  scene::Do([] { OpenRumourWindow(); }),
                                  [] { return SelectMenu(B5("向路人打聽")); },
                                  scene::Do([] { g_run.rumourFlags = GetSetPersonFlags(g_daughter, 0, 0); }),
                                  [] { return RumourByFame(); },
                                  [] { return ReplyMurmur(); },
                                  [] { return RumourByStrongestTrait(); },
                                  [] { return ReplyMurmur(); },
                                  [] { return RumourByWeakestTrait(); },
                                  [] { return ReplyMurmur(); },
                                  [] { return RumourByCondition(); },
                                  scene::Do([] {
                                    CloseMessagePaced();
                                    CloseRumourWindow();
                                  })});
}

uint32_t RumourByFame() {
  // The class is worked out before its line is taken: every part and the
  // voice are of her fame now.
  if (g_run.fameStep == 0) g_run.fameClass = GetFameClass();
  const rumour::FAMELINE& line = rumour::FameLine(g_run.fameClass);
  // Builds the step for one part of the line. An empty part counts as done, so lines of two and
  // three parts can share one chain.
  auto part = [&line](uint16_t i) {
    return [&line, i]() -> uint32_t {
      if (!line.parts[i]) return 1;
      // The step is entered again while its text waits, and a nonzero draw shows that the voice
      // has already started. In class 4 the voice belongs to part 1: part 0 is silent, and the
      // voice is released before part 2.
      if (i == line.voicedPart && g_run.fameDraw == 0)
        PlayVoice(scene::VoiceByDraw(line.voice.voices, line.voice.count, Draw(g_run.fameDraw)));
      if (!ShowMessageWait(line.parts[i])) return 0;
      if (i == line.voicedPart) {
        PlayVoice(0);
        g_run.fameDraw = 0;
      }
      return 1;
    };
  };
  // The empty first step leaves step 0 at once: the class is worked out once per rumour.
  return scene::Chain(g_run.fameStep, {scene::Do([] {}), part(0), part(1), part(2)});
}

uint32_t RumourByStrongestTrait() {
  uint16_t& trait = g_run.strongTrait;
  // The trait is looked up while the chain is still at step 0 and then kept, so text and voice
  // stay those of one trait through all the calls the line takes.
  if (g_run.strongStep == 0) trait = GetStrongestTrait(g_daughter, 1);
  return VoicedLine(g_run.strongStep, g_run.strongDraw, rumour::StrongestTraitVoices(trait),
                    rumour::StrongestTraitLine(trait));
}

uint32_t RumourByWeakestTrait() {
  uint16_t& trait = g_run.weakTrait;
  // Looked up once and kept, as for the strongest trait.
  if (g_run.weakStep == 0) trait = GetWeakestTrait(g_daughter, 1);
  return VoicedLine(g_run.weakStep, g_run.weakDraw, rumour::WeakestTraitVoices(trait),
                    rumour::WeakestTraitLine(trait));
}

uint32_t RumourByCondition() {
  static const rumour::VOICESET kDelinquentVoices{2, {178, 215, 0}};
  static const rumour::VOICESET kIllVoices{2, {179, 216, 0}};
  // This bit is tested first, so flags 0x3000, with both bits set, give the delinquent line alone.
  // Both chains count in conditionStep, which works because rumourFlags does not change while a
  // rumour runs.
  if (g_run.rumourFlags & kDelinquent)
    return scene::Chain(g_run.conditionStep,
                        {[] {
                           return VoicedLine(g_run.conditionLineStep, g_run.conditionDraw, kDelinquentVoices,
                                             B5("@路人「聽說那孩子變壞了，跟不良少年混在一起。」"));
                         },
                         [] { return ReplyEllipsis(); }});
  if (g_run.rumourFlags & kIll)
    return scene::Chain(g_run.conditionStep,
                        {[] {
                           return VoicedLine(g_run.conditionLineStep, g_run.conditionDraw, kIllVoices,
                                             B5("@路人「那孩子好像生病了，真教人擔心。」"));
                         },
                         [] { return ReplyEllipsis(); }});
  // With neither bit set the rumour is done at once, without a line or a reply.
  return 1;
}
