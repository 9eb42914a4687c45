/*
 * Prepares a typed search text for binding and builds the SQL that compares a column with it.
 */
#include "records/common/SearchText.h"

#include "platform/text/Cp1250.h"
#include "platform/text/TextCharacters.h"

SearchText searchText(const QString& typed, int longestColumn) {
  SearchText search;
  search.text.reserve(typed.size());
  for (const QChar c : platform::withoutBidiControls(typed))
    if (c.category() != QChar::Other_Control) search.text += c;
  // Input of nothing but stripped characters matches nothing, while an empty box remains an
  // ordinary search.
  search.matchesNothing = (search.text.isEmpty() && !typed.isEmpty()) || search.text.size() > longestColumn ||
                          !platform::isCp1250Encodable(search.text);
  return search;
}

QString containingParameter(int longestColumn) {
  return QStringLiteral(" CONTAINING CAST(? AS VARCHAR(%1))").arg(longestColumn);
}
