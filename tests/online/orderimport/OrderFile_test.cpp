#include "online/orderimport/OrderFile.h"

#include "platform/text/Cp1250.h"

#include <QStringEncoder>

#include <gtest/gtest.h>

namespace {

OrderFile read(const QByteArray& bytes) {
  auto result = readOrderFile(bytes);
  EXPECT_TRUE(std::holds_alternative<OrderFile>(result)) << std::get<OrderFileError>(result).text().toStdString();
  return std::holds_alternative<OrderFile>(result) ? std::get<OrderFile>(result) : OrderFile{};
}

TEST(OrderFile, ItemLinesGiveNameQuantityUnitNetPriceAndRate) {
  const QString text = QStringLiteral(
      "525-000-12-34\r\n7250009876\r\nZAM/2017/15\r\nPrzewód YDY 3x2,5#100#m#2.35#23\r\n\r\n"
      "Puszka#2,5#szt.#10#zw#uwagi dostawcy\r\n");
  const OrderFile order = read(platform::toCp1250(text));
  EXPECT_EQ(order.sellerNip, QStringLiteral("525-000-12-34"));
  EXPECT_EQ(order.purchaserNip, QStringLiteral("7250009876"));
  EXPECT_EQ(order.orderNumber, QStringLiteral("ZAM/2017/15"));
  ASSERT_EQ(order.items.size(), 2u);
  EXPECT_EQ(order.items[0].name, QStringLiteral("Przewód YDY 3x2,5"));
  EXPECT_DOUBLE_EQ(order.items[0].quantity, 100);
  EXPECT_EQ(order.items[0].unit, QStringLiteral("m"));
  EXPECT_DOUBLE_EQ(order.items[0].netPrice, 2.35);
  EXPECT_EQ(order.items[0].vat, QStringLiteral("23"));
  EXPECT_DOUBLE_EQ(order.items[1].quantity, 2.5);
  EXPECT_EQ(order.items[1].vat, QStringLiteral("zw"));
}

TEST(OrderFile, TheWholeFileIsCheckedAndTheFirstBadLineIsNamed) {
  const struct {
    const char* text;
    int line;
    const char* reason;
  } cases[] = {
      {"1\n2\n3\nA#1#m#1#23\nB#1#m#1#23\nC#1#m#1#23\nD#1#m#1\n", 7, "pozycja ma 4 z 5 pól"},
      {"1\n2\n3\nA#1 000#m#1#23\n", 4, "ilość „1 000” nie jest liczbą"},
      {"1\n2\n3\nA#1#m#1.2.3#23\n", 4, "cena netto „1.2.3” nie jest liczbą"},
      {"1\n2\n3\nA#1#metry bieżące#1#23\n", 4, "jednostka jest dłuższa niż 10 znaków"},
  };
  for (const auto& c : cases) {
    const auto result = readOrderFile(QByteArray(c.text));
    ASSERT_TRUE(std::holds_alternative<OrderFileError>(result)) << c.text;
    const OrderFileError& error = std::get<OrderFileError>(result);
    EXPECT_EQ(error.line, c.line) << c.text;
    EXPECT_TRUE(error.reason.startsWith(QString::fromUtf8(c.reason))) << error.reason.toStdString();
    EXPECT_TRUE(error.text().contains(QStringLiteral("wiersz %1").arg(c.line))) << error.text().toStdString();
  }
  // Three lines only: parties and order number, no items.
  EXPECT_TRUE(read("1\n2\n3").items.empty());
  EXPECT_TRUE(read("").sellerNip.isEmpty());
}

TEST(OrderFile, WindowsCodePageUnlessAByteOrderMarkSaysOtherwise) {
  const QString name = QStringLiteral("Zażółć gęślą jaźń");
  const QString text = QStringLiteral("1\n2\n3\n") + name + QStringLiteral("#1#szt.#1#23\n");
  EXPECT_EQ(read(platform::toCp1250(text)).items.at(0).name, name);
  EXPECT_EQ(read(QByteArray("\xEF\xBB\xBF") + text.toUtf8()).items.at(0).name, name);
  QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
  EXPECT_EQ(read(utf16.encode(text)).items.at(0).name, name);
}

}  // namespace
