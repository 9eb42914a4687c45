#include "rates/RateTables.h"

#include "core/convert/Converter.h"
#include "platform/text/Formats.h"

#include <QDate>
#include <QXmlStreamReader>

namespace {

const QString kPln = QStringLiteral("PLN");

// A number of a rate file: the digits, a sign and one decimal separator, '.' read as ','.
double readNumber(const QString& text) { return platform::parseFloat(keepDigits(text, true)).value_or(0.0); }

bool isIsoDate(const QString& text) { return QDate::fromString(text, Qt::ISODate).isValid(); }

// The list order of both banks: EUR and USD go right after the złoty as they are met (so
// the later of the two ends first), every other currency to the end.
void placeEntry(std::vector<currency>& entries, const currency& entry) {
  const QString code = entry.getCode(false);
  if (code == QLatin1String("EUR") || code == QLatin1String("USD"))
    entries.insert(entries.begin() + 1, entry);
  else
    entries.push_back(entry);
}

RateTable refused(const QString& why) {
  RateTable table;
  table.error = why;
  return table;
}

// What the reader stopped at: a body that is not well-formed XML cannot be loaded at all;
// a document of the wrong kind is a table that was refused.
RateTable refusedBy(const QXmlStreamReader& reader, const QString& why) {
  if (!reader.hasError()) return refused(why);
  RateTable table = refused(reader.errorString());
  table.unreadable = true;
  return table;
}

// Moves the reader to the root element; false when the document has none.
bool readRoot(QXmlStreamReader& reader) { return reader.readNextStartElement(); }

struct NbpItem {
  QString code;
  QString multiplier;
  QString rate;
};

NbpItem readNbpItem(QXmlStreamReader& reader) {
  NbpItem item;
  while (reader.readNextStartElement()) {
    const auto name = reader.qualifiedName();
    if (name == QLatin1String("przelicznik")) item.multiplier = reader.readElementText();
    else if (name == QLatin1String("kod_waluty")) item.code = reader.readElementText().trimmed();
    else if (name == QLatin1String("kurs_sredni")) item.rate = reader.readElementText();
    else reader.skipCurrentElement();
  }
  return item;
}

// The number of units a rate is quoted for, so that it reads at least 0,1 zł: 1, 100 or
// 10 000 (beyond that the currency stays per 10 000 units).
int quoteUnits(double perUnit) {
  if (perUnit >= 0.1) return 1;
  if (perUnit * 100 >= 0.1) return 100;
  return 10000;
}

}  // namespace

RateTable parseNbpTable(const QByteArray& xml) {
  QXmlStreamReader reader(xml);
  if (!readRoot(reader) || reader.qualifiedName() != QLatin1String("tabela_kursow"))
    return refusedBy(reader, QStringLiteral("no element tabela_kursow"));

  RateTable table;
  std::vector<NbpItem> items;
  while (reader.readNextStartElement()) {
    const auto name = reader.qualifiedName();
    if (name == QLatin1String("numer_tabeli")) table.tableNumber = reader.readElementText().trimmed();
    else if (name == QLatin1String("data_publikacji")) table.date = reader.readElementText().trimmed();
    else if (name == QLatin1String("pozycja")) items.push_back(readNbpItem(reader));
    else reader.skipCurrentElement();
  }
  if (reader.hasError()) return refusedBy(reader, {});
  if (table.tableNumber.isEmpty()) return refused(QStringLiteral("no table number"));
  if (!isIsoDate(table.date)) return refused(QStringLiteral("no publication date"));

  table.entries.emplace_back(kPln, 1, 1.0, table.date);
  for (const NbpItem& item : items) {
    if (item.code.isEmpty() || item.code == kPln) continue;
    const double rate = readNumber(item.rate);
    if (rate <= 0) {
      table.skipped << item.code + QStringLiteral(": rate '") + item.rate + QLatin1Char('\'');
      continue;
    }
    const int units = item.multiplier.isEmpty() ? 1 : platform::parseInt(keepDigits(item.multiplier, false)).value_or(1);
    placeEntry(table.entries, currency(item.code, units > 0 ? units : 1, rate, table.date));
  }
  if (table.entries.size() < 2) return refused(QStringLiteral("no rates"));
  table.complete = true;
  return table;
}

RateTable parseEcbRates(const QByteArray& xml, const QString& day) {
  QXmlStreamReader reader(xml);
  if (!readRoot(reader) || reader.qualifiedName() != QLatin1String("gesmes:Envelope"))
    return refusedBy(reader, QStringLiteral("no element gesmes:Envelope"));

  // The chosen day's rates per euro, in the file's order.
  QString date;
  std::vector<std::pair<QString, QString>> perEuro;
  bool found = false;
  while (reader.readNextStartElement()) {
    if (reader.qualifiedName() != QLatin1String("Cube")) {
      reader.skipCurrentElement();
      continue;
    }
    while (reader.readNextStartElement()) {
      const QString time = reader.attributes().value(QLatin1String("time")).toString();
      const bool wanted = reader.qualifiedName() == QLatin1String("Cube") && !found &&
                          (day.isEmpty() ? !time.isEmpty() : time == day);
      if (!wanted) {
        reader.skipCurrentElement();
        continue;
      }
      found = true;
      date = time;
      while (reader.readNextStartElement()) {
        const auto attributes = reader.attributes();
        perEuro.emplace_back(attributes.value(QLatin1String("currency")).toString().trimmed(),
                             attributes.value(QLatin1String("rate")).toString());
        reader.skipCurrentElement();
      }
    }
  }
  if (reader.hasError()) return refusedBy(reader, {});
  if (!found) return refused(day.isEmpty() ? QStringLiteral("no day") : QStringLiteral("no rates of ") + day);
  if (!isIsoDate(date)) return refused(QStringLiteral("no date"));

  double plnPerEuro = 0;
  for (const auto& [code, rate] : perEuro)
    if (code == kPln) plnPerEuro = readNumber(rate);
  if (plnPerEuro <= 0) return refused(QStringLiteral("no PLN rate"));

  RateTable table;
  table.date = date;
  table.entries.emplace_back(kPln, 1, 1.0, date);
  for (const auto& [code, rateText] : perEuro) {
    if (code.isEmpty() || code == kPln || code == QLatin1String("EUR")) continue;
    const double rate = readNumber(rateText);
    if (rate <= 0) {
      table.skipped << code + QStringLiteral(": rate '") + rateText + QLatin1Char('\'');
      continue;
    }
    const double perUnit = plnPerEuro / rate;
    const int units = quoteUnits(perUnit);
    currency entry(code, units, 1.0, date);
    entry.setRate(roundTo(perUnit * units, 4));
    placeEntry(table.entries, entry);
  }
  table.entries.insert(table.entries.begin() + 1, currency(QStringLiteral("EUR"), 1, roundTo(plnPerEuro, 4), date));
  table.complete = true;
  return table;
}
