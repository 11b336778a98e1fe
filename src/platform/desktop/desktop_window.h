// The desktop backend's widgets: the frame window and the view of the
// presented picture. They hand their input to an event sink.
#pragma once

#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QMainWindow>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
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

// The text dialog of Host::AskText. OK takes the field only when all of it
// has a Big5 form; else the refusal is shown and the dialog stays open.
class TextEntryDialog : public QDialog {
 public:
  TextEntryDialog(QWidget* parent, const TextDialog& d);
  QLabel* Label() const { return label_; }
  QLineEdit* Field() const { return field_; }
  QPushButton* OkButton() const { return ok_; }
  QPushButton* CancelButton() const { return cancel_; }
  // The accepted text in Big5.
  const std::string& Answer() const { return answer_; }
  // Shows the refusal (a warning box over the dialog unless replaced).
  std::function<void(const QString&)> refuse;
  void accept() override;

 private:
  QString refusal_;
  QLabel* label_;
  QLineEdit* field_;
  QPushButton* ok_;
  QPushButton* cancel_;
  std::string answer_;
};
std::optional<std::string> RunTextDialog(QWidget* parent, const TextDialog& d);

// Modal boxes over the frame (null parent while it is hidden).
BoxAnswer RunMessageBox(QWidget* parent, const QString& title, const QString& text, BoxKind kind);
void RunAboutBox(QWidget* parent, const WindowResources& res);

}  // namespace plat
