/*
 * Connects the seller editor with the stored records, the numbering, bank account and register
 * windows and the file dialog, mostly by passing each call on. The three services are plain
 * pointers that are not owned here and have to outlive the object. A missing postal-code service
 * or INI file turns its call into one that does nothing, and without a configuration there are no
 * background files.
 */
#include "dialogs/sellers/VendorEditor.h"

#include "core/config/IConfiguration.h"
#include "core/forms/TFormAnnouncement.h"
#include "dialogs/banks/TFormBankAccount.h"
#include "dialogs/numbering/NumerationDialogs.h"
#include "dialogs/register/TFormGus.h"
#include "records/banks/Bank.h"
#include "records/numbering/Numeration.h"
#include "records/postalcodes/PostCodes.h"
#include "records/sellers/Vendor.h"

#include <QFileDialog>
#include <QFileInfo>

VendorEditor::VendorEditor(IConfiguration* configuration, IPostCodes* postCodes, IIniFile* iniFile)
    : configuration_(configuration), postCodes_(postCodes), iniFile_(iniFile) {}

// Only the result 1 counts as read; any other value is reported as a failure.
bool VendorEditor::load(const QString& ident, Vendor& vendor) { return vendor.load(ident, true) == 1; }

bool VendorEditor::save(Vendor& vendor, int mode) { return vendor.save(mode); }

QString VendorEditor::dataFolder() const { return configuration_ ? configuration_->getDataFolder() : QString(); }

// The path is derived from the data folder and the ident, and is returned only if a regular file
// exists there; a folder of that name gives an empty string as well.
QString VendorEditor::backgroundFile(const QString& ident) {
  if (!configuration_) return {};
  const QString path = Vendor::backgroundImageFile(dataFolder(), ident);
  return QFileInfo(path).isFile() ? path : QString();
}

// Without a configuration the result is false, which TFormVendor answers with its warning after
// the seller has been saved.
bool VendorEditor::storeBackground(const QString& storedIdent, const QString& ident, const QImage* picture) {
  if (!configuration_) return false;
  return Vendor::storeBackgroundImage(dataFolder(), storedIdent, ident, picture);
}

void VendorEditor::fillNumerations(QComboBox* combo) { Numeration::fillComboBox(combo); }

bool VendorEditor::editNumbering(QWidget* owner, const QString& vendorIdent, const QString& vendorText,
                                 QString& scheme) {
  return showFormNumeration(owner, nullptr, vendorIdent, vendorText, true, scheme);
}

void VendorEditor::fillBankAccounts(QComboBox* combo, const QString& selectedId) { Bank::fillComboBox(combo, selectedId); }

// An empty id skips the lookup and returns a default account, so choosing the empty entry in a
// combo box clears the account.
Bank VendorEditor::bank(const QString& id) {
  Bank account;
  if (!id.isEmpty()) account.load(id, false);
  return account;
}

bool VendorEditor::bankExists(const QString& id) { return Bank::exists(id, true); }

bool VendorEditor::addBank(QWidget* owner, QString& id) { return showFormBankAccountAdd(owner, id); }

bool VendorEditor::editBank(QWidget* owner, const Bank& account, QString& id) {
  return showFormBankAccountEdit(owner, account, id);
}

bool VendorEditor::removeBank(Bank& account, const QString& vendorIdent) { return account.remove(vendorIdent); }

void VendorEditor::fillPlaces(const QString& postalCode, QComboBox* places) {
  if (postCodes_) postCodes_->fill(postalCode, places);
}

bool VendorEditor::lookUpRegister(GusI::GusData& data) { return showFormGus(data, configuration_); }

void VendorEditor::announceIncomplete(QWidget* owner) {
  if (iniFile_) showFormAnnouncement(owner, 1, *iniFile_);
}

// The file mode allows one existing file, so the first entry is the whole choice. With bitmapsOnly
// the single filter is "*.bmp"; otherwise the combined filter comes first and is the one
// preselected.
QString VendorEditor::choosePictureFile(QWidget* owner, bool bitmapsOnly) {
  QFileDialog dialog(owner);
  dialog.setObjectName(bitmapsOnly ? QStringLiteral("opdBmpOnly") : QStringLiteral("opdAllImage"));
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilters(bitmapsOnly ? QStringList{QStringLiteral("Bitmaps (*.bmp)")}
                                    : QStringList{QStringLiteral("Obrazy (*.jpg *.bmp)"), QStringLiteral("Bitmaps (*.bmp)"),
                                                  QStringLiteral("JPEG Image File (*.jpg)")});
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}
