// The headless backend and virtual clock every test runs on.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/headless.h"

namespace qvtest {

plat::HeadlessHost& Host();
plat::VirtualClock& Clock();
// Fresh host and clock (scripts, records and time cleared).
void ResetHeadless();
#ifdef QV_TEST_LINKS_BASE
// Fresh screen surfaces in g_screen; any a test before left are released.
void NewScreenSurfaces();
#endif
// A new empty folder under the test temp dir; returns it with a trailing '/'.
std::string MakeTempDir(const std::string& name);

// A temporary folder of a test's own, made TMPDIR for a death test's child
// (which finds it again through QV_TMP_PROBE). Left() puts TMPDIR back and
// lists what the folder still holds below it, but for the entry named keep;
// the destructor puts it back too, for a test that failed before Left().
class PrivateTempDir {
 public:
  PrivateTempDir();
  ~PrivateTempDir();
  PrivateTempDir(const PrivateTempDir&) = delete;
  PrivateTempDir& operator=(const PrivateTempDir&) = delete;
  std::vector<std::string> Left(const std::string& keep = "");

 private:
  void PutBack();
  std::string path_;
  std::optional<std::string> kept_;  // TMPDIR as it was
  bool putBack_ = false;
};

class HeadlessEnvironment : public ::testing::Environment {
 public:
  void SetUp() override;
  void TearDown() override;
};

}  // namespace qvtest
