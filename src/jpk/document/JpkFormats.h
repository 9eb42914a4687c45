#pragma once

#include <QDate>
#include <QString>

// The text forms of values in a JPK file.
namespace jpk {

// Rounded half away from zero to the grosz, two decimals, '.' and a leading '-' when
// negative: 1234.5 gives "1234.50".
QString amount(double value);
// A quantity with six decimals as it stands (2.5 gives "2.500000", 1.2345 "1.234500").
QString quantity(double value);
// "yyyy-mm-dd".
QString date(const QDate& date);
// The creation stamp: the moment in UTC as "yyyy-MM-ddTHH:mm:ssZ".
QString stamp(const QDateTime& moment);
QString flag(bool value);  // "true" / "false"

}  // namespace jpk
