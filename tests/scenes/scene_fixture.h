// A scene on the headless backend: the message window, the sample data
// area, the menus' item list and a program folder of the test's own.
#pragma once

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "base/data_files.h"
#include "base/input.h"
#include "base/pump.h"
#include "support/headless_env.h"
#include "base/timer.h"
#include "base/work_memory.h"
#include "gfx/planes.h"
#include "image_content.h"
#include "sampledata.h"
#include "scenes/status/save_load.h"
#include "sim/data_area.h"
#include "sim/random.h"
#include "sim/row_lists.h"
#include "ui/menus.h"
#include "ui/message_fixture.h"

class SceneFixture : public MessageFixture {
 protected:
  void SetUp() override {
    MessageFixture::SetUp();
    saved_ = g_dataArea;
    savedBase_ = g_baseDir;
    g_dataArea = area_.data();
    ASSERT_TRUE(sampledata::BuildWindow1(image_));
    std::memcpy(area_.data() + kImageOffset, image_.data(), image_.size());
    SetEventMemory();
    ASSERT_EQ(ParseDataArea(), 0u);
    SeedNewGameStats();
    RandomReset();
    SetMenuItemList(&MenuItemListSink());
    ResetMenuPosition();
    SelectVisiblePlanes();
    g_gameLoaded = 0;
    g_mouseX = g_mouseY = 0;
    g_baseDir = qvtest::MakeTempDir("game");
  }
  void TearDown() override {
    SetEventHandler(nullptr);
    SelectVisiblePlanes();
    SetMenuItemList(nullptr);
    g_dataArea = saved_;
    g_baseDir = savedBase_;
    MessageFixture::TearDown();
  }

  // A program folder with the sample pictures, made once for the process.
  static const std::string& PictureFolder() {
    static const std::string root = [] {
      const std::string r = qvtest::MakeTempDir("pictures");
      EXPECT_TRUE(sampledata::MakeFolders(r));
      EXPECT_TRUE(sampledata::WritePictureSet(r));
      return r;
    }();
    return root;
  }
  // Calls step once a tick until it reports nonzero (returned) or n ticks
  // pass (0).
  static uint32_t Frames(const std::function<uint32_t()>& step, int n) {
    for (int i = 0; i < n; ++i) {
      const uint32_t r = step();
      OnTimerTick();
      if (r) return r;
    }
    return 0;
  }
  // The pointer at a mouse cell of the current plane set (column, row).
  static void PointAtCell(int column, int row, int planeOffset = 0) {
    g_mouseX = column * 8 + 4;
    g_mouseY = row + planeOffset;
  }
  static void PointAtSlot(int column, int row, int planeOffset = 0) {
    PointAtCell(18 + 4 * column + 1, 238 + 32 * row + 10, planeOffset);
  }
  // The pumped waits inside a step (a flashing stat row) count one timer
  // tick on every pass through the pump, so they end as they would in the
  // running game; TearDown takes the handler away.
  static void TickInPumpedWaits() {
    SetEventHandler([](const plat::Event& e) {
      OnTimerTick();
      qvtest::Host().PushAfterIdle(1, e);
    });
    plat::Event move;
    move.type = plat::EventType::MouseMove;
    qvtest::Host().PushAfterIdle(1, move);
  }
  // Runs step once a tick for up to ticks ticks, clicking whenever it has
  // waited 30 ticks; true when it ended.
  static bool RunClicking(const std::function<uint32_t()>& step, uint32_t ticks) {
    uint32_t stalled = 0;
    for (uint32_t t = 0; t < ticks; ++t) {
      if (step()) {
        g_leftButton = 0;
        return true;
      }
      if (g_leftButton) {
        g_leftButton = 0;
      } else if (++stalled > 30) {
        g_leftButton = 1;
        stalled = 0;
      }
      OnTimerTick();
    }
    g_leftButton = 0;
    return false;
  }
  // A click: held for a few ticks, then let go.
  static uint32_t Click(const std::function<uint32_t()>& step, int after = 20) {
    g_leftButton = 1;
    uint32_t r = Frames(step, 3);
    g_leftButton = 0;
    return r ? r : Frames(step, after);
  }
  static uint32_t RightClick(const std::function<uint32_t()>& step, int after = 20) {
    g_rightButton = 1;
    uint32_t r = Frames(step, 3);
    g_rightButton = 0;
    return r ? r : Frames(step, after);
  }
  // Opens the menu that step runs, points at item i and clicks it; the
  // step's result when it ends within the frames.
  static uint32_t ChooseMenuItem(const std::function<uint32_t()>& step, int i, int after = 20) {
    if (uint32_t r = Frames(step, 4)) return r;
    g_mouseX = (g_menuPlace.x + 2) * 8;
    g_mouseY = g_menuPlace.y + 16 + 18 * i + 9;
    if (uint32_t r = Frames(step, 2)) return r;
    return Click(step, after);
  }
  static std::string MenuItem(int i) {
    return i < g_menuItems.count ? std::string(g_menuItems.texts[i], g_menuItems.lengths[i]) : "";
  }

  std::vector<uint8_t> Image() const {
    return {area_.begin() + kImageOffset, area_.begin() + kImageEnd};
  }
  std::string SaveFile(const char* name) const { return g_baseDir + "Save/" + name; }

  std::vector<uint8_t> area_ = std::vector<uint8_t>(kDataAreaSize);
  std::vector<uint8_t> image_;
  uint8_t* saved_ = nullptr;
  std::string savedBase_;
};
