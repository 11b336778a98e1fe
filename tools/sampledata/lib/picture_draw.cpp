#include "picture_draw.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "image_content.h"
#include "picture_table.h"
#include "picture_text.h"

namespace sampledata {

namespace {

// Rows of 3 bits, top row first: the picture numbers in the corners.
constexpr uint8_t kGlyphs[13][5] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 2, 2}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
    {1, 1, 2, 4, 4},  // '/'
    {0, 2, 7, 2, 0},  // '+'
    {0, 0, 0, 0, 2},  // '.'
};

int GlyphIndex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c == '/') return 10;
  if (c == '+') return 11;
  return 12;
}

using Colour = Rgb;

constexpr int kTiles = 65;  // tile n at column (n - 1) / 6, row (n - 1) mod 6

constexpr Colour kWhite{255, 255, 255}, kInk{20, 20, 30}, kRed{200, 30, 30};
constexpr Colour kWindowFill{170, 120, 120};  // the fill of the game's windows

// A colour of its own for each picture, never the key green.
Colour BaseColour(int n) {
  return {static_cast<uint8_t>(40 + (n * 53) % 180), static_cast<uint8_t>(30 + (n * 97) % 150),
          static_cast<uint8_t>(40 + (n * 31) % 180)};
}

Colour Darker(Colour c) { return {uint8_t(c.r * 3 / 4), uint8_t(c.g * 3 / 4), uint8_t(c.b * 3 / 4)}; }
Colour Lighter(Colour c) {
  return {uint8_t(c.r + (255 - c.r) / 2), uint8_t(c.g + (255 - c.g) / 3), uint8_t(c.b + (255 - c.b) / 2)};
}
Colour Scaled(Colour c, int percent) {
  auto f = [percent](int v) { return static_cast<uint8_t>(v * percent / 100 > 255 ? 255 : v * percent / 100); };
  return {f(c.r), f(c.g), f(c.b)};
}

void Fill(RgbImage& im, int x0, int y0, int x1, int y1, Colour c) {
  im.Fill(x0 < 0 ? 0 : x0, y0 < 0 ? 0 : y0, x1 < 0 ? 0 : x1, y1 < 0 ? 0 : y1, c.r, c.g, c.b);
}

void Frame(RgbImage& im, int x0, int y0, int x1, int y1, int t, Colour c) {
  Fill(im, x0, y0, x1, y0 + t, c);
  Fill(im, x0, y1 - t, x1, y1, c);
  Fill(im, x0, y0, x0 + t, y1, c);
  Fill(im, x1 - t, y0, x1, y1, c);
}

void Stripes(RgbImage& im, int x0, int y0, int x1, int y1, Colour c) {
  const Colour d = Scaled(c, 90);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const Colour& p = ((x + y) / 16) % 2 ? d : c;
      im.Set(x, y, p.r, p.g, p.b);
    }
}

void Disc(RgbImage& im, int cx, int cy, int rx, int ry, Colour c) {
  for (int y = cy - ry; y <= cy + ry; ++y)
    for (int x = cx - rx; x <= cx + rx; ++x) {
      const double dx = double(x - cx) / rx, dy = double(y - cy) / ry;
      if (dx * dx + dy * dy <= 1.0 && x >= 0 && y >= 0 && x < int(im.width) && y < int(im.height))
        im.Set(x, y, c.r, c.g, c.b);
    }
}

std::string Num(int v) { return std::to_string(v); }

// The picture number, small, in the bottom-right corner on a dark patch.
void Corner(RgbImage& im, int x1, int y1, int n, int scale) {
  const int digits = n >= 100 ? 3 : n >= 10 ? 2 : 1;
  const int w = digits * 4 * scale + scale, h = 7 * scale;
  Fill(im, x1 - w - 1, y1 - h, x1, y1, {40, 40, 48});
  DrawNumber(im, x1 - w + scale - 1, y1 - h + scale, n, scale, 230, 230, 230);
}

// A label on a dark plate, centred in the box.
void Plate(RgbImage& im, int x0, int y0, int x1, int y1, std::string_view text, int height) {
  int h = height;
  while (h > 10 && TextWidth(text, h) > x1 - x0 - 8) --h;
  const int w = TextWidth(text, h);
  const int cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
  Fill(im, cx - w / 2 - 6, cy - h / 2 - 4, cx + w / 2 + 6, cy + h / 2 + 4, {30, 30, 40});
  DrawText(im, cx - w / 2, cy - h / 2, text, h, kWhite);
}

// The oval of a figure: its centre and radii in a picture of that size.
bool FigureDistanceAt(uint32_t w, uint32_t h, uint32_t x, uint32_t y, double& d) {
  // The daughter's pictures show only columns 100 to 489, at screen
  // (32, 51): her oval keeps to the landscape window (18, 91)-(518, 511),
  // picture rows 40 to 459. The opponents fill their mask. The centre sits
  // low so that an upside-down mask shows.
  const bool girl = w == 600;
  const double cx = girl ? 295.0 : w / 2.0;
  const double cy = girl ? 265.0 : h * 0.56;
  const double rx = girl ? 180.0 : w * 0.45;
  const double ry = girl ? 194.0 : h * 0.42;
  const double dx = (x - cx) / rx, dy = (y - cy) / ry;
  d = dx * dx + dy * dy;
  return d < 1.0;
}

// ---- Labels by picture number ----

const char* const kSeasons[4] = {"春", "夏", "秋", "冬"};
const char* const kNumerals[12] = {"一", "二", "三", "四", "五", "六",
                                   "七", "八", "九", "十", "十一", "十二"};
// The main screen's command tiles, a = 1 to 6 of kinds 26 and 27.
const char* const kCommands[6] = {"王城", "城鎮", "狀態", "對話", "商店", "－"};
enum Command { kCastle, kTown, kStatus, kTalk, kShop };

// The name the data image gives an activity code ('A' martial arts ...),
// which a lesson's or the rest's heading shows.
std::string ActivityWord(char code) {
  const ImageContent& c = Window1Content();
  const uint32_t i = static_cast<uint32_t>(code);
  return i < c.stateCount ? c.stateTexts[i] : "";
}

// The face window's pictures (kind 37 with c = 6, 7, 8, 9, 1, 2, 5), named
// by the command or activity whose scene shows them.
std::string FaceLabel(int n) {
  switch (n) {
    case 51: return ActivityWord('A');  // the martial lesson and its match
    case 52: return ActivityWord('B');  // the study lesson
    case 53: return ActivityWord('C');  // the manners lesson
    case 54: return ActivityWord('E');  // the rest
    case 55: return kCommands[kCastle];
    case 56: return kCommands[kTown];   // the town's rumours
    default: return kCommands[kShop];  // 57
  }
}

// The beauty contest's panels of kind 70, two a prize, by the prize the
// scenes show them for: the small one over the hostess's introduction and
// on the winner's card, the banner beside it on the prize stage.
const char* const kPrizes[4] = {"月神獎", "太陽神獎", "星神獎", "王國小姐"};
const char* PrizeOf(int n) { return kPrizes[(n - 122) / 2]; }

// Instructor k is person 50 + k; the picture takes his title.
std::string InstructorLabel(int n) {
  const ImageContent& c = Window1Content();
  const uint32_t person = static_cast<uint32_t>(n - 254);
  return person < c.personCount ? c.persons[person].title : "";
}

std::string SceneLabel(int n) {
  static const char* const kTrips[4] = {"春之湖畔小屋", "夏之海邊漁村", "秋之楓林山莊", "冬之雪山溫泉"};
  if (n >= 1 && n <= 4) return "收穫祭 " + Num(n);
  if (n >= 11 && n <= 26) return std::string("渡假 ") + kTrips[(n - 11) / 4] + " " + Num((n - 11) % 4 + 1);
  if (n == 27 || n == 28) return "序章 光 " + Num(n - 26);
  if (n >= 29 && n <= 36) return "事件 " + Num(n - 28);
  switch (n) {
    case 37: case 43: return std::string("春 事件 ") + (n < 43 ? "一" : "二");
    case 38: case 44: return std::string("夏 事件 ") + (n < 43 ? "一" : "二");
    case 40: case 46: return std::string("秋 事件 ") + (n < 43 ? "一" : "二");
    case 41: case 47: return std::string("晚秋 事件 ") + (n < 43 ? "一" : "二");
    case 42: case 48: return std::string("冬 事件 ") + (n < 43 ? "一" : "二");
    case 39: case 45: return "未用";
    case 49: return "事件 11";
    case 50: return "其他 事件";
    case 58: return "序章 1";
    case 59: return "序章 光 3";
    case 60: return "序章 光 4";
    case 61: return "序章 2";
    case 62: return "序章 3";
    case 63: return "序章 全景";
    case 64: return "冒險 背景";
    case 65: return "選美 會場";
    case 66: return "武鬥會 會場";
    case 67: return "戰場";
    case 73: return "命名 1";
    case 74: return "命名 2";
    case 121: return "戰鬥 背景";
    case 130: return "冒險 地圖";
    default: break;
  }
  if (n >= 51 && n <= 57) return FaceLabel(n);
  if (n >= 122 && n <= 129) return PrizeOf(n);
  if (n >= 131 && n <= 153) return "武鬥會 對手 " + Num(n - 130);
  if (n >= 154 && n <= 163) return "怪物 " + Num(n - 153);
  if (n >= 165 && n <= 189) return "選美 " + Num(n - 164);
  if (n >= 305 && n <= 307) return InstructorLabel(n);
  return {};
}

// ---- Glyph sheets ----

bool IsGlyphSheet(int n) {
  return n == 6 || n == 9 || (n >= 108 && n <= 110) || n == 308 || n == 309;
}

Colour GlyphColour(int n) {
  switch (n) {
    case 6: return kInk;               // on the calendar's white
    case 9: return {120, 20, 30};      // over the day panel
    case 108: return kWhite;           // the birthday page
    case 109: return {255, 140, 140};  // its Sundays
    case 110: return {255, 230, 70};   // the day under the pointer
    default: return kWhite;            // the panels' numbers on their boxes
  }
}

void GlyphCell(RgbImage& im, int n, int x0, int y0, int w, int h, char c) {
  im.Fill(x0, y0, x0 + w, y0 + h, 0, 255, 0);
  const std::string s(1, c);
  const int height = n == 9 ? 50 : 15;
  const int tw = TextWidth(s, height);
  const int x = x0 + (w - tw) / 2, y = y0 + (n == 9 ? 1 : 0);
  const Colour col = GlyphColour(n);
  // The big digits drawn three times over, a pixel apart, to be bold.
  for (int dx = 0; dx < (n == 9 ? 3 : 1); ++dx) DrawText(im, x + dx, y, s, height, col);
}

// ---- Cells of icon strips and sheets ----

// What one cell shows: drawn into (x0, y0)-(x1, y1), the opaque part.
void CellArt(RgbImage& im, int n, int i, int x0, int y0, int x1, int y1) {
  const int w = x1 - x0, h = y1 - y0;
  auto fill = [&](Colour c) { Fill(im, x0, y0, x1, y1, c); };
  auto text = [&](std::string_view t, int height, Colour c) {
    DrawTextCentred(im, x0, y0, x1, y1, t, height, c);
  };
  switch (n) {
    case 7:
      fill({250, 245, 228});
      text(std::string(kNumerals[i % 12]) + "月", 14, kInk);
      return;
    case 8: {
      static const char* const kDays[7] = {"日", "一", "二", "三", "四", "五", "六"};
      fill({250, 245, 228});
      text(std::string("星期") + kDays[i % 7], 12, i == 0 ? kRed : kInk);
      return;
    }
    case 70: {
      static const char* const kBlood[4] = {"A", "B", "AB", "O"};
      fill({200, 70, 70});
      text(std::string(kBlood[i % 4]) + "型", 14, kWhite);
      return;
    }
    case 113: {
      static const char* const kSigns[12] = {"牡羊", "金牛", "雙子", "巨蟹", "獅子", "處女",
                                             "天秤", "天蠍", "射手", "摩羯", "水瓶", "雙魚"};
      fill({70, 70, 150});
      text(kSigns[i % 12], 14, kWhite);
      return;
    }
    case 106:
    case 107: {
      const bool lit = n == 106;
      fill(lit ? Colour{250, 215, 110} : Colour{120, 78, 56});
      if (lit) Frame(im, x0, y0, x1, y1, 2, {200, 60, 30});
      // Inside the highlight's frame, a pixel clear of it, lit or not.
      DrawTextCentred(im, x0 + 3, y0 + 3, x1 - 3, y1 - 3, kCommands[i % 6], 14, lit ? kInk : kWhite);
      return;
    }
    case 111:
      fill({90, 90, 100});
      text("空", 16, kWhite);
      return;
    case 114: {
      // Window corners in the order kinds 28 to 31 put them: top-left,
      // top-right, bottom-right, bottom-left. An L along the piece's outer
      // sides, key green inside, where the menu's rows run.
      const Colour brown{150, 110, 60}, gold{240, 200, 90};
      const bool right = i == 1 || i == 2, bottom = i >= 2;
      Fill(im, x0, bottom ? y1 - 5 : y0, x1, bottom ? y1 : y0 + 5, brown);
      Fill(im, right ? x1 - 5 : x0, y0, right ? x1 : x0 + 5, y1, brown);
      Fill(im, x0, bottom ? y1 - 2 : y0, x1, bottom ? y1 : y0 + 2, gold);
      Fill(im, right ? x1 - 2 : x0, y0, right ? x1 : x0 + 2, y1, gold);
      return;
    }
    case 193: {
      // Frame corners: top-left, bottom-left, top-right, bottom-right; an
      // L along the outer edges, key green inside, so that the texts and
      // fills of the box stay clear of it.
      const Colour brown{150, 110, 60}, gold{240, 200, 90};
      const bool bottom = i % 2 == 1, right = i >= 2;
      Fill(im, x0, bottom ? y1 - 7 : y0, x1, bottom ? y1 : y0 + 7, brown);
      Fill(im, right ? x1 - 7 : x0, y0, right ? x1 : x0 + 7, y1, brown);
      Fill(im, x0, bottom ? y1 - 3 : y0, x1, bottom ? y1 : y0 + 3, gold);
      Fill(im, right ? x1 - 3 : x0, y0, right ? x1 : x0 + 3, y1, gold);
      return;
    }
    case 115:
      fill({110, 90, 70});
      Disc(im, (x0 + x1) / 2, y0 + h / 2, w / 3, h / 3, {190, 160, 110});
      text(Num(i + 1), 12, kWhite);
      return;
    case 116:
    case 117:
    case 118:
    case 119:
    case 120: {
      // Portraits: a face and whose it is.
      fill({235, 225, 210});
      const int cx = (x0 + x1) / 2;
      Disc(im, cx, y0 + h / 2 - 10, w / 4 + 4, w / 4 + 10, {60, 40, 30});
      Disc(im, cx, y0 + h / 2 - 4, w / 4, w / 4 + 4, {240, 200, 170});
      Fill(im, x0 + 4, y1 - 18, x1 - 4, y1 - 2, {30, 30, 40});
      int k = i + 1;
      if (n == 118) k = i < 5 ? i + 7 : 24;
      if (n == 119) k = i + 12;
      if (n == 120) k = i + 18;
      const std::string who = n == 116 ? "女兒 " + Num(i % 4 + 1) + (i >= 4 ? "b" : "a")
                                       : "人物 " + Num(k);
      DrawTextCentred(im, x0 + 4, y1 - 18, x1 - 4, y1 - 2, who, 12, kWhite);
      return;
    }
    case 164: {
      // Save slots: 1 holds a save, 2 that one under the pointer, 3 an
      // empty slot, 4 that one under the pointer.
      const bool full = i < 2, lit = i == 1 || i == 3;
      fill(full ? Colour{60, 90, 170} : Colour{120, 120, 130});
      if (lit) Frame(im, x0, y0, x1, y1, 3, {255, 220, 60});
      // Inside the highlight's frame, a pixel clear of it, and under the
      // band where the slot screen writes the slot's number (its ink
      // reaches the tile's ninth row), with a row or more between them.
      DrawTextCentred(im, x0 + 4, y0 + 10, x1 - 4, y1 - 4, full ? "已存" : "空", 14, kWhite);
      return;
    }
    case 190:
      fill(i ? Colour{255, 220, 60} : Colour{110, 60, 40});
      return;
    case 191: {
      static const Colour kGround[4] = {{110, 170, 90}, {60, 140, 190}, {190, 120, 50}, {120, 130, 160}};
      fill(kGround[i % 4]);
      Frame(im, x0, y0, x1, y1, 2, {60, 40, 30});
      text(std::string(kSeasons[i % 4]) + "季", 20, kWhite);
      return;
    }
    case 192:
      fill({250, 240, 200});
      text("▼", 12, {160, 40, 40});
      return;
    case 194: {
      static const char* const kArrows[4] = {"↓", "→", "←", "↑"};
      fill({60, 60, 80});
      text(kArrows[i % 4], 16, kWhite);
      return;
    }
    case 195:
    case 196:
    case 197:
    case 198: {
      // Gauge troughs: a dark channel with a rim round the rows and the
      // length of the longest bar, from the picture's left edge (the bar
      // starts there), and ticks under it. The stat list's bar lies 7 to
      // 12 pixels down and 130 long, the parameter list's 7 to 13 and 90
      // long, the window row's 6 to 13 and 80 long.
      const Colour rim{220, 190, 150};
      const int pw = im.width;
      const int len = n == 195 ? 130 : n == 198 ? 80 : 90;
      const int top = n == 198 ? 6 : 7, bottom = n == 195 ? 13 : 14;
      Fill(im, 0, top - 1, std::min(len + 1, pw), bottom + 1, rim);
      Fill(im, 0, top, len, bottom, {50, 36, 36});
      const int ticks = n == 195 ? 10 : 8;
      for (int t = 1; t < ticks; ++t) {
        const int x = len * t / ticks;
        Fill(im, x, bottom + 1, x + 1, bottom + 4, rim);
      }
      if (n == 197) Fill(im, 50, top - 1, 51, bottom + 1, {255, 230, 120});
      return;
    }
    default:
      break;
  }
  // Anything else keyed.
  fill(BaseColour(n));
  const std::string label = SceneLabel(n);
  if (!label.empty()) text(label, 16, kWhite);
}

// A small contest panel, 200 x 50, which kind 70 puts at screen (170, 250)
// over the hostess's introduction. Her lines are typed from row 14 of it
// and column 10 on, over and past its edges: the prize's name and the
// number stand on a band above them, and below the band the panel is the
// speech window's own colour, plain, so that the lines read as on the
// window. The same panel stands on the prize stage and the winner's card.
void PrizePanel(RgbImage& im, int n) {
  constexpr int kSide = 10, kBand = 12;
  // By prize, as kPrizes: blue, amber, violet, crimson.
  static const Colour kBands[4] = {{60, 90, 160}, {170, 100, 20}, {100, 60, 150}, {160, 40, 80}};
  const int w = im.width, h = im.height;
  im.Fill(0, 0, w, h, 0, 255, 0);
  Fill(im, kSide, kBand, w - kSide, h, kWindowFill);
  Fill(im, kSide, 0, w - kSide, kBand, kBands[(n - 122) / 2]);
  constexpr int kNumberW = 16;
  DrawTextCentred(im, kSide, 0, w - kSide - kNumberW, kBand, PrizeOf(n), 12, kWhite);
  Corner(im, w - kSide - 1, kBand - 2, n, 1);
}

// ---- The adventure map ----

// What a tile is to a player: ground that can be walked (light, a hue per
// region), a mark on it, or scenery that blocks (dark).
void TileArt(RgbImage& im, int x0, int y0, int tile, bool dusk) {
  const int x1 = x0 + 40, y1 = y0 + 40;
  auto dim = [dusk](Colour c) { return dusk ? Scaled(c, 80) : c; };
  auto ground = [&](Colour c, Colour dots) {
    Fill(im, x0, y0, x1, y1, dim(c));
    for (int k = 0; k < 5; ++k)
      Fill(im, x0 + (k * 17 + tile * 5) % 36 + 1, y0 + (k * 23 + tile * 3) % 36 + 1,
           x0 + (k * 17 + tile * 5) % 36 + 3, y0 + (k * 23 + tile * 3) % 36 + 3, dim(dots));
  };
  const Colour neutral{225, 222, 205};
  switch (tile) {
    case 29: ground({175, 225, 140}, {140, 195, 110}); return;   // region 1
    case 1: ground({235, 220, 150}, {205, 185, 115}); return;    // region 2
    case 35: ground({195, 205, 240}, {160, 170, 215}); return;   // region 3
    case 42: ground({180, 215, 230}, {145, 185, 205}); return;   // region 3
    case 5: ground({215, 208, 195}, {180, 172, 160}); return;    // a road
    case 6: ground({225, 195, 160}, {195, 160, 125}); return;    // a road
    case 30: ground({240, 205, 170}, {210, 170, 130}); return;   // a path
    case 36: ground(neutral, {200, 195, 180}); return;
    case 27:
    case 28:
    case 33:  // crossings: planks
      Fill(im, x0, y0, x1, y1, dim({205, 170, 120}));
      for (int k = 0; k < 4; ++k) Fill(im, x0, y0 + 10 * k + 8, x1, y0 + 10 * k + 9, dim({150, 110, 70}));
      return;
    case 12:  // a signpost
      ground(neutral, {200, 195, 180});
      Fill(im, x0 + 18, y0 + 12, x0 + 22, y1 - 3, dim({110, 70, 40}));
      Fill(im, x0 + 6, y0 + 5, x1 - 6, y0 + 17, dim({170, 120, 60}));
      Fill(im, x0 + 9, y0 + 9, x1 - 9, y0 + 11, dim({60, 40, 20}));
      return;
    case 52:
    case 53: {  // a chest, closed or open
      ground(neutral, {200, 195, 180});
      Fill(im, x0 + 7, y0 + 14, x1 - 7, y1 - 6, dim({150, 90, 30}));
      if (tile == 52) {
        Fill(im, x0 + 7, y0 + 10, x1 - 7, y0 + 20, dim({180, 110, 40}));
        Fill(im, x0 + 7, y0 + 19, x1 - 7, y0 + 21, dim({240, 200, 60}));
        Fill(im, x0 + 18, y0 + 17, x0 + 22, y0 + 24, dim({240, 200, 60}));
      } else {
        Fill(im, x0 + 9, y0 + 16, x1 - 9, y0 + 24, dim({40, 25, 10}));
        Fill(im, x0 + 7, y0 + 5, x1 - 7, y0 + 10, dim({180, 110, 40}));
      }
      return;
    }
    case 3:
    case 4: {  // woods
      const Colour floor = tile == 3 ? Colour{35, 70, 40} : Colour{30, 58, 45};
      Fill(im, x0, y0, x1, y1, dim(floor));
      Disc(im, x0 + 12, y0 + 13, 9, 9, dim({20, 95, 40}));
      Disc(im, x0 + 28, y0 + 26, 10, 10, dim({25, 105, 45}));
      return;
    }
    case 8:
    case 9: {  // rocks
      const Colour floor = tile == 8 ? Colour{62, 60, 70} : Colour{48, 50, 62};
      Fill(im, x0, y0, x1, y1, dim(floor));
      Disc(im, x0 + 14, y0 + 24, 10, 7, dim({95, 92, 100}));
      Disc(im, x0 + 28, y0 + 12, 7, 5, dim({85, 85, 95}));
      return;
    }
    default:  // unused: blocking, dark, with its number
      Fill(im, x0, y0, x1, y1, dim({45, 45, 50}));
      DrawNumber(im, x0 + 2, y0 + 2, tile, 1, 120, 120, 120);
      return;
  }
}

void TileSheet(RgbImage& im, bool dusk) {
  im.Fill(0, 0, im.width, im.height, 20, 20, 24);
  for (int tile = 1; tile <= kTiles; ++tile)
    TileArt(im, 40 * ((tile - 1) / 6), 40 * ((tile - 1) % 6), tile, dusk);
}

// Side cell n: the walking figure's upper half (even n) or lower half (odd)
// in frame n / 2: facing up, down, left, right, two steps each.
// Half of her walking figure on key green: the head at the foot of its
// cell, the body from the top of the cell below, so the two meet.
void FigureHalf(RgbImage& im, int n, int x0, int y0, int x1, int y1, bool dusk) {
  auto dim = [dusk](Colour c) { return dusk ? Scaled(c, 80) : c; };
  const int frame = n / 2, facing = frame / 2, step = frame % 2;
  const int cx = (x0 + x1) / 2;
  const Colour hair{70, 40, 25}, skin{245, 205, 175}, dress{200, 60, 90};
  if (n % 2 == 0) {
    Disc(im, cx, y1 - 9, 9, 9, dim(hair));
    if (facing != 0) {
      const int off = facing == 2 ? -3 : facing == 3 ? 3 : 0;
      Disc(im, cx + off, y1 - 7, 7, 6, dim(skin));
      if (facing == 1) {
        Fill(im, cx - 4, y1 - 8, cx - 2, y1 - 6, dim(kInk));
        Fill(im, cx + 2, y1 - 8, cx + 4, y1 - 6, dim(kInk));
      } else {
        Fill(im, cx + off * 2 - 1, y1 - 8, cx + off * 2 + 1, y1 - 6, dim(kInk));
      }
    }
    return;
  }
  Fill(im, cx - 8, y0, cx + 8, y0 + 14, dim(dress));
  Fill(im, cx - 10, y0 + 10, cx + 10, y0 + 16, dim(dress));
  const int spread = step ? 5 : 2;
  Fill(im, cx - spread - 2, y0 + 16, cx - spread + 1, y1, dim({90, 60, 40}));
  Fill(im, cx + spread - 1, y0 + 16, cx + spread + 2, y1, dim({90, 60, 40}));
}

// ---- Scenes, panels and figures ----

const Colour kDress[4] = {{70, 110, 200}, {200, 60, 80}, {60, 150, 90}, {150, 80, 180}};

void Daughter(RgbImage& im, int n) {
  const int k = n - 209, stage = k / 12 + 1, expression = k % 12 / 4 + 1, dress = k % 4 + 1;
  const Colour cloth = kDress[dress - 1];
  // The oval of the outline mask, a pale ground; her silhouette in it.
  for (uint32_t y = 0; y < im.height; ++y)
    for (uint32_t x = 0; x < im.width; ++x) {
      double d = 0;
      if (FigureDistanceAt(im.width, im.height, x, y, d)) im.Set(x, y, 238, 232, 220);
    }
  const int cx = 295;
  const int tall = 230 + stage * 16;  // she grows
  const int feet = 440, headR = 34 + stage, top = feet - tall;
  const int headY = top + headR;
  Disc(im, cx, headY - 4, headR + 6, headR + 4, {80, 45, 25});  // hair
  Disc(im, cx, headY + 4, headR, headR, {245, 210, 180});
  Fill(im, cx - 14, headY - 2, cx - 8, headY + 4, kInk);
  Fill(im, cx + 8, headY - 2, cx + 14, headY + 4, kInk);
  const int mouthY = headY + 18;
  if (expression == 1) Fill(im, cx - 9, mouthY, cx + 9, mouthY + 3, {200, 60, 60});
  if (expression == 2) Fill(im, cx - 6, mouthY + 1, cx + 6, mouthY + 3, {140, 70, 60});
  if (expression == 3) Fill(im, cx - 8, mouthY + 3, cx + 8, mouthY + 5, {90, 60, 90});
  // The dress widens to the hem.
  const int bodyTop = headY + headR + 2, hem = feet - 40;
  for (int y = bodyTop; y < hem; ++y) {
    const int half = 30 + (y - bodyTop) * 60 / (hem - bodyTop);
    Fill(im, cx - half, y, cx + half, y + 1, cloth);
  }
  Fill(im, cx - 52, bodyTop + 10, cx - 36, bodyTop + 110, Scaled(cloth, 80));
  Fill(im, cx + 36, bodyTop + 10, cx + 52, bodyTop + 110, Scaled(cloth, 80));
  Fill(im, cx - 25, hem, cx - 10, feet, {245, 210, 180});
  Fill(im, cx + 10, hem, cx + 25, feet, {245, 210, 180});
  // Inside the mask's opaque middle, so that no blend fades it.
  Plate(im, cx - 130, 300, cx + 130, 330,
        "女兒 " + Num(stage) + " 服裝 " + Num(dress) + " 表情 " + Num(expression), 18);
  Corner(im, cx + 30, 398, n, 1);
}

void Landscape(RgbImage& im, int n) {
  static const char* const kNames[6] = {"春", "夏", "初秋", "秋", "初冬", "冬"};
  static const Colour kSky[6] = {{170, 210, 240}, {120, 190, 250}, {190, 200, 220},
                                 {215, 195, 170}, {180, 185, 200}, {210, 220, 235}};
  static const Colour kLand[6] = {{150, 200, 110}, {90, 170, 80}, {170, 170, 90},
                                  {200, 140, 70}, {150, 130, 100}, {235, 240, 245}};
  const int k = n - 203;
  const int w = im.width, h = im.height, horizon = h * 2 / 5;
  Fill(im, 0, 0, w, horizon, kSky[k]);
  Fill(im, 0, horizon, w, h, kLand[k]);
  // The town on the horizon.
  for (int i = 0; i < 9; ++i) {
    const int x = 20 + i * 54, bh = 30 + (i * 37) % 40;
    Fill(im, x, horizon - bh, x + 40, horizon, {170, 150, 140});
    Fill(im, x - 4, horizon - bh - 12, x + 44, horizon - bh, {150, 70, 60});
  }
  const std::string label = std::string(kNames[k]) + " 城鎮";
  const int tw = TextWidth(label, 20);
  Fill(im, w - tw - 16, 2, w - 2, 30, {30, 30, 40});
  DrawText(im, w - tw - 9, 6, label, 20, kWhite);
  Corner(im, w, h, n, 2);
}

// The adventure screen's plate at screen (22, 67): the map's tiles cover
// it from (32, 106) on, so it shows as a tab on the map's top edge, its
// rows 0 to 38; the rest is key green, where the backdrop stays.
void MapPlate(RgbImage& im, int n) {
  constexpr int tab = 39;
  const int w = im.width;
  im.Fill(0, 0, w, im.height, 0, 255, 0);
  Fill(im, 0, 0, w, tab, {70, 45, 30});
  Frame(im, 0, 0, w, tab, 2, {200, 160, 90});
  DrawTextCentred(im, 0, 0, w - 20, tab, SceneLabel(n), 20, kWhite);
  Corner(im, w - 3, tab - 3, n, 1);
}

// The pictures of the main screen's frame and its panels.
bool Panel(RgbImage& im, int n) {
  const int w = im.width, h = im.height;
  switch (n) {
    case 0:
    case 112:
      Fill(im, 0, 0, w, h, n == 0 ? Colour{96, 64, 52} : Colour{110, 78, 60});
      Frame(im, 0, 0, w, h, 3, {160, 120, 80});
      return true;
    case 5:
      Fill(im, 0, 0, w, h, {245, 238, 215});
      Frame(im, 0, 0, w, h, 2, {120, 80, 60});
      DrawText(im, 134, 22, "年", 16, kInk);
      return true;
    case 10:
      Fill(im, 0, 0, w, h, {252, 250, 240});
      Frame(im, 0, 0, w, h, 2, {150, 110, 80});
      return true;
    case 68:
      Fill(im, 0, 0, w, h, {110, 80, 70});
      DrawText(im, 12, 17, "裝備", 16, kWhite);
      return true;
    case 69:
      // The indicators' box: each label left of its number's place.
      Fill(im, 0, 0, w, h, {60, 85, 125});
      DrawText(im, 6, 6, "年齡", 16, kWhite);
      DrawText(im, 6, 27, "名聲", 16, kWhite);
      DrawText(im, 84, 8, "身高", 12, kWhite);
      DrawText(im, 84, 29, "體重", 12, kWhite);
      return true;
    case 71:
      Fill(im, 0, 0, w, h, {90, 60, 50});
      return true;
    case 72:
      // The month's schedule: its label above the command icons.
      Fill(im, 0, 0, w, h, {150, 100, 60});
      Frame(im, 0, 0, w, h, 2, {230, 190, 120});
      DrawTextCentred(im, 0, 0, w, h, "行程", 24, kWhite);
      return true;
    case 75:
      Fill(im, 0, 0, w, h, {40, 110, 160});
      return true;
    default:
      return false;
  }
}

// The naming panel's columns that its fade leaves out.
constexpr int kNamingUnfaded = 2;

// Scene pictures: a ground of their own colour, what they are, and their
// number in the corner.
void Scene(RgbImage& im, int n, const PictureShape& sh) {
  const int w = im.width, h = im.height;
  // The naming pages lie under the keyboard's letters: a plain pale ground.
  const bool naming = n == 73 || n == 74;
  const Colour base = naming ? Colour{238, 230, 215} : Lighter(BaseColour(n));
  if (naming) Fill(im, 0, 0, w, h, base);
  else Stripes(im, 0, 0, w, h, base);
  if (sh.content == PicContent::Figure) {
    const Colour fig = Darker(BaseColour(n));
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        double d = 0;
        if (FigureDistanceAt(w, h, x, y, d)) im.Set(x, y, fig.r, fig.g, fig.b);
      }
  }
  // Backdrops carry other things over their middle: their label goes on
  // top; smaller pictures have it in the middle.
  const std::string label = SceneLabel(n);
  const int height = h >= 300 ? 28 : h >= 150 ? 22 : 16;
  if (n == 27 || n == 28) {
    // The pulsing pair shows only x 100..660, y 200..460: label and number
    // go there.
    Plate(im, 100, 200, 661, 461, label, height);
    Corner(im, 661, 461, n, 2);
    return;
  }
  if (naming) {
    // Small, in the top-left corner: the name's cells lie along the top.
    Plate(im, 0, 0, 100, 30, label, 16);
  } else if (!label.empty() && w >= 500 && sh.content != PicContent::Figure) {
    Plate(im, 0, 8, w, 8 + height + 8, label, height);
  } else if (!label.empty()) {
    Plate(im, 0, 0, w, h, label, height);
  }
  if (sh.content == PicContent::Figure) {
    Corner(im, w / 2 + 20, h - 30, n, 1);
  } else if (naming) {
    // The naming pages fade these panels in over all but their last two
    // columns, where the page's ground stays; the blood-type page draws 74
    // whole. Those columns are that ground, so the edge does not move
    // between the pages, and the number sits left of them, shown whole.
    Fill(im, w - kNamingUnfaded, 0, w, h, {80, 50, 180});
    Corner(im, w - kNamingUnfaded, h, n, 2);
  } else {
    Corner(im, w, h, n, w >= 400 ? 2 : 1);
  }
}

}  // namespace

void DrawGlyph(RgbImage& im, int x, int y, char c, int scale, uint8_t r, uint8_t g, uint8_t b) {
  const uint8_t* rows = kGlyphs[GlyphIndex(c)];
  for (int gy = 0; gy < 5; ++gy)
    for (int gx = 0; gx < 3; ++gx)
      if (rows[gy] & (4 >> gx))
        for (int dy = 0; dy < scale; ++dy)
          for (int dx = 0; dx < scale; ++dx) {
            const int px = x + gx * scale + dx, py = y + gy * scale + dy;
            if (px >= 0 && py >= 0 && px < int(im.width) && py < int(im.height)) im.Set(px, py, r, g, b);
          }
}

void DrawNumber(RgbImage& im, int x, int y, int value, int scale, uint8_t r, uint8_t g, uint8_t b) {
  const std::string_view digits = "0123456789";
  char text[12];
  int len = 0;
  do {
    text[len++] = digits[value % 10];
    value /= 10;
  } while (value > 0 && len < 11);
  for (int i = 0; i < len; ++i) DrawGlyph(im, x + 4 * scale * i, y, text[len - 1 - i], scale, r, g, b);
}

std::vector<uint8_t> FigureMask(uint32_t width, uint32_t height) {
  std::vector<uint8_t> m(size_t{width} * height);
  for (uint32_t y = 0; y < height; ++y)
    for (uint32_t x = 0; x < width; ++x) {
      double d = 0;
      uint8_t v = 0;
      if (FigureDistanceAt(width, height, x, y, d)) {
        v = d < 0.8 ? 255 : static_cast<uint8_t>(1 + (1.0 - d) / 0.2 * 253);
      }
      m[size_t{height - 1 - y} * width + x] = v;
    }
  return m;
}

std::vector<uint8_t> WindowMask(bool keepEventArea) {
  constexpr int w = 500, h = 420, left = 18, top = 91;
  std::vector<uint8_t> m(size_t{w} * h);
  // Screen rectangles (right and bottom outside) that the main screen draws
  // over the window once the landscape is in: a redraw keeps them.
  struct Keep {
    int x0, y0, x1, y1;
  };
  static constexpr Keep kKept[] = {
      {0, 50, 212, 157},    // the calendar panel
      {18, 91, 21, 511},    // the frame's left edge, which starts at x 21
      {515, 121, 516, 145}, // the status card's frame and corner
      {516, 91, 518, 145},
      {516, 214, 517, 238},  // the message window's frame and corners
      {516, 350, 517, 374},
      {517, 214, 518, 374},
  };
  // The face window's frame, outline included, round the event picture;
  // the outline leaves its top-right corner pixel out.
  static constexpr Keep kFace{20, 330, 300, 528};
  auto in = [](const Keep& k, int x, int y) { return x >= k.x0 && x < k.x1 && y >= k.y0 && y < k.y1; };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int sx = left + x, sy = top + y;
      bool keep = false;
      for (const Keep& k : kKept) keep = keep || in(k, sx, sy);
      if (keepEventArea && in(kFace, sx, sy) && !(sx == kFace.x1 - 1 && sy == kFace.y0)) keep = true;
      m[size_t(h - 1 - y) * w + x] = keep ? 1 : 0;
    }
  return m;
}

std::vector<uint8_t> TileMask() {
  std::vector<uint8_t> m(1280);
  // Position p (x * 8 + y) switches in frame (p * 7) mod 19, a scatter over
  // frames 0 to 18; frame 19 holds everything, so every reveal ends whole.
  for (int p = 0; p < 64; ++p) {
    m[64 * ((p * 7) % 19) + p] = 1;
    m[64 * 19 + p] = 1;
  }
  return m;
}

std::string PictureLabel(int n) { return SceneLabel(n); }

RgbImage MakePicture(int n) {
  const PictureShape& sh = ShapeOf(n);
  RgbImage im(sh.width, sh.height);
  const int w = sh.width, h = sh.height;
  const bool keyed = sh.key == PicKey::Back;
  if (sh.content == PicContent::SideCells) {
    static constexpr int kBands[5] = {0, 27, 55, 82, 110};
    int cell = 0;
    for (int col = 0; col < 4; ++col)
      for (int band = 0; band < 4; ++band, ++cell) {
        const int x0 = 40 * col, y0 = kBands[band], x1 = x0 + 40, y1 = kBands[band + 1];
        im.Fill(x0, y0, x1, y1, 0, 255, 0);
        FigureHalf(im, cell, x0 + 5, y0, x1 - 5, y1, n == 202);
      }
    return im;
  }
  if (n == 199 || n == 200) {
    TileSheet(im, n == 200);
    return im;
  }
  if (sh.cellW) {
    int index = 0;
    for (int y = 0; y + sh.cellH <= h; y += sh.cellH)
      for (int x = 0; x + sh.cellW <= w; x += sh.cellW, ++index) {
        const int x1 = x + sh.cellW, y1 = y + sh.cellH;
        if (IsGlyphSheet(n)) {
          GlyphCell(im, n, x, y, sh.cellW, sh.cellH, "1234567890/+."[index < 13 ? index : 12]);
        } else if (keyed) {
          // Key green round an opaque middle.
          im.Fill(x, y, x1, y1, 0, 255, 0);
          CellArt(im, n, index, x + sh.cellW / 8, y + sh.cellH / 8, x1 - sh.cellW / 8, y1 - sh.cellH / 8);
        } else if (n >= 76 && n <= 105) {
          // An ending picture's three areas: (0, 0), (0, 225), (400, 225).
          static const char* const kArea[4] = {"一", "", "二", "三"};
          Stripes(im, x, y, x1, y1, Lighter(BaseColour(n + index)));
          if (*kArea[index % 4]) {
            Plate(im, x, y, x1, y1, "結局 " + Num(n - 75) + " 之" + kArea[index % 4], 28);
          }
          Corner(im, x1, y1, n, 2);
        } else {
          CellArt(im, n, index, x, y, x1, y1);
        }
      }
    // Columns left over at the right (widths rounded up to 4) stay key green.
    if (w % sh.cellW) im.Fill(w - w % sh.cellW, 0, w, h, 0, 255, 0);
    return im;
  }
  if (n == 130) {
    MapPlate(im, n);
    return im;
  }
  if (n >= 123 && n <= 129 && n % 2) {
    PrizePanel(im, n);
    return im;
  }
  if (keyed) {
    im.Fill(0, 0, w, h, 0, 255, 0);
    CellArt(im, n, 0, w / 8, h / 8, w - w / 8, h - h / 8);
    return im;
  }
  if (n >= 203 && n <= 208) {
    Landscape(im, n);
  } else if (n >= 209 && n <= 304) {
    Stripes(im, 0, 0, w, h, {200, 200, 200});
    Daughter(im, n);
  } else if (Panel(im, n)) {
    Corner(im, w, h, n, w >= 400 ? 2 : 1);
  } else {
    Scene(im, n, sh);
  }
  if (sh.key == PicKey::Window) im.Fill(sh.keyX0, sh.keyY0, sh.keyX1, sh.keyY1, 0, 255, 0);
  return im;
}

}  // namespace sampledata
