// Placeholders for the frame's paint and input handlers until they are built.
#include "app/main_frame.h"

void CMainFrame::OnPaint(const plat::Rect&) {}
void CMainFrame::OnMouseMove(int32_t, int32_t) {}
void CMainFrame::OnLButtonDown(int32_t, int32_t) {}
void CMainFrame::OnLButtonUp(int32_t, int32_t) {}
void CMainFrame::OnRButtonDown(int32_t, int32_t) {}
void CMainFrame::OnRButtonUp(int32_t, int32_t) {}
void CMainFrame::OnKeyDown(uint32_t) {}
void CMainFrame::OnKeyUp(uint32_t) {}
void CMainFrame::OnSysKeyDown(uint32_t) {}
void CMainFrame::OnSysKeyUp(uint32_t) {}
void CMainFrame::OnChar(uint32_t) {}
void CMainFrame::OnKillFocus() {}
bool CMainFrame::OnSetCursor() { return true; }
