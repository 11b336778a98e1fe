#include "app/shell.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "app/app_globals.h"
#include "app/display_mode.h"
#include "app/frame.h"
#include "app/main_frame.h"
#include "app/scene_hooks.h"
#include "app/work_setup.h"
#include "base/data_files.h"
#include "base/pump.h"
#include "base/report.h"
#include "base/surfaces.h"
#include "base/timer.h"
#include "base/work_memory.h"
#include "gfx/archive.h"
#include "platform/big5.h"
#include "platform/files.h"
#include "platform/host.h"
#include "platform/signals.h"
#include "sound/sound.h"
#include "ui/calendar_panel.h"
#include "ui/stat_list.h"

CMainFrame* g_mainFrame = nullptr;

namespace {

const char kOptionsFile[] = "./Save/OPT.QZT";

void DispatchToFrame(const plat::Event& e) {
  if (g_mainFrame) g_mainFrame->Dispatch(e);
}

void EndFrameOnSignal() {
  if (g_mainFrame) g_mainFrame->EndGame();
}

char FoldAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool HoldsDataFolder(const std::string& dir) {
  struct stat st{};
  return ::stat(plat::ResolvePath(dir + "data").c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The files the game writes into Save/: LOMByx.QZT and OPT.QZT.
bool IsSaveFolderFile(std::string_view name) {
  std::string folded;
  for (char c : name) folded += FoldAscii(c);
  if (folded == "opt.qzt") return true;
  return folded.size() == 10 && folded.compare(0, 4, "lomb") == 0 && folded.compare(6, 4, ".qzt") == 0 &&
         folded[4] >= '0' && folded[4] <= '9' && folded[5] >= '0' && folded[5] <= '9';
}

// The game cannot run without its pictures: a bad archive is told once
// here, not by every drawing that needs it.
bool PictureArchiveUsable() {
  std::string reason;
  switch (CheckPictureArchive(kPictureArchive, reason)) {
    case ArchiveCheck::Ok:
      return true;
    case ArchiveCheck::Missing:
      ReportMissingFile("qv1.dat");
      break;
    case ArchiveCheck::Unreadable:
    case ArchiveCheck::Invalid:
      ReportError("%s", B5("qv1.dat 的資料不正確，無法開始遊戲。"));
      break;
  }
  ReportReadFailure(kPictureArchive, reason.c_str());
  return false;
}

}  // namespace

std::string ProgramFolder(std::string_view exeDir) {
  std::string dir(exeDir);
  if (dir.empty() || dir.back() != '/') dir += '/';
  size_t start = 0;
  while (start < dir.size()) {
    size_t end = dir.find('/', start);
    if (end == std::string::npos) break;
    std::string_view comp(dir.data() + start, end - start);
    if (comp.size() == 7) {
      std::string folded;
      for (char c : comp) folded += FoldAscii(c);
      // Only the build layout that keeps the data above the release folder
      // is cut; any other "release" is just a folder the game lies in.
      if (folded == "release" && HoldsDataFolder(dir.substr(0, start))) return dir.substr(0, start);
    }
    start = end + 1;
  }
  return dir;
}

bool CheckStartDrive() {
  char cwd[4096];
  if (!::getcwd(cwd, sizeof cwd)) return true;
  return !plat::IsOnOpticalMount(cwd);
}

uint8_t ReadOptionsByte() {
  // The first byte alone: whatever follows it is never read.
  uint8_t byte = 0;
  size_t size = 0;
  if (plat::ReadFileStart(kOptionsFile, &byte, 1, size) != plat::ReadResult::Ok || size != 1) return 0;
  return byte;
}

bool LoadGameCursor() {
  bool program = g_cursorOption == 0;
  if (!plat::GetHost().SetCursor(program ? plat::CursorKind::Program : plat::CursorKind::Arrow)) {
    g_cursor = kNoCursor;
    return false;
  }
  g_cursor = program ? kProgramCursor : kArrowCursor;
  return true;
}

void ShowAboutBox() { plat::GetHost().ShowAboutBox(); }

void ToggleScreenMode() { SetScreenMode(g_mainFrame, IsFullScreen() == 1 ? 1 : 0); }

void ToggleCursorOption() {
  g_cursorOption = g_cursorOption == 0 ? 1 : 0;
  LoadGameCursor();
  // The choice should outlast the run even before the first save made the
  // folder; a failed write shows no box, only a line on stderr.
  if (!plat::MakeDirectory("./Save"))
    ReportWriteFailure(kOptionsFile);
  else
    WriteWholeFile(kOptionsFile, &g_cursorOption, 1);
}

std::string MenuItemText(uint32_t command) {
  switch (command) {
    case plat::kCmdScreenMode:
      return IsFullScreen() ? B5("視窗模式(&W)") : B5("全螢幕模式(&F)");
    case plat::kCmdCursor:
      return g_cursorOption == 0 ? B5("預設值 開啟(&C)") : B5("預設值 關閉(&C)");
    default:
      return {};
  }
}

void OnCommand(uint32_t command) {
  switch (command) {
    case plat::kCmdAppAbout: ShowAboutBox(); break;
    case plat::kCmdScreenMode: ToggleScreenMode(); break;
    case plat::kCmdCursor: ToggleCursorOption(); break;
    case plat::kCmdAppExit:
      if (g_mainFrame) g_mainFrame->OnClose();
      break;
    default: break;
  }
}

bool CGameApp::InitInstance() {
  // Before anything is written: a save past the file-size limit fails and
  // says so, the game goes on.
  plat::IgnoreFileSizeSignal();
  plat::Host& host = plat::GetHost();
  int bits = host.DisplayBitsPerPixel();
  if (!CheckStartDrive()) {
    std::fprintf(stderr, "qv1: %s: the game does not start from a CD-ROM\n", plat::FullPath(".").c_str());
    return false;
  }
  if (bits < 15) {
    AfxMessageBox(B5("目前的螢幕顯示無法對應高彩(High Color)模式。\n請立即變更您的螢幕畫面顯示模式。"));
    std::fprintf(stderr, "qv1: the display has %d bits per pixel; 15 or more are needed\n", bits);
    return false;
  }
  if (!PictureArchiveUsable()) return false;
  g_mainFrame = new CMainFrame();
  InstallCalendarPanel();
  InstallStatList();
  InstallSceneHooks();
  g_menuBarHeight = host.MenuBarHeight();
  host.ShowWindow();
  host.SetMenuTextProvider(MenuItemText);
  SetEventHandler(DispatchToFrame);
  SetSignalQuitHandler(EndFrameOnSignal);
  g_noSound = 0;
  if (!InitSound()) {
    ReportError("%s", B5("目前的電腦環境無法使用聲音裝置。"));
    g_noSound = 1;
    SetVoiceOn(0);
  }
  return true;
}

int CGameApp::Run() {
  Start();
  while (Pass()) {
  }
  return End();
}

void CGameApp::Start() {
  // What a save cut short by a kill left behind.
  plat::RemoveWriteTemporaries(g_baseDir + "Save", IsSaveFolderFile);
  g_cursorOption = ReadOptionsByte();
  LoadGameCursor();
  AllocWork();
}

bool CGameApp::Pass() {
  if (g_quitReceived) return false;
  if (!PumpEvents(!TakeFrameMoved())) return false;
  RunFrame(g_mainFrame);
  return true;
}

int CGameApp::End() {
  // Nothing draws any more: no pumped wait is still on the stack.
  if (g_screen) {
    g_screen->Release();
    delete g_screen;
    g_screen = nullptr;
  }
  FreeAll();
  if (IsFullScreen() == 1) SetScreenMode(g_mainFrame, 2);
  ShutdownSound();
  delete g_mainFrame;
  g_mainFrame = nullptr;
  // The conventional status of a process ended by the signal.
  if (int sig = plat::QuitSignal()) return 128 + sig;
  return g_exitStatus;
}
