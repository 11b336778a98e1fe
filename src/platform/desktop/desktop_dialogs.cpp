// The message boxes, the About box (dialog 100) and the text dialog.
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "desktop_window.h"
#include "platform/big5.h"

namespace plat {

// Runs modally and returns once the box is closed. For a question, only the Yes button gives Yes;
// Escape, the close button or a reject() from elsewhere counts as No.
BoxAnswer RunMessageBox(QWidget* parent, const QString& title, const QString& text, BoxKind kind) {
  QMessageBox box(kind == BoxKind::ExclamationOk ? QMessageBox::Warning
                  : kind == BoxKind::YesNo       ? QMessageBox::Question
                                                 : QMessageBox::NoIcon,
                  title, text, QMessageBox::NoButton, parent);
  if (kind == BoxKind::YesNo) {
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
  } else {
    box.setStandardButtons(QMessageBox::Ok);
  }
  int r = box.exec();
  if (kind != BoxKind::YesNo) return BoxAnswer::Ok;
  return r == QMessageBox::Yes ? BoxAnswer::Yes : BoxAnswer::No;
}

void RunAboutBox(QWidget* parent, const WindowResources& res) {
  QDialog dlg(parent);
  dlg.setWindowTitle(FromBig5(res.aboutCaption));
  dlg.setFont(QFont("AR PL UMing TW", 9));
  auto* row = new QHBoxLayout;
  QImage icon = ImageOf(res.icon);
  if (!icon.isNull()) {
    auto* pic = new QLabel;
    pic->setPixmap(QPixmap::fromImage(icon));
    row->addWidget(pic);
  }
  // Widgets are made without a parent; the layout installed on dlg below adopts them, so they are
  // destroyed with the dialog on the stack.
  row->addWidget(new QLabel(FromBig5(res.aboutLine)));
  auto* ok = new QPushButton(FromBig5(res.okText));
  ok->setDefault(true);
  QObject::connect(ok, &QPushButton::clicked, &dlg, &QDialog::accept);
  auto* col = new QVBoxLayout(&dlg);
  col->addLayout(row);
  col->addWidget(ok, 0, Qt::AlignRight);
  // Taken after the layout is filled, since the size hint depends on the icon and the texts.
  dlg.setFixedSize(dlg.sizeHint());
  dlg.exec();
}

// Builds the dialog with its starting text and keeps the refusal message, already converted, for
// accept().
TextEntryDialog::TextEntryDialog(QWidget* parent, const TextDialog& d)
    : QDialog(parent), refusal_(FromBig5(d.refusal)) {
  // A title bar holds one line.
  setWindowTitle(FromBig5(d.caption).replace(QLatin1Char('\n'), QString()));
  label_ = new QLabel(FromBig5(d.label));
  field_ = new QLineEdit(FromBig5(d.text));
  field_->setAttribute(Qt::WA_InputMethodEnabled, true);
  ok_ = new QPushButton(FromBig5(d.okText));
  cancel_ = new QPushButton(FromBig5(d.cancelText));
  ok_->setDefault(true);
  // accept is virtual, so this click lands in TextEntryDialog::accept and its check, though the
  // base class is named.
  QObject::connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  QObject::connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);
  auto* col = new QVBoxLayout(this);
  col->addWidget(label_);
  col->addWidget(field_);
  col->addLayout(buttons);
  setModal(true);
  field_->setFocus();
  // A replaceable hook: accept() calls it with the refusal text and skips it when empty. By
  // default it shows a box over this dialog under the same title.
  refuse = [this](const QString& text) { RunMessageBox(this, windowTitle(), text, BoxKind::ExclamationOk); };
}

// Closes the dialog only when the whole text has a Big5 form. Otherwise it reports the refusal and
// returns without calling the base, so the dialog stays open with the typed text for correction.
void TextEntryDialog::accept() {
  const QByteArray utf8 = field_->text().toUtf8();
  std::optional<std::string> big5 = Utf8ToBig5(std::string_view(utf8.constData(), utf8.size()));
  if (!big5) {
    if (refuse) refuse(refusal_);
    field_->setFocus();
    return;
  }
  // Stored before the base accept ends exec(), so the answer is in place when the caller reads it.
  answer_ = std::move(*big5);
  QDialog::accept();
}

// Cancelling gives an empty optional, while confirming an empty field gives an empty string;
// callers can tell the two apart. The answer is Big5 bytes.
std::optional<std::string> RunTextDialog(QWidget* parent, const TextDialog& d) {
  TextEntryDialog dlg(parent, d);
  if (dlg.exec() != QDialog::Accepted) return std::nullopt;
  return dlg.Answer();
}

}  // namespace plat
