#pragma once

// Raw floors of lists: what a list must read at least, done by the bare client without the
// program's datasets, and the searched records the search benchmarks share.

#include "BenchmarkFigures.h"

#include "platform/firebird/Connection.h"
#include "platform/firebird/Statement.h"

#include <QString>
#include <QVariantList>

// Milliseconds to read the first rows of "columns FROM … WHERE …" in the order given, and to
// count the rows the condition finds (into found when given).
inline double rawShownRowsAndCount(platform::Connection& db, const QString& columns, const QString& fromWhere,
                                   const QString& order, const QVariantList& params, int shownRows, int* found) {
  return milliseconds([&] {
    platform::Row row;
    platform::Statement rows(db);
    rows.prepare(QStringLiteral("SELECT FIRST %1 %2 %3 ORDER BY %4").arg(shownRows).arg(columns, fromWhere, order));
    rows.open(params);
    for (int read = 0; read < shownRows && rows.fetch(row);) ++read;
    rows.closeCursor();
    platform::Statement count(db);
    count.prepare(QStringLiteral("SELECT COUNT(*) ") + fromWhere);
    count.open(params);
    count.fetch(row);
    if (found) *found = row.at(0).toInt();
    count.closeCursor();
  });
}

// The bare reading of a statement: prepared, opened with its values, `rows` rows fetched.
inline int bareRead(platform::Connection& db, const QString& sql, const QVariantList& params, int rows = 1 << 30) {
  platform::Statement st(db);
  st.prepare(sql);
  st.open(params);
  int n = 0;
  for (platform::Row row; n < rows && st.fetch(row);) ++n;
  return n;
}

// `count` purchasers (idents K000000…, NIPs with dashes) and as many wares (idents T000000…)
// with names that repeat in tens and eights, written in one unit of work.
inline void fillSearchedRecords(platform::Connection& db, int count) {
  static const char* const surnames[] = {"Kowalski",  "Nowak",       "Wiśniewski", "Wójcik",    "Kowalczyk",
                                         "Kamiński",  "Lewandowski", "Zieliński",  "Szymański", "Woźniak"};
  static const char* const wares[] = {"Młotek", "Wkrętak", "Klucz płaski", "Piła",
                                      "Wiertło", "Śruba",   "Nakrętka",     "Podkładka"};
  auto unit = db.newTransaction();
  platform::Statement purchaser(db, unit.get());
  purchaser.prepare(QStringLiteral("INSERT INTO KONTRAHENCI (IDENT, NAZWISKO, FIRMA, NIP, MIEJSCOWOSC, ULICA, TELEFON, "
                                   "USUNIETY, WIDOCZNY) VALUES (?, ?, ?, ?, 'Warszawa', 'Długa 1', ?, 0, 1)"));
  platform::Statement ware(db, unit.get());
  ware.prepare(QStringLiteral("INSERT INTO TOWARY (IDENT, NAZWA, KOD, PKWIU, OPIS, NETTO, BRUTTO, VAT, JM, ZESTAW, "
                              "IDENT2, MINIMUM, MAGAZYN, USUNIETY) VALUES (?, ?, ?, '25.73.30', 'stal', 10, 12.3, '23', "
                              "'szt.', 1, ?, -1, 0, 0)"));
  for (int i = 0; i < count; ++i) {
    const QString surname = QString::fromUtf8(surnames[i % 10]);
    const QString nip = QStringLiteral("%1").arg(1000000000LL + i * 7919LL % 8999999999LL);
    purchaser.execute({QStringLiteral("K%1").arg(i, 6, 10, QLatin1Char('0')), QStringLiteral("Jan ") + surname,
                       surname + QStringLiteral(" i syn %1 Sp. z o.o.").arg(i),
                       nip.left(3) + QLatin1Char('-') + nip.mid(3, 3) + QLatin1Char('-') + nip.mid(6, 2) +
                           QLatin1Char('-') + nip.mid(8),
                       QStringLiteral("22 %1").arg(i)});
    const QString ident = QStringLiteral("T%1").arg(i, 6, 10, QLatin1Char('0'));
    ware.execute({ident, QString::fromUtf8(wares[i % 8]) + QStringLiteral(" %1 mm").arg(i % 500),
                  QStringLiteral("590%1").arg(i, 10, 10, QLatin1Char('0')), ident});
  }
  unit->commit();
}
