#include "platform/text/IniDocument.h"

#include "platform/system/AtomicFile.h"
#include "platform/text/Cp1250.h"

#include <QFile>

namespace platform {
namespace {

// The section name of a "[name]" line, or nothing.
std::optional<QString> sectionName(const QString& line) {
  const QString t = line.trimmed();
  if (!t.startsWith(QLatin1Char('['))) return std::nullopt;
  const qsizetype close = t.indexOf(QLatin1Char(']'));
  if (close < 0) return std::nullopt;
  return t.mid(1, close - 1).trimmed();
}

// The key of a "key=value" line, or nothing.
std::optional<QString> keyName(const QString& line) {
  const qsizetype eq = line.indexOf(QLatin1Char('='));
  if (eq < 0) return std::nullopt;
  return line.left(eq).trimmed();
}

bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The characters of the text that Windows-1250 has no byte for, each once.
QString charactersOutsideCp1250(const QString& text) {
  QString missing;
  for (const char32_t c : text.toUcs4()) {
    const QString one = QString::fromUcs4(&c, 1);
    if (!isCp1250Encodable(one) && !missing.contains(one)) missing += one;
  }
  return missing;
}

}  // namespace

IniDocument IniDocument::load(const QString& path) {
  IniDocument doc;
  QFile file(path);
  if (!file.exists()) return doc;
  if (!file.open(QIODevice::ReadOnly))
    throw IniError("Cannot read " + path.toStdString() + ": " + file.errorString().toStdString());
  const QString text = fromCp1250(file.readAll());
  doc.lines_ = text.split(QLatin1Char('\n'));
  for (QString& line : doc.lines_) {
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
  }
  if (!doc.lines_.isEmpty() && doc.lines_.last().isEmpty()) doc.lines_.removeLast();
  return doc;
}

qsizetype IniDocument::findSection(const QString& section) const {
  for (qsizetype i = 0; i < lines_.size(); ++i) {
    const auto name = sectionName(lines_.at(i));
    if (name && sameName(*name, section)) return i;
  }
  return -1;
}

qsizetype IniDocument::sectionEnd(qsizetype sectionLine) const {
  qsizetype i = sectionLine + 1;
  while (i < lines_.size() && !sectionName(lines_.at(i))) ++i;
  return i;
}

qsizetype IniDocument::findKey(qsizetype sectionLine, const QString& key) const {
  const qsizetype end = sectionEnd(sectionLine);
  for (qsizetype i = sectionLine + 1; i < end; ++i) {
    const auto name = keyName(lines_.at(i));
    if (name && sameName(*name, key)) return i;
  }
  return -1;
}

std::optional<QString> IniDocument::value(const QString& section, const QString& key) const {
  const qsizetype s = findSection(section);
  if (s < 0) return std::nullopt;
  const qsizetype k = findKey(s, key);
  if (k < 0) return std::nullopt;
  const QString& line = lines_.at(k);
  QString v = line.mid(line.indexOf(QLatin1Char('=')) + 1).trimmed();
  if (v.size() >= 2 && (v.front() == QLatin1Char('"') || v.front() == QLatin1Char('\'')) && v.back() == v.front())
    v = v.mid(1, v.size() - 2);
  return v.left(kMaxValueLength);
}

void IniDocument::setValue(const QString& section, const QString& key, const QString& value) {
  // The file is Windows-1250: a character it cannot hold would be stored as '?', and the
  // program would later read another value (another path) than the one given.
  for (const QString& text : {section, key, value}) {
    const QString missing = charactersOutsideCp1250(text);
    if (!missing.isEmpty())
      throw IniError(QStringLiteral("Nie można zapisać ustawienia „%1” (sekcja „%2”): znaków „%3” nie da się zapisać "
                                    "w pliku ustawień, który używa kodowania Windows-1250. Wartość: %4")
                         .arg(key, section, missing, value)
                         .toStdString());
  }
  // A value is one line: line breaks inside it would split it into other keys.
  QString flat = value;
  flat.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
  const QString line = key + QLatin1Char('=') + flat;
  qsizetype s = findSection(section);
  if (s < 0) {
    lines_.append(QLatin1Char('[') + section + QLatin1Char(']'));
    lines_.append(line);
    return;
  }
  const qsizetype k = findKey(s, key);
  if (k >= 0) {
    lines_[k] = line;
    return;
  }
  // After the section's last non-blank line, so a blank line before the next section stays.
  qsizetype at = sectionEnd(s);
  while (at > s + 1 && lines_.at(at - 1).trimmed().isEmpty()) --at;
  lines_.insert(at, line);
}

void IniDocument::save(const QString& path, FileAccess access) const {
  QByteArray bytes;
  for (const QString& line : lines_) {
    bytes += toCp1250(line);
    bytes += "\r\n";
  }
  QString error;
  if (!writeFileReplacing(path, bytes, &error, access))
    throw IniError("Cannot write " + path.toStdString() + ": " + error.toStdString());
}

}  // namespace platform
