// The daughter's result sheet: her name, the level, eight parameter lines
// and eleven stat lines, 36 columns each with a dot leader.
#include <cstring>
#include <string>

#include "platform/big5.h"
#include "sim/calendar.h"
#include "sim/data_area.h"
#include "text/text_helpers.h"
#include "ui/messages.h"
#include "ui/param_list.h"
#include "ui/scroll_text.h"
#include "ui/stat_list.h"

namespace {

constexpr size_t kColumns = 36;
constexpr size_t kLabelBytes = 12;
// With a full 12-byte label, a 23-byte text still leaves one of the 36 columns for a dot between
// them.
constexpr size_t kTextValueBytes = 23;
constexpr char kIndent[] = "    ";

// Bytes of text that fit n on a character boundary.
size_t FitBytes(const char* text, size_t n) { return CutAtCharBoundary(text, TextLength(text), n); }

// Has to come first for each line: label and value then overwrite dots in place, and the NUL after
// the 36 columns stays put.
void DotLeaderLine() {
  std::memset(g_lineBuf, '.', kColumns);
  g_lineBuf[kColumns] = '\0';
}

void CopyLabel(const char* label) {
  if (!label) return;
  // Compares four bytes, which is two Big5 characters, so a longer label beginning with them is
  // cut to just those two.
  if (std::strncmp(label, B5("身材"), 4) == 0) label = B5("身材");
  // No NUL is copied, so the dots go on right after the label.
  std::memcpy(g_lineBuf, label, FitBytes(label, kLabelBytes));
}

// A 5-byte value lands in columns 31 to 35, counted from 0, and the dots before it remain.
void RightAlignSheetValue(const char* value) {
  const size_t n = FitBytes(value, kColumns);
  std::memcpy(g_lineBuf + kColumns - n, value, n);
}

// Moves the caller's pointer past the line and its NUL; a full line takes 4 + 36 + 1 = 41 bytes.
void AppendSheetLine(char*& out) {
  std::memcpy(out, kIndent, 4);
  out += 4;
  const size_t n = std::strlen(g_lineBuf);
  std::memcpy(out, g_lineBuf, n);
  out += n;
  *out++ = '\0';
}

void WideNumber(uint16_t n, char* value, size_t size) { NumberToWide(n, value, size); }

// year/month/day with slashes becomes the year, "年", the month, "月", the
// day and "日".
void DateValue(const char* date, char* value, size_t size) {
  std::string out;
  const char* marks[3] = {B5("年"), B5("月"), B5("日")};
  int part = 0;
  for (const char* p = date; p && *p && part < 3 && out.size() < size - 3; ++p) {
    if (*p == '/') {
      out += marks[part++];
      continue;
    }
    out += *p;
  }
  // The loop turns the slashes into the year and month marks; no slash follows the day, so its
  // mark is added here: 1200/03/05 becomes 1200年03月05日.
  if (part < 3 && out.size() + 2 < size) out += marks[part];
  CopyTextLimited(out.c_str(), value, size);
}

void FormatSheetValue(uint16_t kind, uint16_t style, uint16_t number, char* value, size_t size) {
  value[0] = '\0';
  if (kind == kParamTitle) {
    char date[kDateTextBytes + 1] = {};  // a date text has no terminator
    ReadDateAt(number, date);
    DateValue(date, value, size);
    return;
  }
  // In this style the number is the data-area offset of a text, not a quantity to format.
  if (style == 0) {
    const char* text = AreaText(number);
    CopyTextLimited(text ? text : "", value, kTextValueBytes + 1);
    return;
  }
  char digits[kFmtBytes] = {};
  g_fmtNumber = number;
  g_fmtStyle = style;
  FormatNumber(digits);
  TrimLeadingSpaces(digits);
  std::string out = digits;
  switch (style) {
    case 1: {  // the age, full-width like every other number on the sheet
      char wide[16] = {};
      ExpandDigitsWide(out.substr(0, FitBytes(digits, 2)).c_str(), wide, sizeof wide);
      out = std::string(wide) + B5("歲");
      break;
    }
    case 2: out += "cm"; break;
    case 3: out += "kg"; break;
    default: break;
  }
  CopyTextLimited(out.c_str(), value, size);
}

}  // namespace

// The caller provides the room, up to 866 bytes: 44 for the title and the blank line, 20 lines of
// 41, then the dollar sign and a NUL. On return g_msgPerson still names the daughter.
void BuildResultSheet(char* address) {
  if (!address) return;
  char* out = address;
  SelectPerson(g_daughterIndex);
  g_msgPerson = g_daughter;

  // The title: centred in the 36 columns, a longer name cut to them.
  char name[64] = {};
  CopyPersonFullName(name, sizeof name);
  size_t len = FitBytes(name, kColumns);
  name[len] = '\0';
  std::memcpy(out, kIndent, 4);
  out += 4;
  // A 6-byte name gets (36 - 6) / 2 = 15 spaces after the indent.
  for (size_t i = 0; i < (kColumns - len) / 2; ++i) *out++ = ' ';
  std::memcpy(out, name, len);
  out += len;
  *out++ = '\0';
  // FetchScrollLine turns the slash into a space and takes the carriage return as the line's end,
  // so this reads as a blank line.
  std::memcpy(out, "/\r\n", 3);
  out += 3;

  char value[48];
  DotLeaderLine();
  CopyLabel(B5("等級"));
  WideNumber(RecWord(g_daughter, kRecLevel), value, sizeof value);
  RightAlignSheetValue(value);
  AppendSheetLine(out);

  for (uint16_t row = 0; row < 8; ++row) {
    const char* label = nullptr;
    uint16_t kind = 0, style = 0, number = 0;
    GetParamRow(row, &label, &kind, &style, &number);
    FormatSheetValue(kind, style, number, value, sizeof value);
    DotLeaderLine();
    CopyLabel(label);
    RightAlignSheetValue(value);
    AppendSheetLine(out);
  }
  for (uint16_t row = 0; row < 11; ++row) {
    const char* label = nullptr;
    uint16_t number = 0;
    GetStatRow(row, &label, &number);
    WideNumber(number, value, sizeof value);
    DotLeaderLine();
    CopyLabel(label);
    RightAlignSheetValue(value);
    AppendSheetLine(out);
  }
  *out++ = '$';
  *out = '\0';
}
