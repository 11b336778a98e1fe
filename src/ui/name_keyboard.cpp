// The naming keyboard: 60 character keys in 12 columns of 5 and a row of
// five function keys, hit-tested on mouse cells.
#include <cstring>

#include "base/input.h"
#include "base/mouse_cells.h"
#include "base/run_home.h"
#include "platform/big5.h"
#include "text/text_puts.h"
#include "ui/name_entry.h"
#include "ui/name_entry_state.h"
#include "ui/name_keys.h"

namespace {

// Turns the mouse cell and the button states into edits of the shared g_nameEntry. NameKeyboard is
// called again and again: it resets, waits until both buttons are up, then tracks the key under
// the pointer and acts on a left press. A result other than kNamingRunning hands control to the
// caller, which commits the name, opens the dialog or skips ahead. Drawing and hit-testing both
// take their places from NameKeyBoxOf, so a moved key stays clickable where it is drawn.
constexpr uint16_t kNoKey = 0xFFFF;
constexpr uint16_t kAccept = 61, kDelete = 62, kChinese = 65;

struct Run {
  // 0 resets, 1 waits for the buttons to come up, 2 takes input, 3 is finished and restarts on the
  // next call.
  uint32_t step = 0;
  uint16_t keyUnder = kNoKey;
  // Set by a left press and cleared once the button is up, so holding it types one character only.
  uint16_t pressLatch = 0;
  uint16_t cursorCell = 0;
};
RunHome<Run> g_run{RunLayer::kUi};

// Screen rows of keys 1..60 (key k in column (k - 1) / 5, row (k - 1) % 5).
const char* KeyRow(int r) {
  switch (r) {
    case 0: return B5("ＡＢＣＤＥＦＧＨＩＪＫＬ");
    case 1: return B5("ＭＮＯＰＱＲＳＴＵＶＷＸ");
    case 2: return B5("ＹＺａｂｃｄｅｆｇｈｉｊ");
    case 3: return B5("ｋｌｍｎｏｐｑｒｓｔｕｖ");
    default: return B5("ｗｘｙｚ○み☆＄＠＃！％");
  }
}

void DeleteLastCharacter() {
  NameEntryState& e = g_nameEntry;
  if (e.length > 0) {
    // Scans from the front, because a Big5 trail byte can have the value of a lead byte or of an
    // ASCII character and cannot be recognised going backwards.
    const size_t start = LastCharStart(e.text, e.length);
    std::memset(e.text + start, ' ', e.length - start);
    e.length = static_cast<uint16_t>(start);
    const uint16_t cell = static_cast<uint16_t>(start / 2);
    // A character of the dialog's text lies where that text put it, not at
    // its cell.
    if (start < e.shownWhole) {
      RestoreNameFieldFrom(NameFieldTextEnd(e.text, start));
      // Shrinks with the text, so that further deletions inside the dialog's text are also
      // measured by its drawn width.
      e.shownWhole = static_cast<uint16_t>(start);
    } else {
      RestoreNameField(cell);
    }
    PutNameCell(cell, kNamePlaceholder);
  }
}

void AppendCharacter(const char* pair) {
  NameEntryState& e = g_nameEntry;
  // The pair must fit whole: with limit 6 and 5 bytes from the dialog, 7 is too many and the key
  // does nothing.
  if (e.length + 2u > e.limit || e.length + 2u > 16) return;
  std::memcpy(e.text + e.length, pair, 2);
  // At length 12 this fills bytes 14 and 15; at 14 it is left out, which keeps the terminator at
  // byte 16.
  if (e.length + 4u <= 16) std::memcpy(e.text + e.length + 2, kNamePlaceholder, 2);
  const char one[3] = {pair[0], pair[1], '\0'};
  PutNameCell(static_cast<uint16_t>(e.length / 2), one);
  e.length = static_cast<uint16_t>(e.length + 2);
}

void PressKey(uint16_t k) {
  if (k == kDelete) {
    DeleteLastCharacter();
  } else if (k >= 1 && k <= 60) {
    AppendCharacter(NameKeyLabel(k));
  }
  g_run.cursorCell = static_cast<uint16_t>(g_nameEntry.length / 2);
}

}  // namespace

NameKeyBox NameKeyBoxOf(uint16_t k) {
  // Keys run down each column first: key 7 gives column 17 + 4 * 1 = 21 and row 225 + 20 * 1 =
  // 245. k must be at least 1.
  if (k <= 60) return {17 + 4 * ((k - 1) / 5), 225 + 20 * ((k - 1) % 5), 4};
  return {8 * k - 471, 325, 8};
}

const char* NameKeyLabel(uint16_t k) {
  // Each character key's pair with its terminator, cut once from the rows.
  static const auto pairs = [] {
    struct Pairs {
      char v[61][3] = {};
    } p;
    for (int key = 1; key <= 60; ++key) {
      const char* row = KeyRow((key - 1) % 5);
      const int column = (key - 1) / 5;
      // Every character in a row takes two bytes, so key 7 reads bytes 2 and 3 of row 1. Each row
      // must hold twelve such characters.
      p.v[key][0] = row[2 * column];
      p.v[key][1] = row[2 * column + 1];
    }
    return p;
  }();
  if (k >= 1 && k <= 60) return pairs.v[k];
  switch (k) {
    case kAccept: return B5("設定");
    case kDelete: return B5("取消");
    case 63:
    case 64: return "\xC7\xBD\xC7\xBD";
    case kChinese: return B5("中文");
    default: return "";
  }
}

uint16_t FindNameKey(uint16_t column, uint16_t row) {
  int32_t first;
  // The lowest character keys start at row 305 and are 20 high, so everything from 325 down
  // belongs to the function keys.
  if (row >= 325) {
    first = 61;
  } else if (column < 17 || column >= 65) {
    return kNoKey;
  } else {
    // Narrows the search to one column of five: mouse column 22 gives first = 6, and row 250 then
    // matches key 7.
    first = 1 + 5 * ((column - 17) / 4);
  }
  for (int32_t k = first; k < first + 5 && k <= 65; ++k) {
    const NameKeyBox b = NameKeyBoxOf(static_cast<uint16_t>(k));
    // A key reacts short of its right column and its bottom row.
    if (column >= b.column && column < b.column + b.width - 1 && row >= b.row && row < b.row + 19)
      return k == 63 || k == 64 ? kNoKey : static_cast<uint16_t>(k);
  }
  return kNoKey;
}

void DrawNameKey(uint16_t k, bool lit) {
  const NameKeyBox b = NameKeyBoxOf(k);
  const char* label = NameKeyLabel(k);
  PutNameKeyLabel(b.column, b.row, label);
  if (lit) PutNameFieldA(b.column, b.row + 1, label);
}

// Includes keys 63 and 64, which are drawn although FindNameKey does not return them.
void DrawAllNameKeys() {
  for (uint16_t k = 1; k <= 65; ++k) DrawNameKey(k, false);
}

uint32_t NameKeyboard() {
  // Only the default case goes round again, so a finished machine resets within the same call.
  for (;;) {
    switch (g_run.step) {
      case 0:
        g_run.cursorCell = 0;
        g_run.keyUnder = kNoKey;
        g_run.step = 1;
        return kNamingRunning;
      case 1:
        // A button still down from an earlier click must come up first, or it would count as a key
        // press here.
        if (g_leftButton == 0 && g_rightButton == 0) {
          g_run.pressLatch = 0;
          g_nameEntry.length = 0;
          g_run.step = 2;
        }
        return kNamingRunning;
      case 2: {
        uint16_t column = 0, row = 0;
        GetMouseCell(&column, &row);
        if (g_skipSetup) {
          ResetMousePoll();
          if (g_run.keyUnder != kNoKey) DrawNameKey(g_run.keyUnder, false);
          g_run.step = 3;
          return kNamingSkipped;
        }
        if (g_rightButton) DeleteLastCharacter();
        if (!g_leftButton) {
          g_run.pressLatch = 0;
          const uint16_t k = FindNameKey(column, row);
          if (k != g_run.keyUnder) {
            if (g_run.keyUnder != kNoKey) DrawNameKey(g_run.keyUnder, false);
            if (k != kNoKey) DrawNameKey(k, true);
            g_run.keyUnder = k;
          }
          return kNamingRunning;
        }
        if (g_run.pressLatch) return kNamingRunning;
        g_run.pressLatch = 1;
        // Takes the key lit while the button was still up; moving the pointer during the press
        // does not change it.
        const uint16_t k = g_run.keyUnder;
        if (k == kNoKey) return kNamingRunning;
        if (k != kChinese) PressKey(k);
        if (k == kAccept) {
          const bool empty = g_nameEntry.length == 0;
          if (empty || IsReservedName(g_nameEntry.text, g_nameEntry.length)) {
            ShowNameEntryMessage(empty ? 10 : 11);
            ClearNameEntry();
            // Goes back to waiting for release, which also empties the entry before new input.
            g_run.step = 1;
            return kNamingRunning;
          }
          DrawNameKey(k, true);
          g_run.step = 3;
          return kNamingDone;
        }
        if (k == kChinese) {
          DrawNameKey(k, true);
          // Stays in step 2, since step 1 would set the length to 0 and lose the text the dialog
          // hands over.
          return kNamingDialog;
        }
        return kNamingRunning;
      }
      default:
        g_run.step = 0;
        break;
    }
  }
}
