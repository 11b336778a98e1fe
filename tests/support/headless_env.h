// The headless backend and virtual clock every test runs on.
#pragma once

#include <gtest/gtest.h>

#include <string>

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

class HeadlessEnvironment : public ::testing::Environment {
 public:
  void SetUp() override;
  void TearDown() override;
};

}  // namespace qvtest
