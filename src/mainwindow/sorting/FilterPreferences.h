#pragma once

#include "database/indexes/ListIndexes.h"
#include "documents/lists/ListFilter.h"
#include "documents/lists/ListPrintout.h"
#include "mainwindow/sorting/SearchKeys.h"

#include <QDate>
#include <QSet>
#include <QString>
#include <QVariantList>

#include <functional>
#include <memory>

class IIniFile;

// Whether a statement finds a row (the seller's and buyer's existence checks); the database's
// check by default, a stand-in in tests.
using ExistsCheck = std::function<bool(const QString& sql, const QVariantList& params)>;

// What every list's filter has: the number column, the order column, the filter switch and
// the date range. The order column is an identifier pasted into the list's statement, so the
// derived class says which names it accepts.
class FilterPreferencesBase : public IFilterPreferences {
 public:
  explicit FilterPreferencesBase(QString numberColumn);

  const QString& getNumberColumn() const { return numberColumn_; }

  // An order the list cannot take becomes the number column.
  void setOrder(const QString& column);
  const QString& getOrder() const { return order_; }
  void setFilterOn(bool on) { filterOn_ = on; }
  bool getFilterOn() const override { return filterOn_; }
  void setDateFrom(const QDate& date) { dateFrom_ = date; }
  QDate getDateFrom() const override { return dateFrom_; }
  void setDateTo(const QDate& date) { dateTo_ = date; }
  QDate getDateTo() const override { return dateTo_; }

  virtual bool isOrderColumn(const QString& column) const = 0;

 protected:
  void storeOrder(const QString& column) { order_ = column; }

 private:
  QString numberColumn_;
  QString order_;
  bool filterOn_ = false;
  QDate dateFrom_;
  QDate dateTo_;
};

// The filter and sort settings of one document list of the archive (lists 0 to 9): the one
// holder of that list's filter state. Setters only store; the list is reloaded elsewhere.
//
// The order column is accepted only from the columns the list's statement selects (its own
// column set, or its table's columns for "FKT.*", and the contractor columns a contractor
// search adds); anything else, from the INI file or from a grid's title, becomes the number
// column.
class FilterPreferences : public FilterPreferencesBase {
 public:
  FilterPreferences(QString columns, QString table, QString numberColumn, QString itemTable);

  // Reads "checkFiltruj", "order", "dataOd", "dataDo", "okres", "sprzedawca", "nabywca",
  // "checkPrzelewowe", "checkNiezaplacone", "checkTerminMinal", "checkDataSprzedazy" of the
  // section; a missing key gives its default, a stored period 0 is read as 10.
  void load(IIniFile& ini, const QString& section);
  // Writes the same keys in the same order.
  void save(IIniFile& ini, const QString& section) const;

  // The columns of the list's table (a list that selects "FKT.*" may be ordered by any of
  // them); compared without regard to letter case. Unknown (empty): every condition applies.
  void setTableColumns(const QSet<QString>& columns);
  // A column the list's statements may be ordered by: the number column, a selected column
  // or one of the contractor columns of the contractor search.
  bool isOrderColumn(const QString& column) const override;
  // The table's columns as the list knows them (for leaving out conditions it cannot carry).
  bool hasColumn(const QString& column) const;

  void setExistsCheck(ExistsCheck check) { exists_ = std::move(check); }
  // Where a search's statement gets the keys of its rows (the database's finder by default;
  // none: every search tests each row of the list).
  void setSearchKeyFinder(SearchKeyFinder finder) { findKeys_ = std::move(finder); }

  // ---- statements, each with the values of its '?' marks
  // The filter condition over the alias FKT, without the word WHERE.
  ListStatement condition() const;
  QString whereClause() const override { return condition().sql; }
  QVariantList whereValues() const override { return condition().params; }
  // The whole statement of the list: search, filter and ordering.
  ListStatement selectSql() const;
  // The search statement by the search mode; ends in its WHERE condition. When the finder
  // gives the keys of the rows the search finds, the condition also asks for one of them.
  ListStatement searchSql() const;
  // "WHERE (…)": the search text in the contractor's ident, company, surname or NIP.
  ListStatement contractorSearchCondition() const;
  // Whether the statement is ordered by one of the lists' ordering keys, which it then
  // selects as the one column LIST_ORDER and orders by: the number ordering (the same order
  // as year, month, number length and number), and, where an index of the list's table
  // serves them, the issue date's and the seller's (then the number); a list ordered so
  // reads windowed, by that column as its key.
  bool ordersByListKey() const;

  // The order column the statement being built uses: the stored one when that statement
  // selects it, else the number column (logged once per refused name).
  QString effectiveOrder() const;
  // The ordering key the list orders by for that order column (none: the column itself).
  ListOrderKey orderKeyOf(const QString& order) const;

  const QString& getColumns() const { return columns_; }
  const QString& getTable() const { return table_; }
  const QString& getItemTable() const { return itemTable_; }

  void setSeller(const QString& ident) { seller_ = ident; }
  QString getSeller() const override { return seller_; }
  void setBuyer(const QString& ident) { buyer_ = ident; }
  QString getBuyer() const override { return buyer_; }
  void setPeriod(int period) { period_ = period; }
  int getPeriod() const { return period_; }
  void setSellerFilter(bool on) { sellerFilter_ = on; }
  bool getSellerFilter() const override { return sellerFilter_; }
  void setBuyerFilter(bool on) { buyerFilter_ = on; }
  bool getBuyerFilter() const override { return buyerFilter_; }
  void setTransferOnly(bool on) { transferOnly_ = on; }
  bool getTransferOnly() const { return transferOnly_; }
  void setUnpaidOnly(bool on) { unpaidOnly_ = on; }
  bool getUnpaidOnly() const { return unpaidOnly_; }
  void setOverdueOnly(bool on) { overdueOnly_ = on; }
  bool getOverdueOnly() const { return overdueOnly_; }
  void setBySaleDate(bool on) { bySaleDate_ = on; }
  bool getBySaleDate() const override { return bySaleDate_; }
  void setFinalOnly(bool on) { finalOnly_ = on; }
  bool getFinalOnly() const { return finalOnly_; }
  void setKindFilter(bool on) { kindFilter_ = on; }
  bool getKindFilter() const { return kindFilter_; }
  void setKind(int kind) { kind_ = kind; }
  int getKind() const { return kind_; }
  void setSearchMode(int mode) { searchMode_ = mode; }
  int getSearchMode() const { return searchMode_; }
  // The text of the list's search box: without control characters; a text no searched
  // column can contain (see SearchText) makes the list empty.
  void setSearchText(const QString& text);
  const QString& getSearchText() const { return searchText_; }

 private:
  bool searchesContractors() const;
  // The list's columns, with its ordering key when it is ordered by it (sortRows: as an
  // expression no index serves, so that the server sorts the rows instead of walking the
  // index).
  QString selectedColumns(bool sortRows = false) const;

  QString columns_;
  QString table_;
  QString itemTable_;
  QSet<QString> orderColumns_;
  QSet<QString> tableColumns_;
  bool allColumns_ = false;  // "FKT.*": the table's columns, learned from the database
  ExistsCheck exists_;
  SearchKeyFinder findKeys_;
  mutable QString refusedOrder_;  // the last refused order name, logged once
  QString seller_;
  QString buyer_;
  int period_ = 10;
  bool sellerFilter_ = true;
  bool buyerFilter_ = true;
  bool transferOnly_ = false;
  bool unpaidOnly_ = false;
  bool overdueOnly_ = false;
  bool bySaleDate_ = false;
  bool finalOnly_ = false;
  bool kindFilter_ = false;
  int kind_ = 255;  // any kind
  int searchMode_ = 0;
  QString searchText_;
  bool searchMatchesNothing_ = false;
};

std::unique_ptr<FilterPreferences> newFilterPreferences(const QString& columns, const QString& table,
                                                        const QString& numberColumn, const QString& itemTable);

// The columns of a list statement's column text ("FKT.a, FKT.b"), upper case, without the
// table alias; empty for "FKT.*".
QSet<QString> columnsOfSelect(const QString& columns);

// The column a list ordered by its number ordering is ordered and keyed by.
const QString& listOrderColumn();

// The columns a contractor search adds to a list's columns.
const QStringList& contractorSearchColumns();

// " ORDER BY …" for an order column and the list's number term (see the .cpp for the
// orderings); the order column and the dates are qualified by the prefix ("FKT." or none).
QString orderByClause(const QString& order, const QString& numberTerm, const QString& prefix = QString());

// The longest column a document list's search looks into: an item's name (NAZWA). A longer
// search text can match nothing.
constexpr int kLongestSearchedColumn = 1000;

// " LIKE <one bound pattern> ESCAPE '\'": the bound value is cast, so that a pattern longer
// than the column is no truncation error.
const QString& likeValue();
