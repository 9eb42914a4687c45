/*
 * Writes the content of a JPK_FA document from two database queries that share one snapshot and
 * one set of conditions. The invoices go first with their control element, then the fixed tax
 * rates, then the item rows with theirs. Each control element carries the count and sum gathered
 * in the loop just before it, so a change to what a loop skips or adds changes the control as
 * well. The invoice type code steers both loops: it decides which amounts, flags and rates are
 * written. An empty invoice or item section ends the work with an exception.
 */
#include "jpk/fa/JpkFa.h"

#include "core/convert/Converter.h"
#include "jpk/document/JpkFormats.h"
#include "jpk/document/JpkParties.h"
#include "jpk/document/JpkRows.h"
#include "jpk/document/JpkValues.h"

namespace {

const QString kSource = QStringLiteral("CommonCode\\jpk\\JpkFa JpkFa::generateContent ");

// The text starts at FROM so that the same conditions serve the row count and the SELECT. The four
// placeholders are filled by position: first date, last date, currency, seller.
const QString kInvoices = QStringLiteral(
    "FROM V_JPK_FA WHERE DATA_SPRZEDAZY >= ? AND DATA_SPRZEDAZY <= ? AND WALUTA = ? AND ID_SPRZEDAWCY = ?");
// Items are filtered through the invoice they belong to, with the same four conditions in the same
// order, so one parameter list fits both queries and no item appears without its invoice being
// selected.
const QString kItems = QStringLiteral(
    "FROM V_JPK_FA_POSITIONS P JOIN V_JPK_FA F ON F.NR_LUMENO = P.NR_LUMENO "
    "WHERE F.DATA_SPRZEDAZY >= ? AND F.DATA_SPRZEDAZY <= ? AND F.WALUTA = ? AND F.ID_SPRZEDAWCY = ?");

// Invoice type codes: 3 simplified procedure (art. 106e), 4 to 6 margin schemes, 7 reverse
// charge, 8 self-billing, 9 tax-free.
bool isMargin(int t) { return t == 4 || t == 5 || t == 6; }
// Types 3 to 6. Their invoices get no amounts per rate and their items no tax rate; reverse charge
// (7) is handled apart because it still has two of the amounts.
bool hasNoRates(int t) { return t == 3 || isMargin(t); }

// A Polish tax number as the invoice fields take it; empty for any other (a foreign VAT
// number such as DE123456789), which is then left out.
QString polishNip(const QString& stored) {
  // The stored number is normalized before the test, because the pattern takes nothing but ten
  // digits.
  const QString nip = normalizeNip(stored);
  return jpk::isPolishNip(nip) ? nip : QString();
}

// The default stands for type 6 and would also answer for any other number, so callers must test
// isMargin first.
QString marginText(int t) {
  switch (t) {
    case 4:
      return QStringLiteral("procedura marży - towary używane");
    case 5:
      return QStringLiteral("procedura marży - dzieła sztuki");
    default:
      return QStringLiteral("procedura marży - przedmioty kolekcjonerskie i antyki");
  }
}

}  // namespace

JpkFa::JpkFa(const QDate& dateFrom, const QDate& dateTo, const QString& currency, ILogging& log)
    : JpkDocument(log, JpkHeader(QStringLiteral("JPK_FA"), QStringLiteral("1-0"), QStringLiteral("1"),
                                 QStringLiteral("1"), currency, dateFrom, dateTo),
                  targetNamespace()) {}

bool JpkFa::generateContent(const QString& vendorIdent) {
  // Documents in the national currency are stored under "zł".
  const QString currency = header().getCurrency() == QLatin1String("PLN") ? QStringLiteral("zł") : header().getCurrency();
  // The order must follow the placeholders of kInvoices and kItems. The currency here is the
  // stored form, while the header and the messages keep the code: "PLN" is searched as "zł".
  const QVariantList params = {header().getDateFrom(), header().getDateTo(), currency, vendorIdent};
  // The first function gives the expected number of rows, the second writes them. The two agree
  // because the loops below call rowWritten once for each row read, invoices and items alike. Both
  // capture the parameters by reference and so depend on them staying alive during this call.
  return writeContent(
      kSource,
      [&](JpkSnapshot& snapshot) { return snapshot.count(kInvoices, params) + snapshot.count(kItems, params); },
      [&](JpkSnapshot& snapshot, JpkParties& parties) {
        {
          // The inner block ends the invoice cursor before the item query is opened. Corrections
          // run a further query on the snapshot while this cursor is still open.
          JpkRows invoices(snapshot, QStringLiteral("SELECT * ") + kInvoices, params);
          // The file holds at least one invoice and one item row, or it is not made.
          if (writeInvoices(snapshot, invoices, parties) == 0)
            throw JpkNothingToReport(QStringLiteral("W wybranym okresie sprzedawca nie wystawił faktur w walucie ") +
                                     header().getCurrency() +
                                     QStringLiteral(". Plik JPK_FA musi zawierać co najmniej jedną fakturę."));
        }
        // Reached only when at least one invoice was written. The rates stand between the invoice
        // control and the first item row.
        writeTaxRates();
        // P.* supplies the columns the item loop reads, the type code among them.
        JpkRows items(snapshot, QStringLiteral("SELECT P.*, F.DATA_SPRZEDAZY ") + kItems, params);
        if (writeInvoiceRows(items) == 0)
          throw JpkNothingToReport(QStringLiteral("Faktury z wybranego okresu nie mają pozycji z ilością i ceną. "
                                                  "Plik JPK_FA musi zawierać co najmniej jedną pozycję faktury."));
      });
}

QString JpkFa::correctedPeriod(JpkSnapshot& snapshot, const QString& correctedNumber, const QString& vendorIdent,
                               const QDate& ownSaleDate) {
  // Stays invalid when the number is blank, no invoice matches or the one found has no sale date;
  // all three lead to the same fallback.
  QDate sold;
  if (!correctedNumber.trimmed().isEmpty()) {
    // The search is limited to the seller but not to the document's period or currency, so an
    // invoice from an earlier month is found too.
    JpkRows corrected(snapshot,
                      QStringLiteral("SELECT FIRST 1 DATA_SPRZEDAZY FROM V_JPK_FA WHERE NR_LUMENO = ? AND ID_SPRZEDAWCY = ?"),
                      {correctedNumber.trimmed(), vendorIdent});
    if (corrected.next()) sold = corrected.date(QStringLiteral("DATA_SPRZEDAZY"));
  }
  if (!sold.isValid()) sold = ownSaleDate;
  // A sale on 15 March 2016 gives "2016-03". With neither date valid the result is empty.
  return sold.isValid() ? sold.toString(QStringLiteral("yyyy-MM")) : QString();
}

// Writes one element per row in a fixed sequence of fields, and returns the count that lets the
// caller refuse an empty document. Fields that must be present use addChild, those that may be
// absent addOptionalChild with an empty text standing for no value.
qint64 JpkFa::writeInvoices(JpkSnapshot& snapshot, JpkRows& rows, JpkParties& parties) {
  double grossTotal = 0.0;
  qint64 count = 0;
  while (rows.next()) {
    ++count;
    const QString number = rows.text(QStringLiteral("NR_LUMENO"));
    startElement(QStringLiteral("tns:Faktura"));
    addAttribute(QStringLiteral("typ"), QStringLiteral("G"));
    addChild(QStringLiteral("tns:P_1"), jpk::date(rows.date(QStringLiteral("DATA_WYST"))));
    addChild(QStringLiteral("tns:P_2A"), number);

    const JpkParty& buyer = parties.purchaser(rows.text(QStringLiteral("ID_KONTRAHENTA")), number);
    addOptionalChild(QStringLiteral("tns:P_3A"), jpk::tokenText(buyer.name));
    addOptionalChild(QStringLiteral("tns:P_3B"), jpk::tokenText(buyer.address));
    // Kept for the whole row: it finds the seller's data here and limits the search for a
    // corrected invoice further down.
    const QString sellerIdent = rows.text(QStringLiteral("ID_SPRZEDAWCY"));
    const JpkParty& seller = parties.vendor(sellerIdent, number);
    addChild(QStringLiteral("tns:P_3C"), jpk::tokenText(seller.name));
    addChild(QStringLiteral("tns:P_3D"), jpk::tokenText(seller.address));
    // The country fields take only the VAT prefixes of EU member states, the tax-number
    // fields only a Polish NIP: anything else is left out.
    addOptionalChild(QStringLiteral("tns:P_4A"), jpk::euVatPrefix(seller.countryCode));
    addOptionalChild(QStringLiteral("tns:P_4B"), polishNip(seller.nip));
    addOptionalChild(QStringLiteral("tns:P_5A"), jpk::euVatPrefix(buyer.countryCode));
    addOptionalChild(QStringLiteral("tns:P_5B"), polishNip(buyer.nip));
    addOptionalChild(QStringLiteral("tns:P_6"), jpk::date(rows.date(QStringLiteral("DATA_SP"))));

    const int t = rows.integer(QStringLiteral("TYP"));
    const QString net0 = jpk::amount(rows.number(QStringLiteral("KWOTA_NETTO_STAWKA_0")));
    const double exempt = rows.number(QStringLiteral("KWOTA_NETTO_ZWOLNIENIE"));
    // Three cases: type 7 gets only the 0% and exempt amounts, types 3 to 6 get none, and the rest
    // get the full set, zeros included.
    if (t == 7) {
      addChild(QStringLiteral("tns:P_13_6"), net0);
      addChild(QStringLiteral("tns:P_13_7"), jpk::amount(exempt));
    } else if (!hasNoRates(t)) {
      // Used for the three fields of the full set that no column feeds: P_13_4, P_14_4 and P_14_5.
      const QString zero = jpk::amount(0.0);
      addChild(QStringLiteral("tns:P_13_1"), jpk::amount(rows.number(QStringLiteral("KWOTA_NETTO_STAWKA_23"))));
      addChild(QStringLiteral("tns:P_14_1"), jpk::amount(rows.number(QStringLiteral("KWOTA_VAT_STAWKA_23"))));
      addChild(QStringLiteral("tns:P_13_2"), jpk::amount(rows.number(QStringLiteral("KWOTA_NETTO_STAWKA_8"))));
      addChild(QStringLiteral("tns:P_14_2"), jpk::amount(rows.number(QStringLiteral("KWOTA_VAT_STAWKA_8"))));
      addChild(QStringLiteral("tns:P_13_3"), jpk::amount(rows.number(QStringLiteral("KWOTA_NETTO_STAWKA_5"))));
      addChild(QStringLiteral("tns:P_14_3"), jpk::amount(rows.number(QStringLiteral("KWOTA_VAT_STAWKA_5"))));
      addChild(QStringLiteral("tns:P_13_4"), zero);
      addChild(QStringLiteral("tns:P_14_4"), zero);
      addChild(QStringLiteral("tns:P_13_5"), jpk::amount(rows.number(QStringLiteral("KWOTA_NETTO_NIEDOTYCZY"))));
      addChild(QStringLiteral("tns:P_14_5"), zero);
      addChild(QStringLiteral("tns:P_13_6"), net0);
      addChild(QStringLiteral("tns:P_13_7"), jpk::amount(exempt));
    }
    const double gross = rows.number(QStringLiteral("KWOTA_BRUTTO"));
    addChild(QStringLiteral("tns:P_15"), jpk::amount(gross));
    // The amount is added as read, not as formatted for P_15, so rounding happens only once, in
    // the control element. Types without amounts per rate count here too.
    grossTotal += gross;

    // Any exempt amount makes the invoice one with an exemption, a few grosze as well.
    const bool exemption = roundTo(exempt, 2) > 0.0;
    addChild(QStringLiteral("tns:P_16"), jpk::flag(t == 8));
    addChild(QStringLiteral("tns:P_17"), jpk::flag(t == 9));
    addChild(QStringLiteral("tns:P_18"), jpk::flag(t == 7));
    // The sum is rounded before the comparison: 0.004 becomes 0.00 and sets no flag, 0.01 does.
    // The same value decides whether a basis is written below, so flag and basis cannot disagree.
    addChild(QStringLiteral("tns:P_19"), jpk::flag(exemption));
    if (exemption) {
      // The basis goes into the field of its kind; the other two, which may not be empty,
      // are left out.
      const int z = rows.integer(QStringLiteral("TYP_ZWOLNIENIA"));
      const QString basis = jpk::tokenText(rows.text(QStringLiteral("PODSTAWA_ZWOLNIENIA")));
      // With kind 1, for example, only P_19B receives the basis. A kind other than 0, 1 or 2
      // writes none of the three.
      addOptionalChild(QStringLiteral("tns:P_19A"), z == 0 ? basis : QString());
      addOptionalChild(QStringLiteral("tns:P_19B"), z == 1 ? basis : QString());
      addOptionalChild(QStringLiteral("tns:P_19C"), z == 2 ? basis : QString());
    }
    // These three are false for every invoice; no column is read for them.
    addChild(QStringLiteral("tns:P_20"), jpk::flag(false));
    addChild(QStringLiteral("tns:P_21"), jpk::flag(false));
    addChild(QStringLiteral("tns:P_23"), jpk::flag(false));
    addChild(QStringLiteral("tns:P_106E_2"), jpk::flag(t == 3));
    addChild(QStringLiteral("tns:P_106E_3"), jpk::flag(isMargin(t)));
    if (isMargin(t)) addChild(QStringLiteral("tns:P_106E_3A"), marginText(t));

    QString kind = rows.text(QStringLiteral("RODZAJ_LUMENO")).trimmed();
    // Export invoices are reported as ordinary ones. The replacement comes before the value is
    // written and compared, so EXPO gets neither the correction nor the advance fields.
    if (kind == QLatin1String("EXPO")) kind = QStringLiteral("VAT");
    addChild(QStringLiteral("tns:RodzajFaktury"), kind);
    if (kind == QLatin1String("KOREKTA")) {
      addChild(QStringLiteral("tns:PrzyczynaKorekty"), rows.text(QStringLiteral("PRZYCZYNA_KOREKTY")));
      addChild(QStringLiteral("tns:NrFaKorygowanej"), rows.text(QStringLiteral("NR_KORYG")));
      // The schema asks for the period of the corrected invoice with every correction: the
      // month of its sale, or of the correction's own sale when it is not among the
      // seller's invoices.
      addChild(QStringLiteral("tns:OkresFaKorygowanej"),
               correctedPeriod(snapshot, rows.text(QStringLiteral("NR_KORYG")), sellerIdent,
                               rows.date(QStringLiteral("DATA_SPRZEDAZY"))));
    } else if (kind == QLatin1String("ZAL")) {
      addChild(QStringLiteral("tns:ZALZaplata"), jpk::amount(rows.number(QStringLiteral("ZAL_ZAPLATA"))));
      addChild(QStringLiteral("tns:ZALPodatek"), jpk::amount(rows.number(QStringLiteral("ZAL_PODATEK"))));
    }
    endElement();
    // Called after the element is closed, once per row, to match the count given to writeContent.
    rowWritten();
  }
  // Written even for a count of 0; the caller raises only after this returns.
  writeInvoiceControl(count, grossTotal);
  return count;
}

// Both figures must come from the loop that wrote the invoices, not from a separate query, so that
// they describe exactly the elements above.
void JpkFa::writeInvoiceControl(qint64 count, double grossTotal) {
  startElement(QStringLiteral("tns:FakturaCtrl"));
  addChild(QStringLiteral("tns:LiczbaFaktur"), QString::number(count));
  addChild(QStringLiteral("tns:WartoscFaktur"), jpk::amount(grossTotal));
  endElement();
}

// Five fixed rates as fractions, 0.23 for 23%. They do not depend on the invoices and are written
// once per document.
void JpkFa::writeTaxRates() {
  startElement(QStringLiteral("tns:StawkiPodatku"));
  addChild(QStringLiteral("tns:Stawka1"), QStringLiteral("0.23"));
  addChild(QStringLiteral("tns:Stawka2"), QStringLiteral("0.08"));
  addChild(QStringLiteral("tns:Stawka3"), QStringLiteral("0.05"));
  addChild(QStringLiteral("tns:Stawka4"), QStringLiteral("0.00"));
  addChild(QStringLiteral("tns:Stawka5"), QStringLiteral("0.00"));
  endElement();
}

// Writes the items that have both a quantity and a net price. The returned count covers written
// elements only, so a period whose items are all skipped counts as empty for the caller.
qint64 JpkFa::writeInvoiceRows(JpkRows& rows) {
  double netTotal = 0.0;
  qint64 count = 0;
  while (rows.next()) {
    const double quantity = rows.number(QStringLiteral("ILOSC"));
    const double netUnit = rows.number(QStringLiteral("NET_UNIT"));
    // Stands before the skip on purpose: the expected total includes skipped items. Of five rows
    // with one of zero quantity, five are reported here and four reach the control element.
    rowWritten();
    // A skipped item adds nothing to the count or the net total, which keeps both equal to what is
    // in the file.
    if (quantity == 0.0 || netUnit == 0.0) continue;
    startElement(QStringLiteral("tns:FakturaWiersz"));
    addAttribute(QStringLiteral("typ"), QStringLiteral("G"));
    addChild(QStringLiteral("tns:P_2B"), rows.text(QStringLiteral("NR_LUMENO")));
    // Name and unit may be left out, but not written empty.
    addOptionalChild(QStringLiteral("tns:P_7"), jpk::tokenText(rows.text(QStringLiteral("NAZWA_TOWARU"))));
    addOptionalChild(QStringLiteral("tns:P_8A"), jpk::tokenText(rows.text(QStringLiteral("MIARA"))));
    addChild(QStringLiteral("tns:P_8B"), jpk::quantity(quantity));
    addChild(QStringLiteral("tns:P_9A"), jpk::amount(netUnit));
    addChild(QStringLiteral("tns:P_9B"), jpk::amount(rows.number(QStringLiteral("GROSS_UNIT"))));
    // Always zero; no column is read for it.
    addChild(QStringLiteral("tns:P_10"), jpk::amount(0.0));
    const double net = rows.number(QStringLiteral("NET"));
    addChild(QStringLiteral("tns:P_11"), jpk::amount(net));
    addChild(QStringLiteral("tns:P_11A"), jpk::amount(rows.number(QStringLiteral("GROSS"))));
    // The unformatted net is added, so the control total is rounded once and may differ by a grosz
    // from the sum of the printed P_11 values.
    netTotal += net;
    const int t = rows.integer(QStringLiteral("TYP"));
    // The rate is one of the schema's list or left out: reverse charge, "np." and "nd."
    // have no value there.
    if (!hasNoRates(t) && t != 7)
      addOptionalChild(QStringLiteral("tns:P_12"), jpk::itemTaxRate(rows.text(QStringLiteral("STAWKA_VAT"))));
    endElement();
    ++count;
  }
  // Takes the number of written elements, not of rows read.
  writeRowControl(count, netTotal);
  return count;
}

void JpkFa::writeRowControl(qint64 count, double netTotal) {
  startElement(QStringLiteral("tns:FakturaWierszCtrl"));
  addChild(QStringLiteral("tns:LiczbaWierszyFaktur"), QString::number(count));
  addChild(QStringLiteral("tns:WartoscWierszyFaktur"), jpk::amount(netTotal));
  endElement();
}
