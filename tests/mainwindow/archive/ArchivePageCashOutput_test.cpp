// Output of the cash receipts of the archive, through the receipts' own printout and the mail
// service stand-in: a mailing of receipts whose invoices (FAKTURA) have several sellers is
// refused, one of a single seller goes to each payer, a preview shows the current receipt even
// with nothing selected, several are confirmed once, and the issue tab's number is put back.
#include "ArchiveOutputFixture.h"

#include "documents/archive/ArchiveTabs.h"

namespace {

const QString kNotSelected = QStringLiteral("Dokument nie został wybrany.");
const QString kSeveralSellers = QStringLiteral(
    "Wybrano dokumenty wystawione przez różnych sprzedawców, proszę zaznaczyć dokumenty wystawione przez jednego "
    "sprzedawcę.");

class ArchivePageCashOutputTest : public ArchiveOutputFixture {
 protected:
  void SetUp() override {
    ArchiveOutputFixture::SetUp();
    document(QStringLiteral("FV/1"));
    document(QStringLiteral("FV/2"), QStringLiteral("INNY"));
    document(QStringLiteral("FV/3"), QStringLiteral("INNY"), QStringLiteral("DRUGI"));
    receipt(QStringLiteral("KP/1"), QStringLiteral("FV/1"));
    receipt(QStringLiteral("KP/2"), QStringLiteral("FV/2"));
    receipt(QStringLiteral("KP/3"), QStringLiteral("FV/3"));
    openArchive();
    issueTab.numberText = QStringLiteral("5/03/2017");
  }
  void receipt(const QString& id, const QString& invoice) {
    exec(QStringLiteral("INSERT INTO KP (ID, FAKTURA, KWOTA, DATA, MIEJSCE) VALUES (?, ?, 12.5, '2017-03-12', 'Tarnów')"),
         {id, invoice});
  }
  // The receipt of the id current, nothing selected.
  void showCurrentOnly(const QString& id) {
    showSelected(archivetab::CashReceipts, {id});
    gridOf(archive->gridOf(archivetab::CashReceipts))->clearSelection();
  }
  int numberPutBack() const {
    return issueTab.calls.count(QStringLiteral("setDocumentNumberText(5/03/2017)"));
  }
};

// The sellers are those of the receipts' invoices: two of them refuse the mailing before the
// dialog; one seller with two payers hides the dialog's recipient panel and sends each receipt
// to its own payer. The issue tab's number is not touched by a mailing.
TEST_F(ArchivePageCashOutputTest, AMailingNeedsTheInvoicesOfOneSeller) {
  struct Case {
    const char* name;
    QStringList selected;
    QStringList messages;
    QStringList dialogs;
    QStringList sent;
  };
  const Case cases[] = {
      {"nothing selected", {}, {kNotSelected}, {}, {}},
      {"two sellers", {"KP/1", "KP/3"}, {kSeveralSellers}, {}, {}},
      {"one seller, two payers", {"KP/1", "KP/2"}, {}, {"mailSettings(1,nabywca@example.pl)"},
       {"nabywca@example.pl|NABYWCA|1", "inny@example.pl|INNY|1"}},
      {"one receipt", {"KP/3"}, {}, {"mailSettings(0,inny@example.pl)"}, {"||1"}},
  };
  for (const Case& c : cases) {
    showSelected(archivetab::CashReceipts, c.selected);
    mail->sent.clear();
    archive->outputCashReceipts(OutputMode::Mail);
    EXPECT_EQ(shown, c.messages) << c.name;
    EXPECT_EQ(archiveDialogs.opened, c.dialogs) << c.name;
    EXPECT_EQ(mail->sent, c.sent) << c.name;
    EXPECT_EQ(numberPutBack(), 0) << c.name;
  }
}

// Preview, print and PDF: a preview shows the current receipt alone (selected or not, unasked);
// printing or saving needs a selection; several receipts are asked about once and each one
// that loads is written. The issue tab shows its own number again after each of them.
TEST_F(ArchivePageCashOutputTest, ReceiptsAreOutputOneByOneAndTheIssueNumberIsPutBack) {
  showCurrentOnly(QStringLiteral("KP/2"));
  {
    const auto closed = previews("sNumer");
    archive->outputCashReceipts(OutputMode::Preview);
    EXPECT_EQ(closed->answered(), 1);
  }
  EXPECT_EQ(previewedNumbers, QStringList{QStringLiteral("KP/2")});
  EXPECT_TRUE(shown.isEmpty()) << shown.join(u'|').toStdString();
  EXPECT_EQ(numberPutBack(), 1);

  for (OutputMode mode : {OutputMode::Print, OutputMode::Pdf}) {
    showCurrentOnly(QStringLiteral("KP/2"));
    archive->outputCashReceipts(mode);
    EXPECT_EQ(shown, QStringList{kNotSelected}) << int(mode);
    EXPECT_EQ(numberPutBack(), 1) << int(mode);
  }
  EXPECT_TRUE(pdfs().isEmpty());

  // A receipt whose invoice is gone is skipped, the others are written.
  exec(QStringLiteral("UPDATE KP SET FAKTURA = 'FV/404' WHERE ID = 'KP/2'"));
  showSelected(archivetab::CashReceipts, {QStringLiteral("KP/1"), QStringLiteral("KP/2"), QStringLiteral("KP/3")});
  archive->outputCashReceipts(OutputMode::Pdf);
  ASSERT_FALSE(shown.isEmpty());
  EXPECT_EQ(shown.front(), QStringLiteral("Czy zapisać 3 wybrane pozycje?"));
  EXPECT_EQ(shown.size(), 2);  // the receipt that does not load is told
  const QStringList files = pdfs();
  ASSERT_EQ(files.size(), 2) << files.join(u' ').toStdString();
  EXPECT_TRUE(files[0].startsWith(QStringLiteral("Kasa_KP_1_"))) << files[0].toStdString();
  EXPECT_TRUE(files[1].startsWith(QStringLiteral("Kasa_KP_3_"))) << files[1].toStdString();
  EXPECT_EQ(numberPutBack(), 1);
}

}  // namespace
