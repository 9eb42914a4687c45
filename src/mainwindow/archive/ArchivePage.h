#pragma once

#include "database/DatasetKind.h"
#include "mainwindow/MainPage.h"
#include "mainwindow/filters/PeriodFilters.h"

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

  // The lists' period boxes and date pickers.
  void cbbOkres0Change();
  void changeSortingDate0();
  void cbbPeriodWzChange();
  void changeSortingDateWz();
  void cbbPeriod2Change();
  void changeSortingDate2();
  void cbbPeriod3Change();
  void changeSortingDate3();
  void cbbPeriod4Change();
  void changeSortingDate4();
  void cbbPeriod5Change();
  void changeSortingDate5();
  void cbbPeriod6Change();
  void changeSortingDate6();
  void cbbOkres10Change();
  void changeSortingDate10();
  void cbbPeriodKorygujaceRRChange();
  void changeSortingDateKorygujaceRR();

  // ---- RR corrections: "Faktura korygująca" on the purchase list, and the list of
  // sub-page "Korygujące RR" (list 9 of the filter settings) with its buttons, filter and search
  void btnCorrectionRRClick();
  void dbgrdKorygujaceRRKeyDown(int key);
  void dbgrdKorygujaceRRTitleClick(int column);
  void btnKorygujaceRRFirstClick();
  void btnKorygujaceRRPriorClick();
  void btnKorygujaceRRNextClick();
  void btnKorygujaceRRLastClick();
  void btnKorygujaceRRDeleteClick();
  void btnKorygujaceRRRefreshClick();
  void chkFiltrujKorygujaceRRClick();
  void gbSearchKorygRRClick();
  void edtWantedKorygRRKeyUp();
  void btnCleanSearchKorygRRClick();

 private:
  std::unique_ptr<Ui::ArchivePage> ui;
  void wireRrCorrections();
  PeriodFilters periods_;
};
