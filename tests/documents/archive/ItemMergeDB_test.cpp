// The plan of an invoice from selected goods-release notes or pro formas, read from the
// stored documents: one purchaser and one seller, the notes' numbers, the merged items.

#include "DocumentsFixture.h"

#include "documents/archive/ArchiveTabs.h"
#include "documents/archive/ItemMerge.h"

namespace {

// Notes and pro formas are stored as rows, then planMerge gets a sub-tab and document numbers and
// reads the parties and items back from the database. The tests check the plan it returns: a
// refusal code, or the parties, numbers and merged items of the invoice to be made.
class ItemMergeDbTest : public DocumentsFixture {
 protected:
  // Each note has one identical item, so any two notes can merge into a single line. Its gross is
  // for the whole line: 2 x 10 net plus 23% is 24.6.
  void note(const QString& number, const QString& purchaser, const QString& seller = QStringLiteral("SERWIS")) {
    exec(QStringLiteral("INSERT INTO ZBIORCZE (NR_LUMENO, ID_SPRZEDAWCY, ID_KONTRAHENTA) VALUES (?, ?, ?)"),
         {number, seller, purchaser});
    exec(QStringLiteral("INSERT INTO POZYCJE_ZBIORCZE (NR_LUMENO, LP, NAZWA, ILOSC, VAT, JM, NETTO_JEDN, BRUTTO) "
                        "VALUES (?, 1, 'Śruba', 2, '23', 'szt.', 10, 24.6)"),
         {number});
  }
  // Only the header is stored, which is enough here because the pro forma cases check the refusal
  // and the two flags, not the items.
  void proForma(const QString& number, const QString& purchaser) {
    exec(QStringLiteral("INSERT INTO LUMENO_PROFORMA (NR_F_PROFORMA, ID_SPRZEDAWCY, ID_KONTRAHENTA) VALUES (?, 'SERWIS', ?)"),
         {number, purchaser});
  }
};

TEST_F(ItemMergeDbTest, TwoNotesOfOnePurchaserBecomeOneLineOfFour) {
  note(QStringLiteral("WZ/1"), QStringLiteral("ZGODA"));
  note(QStringLiteral("WZ/2"), QStringLiteral("ZGODA"));
  const MergePlan plan = planMerge(archivetab::Release, {QStringLiteral("WZ/1"), QStringLiteral("WZ/2")});
  EXPECT_EQ(plan.refusal, 0);
  EXPECT_FALSE(plan.convertOne);
  // The notes have already moved the stock, so the invoice must not move it again.
  EXPECT_TRUE(plan.skipStock);
  EXPECT_EQ(plan.purchaser, QStringLiteral("ZGODA"));
  EXPECT_EQ(plan.seller, QStringLiteral("SERWIS"));
  EXPECT_EQ(plan.mergedNumbers, (QStringList{QStringLiteral("WZ/1"), QStringLiteral("WZ/2")}));
  // Stops the test before items[0] is read from an empty list.
  ASSERT_EQ(plan.items.size(), 1u);
  EXPECT_EQ(plan.items[0].quantity, 4);
  // The unit price comes from the line's gross over its quantity, 24.6 / 2 = 12.3, and adding the
  // second note leaves it unchanged.
  EXPECT_DOUBLE_EQ(plan.items[0].grossUnit, 12.3);
}

struct PlanCase {
  const char* name;
  int subTab;
  QStringList numbers;
  int refusal;
  bool convertOne;
  bool skipStock;
};

TEST_F(ItemMergeDbTest, RefusalsAndTheOneDocumentConversion) {
  // WZ/2 differs from WZ/1 only in the purchaser and WZ/3 only in the seller, so each refusal has
  // a single possible cause.
  note(QStringLiteral("WZ/1"), QStringLiteral("ZGODA"));
  note(QStringLiteral("WZ/2"), QStringLiteral("INNY_NAB"));
  note(QStringLiteral("WZ/3"), QStringLiteral("ZGODA"), QStringLiteral("INNY"));
  proForma(QStringLiteral("P/1"), QStringLiteral("ZGODA"));
  proForma(QStringLiteral("P/2"), QStringLiteral("INNY_NAB"));
  const std::vector<PlanCase> cases{
      {"two purchasers", archivetab::Release, {QStringLiteral("WZ/1"), QStringLiteral("WZ/2")}, 122, false, false},
      {"two pro formas of two purchasers", archivetab::ProForma, {QStringLiteral("P/1"), QStringLiteral("P/2")}, 122, false, false},
      {"two sellers", archivetab::Release, {QStringLiteral("WZ/1"), QStringLiteral("WZ/3")}, 143, false, false},
      {"nothing selected", archivetab::Release, {}, 89, false, false},
      {"one note is converted", archivetab::Release, {QStringLiteral("WZ/1")}, 0, true, true},
      {"one pro forma is converted, stock not skipped", archivetab::ProForma, {QStringLiteral("P/1")}, 0, true, false},
  };
  for (const PlanCase& c : cases) {
    const MergePlan plan = planMerge(c.subTab, c.numbers);
    EXPECT_EQ(plan.refusal, c.refusal) << c.name;
    EXPECT_EQ(plan.convertOne, c.convertOne) << c.name;
    EXPECT_EQ(plan.skipStock, c.skipStock) << c.name;
    // A refused plan must not name documents as merged. The numbers of a one-document conversion
    // are left unchecked.
    if (c.refusal != 0) EXPECT_TRUE(plan.mergedNumbers.isEmpty()) << c.name;
  }
}

}  // namespace
