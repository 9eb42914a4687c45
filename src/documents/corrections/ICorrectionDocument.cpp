/*
 * Stores and prints a correction as two sets of items, before and after, with the stored totals
 * being the difference between them. The constructor makes the corrected document's row current,
 * and its date and payments are later read from that row. Saving checks the input first, then
 * claims a number, moves stock and writes the items and the header in one unit of work. Printing
 * sets columns, then variables, and then runs the report; the settlement amount and text are
 * worked out while the variables are set.
 */
#include "documents/corrections/ICorrectionDocument.h"

#include "core/convert/Converter.h"
#include "core/messages/Messages.h"
#include "core/messages/Questions.h"
#include "core/print/PrintSettings.h"
#include "database/DataAccess.h"
#include "database/TFormDatabase.h"
#include "documents/base/DocumentRowUnit.h"
#include "documents/corrections/CorrectedDocument.h"
#include "documents/corrections/CorrectionPrintoutData.h"
#include "documents/header/DocumentHeader.h"
#include "documents/items/ADocumentItems.h"
#include "documents/items/ReportTables.h"
#include "documents/parts/PrintFlags.h"
#include "documents/parts/Signature.h"
#include "documents/reportform/TFormReports.h"
#include "documents/words/AmountInWords.h"
#include "records/classification/DocumentTypes.h"
#include "platform/firebird/Dataset.h"
#include "platform/report/Report.h"
#include "records/classification/CodeTables.h"
#include "records/common/BusinessWork.h"
#include "records/common/RecordSupport.h"
#include "records/purchasers/Purchaser.h"
#include "records/sellers/Vendor.h"
#include "records/wares/Ware.h"

#include <algorithm>
#include <stdexcept>

namespace {

const QString kSource = QStringLiteral("CommonCode\\reports\\ICorrectionDocument.cpp");
// This spelling is the internal form. printedSettlementText compares with it and prints the proper
// Polish letter instead, while the refund text is printed as it stands.
const QString kToPay = QStringLiteral("Do doplaty:");
const QString kToRefund = QStringLiteral("Do zwrotu:");
constexpr int kSalesInvoice = 1;
constexpr int kAdvanceInvoice = 2;
constexpr int kPurchaseInvoice = 3;

// The tables of a correction table kind; only kinds 6 and 7 exist.
DatasetKind datasetKindOf(int tableKind) {
  // Every kind but the RR one falls to the sales table here and in the two name functions below,
  // so callers also have to ask isCorrectionTable.
  return tableKind == ICorrectionDocument::kRRTable ? DatasetKind::Lumeno_koryg_RR : DatasetKind::Lumeno_koryg;
}
bool isCorrectionTable(int tableKind) {
  return tableKind == ICorrectionDocument::kSalesTable || tableKind == ICorrectionDocument::kRRTable;
}
QString headerTableOf(int tableKind) {
  return tableKind == ICorrectionDocument::kRRTable ? QStringLiteral("LUMENO_KORYG_RR") : QStringLiteral("LUMENO_KORYG");
}
QString positionsTableOf(int tableKind) {
  return tableKind == ICorrectionDocument::kRRTable ? QStringLiteral("WYST_POZYCJE_KORYG_RR")
                                                    : QStringLiteral("WYST_POZYCJE_KORYG");
}

}  // namespace

ICorrectionDocument::ICorrectionDocument(const LumenoPrintSettings* printSettings, const QString& number,
                                         const QString& correctedNumber, IDocumentItems* itemsAfter,
                                         IDocumentItems* itemsBefore, DocumentHeader* header, Vendor* seller,
                                         Purchaser* buyer, Purchaser* recipient, signature* remarks,
                                         const QString& reason, int tableKind)
    : IMainDocument(printSettings, number, seller, buyer, recipient, header, remarks, itemsAfter),
      itemsBefore_(itemsBefore ? itemsBefore : newDocumentItems()),
      tableKind_(tableKind),
      correctedNumber_(correctedNumber),
      reason_(reason) {
  // A given set is shared and gains a reference; one made by newDocumentItems above does not. The
  // destructor releases exactly once in both cases.
  if (itemsBefore) itemsBefore->addRef();
  // The kind comes from the items after, which the base class already holds at this point. The
  // result decides later whether the corrected document's date and payments are read at all.
  correctedFound_ = locateCorrectedDocument(correctedNumber_);
}

ICorrectionDocument::~ICorrectionDocument() { itemsBefore_->release(); }

int ICorrectionDocument::getCorrectionKind() const { return getItems()->getDocumentType().correction; }

// ---- lookups

bool ICorrectionDocument::locate(int tableKind, const QString& number, bool warn) {
  // An empty number or an unknown table kind gives false without a message, even when warn is set.
  if (number.isEmpty() || !isCorrectionTable(tableKind)) return false;
  const bool found = DataAccessI::locateInTable(datasetKindOf(tableKind), QStringLiteral("NR_F_KORYG"), number, 0);
  if (!found && warn) showMessageById(58);
  return found;
}

// Keeps the same rules as locate but positions through locateInQuery instead of locateInTable.
bool ICorrectionDocument::locateInList(int tableKind, const QString& number, bool warn) {
  if (number.isEmpty() || !isCorrectionTable(tableKind)) return false;
  const bool found = DataAccessI::locateInQuery(datasetKindOf(tableKind), QStringLiteral("NR_F_KORYG"), number, 0);
  if (!found && warn) showMessageById(58);
  return found;
}

// Searches by the number of the corrected document, not by the correction's own number, and shows
// no message when nothing is found.
bool ICorrectionDocument::locateQuietly(int tableKind, const QString& correctedNumber) {
  if (correctedNumber.isEmpty() || !isCorrectionTable(tableKind)) return false;
  return DataAccessI::locateInTable(datasetKindOf(tableKind), QStringLiteral("NR_LUMENO"), correctedNumber, 0);
}

bool ICorrectionDocument::locateCorrectedDocument(const QString& number) {
  return correctedDocument::locate(getCorrectionKind(), number, true);
}

// Relies on the kind's table still standing on the corrected document; when that document was not
// found the date is empty.
QString ICorrectionDocument::getCorrectedDocumentDate() const {
  return correctedFound_ ? correctedDocument::issueDate(getCorrectionKind()) : QString();
}

// ---- saving

bool ICorrectionDocument::checkInput() const {
  // The checks stop at the first problem, so one attempt to save shows one message. A number made
  // of spaces counts as missing.
  if (trimText(number_).isEmpty()) {
    showMessageById(93);
    return false;
  }
  if (trimText(correctedNumber_).isEmpty()) {
    showMessageById(106);
    return false;
  }
  const DocumentHeader& header = *getHeader();
  const signature& remarks = *getSignature();
  struct Field {
    const char* caption;
    QString text;
    int limit;
  };
  // The two numbers are measured trimmed because they are stored trimmed. The other texts are
  // measured as they are given.
  const Field fields[] = {
      {"Numer dokumentu", trimText(number_), 25},
      {"Numer dokumentu korygowanego", trimText(correctedNumber_), 25},
      {"Przyczyna korekty", reason_, 200},
      {"Miejsce wystawienia", header.getPlaceOfIssue(), 40},
      {"Zamówienie", header.getOrder(), 255},
      {"Dodatkowy tekst", header.getExtraText(), 1000},
      {"Wystawił", remarks.getSellerPerson(), 50},
      {"Odebrał", remarks.getPerson(), 50},
      {"Uwagi", remarks.getRemarks(0), 500},
  };
  for (const Field& f : fields) {
    // The limit itself is allowed: a reason of 200 characters passes and one of 201 is refused.
    // Lengths are counted in QString's UTF-16 units.
    if (f.text.size() <= f.limit) continue;
    showMessageBox(MessageType::Information, QStringLiteral("Pole \u201e%1\u201d może mieć najwyżej %2 znaków (wpisano %3).")
                                                 .arg(QString::fromUtf8(f.caption))
                                                 .arg(f.limit)
                                                 .arg(f.text.size()));
    return false;
  }
  return true;
}

// Parties, input, table and the overwrite question come before the unit of work begins, so a
// refusal at one of them leaves nothing to undo. With ask false a stored correction is overwritten
// without the question.
bool ICorrectionDocument::save(bool ask) {
  if (!checkParties()) return false;
  if (!checkInput()) return false;
  platform::Dataset* table = recordTable(datasetKindOf(tableKind_));
  if (!table || !isCorrectionTable(tableKind_)) {
    showMessageById(59);
    return false;
  }
  QString number = trimText(number_);
  // The check for a taken number is a query of its own rather than a call of locate, which would
  // move the table's current row.
  const NewDocumentNumber request = newNumber([this](const QString& n) {
    return DataAccessI::exists(QStringLiteral("SELECT 1 FROM %1 WHERE NR_F_KORYG = ?").arg(headerTableOf(tableKind_)), {n});
  });
  // Tells an overwrite from a new correction, and on success leaves the table on the stored row.
  bool stored = locate(tableKind_, number, false);
  // The proposal another program stored meanwhile is not the user's to replace: the
  // correction goes in as a new one under the next free number.
  if (stored && proposalStoredMeanwhile(request)) stored = false;
  if (stored && ask && !askQuestionById(8)) return false;

  IDocumentItems* after = getItems();
  // Kept as it was entered, untrimmed, so that a failed save can put it back.
  const QString given = number_;
  BusinessWork work(table);
  try {
    // Both steps belong to a new correction. For a ware with 5 pieces before and 3 after,
    // exchanging the stock puts a net 2 back. A failed exchange throws, which undoes the claimed
    // number with the rest.
    if (!stored) {
      // The scheme first: every unit locks the scheme's row before the wares' rows.
      number = claimNewDocumentNumber(request, work);
      // From here number_ holds the claimed number, which saveItems and post read. Without this
      // step the rows would be written under the number entered in the window.
      renumber(number);
      // Only what the correction changes moves: the items before come back, the items
      // after leave.
      if (!Ware::exchangeStock(StockItemsOf(*itemsBefore_), StockItemsOf(*after), work))
        throw std::runtime_error("the stock could not be moved");
    }
    saveItems(work);
    // The locate step captures number by reference and so looks for the claimed number when the
    // correction is new. The stored flag tells whether there is already a row to overwrite.
    writeHeaderRow(*table, stored, [&] { return locate(tableKind_, number, false); },
                   [this](platform::Dataset& row) { post(row); });
    // Thrown so that a failed commit takes the same way out as a failed write: number restored,
    // work undone, error logged and message 59 shown.
    if (!work.commit()) throw std::runtime_error("the commit failed");
  } catch (const std::exception& e) {
    // The claimed number is lost with the undone work, so the object goes back to the number it
    // was given and the user can try again.
    renumber(given);
    work.undo();
    logRecordError(kSource, QStringLiteral("ICorrectionDocument::post"), e);
    showMessageById(59);
    return false;
  }
  return true;
}

// Replaces the rows of this number as a whole with the items after; the items before are not
// written. It has to run after renumber, since it takes the number from number_.
void ICorrectionDocument::saveItems(BusinessWork& work) const {
  // The table name is one of two fixed names, the number a parameter.
  replaceItemRows(work, positionsTableOf(tableKind_), QStringLiteral("NR_F_KORYG"), trimText(number_), *getItems());
}

// Only sets field values. save hands it to writeHeaderRow as the step that fills the row.
void ICorrectionDocument::post(platform::Dataset& row) const {
  IDocumentItems* after = getItems();
  const currency& money = after->getCurrency();
  const DocumentTypes& types = after->getDocumentType();
  postPartyIds(row, false);
  postHeaderFields(row, QStringLiteral("NR_F_KORYG"), false, true, true, false, false);
  row.setValue(QStringLiteral("NR_LUMENO"), trimText(correctedNumber_));
  // The three totals are stored as after minus before, so a reduction is negative: net 800 after
  // and 1000 before give -200.
  row.setValue(QStringLiteral("NETTO"), after->getNet(false) - itemsBefore_->getNet(false));
  row.setValue(QStringLiteral("WARTOSCVAT"), after->getVat(false) - itemsBefore_->getVat(false));
  row.setValue(QStringLiteral("BRUTTO"), after->getGross(false) - itemsBefore_->getGross(false));
  row.setValue(QStringLiteral("LICZOD"), priceBasisName(after->getPriceMode()));
  row.setValue(QStringLiteral("ITYP"), types.vatProcedure);
  row.setValue(QStringLiteral("JEZYK"), types.language);
  // Advance corrections (2) and purchase corrections (3) both give "T", so this column alone does
  // not tell them apart.
  row.setValue(QStringLiteral("RODZAJ_KOR"), types.correction > kSalesInvoice ? QStringLiteral("T") : QStringLiteral("F"));
  row.setValue(QStringLiteral("PRZYCZ_KOR"), reason_);
  row.setValue(QStringLiteral("WALUTA"), money.getCode(true));
  row.setValue(QStringLiteral("KURS"), money.getRate());
  // The units the rate is quoted for, so that the change converts per unit (as the
  // invoices store it).
  row.setValue(QStringLiteral("PRZELICZNIK"), std::max(1, money.getMultiplier()));
  row.setValue(QStringLiteral("DODATKOWYTEKST"), getHeader()->getExtraText());
  const signature* remarks = getSignature();
  row.setValue(QStringLiteral("IN_SPRZED"), remarks->getSellerPerson());
  row.setValue(QStringLiteral("IN_NAB"), remarks->getPerson());
  // The three print switches are stored as 1 or 0, unlike RODZAJ_KOR above, which holds letters.
  row.setValue(QStringLiteral("DRUKUJ_KURS"), money.getPrintRate() ? 1 : 0);
  row.setValue(QStringLiteral("DRUKUJ_TABELE"), money.getPrintTableNumber() ? 1 : 0);
  row.setValue(QStringLiteral("PRZELICZ_WALUTE"), money.getPrintPlnSummary() ? 1 : 0);
  row.setValue(QStringLiteral("PODSTAWA_ZWOLNIENIA"), after->getExemptionBasis());
  row.setValue(QStringLiteral("TYP_ZWOLNIENIA"), after->getExemptionType());
  postRemarks(row, *getSignature());
}

// ---- settlement

void ICorrectionDocument::calculateSettlement() {
  // The sign of this difference decides whether a refund is possible at all. It is taken from the
  // two sets of items, not from a stored row.
  const double grossDifference = getItems()->getGross(false) - itemsBefore_->getGross(false);
  settlementText_ = kToPay;
  double amount = 0;
  switch (getCorrectionKind()) {
    case kSalesInvoice:
    case kPurchaseInvoice:
      // Gross 1000 before and 800 after give -200, which becomes 200 with the refund text. No
      // difference gives 0 to pay.
      amount = grossDifference;
      if (grossDifference < 0) {
        amount = -grossDifference;
        settlementText_ = kToRefund;
      }
      break;
    case kAdvanceInvoice: {
      // Starts from zero so that a corrected invoice that was not found counts as unpaid, and the
      // whole gross after is then to be paid.
      totalPaid_ = 0;
      if (correctedFound_) {
        totalPaid_ = correctedDocument::advancePaid() + correctedDocument::sumEarlierAdvancePayments(correctedNumber_);
        // The walk along the chain moved the table: the corrected invoice is current again.
        correctedDocument::locate(kAdvanceInvoice, correctedNumber_, false);
      }
      // Advance invoices settle against what was paid, not against the gross before. With 1000
      // before, 800 after and 1000 paid the result is 200 to refund; with only 500 paid it is 300
      // to pay.
      amount = getItems()->getGross(false) - totalPaid_;
      // A raise never turns into a refund, whatever was paid.
      if (grossDifference < 0 && amount < 0) {
        amount = -amount;
        settlementText_ = kToRefund;
      }
      break;
    }
    // Another kind leaves settlementAmount_ as it was.
    default:
      return;
  }
  settlementAmount_ = amount;
}

QString ICorrectionDocument::printedSettlementText(const QString& settlementText) {
  return settlementText == kToPay ? QStringLiteral("Do dopłaty:") : settlementText;
}

// ---- printout

QString ICorrectionDocument::baseFileName(const QString& prefix) const {
  // Slashes in the number would otherwise read as folders in the path. The company comes last, so
  // cutting the name to 100 characters shortens the company before the number.
  return truncateText(prefix + replaceSlashes(number_) + QLatin1Char('_') + makeFileName(getPurchaser()->getCompany()), 100);
}

void ICorrectionDocument::setReportVariables(platform::Report* report, bool withoutVat) {
  if (!report) return;
  // Has to come first: the amount, its text and the amount in words below use what it works out,
  // and for a found advance invoice it leaves the corrected row current for the date.
  calculateSettlement();
  IDocumentItems& after = *getItems();
  IDocumentItems& before = *itemsBefore_;
  const currency& afterMoney = after.getCurrency();
  const LumenoPrintSettings& options = printOptions();
  const printSettings& flags = getPrintFlags();
  const DocumentHeader& header = *getHeader();
  const Vendor& seller = *getVendor();
  const signature& remarks = *getSignature();

  // text quotes its value for the report, while set passes the value on unchanged, as numbers and
  // switches need.
  auto text = [&](const char* name, const QString& value) { report->setVariable(QLatin1String(name), quoteText(value)); };
  auto set = [&](const char* name, const QVariant& value) { report->setVariable(QLatin1String(name), value); };

  setPartyVariables(report);
  setBankAccountVariables(report, true);
  // Without VAT the net and VAT variables are not set at all, here and in the converted amounts
  // below; the gross ones are.
  if (!withoutVat) {
    set("sKNetto", before.getNet(false));
    set("sKVAT", before.getVat(false));
    set("sNetto", after.getNet(false));
    set("sVAT", after.getVat(false));
    set("sNettoR", after.getNet(false) - before.getNet(false));
    set("sVATR", after.getVat(false) - before.getVat(false));
  }
  set("sKBrutto", before.getGross(false));
  set("sBrutto", after.getGross(false));
  set("sBruttoR", after.getGross(false) - before.getGross(false));
  set("sBruttoRRR", settlementAmount_);
  text("sTresc", printedSettlementText(settlementText_));
  text("sWaluta", before.getCurrency().getCode(true));
  // The items after alone decide on the conversion. For EUR with rate printing off, bPrzelicz is
  // false and neither the rates nor the converted amounts are set.
  const bool convert = afterMoney.getCode(false) != QStringLiteral("PLN") && afterMoney.getPrintRate();
  set("bPrzelicz", convert);
  if (convert) {
    if (!withoutVat) {
      set("sNettoP", after.getNet(true));
      set("sVATP", after.getVat(true));
      set("sKNettoP", before.getNet(true));
      set("sKVATP", before.getVat(true));
    }
    text("sKurs", afterMoney.getRateText());
    // Each side has a rate text of its own, because the items before and the items after carry
    // separate currency objects.
    text("sKKurs", before.getCurrency().getRateText());
    set("sBruttoP", after.getGross(true));
    set("sKBruttoP", before.getGross(true));
  }
  set("iUwagi", remarks.getRemarksMode());
  text("sUwagi", remarks.getRemarks(0));
  text("sDodatkowy", header.getExtraText());
  text("sSprzedawca", remarks.getSellerPerson());
  text("sKontrahent", remarks.getBuyerPerson());
  set("bKontrahent", remarks.getShowBuyerPerson());
  set("bPodpis", seller.printsSignature());
  set("bLogo", seller.printsLogo());
  text("sNumer", QStringLiteral("nr ") + number_);
  text("sOldNumer", correctedNumber_);
  text("sOldData", getCorrectedDocumentDate());
  text("dDataWystawienia", formatDateDots(header.getIssueDate()));
  text("sDataPlatnosci", header.getPaymentTerm(options.getPaymentTermDate(), true, 0));
  text("sDataWykonaniaUsl", header.getSaleDateText(flags.isOn(printSettings::SaleMonth)));
  text("sMiejsce", header.getPlaceOfIssue());
  text("sForma", header.getPaymentForm(0));
  set("iTypLumeno", after.getDocumentType().vatProcedure);
  text("sPrzyczyna", reason_);
  set("sSlownie", amountInWords(settlementAmount_, afterMoney.getCode(false), 0));
  const bool paidAndRemaining = flags.isOn(printSettings::PaidAndRemaining);
  set("bPozostalo", paidAndRemaining);
  // The paid amount is set only when the flag asks for it, but the remaining amount below is
  // always set. Both come from the items before.
  if (paidAndRemaining) set("sWplacono", before.getPaid());
  set("sPozostalo", before.getRemaining());
  text("sZamowienie", header.getOrder());
  text("sPkwiu", options.getPkwiuCaption());
  text("sMiara", options.getMeasureCaption());
  set("sNaglowek", duplicateLabel(after.getDocumentType().duplicate));
  set("bOryginal", flags.isOn(printSettings::PrintOriginal));
  text("sPodstawaZwolnienia", after.getExemptionBasis());

  // Without the data module the variables above stay set and only the working tables are left
  // unfilled.
  if (!FormDatabase) return;
  try {
    // These three tables are the ones CorrectionPrintoutData binds afterwards, so they have to be
    // filled before the report runs.
    if (platform::Dataset* table = FormDatabase->dataset(QStringLiteral("correctedItemsReport")))
      before.fillReportTable(*table);
    if (platform::Dataset* table = FormDatabase->dataset(QStringLiteral("itemsReport"))) after.fillReportTable(*table);
    if (platform::Dataset* table = FormDatabase->dataset(QStringLiteral("stawkiVAT"))) {
      // Works on a copy, so the rates of the items after stay unchanged. A rate with VAT 230
      // before and 184 after is written as -46.
      VatRates difference(after.getVatRates());
      difference.subtract(before.getVatRates());
      DatasetVatTable rates(*table);
      difference.writeTo(rates);
    }
  } catch (const std::exception& e) {
    // An error here is logged and not passed on, so the printing goes on with the tables as far as
    // they were filled.
    logRecordError(kSource, QStringLiteral("ICorrectionDocument::setReportVariables"), e);
  }
}

std::pair<bool, QString> ICorrectionDocument::printCorrection(
    OutputMode mode, int reportKind, bool withoutVat, const QString& prefix,
    const std::function<void(platform::Report*)>& columnStep,
    const std::function<void(platform::Report*)>& ownVariables) {
  // A missing report or an incomplete party ends the run before the template is touched, with
  // false and an empty name.
  platform::Report* report = getReport(reportKind);
  if (!report) return {false, QString()};
  if (!checkParties()) return {false, QString()};
  if (columnStep) columnStep(report);
  setReportVariables(report, withoutVat);
  // Runs after the shared variables, so a kind of correction can add its own or replace a shared
  // value. Both steps may be empty functions, hence the tests.
  if (ownVariables) ownVariables(report);
  // Has to live until runReport returns, because its destructor ends the bindings the template
  // reads from. It is created after the variables step, which fills the bound tables.
  CorrectionPrintoutData data(*getVendor(), *getSignature());
  return runReport(mode, report, baseFileName(prefix));
}
