#pragma once

#include "core/memory/SmartClass.h"
#include "documents/advance/AdvanceTakeOver.h"
#include "mainwindow/MainPage.h"
#include "mainwindow/issue/IIssueTab.h"
#include "mainwindow/issue/WystawLayout.h"
#include "online/orderimport/IOrderImportTarget.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <functional>
#include <memory>

class DocumentHeader;
class IConfigurableList;
class currencies;
class IDocumentItems;
class Purchaser;
namespace platform {
class Dataset;
}
class QAction;
class QKeyEvent;
class QMenu;
class QTimer;
class QWidget;

namespace Ui {
class IssuePage;
}

// The issue tab ("Wystaw"): the document being made, its kind, parties, dates, payment,
// currency, items and totals, and the lower pages of summary, export, correction, order,
// service terms and tax exemption data. Its state lives in the window's data model; the
// other pages reach it through IIssueTab.
//
// The handlers keep the names the program's controls always had (comboRodzajChange,
// btnPotwierdzPozClick, ...). Code that sets a check box or an edit field runs its handler
// (through the signal); code that chooses a combo item or a page runs the handler itself
// where the change must take effect.
class IssuePage : public MainPage, public IIssueTab, public IOrderImportTarget, public IAdvanceTakeOverTarget {
  Q_OBJECT
 public:
  IssuePage(MainWindowModel& model, CommandTable& commands, QWidget* parent = nullptr);
  ~IssuePage() override;

  void bindData() override;
  void refreshShown() override;

  // ---- what the frame's start-up hands the tab and asks of it (IssuePageStartup.cpp)
  // The tab's items over the data module's working items table, shown in the items grid;
  // without a data module (a window made alone) they are kept in memory.
  void makeItems();
  // The kinds of document the edition issues (comboRodzaj) and the VAT procedures
  // (TypLumeno), the first of each chosen; no handler runs.
  void setKindLists(const QStringList& kinds, const QStringList& procedures);
  // The ledger group hidden (premium edition).
  void hideLedgerGroup();
  // The registration number (car service) or the device number (service) shown, captioned.
  void showRegistrationNumber(const QString& caption);
  // The service terms printed on service orders made editable (service edition).
  void enableServiceTerms();
  // The payment forms and payment dates offered; no handler runs.
  void fillPaymentLists(const IConfigurableList& forms, const IConfigurableList& dates);
  // The VAT rates the items grid's VAT column offers, when the grid shows that column.
  void offerVatRates(const IConfigurableList& rates);
  // The stored extra text (ED_Tekst) and remarks (edtWystawUwagi).
  void setStoredTexts(const QString& extra, const QString& remarks);
  // The purchaser and ware group boxes, their "all" entry first.
  void fillGroupBoxes();
  // The NBP table's caption and the currencies of the rate source ticked; no handler runs.
  void showCurrencyTables(const currencies& tables);
  // The number of copies as the box shows it.
  QString printCopiesText() const;
  // The lower page control (PageControl2) on its first page; no handler runs.
  void showFirstLowerPageQuietly();

  // ---- IIssueTab: the document
  void btnNowaClick() override;
  void keepWystawSettings() override;
  void restoreWystawSettings() override;
  bool reissueArchiveRow() override;
  void writeBackWystawSettings(bool withCurrencyTicks) override;
  bool reopenStoredDocument(int subTab, const QString& number, bool interactive) override;
  bool reopenServiceOrder(const QString& number, bool interactive) override;
  bool issueInvoiceFromServiceOrder(const QString& number, bool interactive) override;
  void turnIntoRrCorrection(const QString& correctedNumber, int purchaseKind) override;
  void turnIntoCorrection(const QString& correctedNumber, int correctionKind, int storedKind) override;
  void turnIntoInvoice(const QString& seller, const QString& purchaser, bool skipStock,
                       const std::vector<MergeItem>& lines) override;
  void btnPotwierdzPozClick() override;
  void appendServiceOrderItems(const QString& orderNumber) override;
  void btnDodajTowarClick() override;
  void recalculateDocument() override;
  bool canModifyItems() const override;
  QDate issueDate() const override;
  int priceBasis() const override;
  void setVatPickList(const QStringList& rates) override;
  QStringList vatPickList() const override { return vatPickList_; }
  void setWystawLayout() override;
  void applyWystawKindSettings() override;

  // ---- IIssueTab: setters
  void setPodpisSprzedawcy(const QString& person) override;
  void setPodpisNabywcy(const QString& person, bool tickPrint) override;
  void setWystawSprzedawca(const QString& ident) override;
  bool setWystawNabywca(const QString& ident) override;
  void setWystawOdbiorca(const QString& ident) override;
  void setWystawRodzaj(const QString& kindName) override;
  void setWystawWaluta(const QString& code, const QString& rateText) override;
  void setUwagiMode(int mode) override;
  void setLiczOd(int basis) override;
  void setLiczOdText(const QString& basisName) override;
  void setWystawPaid(double amount) override;
  void setPreviousAdvances(double amount) override;
  void setWystawRemaining(double amount) override;
  void updatePaidAndRemaining() override;
  void setWystawDates(const QDate& date) override;
  void setIssueDateLock(bool locked) override;
  void setPrecision(int code) override;
  void raisePrecisionFromTexts(const QString& text1, const QString& text2, const QString& text3, int& code) override;

  // ---- IIssueTab: refreshes and texts
  void refreshNabywcy(const QString& ident) override;
  void refreshTowary(const QString& ident) override;
  void refreshWystawComboBoxes() override;
  void refreshWystawNumber(bool askNext) override;
  void fillRejestracjaComboBox(QComboBox* combo) override;
  QString sellerText() const override;
  QString purchaserText() const override;
  QString purchaserGroupText() const override;
  QString documentNumberText() const override;
  void setDocumentNumberText(const QString& text) override;
  void markAsDuplicate() override;
  QString placeOfIssue() const override;

  // ---- IIssueTab: after the registers changed records
  void refillSellers(bool reapply) override;
  void refillPurchasers() override;
  void refillWares() override;
  void refillGroups(int kind) override;
  void addWare(const QString& ident) override;

  // ---- IIssueTab: issuing
  std::unique_ptr<IMainDocument> createWystawDocument(DocumentTypes* kind,
                                                      std::optional<OutputMode> output) override;
  bool validateWystaw() override;
  bool DrukujWystaw(std::optional<OutputMode> output) override;
  bool ZapiszWystaw(bool validateFirst) override;
  bool outputWystawDocument(DocumentTypes* kind, OutputMode mode) override;
  void sbtnMailClick() override;

  // ---- the buttons that finish the document: save, preview, print, PDF
  void btnZapiszClick();
  void btnPodgladClick();
  void btnDrukujSmallClick();
  void sbtnDrukujPDFClick();
  // Issues the document once, or once per purchaser of the box while it reads the
  // all-purchasers label; a new document follows a success when "Odśwież po zapisie" is
  // ticked, never a preview. True when the (last) issue succeeded.
  bool issueDocument(std::optional<OutputMode> output);

  // ---- the order-file import ("e-zelkor") into a new document
  void zelkorButtonClick();
  void newDocument() override;
  void setNetPrices() override;
  void selectSeller(const QString& ident) override;
  void selectPurchaser(const QString& ident) override;
  void setOrderNumber(const QString& number) override;
  void appendItem(const OrderLine& line) override;
  // (also the advance take-over's last step)
  void confirmItems() override;

  // ---- the earlier advance invoice taken over by the chooser
  void setPaidBefore(double amount) override;
  void applySeller(const QString& ident) override;
  void applyPurchaser(const QString& ident) override;
  void setHeader(const AdvanceHeaderFields& header) override;
  void setCurrency(const QString& currency, const QString& rate) override;
  void setExemption(int kind, const QString& basis) override;
  void replaceItems(const QVector<AdvanceItemRow>& rows) override;
  void setPaid(double amount) override;

  // ---- totals, payments and precision
  void confirmWystawItems(IDocumentItems& items);
  void refreshWystawTotals(IDocumentItems& items);
  // The column popup of the items grid: a column shown or hidden by its menu item.
  void PopupMenu1Click(QAction* item);
  // Enables the exemption basis and its text while "Umieść podstawę na fakturze" is ticked.
  void cbTaxExemptionVisibilityClick();
  // Turns the older RR kinds into the current ones where the issue date asks for it.
  bool adjustRrKind();

  // ---- seller and purchaser
  void changeWystawSprzedawca(bool applyDefaultKind);
  void cbbWystawSprzedawcaChange();
  void cbbWystawSprzedawcaKeyDown(QKeyEvent* key);
  void btnEdytujSprzedawceWystawClick();
  void btnEdytujNumeracjeWystawClick();
  void btnRefreshNumberWystawClick();
  // The box names the seller the tab has taken (loaded into currentVendor).
  bool sellerTaken() const;
  // The scheme the tab's seller numbers with as its stored row names it now, read afresh
  // into currentNumeration; false without a seller or when the scheme cannot be loaded (it
  // says so itself).
  bool loadSellerScheme();
  // The data module's numbering table read again.
  void refreshNumberingTable();
  // While the number is the generated one of a new document: proposed again from the
  // seller's scheme as stored now.
  void renewNumberFromScheme();
  void edtWystawNumerDokumentuExit();
  void cbbWystawGrupyNabywcowChange();
  void cbbWystawNabywcaChange();
  void cbbWystawNabywcaExit();
  void cbbWystawNabywcaKeyDown(QKeyEvent* key);
  void btnDodajNabywceClick();
  void btnSzukajNabywcyWystawClick();
  void btnEdytujKontrahentaWystawClick();
  void checkOdbiorcaClick();

  // ---- wares and items
  void cbbWystawGrupyTowarowChange();
  void cbbWystawTowaryChange();
  void cbbWystawTowaryKeyDown(QKeyEvent* key);
  void btnSzukajTowaryWystawClick();
  void btnEdytujTowarWystawClick();
  void btnDodajPozClick();
  void btnUsunPozClick();
  void btnMoveUpClick();
  void btnMoveDownClick();
  void DBGrid_PozycjeKeyDown(QKeyEvent* key);
  void DBGrid_PozycjeKeyUp(QKeyEvent* key);

  // ---- dates and payment
  void DateTimePicker1Change();
  void btnUnlockDataWystawieniaClick();
  void btnLockDataWystawieniaClick();
  void cbbWystawPaymentFormChange();
  void cbbWystawPaymentDateChange();
  void btnConfigPaymentFormClick();
  void btnConfigPaymentDateClick();

  // ---- kind, type, copies and price basis
  void comboRodzajChange();
  void TypLumenoChange();
  void checkRRClick();
  void cbbTypZagraniczneChange();
  void cbbWystawRodzajGBChange();
  void cbbWystawRodzajIrlandiaChange();
  void ComboJezykChange();
  void cbbWystawZaliczkowaTypeChange();
  void ComboZlecenieChange();
  void checkNIPNabywcyClick();
  void chkDrukujRachunekClick();
  void checkDuplikatClick();
  void checkProformaClick();
  void cbbWystawPrintCopyChange();
  void LiczodChange();
  void chooseAdvanceInvoice();

  // ---- currency, rate and paid amount
  void CB_WalutaChange();
  void ED_KursExit();
  void ED_KursKeyDown(QKeyEvent* key);
  void checkDrukujKursClick();
  void checkTabelaKursyClick();
  void chkArchiwalneWalutyClick();
  void btnPobierzWalutyClick();
  void edtWystawWplaconoExit();
  void edtWystawWplaconoKeyPress(QKeyEvent* key);
  void checkWplaconoClick();

  // ---- remarks, signatures, extra text and service terms
  void cbbPodpisSprzedawcyChange();
  void edtPodpisNabywcyChange();
  void chkDrukujImieNabywcyClick();
  void checkUwagiClick();
  void btnUwagiTekstClick();
  void btnUwagiObrazClick();
  void edtWystawUwagiChange();
  void edtWystawUwagiExit();
  void ED_TekstExit();
  void onMemoKeyDown(QWidget* memo, QKeyEvent* key);
  void PWarunkiTocarrauClick(int paragraph);
  void dbMemoWSExit();
  void SpeedButton142Click();
  void checkWarunkiTocarrauClick();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The items take every pixel the tab can give: the lower pages keep the least height
  // their contents need now (called whenever those contents change).
  void keepLowerPagesLow();
  // The loading steps of a reopened document write the tab's controls directly.
  friend class StoredDocumentLoader;
  // ---- reopening stored documents
  // A failed reopening copies nothing more: the item events back on, a clean new document
  // with the tab's own settings.
  void abandonReopen();
  // Runs one loading with the interactive mode set for its length: a failure is logged under
  // method and shown (126), a vanished document stops it (its reason shown), and either
  // leaves a clean new document. load answers false when it stopped before changing the tab.
  bool runReopen(const char* method, bool interactive, const std::function<bool()>& load);
  // The ending of an order's loading: the kind's settings, and for the user the amounts, the
  // payment term, the current item confirmed and the tab brought up.
  void finishOrderLoad(bool interactive);
  // The issue tab brought to the front (its change handler runs).
  void bringIssueTabUp();
  void wireParties();
  void wireItems();
  void wireDatesAndKind();
  void wireCurrencyAndPayment();
  void wireRemarks();
  void wireIssuing();
  void wireNotes();
  void bindCommands();
  void setWystawDatesToday();
  void applyUwagiMode();
  // The start-up adds the order-import button when the INI file switches it on.
  void addZelkorButton();
  void applyLayoutStep(const wystawlayout::Step& step, QSet<QString>& named);
  void runLayoutAction(wystawlayout::Action action);
  void showExemptionPage(IDocumentItems& items);
  // ---- issuing
  // The recipient of the document and its header, each a new part with the caller's reference.
  SmartRef<Purchaser> wystawRecipient();
  SmartRef<DocumentHeader> wystawHeader();
  // A kind the tab cannot store or print is told (nothing is written) and gives false.
  bool canIssueKind();
  // The seller's numbering gives the next number of a new document.
  void renumberAfterSave();
  // The working items written and read again, and their sums by VAT rate for the printouts.
  void flushWorkingItems(IDocumentItems& items);
  // The box reads the all-purchasers label.
  bool allPurchasersChosen() const;
  // The purchasers of the box, past its all-purchasers label, chosen one after another.
  void forEachPurchaserOfBox(const std::function<void()>& issue);
  // The purchaser's name, payment, currency, kind, recipient, discount and vehicles.
  void applyPurchaserDefaults(const Purchaser& purchaser);
  // Chooses the code in the currency box and applies it; a code the box lacks is named in a
  // warning and the document's currency and rate stay. False then.
  bool chooseCurrency(const QString& code);
  // The rows of the items grid the user selected, by position.
  QList<int> selectedItemRows() const;
  // A cell of the items grid is being typed into.
  bool cellEditorHasFocus() const;
  // The working rows when the items may be changed; otherwise message 57 (an advance invoice
  // past its first stage) and null. Null too without open rows.
  platform::Dataset* changeableItemRows();
  // The current item one row up (-1) or down (1).
  void moveCurrentItem(int step);
  // A text typed into an item's cell that its column does not take.
  void itemTextRefused(const QString& field, const QString& text);
  // The delivery date changed.
  void DateTimePicker3Change();
  // The check list of an option list (0 payment forms, 1 payment terms) over its box.
  void chooseOfferedEntries(int listKind, QComboBox* box);
  void storeText(const char* method, const QString& column, const QString& text);
  // The service-terms memo shows its paragraph.
  void showServiceTerm();
  void showRemarksPicture();
  void restoreRemarksPicture(const QByteArray& picture);
  QWidget* namedControl(const QString& name);
  // The group chosen in a group box (kind 0 wares, 1 purchasers): its description becomes the
  // box's hint; the box's text is returned.
  QString groupChosen(int kind, QComboBox* box);
  static bool isEnter(const QKeyEvent* key);
  // The issue tab is the page shown.
  bool isShown() const;
  IDocumentItems* items() const;

  // ---- the note under the output buttons
  // What the last command saved, for a few seconds: the user sees the number of the document
  // that the cleared tab no longer shows. Forgets the numbers; shows nothing when none.
  void announceSaved();
  // A note for a few seconds; afterwards the purchaser's note comes back.
  void showPassingNote(const QString& text, bool warning);
  // What the user should know about the chosen purchaser while it stays chosen, shown at once;
  // empty when nothing.
  void setPurchaserNote(const QString& text);
  void showNote(const QString& text, bool warning);

  std::unique_ptr<Ui::IssuePage> ui;
  QMenu* popupPozycje_;
  QTimer* passingNoteTimer_;
  QString purchaserNote_;
  // The numbers of the documents saved by the command that runs now.
  QStringList savedNumbers_;
  QStringList vatPickList_;
  // The paragraph of the service terms the memo edits.
  QString serviceTermColumn_ = QStringLiteral("P1");
  QHash<QString, QWidget*> controlsByName_;
};
