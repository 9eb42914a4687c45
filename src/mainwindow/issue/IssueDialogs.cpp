/*
 * Opens the modal editors, searches and choosers that the issue tab asks for, handing each the
 * owner window and the services it needs from the window's model. Idents, the scheme and the
 * number of the advance invoice travel by reference, so a dialog's answer comes back in the
 * caller's own variable. The bool results are those of the dialog functions, passed on unchanged.
 */
#include "mainwindow/issue/IssueDialogs.h"

#include "dialogs/advance/IAdvanceChooserModel.h"
#include "dialogs/advance/TFormZaliczkowa.h"
#include "dialogs/numbering/NumerationDialogs.h"
#include "dialogs/purchasers/PurchaserDialogs.h"
#include "dialogs/sellers/VendorDialogs.h"
#include "dialogs/wares/WareDialogs.h"
#include "mainwindow/model/MainWindowModel.h"

#include <QFileDialog>

bool IssueDialogs::addPurchaser(QString& ident) {
  // A purchaser added from the tab joins no group of the purchasers register.
  return showFormPurchaserAdd(owner_, model_.colors, model_.configuration, model_.postCodes, ident, false);
}

bool IssueDialogs::editPurchaser(QString& ident) {
  return showFormPurchaserEdit(owner_, model_.colors, model_.configuration, model_.postCodes, ident);
}

bool IssueDialogs::findPurchaser(const std::function<void(const QString&)>& choose) {
  return showFormFindPurchaser(owner_, model_.colors, model_.configuration, model_.postCodes, choose);
}

bool IssueDialogs::editVendor(QString& ident) {
  return showFormVendorEdit(owner_, model_.colors, model_.configuration, model_.postCodes, model_.iniFile, ident);
}

bool IssueDialogs::editNumeration(const QString& vendorIdent, bool currentPeriod, QString& scheme) {
  return showFormNumeration(owner_, model_.colors, vendorIdent, vendorIdent, currentPeriod, scheme);
}

bool IssueDialogs::editWare(int priceBasis, QString& ident) {
  return showFormWareEdit(owner_, model_.documentPrintSettings, model_.colors, model_.configuration, priceBasis, ident);
}

bool IssueDialogs::findWares(IDocumentItems& items, int priceBasis) {
  return showFormFindTowary(owner_, &items, priceBasis, model_.configuration, model_.colors, model_.documentPrintSettings);
}

void IssueDialogs::chooseAdvanceInvoice(IAdvanceTakeOverTarget& tab, QString& previousAdvanceNumber, bool final) {
  // The dialog works with this chooser, so the chooser is declared first: locals are destroyed in
  // reverse order, and it outlives the dialog.
  AdvanceChooserModel chooser(tab);
  TFormZaliczkowa dialog(owner_, chooser, previousAdvanceNumber, final);
  // The result of exec is not read. The caller learns of a choice from previousAdvanceNumber,
  // which the dialog was given above.
  dialog.exec();
}

QString IssueDialogs::remarksPictureFile() {
  // Cancelling gives a null string, which callers see as empty. The first filter is the one
  // preselected, so both kinds of picture are listed at the start.
  return QFileDialog::getOpenFileName(owner_, QString(), QString(),
                                      QStringLiteral("Obrazy (*.jpg *.bmp);;Bitmaps (*.bmp);;JPEG Image File (*.jpg)"));
}
