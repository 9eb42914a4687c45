#pragma once

#include "mainwindow/registers/IRegisterDialogs.h"

class MainWindowModel;
class QWidget;

// The program's windows for the register pages, over the services of the main window.
class RegisterDialogs final : public IRegisterDialogs {
 public:
  // The windows belong to the owner's window; the model gives the services.
  RegisterDialogs(QWidget* owner, const MainWindowModel& model) : owner_(owner), model_(model) {}

  bool addVendor(QString& ident) override;
  bool addPurchaser(QString& ident) override;
  bool addWare(int priceBasis, QString& ident) override;
  bool editVendor(QString& ident) override;
  bool editPurchaser(QString& ident) override;
  bool editWare(int priceBasis, QString& ident) override;
  bool cloneWare(int priceBasis, QString& ident) override;
  void assignGroups(int kind) override;
  void warrantyCard(const QString& wareName) override;
  void output(IBasicReport& printout, OutputMode mode) override;

 private:
  QWidget* window() const;

  QWidget* owner_;
  const MainWindowModel& model_;
};
