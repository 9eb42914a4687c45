#pragma once

#include "records/numbering/NumberFamilies.h"

#include <QStringList>
#include <QVariantList>

// The statement and its values that store a numbering scheme with every counter at one
// value, for a test to run on the connection it holds.
struct StoredScheme {
  QString sql;
  QVariantList values;
};

inline StoredScheme storedScheme(const QString& name, const QString& format, bool monthly, int counter = 1,
                                 bool commonEu = false) {
  QStringList columns, marks;
  StoredScheme scheme{{}, {name, format, monthly ? 1 : 0, commonEu ? 1 : 0}};
  for (const char* column : kCounterColumns) {
    columns << QLatin1String(column);
    marks << QStringLiteral("?");
    scheme.values << counter;
  }
  scheme.sql = QStringLiteral("INSERT INTO NUMERACJE (ID_NUMERACJI, FORMAT, NOWY_MIESIAC, WSP_UNIJNE_PODST, %1) "
                              "VALUES (?, ?, ?, ?, %2)")
                   .arg(columns.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
  return scheme;
}
