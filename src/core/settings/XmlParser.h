#pragma once

#include <QString>

#include <vector>

// The record files of the settings folder: a flat sequence of records, each a key, a text
// and a flag, kept as UTF-8 XML:
//   <XML><Record><Type>key</Type><Name>text</Name><Value>1|0</Value></Record>...</XML>
namespace XmlParser {

struct record {
  record() = default;
  record(QString key, bool flag, QString text) : key(std::move(key)), text(std::move(text)), flag(flag) {}

  QString key;   // "Type"; empty in the option-list files
  QString text;  // "Name"; line breaks are CR LF
  bool flag = false;  // "Value"

  bool operator==(const record&) const = default;
};

using records = std::vector<record>;

// Reads the file into list (replacing it). False when the file is missing (list untouched)
// or unusable. An unusable file (not well-formed, unreadable) is logged, moved aside under
// another name and reported to the user; the list is then empty.
bool loadFromFile(const QString& path, records& list);

// Writes the records in list order. The file is replaced only by a completely written
// one: on failure the old file stays, the failure is logged and false is returned.
bool saveToFile(const QString& path, const records& list);

}  // namespace XmlParser
