// Item and job info panels, drawn field by field from their page
// descriptor, the planner's lesson-fee panels and the category icons.
#include "ui/item_pages.h"

#include <cstring>

#include "base/run_home.h"
#include "gfx/pic_kind.h"
#include "gfx/wrappers.h"
#include "platform/big5.h"
#include "sim/data_area.h"
#include "sim/row_lists.h"
#include "text/text_helpers.h"
#include "text/text_puts.h"
#include "ui/param_list.h"
#include "ui/windows.h"

namespace {

// Draws info panels for item and job rows and a fixed set of fee panels. The Open functions check
// the row, make sure a page descriptor is held and store the record's offset; DrawPanel then
// places the panel, sizes its box with CountLines and lets DrawFields print the fields. Both walk
// the descriptor in step with the record's words, so they must agree on field sizes. The page, the
// record, the text position and the slot counter live in g_run.panel and carry over between calls.
constexpr uint16_t kDefaultIcon = 22;
constexpr uint16_t kAllFields = 100, kJobFields = 3;
constexpr int32_t kLineHeight = 16;
constexpr size_t kNameBytes = 16;
constexpr size_t kPriceBytes = 12;
constexpr uint32_t kPanelKind = 89;

// The state words whose texts name the goods with an icon: entry n has
// icon n + 1.
constexpr uint8_t kIconWords[] = {26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39,
                                  41, 42, 43, 44, 45, 46, 47, 0,  52, 54, 55, 57, 60, 53,
                                  61, 58, 56, 62, 59, 63, 65, 66, 67, 68};
// Entry 21 gives icon 22, the same as kDefaultIcon, so a match there looks like no match.
static_assert(sizeof kIconWords == 38);

// Slot tables in columns and 8-pixel rows.
struct Slot {
  uint8_t x, y;
};
// Filled in this order as panels open. DrawPanel turns {0, 20} into text column 2 and pixel row
// 168.
constexpr Slot kJobSlots[] = {{0, 20},  {16, 20}, {32, 20}, {0, 28},  {16, 28}, {32, 28},
                              {0, 12},  {16, 12}, {32, 12}, {0, 4},   {16, 4},  {32, 4}};
constexpr Slot kFeeSlots[] = {{5, 16}, {5, 26}, {26, 20}, {26, 28}};

// Width is in columns, height in pixels. Kind 0 shows the title alone, 1 adds one fee, 2 adds
// three labelled fees.
struct FeeRecord {
  uint16_t icon, width, height, text, kind, fees[3];
};
constexpr FeeRecord kFeeRecords[] = {
    {35, 16, 64, 65, 2, {10, 20, 40}},
    {36, 16, 64, 66, 2, {10, 20, 40}},
    {37, 12, 48, 67, 1, {10, 0, 0}},
    {38, 12, 48, 68, 0, {0, 0, 0}},
};

struct Panel {
  const ITEMPAGEDESC* desc = nullptr;
  uint16_t record = 0;          // data-area offset of the row shown
  int32_t column = 0, row = 0;  // where the next field goes
  uint16_t lines = 0;
  uint16_t slot = 0;
  uint8_t mode = kPanelItems;
  // Narrowed while a job panel is drawn, then put back to kAllFields.
  uint16_t maxFields = kAllFields;
};

struct Run {
  uint16_t itemPanelPosition = 0;
  Panel panel;
};
RunHome<Run> g_run{RunLayer::kUi};

void Kind(int32_t a, int32_t b, int32_t c, int32_t d, uint32_t kind) {
  LoadPicKind(static_cast<uint16_t>(a), static_cast<uint16_t>(b), static_cast<uint16_t>(c),
              static_cast<uint16_t>(d), kind);
}

// The next slot of a table; past its last the table starts again.
template <size_t N>
Slot NextSlot(const Slot (&table)[N]) {
  // The counter is shared by tables of different lengths, so it is checked before use: 7 left by
  // the job table becomes 0 for the four fee slots.
  if (g_run.panel.slot >= N) g_run.panel.slot = 0;
  return table[g_run.panel.slot++];
}

void DrawBox(int32_t column, int32_t row, int32_t width, int32_t height) {
  // Overwrites the shared window rectangle, so a caller that still needs its old value must save
  // it.
  g_winRect = {static_cast<int16_t>(column), static_cast<int16_t>(row), static_cast<int16_t>(width),
               static_cast<int16_t>(height)};
  Kind(g_winRect.x, g_winRect.y, g_winRect.w, g_winRect.h, kPanelKind);
}

// A stat text that begins with the mark "－" names no effect.
bool IsNoEffect(uint16_t text) { return std::strncmp(AreaText(text), "\xA1\xD0", 2) == 0; }

uint16_t FieldCount(const ITEMPAGEDESC& d) {
  return static_cast<uint16_t>(d.fieldCount < kMaxPageFields ? d.fieldCount : kMaxPageFields);
}

// The lines of the fields a panel draws (at most maxFields of them).
uint16_t CountLines(const ITEMPAGEDESC& d, uint16_t record, uint16_t maxFields) {
  uint16_t lines = 0;
  uint32_t word = 0;
  for (uint16_t i = 0; i < FieldCount(d) && i < maxFields; ++i) {
    const uint32_t kind = d.fields[i].kind;
    const uint32_t at = record + 2 * word;
    switch (kind) {
      case kFieldName:
      case kFieldNeeds:
      case kFieldPrice: ++lines; break;
      case kFieldEffect: lines += !IsNoEffect(Peek16(at)); break;
      case kFieldAge: lines += Peek16(at) != 0; break;
      default: break;
    }
    // Advances for fields without a line too, or the later fields would be read from the wrong
    // words.
    word += FieldWords(kind);
  }
  // With the minimum of 2, DrawPanel's box is (2 + 1) * 16 + 12 = 60 pixels high.
  return lines < 2 ? 2 : lines;
}

// "$1234" in full-width characters.
void WidePrice(uint16_t price, char* out, size_t size) {
  char text[kFmtBytes];
  // FormatNumber takes its input from these two globals, so both must be set just before the call.
  g_fmtNumber = price;
  g_fmtStyle = kFmtMoney;
  FormatNumber(text);
  // The largest price, "$65535", is six characters of two bytes, which with the terminator fills
  // 13 bytes exactly.
  ExpandDigitsWide(text, out, size < kPriceBytes + 1 ? size : kPriceBytes + 1);
}

using PutFn = void (*)(int32_t column, int32_t row, const char* text);

// A text of the current line, dx columns into it.
void PutAt(PutFn put, int32_t dx, const char* text) { put(g_run.panel.column + dx, g_run.panel.row, text); }

void DrawFields(const ITEMPAGEDESC& d, uint16_t record) {
  int32_t indent = 0;
  uint32_t word = 0;
  for (uint16_t i = 0; i < FieldCount(d) && i < g_run.panel.maxFields; ++i) {
    const uint32_t kind = d.fields[i].kind;
    const uint32_t at = record + 2 * word;
    // Done before the switch because its continue statements leave the loop body early, and a
    // skipped field still occupies its words. They also bypass the step to the next line, so
    // skipped fields leave no gap.
    word += FieldWords(kind);
    switch (kind) {
      case kFieldName: {
        const uint16_t name = Peek16(at);
        DrawItemIcon(static_cast<uint16_t>(g_run.panel.column),
                     static_cast<uint16_t>(g_run.panel.row + kLineHeight), ItemIconOf(record));
        char text[kNameBytes + 1];
        CopyTextLimited(AreaText(name), text, sizeof text);
        PutAt(PutItemCellText, 0, text);
        // Fields after the name start four columns in, beside the icon; those before it would
        // start at the panel's edge.
        indent = 4;
        break;
      }
      case kFieldNeeds: {
        const uint16_t text = Peek16(at);
        if (!text) continue;
        PutAt(PutItemCellText, indent, B5("要，"));
        PutAt(PutItemCellText, indent + 4, AreaText(text));
        break;
      }
      case kFieldPrice: {
        char text[kPriceBytes + 1];
        WidePrice(Peek16(at), text, sizeof text);
        PutAt(PutItemNumber, indent, text);
        break;
      }
      case kFieldEffect: {
        const uint16_t stat = Peek16(at);
        if (IsNoEffect(stat)) continue;
        PutAt(PutItemCellText, indent, AreaText(stat));
        char amount[kFmtBytes];
        // An effect holds two words: the stat's text first, then the signed amount.
        g_fmtNumber = Peek16(at + 2);
        g_fmtStyle = kFmtSigned;
        FormatNumber(amount);
        PutAt(PutItemNumber, indent + 8, amount);
        break;
      }
      default: continue;  // the age and the description are not drawn
    }
    g_run.panel.row += kLineHeight;
  }
}

// The info panel of the current record through the current page.
void DrawPanel(uint8_t mode) {
  // Not checked for null, which is why the Open functions select a page when none is held.
  const ITEMPAGEDESC& d = *g_run.panel.desc;
  g_run.panel.mode = mode;
  SetItemPageLayoutMode(mode);
  int32_t boxColumn, boxRow;
  if (mode == kPanelJobs) {
    const Slot s = NextSlot(kJobSlots);
    g_run.panel.column = s.x + 2;
    g_run.panel.row = (s.y + 1) * 8;
    boxColumn = g_run.panel.column - 1;
    boxRow = g_run.panel.row - 6;
  } else {
    // Five panels to a column: position 7 gives text column 18 and pixel row 136, with the box at
    // column 17, row 130. The position is not advanced here, so the caller must set it for the
    // next panel.
    const uint16_t p = g_itemPanelPosition;
    g_run.panel.column = (p / 5) * 16 + 2;
    g_run.panel.row = (p % 5) * 64 + 8;
    boxColumn = (p / 5) * 16 + 1;
    boxRow = (p % 5) * 64 + 2;
    ++g_run.panel.slot;
  }
  // A job panel shows its first fields only, and its box holds just those,
  // clear of the schedule grid below.
  g_run.panel.maxFields = mode == kPanelJobs ? kJobFields : kAllFields;
  // Uses the same field limit as DrawFields, so the box has room for the lines drawn.
  g_run.panel.lines = CountLines(d, g_run.panel.record, g_run.panel.maxFields);
  const int32_t width = mode == kPanelJobs ? 12 : 15;
  DrawBox(boxColumn, boxRow, width + 2, (g_run.panel.lines + 1) * kLineHeight + 12);
  DrawFields(d, g_run.panel.record);
  g_run.panel.maxFields = kAllFields;
}

}  // namespace

uint16_t& g_itemPanelPosition = g_run.itemPanelPosition;

// Starts the job and fee slots over; the selected page and record stay.
void ResetItemPanel() { g_run.panel.slot = 0; }

void SelectItemPage(uint16_t category) { g_run.panel.desc = SelectItemPageDesc(category); }

uint32_t OpenItemRow(uint16_t category, uint16_t row) {
  if (row >= RowTableCount(g_itemRowTable, category)) return 2;
  // Compares row length only, which replaces a page made for rows of another length. A held item
  // page is kept even if it belongs to another category, so call SelectItemPage when the category
  // changes.
  if (!g_run.panel.desc || g_run.panel.desc->rowWords != kItemRowBytes / 2) SelectItemPage(category);
  g_run.panel.record = GetItemRow(category, row);
  DrawPanel(kPanelItems);
  return 0;
}

void SelectJobPage(uint16_t category) { g_run.panel.desc = SelectJobPageDesc(category); }

uint32_t OpenJobRow(uint16_t category, uint16_t row) {
  uint16_t record = 0;
  // A nonzero result means no such row: 2 is returned, nothing is drawn and the previous record
  // stays.
  if (GetActivityRow(category, row, &record)) return 2;
  if (!g_run.panel.desc || g_run.panel.desc->rowWords != kActivityRowBytes / 2) SelectJobPage(category);
  g_run.panel.record = record;
  DrawPanel(kPanelJobs);
  return 0;
}

void DrawStatPanels() {
  SetItemPageLayoutMode(kPanelFees);
  g_run.panel.mode = kPanelFees;
  for (const FeeRecord& r : kFeeRecords) {
    // Continues from the current slot counter, so call ResetItemPanel first if the first record
    // must take the first slot.
    const Slot s = NextSlot(kFeeSlots);
    const int32_t x = s.x + 2, y = (s.y + 1) * 8;
    DrawBox(x - 1, y - 6, r.width + 2, r.height + 12);
    DrawItemIcon(static_cast<uint16_t>(x), static_cast<uint16_t>(y + kLineHeight), r.icon);
    PutItemCellText(x, y, GetStateText(r.text));
    char fee[kPriceBytes + 1];
    if (r.kind == 1) {
      WidePrice(r.fees[0], fee, sizeof fee);
      PutItemNumber(x + 4, y + kLineHeight, fee);
    } else if (r.kind == 2) {
      for (uint16_t k = 0; k < 3; ++k) {
        // Fee lines sit below the title: for y = 136 they are at 152, 168 and 184, labelled with
        // state texts 72 to 74.
        const int32_t line = y + kLineHeight * (k + 1);
        PutItemCellText(x + 4, line, GetStateText(72u + k));
        WidePrice(r.fees[k], fee, sizeof fee);
        PutItemNumber(x + 8, line, fee);
      }
    }
  }
}

uint16_t ItemIconOf(uint16_t item) {
  // The argument is a data-area offset whose first word must be the name. Words are compared, not
  // the text, and the first match decides.
  const uint16_t name = Peek16(item);
  for (uint16_t n = 0; n < sizeof kIconWords; ++n)
    if (GetStateWord(kIconWords[n]) == name) return static_cast<uint16_t>(n + 1);
  return kDefaultIcon;
}

void DrawItemIconAt(uint16_t item, uint16_t x, uint16_t y) { DrawItemIcon(x, y, ItemIconOf(item)); }
