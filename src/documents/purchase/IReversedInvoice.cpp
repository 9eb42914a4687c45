/*
 * Stores a purchase document in ZAKUPOWE and its items in POZYCJE_ZAK through the saving routine
 * shared by the further documents. save supplies two callbacks: textsFitColumns checks the header
 * texts and the item texts against their columns, and post fills the header row. The two belong
 * together: a text column added to post needs an entry in the check as well.
 */
#include "documents/base/DocumentRowUnit.h"
#include "documents/purchase/IReversedInvoice.h"

#include "core/convert/Converter.h"
#include "core/print/PrintSettings.h"
#include "documents/further/FurtherDocuments.h"
#include "documents/header/DocumentHeader.h"
#include "documents/items/ADocumentItems.h"
#include "documents/items/IItem.h"
#include "platform/firebird/Dataset.h"
#include "records/purchasers/Purchaser.h"
#include "records/sellers/Vendor.h"

namespace {

const QString kHeaderTable = QStringLiteral("ZAKUPOWE");
const QString kItemTable = QStringLiteral("POZYCJE_ZAK");
const QString kKeyColumn = QStringLiteral("NR_LUMENO");

}  // namespace

IReversedInvoice::IReversedInvoice(const LumenoPrintSettings* printOptions) : IMainDocument(printOptions) {}

// A document made this way has neither signature nor recipient; both reach the base as null.
IReversedInvoice::IReversedInvoice(const LumenoPrintSettings* printOptions, const QString& number,
                                   IDocumentItems* items, Vendor* seller, Purchaser* buyer, DocumentHeader* header)
    : IMainDocument(printOptions, number, seller, buyer, nullptr, header, nullptr, items) {}

// The base takes the recipient before the header and the remarks after it, an order unlike the one
// here, so keep the two lists apart when changing either.
IReversedInvoice::IReversedInvoice(const LumenoPrintSettings* printOptions, const QString& number,
                                   IDocumentItems* items, Vendor* seller, Purchaser* buyer, signature* remarks,
                                   DocumentHeader* header, Purchaser* recipient)
    : IMainDocument(printOptions, number, seller, buyer, recipient, header, remarks, items) {}

bool IReversedInvoice::locate(const QString& number, bool warn) {
  return locateFurther(FurtherKind::Reversed, number, warn);
}

bool IReversedInvoice::locateInList(const QString& number, bool warn) {
  return locateFurtherInList(FurtherKind::Reversed, number, warn);
}

bool IReversedInvoice::save(bool ask) {
  FurtherPost unit;
  // Both callbacks read the document through this when they are run, so it has to stay alive until
  // saving ends.
  unit.extraCheck = [this] { return textsFitColumns(); };
  unit.header = [this](platform::Dataset& row) { post(row); };
  // A purchase brings its wares in: the family adds a new document's quantities to the
  // stock by the member's rule, whatever the items' skip-stock mark (a sales option) says.
  return saveFurtherDocument(FurtherKind::Reversed, *this, ask, unit);
}

// Fills the row without posting it. Items, header, seller and buyer must be set; the signature is
// not read directly here, as one constructor leaves it null.
void IReversedInvoice::post(platform::Dataset& row) const {
  IDocumentItems* items = getItems();
  const currency& money = items->getCurrency();
  const DocumentHeader& header = *getHeader();
  // The purchase row keeps no snapshot of an earlier party version.
  row.setValue(QStringLiteral("ID_SPRZEDAWCY"), trimText(getVendor()->getIdent()));
  // Both party idents are stored trimmed, so that blanks around them do not get into the
  // reference.
  row.setValue(QStringLiteral("ID_KONTRAHENTA"), trimText(getPurchaser()->getIdent()));
  row.setValue(QStringLiteral("ID_SPRZEDAWCY2"), QString());
  row.setValue(QStringLiteral("ID_KONTRAHENTA2"), QString());
  postHeaderFields(row, kKeyColumn, true, true, true, true, true);
  // Price mode 1 is stored as gross, any other mode as net.
  row.setValue(QStringLiteral("LICZOD"), items->getPriceMode() == 1 ? QStringLiteral("brutto") : QStringLiteral("netto"));
  postAmounts(row, *items, true);
  row.setValue(QStringLiteral("ZAPLACONA"), items->getZaplacona());
  row.setValue(QStringLiteral("WALUTA"), money.getCode(true));
  row.setValue(QStringLiteral("KURSZ"), money.getTableNumber());
  row.setValue(QStringLiteral("KURS"), money.getRate());
  row.setValue(QStringLiteral("KURS_DATA"), money.getDate());
  // The three print choices of the currency are stored as 1 or 0.
  row.setValue(QStringLiteral("DRUKUJ_KURS"), money.getPrintRate() ? 1 : 0);
  row.setValue(QStringLiteral("DRUKUJ_TABELE"), money.getPrintTableNumber() ? 1 : 0);
  row.setValue(QStringLiteral("PRZELICZ_WALUTE"), money.getPrintPlnSummary() ? 1 : 0);
  row.setValue(QStringLiteral("PODSTAWA_ZWOLNIENIA"), items->getExemptionBasis());
  row.setValue(QStringLiteral("TYP_ZWOLNIENIA"), items->getExemptionType());
  row.setValue(QStringLiteral("DODATKOWYTEKST"), header.getExtraText());
  // The kind of the document type is stored with the row.
  row.setValue(QStringLiteral("RODZAJ"), items->getDocumentType().kind);
}

// Checks in two steps, the header first. When a header text does not fit, the answer is false at
// once and the item texts are not looked at.
bool IReversedInvoice::textsFitColumns() const {
  IDocumentItems* items = getItems();
  const DocumentHeader& header = *getHeader();
  const currency& money = items->getCurrency();
  // Most texts are trimmed before measuring, so blanks at their ends do not count. The payment
  // form and term are taken in language 0, and the term follows the print option for showing it as
  // a date.
  if (!textsFit(kHeaderTable,
                  {{kKeyColumn, trimText(number_), QStringLiteral("Numer dokumentu")},
                   {QStringLiteral("FORMA_PL"), trimText(header.getPaymentForm(0)), QStringLiteral("Forma płatności")},
                   {QStringLiteral("TERMIN_PL"),
                    trimText(header.getPaymentTerm(printOptions().getPaymentTermDate(), false, 0)),
                    QStringLiteral("Termin płatności")},
                   {QStringLiteral("ZAMOWIENIE"), trimText(header.getOrder()), QStringLiteral("Zamówienie")},
                   {QStringLiteral("MIEJSCE_WYST"), trimText(header.getPlaceOfIssue()),
                    QStringLiteral("Miejsce wystawienia")},
                   {QStringLiteral("ZDARZENIE"), trimText(header.getEconomicEvent()),
                    QStringLiteral("Zdarzenie gospodarcze")},
                   {QStringLiteral("KOL"), trimText(header.getLedgerColumn()), QStringLiteral("Kolumna księgi")},
                   {QStringLiteral("WALUTA"), money.getCode(true), QStringLiteral("Waluta")},
                   {QStringLiteral("KURSZ"), trimText(money.getTableNumber()), QStringLiteral("Numer tabeli kursów")},
                   {QStringLiteral("KURS_DATA"), trimText(money.getDate()), QStringLiteral("Data tabeli kursów")},
                   {QStringLiteral("PODSTAWA_ZWOLNIENIA"), trimText(items->getExemptionBasis()),
                    QStringLiteral("Podstawa zwolnienia")},
                   {QStringLiteral("DODATKOWYTEKST"), trimText(header.getExtraText()),
                    QStringLiteral("Dodatkowy tekst")}}))
    return false;
  // Of the items' texts only the longest of each column can fail its column.
  struct ItemColumn {
    const char* column;
    const char* caption;
    // A pointer to the getter lets one loop read all the columns; a further text column needs only
    // another entry in the table below.
    QString (IItem::*text)() const;
    // The longest text found so far; it stays empty when no item fills the column.
    QString longest;
  };
  ItemColumn columns[] = {{"NAZWA", "Nazwa pozycji", &IItem::getNazwa, {}}, {"JM", "Jednostka miary", &IItem::getJm, {}},
                          {"VAT", "Stawka VAT", &IItem::getVat, {}},        {"PKWIU", "PKWiU", &IItem::getPkwiu, {}},
                          {"KLASA", "Klasa", &IItem::getKlasa, {}},         {"OPIS", "Opis pozycji", &IItem::getOpis, {}}};
  // The walk uses the position kept by the item list itself, so nothing inside the loop may start
  // another walk over the same list.
  for (IItem* item = items->first(); item; item = items->next())
    for (ItemColumn& c : columns) {
      const QString text = (item->*c.text)();
      // Only a strictly longer text replaces the kept one: with lengths 5, 9 and 9 the second text
      // is kept. Lengths are counted in QString units, not bytes.
      if (text.size() > c.longest.size()) c.longest = text;
    }
  std::vector<TextField> itemTexts;
  // Columns that are empty in all items are left out, so a document without items passes on an
  // empty list.
  for (const ItemColumn& c : columns)
    if (!c.longest.isEmpty())
      itemTexts.push_back({QLatin1String(c.column), c.longest, QString::fromUtf8(c.caption)});
  // The captions go along with the texts so that a refusal can name the field in the user's words.
  return textsFit(kItemTable, itemTexts);
}
