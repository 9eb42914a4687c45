// The parties an archive row stands for when it names an invoice: a correction takes the
// corrected invoice's parties, or its own when that invoice is gone.

#include "DocumentsFixture.h"

#include "documents/archive/ArchiveOutput.h"

namespace {

class ArchiveOutputDbTest : public DocumentsFixture {
 protected:
  void invoice(const char* number, const char* seller, const char* purchaser) {
    exec(QStringLiteral("INSERT INTO LUMENO (NR_LUMENO, ID_SPRZEDAWCY, ID_KONTRAHENTA, RODZAJ) VALUES (?, ?, ?, 0)"),
         {QString::fromLatin1(number), QString::fromLatin1(seller), QString::fromLatin1(purchaser)});
  }
};

TEST_F(ArchiveOutputDbTest, InvoicesNamedByTheRowsDecideTheSeller) {
  invoice("F/1", "SERWIS", "ZGODA");
  invoice("F/2", "SERWIS", "INNY_NAB");
  invoice("F/3", "INNY", "ZGODA");
  bool purchasersDiffer = false;
  EXPECT_TRUE(selectedInvoicesShareSeller({QStringLiteral("F/1"), QStringLiteral("F/2")}, purchasersDiffer));
  EXPECT_TRUE(purchasersDiffer);
  purchasersDiffer = false;
  EXPECT_FALSE(selectedInvoicesShareSeller({QStringLiteral("F/1"), QStringLiteral("F/3")}, purchasersDiffer));
  EXPECT_TRUE(selectedInvoicesShareSeller({QStringLiteral("F/3")}, purchasersDiffer));
  // A corrected invoice that is gone: the correction's own parties count.
  const RowParties own{QStringLiteral("SERWIS"), QStringLiteral("ZGODA")};
  const RowParties gone = correctionParties(QStringLiteral("F/9"), own);
  EXPECT_EQ(gone.seller, own.seller);
  EXPECT_EQ(gone.purchaser, own.purchaser);
  EXPECT_EQ(correctionParties(QStringLiteral("F/3"), own).seller, QStringLiteral("INNY"));
  purchasersDiffer = false;
  EXPECT_TRUE(selectedInvoicesShareSeller({QStringLiteral("F/1"), QStringLiteral("F/9")}, purchasersDiffer, {own, own}));
  EXPECT_FALSE(purchasersDiffer);
}

}  // namespace
