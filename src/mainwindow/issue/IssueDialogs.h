/*
 * Declares the implementation of the issue tab's dialogs that works on real windows. It holds only
 * the owner window and the model, both borrowed, so one object can serve call after call.
 */
#pragma once

#include "mainwindow/issue/IIssueDialogs.h"

class MainWindowModel;
class QWidget;

// The windows the issue tab opens, over the main window and with the services of its model.
class IssueDialogs final : public IIssueDialogs {
 public:
  IssueDialogs(QWidget* owner, MainWindowModel& model) : owner_(owner), model_(model) {}

  bool addPurchaser(QString& ident) override;
  bool editPurchaser(QString& ident) override;
  bool findPurchaser(const std::function<void(const QString& ident)>& choose) override;
  bool editVendor(QString& ident) override;
  bool editNumeration(const QString& vendorIdent, bool currentPeriod, QString& scheme) override;
  bool editWare(int priceBasis, QString& ident) override;
  bool findWares(IDocumentItems& items, int priceBasis) override;
  void chooseAdvanceInvoice(IAdvanceTakeOverTarget& tab, QString& previousAdvanceNumber, bool final) override;
  QString remarksPictureFile() override;

 private:
  QWidget* owner_;
  // Being a reference, it must outlive this object. Its members are read at each call, so the next
  // dialog gets the services as they are then.
  MainWindowModel& model_;
};
