#pragma once

#include "mainwindow/registers/RegisterPage.h"

#include <memory>

namespace Ui {
class SellersPage;
}

// The register of sellers ("Sprzedawcy"), the user's own companies: the register pattern
// over L_Sprzedawcy, the seller editor, loading a seller into the issue tab, the sellers'
// summary and copying sellers into the purchasers.
class SellersPage : public RegisterPage {
  Q_OBJECT
 public:
  SellersPage(MainWindowModel& model, CommandTable& commands, QWidget* parent = nullptr);
  ~SellersPage() override;

  // "Wczytaj sprzedawcę": the seller of the current row becomes the issue tab's seller.
  void loadClick() override;
  void addClick() override;
  void editClick() override;
  // "Zestawienie": the sellers' list printout.
  void btnZestawienieClick();
  // "Skopiuj do bazy nabywców": every selected seller as a new purchaser.
  void pmCopyToPurchasersClick();

 protected:
  int reopen(const QString& searchText) override;
  void setSortColumn(const QString& field) override;
  void locatePrefix(const QString& text) override;
  void returnAfterRefresh(const QString& ident) override;
  bool removeCurrent(platform::Dataset* list) override;
  bool reopenWhenNoneRemoved() const override { return true; }
  void refillAfterChange() override;
  int noSelectionMessage() const override { return 116; }

 private:
  void bindCommands();
  std::unique_ptr<Ui::SellersPage> ui;
};
