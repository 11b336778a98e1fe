// Every test program starts on the headless backend with a virtual clock.
#include <gtest/gtest.h>

#include "support/headless_env.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new qvtest::HeadlessEnvironment);
  return RUN_ALL_TESTS();
}
