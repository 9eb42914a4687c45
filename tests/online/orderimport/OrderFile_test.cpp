/*
 * Checks how the bytes of an order file become an OrderFile or an OrderFileError that names the
 * line and the reason. The first three lines hold the seller's NIP, the purchaser's NIP and the
 * order number; each later line that is not blank is an item with its fields parted by #. Input
 * that should pass goes through read(), while the failure tests call readOrderFile() and look into
 * the variant themselves. The last test follows an accepted order one step further:
 * unstorableOrderTexts() lists what would change in storage, then takeStoredForms() changes the
 * order in place. The tests share no state.
 */
#include "online/orderimport/OrderFile.h"

#include "platform/text/Cp1250.h"

#include <QStringEncoder>

#include <gtest/gtest.h>

namespace {

// Unwraps a result that should be an order. EXPECT_TRUE does not end the test, so an error gives
// an empty OrderFile and the caller's own checks fail after it. The std::get in the message is
// evaluated only when the expectation fails, so it does not throw for a good order.
OrderFile read(const QByteArray& bytes) {
  auto result = readOrderFile(bytes);
  EXPECT_TRUE(std::holds_alternative<OrderFile>(result)) << std::get<OrderFileError>(result).text().toStdString();
  return std::holds_alternative<OrderFile>(result) ? std::get<OrderFile>(result) : OrderFile{};
}

// Two items are expected from three lines, as the blank one between them is skipped. The decimal
// sign may be a point (2.35) or a comma (2,5), and a sixth field, here a supplier's remark, does
// no harm.
TEST(OrderFile, ItemLinesGiveNameQuantityUnitNetPriceAndRate) {
  const QString text = QStringLiteral(
      "525-000-12-34\r\n7250009876\r\nZAM/2017/15\r\nPrzewód YDY 3x2,5#100#m#2.35#23\r\n\r\n"
      "Puszka#2,5#szt.#10#zw#uwagi dostawcy\r\n");
  const OrderFile order = read(platform::toCp1250(text));
  EXPECT_EQ(order.sellerNip, QStringLiteral("525-000-12-34"));
  EXPECT_EQ(order.purchaserNip, QStringLiteral("7250009876"));
  EXPECT_EQ(order.orderNumber, QStringLiteral("ZAM/2017/15"));
  // An ASSERT, because the indexing below would run past the end of a shorter list.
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
    // The bytes are UTF-8 without a mark and so are read as the Windows code page. In the unit of
    // the last case ż and ą become two characters each, which makes 15 of its 13, past the limit
    // of 10 either way.
    const auto result = readOrderFile(QByteArray(c.text));
    ASSERT_TRUE(std::holds_alternative<OrderFileError>(result)) << c.text;
    const OrderFileError& error = std::get<OrderFileError>(result);
    EXPECT_EQ(error.line, c.line) << c.text;
    // Only the start is compared, so the wording after it may change without touching the table.
    EXPECT_TRUE(error.reason.startsWith(QString::fromUtf8(c.reason))) << error.reason.toStdString();
    EXPECT_TRUE(error.text().contains(QStringLiteral("wiersz %1").arg(c.line))) << error.text().toStdString();
  }
  // Three lines only: parties and order number, no items.
  EXPECT_TRUE(read("1\n2\n3").items.empty());
  // An empty file is not an error: it gives an order with empty fields.
  EXPECT_TRUE(read("").sellerNip.isEmpty());
}

TEST(OrderFile, WindowsCodePageUnlessAByteOrderMarkSaysOtherwise) {
  // The name holds all nine accented small letters of Polish, so reading it in the wrong encoding
  // would show.
  const QString name = QStringLiteral("Zażółć gęślą jaźń");
  const QString text = QStringLiteral("1\n2\n3\n") + name + QStringLiteral("#1#szt.#1#23\n");
  EXPECT_EQ(read(platform::toCp1250(text)).items.at(0).name, name);
  EXPECT_EQ(read(QByteArray("\xEF\xBB\xBF") + text.toUtf8()).items.at(0).name, name);
  // WriteBom makes the encoder put the mark FF FE first; without it the reader would take the
  // bytes for the Windows code page.
  QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
  EXPECT_EQ(read(utf16.encode(text)).items.at(0).name, name);
}

// The limits a real order never reaches, each with its neighbour that still passes: the
// message names the line, and a file past a limit gives nothing to import.
TEST(OrderFile, NumbersAndTextsStayWithinWhatTheItemColumnsHold) {
  const QString longest = QString(1000, QLatin1Char('N'));
  // A case changes one thing and leaves the rest valid, so the limit under test is the one that
  // answers. The price of 0 keeps the amount at 0 beside the largest quantity. The 32 character
  // number is 30 zeros and "12", so length is counted in characters and not by value. In the gross
  // case both factors are in range, but 1000000000 × 1000000 with 23% VAT is 1.23e15, beyond the
  // largest quantity accepted above.
  const struct {
    const char* what;
    QString line;    // the fourth line of the file
    QString header;  // the first three lines
    int badLine;     // 0: the file passes
    const char* reason;
  } cases[] = {
      {"a huge quantity", QStringLiteral("A#1e308#m#1#23"), {}, 4, "ilość 1e308 jest poza zakresem od 0 do"},
      {"the largest quantity at a price of 0", QStringLiteral("A#922337203685477#m#0#23"), {}, 0, ""},
      {"just past the largest quantity", QStringLiteral("A#922337203685478#m#0#23"), {}, 4, "ilość 922337203685478 jest poza"},
      {"infinity is no number", QStringLiteral("A#inf#m#1#23"), {}, 4, "ilość „inf” nie jest liczbą"},
      {"a negative quantity", QStringLiteral("A#-1#m#1#23"), {}, 4, "ilość -1 jest poza zakresem"},
      {"a negative price", QStringLiteral("A#1#m#-0,01#23"), {}, 4, "cena netto -0,01 jest poza zakresem"},
      {"a quantity of 0", QStringLiteral("A#0#m#1#23"), {}, 0, ""},
      {"a 10 000 character number", QStringLiteral("A#") + QString(10000, QLatin1Char('1')) + QStringLiteral("#m#1#23"),
       {}, 4, "ilość ma 10000 znaków, a liczba może mieć najwyżej 32"},
      {"a 32 character number", QStringLiteral("A#") + QString(30, QLatin1Char('0')) + QStringLiteral("12#m#1#23"), {},
       0, ""},
      {"a gross amount past the columns", QStringLiteral("A#1000000000#m#1000000#23"), {}, 4,
       "wartość pozycji (ilość × cena netto z VAT) przekracza"},
      {"a name of 1000 characters", longest + QStringLiteral("#1#m#1#23"), {}, 0, ""},
      {"a name of 1001 characters", longest + QStringLiteral("N#1#m#1#23"), {}, 4, "nazwa jest dłuższa niż 1000 znaków"},
      {"a VAT rate of 11 characters", QStringLiteral("A#1#m#1#zwolniona 23"), {}, 4, "stawka VAT jest dłuższa niż 10"},
      {"an order number of 256 characters", QStringLiteral("A#1#m#1#23"),
       QStringLiteral("1\n2\n") + QString(256, QLatin1Char('Z')) + QStringLiteral("\n"), 3,
       "numer zamówienia jest dłuższy niż 255 znaków"},
      {"a NIP of 31 characters", QStringLiteral("A#1#m#1#23"), QString(31, QLatin1Char('5')) + QStringLiteral("\n2\n3\n"),
       1, "NIP sprzedawcy jest dłuższy niż 30 znaków"},
  };
  for (const auto& c : cases) {
    const QString header = c.header.isEmpty() ? QStringLiteral("1\n2\n3\n") : c.header;
    const auto result = readOrderFile(platform::toCp1250(header + c.line + QStringLiteral("\n")));
    if (c.badLine == 0) {
      EXPECT_TRUE(std::holds_alternative<OrderFile>(result)) << c.what;
      // A passing case ends here, since std::get<OrderFileError> below would throw for it.
      continue;
    }
    // This ASSERT leaves the whole test, so the cases after a failing one are not run.
    ASSERT_TRUE(std::holds_alternative<OrderFileError>(result)) << c.what;
    const OrderFileError& error = std::get<OrderFileError>(result);
    EXPECT_EQ(error.line, c.badLine) << c.what;
    EXPECT_TRUE(error.reason.startsWith(QString::fromUtf8(c.reason))) << c.what << ": " << error.reason.toStdString();
  }
}

TEST(OrderFile, AFileTooLargeOrTooLongToBeAnOrderIsRefusedWhole) {
  // The item lines: the last that may be there, and one more.
  QByteArray lines = "1\n2\n3\n";
  // Fills the file exactly to the limit, which is still accepted.
  for (int i = 0; i < kMaxOrderItems; ++i) lines += "Kabel#1#m#1#23\n";
  EXPECT_EQ(read(lines).items.size(), std::size_t(kMaxOrderItems));
  // The good lines end at kMaxOrderItems + 3 and two blank lines follow, so the extra item is on
  // line kMaxOrderItems + 6. Blank lines count for the numbering, but not towards the number of
  // items.
  const auto tooMany = readOrderFile(lines + "\n\nKabel#1#m#1#23\n");
  ASSERT_TRUE(std::holds_alternative<OrderFileError>(tooMany));
  EXPECT_EQ(std::get<OrderFileError>(tooMany).line, kMaxOrderItems + 6);
  EXPECT_TRUE(std::get<OrderFileError>(tooMany).reason.contains(QStringLiteral("najwyżej 5000 pozycji")));

  // The size is checked before a byte is decoded.
  EXPECT_FALSE(orderFileSizeError(kMaxOrderFileBytes).has_value());
  const std::optional<OrderFileError> tooLarge = orderFileSizeError(kMaxOrderFileBytes + 1);
  ASSERT_TRUE(tooLarge.has_value());
  EXPECT_EQ(tooLarge->line, 0);
  EXPECT_TRUE(tooLarge->text().contains(QStringLiteral("najwyżej 8 MB"))) << tooLarge->text().toStdString();
  const auto large = readOrderFile(QByteArray(kMaxOrderFileBytes + 1, '\n'));
  ASSERT_TRUE(std::holds_alternative<OrderFileError>(large));
  EXPECT_EQ(std::get<OrderFileError>(large).line, 0);
}

// Texts the database would not keep as written are named by line and field; the
// bidirectional controls are gone before anything is used.
TEST(OrderFile, TextsOutsideTheCodePageAreNamedByLineAndField) {
  // This character lies outside the basic plane and takes two QChars. Its stored form below is a
  // single question mark, so the pair must be replaced as one character.
  const QString pizza = QString::fromUcs4(U"\U0001F355", 1);
  const QString text = QStringLiteral("1\n2\nZAM ñ\nPizza ") + pizza + QStringLiteral("#1#szt.#10#23\n") +
                       QStringLiteral("Kabel\u202E#1#m#1#23\n");
  // The mark makes the reader take the bytes as UTF-8. A file in the Windows code page could not
  // carry these characters at all.
  OrderFile order = read(QByteArray("\xEF\xBB\xBF") + text.toUtf8());
  // U+202E is dropped while reading, so "Kabel" is storable and does not appear in the list
  // checked next.
  EXPECT_EQ(order.items.at(1).name, QStringLiteral("Kabel"));
  const std::vector<UnstorableText> unstorable = unstorableOrderTexts(order);
  ASSERT_EQ(unstorable.size(), 2u);
  EXPECT_EQ(unstorable[0].caption, QStringLiteral("wiersz 3, numer zamówienia"));
  EXPECT_EQ(unstorable[1].caption, QStringLiteral("wiersz 4, nazwa"));
  EXPECT_EQ(unstorable[1].stored, QStringLiteral("Pizza ?"));
  // Replaces the texts by what the database would keep: ñ becomes n and the picture becomes a
  // question mark. A second check of the same order then finds nothing left to ask about.
  takeStoredForms(order);
  EXPECT_EQ(order.orderNumber, QStringLiteral("ZAM n"));
  EXPECT_EQ(order.items.at(0).name, QStringLiteral("Pizza ?"));
  EXPECT_TRUE(unstorableOrderTexts(order).empty());
}

}  // namespace
