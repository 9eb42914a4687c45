#include "online/orderimport/OrderFile.h"

#include "platform/text/Cp1250.h"
#include "platform/text/Formats.h"

#include <QStringConverter>
#include <QStringList>

#include <optional>

namespace {

// The widths of the working items' columns.
constexpr int kNameLength = 1000;
constexpr int kShortLength = 10;

std::optional<double> numberOf(QString text) {
  text = text.trimmed();
  text.replace(QLatin1Char('.'), QLatin1Char(','));
  return platform::parseFloat(text);
}

std::variant<OrderLine, QString> readItem(const QString& text) {
  const QStringList fields = text.split(QLatin1Char('#'));
  if (fields.size() < 5)
    return QStringLiteral("pozycja ma %1 z 5 pól (nazwa#ilość#jednostka#cena netto#stawka VAT)").arg(fields.size());
  OrderLine line;
  line.name = fields[0];
  line.unit = fields[2];
  line.vat = fields[4];
  if (line.name.size() > kNameLength) return QStringLiteral("nazwa jest dłuższa niż %1 znaków").arg(kNameLength);
  if (line.unit.size() > kShortLength) return QStringLiteral("jednostka jest dłuższa niż %1 znaków").arg(kShortLength);
  if (line.vat.size() > kShortLength) return QStringLiteral("stawka VAT jest dłuższa niż %1 znaków").arg(kShortLength);
  const std::optional<double> quantity = numberOf(fields[1]);
  if (!quantity) return QStringLiteral("ilość „%1” nie jest liczbą").arg(fields[1]);
  const std::optional<double> price = numberOf(fields[3]);
  if (!price) return QStringLiteral("cena netto „%1” nie jest liczbą").arg(fields[3]);
  line.quantity = *quantity;
  line.netPrice = *price;
  return line;
}

}  // namespace

QString OrderFileError::text() const {
  if (line <= 0) return QStringLiteral("Nie można odczytać pliku zamówienia: ") + reason + QLatin1Char('.');
  return QStringLiteral("Pliku zamówienia nie zaimportowano: wiersz %1 jest błędny (%2).").arg(line).arg(reason);
}

QString decodeOrderText(const QByteArray& bytes) {
  if (std::optional<QStringConverter::Encoding> bom = QStringConverter::encodingForData(bytes)) {
    QStringDecoder decoder(*bom);
    QString text = decoder.decode(bytes);
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    return text;
  }
  return platform::fromCp1250(bytes);
}

std::variant<OrderFile, OrderFileError> readOrderFile(const QByteArray& bytes) {
  QString text = decodeOrderText(bytes);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  const QStringList lines = text.split(QLatin1Char('\n'));
  OrderFile file;
  for (int i = 0; i < lines.size(); ++i) {
    const QString& line = lines[i];
    switch (i) {
      case 0:
        file.sellerNip = line.trimmed();
        continue;
      case 1:
        file.purchaserNip = line.trimmed();
        continue;
      case 2:
        file.orderNumber = line.trimmed();
        continue;
      default:
        break;
    }
    if (line.trimmed().isEmpty()) continue;
    std::variant<OrderLine, QString> item = readItem(line);
    if (const QString* reason = std::get_if<QString>(&item)) return OrderFileError{i + 1, *reason};
    file.items.push_back(std::get<OrderLine>(item));
  }
  return file;
}
