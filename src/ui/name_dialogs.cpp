// The name entry's buffers: the entry, the two name dialogs, the reserved
// names, the commits into the names and the daughter's record, the messages.
#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

#include "base/run_home.h"
#include "base/surfaces.h"
#include "platform/big5.h"
#include "platform/host.h"
#include "sim/data_area.h"
#include "text/text_groups.h"
#include "text/text_puts.h"
#include "ui/name_entry.h"
#include "ui/name_entry_state.h"

namespace {

struct Run {
  char familyName[kFamilyNameBytes + 1] = {};
  uint16_t familyNameLength = 0;
  char girlName[kGirlNameBytes + 1] = {};
  uint16_t girlNameLength = 0;
  uint16_t skipSetup = 0;
  NameEntryState nameEntry;
};
RunHome<Run> g_run{RunLayer::kUi};

constexpr int32_t kFieldLeft = 304, kFieldTop = 240, kFieldRight = 502, kFieldBottom = 260;
constexpr uint16_t kCellWidth = 22;
// The message line (216, 220) in design pixels: its text and shadow rows,
// to the naming picture's right edge.
constexpr int32_t kMessageLeft = 270, kMessageTop = 275, kMessageRight = 660, kMessageBottom = 299;
constexpr uint8_t kFieldText = 9;  // the new-game buffer of the name field
constexpr uint32_t kDialogReadBytes = 15;

// A length of 0 ends the list.
struct ReservedName {
  uint16_t length;
  const char* text;
};
const ReservedName* ReservedNames() {
  static const ReservedName names[] = {
      {6, B5("中文輸")},  // the start of "中文輸入", the input method's name
      {0, nullptr},
  };
  return names;
}

// The data check keeps these rooms clear of everything else in the image.
static_assert(sizeof g_familyName == kFamilyNameRoom && sizeof g_girlName == kGivenNameRoom);

void Commit(char* name, size_t nameSize, uint16_t* nameLength, uint32_t recordWord) {
  const size_t n = CutAtCharBoundary(g_nameEntry.text, g_nameEntry.length, nameSize - 1);
  std::memcpy(name, g_nameEntry.text, n);
  name[n] = '\0';
  *nameLength = static_cast<uint16_t>(n);
  // The record's text takes what its room holds, with its terminator.
  const uint16_t offset = RecWord(g_daughter, recordWord);
  const DataView area = DataAreaView();
  const size_t room = offset ? area.TextRoom(offset, static_cast<uint32_t>(nameSize)) : 0;
  if (room == 0) return;
  const size_t m = CutAtCharBoundary(name, n, room - 1);
  for (size_t i = 0; i < m; ++i) area.Put8(offset + static_cast<uint32_t>(i), static_cast<uint8_t>(name[i]));
  area.Put8(offset + static_cast<uint32_t>(m), 0);
}

}  // namespace

char (&g_familyName)[kFamilyNameBytes + 1] = g_run.familyName;
uint16_t& g_familyNameLength = g_run.familyNameLength;
char (&g_girlName)[kGirlNameBytes + 1] = g_run.girlName;
uint16_t& g_girlNameLength = g_run.girlNameLength;
uint16_t& g_skipSetup = g_run.skipSetup;
NameEntryState& g_nameEntry = g_run.nameEntry;

size_t NextCharEnd(const char* text, size_t i, size_t length) {
  const size_t step = plat::IsBig5Lead(static_cast<uint8_t>(text[i])) ? 2 : 1;
  return std::min(i + step, length);
}

size_t LastCharStart(const char* text, size_t length) {
  size_t at = 0, last = 0;
  while (at < length) {
    last = at;
    at = NextCharEnd(text, at, length);
  }
  return last;
}

bool IsReservedName(const char* text, uint16_t length) {
  for (const ReservedName* r = ReservedNames(); r->length; ++r)
    if (r->length == length && std::memcmp(r->text, text, length) == 0) return true;
  return false;
}

void RestoreNameFieldFrom(int32_t left) {
  if (left <= kFieldLeft) g_nameEntry.shownWhole = 0;
  if (!g_screen) return;
  left = std::clamp(left, kFieldLeft, kFieldRight);
  CopyScreenRectXY(g_screen->pixels[kSurfBack], g_screen->pixels[kSurfBackup], left, kFieldTop,
                   kFieldRight, kFieldBottom);
}

void RestoreNameField(uint16_t fromCell) { RestoreNameFieldFrom(kFieldLeft + kCellWidth * fromCell); }

void ClearNameFieldText() {
  const int i = NewGameBufferIndex(kFieldText);
  if (char* buf = g_newGameGroup.At(i)) FillSpaces(buf, g_newGameGroup.SizeOf(i));
}

void ClearNameEntry() {
  g_nameEntry.length = 0;
  std::memset(g_nameEntry.text, ' ', std::min<size_t>(2 * g_nameEntry.limit, 16));
  g_nameEntry.text[16] = '\0';
  RestoreNameField();
  ClearNameFieldText();
}

void PutNameCell(uint16_t cell, const char* text) { PutNameFieldB(32 + 2 * cell, 0, text); }

uint32_t NameDialogProc(uint16_t dialog) {
  const bool family = dialog == kFamilyNameDialog;
  const uint32_t limit = family ? kFamilyNameBytes : kGirlNameBytes;
  plat::TextDialog d;
  d.caption = family ? B5("請輸入3字內的全形\n,或6個字內的半形字.") : B5("請輸入最多四個全形字");
  d.label = family ? B5("請輸入最多三個全形字") : B5("請輸入最多四個全形字");
  d.text.assign(g_nameEntry.text, CutAtCharBoundary(g_nameEntry.text, g_nameEntry.length, 16));
  d.okText = B5("確定");
  d.cancelText = B5("取消");
  d.refusal = B5("有無法使用的字，請重新輸入。");
  const std::optional<std::string> typed = plat::GetHost().AskText(d);
  if (!typed) return 0;
  // Read as the edit control gives it, then cut to the name's room; both
  // cuts keep whole characters.
  size_t n = CutAtCharBoundary(typed->data(), typed->size(), kDialogReadBytes);
  n = CutAtCharBoundary(typed->data(), n, limit);
  std::memcpy(g_nameEntry.text, typed->data(), n);
  std::memset(g_nameEntry.text + n, 0, sizeof g_nameEntry.text - n);
  g_nameEntry.dialogLength = static_cast<uint32_t>(n);
  return 1;
}

void CommitFamilyName() {
  Commit(g_familyName, sizeof g_familyName, &g_familyNameLength, kRecFamilyName);
}

void CommitGirlName() { Commit(g_girlName, sizeof g_girlName, &g_girlNameLength, kRecGivenName); }

void ShowNameEntryMessage(uint16_t n) {
  const char* text = nullptr;
  switch (n) {
    case 1: text = B5("family name （勇者的姓氏）"); break;
    case 2: text = B5("girl's name （女孩的名字）"); break;
    case 3: text = B5("blood type（女孩的血型）"); break;
    case 10: text = B5("這裡需要輸入你的名字"); break;
    case 11: text = B5("　　　‧‧‧‧‧‧"); break;
    default: return;
  }
  // Paint burns the text in: the line before goes back to the picture
  // underneath, which the backup page keeps.
  if (g_screen)
    CopyScreenRectXY(g_screen->pixels[kSurfBack], g_screen->pixels[kSurfBackup], kMessageLeft, kMessageTop,
                     kMessageRight, kMessageBottom);
  PutNameEntryMessage(216, 220, "%s", text);
}
