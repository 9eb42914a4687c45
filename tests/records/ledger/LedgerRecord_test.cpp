/*
 * Saves entries of the ledger table KSIEGA and checks them against the counter NR_PKPIR of their
 * numbering scheme. That counter lives twice, in the scheme's row and in the loaded Numeration
 * object passed to save(), and both must move together or not at all. A stored number leads to a
 * question, unless the number came from a proposal, which may give way to the next free one. The
 * list test mixes entries with the seller's documents from other tables.
 */
#include "RecordsFixture.h"

#include "records/ledger/LedgerRecord.h"
#include "records/numbering/NumberClaim.h"
#include "records/numbering/Numeration.h"

namespace {

class LedgerRecordTest : public RecordsFixture {
 protected:
  // The scheme starts at counter 7 with '#N/#YYYY', so the next number in 2017 is 7/2017. It is
  // loaded after its insert, and a failed load here stops the test before its body runs.
  void SetUp() override {
    RecordsFixture::SetUp();
    exec(QStringLiteral("INSERT INTO NUMERACJE (ID_NUMERACJI, FORMAT, NR_PKPIR, NOWY_MIESIAC) VALUES ('L', '#N/#YYYY', 7, 1)"));
    exec(QStringLiteral("INSERT INTO SPRZEDAWCY (IDENT, ID_NUMERACJI, WIDOCZNY) VALUES ('S', 'L', 1)"));
    exec(QStringLiteral("INSERT INTO KONTRAHENCI (IDENT) VALUES ('K')"));
    ASSERT_TRUE(ledger.load(QStringLiteral("L")));
  }
  // Entries differ only in number, date and seller; tests recognise one by its document number
  // FZ/1.
  LedgerRecord entry(const QString& number, const QDate& date, const QString& vendor = QStringLiteral("S")) {
    return LedgerRecord(vendor, QStringLiteral("K"), number, QStringLiteral("FZ/1"), QStringLiteral("zakup towaru"),
                        QStringLiteral("10"), 123.45, date);
  }
  // Reads the stored counter; ledger.getPkpirCounter() gives the copy held in memory.
  int counter() { return value(QStringLiteral("SELECT NR_PKPIR FROM NUMERACJE WHERE ID_NUMERACJI = 'L'")).toInt(); }

  Numeration ledger;
};

// A new entry advances the ledger counter whatever its date; a replaced one does not, and
// a refused replacement writes nothing.
TEST_F(LedgerRecordTest, NewEntriesAdvanceTheCounterAndReplacementsAsk) {
  ASSERT_TRUE(entry(QStringLiteral("7/2016"), QDate(2016, 6, 1)).save(ledger));
  EXPECT_EQ(counter(), 8);
  EXPECT_EQ(ledger.getPkpirCounter(), 8);

  // Same number as the stored entry but other contents, so what is read back tells which of the
  // two was kept.
  LedgerRecord changed(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("7/2016"), QStringLiteral("FZ/2"),
                       QStringLiteral("inne"), QStringLiteral("13"), 9.5, QDate(2016, 6, 2));
  answer = MessageBoxRequest::Answer::No;
  // A refused replacement returns false here, whereas Repair::save() returns true in the same
  // case.
  EXPECT_FALSE(changed.save(ledger));
  EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("Rekord o podanym identyfikatorze już istnieje, czy chcesz go zastąpić?")});
  EXPECT_EQ(value(QStringLiteral("SELECT NR_DOKUMENTU FROM KSIEGA")).toString(), QStringLiteral("FZ/1"));
  answer = MessageBoxRequest::Answer::Yes;
  EXPECT_TRUE(changed.save(ledger));
  EXPECT_EQ(counter(), 8);

  LedgerRecord loaded;
  ASSERT_TRUE(loaded.load(QStringLiteral("7/2016")));
  EXPECT_EQ(loaded.getDocumentNumber(), QStringLiteral("FZ/2"));
  EXPECT_EQ(loaded.getColumn(), QStringLiteral("13"));
  EXPECT_DOUBLE_EQ(loaded.getAmount(), 9.5);
  EXPECT_EQ(loaded.getIssueDate(), QDate(2016, 6, 2));
  // A load that finds nothing returns false and leaves the object with its earlier values.
  EXPECT_FALSE(loaded.load(QStringLiteral("nie ma")));
  EXPECT_EQ(loaded.getNumber(), QStringLiteral("7/2016"));
}

// An entry whose counter cannot be moved is not stored (the save raises): the next entry
// would otherwise take the same number.
TEST_F(LedgerRecordTest, ACounterThatCannotBeMovedStopsTheEntry) {
  exec(QStringLiteral("CREATE EXCEPTION E_LEDGER_BLOCKED 'blocked'"));
  // The trigger makes any update of a scheme row fail, so the save breaks exactly at the counter.
  exec(QStringLiteral("CREATE TRIGGER T_LEDGER_BLOCKED FOR NUMERACJE BEFORE UPDATE AS BEGIN EXCEPTION E_LEDGER_BLOCKED; END"));
  EXPECT_ANY_THROW(entry(QStringLiteral("7/2017"), QDate(2017, 3, 1)).save(ledger));
  EXPECT_EQ(count(QStringLiteral("KSIEGA")), 0);
  EXPECT_EQ(counter(), 7);
  // The copy in memory must not run ahead of the row, or the two would disagree about the next
  // number.
  EXPECT_EQ(ledger.getPkpirCounter(), 7);
}

TEST_F(LedgerRecordTest, AMissingSellerOrContractorStopsTheSave) {
  // Idents are matched by exact case: seller 's' is not 'S', and contractor 'k' below is not 'K'.
  EXPECT_FALSE(entry(QStringLiteral("1/2017"), QDate(2017, 3, 1), QStringLiteral("s")).save(ledger));
  LedgerRecord noContractor(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("1/2017"), {}, {}, {}, 1, {});
  EXPECT_FALSE(noContractor.save(ledger));
  EXPECT_EQ(shownTexts(), QStringList({message(117), message(117)}));
  EXPECT_EQ(count(QStringLiteral("KSIEGA")), 0);
  EXPECT_EQ(counter(), 7);
}

// The list joins the seller's documents to the hand-made entries: document rows (empty
// entry number) first within a day, a non-final advance invoice left out, its correction in.
TEST_F(LedgerRecordTest, TheListShowsEntriesAndDocumentsOfTheSeller) {
  ASSERT_TRUE(entry(QStringLiteral("1/2017"), QDate(2017, 3, 3)).save(ledger));
  ASSERT_TRUE(entry(QStringLiteral("2/2017"), QDate(2017, 3, 3), QStringLiteral("S")).save(ledger));
  exec(QStringLiteral("INSERT INTO LUMENO (NR_LUMENO, ID_SPRZEDAWCY, ID_KONTRAHENTA, NETTO, DATA_WYST, KOL) "
                      "VALUES ('F/1', 'S', 'K', 100, '2017-03-03', '07')"));
  // Seller X has a document on the same day; it must stay out of the list of S.
  exec(QStringLiteral("INSERT INTO LUMENO (NR_LUMENO, ID_SPRZEDAWCY, NETTO, DATA_WYST) VALUES ('F/OTHER', 'X', 1, '2017-03-03')"));
  // The correction names no seller here; it reaches the list through the invoice it corrects, F/1.
  exec(QStringLiteral("INSERT INTO LUMENO_KORYG (NR_F_KORYG, NR_LUMENO, NETTO, DATA_WYST) VALUES ('K/1', 'F/1', -10, '2017-03-03')"));
  exec(QStringLiteral("INSERT INTO LUMENO_ZAL (NR_F_ZAL, ID_SPRZEDAWCY, NETTO, DATA_WYST, KONCOWA) VALUES ('Z/1', 'S', 50, '2017-03-04', 0)"));
  exec(QStringLiteral("INSERT INTO LUMENO_ZAL (NR_F_ZAL, ID_SPRZEDAWCY, NETTO, DATA_WYST, KONCOWA) VALUES ('Z/2K', 'S', 60, '2017-03-04', 1)"));
  exec(QStringLiteral("INSERT INTO LUMENO_KORYG (NR_F_KORYG, NR_LUMENO, NETTO, DATA_WYST) VALUES ('K/2', 'Z/1', -5, '2017-03-05')"));
  // Dated 1 April, one day past the filter's end, so it must not appear.
  exec(QStringLiteral("INSERT INTO ZAKUPOWE (NR_LUMENO, ID_SPRZEDAWCY, NETTO, DATA_WYST) VALUES ('FZ/9', 'S', 70, '2017-04-01')"));
  LedgerRecord::filter(QDate(2017, 3, 1), QDate(2017, 3, 31), QStringLiteral("S"));
  platform::Dataset* list = module->getQuery(DatasetKind::Ksiega);
  QStringList rows;
  for (list->first(); !list->eof(); list->next())
    rows << list->asString(QStringLiteral("NR_KSIEGA")) + QLatin1Char('|') + list->asString(QStringLiteral("NR_DOKUMENTU"));
  // On 3 March come F/1 and K/1, then the two entries; Z/2K follows on the 4th and K/2 on the 5th.
  // K/2 is listed although Z/1, which it corrects, is not.
  EXPECT_EQ(rows, QStringList({"|F/1", "|K/1", "1/2017|FZ/1", "2/2017|FZ/1", "|Z/2K", "|K/2"}));
  // locate() also moves the list's current row, which the loop above had left at the end.
  EXPECT_TRUE(LedgerRecord::locate(QStringLiteral("2/2017")));
  EXPECT_EQ(list->asString(QStringLiteral("NR_KSIEGA")), QStringLiteral("2/2017"));
}

// The page proposed the entry's number; before the save another program stores an entry
// under it and moves the counter on. The entry takes the next free number without question
// 7; the same number typed keeps the question, and the other program's entry stays.
TEST_F(LedgerRecordTest, AProposalAnotherProgramStoredMeanwhileTakesTheNextFreeNumber) {
  const QDate day(2017, 3, 15);
  DocumentTypes entryKind;
  entryKind.kind = 19;
  const NumberProposal proposed = proposalOf(ledger, entryKind, day, QStringLiteral("K"), QStringLiteral("S"));
  ASSERT_EQ(proposed.number, QStringLiteral("7/2017"));
  {
    auto other = openBusiness();
    other->execute(QStringLiteral("INSERT INTO KSIEGA (NR_KSIEGA, ID_SPRZEDAWCY, ID_KONTRAHENTA, NR_DOKUMENTU, "
                                  "DATA_WYST) VALUES ('7/2017', 'S', 'K', 'obcy', '2017-03-15')"));
    // Only the stored counter becomes 8; the ledger object still holds 7, as a program would that
    // loaded it earlier.
    other->execute(QStringLiteral("UPDATE NUMERACJE SET NR_PKPIR = 8 WHERE ID_NUMERACJI = 'L'"));
    other->defaultTransaction().commit();
    other->close();
  }
  // With No as the answer, a question would end the save, so the later success proves that none
  // was asked.
  answer = MessageBoxRequest::Answer::No;
  LedgerRecord typed = entry(proposed.number, day);
  // Without the proposal as second argument the number counts as typed, so the question comes.
  EXPECT_FALSE(typed.save(ledger));
  EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("Rekord o podanym identyfikatorze już istnieje, czy chcesz go zastąpić?")});
  // Cleared so that the empty check further down covers the next save alone.
  shown.clear();

  LedgerRecord made = entry(proposed.number, day);
  // The proposal marks 7/2017 as not chosen by the user. It is taken, so the save goes on from the
  // stored counter 8, writes 8/2017 into the entry itself and moves the counter to 9.
  ASSERT_TRUE(made.save(ledger, proposed));
  EXPECT_TRUE(shownTexts().isEmpty()) << shownTexts().join(u'|').toStdString();
  EXPECT_EQ(made.getNumber(), QStringLiteral("8/2017"));
  EXPECT_EQ(counter(), 9);
  EXPECT_EQ(value(QStringLiteral("SELECT NR_DOKUMENTU FROM KSIEGA WHERE NR_KSIEGA = '7/2017'")).toString(),
            QStringLiteral("obcy"));
  EXPECT_EQ(value(QStringLiteral("SELECT NR_DOKUMENTU FROM KSIEGA WHERE NR_KSIEGA = '8/2017'")).toString(),
            QStringLiteral("FZ/1"));
}

}  // namespace
