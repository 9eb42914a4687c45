/*
 * Looks up the text lengths of a table in the server's system tables and checks a document's texts
 * against them in the order given. The first text that is too long ends the check and is the one
 * named in the warning.
 */
#include "documents/base/ColumnLimits.h"

#include "core/messages/Messages.h"
#include "platform/firebird/Dataset.h"
#include "records/common/RecordSupport.h"

#include <QHash>

namespace {

// The character lengths of the table's text columns, as the server declares them.
QHash<QString, int> textColumnLengths(const QString& table) {
  // Columns without a character length, such as numbers, are left out. The names are trimmed
  // because system names can come padded, and the lookup by column name would then miss.
  QHash<QString, int> lengths;
  forEachRow(QStringLiteral("SELECT TRIM(RF.RDB$FIELD_NAME) AS COLUMN_NAME, F.RDB$CHARACTER_LENGTH AS CHARS "
                            "FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
                            "WHERE RF.RDB$RELATION_NAME = ? AND F.RDB$CHARACTER_LENGTH IS NOT NULL"),
             {table}, [&](platform::Dataset& q) {
               lengths.insert(q.asString(QStringLiteral("COLUMN_NAME")).trimmed(),
                              int(q.asInteger(QStringLiteral("CHARS"))));
             });
  return lengths;
}

}  // namespace

std::pair<QString, int> firstTooLongText(const QString& table, const std::vector<ColumnText>& texts) {
  const QHash<QString, int> lengths = textColumnLengths(table);
  for (const ColumnText& t : texts) {
    const auto it = lengths.constFind(t.column);
    // A column not found in the table is passed over. A text exactly as long as its column fits:
    // 20 characters pass a limit of 20, 21 do not.
    if (it != lengths.constEnd() && t.text.trimmed().size() > *it) return {t.column, *it};
  }
  return {QString(), 0};
}

bool textsFitColumns(const QString& table, const std::vector<ColumnText>& texts) {
  const auto [column, length] = firstTooLongText(table, texts);
  // The empty name is the sign that all is well; the length is meaningful only with a name.
  if (column.isEmpty()) return true;
  showMessageBox(MessageType::Warning,
                 QStringLiteral("Dokument nie został zapisany: tekst w polu %1 jest dłuższy niż %2 znaków.")
                     .arg(column)
                     .arg(length));
  return false;
}
