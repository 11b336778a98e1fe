// The script of rest and vacation.
#include "scenes/rest_texts.h"

#include "platform/big5.h"

namespace {

// Bounds a value to lo..hi with both ends included, so the callers below can index their tables
// with it.
uint16_t Clamp(uint16_t v, uint16_t lo, uint16_t hi) { return v < lo ? lo : v > hi ? hi : v; }

}  // namespace

// At the start only fatigueClass picks the line; at the end a bracket of 2 or more switches to the
// grown lines.
const char* RestLine(bool start, uint16_t fatigueClass, uint16_t bracket) {
  static const char* const kStart[4] = {
      B5("@今天好好休息一下吧。"), B5("@有點累了，休息一下吧。"), B5("@看起來很累，要多休息。"),
      B5("@累壞了吧，這次好好休息。")};
  static const char* const kEnd[4] = {
      B5("@休息得很充分。"), B5("@精神好多了。"), B5("@總算恢復了一些。"), B5("@還是有點累的樣子。")};
  static const char* const kGrown[2] = {B5("@爸爸，我休息夠了。"), B5("@謝謝爸爸讓我休息。")};
  const uint16_t c = static_cast<uint16_t>(Clamp(fatigueClass, 1, 4) - 1);
  // Two lines serve four classes by parity: class 3 gives c = 2 and the first line, class 4 gives
  // the second.
  if (!start && Clamp(bracket, 0, 3) >= 2) return kGrown[c & 1];
  return start ? kStart[c] : kEnd[c];
}

const char* RestPocketMoneyNarration() { return B5("拿了零用錢，高高興興地出門去了。"); }

const char* DepartureLine(uint16_t place, uint16_t bracket, uint16_t version) {
  static const char* const kNormal[4] = {B5("@爸爸，我們出發吧！"), B5("@好期待喔！"),
                                         B5("@一起去玩吧。"), B5("@好久沒出門了。")};
  static const char* const kIll[2] = {B5("@咳咳‥‥我沒事的。"), B5("@身體有點不舒服‥‥")};
  static const char* const kBad[2] = {B5("@哼，隨便啦。"), B5("@去就去嘛。")};
  (void)place;
  // An ill or bad version keeps just the low bit, so bracket 3 takes the second line.
  const uint16_t b = Clamp(bracket, 0, 3);
  if (version == 1) return kIll[b & 1];
  if (version == 2) return kBad[b & 1];
  return kNormal[b];
}

const char* ReturnLine(uint16_t place, uint16_t bracket) {
  static const char* const kReturn[4] = {B5("@春天的旅行真開心。"), B5("@夏天的旅行真開心。"),
                                         B5("@秋天的旅行真開心。"), B5("@冬天的旅行真開心。")};
  (void)bracket;
  // Places outside 1..4 take the nearest end: 0 reads the first line, 7 the fourth.
  return kReturn[Clamp(place, 1, 4) - 1];
}
