// The message boxes and the About box (dialog 100).
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "desktop_window.h"

namespace plat {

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
  row->addWidget(new QLabel(FromBig5(res.aboutLine)));
  auto* ok = new QPushButton(FromBig5(res.okText));
  ok->setDefault(true);
  QObject::connect(ok, &QPushButton::clicked, &dlg, &QDialog::accept);
  auto* col = new QVBoxLayout(&dlg);
  col->addLayout(row);
  col->addWidget(ok, 0, Qt::AlignRight);
  dlg.setFixedSize(dlg.sizeHint());
  dlg.exec();
}

}  // namespace plat
