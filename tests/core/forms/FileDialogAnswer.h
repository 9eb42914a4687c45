#pragma once

#include <QFileDialog>
#include <QLineEdit>
#include <QString>

// Answers a file dialog with a file, as the user does: the path typed into the file-name box,
// then Open or Save. QFileDialog::selectFile leaves that box alone while it has the keyboard
// focus, which the dialog gives it once it is shown; on a busy machine the answer often comes
// after that, and the dialog, left with an empty box, refused to close and waited for ever.
inline void answerFileDialog(QFileDialog* dialog, const QString& path) {
  dialog->selectFile(path);
  if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) name->setText(path);
  static_cast<QDialog*>(dialog)->accept();  // QFileDialog::accept takes the typed file
}
