/*
 * Picks a shopkeeper voice number by comparing the first Big5 bytes of an item name with a fixed
 * table, where buying and selling have their own prefix lengths and voices.
 */
#include "scenes/town/shop_voices.h"

#include "platform/big5.h"

namespace {

struct NAMEKEY {
  const char* key;
  uint16_t buyBytes, sellBytes, buyVoice, sellVoice;
};

}  // namespace

bool NameKeyMatches(const char* name, const char* key, uint16_t n) {
  if (!name || !key) return false;
  bool keyEnded = false;
  for (uint16_t i = 0; i < n; ++i) {
    const char k = keyEnded ? '\0' : key[i];
    if (k == '\0') keyEnded = true;
    if (name[i] != k) return false;
    if (name[i] == '\0') return true;
  }
  return true;
}

uint16_t ShopVoiceByName(const char* name, bool selling) {
  // Each Big5 character here takes two bytes. 鐵甲 compares 6 bytes when buying, so the name must
  // end right after those two characters; selling compares 4 and accepts longer names.
  static const NAMEKEY kKeys[] = {
      {B5("小"), 2, 2, 73, 48},     {B5("木"), 2, 2, 74, 49},     {B5("釘"), 2, 2, 75, 50},
      {B5("短"), 2, 2, 76, 51},     {B5("長"), 2, 2, 77, 52},     {B5("戰"), 2, 2, 78, 53},
      {B5("日"), 2, 2, 79, 54},     {B5("皮帽"), 4, 4, 80, 55},   {B5("鐵盔"), 4, 4, 81, 56},
      {B5("鐵面"), 4, 4, 82, 57},   {B5("皮甲"), 4, 4, 83, 58},   {B5("鎖"), 2, 2, 84, 59},
      {B5("鐵甲"), 6, 4, 85, 60},   {B5("比"), 2, 2, 86, 61},     {B5("藥"), 2, 2, 87, 62},
      {B5("布"), 2, 2, 88, 63},     {B5("鐵製屐"), 6, 6, 89, 64}, {B5("書"), 2, 2, 90, 65},
      {B5("詩"), 2, 2, 91, 66},     {B5("茶"), 2, 2, 92, 67},     {B5("洋"), 2, 2, 93, 68},
  };
  // The first matching row wins.
  for (const NAMEKEY& k : kKeys)
    if (NameKeyMatches(name, k.key, selling ? k.sellBytes : k.buyBytes)) return selling ? k.sellVoice : k.buyVoice;
  return 0;
}
