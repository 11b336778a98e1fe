/*
 * Holds the fixed text and voice numbers of the passers-by and picks among them by fame class or
 * trait. There is no changing state, so the functions can be called in any order and repeatedly.
 * The trait texts and the trait voices go through the same index function, which keeps a line and
 * its voices together as long as their tables have the same order. Arguments out of range are
 * mapped to a valid entry.
 */
#include "scenes/town/rumour_lines.h"

#include "platform/big5.h"

namespace rumour {

namespace {

// Every trait but grit, in trait order. Grit is skipped when the traits
// are read, so it never picks a line; should it come, it takes elegance's
// neighbour in the table rather than a line past its end.
constexpr uint16_t kTraitLine[7] = {0, 1, 2, 3, 3, 4, 5};

// The count says how many voices may be drawn; in a set of two the third number is filler.
const VOICESET kStrongVoices[6] = {
    {3, {167, 187, 204}}, {3, {168, 188, 205}}, {3, {169, 189, 206}},
    {3, {170, 190, 207}}, {3, {171, 191, 208}}, {2, {197, 209, 0}},
};
const VOICESET kWeakVoices[6] = {
    {3, {172, 192, 210}}, {2, {173, 193, 0}}, {3, {174, 194, 211}},
    {3, {175, 195, 212}}, {3, {176, 196, 213}}, {2, {177, 214, 0}},
};

}  // namespace

uint16_t TraitLineIndex(uint16_t trait) { return kTraitLine[trait < 7 ? trait : 0]; }

const FAMELINE& FameLine(uint16_t fameClass) {
  static const FAMELINE kLines[7] = {
      {{B5("@路人「唉呀，"), B5("那孩子是誰？從沒聽說過。」"), nullptr}, 0, {3, {160, 180, 198}}},
      {{B5("@路人「"), B5("好像聽過這個名字，不太記得了。」"), nullptr}, 0, {3, {161, 181, 199}}},
      {{B5("@路人「"), B5("那孩子最近有點名氣了呢。」"), nullptr}, 0, {3, {162, 182, 200}}},
      {{B5("@路人「"), B5("喔，"), B5("是那個常被人提起的孩子吧。」")}, 1, {3, {163, 183, 201}}},
      {{B5("@路人「"), B5("啊，"), B5("鎮上的人都在談論她呢。」")}, 1, {3, {164, 184, 202}}},
      {{B5("@路人「"), B5("那孩子的名聲連鄰國都知道了。」"), nullptr}, 0, {3, {165, 185, 203}}},
      {{B5("@路人「"), B5("她可是這個國家無人不知的人物啊！」"), nullptr}, 0, {2, {166, 186, 0}}},
  };
  // Clamping comes before the subtraction, so the index stays within 0 to 6: class 0 takes the
  // first line and class 9 the last.
  const uint16_t k = fameClass < 1 ? 1 : fameClass > 7 ? 7 : fameClass;
  return kLines[k - 1];
}

const char* StrongestTraitLine(uint16_t trait) {
  static const char* const kLines[6] = {
      B5("@路人「那孩子身體真結實，整天跑來跑去都不累。」"),
      B5("@路人「聽說她力氣大得連男孩子都比不上。」"),
      B5("@路人「她很聰明，什麼書都讀得懂。」"),
      B5("@路人「她的舉止真是優雅，像個貴族小姐。」"),
      B5("@路人「那孩子長得真可愛，大家都喜歡她。」"),
      B5("@路人「她是個規規矩矩的好孩子。」"),
  };
  return kLines[TraitLineIndex(trait)];
}

const char* WeakestTraitLine(uint16_t trait) {
  static const char* const kLines[6] = {
      B5("@路人「那孩子身子弱，常常沒精神的樣子。」"),
      B5("@路人「她連一桶水都提不起來呢。」"),
      B5("@路人「聽說那孩子不太會唸書呢。」"),
      B5("@路人「她舉止有點粗魯。」"),
      B5("@路人「那孩子不太起眼。」"),
      B5("@路人「那孩子好像常常不守規矩呢。」"),
  };
  return kLines[TraitLineIndex(trait)];
}

const VOICESET& StrongestTraitVoices(uint16_t trait) { return kStrongVoices[TraitLineIndex(trait)]; }
const VOICESET& WeakestTraitVoices(uint16_t trait) { return kWeakVoices[TraitLineIndex(trait)]; }

}  // namespace rumour
