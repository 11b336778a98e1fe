// Lays the description of Window1.com out in the game's format, all by
// 16-bit data-area offsets, in this order: the tag and header, the stat and
// parameter names, the state words, the dates and schedule grid, the item
// and activity rows, the record table, then each record's stat rows,
// parameter rows and lists. A text is placed where it is first used and
// shared by every later use; records other than the daughter share their
// unchanging lists. The event memory near the end is stepped over.
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "image_content.h"
#include "sampledata.h"

namespace sampledata {
namespace {

constexpr uint32_t kBase = 256;            // the image starts at data-area offset 256
constexpr uint32_t kImageBytes = 29690;
constexpr uint32_t kEventStart = 29244;    // event memory and the talk byte
constexpr uint32_t kEventEnd = 29335;
constexpr uint32_t kItemCategories = 8;
constexpr uint32_t kActivityKinds = 4;
constexpr uint16_t kSpringDress = 1;       // outfits: 0 none, 1 to 4 spring to winter

class Layout {
 public:
  Layout() : image_(kImageBytes, 0) {}

  // A block of n bytes (rows even-aligned, texts packed) as a data-area offset; the event
  // memory is stepped over.
  uint16_t Alloc(uint32_t n, bool align = true) {
    if (align) next_ = (next_ + 1) & ~1u;
    if (next_ < kEventEnd && next_ + n > kEventStart) next_ = kEventEnd + 1;
    uint32_t at = next_;
    next_ += n;
    if (next_ > kImageBytes) overflow_ = true;
    return static_cast<uint16_t>(at + kBase);
  }
  void Put(uint32_t areaOffset, uint16_t v) {
    uint32_t i = areaOffset - kBase;
    if (i + 2 > image_.size()) return;
    image_[i] = static_cast<uint8_t>(v);
    image_[i + 1] = static_cast<uint8_t>(v >> 8);
  }
  void Bytes(uint32_t areaOffset, const std::string& s) {
    for (size_t k = 0; k < s.size(); ++k)
      if (areaOffset - kBase + k < image_.size()) image_[areaOffset - kBase + k] = static_cast<uint8_t>(s[k]);
  }
  // A NUL-terminated Big5 text, shared by every use of the same text.
  uint16_t Text(const std::string& utf8) {
    auto it = texts_.find(utf8);
    if (it != texts_.end()) return it->second;
    uint16_t at = Buffer(utf8, 0);
    texts_[utf8] = at;
    return at;
  }
  // A text of its own with at least `room` bytes (for texts the game rewrites).
  uint16_t Buffer(const std::string& utf8, uint32_t room) {
    std::string b = Big5(utf8);
    uint32_t n = static_cast<uint32_t>(b.size()) + 1;
    uint16_t at = Alloc(n > room ? n : room, false);
    Bytes(at, b);
    return at;
  }
  // A text with room, shared by records of the same name.
  uint16_t Named(const std::string& utf8, uint32_t room) {
    std::string key = utf8 + '\0' + std::to_string(room);
    auto it = names_.find(key);
    if (it != names_.end()) return it->second;
    return names_[key] = Buffer(utf8, room);
  }
  // A 10-byte date text with a terminator, so that lists showing it as a
  // text stop after it; shared unless `own`.
  uint16_t Date(const std::string& text, bool own) {
    if (!own) {
      auto it = dates_.find(text);
      if (it != dates_.end()) return it->second;
    }
    uint16_t at = Alloc(11, false);
    Bytes(at, text.substr(0, 10));
    if (!own) dates_[text] = at;
    return at;
  }
  uint32_t Used() const { return next_; }
  // The bytes no block takes, on both sides of the event memory.
  uint32_t Free() const {
    if (next_ > kEventStart) return next_ < kImageBytes ? kImageBytes - next_ : 0;
    return (kEventStart - next_) + (kImageBytes - kEventEnd - 1);
  }
  bool Overflow() const { return overflow_; }
  std::vector<uint8_t>& Image() { return image_; }

 private:
  std::vector<uint8_t> image_;
  uint32_t next_ = 0;
  bool overflow_ = false;
  std::map<std::string, uint16_t> texts_;
  std::map<std::string, uint16_t> dates_;
  std::map<std::string, uint16_t> names_;
};

struct Built {
  uint16_t statIds[18];
  uint16_t noStat;
  uint16_t stateWords[200];
  uint16_t itemTable, activityTable;
  uint16_t sharedItems = 0, sharedEquip = 0;
  std::map<std::string, uint16_t> spellLists, reactionLists;
};

uint16_t PairId(const Built& b, int row) { return row == kNoStat ? b.noStat : b.statIds[row]; }

void WriteItems(Layout& L, const ImageContent& c, Built& b) {
  b.itemTable = L.Alloc(4 * kItemCategories);
  for (uint32_t cat = 0; cat < kItemCategories; ++cat) {
    uint32_t n = 0;
    for (uint32_t i = 0; i < c.itemCount; ++i) n += c.items[i].category == cat;
    uint16_t first = L.Alloc(18 * n);
    L.Put(b.itemTable + 4 * cat, first);
    L.Put(b.itemTable + 4 * cat + 2, static_cast<uint16_t>(n));
    uint32_t k = 0;
    for (uint32_t i = 0; i < c.itemCount; ++i) {
      const ItemSource& it = c.items[i];
      if (it.category != cat) continue;
      uint16_t row = static_cast<uint16_t>(first + 18 * k++);
      L.Put(row, L.Text(it.name));
      L.Put(row + 2, it.price);
      for (int p = 0; p < 3; ++p) {
        L.Put(row + 4 + 4 * p, PairId(b, it.pairs[p].row));
        L.Put(row + 6 + 4 * p, static_cast<uint16_t>(it.pairs[p].amount));
      }
      L.Put(row + 16, L.Text(it.note));
    }
  }
}

void WriteActivities(Layout& L, const ImageContent& c, Built& b) {
  b.activityTable = L.Alloc(4 * kActivityKinds);
  for (uint32_t kind = 0; kind < kActivityKinds; ++kind) {
    uint32_t n = 0;
    for (uint32_t i = 0; i < c.activityCount; ++i) n += c.activities[i].kind == kind;
    uint16_t first = L.Alloc(30 * n);
    L.Put(b.activityTable + 4 * kind, first);
    L.Put(b.activityTable + 4 * kind + 2, static_cast<uint16_t>(n));
    uint32_t k = 0;
    for (uint32_t i = 0; i < c.activityCount; ++i) {
      const ActivitySource& a = c.activities[i];
      if (a.kind != kind) continue;
      uint16_t row = static_cast<uint16_t>(first + 30 * k++);
      L.Put(row, L.Text(a.name));
      L.Put(row + 2, static_cast<uint16_t>(a.money));
      L.Put(row + 4, PairId(b, a.bonusRow));
      for (int p = 0; p < 5; ++p) {
        L.Put(row + 6 + 4 * p, PairId(b, a.pairs[p].row));
        L.Put(row + 8 + 4 * p, static_cast<uint16_t>(a.pairs[p].amount));
      }
      L.Put(row + 26, a.least);
      L.Put(row + 28, L.Text(a.description));
    }
  }
}

// The level that an experience gives: the largest n with 10 n (n + 1) at
// most the experience, stored so that loading raises no level.
uint16_t LevelOf(int experience) {
  uint16_t n = 0;
  while (10 * (n + 1) * (n + 2) <= experience) ++n;
  return n;
}

void WritePerson(Layout& L, const ImageContent& c, Built& b, uint16_t rec, const PersonSource& p,
                 uint16_t paramIds[9]) {
  bool girl = p.flags & 0x8000;
  // Name entry rewrites the daughter's names; the others may share theirs.
  L.Put(rec + 0, girl ? L.Buffer(p.family, 7) : L.Named(p.family, 7));
  L.Put(rec + 2, girl ? L.Buffer(p.given, 9) : L.Named(p.given, 9));
  L.Put(rec + 4, L.Text(p.title));
  L.Put(rec + 8, LevelOf(p.stats[9]));
  L.Put(rec + 10, L.Text(p.speech));
  L.Put(rec + 12, p.flags);

  uint16_t stats = L.Alloc(18 * 12);
  L.Put(rec + 14, stats);
  L.Put(rec + 16, 18);
  for (uint32_t r = 0; r < 18; ++r) {
    L.Put(stats + 12 * r, b.statIds[r]);
    L.Put(stats + 12 * r + 2, static_cast<uint16_t>(p.stats[r]));
    L.Put(stats + 12 * r + 4, static_cast<uint16_t>(p.stats[r]));
  }

  uint16_t params = L.Alloc(9 * 14);
  L.Put(rec + 18, params);
  L.Put(rec + 20, 9);
  uint16_t values[9] = {};
  values[0] = L.Text(c.originText);
  values[2] = b.stateWords[p.bloodWord];
  values[3] = L.Date(p.birthday, girl);
  values[5] = p.body5;
  values[6] = p.body6;
  values[8] = p.money;
  for (uint32_t r = 0; r < 9; ++r) {
    L.Put(params + 14 * r, paramIds[r]);
    L.Put(params + 14 * r + 2, c.paramKinds[r]);
    L.Put(params + 14 * r + 4, c.paramStyles[r]);
    L.Put(params + 14 * r + 6, values[r]);
  }

  // Only the daughter buys, equips and learns: the others never change
  // their lists, so records that carry the same share one.
  if (girl) {
    L.Put(rec + 22, L.Alloc(4 + 4 * 15));
  } else {
    if (!b.sharedItems) b.sharedItems = L.Alloc(4 + 4 * 15);
    L.Put(rec + 22, b.sharedItems);
  }

  std::vector<uint16_t> spells;
  for (int16_t w : p.spells)
    if (w >= 0) spells.push_back(b.stateWords[w]);
  std::string key(reinterpret_cast<const char*>(spells.data()), 2 * spells.size());
  uint16_t list = 0;
  if (!girl && b.spellLists.count(key)) {
    list = b.spellLists[key];
  } else {
    // The daughter has room for the three spells she can learn.
    list = L.Alloc(4 + 2 * (girl && spells.size() < 3 ? 3 : spells.size()));
    L.Put(list + 2, static_cast<uint16_t>(spells.size()));
    for (size_t k = 0; k < spells.size(); ++k) L.Put(static_cast<uint32_t>(list + 4 + 2 * k), spells[k]);
    if (!girl) b.spellLists[key] = list;
  }
  L.Put(rec + 24, list);

  auto emptyEquip = [&] {
    uint16_t equip = L.Alloc(12);
    for (int s = 0; s < 3; ++s) {
      L.Put(equip + 4 * s, 0xFFFF);
      L.Put(equip + 4 * s + 2, 0xFFFF);
    }
    return equip;
  };
  if (girl) {
    L.Put(rec + 26, emptyEquip());
  } else {
    if (!b.sharedEquip) b.sharedEquip = emptyEquip();
    L.Put(rec + 26, b.sharedEquip);
  }

  std::string pair = std::string(p.reactions[0]) + '\0' + p.reactions[1];
  auto it = b.reactionLists.find(pair);
  if (it == b.reactionLists.end()) {
    uint16_t reactions = L.Alloc(4);
    L.Put(reactions, L.Text(p.reactions[0]));
    L.Put(reactions + 2, L.Text(p.reactions[1]));
    it = b.reactionLists.emplace(pair, reactions).first;
  }
  L.Put(rec + 28, it->second);
  // The game starts in spring, so she starts in the spring dress; only the
  // daughter's outfit is ever drawn.
  L.Put(rec + 30, girl ? kSpringDress : 0);
}

}  // namespace

bool BuildImage(const ImageContent& c, std::vector<uint8_t>& out, uint32_t* freeBytes) {
  Layout L;
  Built b{};

  uint16_t tag = L.Alloc(15 + 22);  // the header follows the tag directly
  L.Bytes(tag, "RIVORUDE_HEADER");
  uint16_t header = static_cast<uint16_t>(tag + 15);

  for (int r = 0; r < 18; ++r) b.statIds[r] = L.Text(c.statNames[r]);
  b.noStat = L.Text("－");
  uint16_t paramIds[9];
  for (int r = 0; r < 9; ++r) paramIds[r] = L.Text(c.paramNames[r]);

  if (c.stateCount > 199) return false;
  uint16_t words = L.Alloc(2 * (c.stateCount + 1));
  for (uint32_t i = 0; i < c.stateCount; ++i) {
    b.stateWords[i] = L.Text(c.stateTexts[i]);
    L.Put(words + 2 * i, b.stateWords[i]);
  }
  L.Put(words + 2 * c.stateCount, 0xFFFF);

  uint16_t dir = L.Alloc(6);
  L.Put(dir, words);
  L.Put(dir + 2, L.Date(c.currentDate, true));
  L.Put(dir + 4, L.Date(c.startDate, true));

  uint16_t gridDir = L.Alloc(2);
  uint16_t grid = L.Alloc(2 * 27);
  L.Put(gridDir, grid);
  for (int period = 0; period < 3; ++period) {
    L.Put(grid + 18 * period, L.Date(c.periodDates[2 * period], true));
    L.Put(grid + 18 * period + 2, L.Date(c.periodDates[2 * period + 1], true));
  }
  uint16_t table4 = L.Alloc(8);

  WriteItems(L, c, b);
  WriteActivities(L, c, b);

  uint16_t persons = L.Alloc(32 * c.personCount);
  for (uint32_t i = 0; i < c.personCount; ++i)
    WritePerson(L, c, b, static_cast<uint16_t>(persons + 32 * i), c.persons[i], paramIds);

  const uint16_t hw[11] = {persons, static_cast<uint16_t>(c.personCount), b.itemTable, 0, table4, 0,
                           b.activityTable, 0, dir, 0, gridDir};
  for (int w = 0; w < 11; ++w) L.Put(header + 2 * w, hw[w]);

  if (L.Overflow()) {
    std::fprintf(stderr, "Window1.com: the content needs %u bytes, more than %u\n", L.Used(), kImageBytes);
    return false;
  }
  out = L.Image();
  if (freeBytes) *freeBytes = L.Free();
  return true;
}

bool BuildWindow1(std::vector<uint8_t>& out) { return BuildImage(Window1Content(), out); }

bool WriteDataImage(const std::string& root) {
  std::vector<uint8_t> image;
  uint32_t freeBytes = 0;
  if (!BuildImage(Window1Content(), image, &freeBytes)) return false;
  std::printf("Window1.com: %u bytes free\n", freeBytes);
  return WriteBytes(root + "data/Window1.com", image) && WriteEndingText(root);
}

}  // namespace sampledata
