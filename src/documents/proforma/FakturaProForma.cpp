/*
 * Stores a pro forma by handing its own checks and column values to the routine shared by the
 * further documents. save packs two callbacks into a FurtherPost: extraCheck tests the typed texts
 * against their columns, and header fills the row through post. Finding a stored pro forma goes
 * through the same family of functions, with the kind ProForma selecting the table.
 */
#include "documents/proforma/FakturaProForma.h"

#include "documents/base/DocumentRowUnit.h"
#include "documents/currency/Currency.h"
#include "documents/further/FurtherDocuments.h"
#include "documents/header/DocumentHeader.h"
#include "documents/items/IDocumentItems.h"
#include "documents/parts/Signature.h"
#include "platform/firebird/Dataset.h"
#include "records/classification/DocumentTypes.h"
#include "records/common/RecordSupport.h"

#include <algorithm>

namespace {

// The document kind whose package weight and delivery terms are checked and stored.
constexpr int kExport = 12;

}  // namespace

fakturaProForma::fakturaProForma(const LumenoPrintSettings* printOptions, const QString& number, IDocumentItems* items,
                                 Vendor* seller, Purchaser* buyer, signature* remarks, DocumentHeader* header,
                                 Purchaser* recipient, const QString& packageWeight, const QString& deliveryTerms)
    : IInvoiceDocument(printOptions, number, items, seller, buyer, remarks, header, recipient),
      packageWeight_(packageWeight),
      deliveryTerms_(deliveryTerms) {}

std::pair<bool, QString> fakturaProForma::prepare(OutputMode) { return {false, QString()}; }

bool fakturaProForma::locate(const QString& number, bool warn) {
  return locateFurther(FurtherKind::ProForma, number, warn);
}

bool fakturaProForma::locateInList(const QString& number, bool warn) {
  return locateFurtherInList(FurtherKind::ProForma, number, warn);
}

bool fakturaProForma::save(bool ask) {
  FurtherPost work;
  // Both callbacks capture this and read the members when they are run, so they must not outlive
  // the document.
  work.header = [this](platform::Dataset& row) { post(row); };
  // Texts the user typed must fit their columns: told before anything is written.
  work.extraCheck = [this] {
    std::vector<TextField> texts = headerTexts(*this);
    // The same condition as in post: for other kinds these two texts are not written, so their
    // length must not block saving.
    if (getItems()->getDocumentType().kind == kExport) {
      texts.push_back({QStringLiteral("WAGA"), packageWeight_, QStringLiteral("Waga")});
      texts.push_back({QStringLiteral("WARUNKI"), deliveryTerms_, QStringLiteral("Warunki dostawy")});
    }
    return textsFit(QStringLiteral("LUMENO_PROFORMA"), texts);
  };
  return saveFurtherDocument(FurtherKind::ProForma, *this, ask, work);
}

// Items, header and signature must all be set, since their values are read here directly. A column
// added here that takes typed text also needs an entry in the check of save.
void fakturaProForma::post(platform::Dataset& row) const {
  IDocumentItems* items = getItems();
  const DocumentTypes& types = items->getDocumentType();
  const currency& money = items->getCurrency();
  postPartyIds(row, true);
  postHeaderFields(row, QStringLiteral("NR_F_PROFORMA"), true, true, true, true, false);
  row.setValue(QStringLiteral("ITYP"), types.vatProcedure);
  row.setValue(QStringLiteral("RODZAJ"), getRodzaj());
  row.setValue(QStringLiteral("DODATKOWYTEKST"), getHeader()->getExtraText());
  postAmounts(row, *items, true);
  row.setValue(QStringLiteral("KURS"), money.getRate());
  // The units the rate is quoted for, so that a reopened pro forma converts as it was made.
  row.setValue(QStringLiteral("PRZELICZNIK"), std::max(1, money.getMultiplier()));
  row.setValue(QStringLiteral("KURS_DATA"), money.getDate());
  row.setValue(QStringLiteral("WALUTA"), money.getCode(true));
  // Price mode 1 means that prices are counted from gross; any other mode is stored as net.
  row.setValue(QStringLiteral("LICZOD"), items->getPriceMode() == 1 ? QStringLiteral("brutto") : QStringLiteral("netto"));
  row.setValue(QStringLiteral("ZAPLACONA"), items->getZaplacona());
  row.setValue(QStringLiteral("DRUKUJ_KURS"), money.getPrintRate() ? 1 : 0);
  row.setValue(QStringLiteral("DRUKUJ_TABELE"), money.getPrintTableNumber() ? 1 : 0);
  row.setValue(QStringLiteral("PRZELICZ_WALUTE"), money.getPrintPlnSummary() ? 1 : 0);
  row.setValue(QStringLiteral("PODSTAWA_ZWOLNIENIA"), items->getExemptionBasis());
  row.setValue(QStringLiteral("TYP_ZWOLNIENIA"), items->getExemptionType());
  postRegistration(row, *getHeader());
  const signature* remarks = getSignature();
  row.setValue(QStringLiteral("IN_SPRZED"), remarks->getSellerPerson());
  // getPerson, not getBuyerPerson: the column gets "" when the buyer's person is not to be printed
  // and " " when it is printed without a name.
  row.setValue(QStringLiteral("IN_NAB"), remarks->getPerson());
  // For other kinds post does not touch these two columns.
  if (types.kind == kExport) {
    row.setValue(QStringLiteral("WAGA"), packageWeight_);
    row.setValue(QStringLiteral("WARUNKI"), deliveryTerms_);
  }
  postRemarks(row, *remarks);
}
