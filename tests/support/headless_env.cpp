#include "support/headless_env.h"

#include "platform/audio.h"

#ifdef QV_TEST_LINKS_BASE
#include "base/reset.h"
#include "base/surfaces.h"
#endif
#ifdef QV_TEST_LINKS_TEXT
#include "text/reset.h"
#endif
#ifdef QV_TEST_LINKS_SIM
#include "sim/reset.h"
#endif
#ifdef QV_TEST_LINKS_GFX
#include "gfx/reset.h"
#endif
#ifdef QV_TEST_LINKS_SOUND
#include "sound/reset.h"
#endif
#ifdef QV_TEST_LINKS_UI
#include "ui/reset.h"
#endif
#ifdef QV_TEST_LINKS_SCENES
#include "scenes/reset.h"
#endif
#ifdef QV_TEST_LINKS_APP
#include "app/reset.h"
#endif

#include <filesystem>
#include <memory>

#include <unistd.h>

namespace qvtest {
namespace {
std::unique_ptr<plat::HeadlessHost> g_host;
std::unique_ptr<plat::VirtualClock> g_clock;

// Tests never reach a real audio device; sound tests install their own.
plat::NullAudioDevice& SilentDevice() {
  static plat::NullAudioDevice device;
  device.keep = false;
  return device;
}
}  // namespace

plat::HeadlessHost& Host() { return *g_host; }
plat::VirtualClock& Clock() { return *g_clock; }

void ResetHeadless() {
  g_host = std::make_unique<plat::HeadlessHost>();
  g_clock = std::make_unique<plat::VirtualClock>();
  plat::SetHost(g_host.get());
  plat::SetClock(g_clock.get());
  // Each test starts from the run state of a fresh program, in every layer
  // this binary links.
#ifdef QV_TEST_LINKS_BASE
  ResetBaseState();
#endif
#ifdef QV_TEST_LINKS_TEXT
  ResetTextState();
#endif
#ifdef QV_TEST_LINKS_SIM
  ResetSimState();
#endif
#ifdef QV_TEST_LINKS_GFX
  ResetGfxState();
#endif
#ifdef QV_TEST_LINKS_SOUND
  ResetSoundState();
#endif
#ifdef QV_TEST_LINKS_UI
  ResetUiState();
#endif
#ifdef QV_TEST_LINKS_SCENES
  ResetScenesState();
#endif
#ifdef QV_TEST_LINKS_APP
  ResetAppState();
#endif
}

#ifdef QV_TEST_LINKS_BASE
void NewScreenSurfaces() {
  if (g_screen) {
    g_screen->Release();
    delete g_screen;
  }
  g_screen = new CScreenSurfaces();
}
#endif

std::string MakeTempDir(const std::string& name) {
  namespace fs = std::filesystem;
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string leaf = name;
  if (info) leaf = std::string(info->test_suite_name()) + "." + info->name() + "." + name;
  for (char& c : leaf)
    if (c == '/') c = '_';
  fs::path p = fs::temp_directory_path() / ("qvtest-" + std::to_string(::getpid())) / leaf;
  fs::remove_all(p);
  fs::create_directories(p);
  return p.string() + "/";
}

void HeadlessEnvironment::SetUp() {
  ResetHeadless();
  plat::SetAudioDevice(&SilentDevice());
}
void HeadlessEnvironment::TearDown() {
  plat::SetHost(nullptr);
  plat::SetClock(nullptr);
  plat::SetAudioDevice(nullptr);
  std::filesystem::remove_all(std::filesystem::temp_directory_path() /
                              ("qvtest-" + std::to_string(::getpid())));
}

}  // namespace qvtest
