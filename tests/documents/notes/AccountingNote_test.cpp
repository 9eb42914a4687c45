// Accounting notes: saved with the issuer's counter, overwritten only with consent,
// reloaded, and printed as a note a Polish business sends.

#include "DocumentsFixture.h"

#include "documents/notes/AccountingNote.h"
#include "documents/reportform/TFormReports.h"

#include <QFile>

namespace {

class AccountingNoteTest : public DocumentsFixture {
 protected:
  // Builds a note dated 15 March 2017 between the fixture's two parties and returns what its
  // save() returns. v and b own the parties, so they must live until the note has been saved.
  bool save(const QString& number, double credit, double debit, const QString& content) {
    auto v = held(seller());
    auto b = held(buyer());
    AccountingNote note(&options, number, v.get(), b.get(), credit, debit, content, QDate(2017, 3, 15));
    return note.save();
  }
  // The counter in the 'MIES' row stands at 2 after the first saved note; overwriting that note
  // must leave it there.
  int noteCounter() { return value(QStringLiteral("SELECT NR_NK FROM NUMERACJE WHERE ID_NUMERACJI = 'MIES'")).toInt(); }
};

// One number is saved three times: new, refused with No, and replaced with Yes. The reload must
// show 120.5 and the longer text, with nothing of the refused credit of 5.
TEST_F(AccountingNoteTest, ANoteIsSavedReloadedAndOverwrittenOnlyWithConsent) {
  ASSERT_TRUE(save(QStringLiteral("NK/1/03/2017"), 0, 100, QStringLiteral("Koszty transportu")));
  EXPECT_EQ(noteCounter(), 2);
  answer = MessageBoxRequest::Answer::No;
  EXPECT_FALSE(save(QStringLiteral("NK/1/03/2017"), 5, 0, QStringLiteral("Inna")));
  answer = MessageBoxRequest::Answer::Yes;
  ASSERT_TRUE(save(QStringLiteral("NK/1/03/2017"), 0, 120.5, QStringLiteral("Koszty transportu i ubezpieczenia")));
  EXPECT_EQ(noteCounter(), 2);
  AccountingNote loaded(&options);
  ASSERT_TRUE(loaded.load(QStringLiteral("NK/1/03/2017")));
  EXPECT_EQ(loaded.getDebitAmount(), 120.5);
  EXPECT_EQ(loaded.getCreditAmount(), 0);
  EXPECT_EQ(loaded.getContent(), QStringLiteral("Koszty transportu i ubezpieczenia"));
  EXPECT_EQ(loaded.getIssueDate(), QDate(2017, 3, 15));
  EXPECT_EQ(loaded.getVendor()->getIdent(), QStringLiteral("SERWIS"));
  EXPECT_EQ(loaded.getRecipient()->getIdent(), QStringLiteral("ZGODA"));
  // An unknown number makes load() return false and show message 105.
  EXPECT_FALSE(loaded.load(QStringLiteral("NK/9")));
  EXPECT_EQ(shownTexts().last(), message(105));
}

// Column names, the functions CHAR_LENGTH and LOWER, and DESC are accepted. A second statement or
// a subquery makes openQuery() return false, unlike the correcting notes, which fall back to a
// default order.
TEST_F(AccountingNoteTest, TheNoteListTakesOnlyOrdersByItsOwnColumns) {
  EXPECT_TRUE(AccountingNote::openQuery(QStringLiteral("CHAR_LENGTH(NR_NK), LOWER(NR_NK) DESC")));
  EXPECT_TRUE(AccountingNote::openQuery(QStringLiteral("DATA_WY")));
  EXPECT_FALSE(AccountingNote::openQuery(QStringLiteral("NR_NK; DELETE FROM NOTYKSG")));
  EXPECT_FALSE(AccountingNote::openQuery(QStringLiteral("(SELECT 1 FROM RDB$DATABASE)")));
}

// The note is saved, loaded afresh and printed, so the text checked in the PDF has passed through
// the database.
TEST_F(AccountingNoteTest, ThePrintedNoteReadsAsANote) {
  ASSERT_TRUE(save(QStringLiteral("NK/3/03/2017"), 0, 100, QStringLiteral("Obciążenie kosztami transportu sprzętu.")));
  AccountingNote note(&options);
  ASSERT_TRUE(note.load(QStringLiteral("NK/3/03/2017")));
  TFormReports form;
  form.init(&options, configuration.get());
  const auto [ok, path] = note.prepare(OutputMode::PdfForMail);
  ASSERT_TRUE(ok);
  // In the file name slashes and spaces become underscores: NK/3/03/2017 turns into NK_3_03_2017,
  // and the buyer's name follows it.
  EXPECT_TRUE(path.endsWith(QStringLiteral("Nota_księgowa_NK_3_03_2017_Łódzka_Spółdzielnia_Zgoda.pdf"))) << path.toStdString();
  const QString text = pdfText(path);
  // A debit of 100 and a credit of 0 have to appear in Polish format, with a decimal comma and the
  // currency after the amount.
  for (const char* expected : {"Nota księgowa nr NK/3/03/2017", "15.03.2017", "Sprzedawca", "Nabywca", "Obciążyliśmy",
                               "Uznaliśmy", "100,00 zł", "0,00 zł", "TREŚĆ", "Obciążenie kosztami transportu sprzętu.",
                               "(główny księgowy)", "(dyrektor)", "Serwis Żółw"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
  QFile::copy(path, QStringLiteral("/tmp/i17_note.pdf"));
}

}  // namespace
