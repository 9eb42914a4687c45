/*
 * Generates repeatable rows for the list printouts and sets the variables that go with them. A map
 * from template name to row filler decides what a dataset gets, and the fixture class joins the
 * steps: fill the rows, bind them under the template's dataset name, set the variables. Values are
 * computed from the row index alone or with the row count, never at random, so tests can rely on
 * them. One flag, longTexts, switches to wrapping texts and also turns on optional parts of some
 * templates.
 */
#include "ListFixtures.h"

#include "documents/reportform/TFormReports.h"
#include "platform/report/ReportDataset.h"

#include <QDate>

#include <functional>
#include <map>

namespace {

// The last name is the long one and is taken with last(), while the other six are picked by index.
// A new short name belongs before it, with the modulo in company() raised to match.
const QStringList kCompanies = {
    QStringLiteral("Zakład Usługowy „Żuraw” Jan Kowalski"), QStringLiteral("Piekarnia Bułeczka s.c."),
    QStringLiteral("Hurtownia Elektryczna Iskra Sp. z o.o."), QStringLiteral("Kancelaria Notarialna Anna Wójcik"),
    QStringLiteral("Ośrodek Szkolenia Kierowców Łęcki"), QStringLiteral("Apteka Pod Złotym Moździerzem"),
    QStringLiteral("Przedsiębiorstwo Handlowo-Usługowe „Gęśla Jaźń” Zażółć Sp. z o.o. Spółka Komandytowa, Oddział w "
                   "Szczebrzeszynie")};
const QStringList kPlaces = {QStringLiteral("Kraków"), QStringLiteral("Łódź"), QStringLiteral("Gdańsk"),
                             QStringLiteral("Zielona Góra"), QStringLiteral("Bielsko-Biała")};

// With long texts, rows 6, 13, 20 and so on get the long name. Without them row 6 simply starts
// the six short names again.
QString company(int i, bool longTexts) {
  if (longTexts && i % 7 == 6) return kCompanies.last();
  return kCompanies[i % 6];
}

// Keeps the 3-3-2-2 digit layout, since each part stays within its width: row 0 gives
// 500-100-10-11. No check digit is computed. The parts cycle with different lengths, so even ten
// thousand rows have different numbers.
QString nip(int i) { return QStringLiteral("%1-%2-%3-%4").arg(500 + i % 400).arg(100 + i % 800).arg(10 + i % 89).arg(11 + i % 88); }
// Spreads the rows over the year in ascending order, from 2 January to 27 December at the latest.
// With 60 rows they're 6 days apart. Starting on the 2nd keeps a sale date one day earlier still
// inside 2017. The check on count gives a single row the first day.
QDate day(int i, int count) { return QDate(2017, 1, 2).addDays(count > 1 ? (i * 360) / count : 0); }
// Gives amounts from 100.00 to 40099.99 that look irregular: row 0 is 100.00, row 1 is 8019.01,
// row 6 is 7614.06. As 7919 shares no factor with 40000, the whole part doesn't repeat within
// 40000 rows. The int product fits up to row 271181.
double amount(int i) { return 100.0 + (i * 7919) % 40000 + (i % 100) / 100.0; }

using RowFiller = std::function<void(platform::MemoryDataset&, int count, bool longTexts)>;

// Serves both the sales and the purchase list.
void invoices(platform::MemoryDataset& d, int count, bool longTexts) {
  d.setFields({"NR_LUMENO", "DATA_WYST", "DATA_SP", "FIRMA", "NIP", "KWOTA_NETTO", "KWOTA_VAT", "KWOTA_BRUTTO"});
  for (int i = 0; i < count; ++i) {
    const double net = amount(i);
    // Multiplying by 23 gives the tax in grosze, which is rounded before dividing by 100: 8019.01
    // gives 184437.23, hence 1844.37.
    const double vat = std::round(net * 23) / 100.0;
    // Long texts lengthen the number too, from FV 1/12/2017 to FV 1/SRW/KRK/12/2017, to try the
    // narrow number column.
    d.addRow({QStringLiteral("FV %1/%2/2017").arg(i + 1).arg(longTexts ? QStringLiteral("SRW/KRK/12") : QStringLiteral("12")),
              day(i, count), day(i, count).addDays(-1), company(i, longTexts), nip(i), net, vat, net + vat});
  }
}

// The sum is three times the usual amount and the count runs from 1 to 5; the two aren't related.
void debtors(platform::MemoryDataset& d, int count, bool longTexts) {
  d.setFields({"IDENT", "FIRMA", "SUM", "COUNT"});
  for (int i = 0; i < count; ++i)
    d.addRow({QStringLiteral("KLIENT%1").arg(i + 1), company(i, longTexts), amount(i) * 3, 1 + i % 5});
}

// Uses the same invoice numbers and amounts as the short invoice rows, so payment n equals the net
// value of invoice n.
void payments(platform::MemoryDataset& d, int count, bool longTexts) {
  d.setFields({"ID", "FAKTURA", "KWOTA", "MIEJSCE", "DATA"});
  for (int i = 0; i < count; ++i)
    d.addRow({i + 1, QStringLiteral("FV %1/12/2017").arg(i + 1), amount(i),
              longTexts && i % 7 == 6 ? QStringLiteral("Punkt obsługi klienta przy ul. Marszałka Józefa Piłsudskiego 127")
                                      : kPlaces[i % 5],
              day(i, count)});
}

// Buyers and sellers share these rows; sellers have one more column at the end. The flag is tested
// both for the field list and for each row, and the two must stay in step because values are
// matched by position.
void parties(platform::MemoryDataset& d, int count, bool longTexts, bool sellers) {
  QStringList fields = {"IDENT", "FIRMA", "NAZWISKO", "ULICA", "NR_DOMU", "NR_LOKALU", "KOD", "MIEJSCOWOSC", "NIP", "TELEFON", "EMAIL"};
  if (sellers) fields << QStringLiteral("REGON");
  d.setFields(fields);
  for (int i = 0; i < count; ++i) {
    // Some rows leave fields empty on purpose: rows 4, 13, 22 and so on have no company, only the
    // surname, and each third row has no flat number. In row 13 the empty company wins over the
    // long name, while the street and e-mail are still long.
    QVector<QVariant> row = {QStringLiteral("K%1").arg(i + 1),
                             i % 9 == 4 ? QString() : company(i, longTexts),
                             QStringLiteral("Kowalski"),
                             longTexts && i % 7 == 6 ? QStringLiteral("Aleja Marszałka Józefa Piłsudskiego") : QStringLiteral("Długa"),
                             QString::number(1 + i % 120),
                             i % 3 == 0 ? QString() : QString::number(1 + i % 40),
                             QStringLiteral("%1-%2").arg(10 + i % 89).arg(100 + i % 899),
                             kPlaces[i % 5],
                             nip(i),
                             QStringLiteral("+48 12 %1 %2 %3").arg(300 + i % 600).arg(10 + i % 89).arg(10 + i % 89),
                             longTexts && i % 7 == 6 ? QStringLiteral("biuro.obslugi.klienta@przedsiebiorstwo-zuraw.com.pl")
                                                     : QStringLiteral("biuro%1@firma.pl").arg(i + 1)};
    // Row 0 gives 123456789; the number keeps its nine digits up to row 3210.
    if (sellers) row << QStringLiteral("12345%1").arg(6789 + i);
    d.addRow(row);
  }
}

// Serves both the wares list and the warehouse list.
void wares(platform::MemoryDataset& d, int count, bool longTexts) {
  d.setFields({"IDENT", "NAZWA", "PKWIU", "JM", "NETTO", "VAT", "BRUTTO", "MAGAZYN"});
  // The fourth name is a service, and the same index 3 selects the unit "usł." below, so
  // reordering the names would break that pairing.
  const QStringList names = {QStringLiteral("Wymiana ekranu smartfona"), QStringLiteral("Kabel USB-C 1 m"),
                             QStringLiteral("Ładowarka sieciowa 20 W"), QStringLiteral("Diagnoza usterki"),
                             QStringLiteral("Pasta termoprzewodząca 4 g")};
  const QStringList rates = {QStringLiteral("23"), QStringLiteral("8"), QStringLiteral("zw"), QStringLiteral("5")};
  for (int i = 0; i < count; ++i) {
    // Row 7, for example, costs 5 + 259 + 0.7 = 264.70 net and has 7.25 in stock, so fractional
    // quantities get printed as well.
    const double net = 5.0 + (i * 37) % 900 + (i % 10) / 10.0;
    d.addRow({QStringLiteral("TW-%1").arg(i + 1, 5, 10, QLatin1Char('0')),
              longTexts && i % 7 == 6 ? QStringLiteral("Zestaw naprawczy do laptopów z matrycą 15,6 cala: taśma, "
                                                       "zawiasy, śrubki, klej dwuskładnikowy i instrukcja po polsku")
                                      : names[i % 5],
              i % 4 == 0 ? QStringLiteral("95.12.10.0") : QString(), i % 5 == 3 ? QStringLiteral("usł.") : QStringLiteral("szt."),
              net, rates[i % 4], std::round(net * 123) / 100.0, double(i % 50) + (i % 3) * 0.25});
  }
}

// Splits each entry over the rates so that rows differ in which columns are filled. Row 1 has only
// the 23% rate, while row 0 has all of 23%, 8%, 5% and exempt. The unused rate columns get
// explicit zeros to keep the positions right.
void registry(platform::MemoryDataset& d, int count, bool longTexts) {
  d.setFields({"NR_LUMENO", "DATA_REJESTRU", "FIRMA", "NAZWISKO", "ULICA", "NR_DOMU", "NR_LOKALU", "KOD", "MIEJSCOWOSC",
               "NIP", "KWOTA_BRUTTO", "KWOTA_VAT", "KWOTA_NETTO_STAWKA_23", "KWOTA_VAT_STAWKA_23", "KWOTA_NETTO_STAWKA_8",
               "KWOTA_VAT_STAWKA_8", "KWOTA_NETTO_STAWKA_5", "KWOTA_VAT_STAWKA_5", "KWOTA_NETTO_STAWKA_0",
               "KWOTA_NETTO_ZWOLNIENIE", "KWOTA_NETTO_NIEDOTYCZY", "KWOTA_NETTO_STAWKA_X", "KWOTA_VAT_STAWKA_X"});
  for (int i = 0; i < count; ++i) {
    // Row 0 has 100 at 23%, 250 at 8%, 80.50 at 5% and 120 exempt. Its tax is 23 + 20 + 4.03 =
    // 47.03 and its gross 597.53. All four meet again only in row 60.
    const double n23 = amount(i), n8 = i % 3 == 0 ? 250.0 : 0.0, n5 = i % 5 == 0 ? 80.5 : 0.0, zw = i % 4 == 0 ? 120.0 : 0.0;
    const double v23 = std::round(n23 * 23) / 100.0, v8 = n8 * 0.08, v5 = std::round(n5 * 5) / 100.0;
    d.addRow({QStringLiteral("FV %1/2017").arg(i + 1), day(i, count), company(i, longTexts), QStringLiteral("Nowak"),
              QStringLiteral("Słoneczna"), QString::number(1 + i % 90), QString(), QStringLiteral("30-%1").arg(100 + i % 899),
              kPlaces[i % 5], nip(i), n23 + v23 + n8 + v8 + n5 + v5 + zw, v23 + v8 + v5, n23, v23, n8, v8, n5, v5, 0.0, zw,
              0.0, 0.0, 0.0});
  }
}

void ledger(platform::MemoryDataset& d, int count, bool longTexts) {
  d.setFields({"NR_LUMENO", "DATA_WYSTAWIENIA", "ZDARZENIE", "KOL", "KWOTA_NETTO", "FIRMA", "KONTRAHENT", "ULICA", "NR_DOMU",
               "NR_LOKALU", "KOD", "MIEJSCOWOSC"});
  // Events and columns are picked with the same index, so each event stays with its ledger column;
  // keep both lists the same length and order. A long event text replaces the event but not the
  // column.
  const QStringList events = {QStringLiteral("Sprzedaż usług"), QStringLiteral("Zakup części"), QStringLiteral("Czynsz za lokal"),
                              QStringLiteral("Sprzedaż towarów"), QStringLiteral("Transport części")};
  // The columns as the ledger tab offers them ("07") and as older entries hold them ("7").
  const QStringList columns = {QStringLiteral("07"), QStringLiteral("10"), QStringLiteral("13"), QStringLiteral("7"),
                               QStringLiteral("11")};
  for (int i = 0; i < count; ++i)
    d.addRow({QStringLiteral("FV %1/2017").arg(i + 1), day(i, count),
              longTexts && i % 7 == 6 ? QStringLiteral("Naprawa gwarancyjna sprzętu komputerowego wraz z dojazdem do klienta")
                                      : events[i % 5],
              columns[i % 5], amount(i), company(i, longTexts), company(i, longTexts), QStringLiteral("Polna"),
              QString::number(2 + i % 50),
              QString(), QStringLiteral("31-%1").arg(100 + i % 899), kPlaces[i % 5]});
}

// Ignores the row count, as the chart needs one row per month. The short variant leaves all months
// but March and December at zero, testing empty bars; the long one climbs to 15 million in
// December, testing wide labels.
void chart(platform::MemoryDataset& d, int, bool longTexts) {
  d.setFields({"MIESIAC", "KWOTA"});
  for (int m = 1; m <= 12; ++m) d.addRow({m, longTexts ? 1250000.0 * m : (m == 3 || m == 12 ? 48210.55 * m : 0.0)});
}

// Also serves as the list of known templates: a name missing here gets no fixture and no rows. The
// two lambdas fix the sellers flag, because parties() takes one parameter more than the map's
// function type.
const std::map<QString, RowFiller>& fillers() {
  static const std::map<QString, RowFiller> all = {
      {QStringLiteral("FrxInvoicesList"), invoices},
      {QStringLiteral("FrxPurchaseInvoicesList"), invoices},
      {QStringLiteral("FrxDebtorsList"), debtors},
      {QStringLiteral("FrxPaymentsList"), payments},
      {QStringLiteral("FrxPurchasersList"), [](auto& d, int c, bool l) { parties(d, c, l, false); }},
      {QStringLiteral("FrxVendorsList"), [](auto& d, int c, bool l) { parties(d, c, l, true); }},
      {QStringLiteral("FrxWaresList"), wares},
      {QStringLiteral("FrxWarehouseList"), wares},
      {QStringLiteral("FrxRegistry"), registry},
      {QStringLiteral("FrxLedger"), ledger},
      {QStringLiteral("FrxChart"), chart},
  };
  return all;
}

// Wraps the value in double quotes to make it a string literal. Nothing is escaped, so the value
// mustn't contain a plain double quote; the names used here have typographic ones.
void text(platform::Report& report, const char* name, const QString& value) {
  report.setVariable(QLatin1String(name), QStringLiteral("\"%1\"").arg(value));
}

class ListTemplateFixture final : public TemplateFixture {
 public:
  explicit ListTemplateFixture(QString name) : name_(std::move(name)) {}
  int variants() const override { return 2; }
  // Variant 1 is the one with long texts, variant 0 the ordinary one. The same flag must reach
  // both the rows and the variables.
  void fill(TFormReports& form, platform::Report& report, int rows, int variant) override {
    fillListRows(name_, rows_, rows, variant == 1);
    form.bindDataModuleDataset(listDataModuleDataset(name_), &rows_);
    setListVariables(name_, report, variant == 1);
  }

 private:
  QString name_;
  // Bound to the form by pointer, hence a member and not a local of fill(): the rows must outlast
  // that call to be there when the report is prepared.
  platform::MemoryDataset rows_;
};

}  // namespace

// Clears the dataset first, so it can be reused for another list. An unknown template name isn't
// reported; the dataset is just left without rows.
void fillListRows(const QString& templateName, platform::MemoryDataset& rows, int count, bool longTexts) {
  rows.clear();
  const auto it = fillers().find(templateName);
  if (it != fillers().end()) it->second(rows, count, longTexts);
}

// Names not singled out, unknown ones included, fall back to the common dataset.
QString listDataModuleDataset(const QString& templateName) {
  if (templateName == QLatin1String("FrxPaymentsList")) return QStringLiteral("Q_KP");
  if (templateName == QLatin1String("FrxChart")) return QStringLiteral("Wykresy");
  return QStringLiteral("reportSql");
}

// Strings go through text() to be quoted, numbers and flags directly. The debtors and vendors
// lists have no branch and so get no variables here.
void setListVariables(const QString& name, platform::Report& report, bool longTexts) {
  const QString period = QStringLiteral("Za okres od 01.01.2017 do 31.12.2017");
  if (name == QLatin1String("FrxInvoicesList") || name == QLatin1String("FrxPurchaseInvoicesList")) {
    report.setVariable(QStringLiteral("dSuma"), 0);
    // Set for the sales list only, although both lists share their rows.
    if (name == QLatin1String("FrxInvoicesList")) report.setVariable(QStringLiteral("bDataSprzedazy"), longTexts);
    text(report, "sTitle", period);
  } else if (name == QLatin1String("FrxPaymentsList")) {
    report.setVariable(QStringLiteral("dSuma"), 0);
    text(report, "sTitle", QStringLiteral("za okres od 01.12.2017 do 31.12.2017"));
  } else if (name == QLatin1String("FrxPurchasersList")) {
    // The long title begins with "Nabywcy w grupie", which the PDF test looks for.
    text(report, "sTitle", longTexts ? QStringLiteral("Nabywcy w grupie Stali klienci z rabatem na usługi serwisowe")
                                     : QStringLiteral("Zestawienie nabywców"));
  } else if (name == QLatin1String("FrxWaresList") || name == QLatin1String("FrxWarehouseList")) {
    text(report, "sTitle", QStringLiteral("Zestawienie towarów z dnia 18.12.2017"));
    report.setVariable(QStringLiteral("MiaraName"), longTexts ? QStringLiteral("Jedn. miary") : QStringLiteral("j.m."));
  } else if (name == QLatin1String("FrxRegistry")) {
    text(report, "vendor", QStringLiteral("Serwis Żółw Sp. z o.o.\r\nul. Długa 15/3, 31-147 Kraków\r\nNIP: 676-123-45-67"));
    // Passed as 1 or 0 rather than as a bool. With 1 the PDF test expects the title of the
    // purchase register.
    report.setVariable(QStringLiteral("bType"), longTexts ? 1 : 0);
    report.setVariable(QStringLiteral("dSuma"), 0.0);
    text(report, "Od", QStringLiteral("01.01.2017"));
    text(report, "Do", QStringLiteral("31.12.2017"));
  } else if (name == QLatin1String("FrxLedger")) {
    report.setVariable(QStringLiteral("bVisible"), longTexts);
    text(report, "Od", QStringLiteral("01.01.2017"));
    text(report, "Do", QStringLiteral("31.12.2017"));
    report.setVariable(QStringLiteral("dKwota"), 0);
    text(report, "sprzedawca1", longTexts ? kCompanies.last() : QStringLiteral("Serwis Żółw Sp. z o.o."));
    text(report, "sprzedawca2", QStringLiteral("ul. Długa 15/3, 31-147 Kraków\r\nNIP: 676-123-45-67\r\nREGON: 123456785"));
  } else if (name == QLatin1String("FrxChart")) {
    text(report, "sRok", QStringLiteral("2017"));
    report.setVariable(QStringLiteral("bSprzedawca"), longTexts);
    report.setVariable(QStringLiteral("bNabywca"), longTexts);
    text(report, "sSprzedawca", QStringLiteral("Serwis Żółw Sp. z o.o."));
    text(report, "sNabywca", kCompanies.last());
  }
}

// Returns null for a template without a row filler, so a fixture that is returned can always fill
// its rows. The caller owns it.
std::unique_ptr<TemplateFixture> listTemplateFixture(const QString& templateName) {
  if (fillers().find(templateName) == fillers().end()) return nullptr;
  return std::make_unique<ListTemplateFixture>(templateName);
}
