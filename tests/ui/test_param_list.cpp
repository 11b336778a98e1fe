/*
 * Tests the parameter list through the globals it draws from: g_paramRows and g_paramCount
 * describe the table, and g_paramRow picks the row for a single draw. The fixture writes a small
 * table into the data area. The tests then draw one row or open the whole list, and read back the
 * formatted texts, the places of the text slots and the pixels of the back surface. A table must
 * be in place before a draw.
 */
#include <cstring>
#include <string>

#include "platform/big5.h"
#include "ui/panel_fixture.h"
#include "ui/param_list.h"
#include "ui/windows.h"

namespace {

// At 14 bytes a row, the 300 bytes before kTexts hold 21 rows; a 22nd would overwrite the label
// texts.
class ParamList : public PanelFixture {
 protected:
  // A parameter table of our own in the free end of the data area.
  static constexpr uint16_t kRows = 30000, kTexts = 30300;
  // Every row gets the same label, the text at kTexts. The word at offset 12, whose low bit marks
  // a shown row, is not written here.
  void Row(uint16_t n, uint16_t kind, uint16_t style, uint16_t value) {
    const uint16_t at = static_cast<uint16_t>(kRows + 14 * n);
    Poke16(at, kTexts);
    Poke16(at + 2, kind);
    Poke16(at + 4, style);
    Poke16(at + 6, value);
  }
  void UseRows(uint16_t count) {
    // Five bytes are two Big5 characters of two bytes each and the closing zero.
    std::memcpy(g_dataArea + kTexts, B5("身高"), 5);
    std::memcpy(g_dataArea + kTexts + 8, B5("王都"), 5);
    g_paramRows = kRows;
    g_paramCount = count;
  }
  // The list's display value d, left by drawing a plain row of value 2d.
  void SetDisplayValue(uint16_t d) {
    UseRows(1);
    Row(0, kParamGauge, kFmtSigned, static_cast<uint16_t>(2 * d));
    g_paramRow = 0;
    DrawParamRowInWindow();
  }
  TEXTSLOT Value(int n) { return Slot(1025 + n); }
  const char* ValueText(int n) { return ParamValueTexts(static_cast<uint8_t>(n)); }
};

struct FormatCase {
  uint16_t style, number, display;
  const char* text;
};

TEST_F(ParamList, FormatNumberInEveryStyle) {
  // Tenths and percent keep the last four digits, so 65535 gives "553.5" and "5535%". The short
  // style takes its width from the display value: 1234 gives "34" at 99 but "234" at 100.
  const FormatCase cases[] = {
      {kFmtSigned, 0, 0, "+0"},         {kFmtSigned, 1234, 0, "+1234"},
      {kFmtSigned, 32767, 0, "+32767"}, {kFmtSigned, 32768, 0, "-32768"},
      {kFmtSigned, 65535, 0, "-1"},     {kFmtShort, 0, 0, " 0"},
      {kFmtShort, 5, 99, " 5"},         {kFmtShort, 1234, 99, "34"},
      {kFmtShort, 1234, 100, "234"},    {kFmtShort, 5, 100, "  5"},
      {kFmtShort, 65535, 100, "535"},   {kFmtTenths, 0, 0, "   .0"},
      {kFmtTenths, 5, 0, "   .5"},      {kFmtTenths, 50, 0, "  5.0"},
      {kFmtTenths, 1234, 0, "123.4"},   {kFmtTenths, 65535, 0, "553.5"},
      {kFmtTenths3, 1234, 0, "123.4"},  {kFmtTenths3, 0, 0, "   .0"},
      {kFmtPercent, 0, 0, "   0%"},     {kFmtPercent, 5, 0, "   5%"},
      {kFmtPercent, 1234, 0, "1234%"},  {kFmtPercent, 65535, 0, "5535%"},
      {kFmtMoney, 0, 0, "$0"},          {kFmtMoney, 1234, 0, "$1234"},
      {kFmtMoney, 65535, 0, "$65535"},  {6, 1234, 0, ""},
  };
  for (const FormatCase& c : cases) {
    // The draw comes first, so that nothing it leaves in the number or style globals can replace
    // the case's own.
    SetDisplayValue(c.display);
    g_fmtNumber = c.number;
    g_fmtStyle = c.style;
    char out[16];
    std::memset(out, 'x', sizeof out);
    FormatNumber(out);
    EXPECT_STREQ(out, c.text) << "style " << c.style << " of " << c.number;
    // At most 7 bytes are written.
    for (size_t i = 7; i < sizeof out; ++i) EXPECT_EQ(out[i], 'x') << "style " << c.style;
  }
}

TEST_F(ParamList, ShowsNineRowsInAFrameForAll) {
  UseRows(11);
  Row(0, kParamGauge, kFmtTenths, 1300);
  Row(1, kParamGauge, kFmtTenths, 500);  // the same style: this one shows
  Row(2, 5, kFmtMoney, 7);              // an unknown kind: the label alone
  Row(3, kParamText, 0, kTexts + 8);
  Row(4, kParamTitle, 0, kTexts + 8);
  Row(5, kParamCentred, kFmtPercent, 0);
  Row(6, kParamCentred, kFmtTenths3, 65535);
  Row(7, kParamLong, kFmtMoney, 60000);
  Row(8, kParamGauge, kFmtShort, 10);
  Row(9, kParamGauge, kFmtPercent, 1);  // not shown: style 4 stays row 5's
  Row(10, kParamGauge, kFmtPercent, 1);
  OpenParamList(3, 10);
  const int32_t px = 5, y0 = 80;
  EXPECT_EQ(g_winRect.x, px - 1);
  EXPECT_EQ(g_winRect.y, y0 - 8);
  EXPECT_EQ(g_winRect.w, 23);
  EXPECT_EQ(g_winRect.h, 16 * 11 + 16);
  EXPECT_EQ(g_putRings.paramNumber, 9);  // nine labels
  // Bit 0 of the word at offset 12 is the shown mark; rows 9 and 10 must stay unmarked.
  for (uint16_t r = 0; r < 11; ++r)
    EXPECT_EQ(Peek16(kRows + 14 * r + 12) & 1, r <= 8 ? 1 : 0) << "row " << r;

  // Value texts are kept one per style, at style - 1, so a later row of the same style replaces an
  // earlier one: row 1's 500 is left here, not row 0's 1300.
  EXPECT_STREQ(ValueText(1), " 50.0");
  EXPECT_EQ(Value(1).y, static_cast<uint32_t>(PutY(y0 + 16) + 3));
  EXPECT_STREQ(ValueText(3), "   0%");
  EXPECT_EQ(Value(3).y, static_cast<uint32_t>(PutY(y0 + 80) + 3));
  EXPECT_STREQ(ValueText(2), "553.5");
  // Six characters move one column left.
  EXPECT_STREQ(ValueText(4), "$60000");
  EXPECT_EQ(Value(4).x, static_cast<uint32_t>(PutX(px + 5)));
  EXPECT_EQ(Value(4).y, static_cast<uint32_t>(PutY(y0 + 112) + 3));
  EXPECT_STREQ(ValueText(0), "10");
  EXPECT_EQ(Value(0).x, static_cast<uint32_t>(PutX(px + 6)));

  // For the text and title kinds the value word is itself a text offset, so rows 3 and 4 show the
  // second text.
  EXPECT_EQ(std::string(ParamLabelTexts(0)).substr(0, 4), B5("王都"));
  EXPECT_EQ(Slot(16384).x, static_cast<uint32_t>(PutX(px + 6)));
  EXPECT_EQ(Slot(16384).y, static_cast<uint32_t>(ScaleToScreen(y0 + 48 + 42)));
  EXPECT_EQ(std::string(ParamTitleText(0)).substr(0, 4), B5("王都"));
  EXPECT_EQ(Slot(32768).x, static_cast<uint32_t>(PutX(px + 7)));
}

TEST_F(ParamList, GaugesAreHeldWithinTheirRoomOrTheScreen) {
  // A money gauge is half its value, held to 72: 100 gives 50, 1000 gives 72. The centred one is
  // half less 10, but not below 0: 19 gives 0, 100 gives 40.
  struct Case {
    uint16_t kind, style, value;
    int32_t length;  // design pixels
  } const cases[] = {
      {kParamGauge, kFmtMoney, 100, 50},      {kParamGauge, kFmtTenths3, 1300, 65},
      {kParamGauge, kFmtTenths, 1300, 32},    {kParamGauge, kFmtShort, 20, 20},
      {kParamGauge, kFmtMoney, 1000, 72},     {kParamLong, kFmtMoney, 500, 20},
      {kParamLong, kFmtMoney, 8000, 70},      {kParamLong, kFmtMoney, 65535, 72},
      {kParamCentred, kFmtPercent, 0, 0},     {kParamCentred, kFmtPercent, 19, 0},
      {kParamCentred, kFmtPercent, 100, 40},  {kParamCentred, kFmtPercent, 320, 150},
      // The centred gauge has no limit of its own: it ends at the screen's edge.
      {kParamCentred, kFmtPercent, 65535, 640 - (10 * 8 + 88)},
  };
  UseRows(1);
  g_paramRow = 0;
  g_sceneOrigin = {10, 100};
  const int32_t x0 = 10 * 8 + 88, top = ScaleToScreen(100 + 6 + 41);
  for (const Case& c : cases) {
    RECT all{};
    // Blacked out for each case, so that no bar from the case before is counted.
    FillRect(Back(), &all, 0, 0, 0);
    Row(0, c.kind, c.style, c.value);
    DrawParamRowInWindow();
    const int32_t sx0 = ScaleToScreen(x0), sx1 = ScaleToScreen(x0 + c.length);
    // The centre mark is drawn over the bar.
    int covered = 0;
    // The mark hides up to three screen pixels of the bar, which are added back to the count. At
    // 100 the bar ends where the mark is centred, so only one is hidden.
    if (c.kind == kParamCentred) {
      const int32_t sm = ScaleToScreen(10 * 8 + 128);
      for (int32_t x = sm - 1; x <= sm + 1; ++x) covered += x >= sx0 && x < sx1;
    }
    EXPECT_EQ(Run(top, 0, 800, 150, 70, 70) + covered, sx1 - sx0)
        << "kind " << c.kind << " value " << c.value;
    // A bar that reaches the screen's edge has no pixel beyond it to look at.
    if (sx1 < kScreenW) {
      EXPECT_FALSE(IsColour(kSurfBack, sx1, top, 150, 70, 70));
    }
  }
}

TEST_F(ParamList, RowsOutsideTheTableDrawNothing) {
  UseRows(1);
  Row(0, kParamGauge, kFmtMoney, 5);
  g_paramRow = 1;
  const uint32_t before = Flags();
  DrawParamRowInWindow();
  EXPECT_EQ(Flags(), before);
  EXPECT_EQ(g_putRings.paramNumber, 0);
  const char* text = nullptr;
  // Nonzero starting values show that a row outside the table clears the outputs instead of
  // leaving them as they were.
  uint16_t kind = 9, style = 9, value = 9;
  GetParamRow(1, &text, &kind, &style, &value);
  EXPECT_EQ(g_paramRow, 1);
  EXPECT_STREQ(text, "");
  EXPECT_EQ(kind + style + value, 0);
  GetParamRow(0, &text, &kind, &style, &value);
  EXPECT_EQ(std::string(text), B5("身高"));
  EXPECT_EQ(style, kFmtMoney);
  EXPECT_EQ(value, 5);
}

}  // namespace
