#pragma once

#include "mainwindow/MainPage.h"
#include "mainwindow/issue/IIssueTab.h"

#include <QStringList>

#include <memory>

class QMenu;

namespace Ui {
class IssuePage;
}

// The issue tab ("Wystaw"): the document being made, its parties, payment, items, remarks,
// texts and the lower pages of summary, export, correction, order, service terms and tax
// exemption data.
class IssuePage : public MainPage, public IIssueTab {
  Q_OBJECT
 public:
  IssuePage(MainWindowModel& model, ControlHandlers& handlers, QWidget* parent = nullptr);
  ~IssuePage() override;

  void bindData() override;
  void refreshShown() override;

  void restoreWystawSettings() override;
  void newDocument() override;
  void refreshWystawComboBoxes() override;
  QString sellerText() const override;
  QString purchaserText() const override;
  QString purchaserGroupText() const override;

  // The VAT rates the items grid offers in its VAT column.
  void setVatPickList(const QStringList& rates) { vatPickList_ = rates; }
  const QStringList& vatPickList() const { return vatPickList_; }

  // Enables the exemption basis and its text while "Umieść podstawę na fakturze" is ticked.
  void cbTaxExemptionVisibilityClick();

  // The seller named in the seller box becomes the current seller and the default one.
  // (The issuer names, place, number and kind it brings come with the tab's editing.)
  void changeWystawSprzedawca();
  // The purchaser box offers the purchasers of the group shown.
  void cbbWystawGrupyNabywcowChange();
  // The purchaser named in the purchaser box becomes the current purchaser.
  void cbbWystawNabywcaChange();
  // The document takes the rate of the currency shown from the list chosen (NBP or ECB).
  void CB_WalutaChange();

 private:
  std::unique_ptr<Ui::IssuePage> ui;
  QMenu* popupPozycje_;
  QStringList vatPickList_;
};
