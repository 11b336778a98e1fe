/*
 * Draws an 800 by 600 picture in a widget and turns mouse, close and focus changes into events
 * pushed to a shared sink. Painting, partial updates and mouse mapping all take their geometry
 * from one target rectangle, so what is drawn and what is clicked agree in both scaled and
 * unscaled mode.
 */
#include "desktop_window.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

#include "platform/big5.h"

namespace plat {

QString FromBig5(const std::string& s) { return QString::fromStdString(Big5ToUtf8(s)); }

QImage ImageOf(const ImageRes& r) {
  // The size check keeps every index y * width + x below inside argb.
  if (r.width <= 0 || r.height <= 0 || r.argb.size() != static_cast<size_t>(r.width * r.height))
    return {};
  QImage img(r.width, r.height, QImage::Format_ARGB32);
  for (int y = 0; y < r.height; ++y)
    for (int x = 0; x < r.width; ++x) img.setPixel(x, y, r.argb[static_cast<size_t>(y * r.width + x)]);
  return img;
}

GameView::GameView(EventSink* sink) : sink_(sink), picture_(800, 600, QImage::Format_RGB32) {
  // A new QImage holds uninitialised pixels, and a paint may come before the first picture.
  picture_.fill(Qt::black);
  setAttribute(Qt::WA_OpaquePaintEvent);  // no erase before paint
  // Without tracking, Qt reports moves only while a button is held.
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
}

void GameView::SetScaled(bool scaled) {
  scaled_ = scaled;
  update();
}

QRect GameView::Target() const {
  if (!scaled_) return QRect(0, 0, 800, 600);
  // The smaller ratio fits both sides: a 1920 by 1080 view gives 1.8, so 1440 by 1080 at x 240.
  double s = std::min(width() / 800.0, height() / 600.0);
  int w = static_cast<int>(800 * s), h = static_cast<int>(600 * s);
  return QRect((width() - w) / 2, (height() - h) / 2, w, h);
}

QPoint GameView::ToClient(QPointF p) const {
  QRect t = Target();
  return QPoint(static_cast<int>((p.x() - t.x()) * 800.0 / t.width()),
                static_cast<int>((p.y() - t.y()) * 600.0 / t.height()));
}

void GameView::UpdatePicture(const QRect& r) {
  if (!scaled_) {
    update(r);
    return;
  }
  QRect t = Target();
  double sx = t.width() / 800.0, sy = t.height() / 600.0;
  // Truncation can lose part of a pixel at each edge, so the area is widened by one pixel before
  // and two after.
  update(QRect(t.x() + static_cast<int>(r.x() * sx) - 1, t.y() + static_cast<int>(r.y() * sy) - 1,
               static_cast<int>(r.width() * sx) + 3, static_cast<int>(r.height() * sy) + 3));
}

void GameView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QRect t = Target();
  if (scaled_) {
    p.fillRect(rect(), Qt::black);
  } else {
    // With no erase before painting, the strips right of and below the picture must be filled
    // here.
    p.fillRect(QRect(800, 0, width() - 800, height()), Qt::black);
    p.fillRect(QRect(0, 600, 800, height() - 600), Qt::black);
  }
  p.drawImage(t, picture_);
}

void GameView::PushMouse(EventType type, QPointF p) {
  QPoint c = ToClient(p);
  Event e;
  e.type = type;
  e.x = c.x();
  e.y = c.y();
  sink_->Push(e);
}

void GameView::mouseMoveEvent(QMouseEvent* e) { PushMouse(EventType::MouseMove, e->position()); }

void GameView::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) PushMouse(EventType::LButtonDown, e->position());
  if (e->button() == Qt::RightButton) PushMouse(EventType::RButtonDown, e->position());
}

void GameView::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) PushMouse(EventType::LButtonUp, e->position());
  if (e->button() == Qt::RightButton) PushMouse(EventType::RButtonUp, e->position());
}

void MainWindow::closeEvent(QCloseEvent* e) {
  if (allowClose) {
    e->accept();
    return;
  }
  // The frame asks first.
  e->ignore();
  Event ev;
  ev.type = EventType::Close;
  sink_->Push(ev);
}

void MainWindow::changeEvent(QEvent* e) {
  // Activation changes arrive for gain and loss alike; only the loss is pushed.
  if (e->type() == QEvent::ActivationChange && !isActiveWindow()) {
    Event ev;
    ev.type = EventType::FocusLost;
    sink_->Push(ev);
  }
  QMainWindow::changeEvent(e);
}

}  // namespace plat
