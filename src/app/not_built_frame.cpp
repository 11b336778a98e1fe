// Placeholders for the frame's paint and input handlers until they are built.
#include "app/main_frame.h"

void CMainFrame::OnPaint(const plat::Rect&) {}

