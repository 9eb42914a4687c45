// The settings tab over the shipped database: the footer kept for the next start.

#include "MainWindowRecordsFixture.h"

#include "database/TFormDatabase.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QPlainTextEdit>

namespace {

// Leaves the footer field of a real window and follows the text into the print settings, the
// database and the next window, using the fixture's start for both windows.
class SettingsPageRecordsTest : public MainWindowRecordsFixture {};

TEST_F(SettingsPageRecordsTest, TheFooterIsKeptInTheDatabaseWhenItsFieldIsLeft) {
  TFormMain& window = start();
  auto* footer = window.findChild<QPlainTextEdit*>(QStringLiteral("edtStopka"));
  window.findChild<QCheckBox*>(QStringLiteral("chkStopka"))->setChecked(true);
  footer->setPlainText(QStringLiteral("Dziękujemy za zakupy – zapraszamy ponownie"));
  // The event is sent by hand because moving the real focus would depend on the window being
  // active. sendEvent returns after the handler has run, so the results can be checked at once.
  QFocusEvent out(QEvent::FocusOut);
  QApplication::sendEvent(footer, &out);
  EXPECT_EQ(print.getFooter(), QStringLiteral("Dziękujemy za zakupy – zapraszamy ponownie"));

  platform::Dataset* texts = FormDatabase->dataset(QStringLiteral("Teksty"));
  // Reads the row from the database again, so the comparison is with the stored text and not with
  // what the dataset held before.
  texts->refresh();
  EXPECT_EQ(texts->asString(QStringLiteral("STOPKA")), QStringLiteral("Dziękujemy za zakupy – zapraszamy ponownie"));
  // The next window shows it again.
  window.close();
  TFormMain& next = start();
  EXPECT_EQ(next.findChild<QPlainTextEdit*>(QStringLiteral("edtStopka"))->toPlainText(),
            QStringLiteral("Dziękujemy za zakupy – zapraszamy ponownie"));
}

}  // namespace
