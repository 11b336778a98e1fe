// Validation of a data-area image before it is parsed: a save is outside
// input, and its offsets are used as they stand afterwards. Only what the
// game reads is checked, so an image with shorter tables than ours still
// loads; every read stays bounds-checked at run time all the same.
#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "sim/data_area.h"

namespace {

// The item categories the game lists by number (weapons to the lesson
// items) and the activity kinds it reads (the jobs); other entries of the
// row tables are read only when a carried or equipped pair names them.
constexpr uint32_t kListedItemCategories = 6;
constexpr uint32_t kListedActivityKinds = 1;

// What a span of the image holds. The game writes rows and the daughter's
// lists and names; the other records' lists and the birthday texts are only read and
// may be shared, but only whole, by spans of the same kind.
enum class Held : uint8_t { Written, ItemList, SpellList, EquipList, Reactions, Birthday };

struct Extent {
  uint32_t from = 0, to = 0;
  Held held = Held::Written;
};

class Checker {
 public:
  explicit Checker(const DataView& v) : v_(v) {}

  bool Fail(const char* why) {
    if (!why_) why_ = why;
    return false;
  }
  const char* Why() const { return why_; }

  void Note(uint32_t from, uint32_t length, Held held) { extents_.push_back({from, from + length, held}); }
  // No written span overlaps another span; read spans overlap only their
  // own copies.
  bool Disjoint() {
    std::sort(extents_.begin(), extents_.end(), [](const Extent& a, const Extent& b) { return a.from < b.from; });
    for (size_t i = 0; i < extents_.size(); ++i) {
      const Extent& a = extents_[i];
      for (size_t j = i + 1; j < extents_.size() && extents_[j].from < a.to; ++j) {
        const Extent& b = extents_[j];
        if (a.held != Held::Written && a.held == b.held && a.from == b.from && a.to == b.to) continue;
        return Fail("overlapping rows or lists");
      }
    }
    return true;
  }

  // [offset, offset + length) lies inside the image.
  bool Span(uint32_t offset, uint32_t length) const {
    return offset >= kImageOffset && offset <= kImageEnd && length <= kImageEnd - offset &&
           v_.Has(offset, length);
  }
  // A text ends inside the image; offset 0 (no text) reads as empty from the
  // zero bytes before the image.
  bool Text(uint32_t offset) const {
    return offset < kImageEnd && v_.TextEnds(offset, kImageEnd);
  }
  bool Date(uint32_t offset) const {
    if (!Span(offset, kDateTextBytes)) return false;
    auto digits = [&](uint32_t from, uint32_t n, uint32_t* out) {
      uint32_t value = 0;
      for (uint32_t i = 0; i < n; ++i) {
        uint8_t c = v_.U8(offset + from + i);
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
      }
      *out = value;
      return true;
    };
    uint32_t y, m, d;
    if (v_.U8(offset + 4) != '/' || v_.U8(offset + 7) != '/') return false;
    if (!digits(0, 4, &y) || !digits(5, 2, &m) || !digits(8, 2, &d)) return false;
    return m >= 1 && m <= 12 && d >= 1 && d <= 31;
  }
  uint16_t W(uint32_t offset) const { return v_.U16(offset); }

  // Entry i of a row table lies in the image, and so do its rows.
  bool RowEntry(uint32_t table, uint32_t i, uint32_t rowBytes) {
    if (!Span(table + 4 * i, 4)) return Fail("row table");
    uint32_t first = W(table + 4 * i), count = W(table + 4 * i + 2);
    if (count && !Span(first, count * rowBytes)) return Fail("rows");
    return true;
  }
  bool RowTable(uint32_t table, uint32_t entries, uint32_t rowBytes) {
    for (uint32_t i = 0; i < entries; ++i)
      if (!RowEntry(table, i, rowBytes)) return false;
    return true;
  }
  // Row `index` of an item category the program knows, with its table entry.
  bool ItemPair(uint32_t category, uint32_t index) {
    if (category >= kItemCategoryCount || !RowEntry(items_, category, kItemRowBytes)) return false;
    return index < W(items_ + 4 * category + 2);
  }
  void SetItemTable(uint32_t t) { items_ = t; }

  bool Record(uint32_t rec, bool daughter) {
    for (uint32_t w : {kRecFamilyName, kRecGivenName, kRecTitle})
      if (!Text(W(rec + 2 * w))) return Fail("name text");
    // The name entry writes the daughter's names up to their rooms.
    if (daughter) {
      for (auto [w, room] : {std::pair{kRecFamilyName, kFamilyNameRoom}, std::pair{kRecGivenName, kGivenNameRoom}})
        if (const uint16_t name = W(rec + 2 * w)) Note(name, v_.TextRoom(name, room), Held::Written);
    }
    if (!Text(W(rec + 2 * kRecSpeech))) return Fail("speech text");
    // The rows are read by number; the count words are only copied.
    if (!Span(W(rec + 2 * kRecStatRows), kStatRowCount * kStatRowBytes)) return Fail("stat rows");
    Note(W(rec + 2 * kRecStatRows), kStatRowCount * kStatRowBytes, Held::Written);
    uint16_t params = W(rec + 2 * kRecParamRows);
    if (!Span(params, kParamRowCount * kParamRowBytes)) return Fail("parameter rows");
    Note(params, kParamRowCount * kParamRowBytes, Held::Written);
    const uint16_t birthday = W(params + kParamBirthday * kParamRowBytes + 6);
    if (!Date(birthday)) return Fail("birthday");
    Note(birthday, kDateTextBytes, daughter ? Held::Written : Held::Birthday);

    uint16_t items = W(rec + 2 * kRecItems);
    if (!Span(items, kItemListBytes)) return Fail("item list");
    Note(items, kItemListBytes, daughter ? Held::Written : Held::ItemList);
    uint16_t carried = W(items + 2);
    if (carried > kMaxCarried) return Fail("carried count");
    for (uint32_t k = 0; k < carried; ++k) {
      uint16_t cat = W(items + 4 + 4 * k), index = W(items + 6 + 4 * k);
      if (!ItemPair(cat, index)) return Fail("carried item");
    }

    // The daughter learns spells 1 to 3; the others keep what they know.
    uint16_t spells = W(rec + 2 * kRecSpells);
    if (!Span(spells, 4 + (daughter ? 2 * kSpellRoom : 0))) return Fail("spell list");
    uint16_t spellCount = W(spells + 2);
    if (spellCount > kMaxSpells || !Span(spells, 4 + 2 * spellCount)) return Fail("spell count");
    Note(spells, 4 + 2 * (daughter && spellCount < kSpellRoom ? kSpellRoom : spellCount),
         daughter ? Held::Written : Held::SpellList);
    for (uint32_t k = 1; k <= spellCount; ++k)
      if (!Text(W(spells + 2 * (k + 1)))) return Fail("spell text");

    uint16_t equip = W(rec + 2 * kRecEquip);
    if (!Span(equip, kEquipBytes)) return Fail("equipment list");
    Note(equip, kEquipBytes, daughter ? Held::Written : Held::EquipList);
    for (uint32_t slot = 0; slot < 3; ++slot) {
      uint16_t cat = W(equip + 4 * slot), index = W(equip + 4 * slot + 2);
      if (cat == kEmptySlot) continue;
      if (cat > 2 || !ItemPair(cat, index)) return Fail("equipment");
    }

    uint16_t reactions = W(rec + 2 * kRecReactions);
    if (!Span(reactions, 4) || !Text(W(reactions)) || !Text(W(reactions + 2)))
      return Fail("reaction texts");
    Note(reactions, 4, Held::Reactions);
    return true;
  }

 private:
  const DataView& v_;
  const char* why_ = nullptr;
  uint32_t items_ = 0;
  std::vector<Extent> extents_;
};

bool Check(Checker& c, const DataView& v) {
  uint32_t h = 0;
  if (!FindDataTag(v, &h)) return c.Fail("no tag");
  if (!c.Span(h, 2 * kHeaderWords)) return c.Fail("header");
  auto hw = [&](uint32_t w) { return c.W(h + 2 * w); };

  uint32_t persons = hw(1);
  if (persons == 0 || persons > kImageSize / kRecordBytes) return c.Fail("person count");
  if (!c.Span(hw(0), persons * kRecordBytes)) return c.Fail("person table");
  c.Note(hw(0), persons * kRecordBytes, Held::Written);

  c.SetItemTable(hw(2));
  if (!c.RowTable(hw(2), kListedItemCategories, kItemRowBytes)) return false;
  if (!c.RowTable(hw(6), kListedActivityKinds, kActivityRowBytes)) return false;

  uint32_t dir = hw(8);
  if (!c.Span(dir, 6)) return c.Fail("directory");
  uint32_t words = c.W(dir);
  for (uint32_t i = 0;; ++i) {
    if (!c.Span(words + 2 * i, 2)) return c.Fail("state words");
    if (c.W(words + 2 * i) == kStateEnd) {
      c.Note(words, 2 * i + 2, Held::Written);
      break;
    }
  }
  if (!c.Date(c.W(dir + 2))) return c.Fail("current date");
  c.Note(c.W(dir + 2), kDateTextBytes, Held::Written);
  if (!c.Date(c.W(dir + 4))) return c.Fail("start date");

  uint32_t grid = hw(10);
  if (!c.Span(grid, 2)) return c.Fail("grid directory");
  uint32_t cells = c.W(grid);
  if (!c.Span(cells, 2 * kGridCells)) return c.Fail("grid block");
  c.Note(cells, 2 * kGridCells, Held::Written);
  for (uint32_t row = 0; row < 3; ++row)
    for (uint32_t col = 0; col < 2; ++col)
      if (!c.Span(c.W(cells + 2 * (9 * row + col)), kDateTextBytes)) return c.Fail("grid date");

  for (uint32_t i = 0; i < persons; ++i)
    if (!c.Record(hw(0) + kRecordBytes * i, i == 0)) return false;
  // Whatever loads must play and save again: no write may land on
  // something else the game keeps or reads.
  return c.Disjoint();
}

}  // namespace

bool ValidateDataArea(const DataView& area, const char** why) {
  Checker c(area);
  bool ok = area.Size() >= kImageEnd && Check(c, area);
  if (why) *why = ok ? nullptr : (c.Why() ? c.Why() : "area too small");
  return ok;
}
