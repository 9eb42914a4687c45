/*
 * Checks a dataset against a live Firebird database: lazy reading in blocks, searching, editing,
 * cached updates, refresh and closing. Each test starts from a freshly filled database, drives a
 * dataset through open, move, edit and post, and then usually asks the server by separate SQL
 * whether the stored rows agree with it. Tests with cached updates put an apply step between post
 * and that check, since a post alone must leave the tables as they were. Datasets and direct
 * statements share one connection, so a test can change a row behind the dataset's back.
 */
#include "TestDatabase.h"

#include "platform/firebird/Connection.h"
#include "platform/firebird/Dataset.h"
#include "platform/firebird/FbError.h"
#include "platform/firebird/Statement.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <functional>

using namespace platform;

namespace {

// GoogleTest builds a new fixture object for each test, so rows changed in one test do not reach
// the next. TOWARY has a primary key and enough rows for several fetch blocks; WYKRES has no key
// and starts empty, for tests on rows that only their values describe.
class DatasetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    db = home.createDatabase(QStringLiteral("ds.fdb"));
    db->execute(QStringLiteral(
        "CREATE TABLE TOWARY (IDENT VARCHAR(100) NOT NULL PRIMARY KEY, NAZWA VARCHAR(100), NETTO NUMERIC(18,4), "
        "NOTATKA VARCHAR(250))"));
    db->execute(QStringLiteral("CREATE TABLE WYKRES (KWOTA DOUBLE PRECISION, MIESIAC INTEGER)"));
    // Firebird lets statements use a new table only after the transaction that created it is
    // committed, so this commit must come before the inserts.
    db->defaultTransaction().commit();
    // The number is padded to three digits so that text order equals number order: T010 sorts
    // before T100, and row index n in IDENT order is T(n+1) until a test changes the rows. NETTO
    // is 1.5 times the number, and NOTATKA stays NULL.
    for (int i = 1; i <= 250; ++i)
      db->execute(QStringLiteral("INSERT INTO TOWARY (IDENT, NAZWA, NETTO) VALUES (?, ?, ?)"),
                  {QStringLiteral("T%1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("Żarówka %1").arg(i), i * 1.5});
    db->defaultTransaction().commit();
  }
  // Asks the server and not a dataset, so it shows what was really written. The text is appended
  // as it stands and must bring its own WHERE; without an argument the whole table is counted.
  int countRows(const QString& where = {}) {
    return db->selectValue(QStringLiteral("SELECT COUNT(*) FROM TOWARY ") + where).toInt();
  }

  // Members are destroyed in reverse order, so the connection goes before the home that created
  // its database. Datasets local to a test go earlier still, while the connection they point to
  // exists.
  TestDatabaseHome home;
  std::unique_ptr<Connection> db;
};

}  // namespace

TEST_F(DatasetTest, RowsAreReadLazilyInBlocks) {
  Dataset q(QStringLiteral("q"), db.get());
  q.setFetchBlockSize(100);
  q.setSql(QStringLiteral("SELECT * FROM TOWARY ORDER BY IDENT"));
  q.open();
  EXPECT_EQ(q.recordCount(), 100);
  EXPECT_FALSE(q.allFetched());
  // From index 0 a hundred steps lead to index 100, which is T101 and the first row of the second
  // block. That last step has to fetch, so the count grows from 100 to 200.
  for (int i = 0; i < 100; ++i) q.next();
  EXPECT_EQ(q.recordCount(), 200);
  EXPECT_EQ(q.asString(QStringLiteral("ident")), QStringLiteral("T101"));
  q.last();
  EXPECT_EQ(q.recordCount(), 250);
  EXPECT_TRUE(q.eof());
  // A step past the end keeps T250 current instead of leaving the dataset without a row; prior()
  // on the first row below behaves likewise.
  q.next();
  EXPECT_TRUE(q.eof());
  EXPECT_EQ(q.asString(QStringLiteral("IDENT")), QStringLiteral("T250"));
  q.first();
  EXPECT_TRUE(q.bof());
  q.prior();
  EXPECT_TRUE(q.bof());
  EXPECT_EQ(q.recNo(), 0);
}

TEST_F(DatasetTest, TableDatasetInsertsEditsAndDeletesThroughItsPrimaryKey) {
  Dataset t(QStringLiteral("Towary"), db.get());
  t.setTableName(QStringLiteral("TOWARY"));
  t.setRefreshAfterPost(true);
  t.open();
  t.append();
  t.setValue(QStringLiteral("ident"), QStringLiteral("NOWY"));
  t.setValue(QStringLiteral("Nazwa"), QStringLiteral("Śruba"));
  t.post();
  EXPECT_EQ(countRows(QStringLiteral("WHERE IDENT = 'NOWY'")), 1);

  ASSERT_TRUE(t.locate(QStringLiteral("IDENT"), QStringLiteral("T005")));
  t.edit();
  // The edit changes the key itself, so the UPDATE has to find the row by the value it was read
  // with, T005, while storing T005B.
  t.setValue(QStringLiteral("IDENT"), QStringLiteral("T005B"));
  t.setValue(QStringLiteral("NETTO"), 9.25);
  t.post();
  EXPECT_DOUBLE_EQ(db->selectValue(QStringLiteral("SELECT NETTO FROM TOWARY WHERE IDENT = 'T005B'")).toDouble(), 9.25);
  EXPECT_EQ(countRows(QStringLiteral("WHERE IDENT = 'T005'")), 0);

  // The row is now stored as T005B, so the delete works only if the post also renewed the key the
  // dataset remembers. One row added and one removed bring the total back to 250.
  t.remove();
  EXPECT_EQ(countRows(QStringLiteral("WHERE IDENT = 'T005B'")), 0);
  EXPECT_EQ(countRows(), 250);
}

// Both rows are (1.5, 1), so a condition on their values alone would match the two of them. The
// edit must leave one row with MIESIAC 1 and one with 2, and the delete must leave exactly one
// row.
TEST_F(DatasetTest, KeylessTableTouchesOneRowOfEqualOnes) {
  db->execute(QStringLiteral("INSERT INTO WYKRES VALUES (1.5, 1)"));
  db->execute(QStringLiteral("INSERT INTO WYKRES VALUES (1.5, 1)"));
  Dataset t(QStringLiteral("Wykresy"), db.get());
  t.setTableName(QStringLiteral("WYKRES"));
  t.open();
  t.edit();
  t.setValue(QStringLiteral("MIESIAC"), 2);
  t.post();
  EXPECT_EQ(db->selectValue(QStringLiteral("SELECT COUNT(*) FROM WYKRES WHERE MIESIAC = 2")).toInt(), 1);
  t.remove();
  EXPECT_EQ(db->selectValue(QStringLiteral("SELECT COUNT(*) FROM WYKRES")).toInt(), 1);
}

TEST_F(DatasetTest, QueryWritesThroughItsUpdateStatementsWithOldValues) {
  Dataset q(QStringLiteral("L_Towary"), db.get());
  q.setSql(QStringLiteral("SELECT * FROM TOWARY ORDER BY IDENT"));
  // :IDENT takes the value after the edit and :OLD_IDENT the one before it, here A1 and T001. The
  // reading statement uses :IDENT, because once the update has run the row is found only under its
  // new key.
  q.setUpdateSql({QStringLiteral("UPDATE TOWARY SET IDENT = :IDENT, NOTATKA = :NOTATKA WHERE IDENT = :OLD_IDENT"),
                  QStringLiteral("INSERT INTO TOWARY (IDENT) VALUES (:IDENT)"),
                  QStringLiteral("DELETE FROM TOWARY WHERE IDENT = :OLD_IDENT"),
                  QStringLiteral("SELECT IDENT, NAZWA, NETTO, NOTATKA FROM TOWARY WHERE IDENT = :IDENT")});
  q.setRefreshAfterPost(true);
  q.open();
  q.edit();
  q.setValue(QStringLiteral("IDENT"), QStringLiteral("A1"));
  q.setValue(QStringLiteral("NOTATKA"), QStringLiteral("uwaga"));
  q.post();
  EXPECT_EQ(countRows(QStringLiteral("WHERE IDENT = 'A1' AND NOTATKA = 'uwaga'")), 1);
  // The row read back carries the stored columns.
  EXPECT_EQ(q.asString(QStringLiteral("NAZWA")), QStringLiteral("Żarówka 1"));
}

TEST_F(DatasetTest, ReplacingTheSqlKeepsUpdateStatementsHandlersAndExposedColumns) {
  Dataset q(QStringLiteral("L_Towary"), db.get());
  q.setExposedColumns({QStringLiteral("IDENT"), QStringLiteral("NOTATKA")});
  q.setUpdateSql({QStringLiteral("UPDATE TOWARY SET NOTATKA = :NOTATKA WHERE IDENT = :OLD_IDENT"), {}, {}, {}});
  int scrolls = 0;
  // Set once, before the first opening, and not again after the SQL is replaced, so a total of 2
  // shows that the handler survived the change.
  q.afterScroll = [&](Dataset&) { ++scrolls; };
  // Each opening runs the after-scroll handler once control is back in the event loop.
  q.setSql(QStringLiteral("SELECT * FROM TOWARY ORDER BY IDENT"));
  q.open();
  // Control goes to the event loop between the two openings so that the first one has its own run
  // of the handler before the second begins.
  QCoreApplication::processEvents();
  q.setSql(QStringLiteral("SELECT * FROM TOWARY WHERE IDENT STARTING WITH 'T2' ORDER BY IDENT"));
  q.open();
  QCoreApplication::processEvents();
  EXPECT_EQ(q.fieldCount(), 2);
  EXPECT_FALSE(q.hasField(QStringLiteral("NAZWA")));
  EXPECT_EQ(scrolls, 2);
  // The filter leaves T200 to T250, so the first row, and the one edited here, is T200.
  q.edit();
  q.setValue(QStringLiteral("NOTATKA"), QStringLiteral("filtr"));
  q.post();
  EXPECT_EQ(countRows(QStringLiteral("WHERE IDENT = 'T200' AND NOTATKA = 'filtr'")), 1);
  // NOTATKA is among the exposed columns but this statement does not return it. The opening must
  // fail and leave the dataset closed, not open with a column missing.
  q.setSql(QStringLiteral("SELECT IDENT FROM TOWARY"));
  EXPECT_THROW(q.open(), DatabaseError);
  EXPECT_FALSE(q.isOpen());
}

TEST_F(DatasetTest, LocateHonoursCaseAndPartialOptions) {
  Dataset q(QStringLiteral("q"), db.get());
  // With blocks of ten, T240 lies far beyond the rows read at opening, so a search has to go on
  // fetching until it finds a match or the rows end.
  q.setFetchBlockSize(10);
  q.setSql(QStringLiteral("SELECT * FROM TOWARY ORDER BY IDENT"));
  q.open();
  struct Case {
    QString value;
    int options;
    bool found;
  };
  // Option 1 ignores case, and 3 adds a match on the beginning of the value: "t24" fails with 1
  // because no whole IDENT equals it, and succeeds with 3. The cases share one dataset, so each
  // search starts with the dataset wherever the earlier ones left it.
  const Case cases[] = {{QStringLiteral("T240"), 0, true},      {QStringLiteral("t240"), 0, false},
                        {QStringLiteral("t240"), 1, true},      {QStringLiteral("t24"), 1, false},
                        {QStringLiteral("t24"), 3, true},       {QStringLiteral("żarówka 17"), 3, false},
                        {QStringLiteral("nothing"), 3, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(q.locate(QStringLiteral("IDENT"), c.value, c.options), c.found) << c.value.toStdString() << " " << c.options;
    if (c.found) {
      EXPECT_TRUE(q.asString(QStringLiteral("IDENT")).startsWith(c.value, Qt::CaseInsensitive));
    }
  }
  // "Żarówka 17" and "Żarówka 170" to "Żarówka 179" all begin with the text; the first in list
  // order, T017, must win, although earlier searches had moved the dataset further down. The pair
  // ż and Ż also shows that case is ignored beyond ASCII.
  EXPECT_TRUE(q.locate(QStringLiteral("NAZWA"), QStringLiteral("żarówka 17"), 3));
  EXPECT_EQ(q.asString(QStringLiteral("IDENT")), QStringLiteral("T017"));
  // An unknown column is an error, distinct from the false returned when no row matches.
  EXPECT_THROW(q.locate(QStringLiteral("NOPE"), QStringLiteral("x")), DatabaseError);
}

TEST_F(DatasetTest, InsertDefaultsRequiredFieldsFormatsAndTextHandlers) {
  Dataset t(QStringLiteral("Towary"), db.get());
  t.setTableName(QStringLiteral("TOWARY"));
  t.fieldDef(QStringLiteral("NAZWA")).insertDefault = QStringLiteral("szt.");
  t.fieldDef(QStringLiteral("NETTO")).displayFormat = QStringLiteral("#0.00");
  t.fieldDef(QStringLiteral("IDENT")).required = true;
  // The handler takes over the storing of typed text: setText hands it the text, and the field
  // gets only what it passes to setValue.
  t.fieldDef(QStringLiteral("NOTATKA")).onSetText = [](Dataset& d, const QString& f, const QString& text) {
    d.setValue(f, text.toUpper());
  };
  QStringList changed;
  t.onFieldChange = [&](Dataset&, const QString& f) { changed << f; };
  t.open();
  t.append();
  t.setText(QStringLiteral("NETTO"), QStringLiteral("12,5"));
  // The failed post keeps the dataset in Insert with the values already typed, so adding IDENT is
  // enough for the second post to succeed.
  EXPECT_THROW(t.post(), DatabaseError);  // IDENT missing
  EXPECT_EQ(t.state(), DatasetState::Insert);
  t.setValue(QStringLiteral("IDENT"), QStringLiteral("X"));
  t.setText(QStringLiteral("notatka"), QStringLiteral("mała"));
  t.post();
  EXPECT_EQ(t.asString(QStringLiteral("NAZWA")), QStringLiteral("szt."));
  EXPECT_EQ(t.displayText(QStringLiteral("NETTO")), QStringLiteral("12,50"));
  EXPECT_EQ(t.asString(QStringLiteral("NOTATKA")), QStringLiteral("MAŁA"));
  // The default put into NAZWA is not reported as a change. NOTATKA appears once although its text
  // went through a handler, and under the column's own spelling although the test wrote it in
  // small letters.
  EXPECT_EQ(changed, (QStringList{QStringLiteral("NETTO"), QStringLiteral("IDENT"), QStringLiteral("NOTATKA")}));
  EXPECT_EQ(countRows(QStringLiteral("WHERE IDENT = 'X' AND NAZWA = 'szt.'")), 1);
}

TEST_F(DatasetTest, CancelRestoresTheRowAndDropsAnInsertedOne) {
  Dataset t(QStringLiteral("Towary"), db.get());
  t.setTableName(QStringLiteral("TOWARY"));
  t.open();
  const int before = t.recordCount();
  t.edit();
  t.setValue(QStringLiteral("NAZWA"), QStringLiteral("zmiana"));
  t.cancel();
  EXPECT_EQ(t.asString(QStringLiteral("NAZWA")), QStringLiteral("Żarówka 1"));
  t.append();
  t.cancel();
  EXPECT_EQ(t.recordCount(), before);
  EXPECT_EQ(t.state(), DatasetState::Browse);
}

namespace {

// The working items of a document: a table without a key, edited with cached updates, so
// a row is written back by all the values it had when it was read.
class CachedItemsTest : public DatasetTest {
 protected:
  void SetUp() override {
    // The base fixture creates the connection that the statements below use, so it has to run
    // first.
    DatasetTest::SetUp();
    db->execute(QStringLiteral("CREATE TABLE POZYCJE (LP INTEGER, NAZWA VARCHAR(100), ILOSC DOUBLE PRECISION, "
                               "NETTO NUMERIC(18,4))"));
    db->defaultTransaction().commit();
  }
  // The items as stored: "LP NAZWA ILOSC NETTO / …".
  std::string stored() {
    QStringList rows;
    Statement st(*db);
    // Ordering by LP and NAZWA makes the joined text independent of the order in which rows were
    // written, so tests can compare it as a whole.
    st.prepare(QStringLiteral("SELECT LP, NAZWA, ILOSC, NETTO FROM POZYCJE ORDER BY LP, NAZWA"));
    st.open();
    for (Row r; st.fetch(r);)
      rows << QStringLiteral("%1 %2 %3 %4").arg(r[0].toString(), r[1].toString(), r[2].toString(), r[3].toString());
    return rows.join(QStringLiteral(" / ")).toStdString();
  }
  // The three items stored afresh and opened with cached updates.
  std::unique_ptr<Dataset> freshItems() {
    db->execute(QStringLiteral("DELETE FROM POZYCJE"));
    db->execute(QStringLiteral("INSERT INTO POZYCJE VALUES (1, 'Śruba', 2, 10.01)"));
    db->execute(QStringLiteral("INSERT INTO POZYCJE VALUES (2, 'Nakrętka', 5, 0.55)"));
    db->execute(QStringLiteral("INSERT INTO POZYCJE VALUES (3, 'Podkładka', 10, 0.12)"));
    // The commit comes before the dataset is opened, because a hard commit closes the datasets of
    // its transaction.
    db->defaultTransaction().commit();
    auto items = std::make_unique<Dataset>(QStringLiteral("pozycje"), db.get());
    items->setTableName(QStringLiteral("POZYCJE"));
    items->setCachedUpdates(true);
    items->open();
    return items;
  }
};

}  // namespace

TEST_F(CachedItemsTest, CachedEditsAreWrittenAsTheyWereMadeWhenApplied) {
  const std::string original = "1 Śruba 2 10.01 / 2 Nakrętka 5 0.55 / 3 Podkładka 10 0.12";
  const auto moveTo = [](Dataset& t, int lp) { ASSERT_TRUE(t.locate(QStringLiteral("LP"), lp)); };
  // Each call is a complete edit and post, so two calls in a row make two separate cached changes
  // to one row, which is what several cases below depend on.
  const auto change = [](Dataset& t, const char* field, const QVariant& value) {
    t.edit();
    t.setValue(QLatin1String(field), value);
    t.post();
  };
  const auto append = [](Dataset& t, int lp, const QString& name) {
    t.append();
    t.setValue(QStringLiteral("LP"), lp);
    t.setValue(QStringLiteral("NAZWA"), name);
    t.setValue(QStringLiteral("ILOSC"), 1.0);
    t.setValue(QStringLiteral("NETTO"), 0.07);
    t.post();
  };
  const struct Case {
    const char* name;
    std::function<void(Dataset&)> edits;
    const char* expected;
  } cases[] = {
      {"the same row edited twice",
       [&](Dataset& t) {
         moveTo(t, 2);
         change(t, "NAZWA", QStringLiteral("Nakrętka M6"));
         // The table has no key, so both changes must end up in the one stored row: it still holds
         // "Nakrętka" and 5 when the apply starts, and "Nakrętka M6" and 7 when it ends.
         change(t, "ILOSC", 7.0);
       },
       "1 Śruba 2 10.01 / 2 Nakrętka M6 7 0.55 / 3 Podkładka 10 0.12"},
      {"a row edited after it was inserted",
       [&](Dataset& t) {
         append(t, 4, QStringLiteral("Zawleczka"));
         // The appended row stays current after its post, so both changes go to it. The quantity 1
         // and price 0.07 it was inserted with must not be what remains stored.
         change(t, "ILOSC", 3.0);
         change(t, "NETTO", 0.09);
       },
       "1 Śruba 2 10.01 / 2 Nakrętka 5 0.55 / 3 Podkładka 10 0.12 / 4 Zawleczka 3 0.09"},
      {"a row deleted after it was edited",
       [&](Dataset& t) {
         moveTo(t, 1);
         change(t, "NAZWA", QStringLiteral("Śruba M8"));
         change(t, "NETTO", 11.5);
         // The dataset now shows "Śruba M8" at 11.5, but the server still has "Śruba" at 10.01.
         // The row has to be found by the values first read, or the delete would match nothing.
         t.remove();
       },
       "2 Nakrętka 5 0.55 / 3 Podkładka 10 0.12"},
      {"a row deleted after it was inserted",
       [&](Dataset& t) {
         append(t, 4, QStringLiteral("Zawleczka"));
         // A row inserted and removed before the apply must leave no trace on the server, and must
         // not hinder the change to LP 3 that follows.
         t.remove();
         moveTo(t, 3);
         change(t, "ILOSC", 12.0);
       },
       "1 Śruba 2 10.01 / 2 Nakrętka 5 0.55 / 3 Podkładka 12 0.12"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto items = freshItems();
    Dataset& t = *items;
    c.edits(t);
    EXPECT_EQ(stored(), original);  // nothing is written before the changes are applied
    EXPECT_TRUE(t.hasPendingUpdates());
    t.applyUpdates();
    EXPECT_FALSE(t.hasPendingUpdates());
    EXPECT_EQ(stored(), c.expected);
  }
}

// A cached change whose row is no longer there as it was read (another change in the
// meantime) must not vanish: the apply fails, takes back what it wrote before, and keeps
// every change cached.
TEST_F(CachedItemsTest, ApplyingAChangeWhoseRowChangedMeanwhileFailsAndKeepsEveryChange) {
  const struct Case {
    const char* name;
    // What the dataset does to the row LP 2 after LP 1 was deleted.
    std::function<void(Dataset&)> change;
    // Run directly on the connection after the edits are cached and before they are applied, so
    // the dataset still holds the values it read earlier.
    const char* meanwhile;
    const char* stored;
    // Rows the dataset still shows after the failed apply. Cached deletes stay hidden: three rows
    // less LP 1 give 2, and less LP 2 as well give 1.
    int rowsHeld;
    const char* storedWhenApplied;
  } cases[] = {
      {"an edited row changed meanwhile",
       [](Dataset& t) {
         t.edit();
         t.setValue(QStringLiteral("ILOSC"), 7.0);
         t.post();
       },
       "UPDATE POZYCJE SET ILOSC = 6 WHERE LP = 2", "1 Śruba 2 10.01 / 2 Nakrętka 6 0.55 / 3 Podkładka 10 0.12", 2,
       "2 Nakrętka 7 0.55 / 3 Podkładka 10 0.12"},
      {"a deleted row gone meanwhile", [](Dataset& t) { t.remove(); }, "DELETE FROM POZYCJE WHERE LP = 2",
       "1 Śruba 2 10.01 / 3 Podkładka 10 0.12", 1, "3 Podkładka 10 0.12"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto items = freshItems();
    Dataset& t = *items;
    t.remove();
    ASSERT_TRUE(t.locate(QStringLiteral("LP"), 2));
    c.change(t);
    // This change must outlive the failed apply, which may take back only its own writes: the
    // first case still expects a quantity of 6 afterwards.
    db->execute(QLatin1String(c.meanwhile));
    EXPECT_THROW(t.applyUpdates(), DatabaseError);
    // The delete of LP 1 written before the failing row is taken back.
    EXPECT_EQ(stored(), c.stored);
    EXPECT_TRUE(t.hasPendingUpdates());
    EXPECT_EQ(t.recordCount(), c.rowsHeld);
    // Once the row is as it was read again, the same changes apply.
    db->execute(QStringLiteral("DELETE FROM POZYCJE WHERE LP = 2"));
    // Every value has to equal the one first read, 5 and 0.55 included, since the cached change
    // looks for its row by all of them. The retry then also deletes LP 1 again.
    db->execute(QStringLiteral("INSERT INTO POZYCJE VALUES (2, 'Nakrętka', 5, 0.55)"));
    t.applyUpdates();
    EXPECT_FALSE(t.hasPendingUpdates());
    EXPECT_EQ(stored(), c.storedWhenApplied);
  }
}

// Without cached updates a post whose row is gone fails and the typing stays in the row.
TEST_F(DatasetTest, PostingARowDeletedMeanwhileFailsAndStaysInEdit) {
  Dataset t(QStringLiteral("towary"), db.get());
  t.setTableName(QStringLiteral("TOWARY"));
  t.open();
  t.edit();
  t.setValue(QStringLiteral("NAZWA"), QStringLiteral("Świetlówka"));
  db->execute(QStringLiteral("DELETE FROM TOWARY WHERE IDENT = 'T001'"));
  EXPECT_THROW(t.post(), DatabaseError);
  // Staying in Edit leaves the choice to the caller, who can still read the typed value, cancel or
  // try again.
  EXPECT_EQ(t.state(), DatasetState::Edit);
  EXPECT_EQ(t.asString(QStringLiteral("NAZWA")), QStringLiteral("Świetlówka"));
}

TEST_F(DatasetTest, HardCommitClosesTheDatasetsOfTheTransactionAndRetainingKeepsThem) {
  Dataset q(QStringLiteral("q"), db.get());
  q.setSql(QStringLiteral("SELECT * FROM TOWARY"));
  q.open();
  // A retaining commit makes the changes permanent but keeps the transaction's context and its
  // open cursors, so the dataset can go on reading.
  db->defaultTransaction().commitRetaining();
  EXPECT_TRUE(q.isOpen());
  q.next();
  EXPECT_EQ(q.recNo(), 1);
  db->defaultTransaction().commit();
  EXPECT_FALSE(q.isOpen());
  // A dataset closed by the commit keeps its SQL and can be opened again. Closing the connection
  // then has to close it too.
  q.open();
  db->close();
  EXPECT_FALSE(q.isOpen());
}

TEST_F(DatasetTest, RefreshKeepsThePositionAndSeesNewRows) {
  Dataset q(QStringLiteral("q"), db.get());
  q.setFetchBlockSize(50);
  q.setSql(QStringLiteral("SELECT * FROM TOWARY ORDER BY IDENT"));
  q.open();
  // The dataset comes to index 120, which is T121 and lies in the third block of fifty.
  for (int i = 0; i < 120; ++i) q.next();
  db->execute(QStringLiteral("DELETE FROM TOWARY WHERE IDENT = 'T001'"));
  q.refresh();
  // This dataset has no key fields set, and the refresh keeps the position, not the row. With T001
  // gone every later row moves up by one, so index 120 now holds T122.
  EXPECT_EQ(q.recNo(), 120);
  EXPECT_EQ(q.asString(QStringLiteral("IDENT")), QStringLiteral("T122"));
}

TEST_F(DatasetTest, BookmarksAndSelection) {
  Dataset q(QStringLiteral("q"), db.get());
  q.setSql(QStringLiteral("SELECT * FROM TOWARY ORDER BY IDENT"));
  q.open();
  q.next();
  q.next();
  const auto mark = q.bookmark();
  // Row 2 is selected through its bookmark and row 0 by its index, in that order, yet
  // selectedRows() lists them by position. Moving to the last row in between disturbs neither the
  // selection nor the bookmark.
  q.setSelected(mark, true);
  q.setSelected(0, true);
  q.last();
  q.gotoBookmark(mark);
  EXPECT_EQ(q.asString(QStringLiteral("IDENT")), QStringLiteral("T003"));
  EXPECT_EQ(q.selectedRows(), (QList<int>{0, 2}));
  // A position far beyond the 250 rows raises an error instead of stopping at the last row.
  EXPECT_THROW(q.gotoBookmark(100000), DatabaseError);
}
