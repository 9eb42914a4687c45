#pragma once

#include "records/wares/Ware.h"
#include "records/wares/WarePrices.h"

#include <QDialog>

#include <memory>

class IWareEditor;

namespace Ui {
class TFormWare;
}

// "Towary": adds, edits or copies a ware: a single good or service, or a collective package
// of several pieces of one single ware. Prices are typed in the caller's basis (net or
// gross) and the other one follows from the VAT rate; a package's price fields hold the
// unit price, and it is saved at the unit price times its pieces.
class TFormWare : public QDialog {
  Q_OBJECT

 public:
  TFormWare(QWidget* owner, IWareEditor& editor, PriceBasis basis, QString& identRef);
  ~TFormWare() override;

  // Reads the stored ware into the fields; false when there is none.
  bool loadWare(const QString& ident);
  // The same, then the ware is forgotten as stored: OK inserts a new one.
  bool loadWareAsCopy(const QString& ident);

  void recalculatePrices();
  void arrangePanels();
  void cbbPackageContentChange();
  void rdTypeClick();
  void btnOkClick();
  void btnCancelClick();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  PriceBasis basis() const;
  void setBasis(PriceBasis basis);
  void selectVatRate(const QString& rate);
  void setPrices(const WarePriceTexts& prices);
  // The number of a stock or minimum field (0 when empty); nothing when it holds no number.
  std::optional<double> quantityOf(const QString& text) const;

  std::unique_ptr<Ui::TFormWare> ui;
  IWareEditor& editor_;
  QString& identRef_;
  Ware storedWare_;
};
