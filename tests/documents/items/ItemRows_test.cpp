// Exchanging and deleting rows of the issue tab's working items.
#include "DocumentsFixture.h"

#include "documents/items/ItemRows.h"
#include "platform/firebird/Dataset.h"

namespace {

const char* const kColumns[] = {"LP",     "NAZWA", "ILOSC",     "VAT",   "JM",    "NETTO_JEDN", "NETTO",
                                "KWOTAVAT", "BRUTTO", "BRUTTO_JEDN", "PKWIU", "KLASA", "RABATPR",    "RABATOLD",
                                "KODTARYFY", "KRAJ", "IDENT",       "OPIS",  "NETTOPR"};

class ItemRowsTest : public DocumentsFixture {
 protected:
  void SetUp() override {
    DocumentsFixture::SetUp();
    rows = module->dataset(QStringLiteral("pozycje"));
    ASSERT_NE(rows, nullptr);
    if (!rows->isOpen()) rows->open();
    // As the issue tab does around these operations: no row is recalculated on the way.
    *module->itemChangeSwitch() = false;
    while (!rows->isEmpty()) rows->remove();
  }

  // A row whose every column tells its number n apart from the other rows.
  void addRow(int n) {
    rows->append();
    for (const char* column : kColumns) rows->setValue(QLatin1String(column), valueOf(column, n));
    rows->post();
  }
  static QVariant valueOf(const char* column, int n) {
    const QString name = QLatin1String(column);
    if (name == QLatin1String("LP")) return n;
    if (name == QLatin1String("ILOSC") || name.startsWith(QLatin1String("NETTO")) || name.startsWith(QLatin1String("BRUTTO")) ||
        name == QLatin1String("KWOTAVAT") || name.startsWith(QLatin1String("RABAT")))
      return 10.0 * n + double(name.size());
    return name + QString::number(n);
  }
  QStringList rowTexts(int row) const {
    QStringList texts;
    for (const char* column : kColumns) texts << rows->valueAt(row, rows->fieldIndex(QLatin1String(column))).toString();
    return texts;
  }
  QStringList expectedTexts(int n) const {
    QStringList texts;
    for (const char* column : kColumns) texts << valueOf(column, n).toString();
    return texts;
  }
  QStringList names() const {
    QStringList out;
    for (int row = 0; row < rows->recordCount(); ++row) out << rows->valueAt(row, rows->fieldIndex(QStringLiteral("NAZWA"))).toString();
    return out;
  }

  platform::Dataset* rows = nullptr;
};

// Every one of the nineteen columns moves with its item, and the moved item stays current.
TEST_F(ItemRowsTest, AnExchangeMovesEveryColumnAndKeepsTheMovedItemCurrent) {
  for (int n = 1; n <= 3; ++n) addRow(n);
  ASSERT_EQ(rows->fieldCount(), int(std::size(kColumns)));
  exchangeItemRows(*rows, 2, 1);
  EXPECT_EQ(rowTexts(0), expectedTexts(1));
  EXPECT_EQ(rowTexts(1), expectedTexts(3));
  EXPECT_EQ(rowTexts(2), expectedTexts(2));
  EXPECT_EQ(rows->recNo(), 1);
  EXPECT_EQ(rows->state(), platform::DatasetState::Browse);
}

// Exactly the rows asked for go, in whatever order and however often they are named.
TEST_F(ItemRowsTest, ExactlyTheGivenRowsAreDeleted) {
  for (int n = 1; n <= 6; ++n) addRow(n);
  EXPECT_EQ(deleteItemRows(*rows, {4, 0, 2, 4, 9}), 3);
  EXPECT_EQ(names(), QStringList({"NAZWA2", "NAZWA4", "NAZWA6"}));
  EXPECT_EQ(deleteItemRows(*rows, {}), 0);
  EXPECT_EQ(rows->recordCount(), 3);
}

}  // namespace
