/*
 * Turns events into handler calls and carries the frame from its start to its end. Making the
 * frame sets the program folder that file paths build on; Dispatch then picks the handler by event
 * type. A close asks the player and goes on to EndGame only on Yes. EndGame stops the music and
 * the frame timer and posts the quit, but frees no surface.
 */
#include "app/main_frame.h"

#include "app/app_globals.h"
#include "app/shell.h"
#include "base/report.h"
#include "base/timer.h"
#include "platform/big5.h"
#include "platform/files.h"
#include "sound/sound.h"

CMainFrame::CMainFrame() {
  // ProgramFolder gives a path that ends in a slash, so names can be added directly: /g/Release
  // becomes /g/ when /g/data is a folder, else /g/Release/.
  g_baseDir = ProgramFolder(plat::ExecutableDir());
  g_captureFlag = 0;
}

CMainFrame::~CMainFrame() {
  g_baseDir.clear();
  g_cursor = kNoCursor;
}

void CMainFrame::OnClose() {
  if (AfxMessageBox(B5("要結束遊戲嗎？"), plat::BoxKind::YesNo) != plat::BoxAnswer::Yes) return;
  EndGame();
}

void CMainFrame::EndGame() {
  StopMusic(1);
  StopMusic(2);
  plat::Host& host = plat::GetHost();
  host.HideWindow();
  g_quitting = 1;
  StopFrameTimer();
  // The surfaces go after the main loop has ended (a pumped wait may still
  // be on the stack here); the window's end posts the quit.
  host.PostQuit();
}

void CMainFrame::Dispatch(const plat::Event& e) {
  using plat::EventType;
  switch (e.type) {
    case EventType::MouseMove:
      OnSetCursor();  // as the cursor message before each move
      OnMouseMove(e.x, e.y);
      break;
    case EventType::LButtonDown: OnLButtonDown(e.x, e.y); break;
    case EventType::LButtonUp: OnLButtonUp(e.x, e.y); break;
    case EventType::RButtonDown: OnRButtonDown(e.x, e.y); break;
    case EventType::RButtonUp: OnRButtonUp(e.x, e.y); break;
    case EventType::KeyDown: OnKeyDown(e.key); break;
    case EventType::KeyUp: OnKeyUp(e.key); break;
    case EventType::SysKeyDown: OnSysKeyDown(e.key); break;
    case EventType::SysKeyUp: OnSysKeyUp(e.key); break;
    case EventType::Char: OnChar(e.key); break;
    case EventType::FocusLost: OnKillFocus(); break;
    case EventType::Close: OnClose(); break;
    case EventType::Command: OnCommand(e.key); break;
    case EventType::Paint: OnPaint(e.rect); break;
    case EventType::Quit: break;
  }
}
