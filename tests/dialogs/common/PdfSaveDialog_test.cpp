/*
 * Opens the PDF save dialog with no user present and checks what it shows and what path comes
 * back. A repeating timer, started before the blocking call, finds the dialog once its event loop
 * runs, records its state and then cancels it or types a name.
 */
#include "dialogs/common/PdfSaveDialog.h"

#include "FileDialogAnswer.h"
#include "TempHome.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// What the save dialog showed, answered with a file typed by the user or cancelled.
struct SeenDialog {
  QString caption;
  QString objectName;
  QString fileName;  // the file-name box as the dialog opened
  QStringList filters;
};

// An empty typed text stands for cancelling, so a caller that wants a file must pass a name.
QString askAndAnswer(const QString& proposed, const QString& typed, SeenDialog& seen) {
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    // Ticks that come before the dialog is up do nothing; the first one that finds it stops the
    // timer, so it is answered once.
    if (!dialog) return;
    timer.stop();
    seen.caption = dialog->windowTitle();
    seen.objectName = dialog->objectName();
    seen.filters = dialog->nameFilters();
    if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) seen.fileName = edit->text();
    if (typed.isEmpty()) dialog->reject();
    else answerFileDialog(dialog, typed);
  });
  timer.start(10);
  return askPdfSaveFile(proposed);
}

TEST(PdfSaveDialog, StartsFromTheProposedFileAndGivesTheChosenOneWithItsSuffix) {
  TempHome home;
  SeenDialog seen;
  EXPECT_TRUE(askAndAnswer(QStringLiteral("Rachunek_2_2017_Firma.pdf"), QString(), seen).isEmpty());
  EXPECT_EQ(seen.caption, QStringLiteral("Zapisz plik PDF"));
  EXPECT_EQ(seen.objectName, QStringLiteral("SaveDialog"));
  EXPECT_EQ(seen.fileName, QStringLiteral("Rachunek_2_2017_Firma.pdf"));
  EXPECT_EQ(seen.filters, QStringList{QStringLiteral("Plik PDF (*.pdf)")});

  // The name has no suffix on purpose: "/wybrany" must come back as "/wybrany.pdf".
  const QString chosen = home.root() + QStringLiteral("/wybrany");
  EXPECT_EQ(askAndAnswer(QStringLiteral("Rachunek_2_2017_Firma.pdf"), chosen, seen), chosen + QStringLiteral(".pdf"));
}

}  // namespace
