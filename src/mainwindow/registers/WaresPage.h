#pragma once

#include "mainwindow/registers/RegisterPage.h"

#include <memory>

namespace Ui {
class WaresPage;
}

// The register of wares and services ("Towary"): the register pattern over L_Towary with
// the ware groups and their filter, the default ware, the ware editor and its clone, the
// stock colours of warehouse mode, the selected wares put into the issue tab's document,
// the warranty card, the wares' or stock summary and the printed captions of the PKWiU and
// unit columns.
class WaresPage : public RegisterPage {
  Q_OBJECT
 public:
  WaresPage(MainWindowModel& model, CommandTable& commands, QWidget* parent = nullptr);
  ~WaresPage() override;

  // "Wczytaj do faktury" and Enter: the selected wares become items of the issue tab's
  // document.
  void loadClick() override { btnDoLumenoClick(); }
  void addClick() override;
  void editClick() override;
  void btnDoLumenoClick();
  void Klonujtowar1Click();
  void btnKartaGwarancyjnaClick();
  void pnZestawienieTowarowClick();
  void btnGrupyTowarowClick();
  void cbTowaryFiltrujChange();
  void cbDomyslnyTowarChange();
  // The group filter (cbTowaryFiltruj) anew from the groups, its "all" entry first; no handler
  // runs.
  void fillGroupFilter();
  // The default ware's box anew from every ware not deleted, an empty item first.
  void refillDefaultWare();
  void NaglowekPkwiuChanged();
  void NaglowekMeasureChanged();

 protected:
  int reopen(const QString& searchText) override;
  void setSortColumn(const QString& field) override;
  void locatePrefix(const QString& text) override;
  void returnAfterRefresh(const QString& ident) override;
  bool removeCurrent(platform::Dataset* list) override;
  bool reopenWhenNoneRemoved() const override { return false; }
  bool registerIsEmpty() const override;
  void afterRefresh() override;
  void refillAfterChange() override;
  int noSelectionMessage() const override { return 39; }
  void bindDrawing(QTableView* view) override;

 private:
  void bindCommands();
  // The stock column shows in warehouse mode only.
  void showWarehouseColumn();

  std::unique_ptr<Ui::WaresPage> ui;
};
