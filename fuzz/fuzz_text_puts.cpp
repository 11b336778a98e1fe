// The interface's text puts and paint with texts and places from outside
// data: any bytes, any position, never a write past a buffer or a surface.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/main_frame.h"
#include "base/surfaces.h"
#include "fuzz_support.h"
#include "text/boxed_fields.h"
#include "text/text_groups.h"
#include "text/text_puts.h"
#include "text/text_slots.h"

namespace {

void Setup() {
  FuzzInstallHeadless();
  g_screen = new CScreenSurfaces();
  NewGameTexts(6);
  NarrationTexts(5);
  MenuItemTexts(20);
  StatusCardTexts(6);
  StatValueTexts(16);
  MainWindowTexts(7);
  ScheduleTexts(32);
  BracketNameTexts(24);
  PlateTexts(10);
  TableTextsA(70);
  MoneyText(1);
  StaffRollTexts(70);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool ready = (Setup(), true);
  (void)ready;
  static CMainFrame frame;
  if (size < 5) return 0;
  const uint8_t op = data[0] % 14;
  const int32_t column = static_cast<int8_t>(data[1]) + (data[2] & 0x40 ? 64 : 0);
  const int32_t row = static_cast<int16_t>(data[2] | data[3] << 8) % 700;
  const std::string text(reinterpret_cast<const char*>(data + 4), size - 4);
  const char* t = text.c_str();
  switch (op) {
    case 0: TextMainWindow(column, row, t); break;
    case 1: TextSchedule(column, row, t); break;
    case 2: PutNameKeyLabel(column, row, t); break;
    case 3: PutNewGameLine(column, row, t); break;
    case 4: PutItemCellText(column, row, t); break;
    case 5: PutNarrationLine(column, row, t); break;
    case 6: PutBracketName(column, row, data[1] & 1, t); break;
    case 7: PutTableCellA(column, row, t); break;
    case 8: PutMoneyText(column, row, t); break;
    case 9: TextStaffRoll(column, row, t); break;
    case 10: PutNameEntryMessage(column, row, "%s", t); break;
    case 11: PutMenuItemText(column, row, data[1] % 24, t); break;
    case 12: PutStatValue(column, row, t); break;
    default: {
      // Slots moved anywhere, then a paint of every group.
      PutSlot(0x40001 + data[1] % 7, 255, 255, 255, 0, 0, 0, data[3] % 40, column * 13, row);
      *g_screen->overlayFlags = 0xFFFFFFFF;
      frame.OnPaint({0, 0, 800, 600});
      break;
    }
  }
  return 0;
}

// fontconfig keeps a block from parsing its configuration for the whole run.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
