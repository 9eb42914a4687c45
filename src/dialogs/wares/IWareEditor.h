#pragma once

#include <QString>

class QComboBox;
class Ware;

// What the ware editor TFormWare works with: the ware's record, the wares a package may
// hold, the VAT rates, the captions of the print settings and the warehouse mode.
class IWareEditor {
 public:
  virtual ~IWareEditor() = default;
  // Reads the ware of the ident without a not-found message; false when there is none.
  virtual bool load(const QString& ident, Ware& ware) = 0;
  // Reads the unit ware chosen for a package (message 117 when it is gone).
  virtual bool loadUnitWare(const QString& ident, Ware& ware) = 0;
  // Inserts or updates; false when the record refused, the user told why.
  virtual bool save(Ware& ware) = 0;
  // A new ware joins the group the wares list shows.
  virtual void addToCurrentGroup(Ware& ware) = 0;
  // An empty entry and every single ware in use.
  virtual void fillUnitWares(QComboBox* combo) = 0;
  // The enabled VAT rates; "23" chosen when it is one of them, else the first.
  virtual void fillVatRates(QComboBox* combo) = 0;
  virtual QString measureCaption() const = 0;
  virtual QString pkwiuCaption() const = 0;
  // Whether stock is kept: only then are stock and minimum edited.
  virtual bool isWarehouseMode() const = 0;
};
