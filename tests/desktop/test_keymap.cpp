/*
 * Checks that Qt key codes translate to Windows virtual key codes.
 */
#include <gtest/gtest.h>

#include <Qt>

#include "platform/desktop.h"

namespace {

// The keypad flag separates keys that share a Qt code: 4 gives 100 on the keypad and 52, its ASCII
// code, in the main row, and plus gives 107 or 187. The media key, which has no mapping, gives 0.
TEST(KeyMap, KeysTheGameReads) {
  struct Case {
    int qt;
    bool keypad;
    uint32_t vk;
  } cases[] = {
      {Qt::Key_Return, false, 13}, {Qt::Key_Enter, true, 13},  {Qt::Key_Control, false, 17},
      {Qt::Key_Escape, false, 27}, {Qt::Key_Home, false, 36},  {Qt::Key_Left, false, 37},
      {Qt::Key_Up, false, 38},     {Qt::Key_Right, false, 39}, {Qt::Key_Down, false, 40},
      {Qt::Key_V, false, 86},      {Qt::Key_2, true, 98},      {Qt::Key_4, true, 100},
      {Qt::Key_6, true, 102},      {Qt::Key_8, true, 104},     {Qt::Key_Plus, true, 107},
      {Qt::Key_F10, false, 121},   {Qt::Key_Plus, false, 187}, {Qt::Key_Equal, false, 187},
      {Qt::Key_Left, true, 37},    // keypad arrows without Num Lock
      {Qt::Key_4, false, 52},      {Qt::Key_A, false, 65},     {Qt::Key_F1, false, 112},
      {Qt::Key_Space, false, 32},  {Qt::Key_Alt, false, 18},   {Qt::Key_Backspace, false, 8},
      {Qt::Key_MediaPlay, false, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(plat::VirtualKeyFromQt(c.qt, c.keypad), c.vk) << std::hex << c.qt;
}

}  // namespace
