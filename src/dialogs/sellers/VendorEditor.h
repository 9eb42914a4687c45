/*
 * Declares the concrete class behind the IVendorEditor interface, so callers can hold the
 * interface while this class carries the configuration, postal-code and INI objects. They are
 * handed over once, in the constructor, and stay the same objects unless a member reassigns the
 * pointers.
 */
#pragma once

#include "dialogs/sellers/IVendorEditor.h"

class IConfiguration;
class IIniFile;
class IPostCodes;

// The seller editor's work on the business database, the data folder, the INI file, the
// postal-code database, the register and the windows of numbering schemes and accounts.
class VendorEditor : public IVendorEditor {
 public:
  VendorEditor(IConfiguration* configuration, IPostCodes* postCodes, IIniFile* iniFile);

  bool load(const QString& ident, Vendor& vendor) override;
  // The vendor is passed by non-const reference, so a save can write back into the caller's
  // object.
  bool save(Vendor& vendor, int mode) override;
  QString backgroundFile(const QString& ident) override;
  bool storeBackground(const QString& storedIdent, const QString& ident, const QImage* picture) override;
  void fillNumerations(QComboBox* combo) override;
  bool editNumbering(QWidget* owner, const QString& vendorIdent, const QString& vendorText, QString& scheme) override;
  void fillBankAccounts(QComboBox* combo, const QString& selectedId) override;
  Bank bank(const QString& id) override;
  bool bankExists(const QString& id) override;
  bool addBank(QWidget* owner, QString& id) override;
  bool editBank(QWidget* owner, const Bank& account, QString& id) override;
  bool removeBank(Bank& account, const QString& vendorIdent) override;
  void fillPlaces(const QString& postalCode, QComboBox* places) override;
  bool lookUpRegister(GusI::GusData& data) override;
  void announceIncomplete(QWidget* owner) override;
  QString choosePictureFile(QWidget* owner, bool bitmapsOnly) override;

 private:
  QString dataFolder() const;

  // Plain pointers that no destructor here deletes: whoever creates the editor must keep the three
  // objects alive while it is in use.
  IConfiguration* configuration_;
  IPostCodes* postCodes_;
  IIniFile* iniFile_;
};
