#pragma once

#include "PrintQString.h"
#include "SchemaFixture.h"

#include <QDate>
#include <QVariantMap>

// A copy of the template (current schema, every view in place; the tests' copy) and short forms
// for writing documents and reading view rows as exact texts.
class ViewsFixture : public SchemaFixture {
 protected:
  void SetUp() override {
    SchemaFixture::SetUp();
    db().close();
    const QString path = home.filePath(QStringLiteral("views.fdb"));
    ASSERT_TRUE(copyTestDatabase(testTemplateDatabase(), path)) << "no template";
    db().setDatabaseName(QStringLiteral("localhost:") + path);
    db().open();
  }

  // One row of a table from column names and values.
  void insert(const QString& table, const QVariantMap& values) {
    QStringList marks;
    QVariantList params;
    for (auto it = values.begin(); it != values.end(); ++it) {
      marks << QStringLiteral("?");
      params << it.value();
    }
    exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, values.keys().join(QStringLiteral(", ")),
                                                              marks.join(QStringLiteral(", "))),
         params);
  }

  // An item row: number column, position, VAT text, net, VAT amount, gross.
  void item(const QString& table, const QString& numberColumn, const QString& number, int lp, const QVariant& vat,
            const QString& net, const QString& vatAmount, const QString& gross) {
    insert(table, {{numberColumn, number},
                   {QStringLiteral("LP"), lp},
                   {QStringLiteral("VAT"), vat},
                   {QStringLiteral("NETTO"), net.toDouble()},
                   {QStringLiteral("KWOTAVAT"), vatAmount.toDouble()},
                   {QStringLiteral("BRUTTO"), gross.toDouble()}});
  }

  // The named columns of the view rows that match the condition, each value as the server
  // writes it as text ("null" for null), rows sorted.
  QStringList viewRows(const QString& view, const QStringList& columns, const QString& where,
                       const QVariantList& params = {}) {
    QStringList casts;
    for (const QString& c : columns) casts << QStringLiteral("CAST(%1 AS VARCHAR(300))").arg(c);
    QStringList result;
    for (const platform::Row& r : rows(QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                                           .arg(casts.join(QStringLiteral(", ")), view, where),
                                       params)) {
      QStringList values;
      for (const QVariant& v : r) values << (v.isNull() ? QStringLiteral("null") : v.toString().trimmed());
      result << values.join(QLatin1Char('|'));
    }
    result.sort();
    return result;
  }
  // The one row of a view (or "none"/"several").
  QString viewRow(const QString& view, const QStringList& columns, const QString& where, const QVariantList& params = {}) {
    const QStringList all = viewRows(view, columns, where, params);
    if (all.isEmpty()) return QStringLiteral("none");
    if (all.size() > 1) return QStringLiteral("several: ") + all.join(QStringLiteral(" / "));
    return all.first();
  }

  static QString d(const char* iso) { return QString::fromLatin1(iso); }
  static QDate date(const char* iso) { return QDate::fromString(QLatin1String(iso), Qt::ISODate); }
};

// The register's amount columns after the header columns, in view order.
inline QStringList registerAmounts() {
  return {QStringLiteral("KWOTA_BRUTTO"),          QStringLiteral("KWOTA_VAT"),
          QStringLiteral("KWOTA_NETTO_STAWKA_23"), QStringLiteral("KWOTA_NETTO_STAWKA_8"),
          QStringLiteral("KWOTA_NETTO_STAWKA_5"),  QStringLiteral("KWOTA_NETTO_STAWKA_0"),
          QStringLiteral("KWOTA_NETTO_ZWOLNIENIE"), QStringLiteral("KWOTA_NETTO_NIEDOTYCZY"),
          QStringLiteral("KWOTA_NETTO_STAWKA_X"),  QStringLiteral("KWOTA_VAT_STAWKA_23"),
          QStringLiteral("KWOTA_VAT_STAWKA_8"),    QStringLiteral("KWOTA_VAT_STAWKA_5"),
          QStringLiteral("KWOTA_VAT_STAWKA_X")};
}

