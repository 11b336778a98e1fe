// The desktop backend's widgets: the frame window and the view of the
// presented picture. They hand their input to an event sink.
#pragma once

#include <QImage>
#include <QMainWindow>
#include <QString>
#include <QWidget>

#include <string>

#include "platform/host.h"

namespace plat {

QString FromBig5(const std::string& s);
// Null image when the resource holds no picture.
QImage ImageOf(const ImageRes& r);

class EventSink {
 public:
  virtual ~EventSink() = default;
  virtual void Push(const Event& e) = 0;
};

// The client area: the picture 1:1 at the top-left in a window, scaled with
// its aspect kept on black in full screen.
class GameView : public QWidget {
 public:
  explicit GameView(EventSink* sink);
  QImage& Picture() { return picture_; }
  void SetScaled(bool scaled);
  // Repaints the part of the view that shows this picture rectangle.
  void UpdatePicture(const QRect& r);

 protected:
  void paintEvent(QPaintEvent*) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override { mousePressEvent(e); }
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  QRect Target() const;
  QPoint ToClient(QPointF p) const;
  void PushMouse(EventType type, QPointF p);

  EventSink* sink_;
  QImage picture_;
  bool scaled_ = false;
};

class MainWindow : public QMainWindow {
 public:
  explicit MainWindow(EventSink* sink) : sink_(sink) {}
  bool allowClose = false;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  EventSink* sink_;
};

// Modal boxes over the frame (null parent while it is hidden).
BoxAnswer RunMessageBox(QWidget* parent, const QString& title, const QString& text, BoxKind kind);
void RunAboutBox(QWidget* parent, const WindowResources& res);

}  // namespace plat
