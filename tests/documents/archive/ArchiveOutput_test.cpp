// What a mailing of selected archive documents decides: one seller or message 143, each
// document to its own purchaser's contact e-mail, the PDF only with the document mail.

#include "documents/archive/ArchiveOutput.h"
#include "documents/archive/DerivedDocuments.h"

#include <gtest/gtest.h>

namespace {

// Rows built here go through planArchiveMail, which turns a selection into a refusal code or a
// list of sends, and plain values go through the rules for seller comparison, correction dates and
// paid receipts. No database is opened: every input is written in the test and every result is
// read from the returned value.
MailRow row(const char* seller, const char* purchaser, const char* email) {
  return {{QString::fromLatin1(seller), QString::fromLatin1(purchaser)}, QString::fromLatin1(email)};
}

// A refusal of 0 means the mailing may go ahead. The addresses stand one per planned send, in
// order, and an empty one leaves the recipients to the dialog.
struct MailCase {
  const char* name;
  int kind;
  std::vector<MailRow> rows;
  int refusal;
  bool several;
  bool attach;
  std::vector<QString> addresses;
};

TEST(ArchiveOutput, TheMailPlanOfASelection) {
  const std::vector<MailCase> cases{
      {"two sellers: nothing is sent", 0, {row("S1", "A", "a@x.pl"), row("S2", "A", "a@x.pl")}, 143, false, false, {}},
      {"two purchasers: each to its own contact e-mail", 0, {row("S", "A", "a@x.pl"), row("S", "B", " b@y.pl ")}, 0,
       true, true, {QStringLiteral("a@x.pl"), QStringLiteral("b@y.pl")}},
      {"one document: the dialog's recipients", 0, {row("S", "A", "a@x.pl")}, 0, false, true, {QString()}},
      {"payment confirmation: no PDF", 1, {row("S", "A", "a@x.pl"), row("S", "A", "a@x.pl")}, 0, false, false,
       {QStringLiteral("a@x.pl"), QStringLiteral("a@x.pl")}},
      {"overdue notice: no PDF", 2, {row("S", "A", "a@x.pl")}, 0, false, false, {QString()}},
      {"nothing selected", 0, {}, 89, false, false, {}},
  };
  for (const MailCase& c : cases) {
    const ArchiveMailPlan plan = planArchiveMail(c.kind, c.rows);
    EXPECT_EQ(plan.refusal, c.refusal) << c.name;
    EXPECT_EQ(plan.severalRecipients, c.several) << c.name;
    EXPECT_EQ(plan.attachPdf, c.attach) << c.name;
    std::vector<QString> addresses;
    for (const MailSend& send : plan.sends) addresses.push_back(send.address);
    EXPECT_EQ(addresses, c.addresses) << c.name;
  }
  const ArchiveMailPlan two = planArchiveMail(0, {row("S", "A", "a@x.pl"), row("S", "B", "b@y.pl")});
  ASSERT_EQ(two.sends.size(), 2u);
  EXPECT_EQ(two.sends[1].ident, QStringLiteral("B"));
}

TEST(ArchiveOutput, TheComparisonStopsAtTheFirstOtherSeller) {
  // Purchasers A and B differ, but the seller changes from S to T in the same row and ends the
  // comparison first. The purchaser flag therefore means something only while oneSeller is true.
  const SelectionParties p = compareParties({{"S", "A"}, {"T", "B"}, {"S", "C"}});
  EXPECT_FALSE(p.oneSeller);
  EXPECT_FALSE(p.purchasersDiffer);
  EXPECT_TRUE(compareParties({{"S", "A"}, {"S", "B"}}).purchasersDiffer);
  // An empty list counts as one seller, so an empty selection has to be caught separately.
  EXPECT_TRUE(compareParties({}).oneSeller);
}

TEST(DerivedDocuments, CorrectionsAndReceiptsFromAStoredInvoice) {
  EXPECT_TRUE(correctionKeepsFund(9));
  EXPECT_FALSE(correctionKeepsFund(5));
  EXPECT_EQ(advanceCorrectionRefusal(0), 108);
  EXPECT_EQ(advanceCorrectionRefusal(1), 0);
  EXPECT_EQ(advanceCorrectionRefusal(2), 0);

  // Three different dates, none equal to today, so that a swapped or wrongly kept field shows.
  const IssueDates reopened{QDate(2017, 3, 1), QDate(2017, 3, 8), QDate(2017, 2, 28)};
  const QDate today(2017, 4, 3);
  struct DatesCase {
    const char* name;
    bool locked;
    bool advance;
    IssueDates expected;
  };
  const std::vector<DatesCase> cases{
      {"locked: all kept", true, false, reopened},
      {"locked advance: all kept", true, true, reopened},
      {"invoice: issued and paid today, sale kept", false, false, {today, today, reopened.sale}},
      {"advance: all today", false, true, {today, today, today}},
  };
  for (const DatesCase& c : cases) {
    const IssueDates d = correctionDates(reopened, today, c.locked, c.advance);
    EXPECT_EQ(d.issue, c.expected.issue) << c.name;
    EXPECT_EQ(d.payment, c.expected.payment) << c.name;
    EXPECT_EQ(d.sale, c.expected.sale) << c.name;
  }
  // A 0 in either argument is enough for paid; 1 with 50 is not.
  EXPECT_TRUE(receiptInvoiceAlreadyPaid(0, 50));
  EXPECT_TRUE(receiptInvoiceAlreadyPaid(1, 0));
  EXPECT_FALSE(receiptInvoiceAlreadyPaid(1, 50));
}

}  // namespace
