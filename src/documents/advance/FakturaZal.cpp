/*
 * Carries an advance invoice between memory and LUMENO_ZAL together with its item rows. The base
 * document holds the parties, header and item list, and advance_ works over that same list, so
 * both see one set of amounts. load makes the stored invoice the current row through locate and
 * copies it into the item list. save goes the other way: it hands post and the item writing as
 * callbacks to saveFurtherDocument, which gets the document itself as well. One reference to the
 * advance is held from construction until the destructor releases it.
 */
#include "documents/base/DocumentRowUnit.h"
#include "documents/advance/FakturaZal.h"

#include "core/convert/Converter.h"
#include "database/TFormDatabase.h"
#include "documents/further/FurtherDocuments.h"
#include "documents/header/DocumentHeader.h"
#include "documents/items/ADocumentItems.h"
#include "documents/parts/AdvanceDocumentItems.h"
#include "documents/parts/Signature.h"
#include "platform/firebird/Dataset.h"
#include "records/classification/CodeTables.h"
#include "records/common/RecordSupport.h"

namespace {

const QString kSource = QStringLiteral("lumenocode\\reports\\RepFakturaZal");
const QString kItemTable = QStringLiteral("WYST_POZYCJE_ZAL");
constexpr int kAdvanceKind = 6;
// The advanceStage for which post writes KONCOWA 1; every other stage is stored as 0, which keeps
// the invoice open for a continuation.
constexpr int kFinalStage = 2;

// One reference to the given advance, or a new advance over the document's items.
advanceDocumentItems* heldAdvance(advanceDocumentItems* advance, IDocumentItems* items) {
  // The new advance is built over the list the base already holds, so document and advance still
  // share one list. It arrives with its own first reference, while a given advance needs addRef
  // here; either way the destructor's single release balances it.
  if (!advance) return new advanceDocumentItems(items, 0);
  advance->addRef();
  return advance;
}

}  // namespace

// The advance is created before delegation because the base needs its item list, and the base is
// constructed before advance_ gets its value.
fakturaZal::fakturaZal(const LumenoPrintSettings* printOptions)
    : fakturaZal(printOptions, new advanceDocumentItems()) {}

// Takes over the reference of a fresh advance.
fakturaZal::fakturaZal(const LumenoPrintSettings* printOptions, advanceDocumentItems* fresh)
    : IMainDocument(printOptions, QString(), nullptr, nullptr, nullptr, nullptr, nullptr, fresh->getItems()),
      advance_(fresh) {}

// The base is complete before the members are initialised, so getItems() already answers when
// heldAdvance runs. With a null advance the base gets null items, and the advance is then built
// over whatever getItems() returns.
fakturaZal::fakturaZal(const LumenoPrintSettings* printOptions, const QString& number, advanceDocumentItems* advance,
                       Vendor* seller, Purchaser* buyer, signature* remarks, DocumentHeader* header,
                       Purchaser* recipient, const QString& predecessor)
    : IMainDocument(printOptions, number, seller, buyer, recipient, header, remarks,
                    advance ? advance->getItems() : nullptr),
      advance_(heldAdvance(advance, getItems())),
      predecessor_(predecessor) {}

fakturaZal::~fakturaZal() {
  earlier_.clear();
  // Exactly one reference is given back, the one taken in the constructor; a caller that passed
  // the advance in still holds its own.
  advance_->release();
  // The earlier advances were read for a printout of this document only.
  if (platform::Dataset* query = FormDatabase ? FormDatabase->dataset(QStringLiteral("dynamicZaliczka")) : nullptr) {
    // A destructor is noexcept by default, so an exception leaving it would end the program. A
    // failed close is therefore only logged.
    try {
      query->close();
    } catch (const std::exception& e) {
      logRecordError(kSource, QStringLiteral("fakturaZal::~fakturaZal"), e);
    }
  }
}

void fakturaZal::post(platform::Dataset& row) const {
  IDocumentItems* items = getItems();
  const DocumentTypes& types = items->getDocumentType();
  const currency& money = items->getCurrency();
  const signature& remarks = *getSignature();
  postPartyIds(row, true);
  postHeaderFields(row, QStringLiteral("NR_F_ZAL"), true, true, true, true, true);
  // Both numbers are trimmed before the comparison, so surrounding blanks cannot make a first
  // invoice look like a continuation.
  const QString own = trimText(number_);
  const QString predecessor = trimText(predecessor_);
  // A document naming itself as predecessor starts a chain and is stored with an empty NR_POD. For
  // example, number 5/2024 with predecessor 5/2024 stores an empty text, while predecessor 4/2024
  // is stored as it is. Without this the row would link to itself.
  row.setValue(QStringLiteral("NR_POD"), predecessor == own ? QString() : predecessor);
  row.setValue(QStringLiteral("RODZAJ"), kAdvanceKind);
  row.setValue(QStringLiteral("DODATKOWYTEKST"), getHeader()->getExtraText());
  postAmounts(row, *items, true);
  row.setValue(QStringLiteral("WALUTA"), money.getCode(true));
  row.setValue(QStringLiteral("KURS"), money.getRate());
  row.setValue(QStringLiteral("KURS_DATA"), money.getDate());
  row.setValue(QStringLiteral("LICZOD"), priceBasisName(items->getPriceMode()));
  row.setValue(QStringLiteral("ITYP"), types.vatProcedure);
  row.setValue(QStringLiteral("KONCOWA"), types.advanceStage == kFinalStage ? 1 : 0);
  row.setValue(QStringLiteral("IN_SPRZED"), remarks.getSellerPerson());
  row.setValue(QStringLiteral("IN_NAB"), remarks.getPerson());
  row.setValue(QStringLiteral("ZAPLACONA"), items->getZaplacona());
  row.setValue(QStringLiteral("DRUKUJ_KURS"), money.getPrintRate() ? 1 : 0);
  row.setValue(QStringLiteral("DRUKUJ_TABELE"), money.getPrintTableNumber() ? 1 : 0);
  row.setValue(QStringLiteral("PRZELICZ_WALUTE"), money.getPrintPlnSummary() ? 1 : 0);
  row.setValue(QStringLiteral("PODSTAWA_ZWOLNIENIA"), items->getExemptionBasis());
  row.setValue(QStringLiteral("TYP_ZWOLNIENIA"), items->getExemptionType());
}

bool fakturaZal::load(const QString& number, bool warn) {
  if (!locate(number, warn)) return false;
  IDocumentItems* items = getItems();
  try {
    // This refers to the shared LUMENO_ZAL table, not to a copy. Its current row is the one locate
    // has just found, so nothing may move the table until the last value is read.
    const platform::Dataset& row = *recordTable(DatasetKind::Lumeno_zal);
    const QString stored = row.asString(QStringLiteral("NR_F_ZAL"));
    const double paid = row.asDouble(QStringLiteral("WPLACONO"));
    const double remaining = row.asDouble(QStringLiteral("POZOSTALO"));
    const QString code = row.asString(QStringLiteral("WALUTA"));
    const double rate = row.asDouble(QStringLiteral("KURS"));
    const QString rateDate = row.asString(QStringLiteral("KURS_DATA"));
    // The price mode is stored as a name, written by priceBasisName in post; the two conversions
    // have to stay each other's inverse.
    const int priceMode = priceBasisFromName(row.asString(QStringLiteral("LICZOD")));
    const int procedure = int(row.asInteger(QStringLiteral("ITYP")));
    const int exemptionType = int(row.asInteger(QStringLiteral("TYP_ZWOLNIENIA")));
    const QString exemptionBasis = row.asString(QStringLiteral("PODSTAWA_ZWOLNIENIA"));

    // Everything is read before the document changes, so a failed read leaves it as it was.
    number_ = stored;
    items->setPaid(paid);
    items->setRemaining(remaining);
    currency& money = items->getCurrency();
    // An empty code and the Polish currency sign both become PLN, so rows stored either way give
    // the same currency; a code such as EUR passes unchanged.
    money.setCode(code == QStringLiteral("zł") || code.isEmpty() ? QStringLiteral("PLN") : code);
    money.setRate(rate);
    money.setDate(rateDate);
    items->setPriceMode(priceMode);
    DocumentTypes& types = items->getDocumentType();
    // The kind is set to the constant rather than read from RODZAJ, matching what post writes for
    // this document.
    types.kind = kAdvanceKind;
    types.vatProcedure = procedure;
    items->setExemption(exemptionType, exemptionBasis);
    // The items are looked up by the number as the row holds it, not by the argument, and LP gives
    // them the order they had on the invoice.
    items->loadFromSql(QStringLiteral("SELECT * FROM WYST_POZYCJE_ZAL WHERE NR_F_ZAL = ? ORDER BY LP"), {stored});
    // The VAT sums come from the items, so this has to follow their loading.
    items->sumVatRates(false);
    advance_->reset();
  } catch (const std::exception& e) {
    logRecordError(kSource, QStringLiteral("fakturaZal::load"), e);
    return false;
  }
  return true;
}

bool fakturaZal::save(bool ask) {
  FurtherPost work;
  // The callbacks capture this and read the document when they are called, not when they are
  // assigned here, so the document has to outlive the save.
  work.header = [this](platform::Dataset& row) { post(row); };
  work.items = [this](const QString& number) {
    // The rows are keyed by the advance invoice's number column.
    getItems()->getDocumentType().kind = kAdvanceKind;
    getItems()->save(kItemTable, number);
  };
  work.extraCheck = [this] {
    const QString own = trimText(number_);
    // Only a predecessor that differs from the own number is looked up: on a first invoice the own
    // number may not be stored yet, and the lookup would refuse a valid document. A missing
    // predecessor shows message 58 and stops the save.
    const QString predecessor = trimText(predecessor_);
    // A predecessor equal to the document's own number marks the first invoice of a chain.
    if (!predecessor.isEmpty() && predecessor != own && !locate(predecessor, true)) return false;
    return textsFit(QStringLiteral("LUMENO_ZAL"),
                    {{QStringLiteral("NR_F_ZAL"), own, QStringLiteral("Numer dokumentu")},
                     {QStringLiteral("NR_POD"), predecessor, QStringLiteral("Numer poprzedniej faktury zaliczkowej")},
                     {QStringLiteral("ZAMOWIENIE"), getHeader()->getOrder(), QStringLiteral("Zamówienie")},
                     {QStringLiteral("DODATKOWYTEKST"), getHeader()->getExtraText(), QStringLiteral("Dodatkowy tekst")},
                     {QStringLiteral("PODSTAWA_ZWOLNIENIA"), getItems()->getExemptionBasis(),
                      QStringLiteral("Podstawa zwolnienia z VAT")}});
  };
  // A new advance invoice takes its ordered items out of the stock.
  work.stockItems = advance_->getItems();
  return saveFurtherDocument(FurtherKind::Advance, *this, ask, work);
}
