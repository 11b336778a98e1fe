// A recording double of what the picture kinds draw with: every blit and
// fade call is kept as text, "Name(args)", and reports success.
#pragma once

#include <string>
#include <vector>

#include "gfx/pic_kind.h"
#include "support/headless_env.h"

namespace qvtest {

std::vector<std::string>& RecordedCalls();
// Puts the recorders in place of the real calls; Restore puts them back.
void InstallRecorders();
void RestoreCalls();

class KindFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetHeadless();
    InstallRecorders();
    g_eventPicMode = 0;
    g_calendarMonth = 0;
    g_calendarDay = 0;
    g_girlStage = 0;
    g_stagePair = 1;
  }
  void TearDown() override { RestoreCalls(); }
  static std::vector<std::string> Run(uint32_t kind, uint16_t a = 0, uint16_t b = 0, uint16_t c = 0,
                                      uint16_t d = 0) {
    RecordedCalls().clear();
    LoadPicKind(a, b, c, d, kind);
    return RecordedCalls();
  }
};

}  // namespace qvtest
