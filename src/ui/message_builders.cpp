// The message builders: names, numbers, dates and fixed words.
#include <cstring>

#include "base/run_home.h"
#include "platform/big5.h"
#include "sim/calendar.h"
#include "sim/data_area.h"
#include "sim/stat_engine.h"
#include "ui/message_build.h"
#include "ui/message_window.h"
#include "ui/messages.h"
#include "ui/param_list.h"
#include "text/text_helpers.h"

using namespace msgbuild;

// The dresses as the dress menu names them.
const char* const g_outfitNames[5] = {B5("便服"), B5("春服"), B5("夏服"), B5("秋服"),
                                      B5("冬服")};

namespace {

// Some builders share a counter, such as the three record texts and the fixed words. One must
// finish before the next starts: with the counter at 1, Build skips the preparing and prints
// whatever g_msgText points to.
struct Run {
  // One step counter per builder.
  uint8_t name = 0, family = 0, full = 0, daughter = 0, record = 0, number = 0, value = 0, date = 0,
          weekday = 0, exp = 0, amount = 0, fixed = 0, state = 0, list = 0, speech = 0, reaction = 0,
          wide = 0, dateNumber = 0, lineBreak = 0, speechText = 0;
  // ShowDateNumber points g_msgText straight at this buffer, so it has to outlive the call; its
  // size matches the limit in Formatted.
  char numberText[16] = {};
  uint16_t valueResult = 0;
};
RunHome<Run> g_run{RunLayer::kUi};

// The data text at word w of a record, or "" for no record or no text.
const char* DataText(uint16_t rec, uint32_t w) {
  if (!rec) return "";
  // Offset 0 stands for no text, so it gives "" and is not looked up in the area.
  const uint16_t offset = RecWord(rec, w);
  return offset ? AreaText(offset) : "";
}

// The text is printed from g_lineBuf, which the number builders also fill, so nothing else may
// write there until the print is done.
void LineBufFrom(const char* text) {
  CopyTextLimited(text, g_lineBuf, kLineBufSize + 1);
  g_msgText = g_lineBuf;
}

// The record is read at step 0 alone; changing g_msgPerson or g_msgRecord while the text prints
// does not change that text.
uint32_t ShowDataText(uint8_t& step, uint16_t rec, uint32_t w) {
  return Build(step, [rec, w] { LineBufFrom(DataText(rec, w)); });
}

// The formatted number of a style, without its first character when cut.
void Formatted(uint16_t n, uint16_t style, bool cut, char* out) {
  char text[16] = {};
  // The number and its style reach FormatNumber through globals, so both must be set before the
  // call.
  g_fmtNumber = n;
  g_fmtStyle = style;
  FormatNumber(text);
  text[sizeof text - 1] = '\0';
  // An empty result is not cut, since text + 1 would then point past its terminator.
  CopyTextLimited(cut && text[0] ? text + 1 : text, out, 16);
}

}  // namespace

uint32_t ShowPersonName() { return ShowDataText(g_run.name, g_msgPerson, kRecGivenName); }
uint32_t ShowPersonFamilyName() { return ShowDataText(g_run.family, g_msgPerson, kRecFamilyName); }

// Joins the given name, a dot and the family name within size bytes. With size 10 and a given name
// of 4 bytes, the dot takes bytes 4 and 5 and the family name gets a limit of 10 - 6 = 4.
void CopyPersonFullName(char* buffer, uint32_t size) {
  if (!buffer || size == 0) return;
  CopyTextLimited(DataText(g_msgPerson, kRecGivenName), buffer, size);
  const char* family = DataText(g_msgPerson, kRecFamilyName);
  if (!*family) return;
  size_t len = std::strlen(buffer);
  const char* dot = B5("‧");
  // The dot needs two bytes and the terminator one more; when they do not fit, the given name
  // stands alone, still terminated.
  if (len + 2 >= size) return;
  std::memcpy(buffer + len, dot, 2);
  len += 2;
  CopyTextLimited(family, buffer + len, size - len);
}

uint32_t ShowPersonFullName() {
  return Build(g_run.full, [] {
    CopyPersonFullName(g_lineBuf, kLineBufSize + 1);
    g_msgText = g_lineBuf;
  });
}

// Leaves g_msgPerson on the daughter, so a caller that goes on with another person must set it
// again.
uint32_t ShowDaughterName() {
  if (g_run.daughter == 0) {
    g_msgPerson = g_daughter;
    g_run.daughter = 1;
  }
  if (!ShowPersonName()) return 0;
  g_run.daughter = 0;
  return 1;
}

uint32_t ShowRecordName() { return ShowDataText(g_run.record, g_msgRecord, 0); }
uint32_t ShowRecordNote() { return ShowDataText(g_run.record, g_msgRecord, 8); }
uint32_t ShowRecordTitle() { return ShowDataText(g_run.record, g_msgRecord, 14); }
// Record 0 prints the number 0 instead of reading a word from it.
uint32_t ShowShopRecordNumber() { return ShowNumber(g_msgRecord ? RecWord(g_msgRecord, 1) : 0); }
uint32_t ShowJobRecordNumber() { return ShowNumber(g_msgRecord ? RecWord(g_msgRecord, 1) : 0); }

uint32_t ShowRecordValue() {
  if (g_run.value == 0) {
    // The price is fetched once, so the number printed stays the same through all the steps.
    g_run.valueResult = GetSellPrice(g_msgRecord);
    g_run.value = 1;
  }
  if (!ShowNumber(g_run.valueResult)) return 0;
  g_run.value = 0;
  return g_run.valueResult;
}

uint32_t ShowNumber(uint16_t n) {
  return Build(g_run.number, [n] {
    Formatted(n, 5, false, g_run.numberText);
    ExpandDigitsWide(g_run.numberText, g_lineBuf, kLineBufSize + 1);
    g_msgText = g_lineBuf;
  });
}

// Differs from ShowNumber in the style and in dropping the first character of the formatted text;
// both widen the digits into g_lineBuf.
uint32_t ShowNumberWide(uint16_t n) {
  return Build(g_run.wide, [n] {
    Formatted(n, 0, true, g_run.numberText);
    ExpandDigitsWide(g_run.numberText, g_lineBuf, kLineBufSize + 1);
    g_msgText = g_lineBuf;
  });
}

// Cut like ShowNumberWide, but the digits are printed as formatted, without widening.
uint32_t ShowDateNumber(uint16_t n) {
  return Build(g_run.dateNumber, [n] {
    Formatted(n, 0, true, g_run.numberText);
    g_msgText = g_run.numberText;
  });
}

// The parts use ShowMessageStep rather than ShowMessage, so the count of lines since the last page
// wait runs on through the whole date.
uint32_t ShowDate() {
  return Chain(g_run.date, {[] { return ShowDateNumber(g_calendar.month); },
                          [] { return ShowMessageStep(B5("月")); },
                          [] { return ShowDateNumber(g_calendar.day); },
                          [] { return ShowMessageStep(B5("日")); },
                          [] { return ShowWeekday(g_calendar.weekday); }});
}

uint32_t ShowWeekday(uint16_t w) {
  static const char* const kDays[7] = {B5("(日)"), B5("(一)"), B5("(二)"), B5("(三)"),
                                       B5("(四)"), B5("(五)"), B5("(六)")};
  // A weekday outside 0 to 6 has no entry in the table; it counts as done, so a date simply ends
  // without one.
  if (w > 6) return 1;
  return Fixed(g_run.weekday, kDays[w]);
}

// The number is taken when its part begins, after the first word is printed, so the caller must
// pass the same n until this returns 1.
uint32_t ShowExpGained(uint16_t n) {
  return Chain(g_run.exp, {[] { return ShowMessageStep(B5("經驗值")); },
                         [n] { return ShowNumberWide(n); },
                         [] { return ShowMessageStep(B5("到手！")); }});
}

uint32_t ShowAmountGained(uint16_t n) {
  return Chain(g_run.amount,
               {[n] { return ShowNumber(n); }, [] { return ShowMessageStep(B5("到手！")); }});
}

// Has a counter of its own, apart from the fixed words below. The printer ends the line at "@" and
// draws no character for it.
uint32_t ShowLineBreak() { return Fixed(g_run.lineBreak, "@"); }
uint32_t ShowMiddleDot() { return Fixed(g_run.fixed, B5("‧")); }
uint32_t ShowOpenQuote() { return Fixed(g_run.fixed, B5("「")); }
uint32_t ShowCloseQuote() { return Fixed(g_run.fixed, B5("」")); }
uint32_t ShowRegarding() { return Fixed(g_run.fixed, B5("對於")); }
uint32_t ShowSysMenuText() { return Fixed(g_run.fixed, B5("。")); }
uint32_t ShowBattleMessage() { return Fixed(g_run.fixed, B5("@該怎麼辦呢？")); }

uint32_t ShowStateText(uint32_t i) {
  return Build(g_run.state, [i] { LineBufFrom(GetStateText(i)); });
}

uint32_t ShowNextListText() {
  if (g_run.list == 0) {
    const uint16_t outfit = g_msgPerson ? RecWord(g_msgPerson, kRecOutfit) : 0;
    // Returns before the counter is set, so an outfit without a name prints nothing and the next
    // call starts afresh.
    if (outfit >= kOutfitNameCount) return 1;
    g_msgText = g_outfitNames[outfit];
    g_run.list = 1;
  }
  if (!ShowMessageStep(g_msgText)) return 0;
  g_run.list = 0;
  return 1;
}

uint32_t ShowPersonSpeech() {
  if (g_run.speech == 0) ResetPageLineCount();
  // The counter holds the chain's step plus one, and 0 means not started, which makes the line
  // count reset happen once. Waiting in the name, step 2 is stored as 3 and read back as 2.
  uint8_t step = static_cast<uint8_t>(g_run.speech ? g_run.speech - 1 : 0);
  const uint32_t done = Chain(step, {[] { return ShowDataText(g_run.speechText, g_msgPerson, kRecSpeech); },
                                     [] { return ShowMiddleDot(); },
                                     [] { return ShowPersonFullName(); }});
  g_run.speech = done ? 0 : static_cast<uint8_t>(step + 1);
  return done;
}

uint32_t ShowReactionWord(uint16_t code) {
  return Build(g_run.reaction, [code] {
    const uint16_t list = g_msgPerson ? RecWord(g_msgPerson, kRecReactions) : 0;
    // The list holds one text offset per code: code 1 reads the word at list, code 2 the word at
    // list + 2. Other codes, or no list, give an empty text.
    const uint16_t text = (list && (code == 1 || code == 2)) ? Peek16(list + 2u * (code - 1)) : 0;
    LineBufFrom(text ? AreaText(text) : "");
  });
}
