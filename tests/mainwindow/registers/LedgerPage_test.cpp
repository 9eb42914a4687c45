// The tax ledger page over the shipped database: the amount field, the proposed number,
// saving, loading and deleting entries, the filters and the economic events.
#include "RegisterPagesFixture.h"

#include "core/app/Weakmethods.h"
#include "documents/parts/EconomicEvents.h"
#include "mainwindow/ledger/LedgerPage.h"
#include "records/numbering/Numeration.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTest>

namespace {

class LedgerPageTest : public RegisterPagesFixture {
 protected:
  void SetUp() override {
    RegisterPagesFixture::SetUp();
    exec(QStringLiteral("INSERT INTO NUMERACJE (ID_NUMERACJI, FORMAT, NR_PKPIR, NOWY_MIESIAC) VALUES ('L', '#N/#MM/#YYYY', 7, 1)"));
    for (const char* ident : {"S", "INNY"})
      exec(QStringLiteral("INSERT INTO SPRZEDAWCY (IDENT, ID_NUMERACJI, WIDOCZNY, USUNIETY) VALUES (?, 'L', 1, 0)"),
           {QLatin1String(ident)});
    purchaser(QStringLiteral("K"));
  }
  LedgerPage& openLedger() {
    LedgerPage& page = open<LedgerPage>();
    choose("cbbFiltrationVendorPKPiR", "S");
    return page;
  }
  void choose(const char* box, const char* text) {
    auto* combo = control<QComboBox>(box);
    combo->setCurrentIndex(combo->findText(QLatin1String(text)));
    emit combo->activated(combo->currentIndex());
  }
  void entry(const char* number, const char* seller, const char* date, double amount = 10) {
    exec(QStringLiteral("INSERT INTO KSIEGA (NR_KSIEGA, ID_SPRZEDAWCY, ID_KONTRAHENTA, NR_DOKUMENTU, KWOTA, DATA_WYST, "
                        "ZDARZENIE, KOL) VALUES (?, ?, 'K', 'D', ?, ?, 'zakup', '10')"),
         {QLatin1String(number), QLatin1String(seller), amount, QDate::fromString(QLatin1String(date), Qt::ISODate)});
  }
  QStringList listed() {
    platform::Dataset& rows = rowsOf(control<QTableView>("dbgrdPKPiR"));
    QStringList shownRows;
    for (int row = 0; row < rows.recordCount(); ++row)
      shownRows << rows.valueAt(row, rows.fieldIndex(QStringLiteral("NR_KSIEGA"))).toString() + QLatin1Char('|') +
                       rows.valueAt(row, rows.fieldIndex(QStringLiteral("NR_DOKUMENTU"))).toString();
    return shownRows;
  }
  int counter() { return value(QStringLiteral("SELECT NR_PKPIR FROM NUMERACJE WHERE ID_NUMERACJI = 'L'")).toInt(); }
  void setPeriod(const QDate& from, const QDate& to) {
    // The end first: a start after the end would be moved before it.
    control<QDateEdit>("dtpEndingPKPiR")->setDate(to);
    control<QDateEdit>("dtpBeginningPKPiR")->setDate(from);
  }
};

// Leaving the amount writes it as money with two decimals; letters alone give zero.
TEST_F(LedgerPageTest, TheAmountIsWrittenAsMoneyOnLeavingIt) {
  LedgerPage& page = openLedger();
  auto* amount = control<QLineEdit>("edtAmountPKPiR");
  const std::pair<const char*, const char*> cases[] = {
      {"12.5", "12,50"}, {"abc", "0,00"}, {"1 234,567", "1234,57"}, {"-7", "-7,00"}, {"", "0,00"}, {"12zł,3", "12,30"}};
  for (const auto& [typed, written] : cases) {
    amount->setText(QString::fromUtf8(typed));
    page.edtAmountPKPiRExit();
    EXPECT_EQ(amount->text(), QString::fromUtf8(written)) << typed;
  }
}

// "Nowy" proposes the next ledger number for the issue tab's issue date (not the entry's):
// in the current month the counter's, in another the first free one there; saving stores
// the amount shown even when the click took no focus, advances the counter, and an
// existing number is replaced only after question 7.
TEST_F(LedgerPageTest, NewAndSaveNumberTheEntryFromTheSellersNumbering) {
  openLedger();
  choose("cbbVendorPKPiR", "S");
  issueTab.date = QDate(2017, 2, 20);
  QTest::mouseClick(control<QAbstractButton>("btnNewEntryPKPiR"), Qt::LeftButton);
  EXPECT_EQ(control<QLineEdit>("edtNumberPKPiR")->text(), QStringLiteral("1/02/2017"));
  issueTab.date = QDate(2017, 3, 1);
  QTest::mouseClick(control<QAbstractButton>("btnNewEntryPKPiR"), Qt::LeftButton);
  EXPECT_EQ(control<QLineEdit>("edtNumberPKPiR")->text(), QStringLiteral("7/03/2017"));
  EXPECT_EQ(control<QDateEdit>("dtpIssueDatePKPiR")->date(), QDate(2017, 3, 15));
  EXPECT_EQ(control<QLineEdit>("edtAmountPKPiR")->text(), QStringLiteral("0"));

  choose("cbbPurchaserPKPiR", "K");
  control<QComboBox>("cbbEconomicEventPKPiR")->setEditText(QStringLiteral("zakup towarów"));
  control<QLineEdit>("edtDocumentNumberPKPiR")->setText(QStringLiteral("FZ/1"));
  control<QLineEdit>("edtAmountPKPiR")->setText(QStringLiteral("12.5"));
  setPeriod(QDate(2017, 1, 1), QDate(2017, 12, 31));
  QTest::mouseClick(control<QAbstractButton>("btnSaveEntryPKPiR"), Qt::LeftButton);
  EXPECT_EQ(value(QStringLiteral("SELECT KWOTA FROM KSIEGA WHERE NR_KSIEGA = '7/03/2017'")).toDouble(), 12.5);
  EXPECT_EQ(control<QLineEdit>("edtAmountPKPiR")->text(), QStringLiteral("12,50"));
  EXPECT_EQ(counter(), 8);
  EXPECT_EQ(listed(), QStringList({"7/03/2017|FZ/1"}));

  control<QLineEdit>("edtAmountPKPiR")->setText(QStringLiteral("99"));
  answers = {false};
  shown.clear();
  QTest::mouseClick(control<QAbstractButton>("btnSaveEntryPKPiR"), Qt::LeftButton);
  EXPECT_EQ(shown, QStringList({"Rekord o podanym identyfikatorze już istnieje, czy chcesz go zastąpić?"}));
  EXPECT_EQ(value(QStringLiteral("SELECT KWOTA FROM KSIEGA WHERE NR_KSIEGA = '7/03/2017'")).toDouble(), 12.5);
  EXPECT_EQ(counter(), 8);
}

// A seller or purchaser that does not exist stops the save with message 117; the list is
// refreshed all the same and the entry keeps what was typed.
TEST_F(LedgerPageTest, AnUnknownPurchaserStopsTheSave) {
  openLedger();
  choose("cbbVendorPKPiR", "S");
  control<QLineEdit>("edtNumberPKPiR")->setText(QStringLiteral("1/2017"));
  controls::setItemIndexQuietly(control<QComboBox>("cbbPurchaserPKPiR"), -1);
  shown.clear();
  QTest::mouseClick(control<QAbstractButton>("btnSaveEntryPKPiR"), Qt::LeftButton);
  EXPECT_EQ(shown, QStringList({message(117)}));
  EXPECT_EQ(count(QStringLiteral("KSIEGA")), 0);
  EXPECT_EQ(control<QLineEdit>("edtNumberPKPiR")->text(), QStringLiteral("1/2017"));
}

// Deleting a selection of a hand-made entry and an invoice row deletes the entry, tells
// once that the invoice belongs to the archive, and leaves the counter.
TEST_F(LedgerPageTest, InvoiceRowsAreNotDeletedHere) {
  entry("1/03/2017", "S", "2017-03-02");
  exec(QStringLiteral("INSERT INTO LUMENO (NR_LUMENO, ID_SPRZEDAWCY, ID_KONTRAHENTA, NETTO, DATA_WYST) "
                      "VALUES ('F/1', 'S', 'K', 100, '2017-03-03')"));
  openLedger();
  setPeriod(QDate(2017, 3, 1), QDate(2017, 3, 31));
  QTableView* grid = control<QTableView>("dbgrdPKPiR");
  ASSERT_EQ(listed(), QStringList({"1/03/2017|D", "|F/1"}));
  platform::DataGrid* helper = gridOf(grid);
  helper->clearSelection();
  helper->setRowSelected(0, true);
  helper->setRowSelected(1, true);
  shown.clear();
  QTest::keyClick(grid, Qt::Key_Delete);
  EXPECT_EQ(shown, QStringList({"Czy na pewno usunąć 2 wybrane pozycje?", message(60)}));
  EXPECT_EQ(listed(), QStringList({"|F/1"}));
  EXPECT_EQ(count(QStringLiteral("KSIEGA")), 0);
  EXPECT_EQ(counter(), 7);
  // An invoice row loads nothing; with nothing selected the page says so.
  control<QLineEdit>("edtNumberPKPiR")->setText(QStringLiteral("bez zmian"));
  QTest::keyClick(grid, Qt::Key_Return);
  EXPECT_EQ(control<QLineEdit>("edtNumberPKPiR")->text(), QStringLiteral("bez zmian"));
  helper->clearSelection();
  shown.clear();
  QTest::mouseClick(control<QAbstractButton>("btnLoadEntryPKPiR"), Qt::LeftButton);
  EXPECT_EQ(shown, QStringList({message(123)}));
}

// Loading an entry fills the fields (the seller chosen without a new number).
TEST_F(LedgerPageTest, LoadingAnEntryFillsTheFields) {
  entry("3/03/2017", "S", "2017-03-02", 1234.5);
  openLedger();
  setPeriod(QDate(2017, 3, 1), QDate(2017, 3, 31));
  QTableView* grid = control<QTableView>("dbgrdPKPiR");
  gridOf(grid)->selectFirstRow();
  QTest::mouseClick(control<QAbstractButton>("btnLoadEntryPKPiR"), Qt::LeftButton);
  EXPECT_EQ(control<QLineEdit>("edtNumberPKPiR")->text(), QStringLiteral("3/03/2017"));
  EXPECT_EQ(control<QComboBox>("cbbVendorPKPiR")->currentText(), QStringLiteral("S"));
  EXPECT_EQ(control<QComboBox>("cbbPurchaserPKPiR")->currentText(), QStringLiteral("K"));
  EXPECT_EQ(control<QComboBox>("cbbPkwiuKolumna")->currentText(), QStringLiteral("10"));
  EXPECT_EQ(control<QLineEdit>("edtAmountPKPiR")->text(), QStringLiteral("1234,50"));
  EXPECT_EQ(control<QDateEdit>("dtpIssueDatePKPiR")->date(), QDate(2017, 3, 2));
}

// The period box sets both dates and shows that period of the chosen seller; a start after
// the end is moved to the day before; without a seller the list is empty.
TEST_F(LedgerPageTest, TheFiltersChooseThePeriodAndTheSeller) {
  entry("1/02/2017", "S", "2017-02-01");
  entry("2/02/2017", "S", "2017-02-28");
  entry("1/03/2017", "S", "2017-03-01");
  entry("9/02/2017", "INNY", "2017-02-10");
  openLedger();
  auto* period = control<QComboBox>("cbbFiltrationPeriodPKPiR");
  period->setCurrentIndex(period->findText(QStringLiteral("Poprzedni miesiąc")));
  emit period->activated(period->currentIndex());
  EXPECT_EQ(control<QDateEdit>("dtpBeginningPKPiR")->date(), QDate(2017, 2, 1));
  EXPECT_EQ(control<QDateEdit>("dtpEndingPKPiR")->date(), QDate(2017, 2, 28));
  EXPECT_EQ(listed(), QStringList({"1/02/2017|D", "2/02/2017|D"}));

  control<QDateEdit>("dtpBeginningPKPiR")->setDate(QDate(2017, 6, 1));
  EXPECT_EQ(control<QDateEdit>("dtpBeginningPKPiR")->date(), QDate(2017, 2, 27));
  EXPECT_EQ(listed(), QStringList({"2/02/2017|D"}));

  controls::setItemIndexQuietly(control<QComboBox>("cbbFiltrationVendorPKPiR"), -1);
  emit control<QComboBox>("cbbFiltrationVendorPKPiR")->activated(-1);
  EXPECT_TRUE(listed().isEmpty());
}

// The list names the counterparty of each row in its "Kontrahent" column: the company, or a
// private buyer by the person's name.
TEST_F(LedgerPageTest, TheListNamesAPrivateBuyerByThePersonsName) {
  exec(QStringLiteral("INSERT INTO KONTRAHENCI (IDENT, NAZWISKO, WIDOCZNY, USUNIETY) VALUES ('OSOBA', 'Jan Kowalski', 1, 0)"));
  entry("1/02/2017", "S", "2017-02-01");
  exec(QStringLiteral("INSERT INTO LUMENO (NR_LUMENO, ID_SPRZEDAWCY, ID_KONTRAHENTA, DATA_WYST, NETTO) "
                      "VALUES ('FV 1/2017', 'S', 'OSOBA', '2017-02-02', 100)"));
  openLedger();
  setPeriod(QDate(2017, 2, 1), QDate(2017, 2, 28));
  auto* grid = control<QTableView>("dbgrdPKPiR");
  QAbstractItemModel* rows = grid->model();
  int named = -1;
  for (int section = 0; section < rows->columnCount(); ++section)
    if (rows->headerData(section, Qt::Horizontal).toString() == QStringLiteral("Kontrahent")) named = section;
  ASSERT_GE(named, 0);
  EXPECT_FALSE(grid->isColumnHidden(named));
  ASSERT_EQ(rows->rowCount(), 2);
  EXPECT_EQ(rows->index(0, named).data().toString(), QStringLiteral("Firma K"));
  EXPECT_EQ(rows->index(1, named).data().toString(), QStringLiteral("Jan Kowalski"));
  // With TOCARRA_SCREENSHOTS set, the page is saved there as PNG at the usual screen sizes.
  if (const QString folder = qEnvironmentVariable("TOCARRA_SCREENSHOTS"); !folder.isEmpty())
    for (const QSize size : {QSize(1024, 700), QSize(1024, 768), QSize(1280, 800)}) {
      host->resize(size);
      QApplication::processEvents();
      host->grab().save(QStringLiteral("%1/ledger_%2x%3.png").arg(folder).arg(size.width()).arg(size.height()));
    }
}

// The events: a new row left empty is dropped, an ident that is taken is refused and stays
// as typed; the three boxes show the stored events and keep their texts.
TEST_F(LedgerPageTest, EconomicEventsRefuseEmptyAndTakenIdents) {
  exec(QStringLiteral("INSERT INTO ZDARZENIA (IDENT) VALUES ('sprzedaż')"));
  LedgerPage& page = openLedger();
  const int stored = count(QStringLiteral("ZDARZENIA"));
  platform::Dataset* events = module->getTable(DatasetKind::Zdarzenia);
  control<QComboBox>("cbbDefaultSalesEconomicEvent")->setEditText(QStringLiteral("własny tekst"));
  page.btnAddEconomicEventClick();
  page.btnRefreshEconomicEventsClick();
  EXPECT_EQ(count(QStringLiteral("ZDARZENIA")), stored);
  EXPECT_EQ(events->state(), platform::DatasetState::Browse);

  page.btnAddEconomicEventClick();
  events->setValue(QStringLiteral("IDENT"), QStringLiteral("sprzedaż"));
  shown.clear();
  page.btnRefreshEconomicEventsClick();
  ASSERT_EQ(shown.size(), 1);
  EXPECT_TRUE(shown.first().contains(QStringLiteral("sprzedaż"))) << shown.first().toStdString();
  EXPECT_EQ(events->state(), platform::DatasetState::Insert);
  events->setValue(QStringLiteral("IDENT"), QStringLiteral(" zakup "));
  page.btnRefreshEconomicEventsClick();
  EXPECT_EQ(count(QStringLiteral("ZDARZENIA WHERE IDENT = 'zakup'")), 1);
  auto* purchases = control<QComboBox>("cbbEconomicEventPKPiR");
  QStringList items;
  for (int i = 0; i < purchases->count(); ++i) items << purchases->itemText(i);
  EXPECT_TRUE(items.contains(QStringLiteral("sprzedaż")) && items.contains(QStringLiteral("zakup"))) << items.join(',').toStdString();
  EXPECT_EQ(control<QComboBox>("cbbDefaultSalesEconomicEvent")->currentText(), QStringLiteral("własny tekst"));
  EXPECT_EQ(getDefaultSalesEvent(), QString());
  control<QComboBox>("cbbDefaultSalesEconomicEvent")->setCurrentIndex(0);
  emit control<QComboBox>("cbbDefaultSalesEconomicEvent")->activated(0);
  EXPECT_EQ(getDefaultSalesEvent(), control<QComboBox>("cbbDefaultSalesEconomicEvent")->itemText(0));
  setDefaultSalesEvent(QString());
}

}  // namespace
