// The message builders: names, numbers, dates and fixed words.
#include <cstring>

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

const char* const g_outfitNames[5] = {B5("便服"), B5("春裝"), B5("夏裝"), B5("秋裝"),
                                      B5("冬裝")};

namespace {

// One step counter per builder; all start at 0.
struct Steps {
  uint8_t name, family, full, daughter, record, number, value, date, weekday, exp, amount,
      fixed, state, list, speech, reaction, wide, dateNumber, lineBreak, speechText;
} g_s;

char g_numberText[16];
uint16_t g_valueResult = 0;

// The data text at word w of a record, or "" for no record or no text.
const char* DataText(uint16_t rec, uint32_t w) {
  if (!rec) return "";
  const uint16_t offset = RecWord(rec, w);
  return offset ? AreaText(offset) : "";
}

void LineBufFrom(const char* text) {
  CopyTextLimited(text, g_lineBuf, kLineBufSize + 1);
  g_msgText = g_lineBuf;
}

uint32_t ShowDataText(uint8_t& step, uint16_t rec, uint32_t w) {
  return Build(step, [rec, w] { LineBufFrom(DataText(rec, w)); });
}

// The formatted number of a style, without its first character when cut.
void Formatted(uint16_t n, uint16_t style, bool cut, char* out) {
  char text[16] = {};
  g_fmtNumber = n;
  g_fmtStyle = style;
  FormatNumber(text);
  text[sizeof text - 1] = '\0';
  CopyTextLimited(cut && text[0] ? text + 1 : text, out, 16);
}

}  // namespace

uint32_t ShowPersonName() { return ShowDataText(g_s.name, g_msgPerson, kRecGivenName); }
uint32_t ShowPersonFamilyName() { return ShowDataText(g_s.family, g_msgPerson, kRecFamilyName); }

void CopyPersonFullName(char* buffer, uint32_t size) {
  if (!buffer || size == 0) return;
  CopyTextLimited(DataText(g_msgPerson, kRecGivenName), buffer, size);
  const char* family = DataText(g_msgPerson, kRecFamilyName);
  if (!*family) return;
  size_t len = std::strlen(buffer);
  const char* dot = B5("‧");
  if (len + 2 >= size) return;
  std::memcpy(buffer + len, dot, 2);
  len += 2;
  CopyTextLimited(family, buffer + len, size - len);
}

uint32_t ShowPersonFullName() {
  return Build(g_s.full, [] {
    CopyPersonFullName(g_lineBuf, kLineBufSize + 1);
    g_msgText = g_lineBuf;
  });
}

uint32_t ShowDaughterName() {
  if (g_s.daughter == 0) {
    g_msgPerson = g_daughter;
    g_s.daughter = 1;
  }
  if (!ShowPersonName()) return 0;
  g_s.daughter = 0;
  return 1;
}

uint32_t ShowRecordName() { return ShowDataText(g_s.record, g_msgRecord, 0); }
uint32_t ShowRecordNote() { return ShowDataText(g_s.record, g_msgRecord, 8); }
uint32_t ShowRecordTitle() { return ShowDataText(g_s.record, g_msgRecord, 14); }
uint32_t ShowShopRecordNumber() { return ShowNumber(g_msgRecord ? RecWord(g_msgRecord, 1) : 0); }
uint32_t ShowJobRecordNumber() { return ShowNumber(g_msgRecord ? RecWord(g_msgRecord, 1) : 0); }

uint32_t ShowRecordValue() {
  if (g_s.value == 0) {
    g_valueResult = GetSellPrice(g_msgRecord);
    g_s.value = 1;
  }
  if (!ShowNumber(g_valueResult)) return 0;
  g_s.value = 0;
  return g_valueResult;
}

uint32_t ShowNumber(uint16_t n) {
  return Build(g_s.number, [n] {
    Formatted(n, 5, false, g_numberText);
    ExpandDigitsWide(g_numberText, g_lineBuf, kLineBufSize + 1);
    g_msgText = g_lineBuf;
  });
}

uint32_t ShowNumberWide(uint16_t n) {
  return Build(g_s.wide, [n] {
    Formatted(n, 0, true, g_numberText);
    ExpandDigitsWide(g_numberText, g_lineBuf, kLineBufSize + 1);
    g_msgText = g_lineBuf;
  });
}

uint32_t ShowDateNumber(uint16_t n) {
  return Build(g_s.dateNumber, [n] {
    Formatted(n, 0, true, g_numberText);
    g_msgText = g_numberText;
  });
}

uint32_t ShowDate() {
  return Chain(g_s.date, {[] { return ShowDateNumber(g_calendar.month); },
                          [] { return ShowMessageStep(B5("月")); },
                          [] { return ShowDateNumber(g_calendar.day); },
                          [] { return ShowMessageStep(B5("日")); },
                          [] { return ShowWeekday(g_calendar.weekday); }});
}

uint32_t ShowWeekday(uint16_t w) {
  static const char* const kDays[7] = {B5("(日)"), B5("(一)"), B5("(二)"), B5("(三)"),
                                       B5("(四)"), B5("(五)"), B5("(六)")};
  if (w > 6) return 1;
  return Fixed(g_s.weekday, kDays[w]);
}

uint32_t ShowExpGained(uint16_t n) {
  return Chain(g_s.exp, {[] { return ShowMessageStep(B5("經驗值")); },
                         [n] { return ShowNumberWide(n); },
                         [] { return ShowMessageStep(B5("到手！")); }});
}

uint32_t ShowAmountGained(uint16_t n) {
  return Chain(g_s.amount,
               {[n] { return ShowNumber(n); }, [] { return ShowMessageStep(B5("到手！")); }});
}

uint32_t ShowLineBreak() { return Fixed(g_s.lineBreak, "@"); }
uint32_t ShowMiddleDot() { return Fixed(g_s.fixed, B5("‧")); }
uint32_t ShowOpenQuote() { return Fixed(g_s.fixed, B5("「")); }
uint32_t ShowCloseQuote() { return Fixed(g_s.fixed, B5("」")); }
uint32_t ShowRegarding() { return Fixed(g_s.fixed, B5("對於")); }
uint32_t ShowSysMenuText() { return Fixed(g_s.fixed, B5("。")); }
uint32_t ShowBattleMessage() { return Fixed(g_s.fixed, B5("@該怎麼辦呢？")); }

uint32_t ShowStateText(uint32_t i) {
  return Build(g_s.state, [i] { LineBufFrom(GetStateText(i)); });
}

uint32_t ShowNextListText() {
  if (g_s.list == 0) {
    const uint16_t outfit = g_msgPerson ? RecWord(g_msgPerson, kRecOutfit) : 0;
    if (outfit >= kOutfitNameCount) return 1;
    g_msgText = g_outfitNames[outfit];
    g_s.list = 1;
  }
  if (!ShowMessageStep(g_msgText)) return 0;
  g_s.list = 0;
  return 1;
}

uint32_t ShowPersonSpeech() {
  if (g_s.speech == 0) ResetPageLineCount();
  uint8_t step = static_cast<uint8_t>(g_s.speech ? g_s.speech - 1 : 0);
  const uint32_t done = Chain(step, {[] { return ShowDataText(g_s.speechText, g_msgPerson, kRecSpeech); },
                                     [] { return ShowMiddleDot(); },
                                     [] { return ShowPersonFullName(); }});
  g_s.speech = done ? 0 : static_cast<uint8_t>(step + 1);
  return done;
}

uint32_t ShowReactionWord(uint16_t code) {
  return Build(g_s.reaction, [code] {
    const uint16_t list = g_msgPerson ? RecWord(g_msgPerson, kRecReactions) : 0;
    const uint16_t text = (list && (code == 1 || code == 2)) ? Peek16(list + 2u * (code - 1)) : 0;
    LineBufFrom(text ? AreaText(text) : "");
  });
}

void ResetMessageBuilderSteps() {
  g_s = Steps{};
  g_valueResult = 0;
  ResetMessageAnswerSteps();
}
