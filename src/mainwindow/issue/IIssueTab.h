#pragma once

#include "documents/base/OutputMode.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class IMainDocument;
class QComboBox;
struct DocumentTypes;
struct MergeItem;

// What the rest of the main window asks of the issue tab ("Wystaw"). The frame, the
// registers, the archive, the settings and the reopening of stored documents reach the
// tab only through this interface; the tab's state lives in the window's data model.
//
// A setter writes its control and then runs that control's own change handler, so the tab
// reacts as if the user had made the change.
class IIssueTab {
 public:
  // ---- the document being made

  // "Nowy": puts the tab's own settings back when a stored document is shown, then empties
  // the tab for a new document with the defaults of the seller, the purchaser and the kind.
  virtual void btnNowaClick() = 0;
  // Sets aside the tab's own settings (texts, ticks, remarks picture, currency and
  // exemption choices) before a stored document overwrites the controls.
  virtual void keepWystawSettings() = 0;
  // Puts them back when the tab holds a stored document; otherwise does nothing.
  virtual void restoreWystawSettings() = 0;
  // Writes the kept settings back whatever the tab holds, the remarks picture table rebuilt
  // from the kept picture; without withCurrencyTicks the three currency printing ticks are
  // left as they are.
  virtual void writeBackWystawSettings(bool withCurrencyTicks) = 0;
  // Turns the archived document selected in the shown list into a new document on the tab.
  // False when it could not be loaded (the reason was shown): nothing of it is on the tab.
  virtual bool reissueArchiveRow() = 0;
  // Confirms the item being edited and recalculates every item and the totals.
  virtual void btnPotwierdzPozClick() = 0;
  // Appends the items of the stored service order after the tab's items, then confirms the
  // items (renumbered from 1, every amount and the totals recalculated).
  virtual void appendServiceOrderItems(const QString& orderNumber) = 0;
  // Adds the ware shown in the ware box as an item.
  virtual void btnDodajTowarClick() = 0;
  // The data module's item-change event: the current item and the totals.
  virtual void recalculateDocument() = 0;
  // The items may be added, removed and moved (not on an advance invoice past "nowa").
  virtual bool canModifyItems() const = 0;
  // The issue date shown.
  virtual QDate issueDate() const = 0;
  // The price basis: 0 net prices, 1 gross prices.
  virtual int priceBasis() const = 0;
  // The VAT rates the items grid offers in its VAT column.
  virtual void setVatPickList(const QStringList& rates) = 0;
  virtual QStringList vatPickList() const = 0;

  // ---- issuing
  // The document of the tab for an output mode, or for saving only (no mode, kSaveOnly),
  // filled from the tab's controls; null when the kind has no class.
  virtual std::unique_ptr<IMainDocument> createWystawDocument(DocumentTypes* kind,
                                                              std::optional<OutputMode> output) = 0;
  // Checks the tab and prepares it for a save; the first failure is shown and focused.
  virtual bool validateWystaw() = 0;
  // Validates, saves (interactively, unless previewing), outputs in the mode (none: saves
  // only) and gives a new document its next number. True when all of it was done.
  virtual bool DrukujWystaw(std::optional<OutputMode> output) = 0;
  // Saves the document (asking before a stored number is replaced, unless it is the number
  // of the document loaded) and settles merged goods-release notes. True when saved.
  virtual bool ZapiszWystaw(bool validateFirst) = 0;
  // Builds the document for the mode and runs its printout; its success.
  virtual bool outputWystawDocument(DocumentTypes* kind, OutputMode mode) = 0;
  // Saves the document and mails it, once or to every purchaser of the box.
  virtual void sbtnMailClick() = 0;

  // ---- layout and classification
  virtual void setWystawLayout() = 0;
  virtual void applyWystawKindSettings() = 0;

  // ---- setters
  virtual void setPodpisSprzedawcy(const QString& person) = 0;
  // With tickPrint, "Imię i nazwisko nabywcy" is ticked exactly when the person is not empty.
  virtual void setPodpisNabywcy(const QString& person, bool tickPrint) = 0;
  // Nothing for an empty ident.
  virtual void setWystawSprzedawca(const QString& ident) = 0;
  // False, with nothing done, for an empty ident.
  virtual bool setWystawNabywca(const QString& ident) = 0;
  // An empty ident unticks "Odbiorca"; any other is shown and ticks it.
  virtual void setWystawOdbiorca(const QString& ident) = 0;
  // The kind of that display name; the first kind when the box has no such item.
  virtual void setWystawRodzaj(const QString& kindName) = 0;
  // Nothing when the code or the rate text is empty.
  virtual void setWystawWaluta(const QString& code, const QString& rateText) = 0;
  // 0 no remarks, 1 the remarks text, 2 a picture in their place.
  virtual void setUwagiMode(int mode) = 0;
  virtual void setLiczOd(int basis) = 0;
  virtual void setLiczOdText(const QString& basisName) = 0;
  virtual void setWystawPaid(double amount) = 0;
  virtual void setPreviousAdvances(double amount) = 0;
  virtual void setWystawRemaining(double amount) = 0;
  // Caps the paid amount and computes the remaining amount and the unpaid flag.
  virtual void updatePaidAndRemaining() = 0;
  // Issue, payment and delivery dates.
  virtual void setWystawDates(const QDate& date) = 0;
  // While locked, a new document keeps the issue date.
  virtual void setIssueDateLock(bool locked) = 0;
  // The precision code of the run (0 to 4) for item calculations, the money fields of the
  // data module and the money texts of the process.
  virtual void setPrecision(int code) = 0;
  // Raises the code to the decimals the amount texts carry (at most 4) and applies it.
  virtual void raisePrecisionFromTexts(const QString& text1, const QString& text2, const QString& text3,
                                       int& code) = 0;

  // ---- reopening stored documents: the loader the archive and the orders tab use
  // Reopens the stored document of that number of archive sub-tab subTab (the sub-tab index
  // of the archive page) into the tab. interactive: the user drives the tab (the tab is
  // brought up and the number shown); otherwise an archive batch drives it document by
  // document. True when the document was loaded; on a failure the reason was shown and the
  // tab holds a clean new document.
  virtual bool reopenStoredDocument(int subTab, const QString& number, bool interactive) = 0;
  // The same for a stored service order.
  virtual bool reopenServiceOrder(const QString& number, bool interactive) = 0;
  // A new VAT invoice with its own number and dates from the stored service order: its
  // parties, paid amount, currency, title, remarks text and items, the order's number as the
  // order reference. False when the order is no longer stored (the tab keeps the new invoice).
  virtual bool issueInvoiceFromServiceOrder(const QString& number, bool interactive) = 0;
  // Turns the purchase or RR document just reopened into a new RR correction of it: its
  // items become the items before the correction, the corrected number and the kind of the
  // corrected document (purchaseKind, its RODZAJ; 33, of the fund, ticks "fundusz") are
  // shown, the correction kind becomes 3, the items no longer count as a stored document's
  // (so the correction's own number is generated), the dates become today unless the issue
  // date is locked, and the kind with its dependent controls is applied.
  virtual void turnIntoRrCorrection(const QString& correctedNumber, int purchaseKind) = 0;
  // Turns the invoice just reopened into a new correction of it: correctionKind 1 of a sales
  // invoice (its stored kind storedKind is chosen again; 9, of the fund, ticks "fundusz"), 2 of
  // a final advance invoice (the advance kind is chosen). The reopened items become the items
  // before the correction, the corrected number is shown, the items no longer count as a
  // stored document's, the dates follow the correction's date rule unless the issue date is
  // locked, and the kind with its dependent controls is applied.
  virtual void turnIntoCorrection(const QString& correctedNumber, int correctionKind, int storedKind) = 0;
  // Turns what the tab holds into a new VAT invoice ("faktura", not pro forma) made of
  // goods-release notes or pro forma invoices: the lines (several documents merged) are
  // appended to the items first, with the item events off, and the tab is brought up; then
  // the dates become today unless locked, the seller (empty: the one shown) and the purchaser
  // (empty: the one shown) are applied, the stock is skipped when the notes moved it already,
  // and every item and the totals are recalculated once.
  virtual void turnIntoInvoice(const QString& seller, const QString& purchaser, bool skipStock,
                               const std::vector<MergeItem>& lines) = 0;

  // ---- refreshes
  // After a purchaser or a ware was added or edited in a register or a dialog.
  virtual void refreshNabywcy(const QString& ident) = 0;
  virtual void refreshTowary(const QString& ident) = 0;
  // Refills every party box after the database was (re)connected.
  virtual void refreshWystawComboBoxes() = 0;
  // The number of the document from the seller's numbering; with askNext the number the
  // numbering gives now unless it is taken or out of its period, then the number after the
  // last one used in the period.
  virtual void refreshWystawNumber(bool askNext) = 0;
  // The registration numbers (car service) or device numbers (service) of the purchaser.
  virtual void fillRejestracjaComboBox(QComboBox* combo) = 0;

  // ---- what the registers ask of the tab after they changed records
  // The seller box anew from the sellers in use (no empty item), keeping its seller; with
  // reapply, or when the tab has taken no seller yet (or its seller is gone), the box's
  // seller is then applied as if chosen (its default kind too); otherwise a generated number
  // follows the seller's numbering as stored now.
  virtual void refillSellers(bool reapply) = 0;
  // The purchaser box (no empty item) and the recipient box (an empty item first) anew for
  // the tab's purchaser group.
  virtual void refillPurchasers() = 0;
  // The ware box anew for the tab's ware group.
  virtual void refillWares() = 0;
  // The purchaser (kind 1) or ware (kind 0) group box anew from the groups, its "all" entry
  // first, then applied as if chosen.
  virtual void refillGroups(int kind) = 0;
  // Adds the ware as an item, as if chosen in the ware box and added there.
  virtual void addWare(const QString& ident) = 0;

  // ---- texts the envelope dialog starts from: seller, purchaser and purchaser group
  virtual QString sellerText() const = 0;
  virtual QString purchaserText() const = 0;
  virtual QString purchaserGroupText() const = 0;

  // ---- the document number as shown (edtWystawNumerDokumentu): read, and written back as
  // it was (no handler runs; the number counts as typed or generated as before)
  virtual QString documentNumberText() const = 0;
  virtual void setDocumentNumberText(const QString& text) = 0;

  // ---- what the archive asks of the tab
  // Ticks "duplikat" (checkDuplikat): the document the tab holds is printed as a duplicate.
  virtual void markAsDuplicate() = 0;
  // The place of issue shown (ED_MiejscWyst).
  virtual QString placeOfIssue() const = 0;

 protected:
  ~IIssueTab() = default;
};
