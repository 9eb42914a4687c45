// Deleting on the archive page over the shipped database: every document sub-page's delete
// handler removes its own selected documents with their items, refused documents stay while
// the others go, the question's answer and the selection are respected, the issue tab's
// number is proposed anew only while generated, and the cash receipts' handler lowers the
// invoice's cash paid and steps the receipts' counter back.
#include "ArchivePageFixture.h"

#include "documents/archive/ArchiveTabs.h"
#include "mainwindow/archive/ArchiveSubTabs.h"
#include "records/numbering/Numeration.h"
#include "records/sellers/Vendor.h"

namespace {

const QString kNotSelected = QStringLiteral("Dokument nie został wybrany.");
const QString kOneQuestion = QStringLiteral("Czy na pewno usunąć wybraną pozycję?");

class ArchivePageDeleteTest : public ArchivePageFixture {
 protected:
  // The numbers the sub-page's list shows.
  QStringList listed(int subTab) const {
    platform::Dataset& rows = rowsOf(archive->gridOf(subTab));
    const int column = rows.fieldIndex(QLatin1String(archive::subTab(subTab)->numberColumn));
    QStringList numbers;
    for (int row = 0; row < rows.recordCount(); ++row) numbers << rows.valueAt(row, column).toString().trimmed();
    numbers.sort();
    return numbers;
  }
  void item(const char* table, const char* column, const QString& number) {
    exec(QStringLiteral("INSERT INTO %1 (%2, LP, NAZWA, ILOSC) VALUES (?, 1, 'Śruba', 2)")
             .arg(QLatin1String(table), QLatin1String(column)),
         {number});
  }
  void invoice(const QString& number, int kind = 0) {
    document(number);
    exec(QStringLiteral("UPDATE LUMENO SET RODZAJ = ?, BRUTTO = 100, POZOSTALO = 100, WPLACONO_KP = 0 "
                        "WHERE NR_LUMENO = ?"),
         {kind, number});
    item("WYST_POZYCJE", "NR_LUMENO", number);
  }
  int stored(const char* table, const char* column, const QString& number) {
    return count(QStringLiteral("%1 WHERE %2 = ?").arg(QLatin1String(table), QLatin1String(column)), {number});
  }
  int renewals() const { return issueTab.calls.count(QStringLiteral("refreshWystawNumber(0)")); }
};

struct SubTabCase {
  int subTab;
  const char* handler;
  const char* table;
  const char* numberColumn;
  const char* itemTable;  // null: the sub-page's documents have no items
};

// Each button deletes from its own sub-page's tables, the selected document with its items only.
TEST_F(ArchivePageDeleteTest, EachSubPagesHandlerDeletesItsSelectedDocumentWithItsItems) {
  const SubTabCase cases[] = {
      {archivetab::Basic, "btnLumenoPDelete", "LUMENO", "NR_LUMENO", "WYST_POZYCJE"},
      {archivetab::Release, "btnZbiorczeDelete", "ZBIORCZE", "NR_LUMENO", "POZYCJE_ZBIORCZE"},
      {archivetab::ProForma, "btnProformaDelete", "LUMENO_PROFORMA", "NR_F_PROFORMA", "WYST_POZYCJE_PROFORMA"},
      {archivetab::Purchase, "btnZakupoweDelete", "ZAKUPOWE", "NR_LUMENO", "POZYCJE_ZAK"},
      {archivetab::Corrections, "btnKorygujaceDelete", "LUMENO_KORYG", "NR_F_KORYG", "WYST_POZYCJE_KORYG"},
      {archivetab::Advance, "btnZaliczkoweDelete", "LUMENO_ZAL", "NR_F_ZAL", "WYST_POZYCJE_ZAL"},
      {archivetab::Export, "btnEksportoweDelete", "LUMENO_EXPO", "NR_F_EXPO", "WYST_POZYCJE_EXPO"},
      {archivetab::CorrectingNotes, "btnNotyKorygDelete", "LUMENO_NOTY", "NR_NOTY", nullptr},
      {archivetab::Foreign, "btnZagraniczneDelete", "LUMENO_ZAGR", "NR_LUMENO", "WYST_POZYCJE_ZAGR"},
  };
  auto numberOf = [](const SubTabCase& c, int n) { return QStringLiteral("%1/%2").arg(c.subTab).arg(n); };
  for (const SubTabCase& c : cases)
    for (int n = 1; n <= 2; ++n) {
      if (c.subTab == archivetab::CorrectingNotes)
        exec(QStringLiteral("INSERT INTO LUMENO_NOTY (NR_NOTY, DATA_WYST, NOTATKA) VALUES (?, '2017-03-01', '')"),
             {numberOf(c, n)});
      else
        document(numberOf(c, n), QStringLiteral("NABYWCA"), QStringLiteral("SPRZEDAWCA"), c.table, c.numberColumn);
      if (c.itemTable) item(c.itemTable, c.numberColumn, numberOf(c, n));
    }
  openArchive();
  for (const SubTabCase& c : cases) {
    shown.clear();
    showSubTab(c.subTab);
    ASSERT_EQ(listed(c.subTab), QStringList({numberOf(c, 1), numberOf(c, 2)})) << c.handler;
    selectNumbers(archive->gridOf(c.subTab), {numberOf(c, 2)}, numberOf(c, 1), QLatin1String(c.numberColumn));
    control<QAbstractButton>(c.handler)->click();

    EXPECT_EQ(shown, QStringList{kOneQuestion}) << c.handler;
    EXPECT_EQ(stored(c.table, c.numberColumn, numberOf(c, 2)), 0) << c.handler;
    EXPECT_EQ(stored(c.table, c.numberColumn, numberOf(c, 1)), 1) << c.handler;
    if (c.itemTable) {
      EXPECT_EQ(stored(c.itemTable, c.numberColumn, numberOf(c, 2)), 0) << c.handler;
      EXPECT_EQ(stored(c.itemTable, c.numberColumn, numberOf(c, 1)), 1) << c.handler;
    }
    EXPECT_EQ(listed(c.subTab), QStringList{numberOf(c, 1)}) << c.handler;
    EXPECT_EQ(gridOf(archive->gridOf(c.subTab))->selectedCount(), 1) << c.handler;
  }
}

// A refused invoice says why with its number and stays; the others of the selection go, and
// the issue tab proposes its number anew while the number there is still the generated one.
TEST_F(ArchivePageDeleteTest, ARefusedInvoiceStaysTheOthersGoAndTheIssueNumberIsRenewedOnlyWhileGenerated) {
  exec(QStringLiteral("UPDATE OR INSERT INTO NUMERACJE (ID_NUMERACJI, FORMAT, NOWY_MIESIAC) "
                      "VALUES ('standard', '#N/#MM/#YYYY', 1) MATCHING (ID_NUMERACJI)"));
  for (const char* number : {"FV/1", "FV/2", "FV/3", "FV/4", "FV/5"}) invoice(QLatin1String(number));
  exec(QStringLiteral("INSERT INTO KP (ID, FAKTURA, KWOTA, DATA) VALUES ('KP 1', 'FV/2', 10, '2017-03-01')"));
  ASSERT_EQ(model.currentVendor->load(QStringLiteral("SPRZEDAWCA"), false), 1);
  openArchive();
  showSubTab(archivetab::Basic);
  QTableView* grid = archive->gridOf(archivetab::Basic);

  selectNumbers(grid, {QStringLiteral("FV/1"), QStringLiteral("FV/2"), QStringLiteral("FV/3")}, QStringLiteral("FV/3"));
  commands.run(ListCommand::Delete, archivetab::Basic);
  EXPECT_EQ(shown, QStringList({QStringLiteral("Czy na pewno usunąć 3 wybrane pozycje?"),
                                QStringLiteral("Brak możliwości usunięcia faktury FV/2, ponieważ wystawiona została do "
                                               "niej wpłata KP.")}));
  EXPECT_EQ(listed(archivetab::Basic), QStringList({QStringLiteral("FV/2"), QStringLiteral("FV/4"),
                                                    QStringLiteral("FV/5")}));
  EXPECT_EQ(stored("WYST_POZYCJE", "NR_LUMENO", QStringLiteral("FV/2")), 1);
  EXPECT_EQ(renewals(), 1);

  // A number the user typed on the issue tab stays.
  model.numberIsGenerated = false;
  selectNumbers(grid, {QStringLiteral("FV/4")}, QStringLiteral("FV/4"));
  commands.run(ListCommand::Delete, archivetab::Basic);
  EXPECT_EQ(stored("LUMENO", "NR_LUMENO", QStringLiteral("FV/4")), 0);
  EXPECT_EQ(renewals(), 1);

  // Only refused: nothing deleted, nothing renewed.
  model.numberIsGenerated = true;
  selectNumbers(grid, {QStringLiteral("FV/2")}, QStringLiteral("FV/2"));
  commands.run(ListCommand::Delete, archivetab::Basic);
  EXPECT_EQ(stored("LUMENO", "NR_LUMENO", QStringLiteral("FV/2")), 1);
  EXPECT_EQ(renewals(), 1);
}

// No to the question and an empty selection leave every document; the other sub-page's
// selection is not the one a handler deletes.
TEST_F(ArchivePageDeleteTest, NoOrNothingSelectedDeletesNothing) {
  invoice(QStringLiteral("FV/1"));
  document(QStringLiteral("ZAL/1"), QStringLiteral("NABYWCA"), QStringLiteral("SPRZEDAWCA"), "LUMENO_ZAL", "NR_F_ZAL");
  openArchive();
  showSubTab(archivetab::Basic);
  QTableView* grid = archive->gridOf(archivetab::Basic);
  selectNumbers(grid, {QStringLiteral("FV/1")}, QStringLiteral("FV/1"));
  answers = {false};
  commands.run(ListCommand::Delete, archivetab::Basic);
  EXPECT_EQ(shown, QStringList{kOneQuestion});
  EXPECT_EQ(stored("LUMENO", "NR_LUMENO", QStringLiteral("FV/1")), 1);

  shown.clear();
  gridOf(grid)->clearSelection();
  commands.run(ListCommand::Delete, archivetab::Basic);
  EXPECT_EQ(shown, QStringList{kNotSelected});
  EXPECT_EQ(stored("LUMENO", "NR_LUMENO", QStringLiteral("FV/1")), 1);

  // The advance sub-page was never shown: its list has nothing selected.
  shown.clear();
  selectNumbers(grid, {QStringLiteral("FV/1")}, QStringLiteral("FV/1"));
  commands.run(ListCommand::Delete, archivetab::Advance);
  EXPECT_EQ(stored("LUMENO", "NR_LUMENO", QStringLiteral("FV/1")), 1);
  EXPECT_EQ(stored("LUMENO_ZAL", "NR_F_ZAL", QStringLiteral("ZAL/1")), 1);
}

// Two of three receipts of one invoice go: the invoice counts only the one left as paid by cash.
TEST_F(ArchivePageDeleteTest, DeletedReceiptsLowerTheInvoicesCashPaid) {
  invoice(QStringLiteral("FV/1"));
  const std::pair<const char*, const char*> receipts[] = {{"KP 1", "12.50"}, {"KP 2", "20"}, {"KP 3", "30"}};
  for (const auto& [id, amount] : receipts)
    exec(QStringLiteral("INSERT INTO KP (ID, FAKTURA, KWOTA, DATA) VALUES (?, 'FV/1', ?, '2017-03-01')"),
         {QLatin1String(id), QLatin1String(amount)});
  exec(QStringLiteral("UPDATE LUMENO SET WPLACONO_KP = 62.5 WHERE NR_LUMENO = 'FV/1'"));
  openArchive();
  showSubTab(archivetab::CashReceipts);
  selectNumbers(archive->gridOf(archivetab::CashReceipts), {QStringLiteral("KP 1"), QStringLiteral("KP 3")},
                QStringLiteral("KP 2"), QStringLiteral("ID"));
  commands.run(ListCommand::Delete, archivetab::CashReceipts);

  EXPECT_EQ(shown, QStringList{QStringLiteral("Czy na pewno usunąć 2 wybrane pozycje?")});
  EXPECT_EQ(listed(archivetab::CashReceipts), QStringList{QStringLiteral("KP 2")});
  EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT WPLACONO_KP FROM LUMENO WHERE NR_LUMENO = 'FV/1'")).toDouble(), 20.0);

  shown.clear();
  gridOf(archive->gridOf(archivetab::CashReceipts))->clearSelection();
  commands.run(ListCommand::Delete, archivetab::CashReceipts);
  EXPECT_EQ(shown, QStringList{kNotSelected});
  EXPECT_EQ(count(QStringLiteral("KP")), 1);
}

// One receipt deleted alone frees its number when it was the month's last: the cash
// receipts' counter proposes it again.
TEST_F(ArchivePageDeleteTest, TheLastReceiptDeletedAloneFreesItsNumber) {
  exec(QStringLiteral("UPDATE OR INSERT INTO NUMERACJE (ID_NUMERACJI, FORMAT, NOWY_MIESIAC, NR_KP) "
                      "VALUES ('standard', '#N/#MM/#YYYY', 1, 4) MATCHING (ID_NUMERACJI)"));
  invoice(QStringLiteral("FV/1"));
  for (int n = 1; n <= 3; ++n)
    exec(QStringLiteral("INSERT INTO KP (ID, FAKTURA, KWOTA, DATA) VALUES (?, 'FV/1', 10, ?)"),
         {QStringLiteral("%1/03/2017/KP").arg(n), QDate(2017, 3, n)});
  openArchive();
  showSubTab(archivetab::CashReceipts);
  selectNumbers(archive->gridOf(archivetab::CashReceipts), {QStringLiteral("3/03/2017/KP")},
                QStringLiteral("3/03/2017/KP"), QStringLiteral("ID"));
  commands.run(ListCommand::Delete, archivetab::CashReceipts);

  EXPECT_EQ(shown, QStringList{kOneQuestion});
  EXPECT_EQ(listed(archivetab::CashReceipts), QStringList({QStringLiteral("1/03/2017/KP"), QStringLiteral("2/03/2017/KP")}));
  EXPECT_EQ(value(QStringLiteral("SELECT NR_KP FROM NUMERACJE WHERE ID_NUMERACJI = 'standard'")).toInt(), 3);
}

}  // namespace
