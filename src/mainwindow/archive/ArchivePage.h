#pragma once

#include "database/DatasetKind.h"
#include "mainwindow/MainPage.h"

#include <memory>

namespace Ui {
class ArchivePage;
}

// The archive ("Lumeno"): the sub-page control ZakladkiArchiwum with one list of stored
// documents per kind, and the items of the chosen document below it.
class ArchivePage : public MainPage {
  Q_OBJECT
 public:
  ArchivePage(MainWindowModel& model, ControlHandlers& handlers, QWidget* parent = nullptr);
  ~ArchivePage() override;

  void bindData() override;
  // Shows the first sub-page and every other one whose table holds a document, then
  // refreshes the shown sub-page.
  void refreshShown() override;

  // What the data module shows of the current document of a list: the list's paid box
  // (lists without one on this page are left alone), the paid and remaining amounts of the
  // sales invoice, and the buttons of a VAT RR purchase document.
  void showPaidState(DatasetKind list, bool paid);
  void showPaidAmounts(const QString& paid, const QString& remaining);
  void showPurchaseRrButtons(bool visible);

 private:
  std::unique_ptr<Ui::ArchivePage> ui;
};
