// The window side of the machine: events, boxes, the frame menu, the cursor,
// full screen and the presented picture. One Host is installed at a time;
// the desktop backend runs on Qt, the headless one serves tests.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

struct Rect {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
  bool Empty() const { return right <= left || bottom <= top; }
};

enum class EventType : uint8_t {
  MouseMove,
  LButtonDown,  // a double click arrives as a press
  LButtonUp,
  RButtonDown,
  RButtonUp,
  KeyDown,      // key: the virtual-key code the game reads
  KeyUp,
  SysKeyDown,   // F10 and Alt combinations; never open the menu bar
  SysKeyUp,
  Char,         // key: the character
  FocusLost,    // buttons and keys that were held are to be cleared
  Close,        // the close box or the exit item: the frame asks first
  Command,      // key: a frame menu command id
  Paint,        // rect: the update rectangle collected by Invalidate
  Quit,         // the window is gone: the main loop ends
};

struct Event {
  EventType type = EventType::Quit;
  int32_t x = 0, y = 0;  // client coordinates for mouse events
  uint32_t key = 0;
  Rect rect;
};

// Frame menu commands (menu 128).
enum : uint32_t {
  kCmdAppExit = 0xE141,
  kCmdAppAbout = 0xE140,
  kCmdScreenMode = 0x8003,
  kCmdCursor = 0x8034,
};

enum class BoxKind : uint8_t { Ok, YesNo, ExclamationOk };
enum class BoxAnswer : uint8_t { Ok, Yes, No };
enum class TextEncoding : uint8_t { Big5, Utf8 };
enum class CursorKind : uint8_t { Program, Arrow };

// A modal dialog over the frame: a caption, a label, a one-line text field
// that holds the input focus (the system's input method types into it), OK
// and Cancel. All texts Big5. The field's text is taken on OK only when
// every character has a Big5 form; otherwise the refusal is shown and the
// dialog stays open.
struct TextDialog {
  std::string caption, label, text, okText, cancelText, refusal;
};

// Asked by the backend when a pop-up of the frame menu opens: the text that
// a changing item shows now (Big5 bytes), or empty to keep the resource text.
using MenuTextProvider = std::string (*)(uint32_t command);

// The program's resources as the window needs them (texts in Big5).
struct MenuItemRes {
  std::string text;
  uint32_t command;
};
struct MenuPopupRes {
  std::string title;
  std::vector<MenuItemRes> items;
};
struct ImageRes {
  int width = 0, height = 0;
  int hotX = 0, hotY = 0;
  std::vector<uint32_t> argb;  // rows top to bottom
};
struct WindowResources {
  std::string title;
  std::vector<MenuPopupRes> menu;
  std::string aboutCaption, aboutLine, okText;
  ImageRes cursor, icon;
};

// What both backends share: a rectangle clamped to the 800 x 600 screen,
// the collected paint area (the union of every invalidated piece), and the
// order events leave the queue in (input first, then one paint).
Rect ClampToScreen(const Rect& r);
void AddToPaintArea(Rect& area, const Rect& r);
bool TakeInputOrPaint(std::deque<Event>& events, Rect& paintArea, Event& out);

class Host {
 public:
  virtual ~Host() = default;

  // Takes the next waiting event. When none waits and mayWait, the desktop
  // backend blocks until an event arrives, WakeEventWait() is called (the
  // clock's tick does), or the limit of SetWaitLimit, whichever is first;
  // then it answers false.
  virtual bool PeekEvent(Event& out, bool mayWait) = 0;
  // The latest clock time (GetClock().NowMs()) the next waiting PeekEvent
  // may block until; unlimited: only an event or a wake-up ends it.
  virtual void SetWaitLimit(bool limited, uint32_t untilMs) = 0;
  // Adds to the area the next Paint event covers (no erase).
  virtual void Invalidate(const Rect& r) = 0;
  // Shows a rectangle of an 800 x 600 bottom-up BGR surface (2400-byte rows).
  virtual void Present(const uint8_t* surface, const Rect& r) = 0;
  // Posts Quit: the next PeekEvent returns it.
  virtual void PostQuit() = 0;

  virtual BoxAnswer MessageBox(std::string_view text, TextEncoding enc,
                               BoxKind kind) = 0;
  virtual void ShowAboutBox() = 0;
  // The entered text in Big5, or nothing when the dialog was cancelled.
  virtual std::optional<std::string> AskText(const TextDialog& dialog) = 0;
  virtual void ShowWindow() = 0;
  virtual void HideWindow() = 0;

  // False when the cursor cannot be loaded.
  virtual bool SetCursor(CursorKind kind) = 0;

  // Full screen: the 800 x 600 picture scaled to the screen with its aspect
  // kept, on black; mouse positions come back in client coordinates. False
  // when the switch is refused.
  virtual bool SetFullScreen(bool on) = 0;
  // The menu bar attached or detached (the full-screen auto-hide).
  virtual void SetMenuBarShown(bool shown) = 0;
  virtual int MenuBarHeight() const = 0;
  // Bits per pixel of the display (the palette check refuses below 15).
  virtual int DisplayBitsPerPixel() const = 0;

  virtual void SetMenuTextProvider(MenuTextProvider p) = 0;
};

Host& GetHost();
void SetHost(Host* host);  // not owned
bool HasHost();

// Ends a blocking PeekEvent wait early; callable from any thread. The
// backend that blocks installs the waker (null removes it).
void WakeEventWait();
void SetEventWaker(void (*waker)());

}  // namespace plat
