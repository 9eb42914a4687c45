#include "ListsFixture.h"

#include "documents/lists/DocumentLists.h"
#include "documents/lists/Ledger.h"
#include "documents/lists/ListPrintout.h"
#include "documents/lists/RecordLists.h"
#include "documents/lists/Registry.h"
#include "platform/firebird/Dataset.h"
#include "records/ledger/LedgerRecord.h"
#include "records/purchasers/Purchaser.h"

#include <QFile>

namespace {

// The values of one column of a list statement's rows, in order.
QStringList column(const ListStatement& statement, const QString& name) {
  QStringList out;
  auto rows = DataAccessI::newQuery(DatasetKind::ReportSql, statement.sql, statement.params);
  if (!rows || !rows->hasRecords()) return out;
  rows->last();
  const int count = rows->count();
  rows->first();
  for (int i = 0; i < count; ++i, rows->next()) out << rows->getString(name).trimmed();
  return out;
}

}  // namespace

using ListPrintouts = ListsFixture;

// Documents of one day come in the order of their numbers: 9/2017 before 10/2017; the
// filter's condition and values go to the statement as they are, so a quote or a per cent
// sign in a value is only a character.
TEST_F(ListPrintouts, SalesListOrderAndFilterValues) {
  invoice(QStringLiteral("10/2017"), QDate(2017, 3, 1), 100);
  invoice(QStringLiteral("9/2017"), QDate(2017, 3, 1), 200);
  invoice(QStringLiteral("1/2017"), QDate(2017, 2, 1), 50, {{"ID_KONTRAHENTA", "K2"}});
  TestFilter filter;
  EXPECT_EQ(column(invoicesListStatement(filter), QStringLiteral("NR_LUMENO")),
            QStringList({"1/2017", "9/2017", "10/2017"}));

  filter.filterOn = true;
  filter.where = QStringLiteral("FKT.FIRMA = ?");
  filter.values = {QStringLiteral("Klient O'Brien 100%")};
  EXPECT_EQ(column(invoicesListStatement(filter), QStringLiteral("NR_LUMENO")), QStringList({"9/2017", "10/2017"}));
  filter.values = {QStringLiteral("' OR 1=1 --")};
  EXPECT_TRUE(column(invoicesListStatement(filter), QStringLiteral("NR_LUMENO")).isEmpty());
}

// The printout itself: title with the period, the rows, the sums and the page numbers.
TEST_F(ListPrintouts, SalesListToPdf) {
  invoice(QStringLiteral("10/2017"), QDate(2017, 3, 1), 100);
  invoice(QStringLiteral("9/2017"), QDate(2017, 3, 1), 200.5);
  TestFilter filter;
  filter.from = QDate(2017, 3, 1);
  filter.to = QDate(2017, 3, 31);
  InvoicesList list(&filter);
  const auto [written, path] = list.prepare(OutputMode::Pdf);
  ASSERT_TRUE(written) << shownTexts().join(QLatin1Char('|')).toStdString();
  EXPECT_TRUE(path.endsWith(QStringLiteral("/Zestawienie.pdf")));
  const QString text = pdfText(path);
  EXPECT_TRUE(text.contains(QStringLiteral("Za okres od 01.03.2017 do 31.03.2017"))) << text.toStdString();
  EXPECT_LT(text.indexOf(QStringLiteral("9/2017")), text.indexOf(QStringLiteral("10/2017")));
  EXPECT_TRUE(text.contains(QStringLiteral("Klient O'Brien 100%")));
  EXPECT_TRUE(text.contains(QStringLiteral("300,50")));  // the net sum
  EXPECT_TRUE(text.contains(QStringLiteral("Strona 1 z 1")));
  EXPECT_TRUE(shownTexts().isEmpty());
}

// A statement the database refuses: message 103, nothing written, the query closed.
TEST_F(ListPrintouts, AFailedListSaysSoAndClosesTheQuery) {
  TestFilter filter;
  filter.filterOn = true;
  filter.where = QStringLiteral("FKT.NO_SUCH_COLUMN = ?");
  filter.values = {1};
  InvoicesList list(&filter);
  EXPECT_EQ(list.prepare(OutputMode::Pdf), std::make_pair(false, QString()));
  EXPECT_EQ(shownTexts(), QStringList({message(103)}));
  EXPECT_FALSE(module->getQuery(DatasetKind::ReportSql)->isOpen());
}

// Unpaid invoices only, what remains of each in złoty per unit of the rate's quote; a paid
// amount never stored counts as nothing.
TEST_F(ListPrintouts, DebtorsOweTheirRemainingAmountsInZloty) {
  invoice(QStringLiteral("1/2017"), QDate(2017, 3, 1), 100, {{"ZAPLACONA", 1}, {"WPLACONO", 23.0}});  // 100 left
  invoice(QStringLiteral("2/2017"), QDate(2017, 3, 2), 10000,
          {{"ZAPLACONA", 1}, {"WALUTA", "HUF"}, {"KURS", 1.1033}, {"PRZELICZNIK", 100}, {"BRUTTO", 10000.0},
           {"WPLACONO_KP", QVariant()}});                                                                // 110,33 zł
  invoice(QStringLiteral("3/2017"), QDate(2017, 3, 3), 500, {{"ZAPLACONA", 0}});                       // paid
  invoice(QStringLiteral("4/2017"), QDate(2017, 3, 3), 80, {{"ZAPLACONA", 0}, {"ID_KONTRAHENTA", "K2"}});  // paid
  const ListStatement statement = debtorsListStatement();
  EXPECT_EQ(column(statement, QStringLiteral("IDENT")), QStringList({"K1"}));
  auto rows = DataAccessI::newQuery(DatasetKind::ReportSql, statement.sql);
  ASSERT_TRUE(rows && rows->hasRecords());
  EXPECT_NEAR(rows->getDouble(QStringLiteral("SUM")), 210.33, 0.005);
  EXPECT_EQ(rows->getInt(QStringLiteral("COUNT")), 2);
  rows.reset();

  DebtorsList list;
  const auto [written, path] = list.prepare(OutputMode::Pdf);
  ASSERT_TRUE(written);
  EXPECT_TRUE(path.endsWith(QStringLiteral("/Zestawienie_dłużników.pdf")));
  EXPECT_TRUE(pdfText(path).contains(QStringLiteral("210,33")));
}

// The stock lists single wares only; a group is compared as it is named ('_' and '%' are
// characters); the group's name enters the PDF file name only as a file name may hold it.
TEST_F(ListPrintouts, WarehouseListsSingleWaresOfTheGroupByEquality) {
  exec(QStringLiteral("INSERT INTO TOWARY (IDENT, IDENT2, NAZWA, NETTO, BRUTTO, MAGAZYN) VALUES "
                      "('A', 'A', 'Bateria', 10, 12.3, 5)"));
  exec(QStringLiteral("INSERT INTO TOWARY (IDENT, IDENT2, NAZWA, NETTO, BRUTTO, MAGAZYN) VALUES "
                      "('P', 'A', 'Bateria, opakowanie 10 szt.', 95, 116.85, 1)"));
  exec(QStringLiteral("INSERT INTO TOWARY (IDENT, IDENT2, NAZWA, NETTO, BRUTTO, MAGAZYN) VALUES "
                      "('B', 'B', 'Akumulator', 20, 24.6, 2)"));
  exec(QStringLiteral("INSERT INTO GRUPYT (IDENT) VALUES ('A_B')"));
  exec(QStringLiteral("INSERT INTO GRUPYT (IDENT) VALUES ('AxB')"));
  exec(QStringLiteral("INSERT INTO GRUPY_TOWARY (ID_GRUPY, ID_TOWARU) VALUES ('A_B', 'A')"));
  exec(QStringLiteral("INSERT INTO GRUPY_TOWARY (ID_GRUPY, ID_TOWARU) VALUES ('AxB', 'B')"));

  const auto names = [](const RecordListPlan& plan) { return column({plan.sql, plan.params}, QStringLiteral("IDENT")); };
  EXPECT_EQ(names(warehouseListPlan(QStringLiteral("--wszystkie--"))), QStringList({"B", "A"}));  // by name
  EXPECT_EQ(names(warehouseListPlan(QString())), QStringList({"B", "A"}));
  EXPECT_EQ(names(warehouseListPlan(QStringLiteral("A_B"))), QStringList({"A"}));
  EXPECT_TRUE(names(warehouseListPlan(QStringLiteral("A%"))).isEmpty());
  // The wares list lists packages too.
  EXPECT_EQ(names(waresListPlan(QString())), QStringList({"A", "B", "P"}));
  EXPECT_EQ(names(waresListPlan(QStringLiteral("A_B"))), QStringList({"A"}));

  EXPECT_EQ(warehouseListPlan(QStringLiteral("Nowe / stare")).baseFileName, QStringLiteral("Towary_Nowe__stare"));
  EXPECT_EQ(waresListPlan(QStringLiteral("../x")).baseFileName, QStringLiteral("Towarów___x"));

  // The measure caption reaches the stock template as typed.
  options.setMeasureCaption(QStringLiteral("Jedn. \"miary\""));
  WarehouseList list(&options, QStringLiteral("A_B"));
  const auto [written, path] = list.prepare(OutputMode::Pdf);
  ASSERT_TRUE(written);
  const QString text = pdfText(path);
  EXPECT_TRUE(text.contains(QStringLiteral("\"miary\""))) << text.toStdString();  // not made typographic
  EXPECT_TRUE(text.contains(QStringLiteral("Towary w grupie A_B")));
  EXPECT_TRUE(text.contains(QStringLiteral("50,00")));  // 5 × 10,00 net
}

TEST_F(ListPrintouts, ContractorsOfAllOrOfAGroup) {
  exec(QStringLiteral("INSERT INTO KONTRAHENCI (IDENT, FIRMA, WIDOCZNY, USUNIETY) VALUES ('K0', 'Usunięty', 1, 1)"));
  exec(QStringLiteral("INSERT INTO KONTRAHENCI (IDENT, FIRMA, WIDOCZNY, USUNIETY) VALUES ('K1x', 'Stara wersja', 0, 0)"));
  exec(QStringLiteral("INSERT INTO GRUPYK (IDENT) VALUES ('Stali')"));
  exec(QStringLiteral("INSERT INTO GRUPY_KONTR (ID_GRUPY, ID_KONTRAHENTA) VALUES ('Stali', 'K0')"));
  exec(QStringLiteral("INSERT INTO GRUPY_KONTR (ID_GRUPY, ID_KONTRAHENTA) VALUES ('Stali', 'K2')"));
  const auto idents = [](const RecordListPlan& plan) { return column({plan.sql, plan.params}, QStringLiteral("IDENT")); };
  for (const char* all : {"-- wszyscy --", ""})
    EXPECT_EQ(idents(purchasersListPlan(QLatin1String(all))), QStringList({"K1", "K2"})) << all;
  EXPECT_EQ(idents(purchasersListPlan(QStringLiteral("Stali"))), QStringList({"K0", "K2"}));
  EXPECT_EQ(purchasersListPlan(QStringLiteral("Stali")).title, QStringLiteral("Nabywcy w grupie Stali"));
}

// The register checks its input first: 104, 116, 117, each without a query; the sales
// register goes by the sale date, the purchase register by the issue date.
TEST_F(ListPrintouts, RegistryChecksAndItsDateColumn) {
  struct Case {
    QDate from, to;
    const char* seller;
    const char* contractor;
    int message;
  };
  const Case refused[] = {{QDate(2017, 3, 2), QDate(2017, 3, 1), "S1", "", 104},
                          {QDate(2017, 3, 1), QDate(2017, 3, 31), "", "", 116},
                          {QDate(2017, 3, 1), QDate(2017, 3, 31), "S9", "", 117},
                          {QDate(2017, 3, 1), QDate(2017, 3, 31), "S1", "k1", 117}};
  for (const Case& c : refused) {
    shown.clear();
    Registry registry(0, c.from, c.to, QLatin1String(c.seller), QLatin1String(c.contractor));
    EXPECT_EQ(registry.prepare(OutputMode::Pdf), std::make_pair(false, QString()));
    EXPECT_EQ(shownTexts(), QStringList({message(c.message)})) << c.message;
  }

  // Sold in February, issued in March.
  invoice(QStringLiteral("1/2017"), QDate(2017, 3, 1), 100, {{"DATA_SP", QDate(2017, 2, 28)}});
  invoice(QStringLiteral("2/2017"), QDate(2017, 3, 1), 100, {{"ID_KONTRAHENTA", "K2"}});
  exec(QStringLiteral("INSERT INTO ZAKUPOWE (NR_LUMENO, ID_SPRZEDAWCY, ID_KONTRAHENTA, DATA_WYST, DATA_SP, KURS, NETTO, "
                      "WARTOSCVAT, BRUTTO) VALUES ('Z/1', 'S1', 'K2', '2017-03-01', '2017-02-28', 1, 10, 2.3, 12.3)"));
  exec(QStringLiteral("INSERT INTO POZYCJE_ZAK (NR_LUMENO, LP, VAT, NETTO, KWOTAVAT, BRUTTO) VALUES "
                      "('Z/1', 1, '23', 10, 2.3, 12.3)"));
  const QDate march1(2017, 3, 1), march31(2017, 3, 31);
  EXPECT_EQ(column(registryStatement(0, march1, march31, "S1", ""), "NR_LUMENO"), QStringList({"2/2017"}));
  EXPECT_EQ(column(registryStatement(0, QDate(2017, 2, 28), QDate(2017, 2, 28), "S1", ""), "NR_LUMENO"),
            QStringList({"1/2017"}));
  EXPECT_EQ(column(registryStatement(0, QDate(2017, 2, 1), march31, "S1", "K1"), "NR_LUMENO"), QStringList({"1/2017"}));
  EXPECT_EQ(column(registryStatement(1, march1, march1, "S1", ""), "NR_LUMENO"), QStringList({"Z/1"}));

  shown.clear();
  Registry registry(0, QDate(2017, 2, 1), march31, QStringLiteral("S1"), QString());
  const auto [written, path] = registry.prepare(OutputMode::Pdf);
  ASSERT_TRUE(written) << shownTexts().join('|').toStdString();
  const QString text = pdfText(path);
  EXPECT_TRUE(text.contains(QStringLiteral("Rejestr sprzedaży VAT")));
  EXPECT_TRUE(text.contains(QStringLiteral("Serwis Żółw Sp. z o.o.")));
  EXPECT_TRUE(text.contains(QStringLiteral("NIP: 676-123-45-67")));
  EXPECT_TRUE(text.contains(QStringLiteral("Razem za okres")));
}

// An empty seller box prints nothing and says nothing; an unknown seller is 117.
TEST_F(ListPrintouts, LedgerNeedsAStoredSeller) {
  Ledger silent(QString(), QDate(2017, 1, 1), QDate(2017, 12, 31), false);
  EXPECT_EQ(silent.prepare(OutputMode::Pdf), std::make_pair(false, QString()));
  EXPECT_TRUE(shownTexts().isEmpty());
  Ledger unknown(QStringLiteral("S9"), QDate(2017, 1, 1), QDate(2017, 12, 31), false);
  EXPECT_EQ(unknown.prepare(OutputMode::Pdf), std::make_pair(false, QString()));
  EXPECT_EQ(shownTexts(), QStringList({message(117)}));

  shown.clear();
  invoice(QStringLiteral("10/2017"), QDate(2017, 3, 1), 100, {{"KOL", "7"}, {"ZDARZENIE", "Sprzedaż usług"}});
  invoice(QStringLiteral("9/2017"), QDate(2017, 3, 1), 40, {{"KOL", "7"}, {"ZDARZENIE", "Sprzedaż towarów"}});
  EXPECT_EQ(column(ledgerStatement("S1", QDate(2017, 3, 1), QDate(2017, 3, 1)), "NR_LUMENO"),
            QStringList({"9/2017", "10/2017"}));
  Ledger ledger(QStringLiteral("S1"), QDate(2017, 1, 1), QDate(2017, 12, 31), true);
  const auto [written, path] = ledger.prepare(OutputMode::Pdf);
  ASSERT_TRUE(written);
  EXPECT_TRUE(path.endsWith(QStringLiteral("/Ksiega.pdf")));
  const QString text = pdfText(path);
  EXPECT_TRUE(text.contains(QStringLiteral("Podatkowa księga przychodów i rozchodów")));
  EXPECT_TRUE(text.contains(QStringLiteral("140,00")));  // column 7 over the period
  EXPECT_TRUE(text.contains(QStringLiteral("Strona 2 z 2")));  // the title page and one page of entries
}

// The ledger names each counterparty: a company by its name, a person without a company by
// the person's name, one with both by the company; a purchaser renamed after its invoice
// keeps, in the ledger, the name the invoice was made with. The page's list and the printout
// say the same.
TEST_F(ListPrintouts, TheLedgerNamesACompanyOrAPerson) {
  struct Party {
    const char* ident;
    const char* company;
    const char* person;
    const char* named;  // in the ledger
  };
  const Party parties[] = {
      {"FIRMA", "Hurtownia Zefir", "", "Hurtownia Zefir"},
      {"OSOBA", "", "Jan Kowalski", "Jan Kowalski"},
      {"OBOJE", "Kwiaciarnia Róża", "Anna Róża", "Kwiaciarnia Róża"},
      {"ZMIANA", nullptr, "Ewa Lis", "Ewa Lis"},
  };
  int n = 0;
  for (const Party& p : parties) {
    exec(QStringLiteral("INSERT INTO KONTRAHENCI (IDENT, FIRMA, NAZWISKO, WIDOCZNY, USUNIETY) VALUES (?, ?, ?, 1, 0)"),
         {QLatin1String(p.ident), p.company ? QVariant(QString::fromUtf8(p.company)) : QVariant(),
          QString::fromUtf8(p.person)});
    invoice(QStringLiteral("%1/2017").arg(++n), QDate(2017, 3, 1), 100, {{"ID_KONTRAHENTA", QLatin1String(p.ident)}});
  }
  // A hand-made entry of a person's purchase.
  exec(QStringLiteral("INSERT INTO KSIEGA (NR_KSIEGA, ID_SPRZEDAWCY, ID_KONTRAHENTA, NR_DOKUMENTU, KWOTA, DATA_WYST, KOL) "
                      "VALUES ('1/03/2017', 'S1', 'OSOBA', 'R 7', 50, '2017-03-02', '13')"));
  // The person renamed after the invoice, as the purchaser editor saves it.
  Purchaser before;
  ASSERT_TRUE(before.load(QStringLiteral("ZMIANA"), false));
  Purchaser after(before.getIdent(), before.getStoredIdent(), before.getNip(), QStringLiteral("Ewa Wilk"),
                  before.getCompany(), before.getPhone(), before.getFax(), before.getEmail(), before.getRegon(),
                  before.getWww(), before.getPesel(), before.getNote(), before.getComments(),
                  before.getRegistrationNumber(), before.getDefaultPaymentMethod(), before.getDefaultDateOfPayment(),
                  before.getDefaultDocumentType(), before.getDefaultCurrency(), before.getContactEmail(),
                  before.getDefaultBankAccount(), before.getDefaultReceiver(), before.getAddress(),
                  before.getIdentityCard(), before.getBank(), before.getAccountNumber(), before.getSwift(),
                  before.getBankAddress(), before.getDiscount());
  ASSERT_TRUE(after.save(before.compare(after)));

  const QStringList printed = column(ledgerStatement(QStringLiteral("S1"), QDate(2017, 3, 1), QDate(2017, 3, 31)),
                                     QStringLiteral("KONTRAHENT"));
  QStringList expected;
  for (const Party& p : parties) expected << QString::fromUtf8(p.named);
  expected << QStringLiteral("Jan Kowalski");  // the hand-made entry, a day later
  EXPECT_EQ(printed, expected);

  LedgerRecord::filter(QDate(2017, 3, 1), QDate(2017, 3, 31), QStringLiteral("S1"));
  QStringList listed;
  platform::Dataset* rows = module->getQuery(DatasetKind::Ksiega);
  ASSERT_TRUE(rows->isOpen());
  rows->fetchAll();
  for (int row = 0; row < rows->recordCount(); ++row) {
    rows->moveTo(row);
    listed << rows->asString(QStringLiteral("KONTRAHENT"));
  }
  EXPECT_EQ(listed, expected);

  Ledger ledger(QStringLiteral("S1"), QDate(2017, 3, 1), QDate(2017, 3, 31), false);
  const auto [written, path] = ledger.prepare(OutputMode::Pdf);
  ASSERT_TRUE(written);
  const QString text = pdfText(path);
  for (const QString& name : expected) EXPECT_TRUE(text.contains(name)) << name.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("Ewa Wilk")));
  // With TOCARRA_SCREENSHOTS set, the printout is kept there to be looked at.
  if (const QString folder = qEnvironmentVariable("TOCARRA_SCREENSHOTS"); !folder.isEmpty())
    QFile::copy(path, folder + QStringLiteral("/ledger_counterparties.pdf"));
}
