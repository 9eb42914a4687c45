/*
 * Passes each window a register page asks for to a free function of the dialog modules, adding the
 * services from the main window's model which that function takes. The add, edit and clone calls
 * hand the caller's ident on by reference and return the dialog's own answer, so the pages can go
 * on with the ident once they get true.
 */
#include "mainwindow/registers/RegisterDialogs.h"

#include "dialogs/groups/GroupDialogs.h"
#include "dialogs/purchasers/PurchaserDialogs.h"
#include "dialogs/sellers/VendorDialogs.h"
#include "dialogs/wares/WareDialogs.h"
#include "dialogs/warranty/TFormWarranty.h"
#include "documents/base/IBasicReport.h"
#include "mainwindow/model/MainWindowModel.h"

#include <QWidget>

// Looked up at each call, because a page can be built before it is placed in the main window.
// Without an owner the dialogs get a null parent.
QWidget* RegisterDialogs::window() const { return owner_ ? owner_->window() : nullptr; }

bool RegisterDialogs::addVendor(QString& ident) {
  return showFormVendorAdd(window(), model_.colors, model_.configuration, model_.postCodes, model_.iniFile, ident);
}

bool RegisterDialogs::addPurchaser(QString& ident) {
  // A purchaser added while the register shows a group joins that group, so that the list
  // can show it.
  return showFormPurchaserAdd(window(), model_.colors, model_.configuration, model_.postCodes, ident, true);
}

bool RegisterDialogs::addWare(int priceBasis, QString& ident) {
  return showFormWareAdd(window(), model_.documentPrintSettings, model_.colors, model_.configuration, priceBasis, ident);
}

bool RegisterDialogs::editVendor(QString& ident) {
  return showFormVendorEdit(window(), model_.colors, model_.configuration, model_.postCodes, model_.iniFile, ident);
}

bool RegisterDialogs::editPurchaser(QString& ident) {
  return showFormPurchaserEdit(window(), model_.colors, model_.configuration, model_.postCodes, ident);
}

bool RegisterDialogs::editWare(int priceBasis, QString& ident) {
  return showFormWareEdit(window(), model_.documentPrintSettings, model_.colors, model_.configuration, priceBasis, ident);
}

bool RegisterDialogs::cloneWare(int priceBasis, QString& ident) {
  return showFormWareClone(window(), model_.documentPrintSettings, model_.colors, model_.configuration, priceBasis,
                           ident);
}

void RegisterDialogs::assignGroups(int kind) {
  showFormGroupAssign(window(), model_.colors, model_.documentPrintSettings, kind);
}

void RegisterDialogs::warrantyCard(const QString& wareName) { showFormWarranty(window(), wareName); }

// The printout is only borrowed: the pages pass a local object, which is gone once their handler
// returns.
void RegisterDialogs::output(IBasicReport& printout, OutputMode mode) { printout.prepare(mode); }

// The result keeps the owner pointer and a reference to the model, so both must outlive it.
std::unique_ptr<IRegisterDialogs> newRegisterDialogs(QWidget* owner, const MainWindowModel& model) {
  return std::make_unique<RegisterDialogs>(owner, model);
}
