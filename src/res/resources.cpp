/*
 * Builds the window's title, menu, About texts, cursor and icon in code and hands them out as one
 * object. Make fills a WindowResources from literals and from two 32 by 32 ARGB pictures computed
 * pixel by pixel. GameWindowResources keeps the result in a function-local static, so the first
 * call builds it and later calls return the same reference.
 */
#include "res/resources.h"

#include "platform/big5.h"

namespace {

// Cursor 128: a small gauntlet-like arrow of our own, hot spot at its tip.
plat::ImageRes MakeCursor() {
  static const char* const kRows[] = {
      "X...............", "XX..............", "XOX.............", "XOOX............",
      "XOOOX...........", "XOOOOX..........", "XOOOOOX.........", "XOOOOOOX........",
      "XOOOOOOOX.......", "XOOOOOOOOX......", "XOOOOOXXXXX.....", "XOOXOOX.........",
      "XOX.XOOX........", "XX..XOOX........", "X....XOOX.......", ".....XXXX.......",
  };
  plat::ImageRes img;
  img.width = img.height = 32;
  img.argb.assign(32 * 32, 0);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      char c = kRows[y][x];
      // A dot becomes 0, alpha included, so the ground stays transparent. Cell (3, 1) of the rows
      // fills columns 6 and 7 of picture rows 2 and 3.
      uint32_t px = c == 'X' ? 0xFF301010u : c == 'O' ? 0xFFF0C8A0u : 0u;
      // Drawn at twice the size so that it reads on an 800 x 600 picture.
      for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) img.argb[static_cast<size_t>((2 * y + dy) * 32 + 2 * x + dx)] = px;
    }
  return img;
}

// Icon 128: a rose-coloured disc on a dark ground.
plat::ImageRes MakeIcon() {
  plat::ImageRes img;
  img.width = img.height = 32;
  img.argb.resize(32 * 32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      int dx = x - 16, dy = y - 16;
      bool in = dx * dx + dy * dy < 14 * 14;
      // Squared distances 122 to 195 from (16, 16) make the ring; 121 is still disc and 196
      // already ground.
      bool ring = in && dx * dx + dy * dy > 11 * 11;
      img.argb[static_cast<size_t>(y * 32 + x)] = ring ? 0xFFF0E0A0u : in ? 0xFFC06070u : 0xFF302028u;
    }
  return img;
}

plat::WindowResources Make() {
  plat::WindowResources r;
  r.title = B5("女兒養成記");
  r.menu = {
      {B5("遊戲(&G)"), {{B5("結束遊戲(&X)"), plat::kCmdAppExit}}},
      {B5("畫面(&D)"), {{B5("全螢幕顯示(&F)"), plat::kCmdScreenMode}}},
      {B5("游標(&M)"), {{B5("預設值(&C)"), plat::kCmdCursor}}},
      {B5("說明(&H)"), {{B5("關於女兒養成記(&A)..."), plat::kCmdAppAbout}}},
  };
  r.aboutCaption = B5("版本情報");
  r.aboutLine = B5("女兒養成記 Linux 版 0.1");
  r.okText = B5("確定");
  r.cursor = MakeCursor();
  r.icon = MakeIcon();
  return r;
}

}  // namespace

const plat::WindowResources& GameWindowResources() {
  static const plat::WindowResources r = Make();
  return r;
}
