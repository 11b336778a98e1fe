// The description of the new-game image "Window1.com": records, stats,
// items, activities and state words, as our own readable tables
// (source/window1.inc). image_set.cpp lays them out in the game's format.
#pragma once

#include <cstdint>
#include <vector>

namespace sampledata {

constexpr int kNoStat = -1;  // an unused pair (its id is the "－" text)

struct StatPair {
  int8_t row;  // stat row 0..17, or kNoStat
  int16_t amount;
};

struct PersonSource {
  const char* family;
  const char* given;
  const char* title;
  const char* speech;
  const char* reactions[2];
  uint16_t flags;
  const char* birthday;  // yyyy/mm/dd
  uint16_t bloodWord;    // state word index of the blood type
  uint16_t body5, body6, money;
  int16_t stats[18];
  int16_t spellWord;  // state word of a known spell, or -1
};

struct ItemSource {
  uint8_t category;
  const char* name;
  uint16_t price;
  StatPair pairs[3];
};

struct ActivitySource {
  uint8_t kind;
  const char* name;
  int16_t money;
  int8_t bonusRow;
  StatPair pairs[5];
  uint16_t least;
  const char* description;
};

struct ImageContent {
  const char* const* statNames;  // 18
  const char* const* paramNames;  // 9
  const uint16_t (*paramLooks)[2];  // 9: how the parameter list shows a row (kind, style)
  const char* origin;               // the text of parameter row 0
  const char* const* stateTexts;
  uint32_t stateCount;
  const PersonSource* persons;
  uint32_t personCount;
  const ItemSource* items;
  uint32_t itemCount;
  const ActivitySource* activities;
  uint32_t activityCount;
  const char* currentDate;
  const char* startDate;
  const char* const* periodDates;  // 6: start and end of the three periods
};

const ImageContent& Window1Content();

// The 29690-byte image laid out from the description; false (after
// printing why) when it does not fit.
bool BuildWindow1(std::vector<uint8_t>& out);

}  // namespace sampledata
