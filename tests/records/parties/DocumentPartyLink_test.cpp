// Saving a document keeps the link to the party version it was issued to while the
// document goes on naming that party.

#include "RecordsFixture.h"

#include "records/parties/DocumentPartyLink.h"

namespace {

class DocumentPartyLinkTest : public RecordsFixture {
 protected:
  QVariant link() {
    return otherConnectionValue(QStringLiteral("SELECT ID_KONTRAHENTA2 FROM LUMENO WHERE NR_LUMENO = 'F/1'"));
  }
  void saveWithBuyer(platform::Dataset& invoices, const QString& buyer) {
    ASSERT_TRUE(DataAccessI::locateInTable(DatasetKind::Lumeno, QStringLiteral("NR_LUMENO"), QStringLiteral("F/1"), 0));
    invoices.edit();
    setDocumentParty(invoices, QStringLiteral("ID_KONTRAHENTA"), QStringLiteral("ID_KONTRAHENTA2"), buyer);
    invoices.setValue(QStringLiteral("NOTATKA"), QStringLiteral("zapisana ponownie"));
    invoices.post();
  }
};

TEST_F(DocumentPartyLinkTest, TheVersionLinkStaysWhileThePartyStays) {
  platform::Dataset& invoices = *module->getTable(DatasetKind::Lumeno);
  invoices.open();
  invoices.append();
  invoices.setValue(QStringLiteral("NR_LUMENO"), QStringLiteral("F/1"));
  setDocumentParty(invoices, QStringLiteral("ID_KONTRAHENTA"), QStringLiteral("ID_KONTRAHENTA2"), QStringLiteral("A"));
  invoices.post();
  EXPECT_FALSE(link().isValid());

  // The purchaser was edited meanwhile: the invoice names its hidden version.
  exec(QStringLiteral("UPDATE LUMENO SET ID_KONTRAHENTA2 = 'A2017-03-15 12:00:00'"));
  saveWithBuyer(invoices, QStringLiteral("A"));
  EXPECT_EQ(link(), QVariant(QStringLiteral("A2017-03-15 12:00:00")));
  saveWithBuyer(invoices, QStringLiteral("A "));
  EXPECT_EQ(link(), QVariant(QStringLiteral("A2017-03-15 12:00:00")));
  // Another buyer shows that buyer's current data.
  saveWithBuyer(invoices, QStringLiteral("B"));
  EXPECT_FALSE(link().isValid());
  EXPECT_EQ(otherConnectionValue(QStringLiteral("SELECT ID_KONTRAHENTA FROM LUMENO")), QVariant(QStringLiteral("B")));
}

}  // namespace
