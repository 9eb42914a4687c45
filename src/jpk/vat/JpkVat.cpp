/*
 * Writes the content of a JPK_VAT document: the sales register and then the purchase register of
 * one seller, both read from one snapshot. Each register is a single pass that numbers its rows,
 * looks up the other party, sorts the amounts into the K fields and sums the tax for the control
 * element that follows. A register without rows leaves no trace in the file, and unlike JPK_FA an
 * empty period raises nothing here.
 */
#include "jpk/vat/JpkVat.h"

#include "jpk/document/JpkFormats.h"
#include "jpk/document/JpkParties.h"
#include "jpk/document/JpkRows.h"

namespace {

const QString kSource = QStringLiteral("CommonCode\\jpk\\JpkVat JpkVat::generateContent ");

// Starts at FROM so that counting and reading share the conditions. Three values are bound by
// position: first date, last date, seller. The document's currency is no condition of either
// register.
const QString kSales = QStringLiteral(
    "FROM V_REJESTR_FAKTUR_ALL_SUMAN WHERE DATA_SPRZEDAZY >= ? AND DATA_SPRZEDAZY <= ? AND ID_SPRZEDAWCY = ?");
const QString kPurchases = QStringLiteral(
    "FROM V_ZESTAWIENIE_FAKTUR_ZAK WHERE DATA_SPRZEDAZY >= ? AND DATA_SPRZEDAZY <= ? AND ID_SPRZEDAWCY = ?");

// What the register says for a party without a tax number (a private person, a buyer
// abroad without one), as the Ministry's guidance asks.
const QString kNoNumber = QStringLiteral("brak");

// A number of blanks only counts as none. Any other is returned as stored, without trimming.
QString numberOrNone(const QString& nip) { return nip.trimmed().isEmpty() ? kNoNumber : nip; }

// Document kinds the register writes apart: intra-EU supply and export.
constexpr int kEuInvoice = 8;
// Both constants are compared with the RODZAJ column of the sales view.
constexpr int kExportInvoice = 12;

}  // namespace

JpkVat::JpkVat(const QDate& dateFrom, const QDate& dateTo, const QString& currency, ILogging& log)
    : JpkDocument(log, JpkHeader(QStringLiteral("JPK_VAT"), QStringLiteral("1-0"), QStringLiteral("2"),
                                 QStringLiteral("2"), currency, dateFrom, dateTo),
                  targetNamespace()) {}

bool JpkVat::generateContent(const QString& vendorIdent) {
  // One list serves both registers, so their placeholders must keep the same order.
  const QVariantList params = {header().getDateFrom(), header().getDateTo(), vendorIdent};
  return writeContent(
      kSource,
      [&](JpkSnapshot& snapshot) { return snapshot.count(kSales, params) + snapshot.count(kPurchases, params); },
      [&](JpkSnapshot& snapshot, JpkParties& parties) {
        {
          // The block closes the sales cursor before the purchases are opened.
          JpkRows sales(snapshot, QStringLiteral("SELECT * ") + kSales, params);
          writeSales(sales, parties);
        }
        JpkRows purchases(snapshot, QStringLiteral("SELECT * ") + kPurchases, params);
        writePurchases(purchases, parties);
      });
}

// Each row yields one element. The document kind chooses between two sets of K fields, and only
// the ordinary set contributes to the output tax.
void JpkVat::writeSales(JpkRows& rows, JpkParties& parties) {
  double outputTax = 0.0;
  qint64 n = 0;
  while (rows.next()) {
    // Raised before use, so numbering starts at 1 and the last number is also the row count of the
    // control element.
    ++n;
    const QString number = rows.text(QStringLiteral("NR_LUMENO"));
    const JpkParty& contractor = parties.purchaser(rows.text(QStringLiteral("IDENT_KONTRAHENTA_DANE")), number);
    startElement(QStringLiteral("tns:SprzedazWiersz"));
    addAttribute(QStringLiteral("typ"), QStringLiteral("G"));
    addChild(QStringLiteral("LpSprzedazy"), QString::number(n));
    addChild(QStringLiteral("NrKontrahenta"), numberOrNone(contractor.nip));
    addChild(QStringLiteral("NazwaKontrahenta"), contractor.name);
    addChild(QStringLiteral("AdresKontrahenta"), contractor.address);
    addChild(QStringLiteral("DowodSprzedazy"), number);
    const QString issued = jpk::date(rows.date(QStringLiteral("DATA_WYST")));
    addChild(QStringLiteral("DataWystawienia"), issued);
    const QString sold = jpk::date(rows.date(QStringLiteral("DATA_SPRZEDAZY")));
    // The sale date is written only when it differs from the issue date. The formatted texts are
    // compared, so two missing dates count as equal.
    if (sold != issued) addOptionalChild(QStringLiteral("DataSprzedazy"), sold);

    const double net23 = rows.number(QStringLiteral("KWOTA_NETTO_STAWKA_23"));
    const double net8 = rows.number(QStringLiteral("KWOTA_NETTO_STAWKA_8"));
    const double net5 = rows.number(QStringLiteral("KWOTA_NETTO_STAWKA_5"));
    const double net0 = rows.number(QStringLiteral("KWOTA_NETTO_STAWKA_0"));
    const double exempt = rows.number(QStringLiteral("KWOTA_NETTO_ZWOLNIENIE"));
    const double notSubject = rows.number(QStringLiteral("KWOTA_NETTO_NIEDOTYCZY"));
    const double netX = rows.number(QStringLiteral("KWOTA_NETTO_STAWKA_X"));
    const double vat23 = rows.number(QStringLiteral("KWOTA_VAT_STAWKA_23"));
    const double vat8 = rows.number(QStringLiteral("KWOTA_VAT_STAWKA_8"));
    const double vat5 = rows.number(QStringLiteral("KWOTA_VAT_STAWKA_5"));
    // The exempt amount is not part of this sum. With 100 at 0%, 50 not subject to tax and 30
    // exempt, the total is 150. Only the EU and export fields use it.
    const double netTotal = net0 + notSubject + net5 + net8 + net23 + netX;

    const int kind = rows.integer(QStringLiteral("RODZAJ"));
    if (kind == kEuInvoice || kind == kExportInvoice) {
      // Shared by both kinds, and holds only the 0% and not-subject part, whereas the fields below
      // take the total over the rates.
      addOptionalChild(QStringLiteral("K_11"), jpk::amount(net0 + notSubject));
      if (kind == kEuInvoice) {
        // An EU supply puts the same total into two fields; an export fills just K_22.
        addOptionalChild(QStringLiteral("K_12"), jpk::amount(netTotal));
        addOptionalChild(QStringLiteral("K_21"), jpk::amount(netTotal));
      } else {
        addOptionalChild(QStringLiteral("K_22"), jpk::amount(netTotal));
      }
    } else {
      // Ordinary sales are split by rate, and this is the only branch that writes the exempt
      // amount.
      addOptionalChild(QStringLiteral("K_10"), jpk::amount(exempt));
      addOptionalChild(QStringLiteral("K_13"), jpk::amount(net0 + notSubject));
      // Each rate's net amount and tax go together, also when the tax rounds to 0.00.
      addOptionalPair(QStringLiteral("K_15"), jpk::amount(net5), QStringLiteral("K_16"), jpk::amount(vat5));
      addOptionalPair(QStringLiteral("K_17"), jpk::amount(net8), QStringLiteral("K_18"), jpk::amount(vat8));
      addOptionalPair(QStringLiteral("K_19"), jpk::amount(net23), QStringLiteral("K_20"), jpk::amount(vat23));
      // The output tax adds the amounts as read and is rounded once, at the end.
      outputTax += vat5 + vat8 + vat23;
    }
    endElement();
    rowWritten();
  }
  // Three rows with a tax of 0.334 add up to 1.002 and give 1.00, where adding the rounded 0.33
  // would give 0.99.
  writeSalesControl(n, outputTax);
}

void JpkVat::writeSalesControl(qint64 rowCount, double outputTax) {
  // Without rows the control element is left out as well. The test is on rows, not on tax, so a
  // register of untaxed sales still gets its control with a zero sum.
  if (rowCount == 0) return;
  startElement(QStringLiteral("tns:SprzedazCtrl"));
  addChild(QStringLiteral("tns:LiczbaWierszySprzedazy"), QString::number(rowCount));
  addChild(QStringLiteral("tns:PodatekNalezny"), jpk::amount(outputTax));
  endElement();
}

// Works like the sales loop, with its own numbering from 1, but each row fills exactly one net and
// tax pair.
void JpkVat::writePurchases(JpkRows& rows, JpkParties& parties) {
  double inputTax = 0.0;
  qint64 n = 0;
  while (rows.next()) {
    ++n;
    const QString number = rows.text(QStringLiteral("NR_LUMENO"));
    // Suppliers are looked up through the same call as buyers; the identifier column has another
    // name in this view.
    const JpkParty& supplier = parties.purchaser(rows.text(QStringLiteral("ID_KONTRAHENTA_DANE")), number);
    startElement(QStringLiteral("tns:ZakupWiersz"));
    addAttribute(QStringLiteral("typ"), QStringLiteral("G"));
    addChild(QStringLiteral("LpZakupu"), QString::number(n));
    addChild(QStringLiteral("NrDostawcy"), numberOrNone(supplier.nip));
    addChild(QStringLiteral("NazwaDostawcy"), supplier.name);
    addChild(QStringLiteral("AdresDostawcy"), supplier.address);
    addChild(QStringLiteral("DowodZakupu"), number);
    // This is the issue date, while the query selects by sale date, so a date outside the
    // document's period can appear here.
    addChild(QStringLiteral("DataZakupu"), jpk::date(rows.date(QStringLiteral("DATA_WYST"))));
    const double net = rows.number(QStringLiteral("KWOTA_NETTO"));
    const double vat = rows.number(QStringLiteral("KWOTA_VAT"));
    // A fixed asset has its own pair of fields. The event names it in any grammatical case
    // ("środek trwały", "zakup środka trwałego", "środków trwałych"), so the stem is sought,
    // in lower case as the events are written.
    const bool fixedAsset = rows.text(QStringLiteral("ZDARZENIE")).contains(QStringLiteral("trwał"));
    // Net and tax must follow the same choice, or a row would mix the two pairs. Both are written
    // even when zero, since addChild is used.
    addChild(fixedAsset ? QStringLiteral("K_43") : QStringLiteral("K_45"), jpk::amount(net));
    addChild(fixedAsset ? QStringLiteral("K_44") : QStringLiteral("K_46"), jpk::amount(vat));
    // Fixed assets and other purchases go into one sum, added as read and rounded in the control
    // element.
    inputTax += vat;
    endElement();
    rowWritten();
  }
  writePurchaseControl(n, inputTax);
}

void JpkVat::writePurchaseControl(qint64 rowCount, double inputTax) {
  // As with sales, no rows means no control element.
  if (rowCount == 0) return;
  startElement(QStringLiteral("tns:ZakupCtrl"));
  addChild(QStringLiteral("tns:LiczbaWierszyZakupow"), QString::number(rowCount));
  addChild(QStringLiteral("tns:PodatekNaliczony"), jpk::amount(inputTax));
  endElement();
}
