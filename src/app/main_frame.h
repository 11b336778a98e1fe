// The frame window of the game: the handlers of its events.
#pragma once

#include <cstdint>

#include "platform/host.h"

class CMainFrame {
 public:
  CMainFrame();   // sets g_baseDir (the program folder)
  ~CMainFrame();

  void OnClose();
  // The end after a confirmed close, without the question (also for
  // SIGINT and SIGTERM).
  void EndGame();
  // Paint: draws the paint-time texts into the shown surface and presents
  // the update rectangle.
  void OnPaint(const plat::Rect& update);

  // Input (client coordinates, virtual-key codes).
  void OnMouseMove(int32_t x, int32_t y);
  void OnLButtonDown(int32_t x, int32_t y);
  void OnLButtonUp(int32_t x, int32_t y);
  void OnRButtonDown(int32_t x, int32_t y);
  void OnRButtonUp(int32_t x, int32_t y);
  void OnKeyDown(uint32_t vk);
  void OnKeyUp(uint32_t vk);
  void OnSysKeyDown(uint32_t vk);
  void OnSysKeyUp(uint32_t vk);
  void OnChar(uint32_t ch);
  void OnKillFocus();
  // Sets the cursor for the client area; false when it cannot be loaded.
  bool OnSetCursor();

  // Dispatches one event to the handlers above.
  void Dispatch(const plat::Event& e);
};

extern CMainFrame* g_mainFrame;
