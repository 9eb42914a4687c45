// Deleting stored documents from the archive: the refusals in their order, one unit of work
// per document (items, header, stock), the counters stepped back over freed numbers, and the
// issue tab's number renewed only while it is the generated one.

#include "DocumentsFixture.h"

#include "documents/archive/ArchiveDeletion.h"
#include "documents/archive/ArchiveTabs.h"
#include "records/numbering/Numeration.h"

namespace {

class ArchiveDeletionTest : public DatedDocumentsFixture {
 protected:
  void invoice(const QString& number, int day, int kind = 0) {
    exec(QStringLiteral("INSERT INTO LUMENO (NR_LUMENO, ID_SPRZEDAWCY, ID_KONTRAHENTA, RODZAJ, DATA_WYST, POZOSTALO, "
                        "BRUTTO, WPLACONO_KP, ZAPLACONA, WALUTA) VALUES (?, 'SERWIS', 'ZGODA', ?, ?, 100, 100, 0, 1, 'zł')"),
         {number, kind, QDate(2017, 3, day)});
    exec(QStringLiteral("INSERT INTO WYST_POZYCJE (NR_LUMENO, LP, NAZWA, ILOSC) VALUES (?, 1, 'Śruba', 2)"), {number});
    exec(QStringLiteral("INSERT INTO WYST_POZYCJE (NR_LUMENO, LP, NAZWA, ILOSC) VALUES (?, 2, 'Nakrętka', 3)"), {number});
  }
  void advance(const QString& number, const QString& predecessor) {
    exec(QStringLiteral("INSERT INTO LUMENO_ZAL (NR_F_ZAL, ID_SPRZEDAWCY, ID_KONTRAHENTA, DATA_WYST, NR_POD, KONCOWA) "
                        "VALUES (?, 'SERWIS', 'ZGODA', '2017-03-05', ?, 0)"),
         {number, predecessor});
  }
  void counterAt(int value) {
    exec(QStringLiteral("UPDATE NUMERACJE SET AKTUALNY_NUMER = ? WHERE ID_NUMERACJI = 'MIES'"), {value});
  }
  int stored(const QString& number) { return count(QStringLiteral("LUMENO WHERE NR_LUMENO = ?"), {number}); }
  int items(const QString& number) { return count(QStringLiteral("WYST_POZYCJE WHERE NR_LUMENO = ?"), {number}); }
};

struct RefusalCase {
  const char* name;
  int subTab;
  std::function<void()> arrange;
  int message;
};

// Each dependent document refuses with its message; where several hold, the first of the
// sub-tab's order wins.
TEST_F(ArchiveDeletionTest, DependentDocumentsRefuseInTheSubTabsOrder) {
  const QString f = QStringLiteral("1/03/2017");
  auto correction = [this, f] {
    exec(QStringLiteral("INSERT INTO LUMENO_KORYG (NR_F_KORYG, NR_LUMENO) VALUES ('K/1', ?)"), {f});
  };
  auto receipt = [this, f] {
    exec(QStringLiteral("INSERT INTO KP (ID, FAKTURA, KWOTA, DATA) VALUES ('KP/1', ?, 10, '2017-03-10')"), {f});
  };
  auto note = [this, f] {
    exec(QStringLiteral("INSERT INTO LUMENO_NOTY (NR_NOTY, NR_LUMENO) VALUES ('N/1', ?)"), {f});
  };
  auto continued = [this, f] {
    advance(f, QString());
    advance(QStringLiteral("2/03/2017"), f);
  };
  auto rrCorrection = [this, f] {
    exec(QStringLiteral("INSERT INTO ZAKUPOWE (NR_LUMENO, ID_SPRZEDAWCY, ID_KONTRAHENTA) VALUES (?, 'SERWIS', 'ZGODA')"), {f});
    exec(QStringLiteral("INSERT INTO LUMENO_KORYG_RR (NR_F_KORYG, NR_LUMENO) VALUES ('KR/1', ?)"), {f});
  };
  const std::vector<RefusalCase> cases{
      {"correction", archivetab::Basic, correction, 167},
      {"cash receipt", archivetab::Basic, receipt, 169},
      {"correcting note", archivetab::Basic, note, 170},
      {"receipt and note: the receipt first", archivetab::Basic, [&] { note(); receipt(); }, 169},
      {"all three: the correction first", archivetab::Basic, [&] { note(); receipt(); correction(); }, 167},
      {"continued advance", archivetab::Advance, continued, 168},
      {"continued advance with a correction: 168 first", archivetab::Advance,
       [&] { continued(); correction(); }, 168},
      {"advance with a correction", archivetab::Advance, [&] { advance(f, f); correction(); }, 167},
      {"purchase with an RR correction", archivetab::Purchase, rrCorrection, 167},
      {"nothing depends", archivetab::Basic, [] {}, 0},
      {"goods-release notes never refuse", archivetab::Release, receipt, 0},
  };
  for (const RefusalCase& c : cases) {
    for (const char* table : {"LUMENO_KORYG", "KP", "LUMENO_NOTY", "LUMENO_ZAL", "LUMENO_KORYG_RR", "ZAKUPOWE"})
      exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
    c.arrange();
    EXPECT_EQ(deletionRefusal(c.subTab, f), c.message) << c.name;
  }
}

// A refused invoice stays whole with its counter; the others selected with it are deleted,
// and only their kinds' counters step back.
TEST_F(ArchiveDeletionTest, ARefusedDocumentIsSkippedAndTheOthersAreDeleted) {
  invoice(QStringLiteral("1/03/2017"), 1);
  invoice(QStringLiteral("2/03/2017"), 2);
  invoice(QStringLiteral("3/03/2017"), 3);
  exec(QStringLiteral("INSERT INTO LUMENO_KORYG (NR_F_KORYG, NR_LUMENO) VALUES ('K/1', '2/03/2017')"));
  counterAt(4);
  const DeletionOutcome outcome =
      deleteArchivedDocuments(archivetab::Basic, {QStringLiteral("2/03/2017"), QStringLiteral("3/03/2017")});
  EXPECT_EQ(outcome.refused, QStringList{QStringLiteral("2/03/2017")});
  EXPECT_EQ(outcome.deleted, QStringList{QStringLiteral("3/03/2017")});
  EXPECT_FALSE(outcome.failed);
  EXPECT_EQ(shownTexts(), QStringList{message(167, QStringLiteral("2/03/2017"))});
  EXPECT_EQ(stored(QStringLiteral("2/03/2017")), 1);
  EXPECT_EQ(items(QStringLiteral("2/03/2017")), 2);
  EXPECT_EQ(stored(QStringLiteral("3/03/2017")), 0);
  EXPECT_EQ(items(QStringLiteral("3/03/2017")), 0);
  // 3 is free again; 2 is still taken.
  EXPECT_EQ(counter(), 3);
}

// The highest number deleted is proposed again; a number in the middle changes nothing.
TEST_F(ArchiveDeletionTest, OnlyAFreedLastNumberStepsTheCounterBack) {
  for (int day = 1; day <= 3; ++day) invoice(QStringLiteral("%1/03/2017").arg(day), day);
  counterAt(4);
  deleteArchivedDocuments(archivetab::Basic, {QStringLiteral("3/03/2017")});
  EXPECT_EQ(counter(), 3);
  Vendor* v = seller();
  Numeration numeration;
  ASSERT_TRUE(numeration.load(v->getNumerationId()));
  v->release();
  EXPECT_EQ(numeration.generateNumber(DocumentTypes{}, QDate(2017, 3, 20), QStringLiteral("ZGODA"),
                                      QStringLiteral("SERWIS"), false),
            QStringLiteral("3/03/2017"));
  deleteArchivedDocuments(archivetab::Basic, {QStringLiteral("1/03/2017")});
  EXPECT_EQ(counter(), 3);
}

// A failure at the header row undoes the item rows of that document and, in warehouse mode,
// the stock its items would have had back: 127, nothing deleted, nothing moved.
TEST_F(ArchiveDeletionTest, AFailureAtTheHeaderKeepsTheWholeDocument) {
  ware("SR", "Śruba", 10, 0);
  exec(QStringLiteral("CREATE EXCEPTION E_KEEP 'kept'"));
  for (const bool warehouse : {false, true}) {
    SCOPED_TRACE(warehouse ? "warehouse mode" : "no warehouse");
    exec(QStringLiteral("DELETE FROM WYST_POZYCJE"));
    exec(QStringLiteral("DELETE FROM LUMENO"));
    Ware::setWarehouseMode(warehouse);
    // Each invoice sells 2 of the ware.
    invoice(QStringLiteral("1/03/2017"), 1);
    invoice(QStringLiteral("2/03/2017"), 2);
    counterAt(3);
    exec(QStringLiteral("CREATE TRIGGER T_KEEP FOR LUMENO BEFORE DELETE AS BEGIN "
                        "IF (OLD.NR_LUMENO = '2/03/2017') THEN EXCEPTION E_KEEP; END"));
    shown.clear();
    const DeletionOutcome outcome =
        deleteArchivedDocuments(archivetab::Basic, {QStringLiteral("2/03/2017"), QStringLiteral("1/03/2017")});
    EXPECT_TRUE(outcome.failed);
    EXPECT_TRUE(outcome.deleted.isEmpty());
    EXPECT_EQ(shownTexts(), QStringList{message(127)});
    EXPECT_EQ(stored(QStringLiteral("2/03/2017")), 1);
    EXPECT_EQ(items(QStringLiteral("2/03/2017")), 2);
    EXPECT_EQ(stock("SR"), 10);
    // The run ended at the failure: the next selected document is untouched too.
    EXPECT_EQ(stored(QStringLiteral("1/03/2017")), 1);
    EXPECT_EQ(counter(), 3);
    exec(QStringLiteral("DROP TRIGGER T_KEEP"));
  }
  exec(QStringLiteral("DROP EXCEPTION E_KEEP"));
}

// In warehouse mode a deleted sales invoice puts its quantities back; a purchase takes
// them out again; goods-release notes put theirs back and keep every counter.
TEST_F(ArchiveDeletionTest, TheStockMovesBackInWarehouseMode) {
  ware("SR", "Śruba", 10, 0);
  ware("NA", "Nakrętka", 10, 0);
  Ware::setWarehouseMode(true);
  invoice(QStringLiteral("1/03/2017"), 1);
  exec(QStringLiteral("INSERT INTO ZAKUPOWE (NR_LUMENO, ID_SPRZEDAWCY, ID_KONTRAHENTA) VALUES ('Z/1', 'SERWIS', 'ZGODA')"));
  exec(QStringLiteral("INSERT INTO POZYCJE_ZAK (NR_LUMENO, LP, NAZWA, ILOSC) VALUES ('Z/1', 1, 'Śruba', 4)"));
  exec(QStringLiteral("INSERT INTO ZBIORCZE (NR_LUMENO, ID_SPRZEDAWCY, ID_KONTRAHENTA) VALUES ('WZ/1', 'SERWIS', 'ZGODA')"));
  exec(QStringLiteral("INSERT INTO POZYCJE_ZBIORCZE (NR_LUMENO, LP, NAZWA, ILOSC) VALUES ('WZ/1', 1, 'Nakrętka', 5)"));
  counterAt(7);
  deleteArchivedDocuments(archivetab::Basic, {QStringLiteral("1/03/2017")});
  EXPECT_EQ(stock("SR"), 12);
  EXPECT_EQ(stock("NA"), 13);
  deleteArchivedDocuments(archivetab::Purchase, {QStringLiteral("Z/1")});
  EXPECT_EQ(stock("SR"), 8);
  exec(QStringLiteral("UPDATE NUMERACJE SET AKTUALNY_NUMER = 7"));
  deleteArchivedDocuments(archivetab::Release, {QStringLiteral("WZ/1")});
  EXPECT_EQ(stock("NA"), 18);
  EXPECT_EQ(count(QStringLiteral("POZYCJE_ZBIORCZE")), 0);
  EXPECT_EQ(counter(), 7);
  EXPECT_TRUE(shownTexts().isEmpty()) << shownTexts().join(u'|').toStdString();
}

// The other sub-tabs step back their own family's counter; correcting notes have no items.
TEST_F(ArchiveDeletionTest, EachSubTabStepsBackItsOwnCounter) {
  exec(QStringLiteral("UPDATE NUMERACJE SET NRLUMENOPR = 5, NRLUMENOKOR = 5, NRNOTYKOR = 5"));
  exec(QStringLiteral("INSERT INTO LUMENO_PROFORMA (NR_F_PROFORMA, ID_SPRZEDAWCY, DATA_WYST) "
                      "VALUES ('4/03/2017/pro', 'SERWIS', '2017-03-04')"));
  exec(QStringLiteral("INSERT INTO WYST_POZYCJE_PROFORMA (NR_F_PROFORMA, LP, NAZWA, ILOSC) VALUES ('4/03/2017/pro', 1, 'A', 1)"));
  exec(QStringLiteral("INSERT INTO LUMENO_NOTY (NR_NOTY, NR_LUMENO, DATA_WYST) VALUES ('4/03/2017/NK', 'X', '2017-03-04')"));
  deleteArchivedDocuments(archivetab::ProForma, {QStringLiteral("4/03/2017/pro")});
  deleteArchivedDocuments(archivetab::CorrectingNotes, {QStringLiteral("4/03/2017/NK")});
  EXPECT_EQ(count(QStringLiteral("LUMENO_PROFORMA")), 0);
  EXPECT_EQ(count(QStringLiteral("WYST_POZYCJE_PROFORMA")), 0);
  EXPECT_EQ(count(QStringLiteral("LUMENO_NOTY")), 0);
  EXPECT_EQ(value(QStringLiteral("SELECT NRLUMENOPR FROM NUMERACJE")).toInt(), 1);
  EXPECT_EQ(value(QStringLiteral("SELECT NRNOTYKOR FROM NUMERACJE")).toInt(), 1);
  // Nothing of the corrections was deleted.
  EXPECT_EQ(value(QStringLiteral("SELECT NRLUMENOKOR FROM NUMERACJE")).toInt(), 5);
}

TEST_F(ArchiveDeletionTest, TheIssueNumberIsRenewedOnlyWhileGenerated) {
  DeletionOutcome some;
  some.deleted << QStringLiteral("1/03/2017");
  const DeletionOutcome none;
  EXPECT_TRUE(renewsIssueNumber(archivetab::Basic, some, true));
  EXPECT_FALSE(renewsIssueNumber(archivetab::Basic, some, false));
  EXPECT_FALSE(renewsIssueNumber(archivetab::Basic, none, true));
  EXPECT_FALSE(renewsIssueNumber(archivetab::Advance, some, true));
}

}  // namespace
