#pragma once

#include <QMap>
#include <QString>

namespace GusI {

// A company as the register lookup hands it to the purchaser and seller editors: the NIP
// the editor typed and, after a search, what the register holds about the company.
struct GusData {
  // The NIP trimmed; every other text empty.
  explicit GusData(const QString& nipText = QString());

  QString nip;
  QString name;
  QString town;
  QString street;
  QString houseNumber;
  QString flatNumber;
  QString postalCode;
  QString regon;
  QString commune;
  QString district;
  QString province;
  QString phone;
  QString fax;
  QString email;
  QString www;

  // Takes the company from the register client's result fields after a search for the
  // NIP (given as it was searched). A name that is missing reads as empty.
  void fill(const QString& searchedNip, const QMap<QString, QString>& fields);

  // The value of the first name that is not empty and holds no two adjacent double quotes
  // (the register's way of writing "no value"), trimmed; else the same for the second name;
  // else the empty text.
  static QString getField(const QMap<QString, QString>& fields, const QString& first, const QString& second);
};

}  // namespace GusI
