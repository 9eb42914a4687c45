#include "records/parties/PartyLists.h"

#include "core/convert/Converter.h"
#include "core/utils/Vclmethods.h"
#include "platform/widgets/ComboOnDemand.h"

#include <QComboBox>

QString partyFilterCondition(const QString& table, const QString& text) {
  QString condition = table + QStringLiteral(".WIDOCZNY = 1");
  if (text.isEmpty()) return condition;
  // CONTAINING ignores the letter case and takes every character literally ('%' and '_'
  // too), without an UPPER call for every column of every row the server passes.
  QStringList tests;
  for (const char* column : {"IDENT", "FIRMA", "NAZWISKO", "NIP", "NIP", "NIP", "MIEJSCOWOSC", "ULICA", "TELEFON"})
    tests << QStringLiteral("%1.%2 CONTAINING ?").arg(table, QLatin1String(column));
  return condition + QStringLiteral(" AND (") + tests.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

QVariantList partyFilterParameters(const QString& text) {
  if (text.isEmpty()) return {};
  const QVariant typed(text);
  return {typed, typed, typed, typed, formatNip(text, 0), formatNip(text, 1), typed, typed, typed};
}

QString partySortKey(const QString& column, const QStringList& caselessColumns, const QStringList& listColumns,
                     const QString& current) {
  if (column.isEmpty()) return QStringLiteral("NOTATKA");
  if (caselessColumns.contains(column)) return QStringLiteral("lower(") + column + QLatin1Char(')');
  if (listColumns.contains(column, Qt::CaseInsensitive)) return column;
  return current;
}

void selectComboItem(QComboBox* combo, const QString& text, bool ignoreCase) {
  platform::ensureComboText(combo, text);
  const int index = text.isEmpty() ? -1 : ignoreCase ? findComboItem(combo, text) : combo->findText(text);
  combo->setCurrentIndex(index);
  if (combo->isEditable()) combo->setEditText(index < 0 ? QString() : combo->itemText(index));
}
