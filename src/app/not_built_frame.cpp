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

#include "app/callees.h"
void LoadBuf(uint32_t, uint32_t) {}

#include "app/input.h"
int32_t g_mouseX = 0, g_mouseY = 0;
uint16_t g_leftButton = 0, g_rightButton = 0;
int32_t g_clickX = 0, g_clickY = 0;
uint32_t g_lastKey = 0;
uint32_t g_lastChar = 0;
uint8_t g_ctrlDown = 0, g_vDown = 0;
uint32_t g_dirKeys = 0;
