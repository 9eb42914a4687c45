#pragma once

#include "database/DatasetKind.h"
#include "documents/archive/ArchiveTabs.h"
#include "documents/base/OutputMode.h"
#include "mainwindow/MainPage.h"
#include "mainwindow/filters/PeriodFilters.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>

class IArchiveDialogs;
class IArchiveReports;
struct MailServiceSenderData;
namespace platform {
class Dataset;
}
class DocumentListView;
class QCheckBox;
class QTableView;
struct ArchiveSubTab;

namespace Ui {
class ArchivePage;
}

// The archive ("Faktury"): the sub-page control ZakladkiArchiwum with one list of stored
// documents per kind, and the items of the chosen document below it.
class ArchivePage : public MainPage {
  Q_OBJECT
 public:
  ArchivePage(MainWindowModel& model, CommandTable& commands, QWidget* parent = nullptr);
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

  // The period box of a sub-page's list: its period into the date pickers and the list's
  // filter settings, the list reloaded.
  void periodChange(int subTab);
  // A date of a sub-page's list edited by hand: "Inne" chosen, the from-date kept before the
  // to-date, and the period box's change handler run.
  void datesChange(int subTab);

  // ---- the sub-pages and their lists
  // The change of ZakladkiArchiwum: the visit into the tab history, the buttons below the
  // sub-pages, the seller and purchaser filter boxes refilled, the list reloaded, the focus
  // into its grid. A failure is logged and its reason shown.
  void ZakladkiArchiwumChange();
  int shownSubTab() const;
  // Shows the sub-page without its change handler (the frame's page history going back).
  void showSubTabQuietly(int subTab);
  // The document kinds the basic list's kind filter (cbbRodzaj0) offers, the first chosen;
  // no handler runs.
  void setKindList(const QStringList& kinds);
  DocumentListView* viewOf(int subTab) const;
  QTableView* gridOf(int subTab) const;
  // True when the shown sub-page's grid has a selected row (its current row first marked when
  // asked); otherwise message 89 and false.
  bool checkGridSelection(bool markCurrent) override;
  // Reloads the shown sub-page's list through its refresh command and returns to the row
  // that was current.
  void refreshShownList() override;
  // The refresh button of a sub-page: reloads its list and finds the document that was
  // current again (the last row when it is gone), and marks it selected.
  void refreshSubTab(int subTab);
  // The filter switch of a sub-page: its state becomes the list's filter flag, and the list
  // is reloaded (through the period box while the filter is on, where the list has one).
  void reloadSubTab(int subTab);

  // ---- operations on the selected documents
  // "Popraw dokument": reopens the selected document of the shown sub-page in the issue tab.
  bool btnWczytajFaktureClick();
  // "Duplikat": reopens it and ticks "duplikat".
  void btnDuplicateClick();
  // The correcting note of the current sales invoice, or of the purchase invoice on the
  // purchase sub-page.
  void btnNotaKorygujacaClick();
  // The toolbar's envelope button on the archive: false on the sub-pages that print none.
  bool printEnvelopesOfShownList();

  void setDialogs(IArchiveDialogs* dialogs) { dialogs_ = dialogs; }
  IArchiveDialogs& dialogs() const { return *dialogs_; }

  // The lists' notes, mouse release, Enter and double click, shared with the window's other lists;
  // once the lists are bound, their note columns untitled.
  void installListGrids();

  // ---- documents derived from the selected stored invoice
  // "Faktura korygująca" (and the list menu's entry) of the basic list: the selected invoice
  // reopened and turned into a new correction of it on the issue tab.
  void btnFakturaKorygujacaClick();
  // The same for a final advance invoice; any other is refused (108).
  void btnKorektaZaliczkowaClick();
  // "Nota księgowa": the menu of a new accounting note and the notes archive.
  void btnNotaKsiegowaClick();
  // "Wystaw fakturę": the goods-release notes or pro forma invoices selected on their
  // sub-page, one converted or several of one purchaser merged, as a new VAT invoice on the
  // issue tab. A failure is logged.
  void btnWystawFaktureClick();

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
  void btnCleanSearchKorygRRClick();

  // ---- deleting: the selected documents of a document sub-page (its delete button, by name
  // "btnLumenoPDelete" … "btnZagraniczneDelete"), and the selected cash receipts
  void deleteSelectedDocuments(int subTab);
  void btnWplatyKPDeleteClick();

  // ---- the printouts of the sales and purchase lists, the registers and the envelopes
  void btnZestawienieFakturClick();
  void btnRejestrClick();
  void btnWykresyClick();
  void btnZestawienieZakupowClick();
  void btnRejestrZakopowClick();
  void printEnvelopes1Click();
  void setReports(IArchiveReports* reports) { reports_ = reports; }

  // ---- output of the stored documents: preview, print, PDF, e-mail
  void outputCorrectingNotes(OutputMode mode);
  void outputCashReceipts(OutputMode mode);
  // The values of a column in the rows selected on a sub-page's grid, in the order of the selection.
  QStringList selectedValues(int subTab, const char* column) const;
  // The selected documents of the shown sub-page in an output mode; mail kind 0 the document,
  // 1 payment confirmation, 2 overdue-payment notice (mode Mail). Preview: the list's current
  // document only; the other modes ask once with the count. The issue tab is put back after
  // the run on every path; a failure is logged and shown.
  void loadArchiveDocument(OutputMode mode, int mailKind);
  // The overdue-payment notice of the current document of the shown pro forma, advance,
  // foreign or basic list; nothing on the other sub-pages.
  void sendInfoExpiredPaymentDate();

  // ---- the panels of the sub-pages 0 to 9
  // The numbers (the list's number column) of the rows selected on a sub-page's grid.
  QStringList selectedNumbers(int subTab) const;
  // The filter switch of a sub-page: its filter controls enabled to its state, then the
  // list reloaded (through the period box while on, where the sub-page has one).
  void filterSwitchClick(int subTab);
  // The search group of a sub-page: mode and text into the list's settings, list reloaded.
  void searchClick(int subTab);
  // The paid box of a sub-page after the user's toggle: the selected documents take its state.
  void paidBoxClick(int subTab, bool paid);
  // The cash receipts' period box, comparison, amount and invoice-number search.
  void cbbOkres8Change();
  void rgSortKwota8Click();
  void edtKwotaKasaExit();
  void edtKasaSzukajPoNumerzeLumenoKeyUp();
  void sortDateOd8Change();
  void sortDateDo8Change();

  // ---- commands that reuse stored documents
  // "Wystaw jako nową" (basic, purchase and export lists): the selected documents issued
  // again as new ones, loaded for the user or saved, printed, written to PDF or mailed one by one.
  void btnWystawNowaClick();
  // The basic list's menu: the current invoice's key data as a line on the clipboard.
  void Kopiujdanedobuforapamici1Click();
  // The accounting-note menu: a new note of the current invoice's seller to its purchaser,
  // and the notes archive.
  void nowa1Click();
  void archiwum3Click();
  // The orders list's menu: the current order's items appended to the issue tab's items.
  void WczytajtowarydozakadkiWystaw1Click();

  // ---- documents made of the selected stored invoice in their own windows
  // "WZ" of the basic and of the advance list: the goods-release note of the current invoice.
  void btnWydanieClick();
  void btnWydanieZaliczkowaClick();
  // "Kasa / KP": a cash receipt towards the current invoice; the one it settles is marked paid.
  void btnKasaClick();
  // "Wezwanie do zapłaty": the payment demand of the selected invoices.
  void btnWezwanieClick();

 private:
  void bindCommands();
  void bindListCommands();
  void bindDeleteCommands();
  // The commands whose operations take arguments or answer.
  void reopenSelectedDocument();
  void btnShowArchiveDocumentClick();
  void btnPrintArchiveDocumentClick();
  void btnPDFArchiveDocumentClick();
  void btnEmailArchiveDocumentClick();
  void sendPaymentConfirmation();
  void Wylijprzypomnienieoupywajcymterminiepatnoci1Click();
  // The cash receipts' payments list printout.
  void Panel6Click();
  // The reopen command of the notes' sub-page: edits the current note.
  void loadArchiveNote();
  // Each selected document of the sub-page loaded as a new one and issued by the answer.
  void reissueSelected(int subTab, int answer);
  // True when the sub-page's grid has a selected row; otherwise message 89.
  bool hasSelectedRow(int subTab);
  void releaseNoteOf(int subTab);
  void receiptForCurrentInvoice();
  // The page's own panels of some sub-pages into their list views.
  void placeOwnPanels();
  void wirePanels();
  void wirePeriods();
  void wireFilters();
  void wirePaidBoxes();
  void wireCashFilter();
  void enableFilterControls(int subTab, bool on);
  // The delete button or key of a sub-page: the sub-page's delete command.
  void deleteFrom(int subTab);
  void deleteKeyDown(int subTab);
  // The filter switch of a sub-page (the cash receipts' is the page's own); null: none.
  QCheckBox* filterSwitchOf(int subTab) const;
  void titleClick(int subTab, int column);
  void reloadCashList();
  void wireSubTabs();
  void wireMenus();
  void showButtonsOf(const ArchiveSubTab& tab);
  void refillFilterCombos(const ArchiveSubTab& tab);
  // The number of the document the reopening acts on, after the selection check of the
  // shown sub-page; false when it refused (its message shown).
  bool selectedDocumentNumber(const ArchiveSubTab& tab, QString& number);
  void offerNotesSubTab();
  // The list of the sub-page when it is open and on a row; otherwise null.
  platform::Dataset* currentRowOf(int subTab) const;
  // The selection check and the reopening of the sub-page's selected document.
  bool reopenForCorrection(int subTab, QString& number);

  // ---- output of the stored documents
  void mailSelectedDocuments(const ArchiveSubTab& tab, int mailKind);
  // The notice for the current document of the sub-page's list: refused when paid or not due.
  void sendOverdueNotice(int subTab);
  // The number of the current correcting note; none (message 116) when no note is selected.
  std::optional<QString> currentCorrectingNote(const QStringList& selected);

  std::unique_ptr<Ui::ArchivePage> ui;
  // The list view of each sub-page, in page order.
  std::array<DocumentListView*, archivetab::kCount> views_{};
  void wireRrCorrections();
  // The archive's mail dialog over the window's mail service and settings (which the caller
  // checked are there): true when it ended with the service connected.
  std::function<bool(const MailServiceSenderData&, bool severalRecipients, const QString& recipient)>
  mailSettingsDialog();
  PeriodFilters periods_;
  std::unique_ptr<IArchiveDialogs> ownDialogs_;
  IArchiveDialogs* dialogs_ = nullptr;
  std::unique_ptr<IArchiveReports> ownReports_;
  IArchiveReports* reports_ = nullptr;
};
