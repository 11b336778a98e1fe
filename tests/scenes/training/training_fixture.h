// The month fixture set up for training periods: a timer tick on every
// pumped event (the battle cards' flashing rows wait in the pump) and the
// direction keys released between cases.
#pragma once

#include "base/input.h"
#include "base/pump.h"
#include "scenes/month_fixture.h"
#include "scenes/training/training_state.h"
#include "sim/records.h"

namespace trainingtest {

class TrainingFixture : public monthtest::MonthFixture {
 protected:
  void SetUp() override {
    monthtest::MonthFixture::SetUp();
    g_dirKeys = 0;
    SetEventHandler([](const plat::Event& e) {
      OnTimerTick();
      qvtest::Host().PushAfterIdle(1, e);
    });
    plat::Event move;
    move.type = plat::EventType::MouseMove;
    qvtest::Host().PushAfterIdle(1, move);
  }
  void TearDown() override {
    SetEventHandler(nullptr);
    g_dirKeys = 0;
    monthtest::MonthFixture::TearDown();
  }

  // A daughter no monster of the map can beat.
  void MakeStrong(uint16_t girl) {
    for (uint32_t row : {kStamina, kStrength, kGrit, kHp, kAttack, kDefence, kBattle10, kBattle11})
      SetStat(girl, row, 900);
  }
};

}  // namespace trainingtest
