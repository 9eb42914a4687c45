// The records and lists on a business database of 200 000 purchasers: a row far down is
// found, read and written by its key without the rows before it; a grid scrolls over the
// whole list while the list holds a window of it; a selection spread over the list stays
// through a refresh and its rows are written and deleted; reading a document list by code
// runs its after-scroll handler once. The database is generated once per build tree and
// every test works on a copy.

#include "RecordsFixture.h"

#include "database/indexes/ListIndexes.h"
#include "platform/firebird/BackgroundCount.h"
#include "platform/firebird/DatasetModel.h"
#include "platform/widgets/DataGrid.h"
#include "records/purchasers/Purchaser.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QHeaderView>
#include <QLockFile>
#include <QScrollBar>
#include <QTableView>

namespace {

constexpr int kPurchasers = 200000;
constexpr int kDocuments = 300;

QString purchaserKey(int n) { return QStringLiteral("K%1").arg(n, 6, 10, QLatin1Char('0')); }
QString documentNumber(int n) { return QStringLiteral("FV %1/2017").arg(n, 4, 10, QLatin1Char('0')); }

// The template with the purchasers, a few hundred documents with two items each, and the
// list indexes, made once and kept beside the test programs (another run of the tests
// copies it). A lock keeps two test programs from making it at the same time.
QString largeDatabase() {
  const QString folder = qEnvironmentVariable("TOCARRA_PROGRAM_DIR") + QStringLiteral("/../test-data/");
  QDir().mkpath(folder);
  const QString path = folder + QStringLiteral("purchasers-200k-v2.fdb");
  QLockFile lock(folder + QStringLiteral("purchasers-200k.lock"));
  if (!lock.lock()) return {};
  if (QFile::exists(path)) return path;
  const QString making = path + QStringLiteral(".part");
  QFile::remove(making);
  if (!copyTestDatabase(testTemplateDatabase(), making)) return {};
  {
    platform::Connection db;
    db.setDatabaseName(making);
    db.open();
    auto unit = db.newTransaction();
    platform::Statement purchaser(db, unit.get());
    purchaser.prepare(QStringLiteral("INSERT INTO KONTRAHENCI (IDENT, NAZWISKO, FIRMA, NIP, MIEJSCOWOSC, ULICA, "
                                     "USUNIETY, WIDOCZNY) VALUES (?, ?, ?, ?, 'Kraków', 'Długa 1', 0, 1)"));
    for (int n = 1; n <= kPurchasers; ++n)
      purchaser.execute({purchaserKey(n), QStringLiteral("Jan Nowak %1").arg(n), QStringLiteral("Firma %1 Sp. z o.o.").arg(n),
                         QStringLiteral("%1").arg(1000000000LL + n)});
    platform::Statement document(db, unit.get());
    document.prepare(QStringLiteral("INSERT INTO LUMENO (NR_LUMENO, ID_SPRZEDAWCY, ID_KONTRAHENTA, DATA_WYST, ZAPLACONA, "
                                    "BRUTTO) VALUES (?, 'S', ?, ?, 1, 123)"));
    platform::Statement item(db, unit.get());
    item.prepare(QStringLiteral("INSERT INTO WYST_POZYCJE (NR_LUMENO, LP, NAZWA) VALUES (?, ?, ?)"));
    for (int n = 1; n <= kDocuments; ++n) {
      document.execute({documentNumber(n), purchaserKey(n), QDate(2017, 1, 1).addDays(n % 90)});
      for (int lp = 1; lp <= 2; ++lp)
        item.execute({documentNumber(n), lp, QStringLiteral("%1 poz. %2").arg(documentNumber(n)).arg(lp)});
    }
    unit->commit();
    makeListIndexes(db, getLogging());
    db.close();
  }
  return QFile::rename(making, path) ? path : QString();
}

class LargeTablesTest : public RecordsFixture {
 protected:
  QString sourceDatabase() const override { return largeDatabase(); }

  // The records this connection read on the server so far (through an index or not).
  qint64 serverReads() {
    auto unit = module->MainDatabase.newTransaction();
    const qint64 reads =
        module->MainDatabase
            .selectValue(QStringLiteral("SELECT r.MON$RECORD_SEQ_READS + r.MON$RECORD_IDX_READS FROM MON$ATTACHMENTS a "
                                        "JOIN MON$RECORD_STATS r ON r.MON$STAT_ID = a.MON$STAT_ID "
                                        "WHERE a.MON$ATTACHMENT_ID = CURRENT_CONNECTION"),
                         {}, unit.get())
            .toLongLong();
    unit->commit();
    return reads;
  }
  platform::Dataset& purchaserList() {
    platform::Dataset& list = *recordQuery(DatasetKind::Kontrahenci);
    if (!list.isOpen()) list.open();
    return list;
  }
};

}  // namespace

// The purchasers list, windowed, finds a purchaser near its end by one keyed statement: one
// row comes to the program and the server reads a handful; its place is counted when asked.
TEST_F(LargeTablesTest, LocatingAKeyNearTheEndReadsABoundedNumberOfRows) {
  platform::Dataset& list = purchaserList();
  ASSERT_TRUE(list.isWindowed());
  for (int n : {kPurchasers - 10, kPurchasers, kPurchasers / 2}) {
    const platform::DatasetStatistics before = list.statistics();
    const qint64 reads = serverReads();
    ASSERT_TRUE(DataAccessI::locateInQuery(DatasetKind::Kontrahenci, QStringLiteral("IDENT"), purchaserKey(n), 0));
    EXPECT_EQ(list.asString(QStringLiteral("IDENT")), purchaserKey(n));
    EXPECT_EQ(list.statistics().rowsFetched - before.rowsFetched, 1) << n;
    EXPECT_LT(serverReads() - reads, 100) << n;
    EXPECT_EQ(list.recNo(), n - 1);
    list.prior();
    EXPECT_EQ(list.asString(QStringLiteral("IDENT")), purchaserKey(n - 1));
    EXPECT_LE(list.heldRows(), list.windowRows());
  }
}

// Whether a purchaser exists, reading it and writing it go to its row by its key: one keyed
// statement on the purchasers table each, one row read, whatever the table's size.
TEST_F(LargeTablesTest, ARecordFarDownIsFoundReadAndSavedByItsKey) {
  platform::Dataset& table = *recordTable(DatasetKind::Kontrahenci);
  // The register is open, as in the program: a save shows it on the row saved.
  platform::Dataset& list = purchaserList();
  for (int n : {kPurchasers - 1, kPurchasers / 3}) {
    const QString key = purchaserKey(n);
    platform::DatasetStatistics before = table.statistics();
    qint64 reads = serverReads();
    ASSERT_TRUE(Purchaser::exists(key, false));
    EXPECT_EQ(table.statistics().readStatements - before.readStatements, 1);
    EXPECT_EQ(table.statistics().rowsFetched - before.rowsFetched, 1);
    EXPECT_LT(serverReads() - reads, 100);

    before = table.statistics();
    reads = serverReads();
    Purchaser stored;
    ASSERT_TRUE(stored.load(key, false));
    EXPECT_EQ(stored.getCompany(), QStringLiteral("Firma %1 Sp. z o.o.").arg(n));
    EXPECT_EQ(table.statistics().readStatements - before.readStatements, 1);
    EXPECT_EQ(table.statistics().rowsFetched - before.rowsFetched, 1);
    EXPECT_LT(serverReads() - reads, 100);

    // The save finds the row by its key, writes it and reads it back by its key; the
    // register finds it by its key too.
    before = table.statistics();
    reads = serverReads();
    Purchaser changed(key, key, stored.getNip(), stored.getName(), stored.getCompany() + QStringLiteral(" (zmiana)"), {},
                      {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, stored.getAddress(),
                      stored.getIdentityCard(), {}, {}, {}, {}, 0);
    ASSERT_TRUE(changed.save(2));
    EXPECT_LE(table.statistics().readStatements - before.readStatements, 2);
    EXPECT_LE(table.statistics().rowsFetched - before.rowsFetched, 2);
    EXPECT_EQ(list.asString(QStringLiteral("IDENT")), key);
    // Its checks read the documents that name a purchaser, never the purchasers before it.
    EXPECT_LT(serverReads() - reads, 5000);
    EXPECT_EQ(value(QStringLiteral("SELECT FIRMA FROM KONTRAHENCI WHERE IDENT = ?"), {key}).toString(),
              QStringLiteral("Firma %1 Sp. z o.o. (zmiana)").arg(n));
  }
  EXPECT_LE(table.heldRows(), table.windowRows());
}

// A grid over the whole list: its scroll bar spans every purchaser, and the rows shown at
// the top, in the middle and at the end are the right ones, while the list holds a window.
TEST_F(LargeTablesTest, AGridShowsTheRightRowsAtTheTopTheMiddleAndTheEnd) {
  platform::Dataset& list = purchaserList();
  platform::DatasetModel model;
  model.bindDataSource(module->dataSource(QStringLiteral("DS_L_Kontrahenci")));
  QTableView view;
  platform::DataGrid::attach(&view, &model);
  view.verticalHeader()->setDefaultSectionSize(22);
  view.resize(700, 500);
  view.show();
  ASSERT_EQ(model.rowCount(), kPurchasers);
  const int ident = list.fieldIndex(QStringLiteral("IDENT"));
  const auto topRow = [&] {
    QApplication::processEvents();
    return view.rowAt(0);
  };
  const auto shown = [&](int row) { return model.data(model.index(row, ident)).toString(); };
  view.scrollToTop();
  EXPECT_EQ(topRow(), 0);
  EXPECT_EQ(shown(0), purchaserKey(1));
  view.scrollTo(model.index(kPurchasers / 2, ident), QAbstractItemView::PositionAtTop);
  EXPECT_EQ(topRow(), kPurchasers / 2);
  for (int row = kPurchasers / 2; row < kPurchasers / 2 + 20; ++row) EXPECT_EQ(shown(row), purchaserKey(row + 1));
  view.scrollToBottom();
  const int top = topRow();
  EXPECT_GT(top, kPurchasers - 40);
  for (int row = top; row < kPurchasers; ++row) EXPECT_EQ(shown(row), purchaserKey(row + 1));
  EXPECT_EQ(view.verticalScrollBar()->value(), view.verticalScrollBar()->maximum());
  EXPECT_LE(list.heldRows(), list.windowRows());
  // Only the rows shown and their pages came from the server.
  EXPECT_LT(list.statistics().rowsFetched, 5000);
}

// Rows selected far apart stay selected through a refresh; the paid-flag style write and the
// deletion of the selected rows reach exactly those rows.
TEST_F(LargeTablesTest, ASelectionAcrossWindowsSurvivesARefreshAndIsWrittenAndDeleted) {
  platform::Dataset& list = purchaserList();
  platform::DatasetModel model;
  model.bindDataSource(module->dataSource(QStringLiteral("DS_L_Kontrahenci")));
  QTableView view;
  platform::DataGrid* grid = platform::DataGrid::attach(&view, &model);
  const QList<int> rows = {4, kPurchasers / 2, kPurchasers - 5};
  for (int row : rows) grid->setRowSelected(row, true);
  list.moveTo(kPurchasers / 4);
  list.refresh();
  for (int row : rows) EXPECT_TRUE(list.isSelected(row)) << row;
  EXPECT_FALSE(list.isSelected(5));
  EXPECT_EQ(grid->selectedCount(), 3);

  grid->setIntOnSelectedRows(QStringLiteral("NOTATKA"), 7);
  for (int row : rows)
    EXPECT_EQ(value(QStringLiteral("SELECT NOTATKA FROM KONTRAHENCI WHERE IDENT = ?"), {purchaserKey(row + 1)}).toString(),
              QStringLiteral("7"))
        << row;
  EXPECT_EQ(count(QStringLiteral("KONTRAHENCI WHERE NOTATKA = '7'")), 3);
  EXPECT_EQ(grid->selectedCount(), 3);

  EXPECT_EQ(grid->deleteSelectedRows(), 3);
  for (int row : rows)
    EXPECT_EQ(count(QStringLiteral("KONTRAHENCI WHERE IDENT = ?"), {purchaserKey(row + 1)}), 0) << row;
  EXPECT_EQ(count(QStringLiteral("KONTRAHENCI")), kPurchasers - 3);
  EXPECT_EQ(list.recordCount(), kPurchasers - 3);
}

// Reading a hundred documents of the sales list by code loads the items of the document
// reached, once, when control is back in the event loop; none for the rows passed.
TEST_F(LargeTablesTest, AProgrammaticReadOfAHundredRowsRunsTheAfterScrollHandlerAtMostOnce) {
  ASSERT_TRUE(DataAccessI::openQuery(
      DatasetKind::Lumeno,
      QStringLiteral("SELECT NR_LUMENO, ID_SPRZEDAWCY, ID_KONTRAHENTA, NOTATKA, NETTO, WARTOSCVAT, BRUTTO, DATA_WYST, "
                     "DATA_PL, WPLACONO, POZOSTALO, ZAPLACONA, WALUTA, KURS, RODZAJ, WPLACONO_KP FROM LUMENO "
                     "ORDER BY DATA_WYST, NR_LUMENO")));
  platform::Dataset& list = *recordQuery(DatasetKind::Lumeno);
  QApplication::processEvents();
  const platform::Dataset::Handler handler = list.afterScroll;
  ASSERT_TRUE(handler);
  int runs = 0;
  list.afterScroll = [&](platform::Dataset& rows) {
    ++runs;
    handler(rows);
  };
  for (int i = 0; i < 100; ++i) list.next();
  QApplication::processEvents();
  EXPECT_EQ(runs, 1);
  const QString reached = list.asString(QStringLiteral("NR_LUMENO"));
  platform::Dataset& items = *module->dataset(QStringLiteral("wystawionePozycje"));
  QStringList names;
  for (items.first(); !items.eof(); items.next()) names << items.asString(QStringLiteral("NAZWA"));
  EXPECT_EQ(names, (QStringList{reached + QStringLiteral(" poz. 1"), reached + QStringLiteral(" poz. 2")}));
  list.afterScroll = handler;
}

// The register's search and the search dialog's read the rows a grid shows, in the key's
// order, however many rows the text finds; only their number comes from the server.
TEST_F(LargeTablesTest, ASearchReadsOnlyTheRowsShown) {
  Purchaser::setSortColumn(QStringLiteral("IDENT"));
  // "Jan Nowak 1", 10…19, 100…199 and so on up to 100 000…199 999.
  const QString text = QStringLiteral("nowak 1");
  constexpr int kFound = 111111;
  platform::Dataset& list = purchaserList();
  platform::DatasetStatistics before = list.statistics();
  EXPECT_EQ(Purchaser::sort(text), kFound);
  ASSERT_TRUE(list.isWindowed());
  EXPECT_EQ(list.asString(QStringLiteral("IDENT")), purchaserKey(1));
  EXPECT_EQ(list.recordCount(), kFound);
  EXPECT_LE(list.statistics().rowsFetched - before.rowsFetched, list.windowRows());

  platform::Dataset dialogList(QStringLiteral("search"), &module->MainDatabase);
  dialogList.setKeyFields({QStringLiteral("IDENT")});
  dialogList.setWindowRows(TFormDatabase::kWindowRows);
  // The search window's list shows its first rows at once; its number comes from a count on
  // another thread.
  platform::BackgroundCount count;
  int counted = -1;
  EXPECT_EQ(Purchaser::find(&dialogList, text, count, [&counted](int rows) { counted = rows; }), -1);
  ASSERT_TRUE(dialogList.isWindowed());
  EXPECT_EQ(dialogList.asString(QStringLiteral("IDENT")), purchaserKey(1));
  EXPECT_LE(dialogList.statistics().rowsFetched, dialogList.windowRows());
  EXPECT_EQ(dialogList.statistics().counts, 0);
  dialogList.last();
  EXPECT_EQ(dialogList.asString(QStringLiteral("IDENT")), purchaserKey(199999));
  EXPECT_LE(dialogList.statistics().rowsFetched, 2 * dialogList.windowRows());
  const QDeadlineTimer deadline(60000);
  while (counted < 0 && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  EXPECT_EQ(counted, kFound);
  EXPECT_EQ(dialogList.displayRowCount(), kFound);
  EXPECT_EQ(dialogList.displayRecNo(), kFound - 1);
  EXPECT_EQ(dialogList.statistics().counts, 0);
}
