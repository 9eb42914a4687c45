#pragma once

#include "documents/base/OutputMode.h"
#include "mainwindow/MainPage.h"
#include "records/numbering/NumberClaim.h"

#include <memory>

class IRegisterDialogs;

namespace Ui {
class LedgerPage;
}

// The tax revenue and expense ledger ("Księga", PKPiR) of a seller: the entries typed by
// hand together with the invoices that enter the ledger by themselves, for a period and one
// seller; the entry being typed or corrected, its number proposed from the seller's
// numbering; the ledger's preview and printout; and the economic events with the defaults
// of sales and purchase invoices.
class LedgerPage : public MainPage {
  Q_OBJECT
 public:
  LedgerPage(MainWindowModel& model, CommandTable& commands, QWidget* parent = nullptr);
  ~LedgerPage() override;

  void bindData() override;
  // Refills the seller and purchaser boxes and the economic events, reopens the entries of
  // the period and seller on the last one, and shows the default events.
  void refreshShown() override;
  // The windows the page opens: the program's own until a test hands others.
  void setDialogs(IRegisterDialogs* dialogs) { dialogs_ = dialogs; }

  // ---- the entry
  // The number of a new entry from the numbering of the entry's seller, for the issue tab's
  // issue date.
  void cbbVendorPKPiRChange();
  // The amount written as money with two decimals.
  void edtAmountPKPiRExit();
  void btnNewEntryPKPiRClick();
  void btnSaveEntryPKPiRClick();
  void btnLoadEntryPKPiRClick();

  // ---- the list
  void btnRemoveEntryPKPiRClick();
  void btnRefreshPKPiRClick();
  void cbbFiltrationPeriodPKPiRChange();
  void filtrationDatePKPiRChange();
  void cbbFiltrationVendorPKPiRChange();
  void btnPreviewPKPiRClick();
  void btnPrintPKPiRClick();

  // ---- economic events
  void btnAddEconomicEventClick();
  void btnRemoveEconomicEventClick();
  void btnRefreshEconomicEventsClick();
  void cbbDefaultSalesEconomicEventChange();
  void cbbDefaultPurchaseEconomicEventChange();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void bindCommands();
  void reopenList();
  void output(OutputMode mode);
  // The events grid's row being typed is stored or dropped before anything leaves it;
  // false when it must stay (its ident is taken).
  bool settleEconomicEvent();
  void markCurrentSelected();

  std::unique_ptr<Ui::LedgerPage> ui;
  std::unique_ptr<IRegisterDialogs> ownDialogs_;
  IRegisterDialogs* dialogs_ = nullptr;
  // The entry number proposed; a save under it that finds it stored by another program
  // meanwhile takes the next free number.
  NumberProposal proposal_;
};
