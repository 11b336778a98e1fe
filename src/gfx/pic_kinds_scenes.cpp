// Picture kinds of the scenes: prologue, backdrops, vacation, festival,
// opponents, faces, endings, new game and the adventure map.
#include "base/report.h"
#include "base/surfaces.h"
#include "gfx/cross_fades.h"
#include "gfx/girl_picture.h"
#include "gfx/resident_sets.h"
#include "gfx/pic_kind.h"
#include "gfx/planar_blits.h"
#include "gfx/resident_sets.h"
#include "platform/big5.h"
#include "text/text_groups.h"
#include "text/text_puts.h"

namespace {

const PicKindCalls& Calls() { return g_picKindCalls; }

uint8_t* Back() { return ScreenSurface(kSurfBack); }

void FillDesign(int32_t l, int32_t t, int32_t r, int32_t b, uint8_t red, uint8_t green,
                uint8_t blue) {
  const RECT rc{l, t, r, b};
  FillRectScaled(Back(), &rc, red, green, blue);
}

// A 640 x 400 design backdrop under the main-screen frame.
void Backdrop(int32_t picture, bool label) {
  // The frame is as wide as the backdrop and taller, so it goes on after it, and the label goes on
  // last, within the frame's area.
  Calls().directPng(picture, 640, 400, 0, 40);
  MainScreenFrame();
  if (label) LabelStrip(3);
}

void TournamentBackdrop() {
  Backdrop(66, true);
  // The bracket's names take the place of the main screen's text groups.
  BracketNameTexts(24);
  // Null without a screen; the text calls still run then and only the clearing is left out.
  uint32_t* flags = g_screen ? g_screen->overlayFlags : nullptr;
  auto clear = [flags](uint32_t bit) {
    if (flags) *flags &= ~bit;
  };
  // Each text call is followed by clearing one bit, so that bit is off afterwards whatever the
  // call did to it. The pairs of call and bit belong together.
  MainWindowTexts(8);
  clear(0x40000);
  StatusCardTexts(7);
  clear(0x200);
  StatValueTexts(17);
  clear(0x1000);
  StatSubValueTexts(17);
  clear(0x2000);
}

void Vacation(const KindArgs& k) {
  MainScreenFrame();
  // Two values of a share a group: 1 and 2 give 1, 3 and 4 give 2, 5 and 6 give 3, and the rest, 0
  // included, fall to 4.
  int32_t group = (k.a + 1) / 2;
  if (group < 1 || group > 3) group = 4;
  const int32_t shot = k.b >= 1 && k.b <= 3 ? k.b - 1 : 3;
  // Four pictures to a group, from 11 to 26: a = 3 and b = 2 give group 2, shot 1 and picture 16.
  // The source starts at column 20, so its 760 columns match the width asked for.
  Calls().directPngS2(11 + 4 * (group - 1) + shot, 760, 500, 21, 50, 20, 0, 780, 500);
}

void Opponent(int32_t value, int32_t first, int32_t last, int32_t base, uint8_t group,
              const char* refusal) {
  // The bounds are inclusive and are checked before base is added, which keeps each kind within
  // its own pictures: kind 62 reaches 131 to 153, kind 96 154 to 163 and kind 63 305 to 307.
  if (value < first || value > last) {
    ReportError("%s", refusal);
    return;
  }
  Calls().eDirectBattleEnemy(value + base, group);
}

void ContestPanel(const KindArgs& k) {
  const int32_t x = ScaleToScreen(CellX(k)), y = ScaleToScreen(CellY(k));
  switch (k.c) {
    // c = 0, 4, 8, 12 gives the wide pictures 122, 124, 126, 128, shifted 16 screen pixels left.
    case 0: case 4: case 8: case 12:
      Calls().directPng2(122 + k.c / 2, 440, 56, x - 16, y, 0);
      break;
    // c = 2, 6, 10, 14 gives the pictures between them, 123, 125, 127, 129; here d picks the
    // layer. An odd c draws nothing.
    case 2: case 6: case 10: case 14:
      Calls().directPng2(123 + (k.c - 2) / 2, 200, 50, x, y, k.d == 0 ? 1 : 0);
      break;
    default: break;
  }
}

// The 400 x 225 area of an ending picture chosen by d.
RECT SetEndingPicRect(int32_t d) {
  // A d other than 1 or 2 falls through to the upper left area.
  if (d == 1) return {0, 225, 400, 450};
  if (d == 2) return {400, 225, 800, 450};
  return {0, 0, 400, 225};
}

void EndingPicture(const KindArgs& k) {
  if (k.c < 1 || k.c > 30) {
    ReportError("%s", B5("OAD_ENDING_PIC 畫像數指定超過"));
    return;
  }
  const RECT r = SetEndingPicRect(k.d);
  // c = 1 to 30 becomes picture 76 to 105.
  Calls().endPicAll(static_cast<uint32_t>(k.c + 75), r.left, r.top, r.right, r.bottom, 1);
}

// Digit glyphs are 8 x 12 design cells: 1 to 9, then 0.
int32_t GlyphLeft(int32_t digit) { return digit == 0 ? 72 : 8 * (digit - 1); }

// Chooses which argument of PutDigit counts: Calendar uses sheet, Picture uses picture. Callers
// pass 0 for the other.
enum class DigitSheet : uint8_t { Calendar, Picture };

void PutDigit(DigitSheet how, int32_t picture, uint32_t sheet, int32_t x, int32_t y, int32_t digit) {
  const int32_t l = GlyphLeft(digit);
  if (how == DigitSheet::Calendar) {
    PutBirhtCalender(80, 12, x, y, l, 0, l + 8, 12, sheet);
  } else {
    Calls().directPngS(picture, 8, 12, x, y, l, 0, l + 8, 12);
  }
}

// A number of up to two digits: tens at 8a, units at 8a + 8.
void PutNumber(const KindArgs& k, DigitSheet how, int32_t picture, uint32_t sheet) {
  const int32_t x = CellX(k), y = CellY(k);
  // 42 puts 4 at 8a and 2 at 8a + 8. Below 10 the tens cell is not touched, so what stood there
  // stays. The callers keep c at 99 or less, since a larger one would give a tens digit with no
  // glyph.
  if (k.c >= 10) PutDigit(how, picture, sheet, x, y, k.c / 10);
  PutDigit(how, picture, sheet, x + 8, y, k.c % 10);
}

}  // namespace

bool RunSceneKind(uint32_t kind, const KindArgs& k) {
  switch (kind) {
    case 17:
      Calls().directPng2(63, 800, 600, 0, 0, 2);
      SetStoryLineMute(0);
      break;
    case 18: Calls().directPng2(58, 552, 300, 120, 113, 2); break;
    case 19: Calls().directPng2(60, 552, 300, 120, 113, 2); break;
    case 20: Calls().directPng2(61, 552, 300, 120, 113, 2); break;
    case 21: Calls().directPng2(62, 552, 300, 120, 113, 2); break;
    case 22: ColChgOp5(static_cast<int16_t>(k.a)); break;
    case 97: ColChgOp2(static_cast<int16_t>(k.a)); break;
    case 55: TournamentBackdrop(); break;
    case 60:
      // This picture is 608 wide and starts at column 16, so Backdrop with its fixed 640 cannot be
      // used.
      Calls().directPng(121, 608, 400, 16, 40);
      MainScreenFrame();
      LabelStrip(3);
      break;
    case 61: Calls().directPng(67, 368, 304, 28, 88); break;
    case 68: Backdrop(65, true); break;
    case 91:
      Calls().directPng(64, 640, 400, 0, 40);
      // Goes between backdrop and frame, so the frame lies over both.
      Calls().directPng2(130, 200, 100, 22, 67, 0);
      MainScreenFrame();
      // The label follows g_girlseason here, where the other backdrops use cell 3; LabelStrip
      // counts cells from 1 to 4.
      LabelStrip(g_girlseason);
      break;
    case 51: Vacation(k); break;
    case 53:
      if (k.c == 1) {
        Calls().directPng(1, 240, 160, 56, 204);
      } else {
        // c = 2 and 3 name their own picture and every other value but 1 shows picture 4.
        Calls().directPng2(k.c == 2 || k.c == 3 ? k.c : 4, 300, 200, 250, 255, 0);
      }
      break;
    case 54:
      FillDesign(0, 0, 640, 480, 0, 0, 0);
      GirlBackBuf(2);
      break;
    case 52:
      FillDesign(0, 0, 640, 480, 0, 0, 0);
      FillDesign(0, 440, 640, 480, 0, 0, 0);
      FillDesign(0, 40, 16, 440, 0, 0, 0);
      FillDesign(624, 40, 640, 440, 0, 0, 0);
      break;
    case 80: FillDesign(16, 52, 624, 428, 150, 15, 120); break;
    case 62: Opponent(k.c, 2, 24, 129, 0, B5("OAD_BUTOH_TOHSHI 畫像指定數超過")); break;
    case 63: Opponent(k.a, 1, 3, 304, 2, B5("OAD_BUGEI_SHIHAN 畫像指定數超過")); break;
    case 96: Opponent(k.c, 1, 10, 153, 1, B5("OAD_MUSHA_ENEMY 指定1～10以外")); break;
    case 69:
      if (k.c >= 1 && k.c <= 25) {
        Calls().directPng(k.c + 164, 128, 180, CellX(k), CellY(k));
      } else {
        ReportError("%s", B5("OAD_MISS_FACE 畫像指定數超過"));
      }
      break;
    case 70: ContestPanel(k); break;
    case 76: EndingPicture(k); break;
    case 77: ColChgNf2(0); break;
    case 78: ColChgNf(0); break;
    case 79: Calls().directPng2(74, 532, 327, 130, 200, 0); break;
    case 82: PutNewGameYears(); break;
    case 84: LoadBirthCalender(); break;
    case 85: FreeBirthCalender(); break;
    case 87: QueueBirthCalenderPut(0, 0, 0, 1); break;
    case 81:
      if (k.c <= 19) PutNumber(k, DigitSheet::Calendar, 0, 15);
      break;
    case 83:
      if (k.c > 99) break;
      // With the birth calendar loaded, d is the sheet number; without it, only its parity counts,
      // odd for picture 108 and even for 109.
      if (g_birthCalenderLoaded) {
        PutNumber(k, DigitSheet::Calendar, 0, static_cast<uint32_t>(k.d));
      } else {
        PutNumber(k, DigitSheet::Picture, k.d % 2 ? 108 : 109, 0);
      }
      break;
    case 86:
      // The put is queued for any c; only the digits below are held to two places.
      QueueBirthCalenderPut(static_cast<int16_t>(k.a), static_cast<uint16_t>(k.b),
                            static_cast<uint16_t>(k.c), 0);
      if (k.c <= 99) PutNumber(k, DigitSheet::Picture, 110, 0);
      break;
    case 92: MushaAll(0, 0, 0, 1, 0); break;
    case 93: MushaAll(0, 0, 0, 4, 0); break;
    case 94: {
      // a and b are scaled first, so the offsets 29 and 68 are screen pixels. Kind 95 does the
      // same with 56, which is 12 pixels higher.
      MushaAll(ScaleToScreenU16(static_cast<uint16_t>(k.a)) + 29,
               ScaleToScreenU16(static_cast<uint16_t>(k.b)) + 68, k.c, 2, 0);
      // The whole 480 x 400 area is marked, wherever a and b lie in it.
      const RECT map{32, 106, 512, 506};
      AddDirtyRect(nullptr, &map);
      break;
    }
    case 95:
      MushaAll(ScaleToScreenU16(static_cast<uint16_t>(k.a)) + 29,
               ScaleToScreenU16(static_cast<uint16_t>(k.b)) + 56, k.c, 3, 0);
      break;
    default: return false;
  }
  return true;
}
