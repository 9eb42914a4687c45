#pragma once

#include "dialogs/wares/IWareEditor.h"

class IConfiguration;
class LumenoPrintSettings;

// The ware editor's work on the business database, the VAT-rate list of the settings
// folder and the print settings' captions.
class WareEditor : public IWareEditor {
 public:
  WareEditor(const LumenoPrintSettings* printSettings, IConfiguration* configuration);

  bool load(const QString& ident, Ware& ware) override;
  bool loadUnitWare(const QString& ident, Ware& ware) override;
  bool save(Ware& ware) override;
  void addToCurrentGroup(Ware& ware) override;
  void fillUnitWares(QComboBox* combo) override;
  void fillVatRates(QComboBox* combo) override;
  QString measureCaption() const override;
  QString pkwiuCaption() const override;
  bool isWarehouseMode() const override;

 private:
  const LumenoPrintSettings* printSettings_;
  IConfiguration* configuration_;
};
