/*
 * Exercises DataAccessI and its cursors against a Firebird database that is copied afresh and
 * filled with 250 goods before each test. Calls go through DataAccessI to the datasets of the data
 * module; results are read back from a cursor, from the dataset itself, from the log file, or
 * through a second connection, which sees only committed data. Cursors of one kind stand on one
 * shared dataset, so a move or a search made through one shows in the others. Tests that count log
 * lines rely on the log being emptied before the step they check.
 */
#include "DataModuleFixture.h"

#include "platform/firebird/DataSource.h"
#include "platform/firebird/DatasetModel.h"
#include "platform/firebird/Statement.h"

#include <QImage>
#include <QItemSelectionModel>
#include <QTableView>

using platform::Dataset;

namespace {

// Comes before the operation's name in the expected log lines; the trailing space lets the name be
// appended directly.
const QString kDataAccess = QStringLiteral("CommonCode\\database\\DataAccess ");

class DataAccessTest : public DataModuleFixture {
 protected:
  // The order matters: the base prepares the folders, the log and the INI file that connected()
  // needs. The rows are written by a separate statement, so the goods table is refreshed to show
  // them, and the log is emptied last so that lines from the preparation are not counted.
  void SetUp() override {
    DataModuleFixture::SetUp();
    connected();
    platform::Statement insert(module->MainDatabase);
    insert.prepare(QStringLiteral("INSERT INTO TOWARY (IDENT, NAZWA, NETTO, USUNIETY) VALUES (?, ?, ?, 0)"));
    // Row i is TOWAR plus i padded to three digits, at i * 1.25: TOWAR001 costs 1.25, TOWAR250
    // costs 312.50. The padding makes text order equal number order, and the searches and counts
    // below depend on these values.
    for (int i = 1; i <= 250; ++i)
      insert.execute({QStringLiteral("TOWAR%1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("Łożysko %1").arg(i), i * 1.25});
    ASSERT_TRUE(DataAccessI::commitDatabase(0));
    module->getTable(DatasetKind::Towary)->refresh();
    clearLog();
  }
  QStringList errorLines() const { return logLines().filter(QStringLiteral("ERROR: ")); }
};

}  // namespace

TEST_F(DataAccessTest, TwoCursorsOfOneKindShareTheCurrentRow) {
  auto a = DataAccessI::newTable(DatasetKind::Towary);
  auto b = DataAccessI::newTable(DatasetKind::Towary);
  ASSERT_TRUE(a && b);
  // Two steps from the first row lead to TOWAR003, which b reads without having moved; b's own
  // step then takes a to TOWAR004. The spellings ident, IDENT and Ident reach the same field.
  a->first();
  a->next();
  a->next();
  EXPECT_EQ(b->getString(QStringLiteral("ident")), a->getString(QStringLiteral("IDENT")));
  b->next();
  EXPECT_EQ(a->getString(QStringLiteral("Ident")), QStringLiteral("TOWAR004"));
  a.reset();
  // A table cursor leaves its table open.
  EXPECT_TRUE(module->getTable(DatasetKind::Towary)->isOpen());
}

TEST_F(DataAccessTest, CountIsRowsReadSoFarAndCountRecordsReadsPastOneBlock) {
  auto q = DataAccessI::newQuery(DatasetKind::StaticQuery, QStringLiteral("SELECT * FROM TOWARY"));
  ASSERT_TRUE(q);
  EXPECT_TRUE(q->hasRecords());
  // The open query has fetched only part of its rows, so count() stays below the 250 that match.
  EXPECT_LT(q->count(), 250);
  q.reset();
  // Unlike a table cursor, a query cursor closes its dataset when it is released.
  EXPECT_FALSE(module->getQuery(DatasetKind::StaticQuery)->isOpen());
  // Row 8 costs exactly 8 * 1.25 = 10 and is not above 10, so rows 9 to 250 remain: 242.
  EXPECT_EQ(DataAccessI::countRecords(QStringLiteral("SELECT * FROM TOWARY WHERE NETTO > ?"), {10.0}), 242);
  EXPECT_TRUE(DataAccessI::exists(QStringLiteral("SELECT 1 FROM TOWARY WHERE IDENT = ?"), {QStringLiteral("TOWAR250")}));
  EXPECT_FALSE(DataAccessI::exists(QStringLiteral("SELECT 1 FROM TOWARY WHERE IDENT = ?"), {QStringLiteral("TOWAR251")}));
  EXPECT_TRUE(errorLines().isEmpty());
}

TEST_F(DataAccessTest, FailingStatementsGiveNeutralResultsAndOneLogLineWithTheStatement) {
  const QString bad = QStringLiteral("SELEC * FROM TOWARY");
  struct Case {
    const char* name;
    std::function<bool()> run;
    const char* operation;
  };
  // exists, countRecords and newQuery run their text through openQuery, so the log names openQuery
  // for them, while useDynamic logs under its own name. Each run returns true when the call gave
  // its neutral result: false, 0, null or a query left closed.
  const Case cases[] = {
      {"exists", [&] { return DataAccessI::exists(bad) == false; }, "DataAccessI::openQuery "},
      {"countRecords", [&] { return DataAccessI::countRecords(bad) == 0; }, "DataAccessI::openQuery "},
      {"newQuery", [&] { return DataAccessI::newQuery(DatasetKind::StaticQuery, bad) == nullptr; }, "DataAccessI::openQuery "},
      {"openQuery", [&] { return !DataAccessI::openQuery(DatasetKind::StaticQuery, bad) && !module->getQuery(DatasetKind::StaticQuery)->isOpen(); },
       "DataAccessI::openQuery "},
      {"useDynamic", [&] { return !DataAccessI::useDynamic(bad, false, true); }, "DataAccessI::useDynamic "},
  };
  for (const Case& c : cases) {
    clearLog();
    EXPECT_TRUE(c.run()) << c.name;
    const QStringList lines = errorLines();
    // Has to be an ASSERT: with no line in the log, lines[0] below would read past the end.
    ASSERT_EQ(lines.size(), 1) << c.name;
    EXPECT_TRUE(lines[0].contains(kDataAccess + QLatin1String(c.operation))) << c.name;
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral(" >> SQL: ") + bad)) << c.name;
  }
  // The debug level for statements whose failure is expected.
  clearLog();
  // The third argument picks the level: true logs the failure as an error, false as a debug line.
  EXPECT_FALSE(DataAccessI::useDynamic(bad, false, false));
  EXPECT_TRUE(errorLines().isEmpty());
  EXPECT_EQ(logLines().filter(QStringLiteral("DEBUG: ")).filter(QStringLiteral("DataAccessI::useDynamic")).size(), 1);
}

TEST_F(DataAccessTest, ReadsAndWritesOfAnUnknownColumnLogAndGiveNeutralValues) {
  auto t = DataAccessI::newTable(DatasetKind::Towary);
  t->first();
  EXPECT_EQ(t->getString(QStringLiteral("NOPE")), QString());
  EXPECT_EQ(t->getInt(QStringLiteral("NOPE")), 0);
  EXPECT_EQ(t->getDouble(QStringLiteral("NOPE")), 0.0);
  // The neutral date is a valid QDateTime, midnight of 31 December 1899, so isValid() does not
  // reveal the failed read.
  EXPECT_EQ(t->getDate(QStringLiteral("NOPE")), QDateTime(QDate(1899, 12, 31), QTime(0, 0)));
  t->setString(QStringLiteral("NOPE"), QStringLiteral("x"));
  const QStringList lines = errorLines();
  // Four reads and one write make five lines in call order, so getDate is the fourth and setString
  // the fifth.
  ASSERT_EQ(lines.size(), 5);
  EXPECT_TRUE(lines[0].contains(kDataAccess + QStringLiteral("DataAccess::getString ")));
  EXPECT_TRUE(lines[3].contains(kDataAccess + QStringLiteral("DataAccess::getDate ")));
  EXPECT_TRUE(lines[4].contains(kDataAccess + QStringLiteral("DataAccess::setString ")));
  // append, edit and post let their errors through.
  EXPECT_THROW(t->post(), std::exception);
}

TEST_F(DataAccessTest, SetStringDropsLeadingAndTrailingControlCharactersAndTypedValuesRoundTrip) {
  auto t = DataAccessI::newTable(DatasetKind::Towary);
  t->append();
  t->setString(QStringLiteral("IDENT"), QStringLiteral("  NOWY\t"));
  t->setString(QStringLiteral("NAZWA"), QStringLiteral("\r\n Żółta \x01"));
  t->setDouble(QStringLiteral("NETTO"), 12.3456);
  t->setInt(QStringLiteral("USUNIETY"), 1);
  t->post();
  // The exact search for NOWY succeeds only if the spaces and the tab were dropped. It also puts
  // the shared row on the new record, which the reads below need.
  ASSERT_TRUE(DataAccessI::locateInTable(DatasetKind::Towary, QStringLiteral("IDENT"), QStringLiteral("NOWY"), 0));
  EXPECT_EQ(t->getString(QStringLiteral("NAZWA")), QStringLiteral("Żółta"));
  EXPECT_DOUBLE_EQ(t->getDouble(QStringLiteral("NETTO")), 12.3456);
  EXPECT_EQ(t->getInt(QStringLiteral("USUNIETY")), 1);
  // Nothing here calls commit: the post alone made the row visible to another connection.
  EXPECT_EQ(otherConnectionValue(QStringLiteral("SELECT NAZWA FROM TOWARY WHERE IDENT = 'NOWY'")).toString(),
            QStringLiteral("Żółta"));
}

TEST_F(DataAccessTest, LocateWithTheThreeOptionValues) {
  struct Case {
    QString value;
    int options;
    bool found;
  };
  // 0 wants the whole value in its own case, 1 ignores case, and 2 ignores case and also accepts a
  // beginning, so towar20 finds TOWAR200. 7 finds nothing. An empty value finds nothing even with
  // 2, although every text begins with it.
  const Case cases[] = {{QStringLiteral("TOWAR200"), 0, true}, {QStringLiteral("towar200"), 0, false},
                        {QStringLiteral("towar200"), 1, true}, {QStringLiteral("towar20"), 1, false},
                        {QStringLiteral("towar20"), 2, true},  {QStringLiteral("towar20"), 7, false},
                        {QString(), 2, false}};
  for (const Case& c : cases)
    EXPECT_EQ(DataAccessI::locateInTable(DatasetKind::Towary, QStringLiteral("IDENT"), c.value, c.options), c.found)
        << c.value.toStdString() << " " << c.options;
  // Case is ignored for Ł and ł too. Łożysko 170 to 179 begin the same way, but Łożysko 17 comes
  // first, so the row found is TOWAR017.
  EXPECT_TRUE(DataAccessI::locateInTable(DatasetKind::Towary, QStringLiteral("NAZWA"), QStringLiteral("łożysko 17"), 2));
  auto t = DataAccessI::newTable(DatasetKind::Towary);
  EXPECT_EQ(t->getString(QStringLiteral("IDENT")), QStringLiteral("TOWAR017"));
  clearLog();
  EXPECT_FALSE(DataAccessI::locateInTable(DatasetKind::Towary, QStringLiteral("NOPE"), QStringLiteral("x"), 0));
  EXPECT_EQ(errorLines().filter(kDataAccess + QStringLiteral("locate ")).size(), 1);
  // A kind value of 33 gives plain false; an exception would fail the test.
  EXPECT_FALSE(DataAccessI::locateInTable(static_cast<DatasetKind>(33), QStringLiteral("IDENT"), QStringLiteral("x"), 0));
}

TEST_F(DataAccessTest, LocateInQueryRunsTheListHandlerOnceOnTheRowFound) {
  DataAccessI::useDynamic(QStringLiteral("INSERT INTO LUMENO (NR_LUMENO, ZAPLACONA) VALUES ('FV 1', 1)"), false, true);
  DataAccessI::useDynamic(QStringLiteral("INSERT INTO LUMENO (NR_LUMENO, ZAPLACONA) VALUES ('FV 2', 0)"), false, true);
  Dataset* list = module->getQuery(DatasetKind::Lumeno);
  list->open();
  QStringList seen;
  // Notes each row the handler is called for, so a search that stepped through the list with the
  // handler active would leave extra entries.
  list->afterScroll = [&](Dataset& d) { seen << d.asString(QStringLiteral("NR_LUMENO")); };
  platform::DataSource* source = module->dataSource(QStringLiteral("dsQ_Lumeno"));
  QList<platform::Dataset*> shown;
  QObject::connect(source, &platform::DataSource::datasetChanged, [&](platform::Dataset* d) { shown << d; });
  EXPECT_TRUE(DataAccessI::locateInQuery(DatasetKind::Lumeno, QStringLiteral("NR_LUMENO"), QStringLiteral("FV 2"), 0));
  EXPECT_EQ(seen, QStringList{QStringLiteral("FV 2")});
  // The data source lets go of the list for the search and takes it back afterwards, so attached
  // views do not follow the steps between.
  EXPECT_EQ(shown, (QList<platform::Dataset*>{nullptr, list}));
  // The search must leave the handler installed, or later moves in the list would go unnoticed.
  EXPECT_TRUE(static_cast<bool>(list->afterScroll));
}

TEST_F(DataAccessTest, LocateInTheSortedSalesListEndsTheListAndItsGridOnTheRowFound) {
  // Forty documents over ten days, several a day, listed by date and number as the archive lists them.
  {
    platform::Statement insert(module->MainDatabase);
    insert.prepare(QStringLiteral("INSERT INTO LUMENO (NR_LUMENO, DATA_WYST, ZAPLACONA) VALUES (?, ?, 0)"));
    // i * 7 % 10 puts four numbers on each day: 10, 20, 30 and 40 on 1 March, 7, 17, 27 and 37 on
    // 10 March. Number order and list order therefore differ.
    for (int i = 1; i <= 40; ++i)
      insert.execute({QStringLiteral("FV %1/2024").arg(i), QDate(2024, 3, 1).addDays(i * 7 % 10)});
    ASSERT_TRUE(DataAccessI::commitDatabase(0));
  }
  const QString sorted = QStringLiteral("SELECT * FROM LUMENO ORDER BY DATA_WYST, NR_LUMENO");
  ASSERT_TRUE(DataAccessI::openQuery(DatasetKind::Lumeno, sorted));
  Dataset* list = module->getQuery(DatasetKind::Lumeno);
  int reads = 0;
  // Set after the query was opened, so that opening is not counted but a later one would be.
  list->afterOpen = [&reads](Dataset&) { ++reads; };
  QTableView grid;
  platform::DatasetModel model;
  model.bindDataSource(module->dataSource(QStringLiteral("dsQ_Lumeno")));
  grid.setModel(&model);
  // setModel gives the view a new selection model, so this binding has to come after it.
  model.bindSelection(grid.selectionModel());
  // The list's order as another program reads it.
  const auto serverOrder = [&] {
    // A new connection at each call sees what is committed by then, the rows of other programs
    // included.
    auto other = openBusiness();
    platform::Statement st(*other);
    st.prepare(QStringLiteral("SELECT NR_LUMENO FROM LUMENO ORDER BY DATA_WYST, NR_LUMENO"));
    st.open();
    QStringList numbers;
    for (platform::Row row; st.fetch(row);) numbers << row[0].toString();
    return numbers;
  };
  const auto expectOn = [&](const QString& number, const char* what) {
    // indexOf and recNo both count from 0, so a position in the server's order compares directly
    // with the list's row and the grid's.
    const int row = int(serverOrder().indexOf(number));
    EXPECT_EQ(list->asString(QStringLiteral("NR_LUMENO")), number) << what;
    EXPECT_EQ(list->recNo(), row) << what;
    EXPECT_EQ(grid.selectionModel()->currentIndex().row(), row) << what;
  };

  struct Case {
    QString value;
    int options;
    // The number of the row found; empty: none.
    QString found;
  };
  const Case cases[] = {
      {QStringLiteral("FV 17/2024"), 0, QStringLiteral("FV 17/2024")},
      {QStringLiteral("fv 17/2024"), 0, {}},
      {QStringLiteral("fv 17/2024"), 1, QStringLiteral("FV 17/2024")},
      {QStringLiteral("fv 17"), 1, {}},
      // The first, in the list's order, of the numbers that begin so: FV 30/2024 is dated
      // 1 March, FV 3/2024 a day later.
      {QStringLiteral("fv 3"), 2, QStringLiteral("FV 30/2024")},
      {QStringLiteral("fv 3"), 7, {}},
      {QStringLiteral("FV 99/2024"), 0, {}},
      {QString(), 0, {}},
      {QStringLiteral("FV 40/2024"), 0, QStringLiteral("FV 40/2024")},
  };
  ASSERT_LT(serverOrder().indexOf(QStringLiteral("FV 30/2024")), serverOrder().indexOf(QStringLiteral("FV 3/2024")));
  for (const Case& c : cases) {
    const QString what = c.value + QLatin1Char('/') + QString::number(c.options);
    // A miss must leave both the list and the grid where the last hit put them, so the row is
    // noted before the call.
    const int before = list->recNo();
    EXPECT_EQ(DataAccessI::locateInQuery(DatasetKind::Lumeno, QStringLiteral("NR_LUMENO"), c.value, c.options), !c.found.isEmpty())
        << what.toStdString();
    if (!c.found.isEmpty()) {
      expectOn(c.found, qPrintable(what));
    } else {
      EXPECT_EQ(list->recNo(), before) << what.toStdString();
      EXPECT_EQ(grid.selectionModel()->currentIndex().row(), before) << what.toStdString();
    }
  }
  // The rows held agreed with the server each time: the list was never read again.
  EXPECT_EQ(reads, 0);

  // Documents added through the data module's table and by another program come into
  // their place in the order.
  auto table = DataAccessI::newTable(DatasetKind::Lumeno);
  table->append();
  table->setString(QStringLiteral("NR_LUMENO"), QStringLiteral("FV 41/2024"));
  table->setDate(QStringLiteral("DATA_WYST"), QDateTime(QDate(2024, 3, 1), QTime(0, 0)));
  table->post();
  {
    auto other = openBusiness();
    other->execute(QStringLiteral("INSERT INTO LUMENO (NR_LUMENO, DATA_WYST) VALUES ('FV 42/2024', '2024-03-05')"));
    other->defaultTransaction().commit();
  }
  // Two documents with earlier dates have come in. FV 17/2024 is the first of 10 March, with four
  // documents on each of the nine days before, so it moves from row 36 to row 38, and a position
  // remembered from the first search would be wrong.
  for (const QString number : {QStringLiteral("FV 41/2024"), QStringLiteral("FV 42/2024"), QStringLiteral("FV 17/2024")}) {
    EXPECT_TRUE(DataAccessI::locateInQuery(DatasetKind::Lumeno, QStringLiteral("NR_LUMENO"), number, 0)) << number.toStdString();
    expectOn(number, qPrintable(number));
  }
  // Each row found is read by its key: the list is never read again from its first row.
  EXPECT_EQ(reads, 0);
  EXPECT_TRUE(errorLines().isEmpty());
}

TEST_F(DataAccessTest, NewQueryWithEmptyTextUsesTheQueryAsLeftAndReleasingClosesIt) {
  ASSERT_TRUE(DataAccessI::openQuery(DatasetKind::StaticQuery, QStringLiteral("SELECT IDENT FROM TOWARY WHERE IDENT = ?"), {QStringLiteral("TOWAR007")}));
  auto cursor = DataAccessI::newQuery(DatasetKind::StaticQuery, QString());
  ASSERT_TRUE(cursor);
  // newQuery was given no text, so this row can only come from the query opened above with its
  // parameter.
  EXPECT_EQ(cursor->getString(QStringLiteral("IDENT")), QStringLiteral("TOWAR007"));
  cursor.reset();
  EXPECT_FALSE(module->getQuery(DatasetKind::StaticQuery)->isOpen());
}

TEST_F(DataAccessTest, UseDynamicDoesNotCommitAndReconnectsOnlyAfterSuccess) {
  Dataset* goods = module->getTable(DatasetKind::Towary);
  ASSERT_TRUE(goods->isOpen());
  EXPECT_FALSE(DataAccessI::useDynamic(QStringLiteral("ALTER TABLE NOPE ADD X INTEGER"), true, false));
  EXPECT_TRUE(goods->isOpen()) << "a failed statement must not reconnect";
  ASSERT_TRUE(DataAccessI::useDynamic(QStringLiteral("DELETE FROM TOWARY WHERE IDENT = ?"), false, true,
                                      {QStringLiteral("TOWAR001")}));
  // The deletion is still uncommitted, so the second connection goes on counting 250 rows.
  EXPECT_EQ(otherConnectionValue(QStringLiteral("SELECT COUNT(*) FROM TOWARY")).toInt(), 250);
  ASSERT_TRUE(DataAccessI::useDynamic(QStringLiteral("ALTER TABLE TOWARY ADD NOWA INTEGER"), true, true));
  // The reconnect committed and closed the datasets of the connection.
  EXPECT_FALSE(goods->isOpen());
  EXPECT_TRUE(DataAccessI::isConnected());
  EXPECT_EQ(otherConnectionValue(QStringLiteral("SELECT COUNT(*) FROM TOWARY")).toInt(), 249);
  auto t = DataAccessI::newTable(DatasetKind::Towary);
  // newTable opens the closed table again, and its fields now include the added column.
  EXPECT_TRUE(goods->isOpen());
  EXPECT_TRUE(goods->hasField(QStringLiteral("NOWA")));
}

TEST_F(DataAccessTest, DatabaseVersionInsertsZeroIntoAnEmptyTableAndIsMinusOneWithoutIt) {
  EXPECT_EQ(DataAccessI::getDatabaseVersion(), -1);
  // The second argument asks for a reconnect, which commits the new table before the calls below
  // use it.
  ASSERT_TRUE(DataAccessI::useDynamic(QStringLiteral("CREATE TABLE VERSION (VERSION INTEGER)"), true, true));
  // Asking for the version of an empty table also writes: it stores the row with 0 that is counted
  // next and that the UPDATE then changes.
  EXPECT_EQ(DataAccessI::getDatabaseVersion(), 0);
  EXPECT_EQ(DataAccessI::countRecords(QStringLiteral("SELECT * FROM VERSION")), 1);
  DataAccessI::useDynamic(QStringLiteral("UPDATE VERSION SET VERSION = 57"), false, true);
  EXPECT_EQ(DataAccessI::getDatabaseVersion(), 57);
}

TEST_F(DataAccessTest, EmptyTableDeletesEveryRowAndSwallowsErrors) {
  auto t = DataAccessI::newTable(DatasetKind::StawkiVATZaliczka);
  ASSERT_TRUE(t);
  t->append();
  t->setString(QStringLiteral("VAT"), QStringLiteral("23"));
  t->post();
  // Passes the posted row on to the database, so that emptyTable has a stored row to delete.
  module->getTable(DatasetKind::StawkiVATZaliczka)->applyUpdates();
  t->emptyTable();
  EXPECT_TRUE(module->getTable(DatasetKind::StawkiVATZaliczka)->isOpen());
  EXPECT_FALSE(t->hasRecords());
  clearLog();
  // On a cursor without a dataset, emptyTable must neither throw nor log.
  DataAccess nothing(nullptr, false);
  nothing.emptyTable();
  EXPECT_TRUE(logLines().isEmpty());
}

TEST_F(DataAccessTest, PicturesAreStoredAsBinaryBlobsInTheirFormat) {
  DataAccessI::useDynamic(QStringLiteral("INSERT INTO SPRZEDAWCY (IDENT) VALUES ('S1')"), false, true);
  // The seller was inserted by a separate statement, so the table is read again before the cursor
  // edits that row.
  module->getTable(DatasetKind::Sprzedawcy)->refresh();
  auto s = DataAccessI::newTable(DatasetKind::Sprzedawcy);
  QImage image(4, 3, QImage::Format_RGB32);
  image.fill(Qt::red);
  // The image's own text entry named format decides how it is stored; a BMP file starts with the
  // letters BM, which is checked below.
  image.setText(QStringLiteral("format"), QStringLiteral("BMP"));
  s->edit();
  // A null image must be accepted without an exception; the next call then sets the real picture.
  s->setImage(QStringLiteral("LOGO"), nullptr);
  s->setImage(QStringLiteral("LOGO"), &image);
  s->post();
  const QByteArray stored = module->getTable(DatasetKind::Sprzedawcy)->asBytes(QStringLiteral("LOGO"));
  EXPECT_TRUE(stored.startsWith("BM"));
  QImage back;
  ASSERT_TRUE(back.loadFromData(stored));
  EXPECT_EQ(back.pixelColor(1, 1), QColor(Qt::red));
}

TEST_F(DataAccessTest, ListQueryWithAReplacedFilterKeepsItsUpdateObjectAndCommitsEachPost) {
  DataAccessI::useDynamic(QStringLiteral("INSERT INTO LUMENO (NR_LUMENO, ZAPLACONA, BRUTTO) VALUES ('FV 9', 1, 100)"), false,
                          true);
  DataAccessI::commitDatabase(0);
  ASSERT_TRUE(DataAccessI::openQuery(
      DatasetKind::Lumeno, QStringLiteral("SELECT * FROM LUMENO WHERE ZAPLACONA = ? ORDER BY NR_LUMENO"), {1}));
  Dataset* list = module->getQuery(DatasetKind::Lumeno);
  EXPECT_EQ(list->displayText(QStringLiteral("BRUTTO")), QStringLiteral("100,00"));
  list->edit();
  // With 0 the row no longer meets the list's filter ZAPLACONA = 1, yet the post must still write
  // it. The second connection reading 0 shows that the post also committed.
  list->setValue(QStringLiteral("ZAPLACONA"), 0);
  list->setValue(QStringLiteral("NOTATKA"), QStringLiteral("zapłacono"));
  list->post();
  EXPECT_EQ(otherConnectionValue(QStringLiteral("SELECT ZAPLACONA FROM LUMENO WHERE NR_LUMENO = 'FV 9'")).toInt(), 0);
  EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(DataAccessTest, ACommitThatDoesNotHoldIsRolledBackAndReportedAsMessage68) {
  // A commit trigger that refuses one name makes the commit itself fail.
  {
    auto db = openBusiness();
    db->execute(QStringLiteral("CREATE EXCEPTION E_REFUSED 'refused'"));
    // The exception is committed on its own first, because the trigger created next refers to it
    // by name.
    db->defaultTransaction().commit();
    db->execute(QStringLiteral(
        "CREATE TRIGGER REFUSE_COMMIT ON TRANSACTION COMMIT AS BEGIN "
        "IF (EXISTS (SELECT 1 FROM TOWARY WHERE NAZWA = 'odmowa')) THEN EXCEPTION E_REFUSED; END"));
    db->defaultTransaction().commit();
    db->close();
  }
  // The module's connection is older than the trigger, so it is opened anew before the commits
  // that the trigger has to refuse.
  DataAccessI::reconnectDatabase();
  auto t = DataAccessI::newTable(DatasetKind::Towary);
  t->append();
  t->setString(QStringLiteral("IDENT"), QStringLiteral("ODMOWA"));
  t->setString(QStringLiteral("NAZWA"), QStringLiteral("odmowa"));
  // The post commits at once and the trigger refuses it. The failure comes out as one message box
  // and one log line, not as an exception from post.
  t->post();
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].text, getMessage(68).text);
  EXPECT_EQ(errorLines().filter(kDataAccess + QStringLiteral("DataAccessI::commitDatabase ")).size(), 1);
  // The change was undone, and the connection goes on working.
  EXPECT_FALSE(DataAccessI::exists(QStringLiteral("SELECT 1 FROM TOWARY WHERE IDENT = 'ODMOWA'")));
  // The rollback removed the row the trigger looks for, so this commit goes through.
  EXPECT_TRUE(DataAccessI::commitDatabase(0));
  EXPECT_EQ(otherConnectionValue(QStringLiteral("SELECT COUNT(*) FROM TOWARY")).toInt(), 250);
}
