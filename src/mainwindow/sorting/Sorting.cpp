/*
 * Keeps the filter and sort settings of the archive's document lists and of the cash-receipt list,
 * and turns them into statements that reload the lists' datasets. Sorting holds one
 * FilterPreferences per document list: init fills them from the INI file, refresh asks one for its
 * statement and hands that to reloadList, and save writes them back. The cash list goes the same
 * way through free functions around the single record of getSortKasa: sortInit, cashListSelectSql,
 * sortSave. Loading has to come before the first refresh, or the lists run on their built-in
 * defaults.
 */
#include "mainwindow/sorting/Sorting.h"

#include "core/app/Weakmethods.h"
#include "core/errors/Errors.h"
#include "core/ini/IniFile.h"
#include "core/log/Logging.h"
#include "database/DataAccess.h"
#include "records/common/RecordSupport.h"
#include "records/common/SearchText.h"
#include "platform/firebird/Dataset.h"
#include "platform/text/ErrorText.h"
#include "platform/text/Formats.h"

namespace {

const QDate kEarliest(2000, 1, 1);

QString sectionOf(int list) { return QStringLiteral("Filtruj_") + QString::number(list); }

// The instance getSortConfig answers from. It is not owned here: the constructor sets it and the
// destructor clears it.
Sorting* mainSorting = nullptr;

}  // namespace

const std::array<DocumentListDefinition, 10>& documentLists() {
  // The position in this array is the list number. It also picks the slot in lists_ and the INI
  // section, so moving an entry would give a table the settings stored for another one.
  static const std::array<DocumentListDefinition, 10> lists = {{
      {"FKT.nr_lumeno, FKT.id_sprzedawcy, FKT.id_kontrahenta, FKT.netto, FKT.wartoscvat, FKT.brutto, "
       "FKT.data_wyst, FKT.data_pl, FKT.zaplacona, FKT.wplacono, FKT.pozostalo, FKT.waluta, FKT.kurs, "
       "FKT.notatka, FKT.rodzaj, FKT.wplacono_kp",
       "LUMENO", "NR_LUMENO", "WYST_POZYCJE", "dbgrdLumeno0"},
      {"FKT.*", "ZBIORCZE", "NR_LUMENO", "POZYCJE_ZBIORCZE", "dbgrdWZ"},
      {"FKT.*", "LUMENO_PROFORMA", "NR_F_PROFORMA", "WYST_POZYCJE_PROFORMA", "dbgrdLumeno1"},
      {"FKT.*", "ZAKUPOWE", "NR_LUMENO", "POZYCJE_ZAK", "dbgrdLumeno7"},
      {"FKT.*", "LUMENO_KORYG", "NR_F_KORYG", "WYST_POZYCJE_KORYG", "dbgrdLumeno4"},
      {"FKT.*", "LUMENO_ZAL", "NR_F_ZAL", "WYST_POZYCJE_ZAL", "dbgrdLumeno3"},
      {"FKT.*", "LUMENO_EXPO", "NR_F_EXPO", "WYST_POZYCJE_EXPO", "dbgrdLumeno2"},
      {"FKT.*", "LUMENO_ZAGR", "NR_LUMENO", "WYST_POZYCJE_ZAGR", "dbgrdLumenoZagraniczne"},
      {"FKT.NR_LUMENO, FKT.ID_SPRZEDAWCY, FKT.ID_KONTRAHENTA, FKT.BRUTTO, FKT.DATA_WYST, FKT.DATA_PL, "
       "FKT.ZAPLACONA, FKT.WPLACONO, FKT.POZOSTALO, FKT.INFOSPRZEDAWCA, FKT.TYTUL, FKT.NOTATKA",
       "ZLECENIA", "NR_LUMENO", "", "dbgrdArchiwum20"},
      {"FKT.*", "LUMENO_KORYG_RR", "NR_F_KORYG", "WYST_POZYCJE_KORYG_RR", "dbgrdKorygujaceRR"},
  }};
  return lists;
}

QSet<QString> readTableColumns(const QString& table) {
  QSet<QString> columns;
  if (!isStartupOk()) return columns;
  // Firebird pads the names in its system tables with blanks, hence the TRIM. It stores unquoted
  // names in upper case, so the table name must come in upper case to be found.
  const ReleasePtr<DataAccessI> query = DataAccessI::newQuery(
      DatasetKind::StaticQuery,
      QStringLiteral("SELECT TRIM(RDB$FIELD_NAME) AS NAME FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = ?"),
      {table});
  if (!query) return columns;
  query->last();  // reads every row, so the count is the whole
  const int rows = query->count();
  query->first();
  for (int row = 0; row < rows; ++row, query->next()) columns.insert(query->getString(QStringLiteral("NAME")).toUpper());
  return columns;
}

Sorting::Sorting(IIniFile& ini) : ini_(ini), reader_(readTableColumns) {
  mainSorting = this;
  for (std::size_t n = 0; n < lists_.size(); ++n) {
    const DocumentListDefinition& d = documentLists()[n];
    lists_[n] = std::make_unique<FilterPreferences>(QString::fromLatin1(d.columns), QString::fromLatin1(d.table),
                                                    QString::fromLatin1(d.numberColumn),
                                                    QString::fromLatin1(d.itemTable));
  }
}

Sorting::~Sorting() {
  // A Sorting made later may have taken the pointer over already; destroying the older one must
  // not cut getSortConfig off from it.
  if (mainSorting == this) mainSorting = nullptr;
}

// A negative number becomes a huge index through the cast, so at() throws std::out_of_range for it
// just as it does for 10.
FilterPreferences& Sorting::getPreferences(int list) { return *lists_.at(std::size_t(list)); }

void Sorting::refresh(int list, platform::Dataset& rows) {
  const FilterPreferences& preferences = getPreferences(list);
  const ListStatement statement = preferences.selectSql();
  // In its number ordering the list is keyed by that ordering, which one index serves both
  // ways: the list then reads only the rows around the ones shown. Otherwise by its number.
  const bool byListKey = preferences.ordersByListKey();
  // The key is set before the reload because reloadList selects the current row by its key.
  rows.setKeyFields({byListKey ? listOrderColumn() : preferences.getNumberColumn()});
  rows.setKeyUnique(byListKey);  // it holds the trimmed number, the table's key
  reloadList(rows, statement);
}

FilterPreferences& getSortConfig(int list) {
  if (!mainSorting) throw std::logic_error("getSortConfig: no list settings yet");
  return mainSorting->getPreferences(list);
}

void reloadList(platform::Dataset& rows, const ListStatement& statement) {
  rows.clearSelection();
  rows.reopen(statement.sql, statement.params, true);
  // An empty result has no current row and so no key to select.
  if (rows.hasCurrentRow()) rows.setKeySelected(rows.currentKey(), true);
}

void Sorting::init() {
  try {
    // One try block covers the whole loop: if list 4 throws, lists 4 to 9 and the extra switches
    // after the loop stay unread.
    for (std::size_t n = 0; n < lists_.size(); ++n) {
      FilterPreferences& list = *lists_[n];
      // The columns come before load, since the stored order of an "FKT.*" list is checked against
      // them.
      if (reader_) list.setTableColumns(reader_(list.getTable()));
      list.load(ini_, sectionOf(int(n)));
    }
    FilterPreferences& basic = *lists_[0];
    const QString first = sectionOf(0);
    // A missing key switches the seller and buyer filters of list 0 off, although a new
    // FilterPreferences starts with both on.
    basic.setSellerFilter(ini_.getBool(first, QStringLiteral("checkSprzedawca"), false));
    basic.setBuyerFilter(ini_.getBool(first, QStringLiteral("checkNabywca"), false));
    basic.setKind(ini_.getInt(first, QStringLiteral("rodzaj"), 255));
    basic.setKindFilter(ini_.getBool(first, QStringLiteral("checkRodzaj"), false));
    lists_[5]->setFinalOnly(ini_.getBool(sectionOf(5), QStringLiteral("checkKoncowa"), false));
  } catch (const std::exception& e) {
    raiseErrorLevel(6, 0);
    getLogging().error(QStringLiteral("CommonCode\\class\\Sorting\\Sorting Sorting::init ") + platform::errorText(e));
  }
}

void Sorting::save() {
  for (std::size_t n = 0; n < lists_.size(); ++n) lists_[n]->save(ini_, sectionOf(int(n)));
  const FilterPreferences& basic = *lists_[0];
  const QString first = sectionOf(0);
  ini_.setInt(first, QStringLiteral("rodzaj"), basic.getKind());
  ini_.setBool(first, QStringLiteral("checkRodzaj"), basic.getKindFilter());
  ini_.setBool(first, QStringLiteral("checkSprzedawca"), basic.getSellerFilter());
  ini_.setBool(first, QStringLiteral("checkNabywca"), basic.getBuyerFilter());
  ini_.setBool(sectionOf(5), QStringLiteral("checkKoncowa"), lists_[5]->getFinalOnly());
}

std::unique_ptr<Sorting> newSorting(IIniFile& ini) { return std::make_unique<Sorting>(ini); }

void AsortDefault::setOrder(const QString& column) {
  static const QSet<QString> accepted = {QStringLiteral("MIEJSCE"), QStringLiteral("KWOTA"), QStringLiteral("DATA"),
                                         QStringLiteral("FAKTURA"), QStringLiteral("ID")};
  const QString wanted = column.trimmed().toUpper();
  // The name ends up as text in the ORDER BY clause, where no value can be bound, so only the
  // fixed names pass: " kwota " becomes KWOTA, "NIP" becomes ID.
  order_ = accepted.contains(wanted) ? wanted : QStringLiteral("ID");
}

std::optional<double> amountOf(const QString& text) {
  QString number;
  for (const QChar c : text) {
    if (c.isSpace()) continue;  // thousands blanks, a non-breaking space too
    // Both marks become the one parseFloat expects under the current format settings, so "1
    // 250,50" and "1250.50" give the same number.
    number += (c == QLatin1Char('.') || c == QLatin1Char(',')) ? platform::formatSettings().decimalSeparator : c;
  }
  return platform::parseFloat(number);
}

bool sortKasa::setAmountText(const QString& text) {
  if (!amountOf(text)) return false;
  amountText_ = text;
  return true;
}

// The text was parsed once when it was accepted; 0.0 stands in if it no longer parses.
double sortKasa::amount() const { return amountOf(amountText_).value_or(0.0); }

sortKasa& getSortKasa() {
  static sortKasa record;
  return record;
}

ListStatement cashListSelectSql(sortKasa& record) {
  ListStatement statement{QStringLiteral("SELECT * FROM KP"), {}};
  if (record.filterOn) {
    static const char* const comparisons[] = {" < ?", " = ?", " > ?"};
    // The INI value is not range-checked on loading, so a number outside 0 to 2 is taken as 2,
    // "greater than", instead of indexing past the array.
    const int comparison = record.comparison >= 0 && record.comparison <= 2 ? record.comparison : 2;
    // The marks are bound by position: from, to, amount, then the search pattern if there is one.
    // With comparison 0 and "12,50" the last condition is KWOTA < ? bound to 12.5. Both dates
    // belong to the range.
    statement.sql += QStringLiteral(" WHERE DATA >= ? AND DATA <= ? AND KWOTA") + QLatin1String(comparisons[comparison]);
    // The database takes no "12,50" for a number: the amount goes over as one.
    statement.params << record.dateFrom << record.dateTo << record.amount();
    // The invoice number a receipt names (FAKTURA) holds 30 characters.
    const SearchText search = searchText(record.searchText, 30);
    if (search.matchesNothing) {
      // Adds no mark, so the bound values still match the statement.
      statement.sql += QStringLiteral(" AND 1 = 0");
    } else if (!search.text.isEmpty()) {
      statement.sql += QStringLiteral(" AND UPPER(FAKTURA)") + likeValue();
      // Both sides are in upper case, so "fv/12" also finds "FV/12".
      statement.params << containsPattern(search.text.toUpper());
    }
  }
  record.setOrder(record.getOrder());
  statement.sql += orderByClause(record.getOrder(), QStringLiteral("ID"));
  return statement;
}

void refreshDocumentList(int list, platform::Dataset& rows) {
  if (!isStartupOk() || list != 21) return;
  reloadList(rows, cashListSelectSql(getSortKasa()));
}

void sortInit(IIniFile& ini) {
  const QString section = sectionOf(21);
  sortKasa& kasa = getSortKasa();
  try {
    kasa.dateFrom = ini.getDate(section, QStringLiteral("dataOd"), kEarliest);
    // The end of the range is not read from the INI file, nor does sortSave store it: each start
    // sets it 365 days ahead.
    kasa.dateTo = currentDate().addDays(365);
    kasa.setOrder(ini.getString(section, QStringLiteral("order"), QStringLiteral("ID")));
    kasa.filterOn = ini.getBool(section, QStringLiteral("checkFiltruj"), false);
    kasa.comparison = ini.getInt(section, QStringLiteral("kasaType"), 2);
    const QString amount = ini.getString(section, QStringLiteral("kwota"), QStringLiteral("0"));
    // A refused amount is only logged; the record keeps the one it had and loading goes on.
    if (!kasa.setAmountText(amount))
      getLogging().error(QStringLiteral("LumenoCode\\class\\classSort sortInit kwota ") + amount);
    kasa.period = ini.getInt(section, QStringLiteral("okres"), 5);
  } catch (const std::exception& e) {
    raiseErrorLevel(6, 0);
    getLogging().error(QStringLiteral("LumenoCode\\class\\classSort sortInit ") + platform::errorText(e));
  }
}

void sortSave(IIniFile& ini) {
  const QString section = sectionOf(21);
  const sortKasa& kasa = getSortKasa();
  ini.setDate(section, QStringLiteral("dataOd"), kasa.dateFrom);
  ini.setString(section, QStringLiteral("order"), kasa.getOrder());
  ini.setBool(section, QStringLiteral("checkFiltruj"), kasa.filterOn);
  ini.setInt(section, QStringLiteral("kasaType"), kasa.comparison);
  ini.setString(section, QStringLiteral("kwota"), kasa.getAmountText());
  ini.setInt(section, QStringLiteral("okres"), kasa.period);
}
