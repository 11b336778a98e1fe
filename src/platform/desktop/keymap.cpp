// Qt keys to the virtual-key codes the game reads. The one table of them.
#include <Qt>

#include "platform/desktop.h"

namespace plat {
namespace {

// One table row: a Qt key and the code returned for it.
struct KeyPair {
  int qt;
  uint32_t vk;
};

// Qt names a key by the character it gives, so the plain and shifted characters of one key share a
// code: Key_Semicolon and Key_Colon both give 186. Digits, letters and function keys are computed
// in VirtualKeyFromQt instead.
constexpr KeyPair kKeys[] = {
    {Qt::Key_Backspace, 8},   {Qt::Key_Tab, 9},        {Qt::Key_Backtab, 9},
    {Qt::Key_Return, 13},     {Qt::Key_Enter, 13},     {Qt::Key_Shift, 16},
    {Qt::Key_Control, 17},    {Qt::Key_Alt, 18},       {Qt::Key_AltGr, 18},
    {Qt::Key_Pause, 19},      {Qt::Key_CapsLock, 20},  {Qt::Key_Escape, 27},
    {Qt::Key_Space, 32},      {Qt::Key_PageUp, 33},    {Qt::Key_PageDown, 34},
    {Qt::Key_End, 35},        {Qt::Key_Home, 36},      {Qt::Key_Left, 37},
    {Qt::Key_Up, 38},         {Qt::Key_Right, 39},     {Qt::Key_Down, 40},
    {Qt::Key_Insert, 45},     {Qt::Key_Delete, 46},    {Qt::Key_Semicolon, 186},
    {Qt::Key_Colon, 186},     {Qt::Key_Equal, 187},    {Qt::Key_Plus, 187},
    {Qt::Key_Comma, 188},     {Qt::Key_Less, 188},     {Qt::Key_Minus, 189},
    {Qt::Key_Underscore, 189}, {Qt::Key_Period, 190},  {Qt::Key_Greater, 190},
    {Qt::Key_Slash, 191},     {Qt::Key_Question, 191}, {Qt::Key_QuoteLeft, 192},
    {Qt::Key_AsciiTilde, 192}, {Qt::Key_BracketLeft, 219}, {Qt::Key_BraceLeft, 219},
    {Qt::Key_Backslash, 220}, {Qt::Key_Bar, 220},      {Qt::Key_BracketRight, 221},
    {Qt::Key_BraceRight, 221}, {Qt::Key_Apostrophe, 222}, {Qt::Key_QuoteDbl, 222},
};

// On the keypad (with or without Num Lock, as Qt reports it).
constexpr KeyPair kKeypad[] = {
    {Qt::Key_Asterisk, 106}, {Qt::Key_Plus, 107}, {Qt::Key_Minus, 109},
    {Qt::Key_Period, 110},   {Qt::Key_Slash, 111}, {Qt::Key_Enter, 13},
    {Qt::Key_Left, 37},      {Qt::Key_Up, 38},     {Qt::Key_Right, 39},
    {Qt::Key_Down, 40},      {Qt::Key_Home, 36},   {Qt::Key_End, 35},
    {Qt::Key_PageUp, 33},    {Qt::Key_PageDown, 34}, {Qt::Key_Insert, 45},
    {Qt::Key_Delete, 46},
};

}  // namespace

// Tries the keypad rules first, since the same Qt key can have another code there: Key_Plus is 107
// on the keypad and 187 elsewhere. A keypad key without a rule of its own falls through to the
// general ones.
uint32_t VirtualKeyFromQt(int qtKey, bool keypad) {
  if (keypad) {
    // Keypad digits run from 96, so Key_5 gives 101; the same key off the keypad gives 53.
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return 96 + static_cast<uint32_t>(qtKey - Qt::Key_0);
    for (const auto& k : kKeypad)
      if (k.qt == qtKey) return k.vk;
  }
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return 48 + static_cast<uint32_t>(qtKey - Qt::Key_0);
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return 65 + static_cast<uint32_t>(qtKey - Qt::Key_A);
  // Relies on Qt numbering these keys consecutively: Key_F12 gives 112 + 11 = 123.
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return 112 + static_cast<uint32_t>(qtKey - Qt::Key_F1);
  for (const auto& k : kKeys)
    if (k.qt == qtKey) return k.vk;
  // Zero means no code is known for the key; no table row uses it.
  return 0;
}

}  // namespace plat
