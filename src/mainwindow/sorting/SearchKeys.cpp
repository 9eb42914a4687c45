#include "mainwindow/sorting/SearchKeys.h"

#include "core/log/Logging.h"
#include "database/TFormDatabase.h"
#include "database/indexes/SearchIndex.h"
#include "platform/firebird/Statement.h"
#include "platform/text/ErrorText.h"

#include <QRegularExpression>
#include <QSet>

namespace {

const QString kSource = QStringLiteral("CommonCode\\class\\Sorting\\SearchKeys ");

// Table and column names come from the lists' fixed descriptions; anything else is refused.
bool isPlainName(const QString& name) {
  static const QRegularExpression plain(QStringLiteral("^[A-Z][A-Z0-9_]*$"));
  return plain.match(name).hasMatch();
}

// The distinct values of the first column of rows, gathered up to a limit.
class DistinctValues {
 public:
  explicit DistinctValues(int limit) : limit_(limit) {}
  // Reads the rows of the open statement; false, reading no further, once there are more
  // values than the limit.
  bool addRows(platform::Statement& rows) {
    for (platform::Row row; rows.fetch(row);) {
      const QString value = row.at(0).toString();
      if (seen_.contains(value)) continue;
      if (values_.size() == limit_) return false;
      seen_.insert(value);
      values_ << value;
    }
    rows.closeCursor();
    return true;
  }
  const QStringList& values() const { return values_; }

 private:
  int limit_;
  QStringList values_;
  QSet<QString> seen_;
};

// "CAST(? AS VARCHAR(n)), …" for the values, and the values.
ListStatement castValues(const QStringList& values) {
  ListStatement out;
  QStringList marks;
  for (const QString& value : values) {
    marks << QStringLiteral("CAST(? AS VARCHAR(%1))").arg(std::max<qsizetype>(1, value.size()));
    out.params << value;
  }
  out.sql = marks.join(QStringLiteral(", "));
  return out;
}

}  // namespace

ListStatement searchKeysCondition(const SearchKeys& keys) {
  const QString column = QStringLiteral(" AND FKT.") + keys.column + QStringLiteral(" IN (");
  if (keys.values.isEmpty()) return {column + QStringLiteral("CAST(? AS VARCHAR(1)))"), {QVariant()}};
  const ListStatement values = castValues(keys.values);
  return {column + values.sql + QLatin1Char(')'), values.params};
}

std::optional<SearchKeys> findSearchKeys(const ListSearch& search) {
  if (!FormDatabase || !FormDatabase->MainDatabase.isOpen() || search.text.isEmpty()) return std::nullopt;
  if (!isPlainName(search.table) || !isPlainName(search.numberColumn) ||
      !(search.itemTable.isEmpty() || isPlainName(search.itemTable)))
    return std::nullopt;
  platform::Connection& db = FormDatabase->MainDatabase;
  try {
    switch (search.mode) {
      case 0: {
        const auto numbers = searchedTextsContaining(db, search.table, search.numberColumn, search.text, kMostSearchKeys);
        if (!numbers) return std::nullopt;
        return SearchKeys{search.numberColumn, *numbers};
      }
      case 1: {
        platform::Statement purchasers(db);
        purchasers.prepare(QStringLiteral("SELECT FIRST %1 KNT.IDENT FROM KONTRAHENCI KNT ").arg(kMostSearchKeys + 1) +
                           search.contractorCondition.sql);
        purchasers.open(search.contractorCondition.params);
        DistinctValues idents(kMostSearchKeys);
        if (!idents.addRows(purchasers)) return std::nullopt;
        return SearchKeys{QStringLiteral("ID_KONTRAHENTA"), idents.values()};
      }
      case 2: {
        if (search.itemTable.isEmpty()) return std::nullopt;
        const auto names = searchedTextsContaining(db, search.itemTable, QStringLiteral("NAZWA"), search.text,
                                                   kMostSearchKeys);
        if (!names) return std::nullopt;
        // The documents of those items, each once, a name at a time along the names' index,
        // so that a name of very many items is read no further than the limit.
        platform::Statement items(db);
        items.prepare(QStringLiteral("SELECT FIRST %1 POZ.%2 FROM %3 POZ WHERE POZ.NAZWA = ? ORDER BY POZ.NAZWA")
                          .arg(kMostSearchKeys + 1)
                          .arg(search.numberColumn, search.itemTable));
        DistinctValues documents(kMostSearchKeys);
        for (const QString& name : *names) {
          items.open({name});
          if (!documents.addRows(items)) return std::nullopt;
        }
        return SearchKeys{search.numberColumn, documents.values()};
      }
      default:
        return std::nullopt;
    }
  } catch (const std::exception& e) {
    // The search runs as it is, only slower.
    getLogging().debug(kSource + QStringLiteral("findSearchKeys ") + platform::errorText(e));
    return std::nullopt;
  }
}
