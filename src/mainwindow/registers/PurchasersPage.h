#pragma once

#include "mainwindow/registers/RegisterPage.h"

#include <memory>

namespace Ui {
class PurchasersPage;
}

// The register of purchasers ("Nabywcy"): the register pattern over L_Kontrahenci with the
// purchaser groups and their filter, the default purchaser, the purchaser editor, loading a
// purchaser into the issue tab, the purchasers' and debtors' summaries and copying
// purchasers into the sellers.
class PurchasersPage : public RegisterPage {
  Q_OBJECT
 public:
  PurchasersPage(MainWindowModel& model, CommandTable& commands, QWidget* parent = nullptr);
  ~PurchasersPage() override;

  // "Wczytaj nabywcę": the purchaser of the current row becomes the issue tab's purchaser.
  void loadClick() override;
  void addClick() override;
  void editClick() override;
  void pnZestawienieKontrahentowClick();
  void btnDluznicyClick();
  void btnGrupyKontrahentowClick();
  void cbKontrahenciFiltrujChange();
  void cbDomyslnyKontrahentChange();
  // The group filter (cbKontrahenciFiltruj) anew from the groups, its "all" entry first; no
  // handler runs.
  void fillGroupFilter();
  // The default purchaser's box anew from every visible purchaser, an empty item first.
  void refillDefaultPurchaser();
  // "Skopiuj do bazy sprzedawców": every selected purchaser as a new seller.
  void pmCopyToVendorsClick();

 protected:
  int reopen(const QString& searchText) override;
  void setSortColumn(const QString& field) override;
  void locatePrefix(const QString& text) override;
  bool removeCurrent(platform::Dataset* list) override;
  bool reopenWhenNoneRemoved() const override { return true; }
  bool registerIsEmpty() const override;
  void afterRefresh() override;
  void refillAfterChange() override;
  int noSelectionMessage() const override { return 116; }

 private:
  void bindCommands();
  std::unique_ptr<Ui::PurchasersPage> ui;
};
