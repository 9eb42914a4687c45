#include "database/indexes/ListIndexes.h"

#include "core/log/Logging.h"
#include "platform/firebird/Connection.h"
#include "platform/firebird/Statement.h"
#include "platform/text/ErrorText.h"

#include <QElapsedTimer>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

const ListIndex kListIndexes[] = {
    // The document lists: ordered by issue date and number, filtered by a date range.
    {"IX_LUMENO_DATE_NUMBER", "LUMENO", "DATA_WYST,NR_LUMENO"},
    {"IX_ZAKUPOWE_DATE_NUMBER", "ZAKUPOWE", "DATA_WYST,NR_LUMENO"},
    {"IX_ZLECENIA_DATE_NUMBER", "ZLECENIA", "DATA_WYST,NR_LUMENO"},
    {"IX_LUMENO_ZAL_DATE_NUMBER", "LUMENO_ZAL", "DATA_WYST,NR_F_ZAL"},
    {"IX_LUMENO_PROFORMA_DATE_NUMBER", "LUMENO_PROFORMA", "DATA_WYST,NR_F_PROFORMA"},
    {"IX_LUMENO_EXPO_DATE_NUMBER", "LUMENO_EXPO", "DATA_WYST,NR_F_EXPO"},
    {"IX_LUMENO_KORYG_DATE_NUMBER", "LUMENO_KORYG", "DATA_WYST,NR_F_KORYG"},
    {"IX_LUMENO_KORYG_RR_DATE_NUMBER", "LUMENO_KORYG_RR", "DATA_WYST,NR_F_KORYG"},
    // The same lists read backwards from a row: the rows above the ones shown, the last ones.
    {"IX_LUMENO_DATE_NUMBER_DESC", "LUMENO", "DATA_WYST,NR_LUMENO", false, true},
    {"IX_ZAKUPOWE_DATE_NUMBER_DESC", "ZAKUPOWE", "DATA_WYST,NR_LUMENO", false, true},
    {"IX_ZLECENIA_DATE_NUMBER_DESC", "ZLECENIA", "DATA_WYST,NR_LUMENO", false, true},
    {"IX_LUMENO_ZAL_DATE_NUMBER_DESC", "LUMENO_ZAL", "DATA_WYST,NR_F_ZAL", false, true},
    {"IX_LUMENO_PROFORMA_DATE_DESC", "LUMENO_PROFORMA", "DATA_WYST,NR_F_PROFORMA", false, true},
    {"IX_LUMENO_EXPO_DATE_NUMBER_DESC", "LUMENO_EXPO", "DATA_WYST,NR_F_EXPO", false, true},
    {"IX_LUMENO_KORYG_DATE_DESC", "LUMENO_KORYG", "DATA_WYST,NR_F_KORYG", false, true},
    {"IX_LUMENO_KORYG_RR_DATE_DESC", "LUMENO_KORYG_RR", "DATA_WYST,NR_F_KORYG", false, true},
    {"IX_LUMENO_ZAGR_DATE", "LUMENO_ZAGR", "DATA_WYST"},
    {"IX_ZBIORCZE_DATE", "ZBIORCZE", "DATA_WYST"},
    {"IX_LUMENO_NOTY_DATE", "LUMENO_NOTY", "DATA_WYST"},
    {"IX_NOTYKSG_DATE", "NOTYKSG", "DATA_WY"},
    {"IX_KP_DATE", "KP", "DATA"},
    // The VAT register and its audit file: one seller's documents by their date of sale.
    {"IX_LUMENO_SELLER_SALE_DATE", "LUMENO", "ID_SPRZEDAWCY,DATA_SP"},
    {"IX_ZAKUPOWE_SELLER_SALE_DATE", "ZAKUPOWE", "ID_SPRZEDAWCY,DATA_SP"},
    {"IX_LUMENO_ZAL_SELLER_SALE_DATE", "LUMENO_ZAL", "ID_SPRZEDAWCY,DATA_SP"},
    {"IX_LUMENO_EXPO_SELLER_SALE_DATE", "LUMENO_EXPO", "ID_SPRZEDAWCY,DATA_SP"},
    // The ledger list: one seller's entries in a date range.
    {"IX_KSIEGA_SELLER_DATE", "KSIEGA", "ID_SPRZEDAWCY,DATA_WYST"},
    // A numbering family's numbers: the documents of one seller (and kind).
    {"IX_LUMENO_SELLER_KIND", "LUMENO", "ID_SPRZEDAWCY,RODZAJ"},
    {"IX_ZAKUPOWE_SELLER_KIND", "ZAKUPOWE", "ID_SPRZEDAWCY,RODZAJ"},
    {"IX_ZLECENIA_SELLER", "ZLECENIA", "ID_SPRZEDAWCY"},
    {"IX_LUMENO_PROFORMA_SELLER", "LUMENO_PROFORMA", "ID_SPRZEDAWCY"},
    {"IX_LUMENO_EXPO_SELLER", "LUMENO_EXPO", "ID_SPRZEDAWCY"},
    {"IX_LUMENO_ZAL_SELLER", "LUMENO_ZAL", "ID_SPRZEDAWCY"},
    {"IX_LUMENO_ZAGR_SELLER", "LUMENO_ZAGR", "ID_SPRZEDAWCY"},
    // A purchaser's documents: the lists' purchaser filter, renaming a purchaser, and the
    // collective documents counted per purchaser and year.
    {"IX_LUMENO_PURCHASER", "LUMENO", "ID_KONTRAHENTA"},
    {"IX_ZAKUPOWE_PURCHASER", "ZAKUPOWE", "ID_KONTRAHENTA"},
    {"IX_ZLECENIA_PURCHASER", "ZLECENIA", "ID_KONTRAHENTA"},
    {"IX_LUMENO_PROFORMA_PURCHASER", "LUMENO_PROFORMA", "ID_KONTRAHENTA"},
    {"IX_LUMENO_EXPO_PURCHASER", "LUMENO_EXPO", "ID_KONTRAHENTA"},
    {"IX_LUMENO_ZAL_PURCHASER", "LUMENO_ZAL", "ID_KONTRAHENTA"},
    {"IX_LUMENO_ZAGR_PURCHASER", "LUMENO_ZAGR", "ID_KONTRAHENTA"},
    {"IX_ZBIORCZE_PURCHASER_DATE", "ZBIORCZE", "ID_KONTRAHENTA,DATA_WYST"},
    // Where a purchaser's key stands besides, for renaming it and asking whether anything
    // uses it: the receivers, the hidden versions the documents were issued to, the ledger,
    // the accounting notes, the corrections and the purchasers' default receivers. Each
    // statement of a rename then reads only the rows it changes.
    {"IX_LUMENO_RECEIVER", "LUMENO", "ID_ODBIORCY"},
    {"IX_LUMENO_PURCHASER_VERSION", "LUMENO", "ID_KONTRAHENTA2"},
    {"IX_LUMENO_RECEIVER_VERSION", "LUMENO", "ID_ODBIORCY2"},
    {"IX_ZLECENIA_RECEIVER", "ZLECENIA", "ID_ODBIORCY"},
    {"IX_ZLECENIA_PURCHASER_VERSION", "ZLECENIA", "ID_KONTRAHENTA2"},
    {"IX_ZLECENIA_RECEIVER_VERSION", "ZLECENIA", "ID_ODBIORCY2"},
    {"IX_PROFORMA_RECEIVER", "LUMENO_PROFORMA", "ID_ODBIORCY"},
    {"IX_PROFORMA_PURCHASER_VERSION", "LUMENO_PROFORMA", "ID_KONTRAHENTA2"},
    {"IX_PROFORMA_RECEIVER_VERSION", "LUMENO_PROFORMA", "ID_ODBIORCY2"},
    {"IX_ZBIORCZE_RECEIVER", "ZBIORCZE", "ID_ODBIORCY"},
    {"IX_ZBIORCZE_PURCHASER_VERSION", "ZBIORCZE", "ID_KONTRAHENTA2"},
    {"IX_ZBIORCZE_RECEIVER_VERSION", "ZBIORCZE", "ID_ODBIORCY2"},
    {"IX_EXPO_RECEIVER", "LUMENO_EXPO", "ID_ODBIORCY"},
    {"IX_EXPO_PURCHASER_VERSION", "LUMENO_EXPO", "ID_KONTRAHENTA2"},
    {"IX_EXPO_RECEIVER_VERSION", "LUMENO_EXPO", "ID_ODBIORCY2"},
    {"IX_ZAL_RECEIVER", "LUMENO_ZAL", "ID_ODBIORCY"},
    {"IX_ZAL_PURCHASER_VERSION", "LUMENO_ZAL", "ID_KONTRAHENTA2"},
    {"IX_ZAL_RECEIVER_VERSION", "LUMENO_ZAL", "ID_ODBIORCY2"},
    {"IX_ZAGR_PURCHASER_VERSION", "LUMENO_ZAGR", "ID_KONTRAHENTA2"},
    {"IX_ZAKUPOWE_PURCHASER_VERSION", "ZAKUPOWE", "ID_KONTRAHENTA2"},
    {"IX_KSIEGA_PURCHASER", "KSIEGA", "ID_KONTRAHENTA"},
    {"IX_KSIEGA_PURCHASER_VERSION", "KSIEGA", "ID_KONTRAHENTA2"},
    {"IX_KORYG_PURCHASER", "LUMENO_KORYG", "ID_KONTRAHENTA"},
    {"IX_KORYG_PURCHASER_VERSION", "LUMENO_KORYG", "ID_KONTRAHENTA2"},
    {"IX_KORYG_RR_PURCHASER", "LUMENO_KORYG_RR", "ID_KONTRAHENTA"},
    {"IX_KORYG_RR_PURCHASER_VERSION", "LUMENO_KORYG_RR", "ID_KONTRAHENTA2"},
    {"IX_NOTYKSG_RECEIVER", "NOTYKSG", "ODBIORCA"},
    {"IX_KONTRAHENCI_RECEIVER", "KONTRAHENCI", "ODBIORCA"},
    // The corrections of one invoice.
    {"IX_LUMENO_KORYG_INVOICE", "LUMENO_KORYG", "NR_LUMENO"},
    {"IX_LUMENO_KORYG_RR_INVOICE", "LUMENO_KORYG_RR", "NR_LUMENO"},
    // The purchasers', sellers' and wares' lists by their key, read backwards.
    {"IX_KONTRAHENCI_IDENT_DESC", "KONTRAHENCI", "IDENT", false, true},
    {"IX_SPRZEDAWCY_IDENT_DESC", "SPRZEDAWCY", "IDENT", false, true},
    {"IX_TOWARY_IDENT_DESC", "TOWARY", "IDENT", false, true},
    // The purchasers whose ident begins with a text whatever its case (a box of every
    // purchaser filled as the user types).
    {"IX_KONTRAHENCI_UPPER_IDENT", "KONTRAHENCI", "IDENT", true},
    // A purchaser by its tax number; the purchasers whose default account is a given one.
    {"IX_KONTRAHENCI_NIP", "KONTRAHENCI", "NIP"},
    {"IX_KONTRAHENCI_ACCOUNT", "KONTRAHENCI", "DOMYSLNE_KONTO"},
    // The wares' look-ups and filters by code or name whatever the letters' case, and by
    // the second code.
    {"IX_TOWARY_UPPER_IDENT", "TOWARY", "IDENT", true},
    {"IX_TOWARY_UPPER_NAZWA", "TOWARY", "NAZWA", true},
    {"IX_TOWARY_IDENT2", "TOWARY", "IDENT2"},
    // The groups of one ware or one purchaser (the keys lead with the group).
    {"IX_GRUPY_TOWARY_WARE", "GRUPY_TOWARY", "ID_TOWARU"},
    {"IX_GRUPY_KONTR_PURCHASER", "GRUPY_KONTR", "ID_KONTRAHENTA"},
    // The sellers that use a numbering scheme or a bank account, asked before either is
    // removed or renamed.
    {"IX_SPRZEDAWCY_NUMBERING", "SPRZEDAWCY", "ID_NUMERACJI"},
    {"IX_SPRZEDAWCY_BANK_POD", "SPRZEDAWCY", "ID_BANK_POD"},
    {"IX_SPRZEDAWCY_BANK_ZAG", "SPRZEDAWCY", "ID_BANK_ZAG"},
    // The document lists in their number ordering, both ways: a list shown on its newest
    // row, and read on from a row, reads only the rows it shows.
    {"IX_LUMENO_LIST_ORDER", "LUMENO", "DATA_WYST,NR_LUMENO", false, false, ListOrderKey::Number},
    {"IX_LUMENO_LIST_ORDER_DESC", "LUMENO", "DATA_WYST,NR_LUMENO", false, true, ListOrderKey::Number},
    {"IX_ZBIORCZE_LIST_ORDER", "ZBIORCZE", "DATA_WYST,NR_LUMENO", false, false, ListOrderKey::Number},
    {"IX_ZBIORCZE_LIST_ORDER_DESC", "ZBIORCZE", "DATA_WYST,NR_LUMENO", false, true, ListOrderKey::Number},
    {"IX_PROFORMA_LIST_ORDER", "LUMENO_PROFORMA", "DATA_WYST,NR_F_PROFORMA", false, false, ListOrderKey::Number},
    {"IX_PROFORMA_LIST_ORDER_DESC", "LUMENO_PROFORMA", "DATA_WYST,NR_F_PROFORMA", false, true, ListOrderKey::Number},
    {"IX_ZAKUPOWE_LIST_ORDER", "ZAKUPOWE", "DATA_WYST,NR_LUMENO", false, false, ListOrderKey::Number},
    {"IX_ZAKUPOWE_LIST_ORDER_DESC", "ZAKUPOWE", "DATA_WYST,NR_LUMENO", false, true, ListOrderKey::Number},
    {"IX_KORYG_LIST_ORDER", "LUMENO_KORYG", "DATA_WYST,NR_F_KORYG", false, false, ListOrderKey::Number},
    {"IX_KORYG_LIST_ORDER_DESC", "LUMENO_KORYG", "DATA_WYST,NR_F_KORYG", false, true, ListOrderKey::Number},
    {"IX_ZAL_LIST_ORDER", "LUMENO_ZAL", "DATA_WYST,NR_F_ZAL", false, false, ListOrderKey::Number},
    {"IX_ZAL_LIST_ORDER_DESC", "LUMENO_ZAL", "DATA_WYST,NR_F_ZAL", false, true, ListOrderKey::Number},
    {"IX_EXPO_LIST_ORDER", "LUMENO_EXPO", "DATA_WYST,NR_F_EXPO", false, false, ListOrderKey::Number},
    {"IX_EXPO_LIST_ORDER_DESC", "LUMENO_EXPO", "DATA_WYST,NR_F_EXPO", false, true, ListOrderKey::Number},
    {"IX_ZAGR_LIST_ORDER", "LUMENO_ZAGR", "DATA_WYST,NR_LUMENO", false, false, ListOrderKey::Number},
    {"IX_ZAGR_LIST_ORDER_DESC", "LUMENO_ZAGR", "DATA_WYST,NR_LUMENO", false, true, ListOrderKey::Number},
    {"IX_ZLECENIA_LIST_ORDER", "ZLECENIA", "DATA_WYST,NR_LUMENO", false, false, ListOrderKey::Number},
    {"IX_ZLECENIA_LIST_ORDER_DESC", "ZLECENIA", "DATA_WYST,NR_LUMENO", false, true, ListOrderKey::Number},
    {"IX_KORYG_RR_LIST_ORDER", "LUMENO_KORYG_RR", "DATA_WYST,NR_F_KORYG", false, false, ListOrderKey::Number},
    {"IX_KORYG_RR_LIST_ORDER_DESC", "LUMENO_KORYG_RR", "DATA_WYST,NR_F_KORYG", false, true, ListOrderKey::Number},
    // The accounting notes' list ordered by their date, both ways.
    {"IX_NOTYKSG_LIST_DATE", "NOTYKSG", "DATA_WY,NR_NK"},
    {"IX_NOTYKSG_LIST_DATE_DESC", "NOTYKSG", "DATA_WY,NR_NK", false, true},
    // The orders list by each of its columns, both ways (a title clicked sorts by it): the
    // column, then the number, and the issue date and the seller in their list order.
    {"IX_ZLECENIA_BRUTTO_LIST", "ZLECENIA", "BRUTTO,NR_LUMENO"},
    {"IX_ZLECENIA_BRUTTO_LIST_DESC", "ZLECENIA", "BRUTTO,NR_LUMENO", false, true},
    {"IX_ZLECENIA_PURCHASER_LIST", "ZLECENIA", "ID_KONTRAHENTA,NR_LUMENO"},
    {"IX_ZLECENIA_PURCHASER_LIST_DESC", "ZLECENIA", "ID_KONTRAHENTA,NR_LUMENO", false, true},
    {"IX_ZLECENIA_DUE_LIST", "ZLECENIA", "DATA_PL,NR_LUMENO"},
    {"IX_ZLECENIA_DUE_LIST_DESC", "ZLECENIA", "DATA_PL,NR_LUMENO", false, true},
    {"IX_ZLECENIA_DONE_LIST", "ZLECENIA", "ZAPLACONA,NR_LUMENO"},
    {"IX_ZLECENIA_DONE_LIST_DESC", "ZLECENIA", "ZAPLACONA,NR_LUMENO", false, true},
    {"IX_ZLECENIA_PAID_LIST", "ZLECENIA", "WPLACONO,NR_LUMENO"},
    {"IX_ZLECENIA_PAID_LIST_DESC", "ZLECENIA", "WPLACONO,NR_LUMENO", false, true},
    {"IX_ZLECENIA_LEFT_LIST", "ZLECENIA", "POZOSTALO,NR_LUMENO"},
    {"IX_ZLECENIA_LEFT_LIST_DESC", "ZLECENIA", "POZOSTALO,NR_LUMENO", false, true},
    {"IX_ZLECENIA_INFO_LIST", "ZLECENIA", "INFOSPRZEDAWCA,NR_LUMENO"},
    {"IX_ZLECENIA_INFO_LIST_DESC", "ZLECENIA", "INFOSPRZEDAWCA,NR_LUMENO", false, true},
    {"IX_ZLECENIA_TITLE_LIST", "ZLECENIA", "TYTUL,NR_LUMENO"},
    {"IX_ZLECENIA_TITLE_LIST_DESC", "ZLECENIA", "TYTUL,NR_LUMENO", false, true},
    {"IX_ZLECENIA_NOTE_LIST", "ZLECENIA", "NOTATKA,NR_LUMENO"},
    {"IX_ZLECENIA_NOTE_LIST_DESC", "ZLECENIA", "NOTATKA,NR_LUMENO", false, true},
    {"IX_ZLECENIA_DATE_LIST", "ZLECENIA", "DATA_WYST,NR_LUMENO", false, false, ListOrderKey::Date},
    {"IX_ZLECENIA_DATE_LIST_DESC", "ZLECENIA", "DATA_WYST,NR_LUMENO", false, true, ListOrderKey::Date},
    {"IX_ZLECENIA_SELLER_LIST", "ZLECENIA", "ID_SPRZEDAWCY,NR_LUMENO", false, false, ListOrderKey::Text},
    {"IX_ZLECENIA_SELLER_LIST_DESC", "ZLECENIA", "ID_SPRZEDAWCY,NR_LUMENO", false, true, ListOrderKey::Text},
    // The orders by way of dispatch.
    {"IX_ZLECENIA_DISPATCH", "ZLECENIA", "SP_WYSYLKI"},
    // The documents with an item of a name: an item search of an archive list, once the names
    // holding its text are known.
    {"IX_WYST_POZYCJE_NAME", "WYST_POZYCJE", "NAZWA"},
    {"IX_POZYCJE_ZBIORCZE_NAME", "POZYCJE_ZBIORCZE", "NAZWA"},
    {"IX_POZYCJE_PROFORMA_NAME", "WYST_POZYCJE_PROFORMA", "NAZWA"},
    {"IX_POZYCJE_ZAK_NAME", "POZYCJE_ZAK", "NAZWA"},
    {"IX_POZYCJE_KORYG_NAME", "WYST_POZYCJE_KORYG", "NAZWA"},
    {"IX_POZYCJE_ZAL_NAME", "WYST_POZYCJE_ZAL", "NAZWA"},
    {"IX_POZYCJE_EXPO_NAME", "WYST_POZYCJE_EXPO", "NAZWA"},
    {"IX_POZYCJE_ZAGR_NAME", "WYST_POZYCJE_ZAGR", "NAZWA"},
    {"IX_POZYCJE_KORYG_RR_NAME", "WYST_POZYCJE_KORYG_RR", "NAZWA"},
};
const int kListIndexCount = int(sizeof kListIndexes / sizeof kListIndexes[0]);

namespace {

const QString kSource = QStringLiteral("CommonCode\\database\\ListIndexes ");

struct ExistingIndex {
  QString table;
  bool descending = false;
  QStringList columns;
  // An index on an expression: its text without blanks and outer brackets, in capitals.
  QString expression;
};

QStringList columnsOf(const ListIndex& index) {
  return QString::fromLatin1(index.columns).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

// The server keeps an expression as it was written, "(UPPER(NAZWA))" or "( upper( nazwa ) )".
QString normalExpression(QString text) {
  text = text.toUpper();
  text.remove(QRegularExpression(QStringLiteral("\\s")));
  // Outer brackets go only when they enclose the whole text: not those of "(A)+(B)".
  while (text.startsWith(QLatin1Char('(')) && text.endsWith(QLatin1Char(')'))) {
    int depth = 0;
    qsizetype closing = -1;
    for (qsizetype i = 0; i < text.size() && closing < 0; ++i) {
      if (text[i] == QLatin1Char('(')) ++depth;
      if (text[i] == QLatin1Char(')') && --depth == 0) closing = i;
    }
    if (closing != text.size() - 1) break;
    text = text.mid(1, text.size() - 2);
  }
  return text;
}

// What the index is on: "UPPER(NAZWA)" for one of upper case, the ordering key's expression
// for one of a list's ordering key, else the column list.
QString keyOf(const ListIndex& index) {
  if (index.orderKey != ListOrderKey::None)
    return listOrderKey(index.orderKey, columnsOf(index).value(0), columnsOf(index).value(1));
  return index.upperCase ? QStringLiteral("UPPER(%1)").arg(QLatin1String(index.columns))
                         : columnsOf(index).join(QLatin1Char(','));
}

bool isExpression(const ListIndex& index) { return index.upperCase || index.orderKey != ListOrderKey::None; }

// The user indexes of the database with their columns in order (none for an index on an
// expression).
QHash<QString, ExistingIndex> existingIndexes(platform::Connection& database, platform::Transaction& transaction) {
  platform::Statement st(database, &transaction);
  st.prepare(QStringLiteral(
      "SELECT TRIM(i.RDB$INDEX_NAME), TRIM(i.RDB$RELATION_NAME), COALESCE(i.RDB$INDEX_TYPE, 0), "
      "TRIM(s.RDB$FIELD_NAME), i.RDB$EXPRESSION_SOURCE FROM RDB$INDICES i "
      "LEFT JOIN RDB$INDEX_SEGMENTS s ON s.RDB$INDEX_NAME = i.RDB$INDEX_NAME "
      "ORDER BY i.RDB$INDEX_NAME, s.RDB$FIELD_POSITION"));
  st.open();
  QHash<QString, ExistingIndex> indexes;
  for (platform::Row row; st.fetch(row);) {
    ExistingIndex& index = indexes[row[0].toString()];
    index.table = row[1].toString();
    index.descending = row[2].toLongLong() == 1;
    if (row[3].isValid()) index.columns << row[3].toString();
    if (row[4].isValid()) index.expression = normalExpression(row[4].toString());
  }
  return indexes;
}

bool isPresent(const ListIndex& wanted, const QHash<QString, ExistingIndex>& existing) {
  if (existing.contains(QString::fromLatin1(wanted.name))) return true;
  const QStringList columns = columnsOf(wanted);
  const QString expression = keyOf(wanted);
  for (const ExistingIndex& index : existing) {
    if (index.table != QLatin1String(wanted.table) || index.descending != wanted.descending) continue;
    if (isExpression(wanted) ? index.expression == normalExpression(expression)
                             : index.expression.isEmpty() && index.columns == columns)
      return true;
  }
  return false;
}

bool isPlainName(const QString& name) {
  static const QRegularExpression identifier(QStringLiteral("^[A-Z][A-Z0-9_]{0,30}$"));
  return identifier.match(name).hasMatch();
}

}  // namespace

QSet<QString> existingColumns(platform::Connection& database, platform::Transaction& transaction) {
  platform::Statement st(database, &transaction);
  st.prepare(QStringLiteral(
      "SELECT TRIM(RDB$RELATION_NAME) || '.' || TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS "
      "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"));
  st.open();
  QSet<QString> columns;
  for (platform::Row row; st.fetch(row);) columns.insert(row[0].toString());
  return columns;
}

QString numberOrderKey(const QString& dateColumn, const QString& numberColumn, const QString& prefix) {
  const QString date = prefix + dateColumn;
  const QString number = prefix + numberColumn;
  return QStringLiteral("LPAD(COALESCE(EXTRACT(YEAR FROM %1) * 100 + EXTRACT(MONTH FROM %1), 0), 6, '0') || "
                        "LPAD(CHAR_LENGTH(TRIM(%2)), 3, '0') || TRIM(%2)")
      .arg(date, number);
}

QString dateOrderKey(const QString& dateColumn, const QString& numberColumn, const QString& prefix) {
  const QString number = prefix + numberColumn;
  // The date as its day number: the server matches a text cast of a date with no index.
  return QStringLiteral("LPAD(COALESCE(DATEDIFF(DAY FROM DATE '0001-01-01' TO %1), 0), 7, '0') || "
                        "LPAD(CHAR_LENGTH(TRIM(%2)), 3, '0') || TRIM(%2)")
      .arg(prefix + dateColumn, number);
}

QString textOrderKey(const QString& textColumn, const QString& numberColumn, const QString& prefix) {
  const QString number = prefix + numberColumn;
  return QStringLiteral("RPAD(UPPER(COALESCE(%1, '')), 100) || LPAD(CHAR_LENGTH(TRIM(%2)), 3, '0') || TRIM(%2)")
      .arg(prefix + textColumn, number);
}

QString listOrderKey(ListOrderKey key, const QString& firstColumn, const QString& numberColumn, const QString& prefix) {
  switch (key) {
    case ListOrderKey::Number:
      return numberOrderKey(firstColumn, numberColumn, prefix);
    case ListOrderKey::Date:
      return dateOrderKey(firstColumn, numberColumn, prefix);
    case ListOrderKey::Text:
      return textOrderKey(firstColumn, numberColumn, prefix);
    case ListOrderKey::None:
      break;
  }
  return {};
}

bool hasListOrderIndex(const QString& table, ListOrderKey key, const QString& firstColumn) {
  for (int i = 0; i < kListIndexCount; ++i) {
    const ListIndex& index = kListIndexes[i];
    if (index.orderKey == key && !index.descending && table.compare(QLatin1String(index.table), Qt::CaseInsensitive) == 0 &&
        firstColumn.compare(columnsOf(index).value(0), Qt::CaseInsensitive) == 0)
      return true;
  }
  return false;
}

QStringList makeListIndexes(platform::Connection& database, ILogging& log) {
  QHash<QString, ExistingIndex> existing;
  QSet<QString> columns;
  try {
    auto reading = database.newTransaction();
    existing = existingIndexes(database, *reading);
    columns = existingColumns(database, *reading);
    reading->commit();
  } catch (const std::exception& e) {
    log.error(kSource + QStringLiteral("makeListIndexes ") + platform::errorText(e));
    return {};
  }
  QStringList made;
  for (int i = 0; i < kListIndexCount; ++i) {
    const ListIndex& index = kListIndexes[i];
    if (isPresent(index, existing)) continue;
    const QString table = QString::fromLatin1(index.table);
    const QStringList indexColumns = columnsOf(index);
    bool complete = true;
    for (const QString& column : indexColumns) complete = complete && columns.contains(table + QLatin1Char('.') + column);
    if (!complete) {
      log.debug(kSource + QStringLiteral("makeListIndexes ") + QLatin1String(index.name) +
                QStringLiteral(" left out: the database has no ") + table + QLatin1Char('(') + index.columns +
                QLatin1Char(')'));
      continue;
    }
    // The names come from the table above; a name that is not a plain one is a mistake here.
    const QString name = QString::fromLatin1(index.name);
    bool plain = isPlainName(name) && isPlainName(table);
    for (const QString& column : indexColumns) plain = plain && isPlainName(column);
    plain = plain && (!index.upperCase || indexColumns.size() == 1);
    if (!plain) {
      log.error(kSource + QStringLiteral("makeListIndexes not a plain name: ") + name);
      continue;
    }
    QElapsedTimer timer;
    timer.start();
    try {
      auto unit = database.newTransaction();
      const QString on = isExpression(index) ? QStringLiteral("COMPUTED BY (%1)").arg(keyOf(index))
                                         : QStringLiteral("(%1)").arg(keyOf(index));
      database.execute(QStringLiteral("CREATE %1INDEX %2 ON %3 %4")
                           .arg(index.descending ? QStringLiteral("DESCENDING ") : QString(), name, table, on),
                       {}, unit.get());
      unit->commit();
      made << name;
      log.debug(kSource + QStringLiteral("makeListIndexes made ") + name + QStringLiteral(" in ") +
                QString::number(timer.elapsed()) + QStringLiteral(" ms"));
    } catch (const std::exception& e) {
      log.error(kSource + QStringLiteral("makeListIndexes ") + name + QLatin1Char(' ') + platform::errorText(e));
    }
  }
  return made;
}
