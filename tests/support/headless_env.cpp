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

#include <cstdlib>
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

namespace {

// The folder a test process keeps its folders in. A death test's child
// ends without the environment's clean-up, so its folders go into its
// parent's, beside the parent's own.
std::filesystem::path TempRoot(std::string& leaf) {
  pid_t owner = ::getpid();
  if (!GTEST_FLAG_GET(internal_run_death_test).empty() || ::testing::internal::InDeathTestChild()) {
    owner = ::getppid();
    leaf += ".child" + std::to_string(::getpid());
  }
  return std::filesystem::temp_directory_path() / ("qvtest-" + std::to_string(owner));
}

}  // namespace

std::string MakeTempDir(const std::string& name) {
  namespace fs = std::filesystem;
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string leaf = name;
  if (info) leaf = std::string(info->test_suite_name()) + "." + info->name() + "." + name;
  for (char& c : leaf)
    if (c == '/') c = '_';
  const fs::path root = TempRoot(leaf);
  const fs::path p = root / leaf;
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
  namespace fs = std::filesystem;
  const fs::path root = fs::temp_directory_path() / ("qvtest-" + std::to_string(::getpid()));
  // A test may leave a folder read-only; its owner can open it again.
  std::error_code e;
  for (auto it = fs::recursive_directory_iterator(root, e); !e && it != fs::recursive_directory_iterator();
       it.increment(e))
    if (it->is_directory(e) && !it->is_symlink(e)) fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, e);
  fs::remove_all(root, e);
}

PrivateTempDir::PrivateTempDir() {
  if (const char* old = std::getenv("TMPDIR")) kept_ = old;
  if (const char* probe = std::getenv("QV_TMP_PROBE")) {
    path_ = probe;
    return;
  }
  path_ = MakeTempDir("tmp");
  ::setenv("QV_TMP_PROBE", path_.c_str(), 1);
  ::setenv("TMPDIR", path_.c_str(), 1);
}

PrivateTempDir::~PrivateTempDir() { PutBack(); }

void PrivateTempDir::PutBack() {
  if (putBack_) return;
  putBack_ = true;
  ::unsetenv("QV_TMP_PROBE");
  if (kept_) {
    ::setenv("TMPDIR", kept_->c_str(), 1);
  } else {
    ::unsetenv("TMPDIR");
  }
}

std::vector<std::string> PrivateTempDir::Left(const std::string& keep) {
  // The run's own folders are removed from where they were made.
  PutBack();
  std::vector<std::string> left;
  for (auto it = std::filesystem::recursive_directory_iterator(path_); it != decltype(it)(); ++it) {
    if (!keep.empty() && it.depth() == 0 && it->path().filename() == keep) {
      it.disable_recursion_pending();
      continue;
    }
    left.push_back(it->path().string());
  }
  return left;
}

}  // namespace qvtest
