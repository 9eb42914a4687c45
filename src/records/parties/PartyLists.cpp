#include "records/parties/PartyLists.h"

#include "core/convert/Converter.h"
#include "core/utils/Vclmethods.h"
#include "platform/widgets/ComboOnDemand.h"
#include "records/common/SearchText.h"

#include <QComboBox>

namespace {

// The longest party column searched: FIRMA.
constexpr int kLongestPartyColumn = 250;

}  // namespace

QString partyFilterCondition(const QString& table, const QString& text) {
  QString condition = table + QStringLiteral(".WIDOCZNY = 1");
  if (text.isEmpty()) return condition;
  if (searchText(text, kLongestPartyColumn).matchesNothing) return condition + QStringLiteral(" AND 1 = 0");
  // CONTAINING ignores the letter case and takes every character literally ('%' and '_'
  // too), without an UPPER call for every column of every row the server passes.
  QStringList tests;
  for (const char* column : {"IDENT", "FIRMA", "NAZWISKO", "NIP", "NIP", "NIP", "MIEJSCOWOSC", "ULICA", "TELEFON"})
    tests << table + QLatin1Char('.') + QLatin1String(column) + containingParameter(kLongestPartyColumn);
  return condition + QStringLiteral(" AND (") + tests.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

QVariantList partyFilterParameters(const QString& text) {
  if (text.isEmpty()) return {};
  const SearchText search = searchText(text, kLongestPartyColumn);
  if (search.matchesNothing) return {};
  const QVariant typed(search.text);
  // A NIP layout with its dashes may outgrow the parameter; cut, it still fits no NIP.
  const auto nip = [&](int layout) { return QVariant(formatNip(search.text, layout).left(kLongestPartyColumn)); };
  return {typed, typed, typed, typed, nip(0), nip(1), typed, typed, typed};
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
