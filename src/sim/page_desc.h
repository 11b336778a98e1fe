// Item-page descriptors: for one kind of row (items, activities), which
// words of the row are shown and how. The row lists keep the descriptor of
// the list they built; the item panels draw through it.
#pragma once

#include <cstdint>

// Field kinds, each taking its number of row words: 0, 1, 2, 3, 6 and 7
// one word, 4 two (a stat text offset and an amount).
enum : uint32_t {
  kFieldNone = 0, kFieldName = 1, kFieldNeeds = 2, kFieldPrice = 3, kFieldEffect = 4,
  kFieldAge = 6, kFieldNote = 7,
};
constexpr uint32_t kMaxPageFields = 10;

struct ITEMPAGEFIELD {
  uint32_t kind;
  const char* caption;
};
struct ITEMPAGEDESC {
  const char* title;    // the category caption; the panel does not draw it
  uint32_t fieldCount;
  uint32_t rowWords;    // the length of one row of this kind
  ITEMPAGEFIELD fields[kMaxPageFields];
};

// The row words a field of this kind takes.
uint32_t FieldWords(uint32_t kind);

// The caption of item category 0..7 ("" for any other).
const char* ItemCategoryCaption(uint32_t category);
// The title of job category n: entry n of the job page's caption list ("").
const char* JobPageTitle(uint32_t category);

// The two descriptors, made current with the category's title.
const ITEMPAGEDESC* SelectItemPageDesc(uint32_t category);
const ITEMPAGEDESC* SelectJobPageDesc(uint32_t category);
