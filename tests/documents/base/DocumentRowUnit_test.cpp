// The documents saved as one row from their own windows (accounting note, correcting note,
// cash receipt) when another program on the same database stores the number proposed
// before the save.

#include "DocumentsFixture.h"

#include "documents/cash/CashRegisterReceipt.h"
#include "documents/notes/AccountingNote.h"
#include "documents/notes/CorrectingNote.h"
#include "records/numbering/NumberClaim.h"
#include "records/numbering/Numeration.h"

#include <functional>
#include <vector>

namespace {

// One kind of row document: its family, table, key and counter column, the other program's
// row under a number (marked "obcy"), and the window's save under a number.
struct RowKind {
  const char* name;
  int family;
  const char* table;
  const char* key;
  const char* marked;  // the column the other program's row carries "obcy" in
  const char* counter;
  const char* otherRow;  // INSERT of the other program's row, the number bound
  const char* suffix;    // what the scheme appends to the kind's numbers
  // Saves under the number and the proposal; stored is the number the document then has.
  std::function<bool(const QString& number, const NumberProposal& proposal, QString& stored)> save;
};

// What the other program did and what the save must come to.
struct MeanwhileCase {
  const char* what;
  bool proposal;
  bool otherMovedTheCounter;
  const char* storedAs;  // null: question 8, answered No
  int counterAfter;
};

class DocumentRowUnitTest : public DocumentsFixture {
 protected:
  void SetUp() override {
    DocumentsFixture::SetUp();
    exec(QStringLiteral("INSERT INTO LUMENO (NR_LUMENO, ID_SPRZEDAWCY, ID_KONTRAHENTA, RODZAJ, DATA_WYST, POZOSTALO, "
                        "BRUTTO, WPLACONO_KP, ZAPLACONA, WALUTA) "
                        "VALUES ('F/1', 'SERWIS', 'ZGODA', 0, '2017-03-10', 200, 200, 0, 1, 'zł')"));
  }
  NumberProposal proposal(int family) {
    Numeration scheme;
    EXPECT_TRUE(scheme.load(QStringLiteral("MIES")));
    DocumentTypes types;
    types.kind = family;
    return proposalOf(scheme, types, kIssued, QStringLiteral("ZGODA"), QStringLiteral("SERWIS"));
  }
  std::vector<RowKind> kinds() {
    return {
        {"accounting note", 17, "NOTYKSG", "NR_NK", "TRESC", "NR_NK",
         "INSERT INTO NOTYKSG (NR_NK, DATA_WY, WYSTAWCA, ODBIORCA, TRESC) "
         "VALUES (?, '2017-03-15', 'SERWIS', 'ZGODA', 'obcy')", "",
         [this](const QString& number, const NumberProposal& proposed, QString& stored) {
           auto v = held(seller());
           auto b = held(buyer());
           AccountingNote note(&options, number, v.get(), b.get(), 0, 100, QStringLiteral("Transport"), kIssued);
           const bool saved = note.save(proposed);
           stored = note.getNumber();
           return saved;
         }},
        {"correcting note", 18, "LUMENO_NOTY", "NR_NOTY", "TRESCPO", "NRNOTYKOR",
         "INSERT INTO LUMENO_NOTY (NR_NOTY, NR_LUMENO, DATA_WYST, TRESCPRZED, TRESCPO, TYP) "
         "VALUES (?, 'F/1', '2017-03-15', 'było', 'obcy', 0)", "",
         [this](const QString& number, const NumberProposal& proposed, QString& stored) {
           auto v = held(seller());
           auto b = held(buyer());
           CorrectingNote note(&options, v.get(), b.get(), number, QStringLiteral("F/1"), QStringLiteral("Piotrkowska 10"),
                               QStringLiteral("Piotrkowska 100"), kIssued, QDate(2017, 3, 10),
                               CorrectingNote::SalesInvoice);
           const bool saved = note.save(proposed);
           stored = note.getNumber();
           return saved;
         }},
        {"cash receipt", 20, "KP", "ID", "MIEJSCE", "NR_KP",
         "INSERT INTO KP (ID, FAKTURA, KWOTA, MIEJSCE, DATA) VALUES (?, 'F/1', 5, 'obcy', '2017-03-15')", "/KP",
         [this](const QString& number, const NumberProposal& proposed, QString& stored) {
           auto v = held(seller());
           auto b = held(buyer());
           CashRegisterReceipt kp(number, QStringLiteral("F/1"), v.get(), b.get(), kIssued, QDate(2017, 3, 10),
                                  QStringLiteral("Kraków"), QStringLiteral("zł"), 50, 0);
           const bool saved = kp.save(proposed);
           stored = kp.getNumber();
           return saved;
         }},
    };
  }

  const QDate kIssued{2017, 3, 15};
};

// The window proposed 1/03/2017; before the save another program stores a document of the
// same kind under it. A proposal the other program took from the counter (which it moved
// on) is not the user's to replace: the save takes the next free number without a
// question. A number the user typed, or a proposal the counter still stands on (one program
// whose counter lags behind a typed number), keeps question 8; answered No, nothing of
// this save is stored.
TEST_F(DocumentRowUnitTest, AProposalAnotherProgramStoredMeanwhileTakesTheNextFreeNumber) {
  const MeanwhileCase cases[] = {
      {"a proposal the other program took", true, true, "2/03/2017", 3},
      {"a number the user typed", false, true, nullptr, 2},
      {"a proposal the counter still stands on", true, false, nullptr, 1},
  };
  answer = MessageBoxRequest::Answer::No;
  for (const RowKind& kind : kinds()) {
    for (const MeanwhileCase& c : cases) {
      SCOPED_TRACE(std::string(kind.name) + ": " + c.what);
      const QString table = QString::fromLatin1(kind.table);
      const QString key = QString::fromLatin1(kind.key);
      const QString counter = QString::fromLatin1(kind.counter);
      exec(QStringLiteral("DELETE FROM ") + table);
      exec(QStringLiteral("UPDATE NUMERACJE SET %1 = 1").arg(counter));
      shown.clear();
      const NumberProposal proposed = proposal(kind.family);
      const QString suffix = QString::fromLatin1(kind.suffix);
      ASSERT_EQ(proposed.number, QStringLiteral("1/03/2017") + suffix);
      {
        auto other = openBusiness();
        other->execute(QString::fromLatin1(kind.otherRow), {proposed.number});
        if (c.otherMovedTheCounter) other->execute(QStringLiteral("UPDATE NUMERACJE SET %1 = 2").arg(counter));
        other->defaultTransaction().commit();
        other->close();
      }
      QString stored;
      EXPECT_EQ(kind.save(proposed.number, c.proposal ? proposed : NumberProposal{}, stored),
                c.storedAs != nullptr);
      EXPECT_EQ(value(QStringLiteral("SELECT %1 FROM NUMERACJE WHERE ID_NUMERACJI = 'MIES'").arg(counter)).toInt(),
                c.counterAfter);
      // The other program's document stays as it stored it.
      EXPECT_EQ(value(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(QString::fromLatin1(kind.marked), table, key),
                      {proposed.number})
                    .toString(),
                QStringLiteral("obcy"));
      if (c.storedAs) {
        EXPECT_TRUE(shownTexts().isEmpty()) << shownTexts().join(u'|').toStdString();
        EXPECT_EQ(stored, QString::fromUtf8(c.storedAs) + suffix);
        EXPECT_EQ(count(table), 2);
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(table, key),
                        {QString::fromUtf8(c.storedAs) + suffix})
                      .toInt(),
                  1);
      } else {
        EXPECT_EQ(shownTexts(),
                  QStringList{QStringLiteral("Dokument o podanym numerze już istnieje, czy chcesz go zastąpić?")});
        EXPECT_EQ(stored, proposed.number);
        EXPECT_EQ(count(table), 1);
      }
    }
  }
}

}  // namespace
