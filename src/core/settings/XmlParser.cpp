#include "core/settings/XmlParser.h"

#include "core/log/Logging.h"
#include "core/messages/Messages.h"
#include "core/settings/SafeFile.h"
#include "platform/system/AtomicFile.h"
#include "platform/text/ErrorText.h"

#include <QFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <stdexcept>

namespace XmlParser {
namespace {

const QString kDocument = QStringLiteral("XML");
const QString kRecord = QStringLiteral("Record");
const QString kType = QStringLiteral("Type");
const QString kName = QStringLiteral("Name");
const QString kValue = QStringLiteral("Value");

// Any line break the parser hands over (LF, or CR LF / CR from a file written by another
// tool) becomes CR LF, the form the program keeps texts in.
QString toCrLf(QString text) {
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  return text;
}

// The text of an element that must hold text only; an element inside raises.
QString elementText(QXmlStreamReader& xml) {
  const QString text = xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
  if (xml.hasError()) throw std::runtime_error(xml.errorString().toStdString());
  return text;
}

void readRecord(QXmlStreamReader& xml, record& r) {
  while (xml.readNextStartElement()) {
    const auto name = xml.name();
    if (name == kType)
      r.key = elementText(xml);
    else if (name == kName)
      r.text = toCrLf(elementText(xml));
    else if (name == kValue)
      r.flag = elementText(xml) == QLatin1String("1");
    else
      xml.skipCurrentElement();
  }
}

void parse(QXmlStreamReader& xml, records& list) {
  if (!xml.readNextStartElement()) return;  // an empty document reads as no records
  if (xml.name() != kDocument) {
    // Another document element: no records here; the rest must still be well-formed.
    xml.skipCurrentElement();
  } else {
    while (xml.readNextStartElement()) {
      record r;
      readRecord(xml, r);
      list.push_back(std::move(r));
    }
  }
  while (!xml.atEnd()) xml.readNext();
}

}  // namespace

bool loadFromFile(const QString& path, records& list) {
  if (!QFile::exists(path)) return false;
  list.clear();
  try {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error(file.errorString().toStdString());
    QXmlStreamReader xml(&file);
    parse(xml, list);
    if (xml.hasError()) throw std::runtime_error(xml.errorString().toStdString());
    return true;
  } catch (const std::exception& e) {
    list.clear();  // half a file is no better than none: the caller uses its defaults
    getLogging().error(QStringLiteral("CommonCode\\code\\XmlParser loadFromFile File: ") + path +
                       platform::errorText(e));
    // The user's file is kept under another name rather than deleted; the caller goes on
    // with its defaults.
    const QString kept = keepAside(path);
    showMessageBox(MessageType::Warning,
                   QStringLiteral("Plik ustawień \"%1\" jest uszkodzony i nie został wczytany. "
                                  "Użyto ustawień domyślnych.")
                           .arg(path) +
                       (kept.isEmpty() ? QString() : QStringLiteral("\nUszkodzony plik zachowano jako \"%1\".").arg(kept)));
    return false;
  }
}

bool saveToFile(const QString& path, const records& list) {
  QByteArray bytes;
  QXmlStreamWriter xml(&bytes);
  xml.setAutoFormatting(true);
  xml.setAutoFormattingIndent(2);
  xml.writeStartDocument(QStringLiteral("1.0"));
  xml.writeStartElement(kDocument);
  for (const record& r : list) {
    xml.writeStartElement(kRecord);
    xml.writeTextElement(kType, r.key);
    xml.writeTextElement(kName, r.text);
    xml.writeTextElement(kValue, r.flag ? QStringLiteral("1") : QStringLiteral("0"));
    xml.writeEndElement();
  }
  xml.writeEndElement();
  xml.writeEndDocument();

  QString error;
  if (platform::writeFileReplacing(path, bytes, &error)) return true;
  getLogging().error(QStringLiteral("CommonCode\\code\\XmlParser saveToFile File: ") + path + error);
  return false;
}

}  // namespace XmlParser
