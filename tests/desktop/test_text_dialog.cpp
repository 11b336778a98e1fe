// The name dialogs' widget, offscreen: what the player sees and what OK
// takes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QString>

#include <string>
#include <vector>

#include "desktop/desktop_fixture.h"
#include "platform/big5.h"
#include "platform/desktop/desktop_window.h"

namespace {

// Fills every text the dialog shows, converted by B5 as the dialog's strings are Big5; text goes
// in unconverted, so a caller passes Big5 bytes or plain ASCII.
plat::TextDialog NameDialog(const std::string& text) {
  plat::TextDialog d;
  d.caption = B5("請輸入3字內的全形\n,或6個字內的半形字.");
  d.label = B5("請輸入最多三個全形字");
  d.text = text;
  d.okText = B5("確定");
  d.cancelText = B5("取消");
  d.refusal = B5("有無法使用的字，請重新輸入。");
  return d;
}

TEST(TextDialog, CaptionLabelFieldWithTheFocusAndTheTwoButtons) {
  // Qt needs a QApplication before any widget is built, so the fixture call comes first though its
  // result is unused.
  desktoptest::Desktop();
  plat::TextEntryDialog dlg(nullptr, NameDialog(B5("王")));
  dlg.show();
  QApplication::processEvents();
  EXPECT_TRUE(dlg.isModal());
  // The caption's line break is dropped in the title: "全形\n,或" is shown as "全形,或".
  EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8("請輸入3字內的全形,或6個字內的半形字."));
  EXPECT_EQ(dlg.Label()->text(), QString::fromUtf8("請輸入最多三個全形字"));
  EXPECT_EQ(dlg.Field()->text(), QString::fromUtf8("王"));
  EXPECT_EQ(dlg.focusWidget(), dlg.Field());
  EXPECT_TRUE(dlg.Field()->testAttribute(Qt::WA_InputMethodEnabled));
  EXPECT_EQ(dlg.OkButton()->text(), QString::fromUtf8("確定"));
  EXPECT_EQ(dlg.CancelButton()->text(), QString::fromUtf8("取消"));
  dlg.CancelButton()->click();
  EXPECT_EQ(dlg.result(), QDialog::Rejected);
}

TEST(TextDialog, OkRefusesATextWithoutBig5AndStaysOpen) {
  desktoptest::Desktop();
  plat::TextEntryDialog dlg(nullptr, NameDialog(""));
  std::vector<QString> refused;
  dlg.refuse = [&](const QString& t) { refused.push_back(t); };
  dlg.show();
  // The bytes F0 9F 98 80 are one emoji, which Big5 has no code for; a single such character
  // refuses the whole text, the good 王 before it included.
  dlg.Field()->setText(QString::fromUtf8("王\xF0\x9F\x98\x80"));
  dlg.OkButton()->click();
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_EQ(refused[0], QString::fromUtf8("有無法使用的字，請重新輸入。"));
  EXPECT_TRUE(dlg.isVisible());
  // A dialog that was never closed also has the result Rejected, so it is isVisible above that
  // proves it stayed open.
  EXPECT_NE(dlg.result(), QDialog::Accepted);
  // The keyboard's kana read through the table beside CP950.
  dlg.Field()->setText(QString::fromUtf8("王み"));
  dlg.OkButton()->click();
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
  // The answer is Big5, two bytes a character: A4 FD for 王, C6 E3 for み.
  EXPECT_EQ(dlg.Answer(), "\xA4\xFD\xC6\xE3");
  EXPECT_EQ(refused.size(), 1u);
}

}  // namespace
