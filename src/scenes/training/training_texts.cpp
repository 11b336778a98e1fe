// The script of warrior training.
#include "scenes/training/training_texts.h"

#include <algorithm>

#include "platform/big5.h"

// Looks up the texts of the trip by number in static tables. Numbers outside a table are clamped
// to its nearest entry, so a caller may pass a raw class or region without reading past the end;
// level 0 gives the first remark and level 9 the fifth.
const char* DepartureRemark(uint16_t level) {
  static const char* const kRemarks[5] = {
      B5("「我要去打倒怪物！爸爸，等我回來喔！」"),
      B5("「我會小心的，爸爸不用擔心。」"),
      B5("「出門修行去了，我會變強的。」"),
      B5("「父親大人，我這就出發了。請多保重。」"),
      B5("「父親大人請放心，我一定平安歸來。」"),
  };
  return kRemarks[std::clamp<uint16_t>(level, 1, 5) - 1];
}

const char* DefeatRemark(uint16_t cls) {
  static const char* const kRemarks[3] = {
      B5("「嗚嗚‥‥好痛喔，怪物好可怕‥‥」"),
      B5("「對不起，我輸了‥‥」"),
      B5("「是我修行不足，下次一定不會輸。」"),
  };
  return kRemarks[std::clamp<uint16_t>(cls, 1, 3) - 1];
}

// Three texts a region, laid out one region after another: region 2 with kind 1 gives (2 - 1) * 3
// + 1 = 4. The clamps keep the result in 0..8.
uint16_t NightfallIndex(uint16_t region, uint16_t kind) {
  return static_cast<uint16_t>((std::clamp<uint16_t>(region, 1, 3) - 1) * 3 + std::clamp<uint16_t>(kind, 0, 2));
}

const char* NightfallText(uint16_t region, uint16_t kind) {
  static const char* const kTexts[kNightfallTexts] = {
      B5("@黃昏了，近郊的村落升起了炊煙。"),
      B5("@近郊的天色漸漸暗了。"),
      B5("@夜幕低垂，近郊的田野一片寂靜。"),
      B5("@邊境的夕陽落在山後。"),
      B5("@邊境的風變冷了。"),
      B5("@邊境的夜，遠處傳來狼嚎。"),
      B5("@蠻地的天空染成了血紅色。"),
      B5("@蠻地的黑暗裡，似乎有什麼東西在動。"),
      B5("@夜晚的蠻地，四周都是怪物的氣息。"),
  };
  return kTexts[NightfallIndex(region, kind)];
}

const char* DepartureNarration() { return B5("出了城門，踏上修行之旅。"); }
const char* CameHomeLine() { return B5("回到家裡來了。"); }
const char* FledHomeLine() { return B5("被打敗了，逃回家來。"); }
const char* IdledAtHomeLine() { return B5("天，在家裡無所事事地度過了。"); }

const char* SignpostLine(uint16_t n, uint16_t line) {
  static const char* const kLines[kSignposts][2] = {
      {B5("此去郊外有怪物出沒"), B5("旅人請小心")},
      {B5("往北是蠻族之地"), B5("非勇者勿入")},
      {B5("河水氾濫"), B5("請走北邊的橋")},
      {B5("此路不通"), ""},
      {B5("王城由此向東"), ""},
      {B5("王城由此向北"), B5("前方是邊境")},
      {B5("蠻地入口"), B5("生還者寥寥無幾")},
      {B5("歡迎來到王城"), ""},
  };
  // Any nonzero line picks the second text.
  return kLines[std::clamp<uint16_t>(n, 1, kSignposts) - 1][line ? 1 : 0];
}

const char* TreasureName(uint16_t n) {
  // The order must match kTreasureWords and kTreasureIcons in the walk code, since one number
  // indexes all three.
  static const char* const kNames[kTreasures] = {
      B5("藥草"), B5("布娃娃"), B5("書本"), B5("茶杯"), B5("洋裝"),
  };
  return kNames[std::clamp<uint16_t>(n, 1, kTreasures) - 1];
}
