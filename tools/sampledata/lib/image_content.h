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
  int16_t spells[3];  // state words of the known spells; -1 ends the list
};

struct ItemSource {
  uint8_t category;
  const char* name;
  uint16_t price;
  StatPair pairs[3];
  const char* note;  // word 8, what the shopkeeper says of it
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
  const uint16_t* paramKinds;      // 9: words 1 and 2 of the parameter rows
  const uint16_t* paramStyles;
  const char* originText;          // the value of parameter row 0
};

const ImageContent& Window1Content();

// The 29690-byte image laid out from a description; false (after printing
// why) when it does not fit. `freeBytes`, when given, receives the room left.
bool BuildImage(const ImageContent& content, std::vector<uint8_t>& out, uint32_t* freeBytes = nullptr);
bool BuildWindow1(std::vector<uint8_t>& out);

}  // namespace sampledata
