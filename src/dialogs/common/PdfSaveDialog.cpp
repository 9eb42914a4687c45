/*
 * Asks for the target of a PDF in a modal Qt file dialog and returns the chosen path.
 */
#include "dialogs/common/PdfSaveDialog.h"

#include <QApplication>
#include <QFileDialog>

QString askPdfSaveFile(const QString& proposedFile) {
  QFileDialog dialog(QApplication::activeWindow(), QStringLiteral("Zapisz plik PDF"));
  dialog.setObjectName(QStringLiteral("SaveDialog"));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilter(QStringLiteral("Plik PDF (*.pdf)"));
  // Added when the typed name has no extension: "faktura" is returned as "faktura.pdf".
  dialog.setDefaultSuffix(QStringLiteral("pdf"));
  dialog.selectFile(proposedFile);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
  return dialog.selectedFiles().constFirst();
}
