// What the desktop window shows of a presented surface, offscreen: the
// view's pixels as a repaint draws them, against the bottom-up BGR bytes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QPixmap>
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

#include "desktop/desktop_fixture.h"
#include "platform/host.h"

namespace {

using desktoptest::Desktop;

constexpr int kW = 800, kH = 600;

// A surface whose every pixel differs from its neighbours in all three
// channels, shifted by seed.
std::vector<uint8_t> Pattern(int seed) {
  std::vector<uint8_t> s(static_cast<size_t>(kW) * kH * 3);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      uint8_t* p = &s[(static_cast<size_t>(kH - 1 - y) * kW + x) * 3];
      p[0] = static_cast<uint8_t>(x * 7 + y + seed);        // blue
      p[1] = static_cast<uint8_t>(x + y * 5 + 2 * seed);    // green
      p[2] = static_cast<uint8_t>(x * 3 + y * 11 + seed);   // red
    }
  return s;
}

QRgb At(const std::vector<uint8_t>& s, int x, int y) {
  const uint8_t* p = &s[(static_cast<size_t>(kH - 1 - y) * kW + x) * 3];
  return qRgb(p[2], p[1], p[0]);
}

QImage Shown() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* window = qobject_cast<QMainWindow*>(w))
      return window->centralWidget()->grab(QRect(0, 0, kW, kH)).toImage();
  return {};
}

// The first pixel where the shown picture is not the expected one, as text.
std::string FirstDifference(const QImage& shown, const std::vector<std::vector<uint8_t>>& layers,
                            const std::vector<plat::Rect>& rects) {
  if (shown.width() < kW || shown.height() < kH) return "no picture of 800 x 600";
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      size_t from = 0;  // the last present whose rectangle holds the pixel
      for (size_t i = 0; i < rects.size(); ++i) {
        const plat::Rect& r = rects[i];
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) from = i;
      }
      const QRgb want = At(layers[from], x, y), got = shown.pixel(x, y) | 0xFF000000u;
      if (got != want)
        return "at " + std::to_string(x) + "," + std::to_string(y) + ": " +
               QString::number(got, 16).toStdString() + " for " + QString::number(want, 16).toStdString();
    }
  return "";
}

TEST(DesktopPresent, TheViewShowsEachPresentedRectangleOverThoseBefore) {
  plat::Host& host = Desktop();
  struct Case {
    const char* what;
    plat::Rect rect;
  };
  const Case cases[] = {
      {"the whole screen", {0, 0, kW, kH}},
      {"a rectangle inside", {130, 200, 662, 527}},
      {"a single pixel", {417, 33, 418, 34}},
      {"a rectangle past the edges, held to the screen", {-40, 590, 30, 700}},
      {"a rectangle past the right edge", {795, -5, 900, 12}},
      {"an empty rectangle", {300, 300, 300, 400}},
  };
  std::vector<std::vector<uint8_t>> layers;
  std::vector<plat::Rect> rects;
  int seed = 0;
  for (const Case& c : cases) {
    layers.push_back(Pattern(seed += 37));
    const plat::Rect held = plat::ClampToScreen(c.rect);
    // An empty rectangle shows nothing.
    rects.push_back(held.Empty() ? plat::Rect{0, 0, 0, 0} : held);
    host.Present(layers.back().data(), c.rect);
    QApplication::processEvents();
    EXPECT_EQ(FirstDifference(Shown(), layers, rects), "") << c.what;
  }
}

}  // namespace
