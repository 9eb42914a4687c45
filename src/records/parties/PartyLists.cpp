#include "records/parties/PartyLists.h"

#include "core/convert/Converter.h"
#include "core/utils/Vclmethods.h"

#include <QComboBox>

QString partyFilterCondition(const QString& table, const QString& text) {
  QString condition = table + QStringLiteral(".WIDOCZNY = 1");
  if (text.isEmpty()) return condition;
  QStringList tests;
  for (const char* column : {"IDENT", "FIRMA", "NAZWISKO"})
    tests << QStringLiteral("UPPER(%1.%2) LIKE UPPER(?)").arg(table, QLatin1String(column));
  for (int i = 0; i < 3; ++i) tests << QStringLiteral("UPPER(%1.NIP) LIKE ?").arg(table);
  for (const char* column : {"MIEJSCOWOSC", "ULICA"})
    tests << QStringLiteral("UPPER(%1.%2) LIKE UPPER(?)").arg(table, QLatin1String(column));
  tests << QStringLiteral("%1.TELEFON LIKE ?").arg(table);
  return condition + QStringLiteral(" AND (") + tests.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

QVariantList partyFilterParameters(const QString& text) {
  if (text.isEmpty()) return {};
  auto contains = [](const QString& part) { return QVariant(QLatin1Char('%') + part + QLatin1Char('%')); };
  const QVariant typed = contains(text);
  return {typed,
          typed,
          typed,
          contains(formatNip(text, 0)),
          contains(formatNip(text, 1)),
          typed,
          typed,
          typed,
          typed};
}

QString partySortKey(const QString& column, const QStringList& caselessColumns, const QStringList& listColumns,
                     const QString& current) {
  if (column.isEmpty()) return QStringLiteral("NOTATKA");
  if (caselessColumns.contains(column)) return QStringLiteral("lower(") + column + QLatin1Char(')');
  if (listColumns.contains(column, Qt::CaseInsensitive)) return column;
  return current;
}

void selectComboItem(QComboBox* combo, const QString& text, bool ignoreCase) {
  const int index = text.isEmpty() ? -1 : ignoreCase ? findComboItem(combo, text) : combo->findText(text);
  combo->setCurrentIndex(index);
  if (combo->isEditable()) combo->setEditText(index < 0 ? QString() : combo->itemText(index));
}
