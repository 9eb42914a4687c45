#include "mainwindow/issue/IssueDialogs.h"

#include "mainwindow/model/MainWindowModel.h"

#include <QFileDialog>

// The record editors and the advance-invoice chooser are not part of the program yet: until
// they are, the tab's buttons open nothing and change nothing.

bool IssueDialogs::addPurchaser(QString&) { return false; }

bool IssueDialogs::editPurchaser(QString&) { return false; }

bool IssueDialogs::findPurchaser(const std::function<void(const QString&)>&) { return false; }

bool IssueDialogs::editVendor(QString&) { return false; }

bool IssueDialogs::editNumeration(const QString&, bool, QString&) { return false; }

bool IssueDialogs::editWare(int, QString&) { return false; }

bool IssueDialogs::findWares(IDocumentItems&, int) { return false; }

void IssueDialogs::chooseAdvanceInvoice(QString&, bool) {}

QString IssueDialogs::remarksPictureFile() {
  return QFileDialog::getOpenFileName(owner_, QString(), QString(),
                                      QStringLiteral("Obrazy (*.jpg *.bmp);;Bitmaps (*.bmp);;JPEG Image File (*.jpg)"));
}
