/*
 * Describes how item and job rows are shown: the fields of a row, their captions and the row's
 * length. Layouts builds both templates once; the two select functions copy one into the run
 * state, put the category's title on the copy and return a pointer to it.
 */
#include "sim/page_desc.h"

#include "base/run_home.h"
#include "platform/big5.h"

namespace {

// The page layouts are built on first use (their captions are Big5
// literals) and stay as built; a select copies one and gives it its title.
struct Pages {
  ITEMPAGEDESC item;
  ITEMPAGEDESC job;
};

const Pages& Layouts() {
  static const Pages pages = [] {
    const char* name = B5("物品名稱");
    const char* price = B5("價錢");
    const char* effect = B5("效果");
    const char* needs = B5("修正能力");
    const char* age = B5("年齡制限");
    const char* note = B5("說明");
    Pages p{};
    // The row length is the sum of FieldWords over the fields: name, price and note take 1 each
    // and three effects 2 each, which makes 9.
    p.item = {B5("武器"), 6, 9,
              {{kFieldName, name}, {kFieldPrice, price}, {kFieldEffect, effect},
               {kFieldEffect, effect}, {kFieldEffect, effect}, {kFieldNote, note}}};
    // Five effects of 2 words and five other fields of 1 make 15; a field added here changes both
    // numbers.
    p.job = {B5("工作"), 10, 15,
             {{kFieldName, name}, {kFieldPrice, price}, {kFieldNeeds, needs},
              {kFieldEffect, effect}, {kFieldEffect, effect}, {kFieldEffect, effect},
              {kFieldEffect, effect}, {kFieldEffect, effect}, {kFieldAge, age},
              {kFieldNote, note}}};
    return p;
  }();
  return pages;
}

// The descriptors last selected, with their category's title.
struct Run {
  ITEMPAGEDESC item{};
  ITEMPAGEDESC job{};
};
RunHome<Run> g_run{RunLayer::kSim};

}  // namespace

uint32_t FieldWords(uint32_t kind) { return kind == kFieldEffect ? 2 : 1; }

const char* ItemCategoryCaption(uint32_t category) {
  switch (category) {
    case 0: return B5("武器");
    case 1: return B5("防具‧盔");
    case 2: return B5("防具‧鎧");
    case 3: return B5("防具‧盾");
    case 4: return B5("道具");
    case 5: return B5("資格");
    case 6: return B5("魔法");
    case 7: return B5("技");
    default: return "";
  }
}

const char* JobPageTitle(uint32_t category) {
  switch (category) {
    case 0: return B5("工作");
    case 1: return B5("物品名稱");
    case 2: return B5("價錢");
    case 3: return B5("效果");
    case 4: return B5("修正能力");
    case 5: return B5("年齡制限");
    case 6: return B5("說明");
    default: return "";
  }
}

// The pointer is the same on each call, so a later select also changes the title seen through an
// earlier one.
const ITEMPAGEDESC* SelectItemPageDesc(uint32_t category) {
  g_run.item = Layouts().item;
  g_run.item.title = ItemCategoryCaption(category);
  return &g_run.item;
}

const ITEMPAGEDESC* SelectJobPageDesc(uint32_t category) {
  g_run.job = Layouts().job;
  g_run.job.title = JobPageTitle(category);
  return &g_run.job;
}
