// The split of an advance payment over the VAT rates of an advance invoice: parts in
// proportion to each rate's gross that add up to the paid amount to the grosz, written
// into the data module's working table of the split.

#include "DocumentsFixture.h"

#include "core/convert/Converter.h"
#include "documents/parts/AdvanceDocumentItems.h"
#include "platform/firebird/Dataset.h"

namespace {

class AdvanceSplitTest : public DocumentsFixture {
 protected:
  // Gross amounts by rate, as the items of an order being paid in advance.
  static SmartRef<IDocumentItems> items(const std::vector<std::pair<const char*, double>>& grossByRate, double paid,
                                        double remaining, int stage) {
    auto list = held(newDocumentItems());
    list->setPriceMode(1);
    for (const auto& [rate, gross] : grossByRate) add(*list, QStringLiteral("Pozycja"), 1, gross, rate);
    list->sumVatRates(false);
    list->setPaid(paid);
    list->setRemaining(remaining);
    list->getDocumentType().advanceStage = stage;
    return list;
  }
  // The rows of the working table: rate, VAT, net, gross.
  QStringList splitRows() {
    platform::Dataset* table = module->getTable(DatasetKind::StawkiVATZaliczka);
    QStringList lines;
    for (int row = 0; row < table->recordCount(); ++row) {
      QStringList line;
      for (const char* name : {"VAT", "KWOTAVAT", "NETTO", "BRUTTO"}) {
        const QVariant v = table->valueAt(row, table->fieldIndex(QLatin1String(name)));
        line << (v.typeId() == QMetaType::QString ? v.toString() : QString::number(v.toDouble()));
      }
      lines << line.join(u'|');
    }
    return lines;
  }
};

TEST_F(AdvanceSplitTest, ThePartsAddUpToThePaidAmountToTheGrosz) {
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, double>> gross;
    double paid;
    double remaining;
    int stage;
    double expectedGross;
  };
  for (const Case& c : {
           Case{"one rate", {{"23", 1230.00}}, 500.00, 730.00, 1, 500.00},
           Case{"three rates, thirds", {{"23", 100.00}, {"8", 100.00}, {"5", 100.00}}, 100.00, 200.00, 1, 100.00},
           Case{"odd grosze", {{"23", 333.33}, {"8", 0.01}, {"zw.", 666.67}}, 0.03, 999.98, 1, 0.03},
           Case{"final stage takes the rest", {{"23", 615.00}, {"8", 108.00}}, 200.00, 523.00, 2, 723.00},
           Case{"nothing paid", {{"23", 123.00}}, 0, 123.00, 1, 0},
       }) {
    SCOPED_TRACE(c.name);
    auto list = items(c.gross, c.paid, c.remaining, c.stage);
    auto split = held(new advanceDocumentItems(list.get(), 0));
    EXPECT_DOUBLE_EQ(split->getGross(false), c.expectedGross);
    EXPECT_DOUBLE_EQ(roundTo(split->getNet(false) + split->getVat(false), 2), c.expectedGross);

    // The rows: one per rate, each part split into net and VAT at its rate, the parts
    // summing to the amount.
    const QStringList rows = splitRows();
    ASSERT_EQ(rows.size(), int(c.gross.size())) << rows.join(u'\n').toStdString();
    double gross = 0;
    double vat = 0;
    for (const QString& row : rows) {
      const QStringList f = row.split(u'|');
      EXPECT_DOUBLE_EQ(roundTo(f[1].toDouble() + f[2].toDouble(), 2), f[3].toDouble()) << row.toStdString();
      EXPECT_DOUBLE_EQ(roundTo(f[3].toDouble(), 2), f[3].toDouble()) << "whole grosze: " << row.toStdString();
      gross += f[3].toDouble();
      vat += f[1].toDouble();
    }
    EXPECT_DOUBLE_EQ(roundTo(gross, 2), c.expectedGross);
    EXPECT_DOUBLE_EQ(roundTo(vat, 2), split->getVat(false));
  }
}

TEST_F(AdvanceSplitTest, RowsFollowTheRatesInProportionAndPlnAmountsUseTheRate) {
  auto list = items({{"23", 1230.00}, {"8", 540.00}}, 885.00, 885.00, 1);
  list->setCurrency(currency(QStringLiteral("EUR"), 1, 4.3, QString()));
  auto split = held(new advanceDocumentItems(list.get(), 300));
  EXPECT_DOUBLE_EQ(split->getPreviousAdvances(), 300);
  EXPECT_TRUE(splitRows().isEmpty()) << "computed on first use";
  EXPECT_DOUBLE_EQ(split->getVat(false), 135.00);
  // Half of each rate's gross: 615.00 at 23 % (115.00 VAT), 270.00 at 8 % (20.00 VAT).
  EXPECT_EQ(splitRows(), (QStringList{"23%|115|500|615", "8%|20|250|270"}));
  EXPECT_DOUBLE_EQ(split->getNet(false), 750.00);
  EXPECT_DOUBLE_EQ(split->getGross(true), 3805.50);
  EXPECT_DOUBLE_EQ(split->getVat(true), 580.50);

  // A new calculation starts over: the rows of the earlier one are gone.
  list->setPaid(1770.00);
  split->calculate();
  EXPECT_EQ(splitRows(), (QStringList{"23%|230|1000|1230", "8%|40|500|540"}));
  // The split's rows go with it.
  split = SmartRef<advanceDocumentItems>();
  EXPECT_TRUE(splitRows().isEmpty());
}

TEST_F(AdvanceSplitTest, AnOwnTableReceivesTheRowsInsteadOfTheWorkingTable) {
  struct Rows final : IVatTable {
    void reset() override { rows.clear(); ++resets; }
    void appendRow(const VatTableRow& row) override { rows.push_back(row); }
    std::vector<VatTableRow> rows;
    int resets = 0;
  } own;
  auto list = items({{"23", 246.00}}, 123.00, 123.00, 1);
  auto split = held(new advanceDocumentItems(list.get(), 0));
  split->setTable(&own);
  EXPECT_DOUBLE_EQ(split->getGross(false), 123.00);
  ASSERT_EQ(own.rows.size(), 1u);
  EXPECT_EQ(own.rows[0].rate, QStringLiteral("23%"));
  EXPECT_DOUBLE_EQ(own.rows[0].vat, 23.00);
  EXPECT_DOUBLE_EQ(own.rows[0].net, 100.00);
  EXPECT_TRUE(splitRows().isEmpty());
  split->setTable(nullptr);
}

}  // namespace
