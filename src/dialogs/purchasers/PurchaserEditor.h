#pragma once

#include "dialogs/purchasers/IPurchaserEditor.h"

class IConfiguration;
class IPostCodes;

// The purchaser editor's work on the business database, the settings folder's option lists,
// the postal-code database and the register.
class PurchaserEditor : public IPurchaserEditor {
 public:
  PurchaserEditor(IConfiguration* configuration, IPostCodes* postCodes);

  bool load(const QString& ident, Purchaser& purchaser) override;
  bool save(Purchaser& purchaser, int mode) override;
  void addToCurrentGroup(Purchaser& purchaser) override;
  void fillBankAccounts(QComboBox* combo) override;
  void fillReceivers(QComboBox* combo) override;
  QStringList paymentForms() override;
  QStringList paymentTerms() override;
  void fillPlaces(const QString& postalCode, QComboBox* places) override;
  bool lookUpRegister(GusI::GusData& data) override;

 private:
  QStringList optionList(int kind) const;

  IConfiguration* configuration_;
  IPostCodes* postCodes_;
};
