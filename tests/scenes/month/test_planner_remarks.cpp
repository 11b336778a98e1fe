// The father's remarks in the planner, shown in a window that still holds
// the remark before: every remark, of every bracket of years, is all the
// window shows, as it would be on a window of its own, and it reads from
// the window's first line.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/main_frame.h"
#include "platform/big5.h"
#include "scenes/month/planner.h"
#include "scenes/scene_fixture.h"
#include "sim/calendar.h"

namespace {

class PlannerRemarks : public SceneFixture {
 protected:
  std::vector<uint8_t> Window() {
    frame_.OnPaint({0, 0, 800, 600});
    std::vector<uint8_t> px;
    const uint8_t* shown = qvtest::Host().shown.data();
    for (int32_t y = 220; y < 370; ++y)
      px.insert(px.end(), shown + PixelOffset(520, y), shown + PixelOffset(790, y));
    return px;
  }
  // The text alone on a cleared window of the same picture.
  std::vector<uint8_t> Alone(const char* text) {
    RECT all{};
    FillRect(Back(), &all, 40, 60, 90);
    MainWindowTexts(9);
    ClearMessageWindow();
    Run([text] { return ShowMessageWait(text); });
    return Window();
  }
  CMainFrame frame_;
};

TEST_F(PlannerRemarks, EachRemarkIsAllTheWindowShowsFromItsFirstLine) {
  const char* before = B5("打工可以學到不少事情。自己@賺錢，也學做人。");
  auto check = [&](const std::function<uint32_t()>& remark, const char* what, bool clearFirst) {
    RECT all{};
    FillRect(Back(), &all, 40, 60, 90);
    Show(before);
    Window();
    if (clearFirst) ClearMessageWindow();
    Run(remark);
    const std::string text = g_msgPtr;
    const std::vector<std::string> lines = Lines();
    std::string read;
    for (const std::string& l : lines) read += plat::Big5ToUtf8(l) + "\n";
    EXPECT_TRUE(!lines.empty() && !lines[0].empty() && text.rfind(lines[0], 0) == 0)
        << what << ": " << plat::Big5ToUtf8(text) << ", the window reads:\n" << read;
    const std::vector<uint8_t> shown = Window();
    EXPECT_TRUE(shown == Alone(text.c_str())) << what << ": " << plat::Big5ToUtf8(text);
  };
  for (uint16_t year : {1, 3, 4, 6}) {
    g_calendar.year = static_cast<uint16_t>(g_startYear + year - 1);
    g_calendar.month = 5;
    const std::string at = "year " + std::to_string(year);
    for (uint16_t mode : {1, 2})
      for (uint16_t activity = 0; activity < 7; ++activity)
        check([mode, activity] { return ActivityRemark(mode, activity); }, at.c_str(), false);
    // The lesson menu's remark follows the clear of the lesson menu.
    check(LessonMenuRemark, at.c_str(), true);
  }
}

}  // namespace
