#pragma once

#include <QDate>
#include <QString>

// Reads the counter back out of a document number by matching the number against its
// numbering format, field by field, as expandNumberFormat writes it: the first counter
// field gives the digits, the date fields must be what the date gives (any digits of their
// width when no date is given), every other character must be itself. Text after the
// format (the family's suffix) is allowed. -1 when the format has no counter field or the
// number does not match it.
int matchCounter(const QString& number, const QString& format, const QDate& date = {});
