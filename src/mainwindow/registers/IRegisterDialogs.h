#pragma once

#include "documents/base/OutputMode.h"

#include <QString>

#include <memory>

class IBasicReport;
class MainWindowModel;
class QWidget;

// The windows the register pages (sellers, purchasers, wares, the tax ledger) open over
// themselves: the record editors, the group assignment, the warranty card, and the list
// printouts they preview or print. The pages hold the program's implementation; tests hand
// them a double.
class IRegisterDialogs {
 public:
  virtual ~IRegisterDialogs() = default;

  // A new seller, purchaser or ware; true when it was saved, and ident then holds its ident.
  virtual bool addVendor(QString& ident) = 0;
  virtual bool addPurchaser(QString& ident) = 0;
  // priceBasis as the issue tab's "Licz od": 0 net prices, 1 gross prices.
  virtual bool addWare(int priceBasis, QString& ident) = 0;
  // The stored record of ident; true when it was saved, and ident then holds its (possibly
  // new) ident.
  virtual bool editVendor(QString& ident) = 0;
  virtual bool editPurchaser(QString& ident) = 0;
  virtual bool editWare(int priceBasis, QString& ident) = 0;
  // A new ware filled from the ware of ident; true when it was saved under the ident then
  // held.
  virtual bool cloneWare(int priceBasis, QString& ident) = 0;
  // The group assignment of purchasers (kind 1) or wares (kind 0).
  virtual void assignGroups(int kind) = 0;
  // The warranty card of the ware of that name.
  virtual void warrantyCard(const QString& wareName) = 0;
  // A list printout previewed or printed.
  virtual void output(IBasicReport& printout, OutputMode mode) = 0;
};

// The program's windows for a page outside the registers' folder (the tax ledger): they
// belong to the owner's window, over the services of the model.
std::unique_ptr<IRegisterDialogs> newRegisterDialogs(QWidget* owner, const MainWindowModel& model);
