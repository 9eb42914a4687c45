// The archive's paid marks: written only where they change, on the sub-tab's own table;
// after a settling cash receipt only the receipt's invoice is marked paid.

#include "DocumentsFixture.h"

#include "documents/archive/ArchivePaidFlags.h"
#include "documents/archive/ArchiveTabs.h"

namespace {

class ArchivePaidFlagsTest : public DocumentsFixture {
 protected:
  void SetUp() override {
    DocumentsFixture::SetUp();
    // A trigger counts the rows really written, so that a write of an unchanged mark shows.
    exec(QStringLiteral("CREATE TABLE PAID_WRITES (NR VARCHAR(25))"));
    exec(QStringLiteral("CREATE TRIGGER T_PAID_WRITES FOR LUMENO AFTER UPDATE AS BEGIN "
                        "INSERT INTO PAID_WRITES (NR) VALUES (NEW.NR_LUMENO); END"));
    for (const char* number : {"F/1", "F/2", "F/3"}) invoice(QString::fromLatin1(number), 1);
  }
  void invoice(const QString& number, int mark) {
    exec(QStringLiteral("INSERT INTO LUMENO (NR_LUMENO, ID_SPRZEDAWCY, ID_KONTRAHENTA, RODZAJ, ZAPLACONA) "
                        "VALUES (?, 'SERWIS', 'ZGODA', 0, ?)"),
         {number, mark});
  }
  int mark(const char* number) {
    return value(QStringLiteral("SELECT ZAPLACONA FROM LUMENO WHERE NR_LUMENO = ?"), {QString::fromLatin1(number)}).toInt();
  }
  int writes() { return count(QStringLiteral("PAID_WRITES")); }
};

TEST_F(ArchivePaidFlagsTest, OnlyAChangedMarkIsWritten) {
  const QStringList three{QStringLiteral("F/1"), QStringLiteral("F/2"), QStringLiteral("F/3")};
  exec(QStringLiteral("UPDATE LUMENO SET ZAPLACONA = 0 WHERE NR_LUMENO = 'F/2'"));
  exec(QStringLiteral("DELETE FROM PAID_WRITES"));
  // Ticked (paid) with one of the three paid already.
  EXPECT_EQ(writePaidMarks(archivetab::Basic, three, true), 2);
  EXPECT_EQ(writes(), 2);
  EXPECT_EQ(mark("F/1"), 0);
  EXPECT_EQ(mark("F/3"), 0);
  // The same state again (a click that left the box as it was) writes nothing.
  EXPECT_EQ(writePaidMarks(archivetab::Basic, three, true), 0);
  EXPECT_EQ(writes(), 2);
  // Cleared: unpaid.
  EXPECT_TRUE(writePaidMark(archivetab::Basic, QStringLiteral("F/2"), false));
  EXPECT_EQ(mark("F/2"), 1);
  EXPECT_EQ(writes(), 3);
  // A number no longer stored and a sub-tab without a mark.
  EXPECT_EQ(writePaidMarks(archivetab::Basic, {QStringLiteral("F/9")}, true), 0);
  EXPECT_EQ(writePaidMarks(archivetab::Corrections, three, true), -1);
  EXPECT_FALSE(hasPaidMark(archivetab::CorrectingNotes));
}

TEST_F(ArchivePaidFlagsTest, EachSubTabWritesItsOwnTable) {
  exec(QStringLiteral("INSERT INTO LUMENO_ZAL (NR_F_ZAL, ZAPLACONA) VALUES ('F/1', 1)"));
  EXPECT_EQ(writePaidMarks(archivetab::Advance, {QStringLiteral("F/1")}, true), 1);
  EXPECT_EQ(value(QStringLiteral("SELECT ZAPLACONA FROM LUMENO_ZAL")).toInt(), 0);
  EXPECT_EQ(mark("F/1"), 1);
}

// Three invoices selected, a receipt that settles the current one: that one alone is paid.
TEST_F(ArchivePaidFlagsTest, ASettlingReceiptMarksOnlyItsInvoice) {
  EXPECT_TRUE(markPaidByReceipt(QStringLiteral("F/2")));
  EXPECT_EQ(mark("F/1"), 1);
  EXPECT_EQ(mark("F/2"), 0);
  EXPECT_EQ(mark("F/3"), 1);
}

}  // namespace
