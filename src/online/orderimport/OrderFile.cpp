/*
 * Turns the bytes of an order file into an OrderFile, or into an error that names the first bad
 * line. readOrderFile checks the size, decodes the text, takes the first three lines as the header
 * and gives the other non-blank lines to readItem, which reads the amounts through amountOf. Both
 * helpers return either the value or a Polish reason, to which readOrderFile adds the line number.
 * After a successful read, unstorableOrderTexts has to run before takeStoredForms, which
 * overwrites the original texts.
 */
#include "online/orderimport/OrderFile.h"

#include "platform/text/Cp1250.h"
#include "platform/text/Formats.h"

#include <QLocale>
#include <QStringConverter>
#include <QStringList>

#include <cmath>
#include <optional>

namespace {

// The widths of the columns the order's texts go into.
constexpr int kNameLength = 1000;
constexpr int kShortLength = 10;
constexpr int kOrderNumberLength = 255;
constexpr int kNipLength = 30;
// A number text longer than this is no amount a column can hold, however it reads.
constexpr int kNumberLength = 32;

// The length the text takes in its Windows-1250 column.
qsizetype storedLength(const QString& text) { return storedForm(text).size(); }

QString tooLong(const QString& what, int length) { return QStringLiteral("%1 jest dłuższy niż %2 znaków").arg(what).arg(length); }
QString tooLongFeminine(const QString& what, int length) {
  return QStringLiteral("%1 jest dłuższa niż %2 znaków").arg(what).arg(length);
}

QString amountText(double value) { return QLocale(QLocale::Polish).toString(value, 'f', 0); }

// A quantity or price: a finite number from 0 to the column's largest amount.
std::variant<double, QString> amountOf(const QString& what, const QString& field) {
  // Spaces around the number do not count towards its length. With the point turned into a comma,
  // "2.5" and "2,5" read alike.
  QString text = field.trimmed();
  if (text.size() > kNumberLength)
    return QStringLiteral("%1 ma %2 znaków, a liczba może mieć najwyżej %3").arg(what).arg(text.size()).arg(kNumberLength);
  text.replace(QLatin1Char('.'), QLatin1Char(','));
  const std::optional<double> value = platform::parseFloat(text);
  // NaN must be stopped here: it is neither below 0 nor above the maximum, so the range check that
  // follows would let it through.
  if (!value || !std::isfinite(*value)) return QStringLiteral("%1 „%2” nie jest liczbą").arg(what, field);
  if (*value < 0 || *value > kMaxItemAmount)
    return QStringLiteral("%1 %2 jest poza zakresem od 0 do %3").arg(what, field.trimmed(), amountText(kMaxItemAmount));
  return *value;
}

// The rate of a VAT text such as "23" or "8%", 0 for "zw", "np" and the like.
double rateOf(const QString& vat) {
  QString text = vat.trimmed();
  if (text.endsWith(QLatin1Char('%'))) text.chop(1);
  text.replace(QLatin1Char('.'), QLatin1Char(','));
  const std::optional<double> rate = platform::parseFloat(text);
  // Never below 0, so the gross amount in readItem is at least the net amount and one comparison
  // covers both.
  return rate && std::isfinite(*rate) && *rate > 0 ? *rate : 0.0;
}

// Cuts the line at '#', keeping empty fields so that the positions hold. "Nut#2.5#kg#10#23" gives
// quantity 2.5 and price 10, and the gross amount checked is 2.5 × 10 × 1.23 = 30.75. The line
// number stays 0 until readOrderFile sets it.
std::variant<OrderLine, QString> readItem(const QString& text) {
  const QStringList fields = text.split(QLatin1Char('#'));
  if (fields.size() < 5)
    return QStringLiteral("pozycja ma %1 z 5 pól (nazwa#ilość#jednostka#cena netto#stawka VAT)").arg(fields.size());
  OrderLine line;
  line.name = storableInput(fields[0]);
  line.unit = storableInput(fields[2]);
  line.vat = storableInput(fields[4]);
  if (storedLength(line.name) > kNameLength) return tooLongFeminine(QStringLiteral("nazwa"), kNameLength);
  if (storedLength(line.unit) > kShortLength) return tooLongFeminine(QStringLiteral("jednostka"), kShortLength);
  if (storedLength(line.vat) > kShortLength) return tooLongFeminine(QStringLiteral("stawka VAT"), kShortLength);
  const std::variant<double, QString> quantity = amountOf(QStringLiteral("ilość"), fields[1]);
  if (const QString* reason = std::get_if<QString>(&quantity)) return *reason;
  const std::variant<double, QString> price = amountOf(QStringLiteral("cena netto"), fields[3]);
  if (const QString* reason = std::get_if<QString>(&price)) return *reason;
  line.quantity = std::get<double>(quantity);
  line.netPrice = std::get<double>(price);
  // The line's net and gross amounts go into the same columns.
  if (line.quantity * line.netPrice * (1.0 + rateOf(line.vat) / 100.0) > kMaxItemAmount)
    return QStringLiteral("wartość pozycji (ilość × cena netto z VAT) przekracza %1").arg(amountText(kMaxItemAmount));
  return line;
}

// Calls visit for every text of the order with its line, its field's name and the text.
template <class Order, class Visit>
void forEachText(Order& order, Visit visit) {
  // Order is const OrderFile for reading and plain OrderFile for rewriting, so both callers share
  // one list; a text field added to the order has to be added here to reach them.
  visit(1, QStringLiteral("NIP sprzedawcy"), order.sellerNip);
  visit(2, QStringLiteral("NIP nabywcy"), order.purchaserNip);
  visit(3, QStringLiteral("numer zamówienia"), order.orderNumber);
  for (auto& line : order.items) {
    visit(line.line, QStringLiteral("nazwa"), line.name);
    visit(line.line, QStringLiteral("jednostka"), line.unit);
    visit(line.line, QStringLiteral("stawka VAT"), line.vat);
  }
}

}  // namespace

QString OrderFileError::text() const {
  if (line <= 0) return QStringLiteral("Nie można odczytać pliku zamówienia: ") + reason + QLatin1Char('.');
  // The reason goes in last because it can quote the file: a "%1" in it would otherwise be taken
  // for a place to fill.
  return QStringLiteral("Pliku zamówienia nie zaimportowano: wiersz %1 jest błędny (%2).").arg(line).arg(reason);
}

QString decodeOrderText(const QByteArray& bytes) {
  if (std::optional<QStringConverter::Encoding> bom = QStringConverter::encodingForData(bytes)) {
    QStringDecoder decoder(*bom);
    QString text = decoder.decode(bytes);
    // A mark left in the text would become the first character of the seller's NIP.
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    return text;
  }
  return platform::fromCp1250(bytes);
}

std::optional<OrderFileError> orderFileSizeError(qint64 bytes) {
  if (bytes <= kMaxOrderFileBytes) return std::nullopt;
  return OrderFileError{0, QStringLiteral("plik ma %1 bajtów, a plik zamówienia może mieć najwyżej %2 MB")
                               .arg(QLocale(QLocale::Polish).toString(bytes))
                               .arg(kMaxOrderFileBytes / (1024 * 1024))};
}

std::variant<OrderFile, OrderFileError> readOrderFile(const QByteArray& bytes) {
  if (std::optional<OrderFileError> tooLarge = orderFileSizeError(bytes.size())) return *tooLarge;
  QString text = decodeOrderText(bytes);
  // Pairs go first: replacing single CR characters first would make two line ends of each CR LF,
  // and the extra empty lines would shift the header and the line numbers.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  const QStringList lines = text.split(QLatin1Char('\n'));
  OrderFile file;
  struct HeaderLine {
    QString* target;
    int length;
    QString what;
  };
  // Indexed by line, so the order must match the file's first three lines. The entries point into
  // file, which has to stay in place until the loop ends.
  const HeaderLine header[] = {{&file.sellerNip, kNipLength, QStringLiteral("NIP sprzedawcy")},
                               {&file.purchaserNip, kNipLength, QStringLiteral("NIP nabywcy")},
                               {&file.orderNumber, kOrderNumberLength, QStringLiteral("numer zamówienia")}};
  for (int i = 0; i < lines.size(); ++i) {
    const QString& line = lines[i];
    if (i < 3) {
      const HeaderLine& h = header[i];
      *h.target = storableInput(line.trimmed());
      if (storedLength(*h.target) > h.length) return OrderFileError{i + 1, tooLong(h.what, h.length)};
      continue;
    }
    if (line.trimmed().isEmpty()) continue;
    // The limit counts items, not lines, and is tested before the next one is read: the 5000th
    // passes, the 5001st gives the error.
    if (int(file.items.size()) == kMaxOrderItems)
      return OrderFileError{i + 1, QStringLiteral("plik zamówienia może mieć najwyżej %1 pozycji").arg(kMaxOrderItems)};
    std::variant<OrderLine, QString> item = readItem(line);
    if (const QString* reason = std::get_if<QString>(&item)) return OrderFileError{i + 1, *reason};
    file.items.push_back(std::get<OrderLine>(item));
    file.items.back().line = i + 1;
  }
  return file;
}

std::vector<UnstorableText> unstorableOrderTexts(const OrderFile& order) {
  std::vector<StorableField> fields;
  forEachText(order, [&](int line, const QString& field, const QString& text) {
    fields.push_back({QStringLiteral("wiersz %1, %2").arg(line).arg(field), text});
  });
  return unstorableTexts(fields);
}

// readOrderFile measured the stored forms, so the replaced texts still fit their columns.
void takeStoredForms(OrderFile& order) {
  forEachText(order, [](int, const QString&, QString& text) { text = storedForm(text); });
}
