#include "mainwindow/sorting/FilterPreferences.h"

#include "core/app/Weakmethods.h"
#include "core/convert/Converter.h"
#include "core/ini/IniFile.h"
#include "core/log/Logging.h"
#include "database/DataAccess.h"
#include "database/indexes/ListIndexes.h"
#include "records/common/RecordSupport.h"
#include "records/common/SearchText.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

const QDate kEarliest(2000, 1, 1);

bool isIdentifier(const QString& text) {
  static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
  return plain.match(text).hasMatch();
}

}  // namespace

// ---------------------------------------------------------------- FilterPreferencesBase

FilterPreferencesBase::FilterPreferencesBase(QString numberColumn)
    : numberColumn_(std::move(numberColumn)), dateFrom_(currentDate()), dateTo_(currentDate()) {}

void FilterPreferencesBase::setOrder(const QString& column) {
  order_ = isOrderColumn(column) ? column.trimmed().toUpper() : numberColumn_;
}

// ---------------------------------------------------------------- FilterPreferences

FilterPreferences::FilterPreferences(QString columns, QString table, QString numberColumn, QString itemTable)
    : FilterPreferencesBase(std::move(numberColumn)),
      columns_(std::move(columns)),
      table_(std::move(table)),
      itemTable_(std::move(itemTable)),
      orderColumns_(columnsOfSelect(columns_)),
      allColumns_(columns_.trimmed().endsWith(QLatin1Char('*'))),
      exists_([](const QString& sql, const QVariantList& params) { return DataAccessI::exists(sql, params); }),
      findKeys_(findSearchKeys) {}

std::unique_ptr<FilterPreferences> newFilterPreferences(const QString& columns, const QString& table,
                                                        const QString& numberColumn, const QString& itemTable) {
  return std::make_unique<FilterPreferences>(columns, table, numberColumn, itemTable);
}

void FilterPreferences::setTableColumns(const QSet<QString>& columns) {
  tableColumns_.clear();
  for (const QString& column : columns) tableColumns_.insert(column.trimmed().toUpper());
  if (allColumns_) orderColumns_ = tableColumns_;
}

bool FilterPreferences::isOrderColumn(const QString& column) const {
  const QString wanted = column.trimmed().toUpper();
  return wanted == getNumberColumn().toUpper() || orderColumns_.contains(wanted) ||
         contractorSearchColumns().contains(wanted);
}

bool FilterPreferences::hasColumn(const QString& column) const {
  return tableColumns_.isEmpty() || tableColumns_.contains(column);
}

bool FilterPreferences::searchesContractors() const { return !searchText_.isEmpty() && searchMode_ == 1; }

void FilterPreferences::load(IIniFile& ini, const QString& section) {
  setFilterOn(ini.getBool(section, QStringLiteral("checkFiltruj"), false));
  setOrder(ini.getString(section, QStringLiteral("order"), QStringLiteral("NR_LUMENO")));
  setDateFrom(ini.getDate(section, QStringLiteral("dataOd"), kEarliest));
  setDateTo(ini.getDate(section, QStringLiteral("dataDo"), currentDate().addDays(365)));
  period_ = ini.getInt(section, QStringLiteral("okres"), 10);
  // A custom range is not restored as custom: the list comes back with "Wszystkie".
  if (period_ == 0) period_ = 10;
  seller_ = ini.getString(section, QStringLiteral("sprzedawca"), QString());
  buyer_ = ini.getString(section, QStringLiteral("nabywca"), QString());
  transferOnly_ = ini.getBool(section, QStringLiteral("checkPrzelewowe"), false);
  unpaidOnly_ = ini.getBool(section, QStringLiteral("checkNiezaplacone"), false);
  overdueOnly_ = ini.getBool(section, QStringLiteral("checkTerminMinal"), false);
  bySaleDate_ = ini.getBool(section, QStringLiteral("checkDataSprzedazy"), false);
}

void FilterPreferences::save(IIniFile& ini, const QString& section) const {
  ini.setBool(section, QStringLiteral("checkFiltruj"), getFilterOn());
  ini.setString(section, QStringLiteral("order"), getOrder());
  ini.setDate(section, QStringLiteral("dataOd"), getDateFrom());
  ini.setDate(section, QStringLiteral("dataDo"), getDateTo());
  ini.setInt(section, QStringLiteral("okres"), period_);
  ini.setString(section, QStringLiteral("sprzedawca"), seller_);
  ini.setString(section, QStringLiteral("nabywca"), buyer_);
  ini.setBool(section, QStringLiteral("checkPrzelewowe"), transferOnly_);
  ini.setBool(section, QStringLiteral("checkNiezaplacone"), unpaidOnly_);
  ini.setBool(section, QStringLiteral("checkTerminMinal"), overdueOnly_);
  ini.setBool(section, QStringLiteral("checkDataSprzedazy"), bySaleDate_);
}

// Conditions on columns the list's table lacks are left out (the corrections have no
// ZAPLACONA and no DATA_SP, only the advance invoices have KONCOWA), so a hand-edited INI
// section never breaks its list.
ListStatement FilterPreferences::condition() const {
  QStringList parts;
  QVariantList values;
  const QString date = bySaleDate_ && hasColumn(QStringLiteral("DATA_SP")) ? QStringLiteral("FKT.DATA_SP")
                                                                           : QStringLiteral("FKT.DATA_WYST");
  parts << date + QStringLiteral(" >= ? AND ") + date + QStringLiteral(" <= ?");
  values << getDateFrom() << getDateTo();
  const bool paidFlag = hasColumn(QStringLiteral("ZAPLACONA"));
  if (transferOnly_ && hasColumn(QStringLiteral("FORMA_PL"))) parts << QStringLiteral("FKT.FORMA_PL = 'przelewem'");
  if (unpaidOnly_ && paidFlag) parts << QStringLiteral("FKT.ZAPLACONA <> 0");
  if (overdueOnly_ && hasColumn(QStringLiteral("DATA_PL"))) {
    parts << (paidFlag ? QStringLiteral("FKT.DATA_PL < ? AND FKT.ZAPLACONA <> 0") : QStringLiteral("FKT.DATA_PL < ?"));
    values << currentDate();
  }
  // A party that is gone adds no condition: the list then shows every party's documents.
  if (!seller_.isEmpty() && sellerFilter_ &&
      exists_(QStringLiteral("SELECT 1 FROM SPRZEDAWCY WHERE IDENT = ?"), {seller_})) {
    parts << QStringLiteral("FKT.ID_SPRZEDAWCY = ?");
    values << seller_;
  }
  if (!buyer_.isEmpty() && buyerFilter_ && exists_(QStringLiteral("SELECT 1 FROM KONTRAHENCI WHERE IDENT = ?"), {buyer_})) {
    parts << QStringLiteral("FKT.ID_KONTRAHENTA = ?");
    values << buyer_;
  }
  if (kindFilter_ && kind_ != 255 && hasColumn(QStringLiteral("RODZAJ"))) {
    parts << QStringLiteral("FKT.RODZAJ = ?");
    values << kind_;
  }
  if (finalOnly_ && hasColumn(QStringLiteral("KONCOWA"))) parts << QStringLiteral("FKT.KONCOWA = 1");
  return {parts.join(QStringLiteral(" AND ")), values};
}

ListStatement FilterPreferences::contractorSearchCondition() const {
  const QString upper = searchText_.toUpper();
  const std::pair<const char*, QString> alternatives[] = {
      {"UPPER(KNT.IDENT)", upper},
      {"UPPER(KNT.FIRMA)", upper},
      {"UPPER(KNT.NAZWISKO)", upper},
      // A NIP typed without dashes also finds the NIPs stored in either dashed layout.
      {"UPPER(KNT.NIP)", formatNip(searchText_, 0)},
      {"UPPER(KNT.NIP)", formatNip(searchText_, 1)},
      {"UPPER(KNT.NIP)", searchText_},
      {"KNT.NIP", searchText_},
  };
  QStringList parts;
  QVariantList values;
  for (const auto& [column, text] : alternatives) {
    parts << QLatin1String(column) + likeValue();
    values << containsPattern(text);
  }
  return {QStringLiteral("WHERE (") + parts.join(QStringLiteral(" OR ")) + QLatin1Char(')'), values};
}

namespace {

bool isNumberOrder(const QString& column) {
  static const QSet<QString> numberColumns = {QStringLiteral("NR_LUMENO"), QStringLiteral("NR_F_PROFORMA"),
                                              QStringLiteral("NR_F_KORYG"), QStringLiteral("NR_F_ZAL"),
                                              QStringLiteral("NR_F_EXPO")};
  return numberColumns.contains(column);
}

}  // namespace

const QString& listOrderColumn() {
  static const QString column = QStringLiteral("LIST_ORDER");
  return column;
}

ListOrderKey FilterPreferences::orderKeyOf(const QString& order) const {
  if (isNumberOrder(order)) return ListOrderKey::Number;
  // The date and the seller orderings are expressions: one key column where an index serves it.
  if (order == QLatin1String("DATA_WYST") && hasListOrderIndex(table_, ListOrderKey::Date, order))
    return ListOrderKey::Date;
  if (order == QLatin1String("ID_SPRZEDAWCY") && hasListOrderIndex(table_, ListOrderKey::Text, order))
    return ListOrderKey::Text;
  return ListOrderKey::None;
}

bool FilterPreferences::ordersByListKey() const { return orderKeyOf(effectiveOrder()) != ListOrderKey::None; }

QString FilterPreferences::selectedColumns(bool sortRows) const {
  const QString order = effectiveOrder();
  const ListOrderKey key = orderKeyOf(order);
  if (key == ListOrderKey::None) return columns_;
  const QString first = key == ListOrderKey::Text ? order : QStringLiteral("DATA_WYST");
  // The few rows a search found by their own keys are sorted: walking the ordering's index
  // for them would pass every row of the list. An expression the index is not made on
  // gives the same texts.
  return columns_ + QStringLiteral(", ") + listOrderKey(key, first, getNumberColumn(), QStringLiteral("FKT.")) +
         (sortRows ? QStringLiteral(" || ''") : QString()) + QStringLiteral(" AS ") + listOrderColumn();
}

void FilterPreferences::setSearchText(const QString& text) {
  const SearchText search = searchText(text, kLongestSearchedColumn);
  searchText_ = search.text;
  searchMatchesNothing_ = search.matchesNothing;
}

ListStatement FilterPreferences::searchSql() const {
  const QString from = QStringLiteral(" FROM ") + table_ + QStringLiteral(" FKT");
  // A text no column of the list can contain: no row, in a condition the filter can join.
  if (searchMatchesNothing_) return {QStringLiteral("SELECT ") + selectedColumns() + from + QStringLiteral(" WHERE 1 = 0"), {}};
  const QString number = QStringLiteral("FKT.") + getNumberColumn();
  ListSearch search{searchMode_, searchText_, table_, getNumberColumn(), itemTable_, {}};
  if (searchMode_ == 1) search.contractorCondition = contractorSearchCondition();
  const std::optional<SearchKeys> keys = findKeys_ ? findKeys_(search) : std::nullopt;
  const QString columns = selectedColumns(keys && keys->column == getNumberColumn());
  // Every statement selects each document once by itself (it carries the table's key), so
  // none needs DISTINCT.
  ListStatement statement;
  switch (searchMode_) {
    case 0:
      statement = {QStringLiteral("SELECT ") + columns + from + QStringLiteral(" WHERE ") + number + likeValue(),
                   {containsPattern(searchText_)}};
      break;
    case 1:
      // Every alternative of the condition tests a purchaser column, so a document without
      // its purchaser row is never found: an inner join keeps the same rows and lets the
      // server find the few matching purchasers first and their documents by the purchaser
      // index, instead of reading every document of the list for each key typed.
      statement = {QStringLiteral("SELECT ") + columns + QStringLiteral(", KNT.") +
                       contractorSearchColumns().join(QStringLiteral(", KNT.")) + from +
                       QStringLiteral(" JOIN KONTRAHENCI KNT ON FKT.ID_KONTRAHENTA = KNT.IDENT ") +
                       search.contractorCondition.sql,
                   search.contractorCondition.params};
      break;
    case 2:
      // The documents with an item of that name, each once: an existence test per document
      // rather than a join made distinct again, so the list still reads in its ordering.
      if (!itemTable_.isEmpty()) {
        statement = {QStringLiteral("SELECT ") + columns + from + QStringLiteral(" WHERE EXISTS (SELECT 1 FROM ") +
                         itemTable_ + QStringLiteral(" POZ WHERE POZ.") + getNumberColumn() + QStringLiteral(" = ") +
                         number + QStringLiteral(" AND POZ.NAZWA") + likeValue() + QLatin1Char(')'),
                     {containsPattern(searchText_)}};
        break;
      }
      [[fallthrough]];
    default:
      // No search this list can run: every row, still ending in a condition the filter can join.
      return {QStringLiteral("SELECT ") + selectedColumns() + from + QStringLiteral(" WHERE 1 = 1"), {}};
  }
  // The search's own condition stays, so the rows are the same; the keys only let the server
  // read them by an index.
  if (keys) {
    const ListStatement narrowing = searchKeysCondition(*keys);
    statement.sql += narrowing.sql;
    statement.params += narrowing.params;
  }
  return statement;
}

QString FilterPreferences::effectiveOrder() const {
  const QString order = getOrder();
  const bool contractorColumn = contractorSearchColumns().contains(order);
  const bool listColumn = order.isEmpty() || order == getNumberColumn() || orderColumns_.contains(order);
  if (listColumn || (contractorColumn && searchesContractors())) return order;
  if (refusedOrder_ != order) {
    refusedOrder_ = order;
    getLogging().error(QStringLiteral("CommonCode\\class\\Sorting\\FilterPreferences FilterPreferences::selectSql ") +
                       table_ + QStringLiteral(": kolumna ") + order + QStringLiteral(" poza listą, porządek wg ") +
                       getNumberColumn());
  }
  return getNumberColumn();
}

ListStatement FilterPreferences::selectSql() const {
  ListStatement statement;
  if (searchText_.isEmpty() && !searchMatchesNothing_) {
    statement.sql = QStringLiteral("SELECT ") + selectedColumns() + QStringLiteral(" FROM ") + table_ + QStringLiteral(" FKT");
    if (getFilterOn()) statement.sql += QStringLiteral(" WHERE ");
  } else {
    statement = searchSql();
    if (getFilterOn()) statement.sql += QStringLiteral(" AND ");
  }
  if (getFilterOn()) {
    const ListStatement filter = condition();
    statement.sql += filter.sql;
    statement.params += filter.params;
  }
  const QString order = effectiveOrder();
  if (orderKeyOf(order) != ListOrderKey::None) {
    statement.sql += QStringLiteral(" ORDER BY ") + listOrderColumn();
    return statement;
  }
  // A contractor column the list's table has too is the document's.
  const bool contractors = contractorSearchColumns().contains(order) && !orderColumns_.contains(order) &&
                           order != getNumberColumn();
  statement.sql += orderByClause(order, QStringLiteral("FKT.") + getNumberColumn(),
                                 contractors ? QStringLiteral("KNT.") : QStringLiteral("FKT."));
  return statement;
}

// ---------------------------------------------------------------- helpers

QSet<QString> columnsOfSelect(const QString& columns) {
  QSet<QString> names;
  for (QString column : columns.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    column = column.trimmed();
    const int dot = column.indexOf(QLatin1Char('.'));
    if (dot >= 0) column = column.mid(dot + 1);
    if (!column.isEmpty() && column != QLatin1String("*")) names.insert(column.toUpper());
  }
  return names;
}

const QStringList& contractorSearchColumns() {
  static const QStringList columns = {QStringLiteral("USUNIETY"), QStringLiteral("IDENT"), QStringLiteral("FIRMA"),
                                      QStringLiteral("NAZWISKO"), QStringLiteral("NIP")};
  return columns;
}

// The orderings, all ascending (the reload then stands on the last row, the newest one):
// - a document number column: year and month of issue, then the number's length and text,
//   the natural order of numbers within a month (9/03 before 10/03);
// - "ID" (the cash list): the same by its date column DATA;
// - "DATA", "DATA_WYST": the date, then the number as above;
// - the seller, buyer and place: by their upper-cased text;
// - empty: NOTATKA; any other column: itself.
// The order is an identifier pasted into the statement: anything but a plain column name
// is replaced by the number column.
QString orderByClause(const QString& order, const QString& numberTerm, const QString& prefix) {
  QString column = order;
  if (!column.isEmpty() && !isIdentifier(column)) column = numberTerm.section(QLatin1Char('.'), -1);
  const QString number =
      QStringLiteral("char_length(trim(") + numberTerm + QStringLiteral(")), trim(") + numberTerm + QLatin1Char(')');
  auto byMonth = [&](const QString& date) {
    return QStringLiteral("extract (year from %1), extract (month from %1), ").arg(prefix + date) + number;
  };
  QString terms;
  if (isNumberOrder(column))
    terms = byMonth(QStringLiteral("data_wyst"));
  else if (column == QLatin1String("ID"))
    terms = byMonth(QStringLiteral("data"));
  else if (column == QLatin1String("DATA") || column == QLatin1String("DATA_WYST"))
    terms = prefix + column + QStringLiteral(", ") + number;
  else if (column == QLatin1String("ID_SPRZEDAWCY") || column == QLatin1String("ID_NABYWCY") ||
           column == QLatin1String("MIEJSCE"))
    terms = QStringLiteral("UPPER(") + prefix + column + QLatin1Char(')');
  else if (column.isEmpty())
    terms = prefix + QStringLiteral("NOTATKA");
  else
    terms = prefix + column;
  return QStringLiteral(" ORDER BY ") + terms;
}

const QString& likeValue() {
  // Wide enough for the pattern of the longest text a search takes: every character
  // escaped, between the two '%'.
  static const QString like =
      QStringLiteral(" LIKE CAST(? AS VARCHAR(%1)) ESCAPE '\\'").arg(2 * kLongestSearchedColumn + 2);
  return like;
}
